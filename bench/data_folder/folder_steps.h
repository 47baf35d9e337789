// The whole-folder steps the benchmark times, each run on a data folder as the windows run it:
// "Alle Indexdateien erneuern", "Reorganisieren", the dunning run, the "I N F O !" overview, the
// preview of the list of all invoices and that list written as PDF; and the driver's own re-index
// of every table in one pass per table, the baseline of the first two.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace bench {

struct StepResult {
    bool ok = false;
    double seconds = 0;
    double items = 0;       // what the step counts: pages, entries, tables...
    std::string itemName;   // "pages", "entries"...
    std::string note;       // further figures, or why it failed
};

struct FolderStep {
    const char* name;
    const char* title;  // as the table of results shows it
    StepResult (*run)(const QString& folder);
};

// In the order the benchmark runs them: the dunning run, which writes, comes last.
const std::vector<FolderStep>& folderSteps();
const FolderStep* findStep(const std::string& name);

// The resident memory of this process now, in megabytes.
double residentMegabytes();

} // namespace bench
