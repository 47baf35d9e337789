// The frame of a station process for the tests of several stations at once. Arguments: the data
// folder (ending with a separator), the document number and how many steps. It starts once a line
// arrives on its input, then runs the steps and prints each step's line; every box it is shown is
// printed as "BOX title|text" and retry questions are answered "Yes", as a patient user would.
#pragma once

#include <QString>

#include <functional>
#include <string>

namespace telv::test {

int runStation(int argc, char** argv, const std::function<std::string(const QString& document, int step)>& work);

} // namespace telv::test
