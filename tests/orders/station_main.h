// The frame of a station process for the tests of several stations at once. Arguments: the data
// folder (ending with a separator), the document number and how many steps. When it has something
// to prepare (its windows to open, say), it does so and prints "ready". It starts once a line
// arrives on its input, then runs the steps and prints each step's line; every box it is shown is
// printed as "BOX title|text" and retry questions are answered "Yes", as a patient user would.
#pragma once

#include <QString>

#include <functional>
#include <string>

namespace telv::test {

using StationWork = std::function<std::string(const QString& document, int step)>;

int runStation(int argc, char** argv, const StationWork& work);
int runStation(int argc, char** argv, const std::function<void(const QString& document)>& prepare,
               const StationWork& work);

} // namespace telv::test
