// The master data the notebook takes: nine groups of files copied from the data folder into the
// exchange folder. A table goes with its memo file (when it has one) and its index. Each file is
// written under a hidden name beside its final one and renamed only when complete, so a failed
// copy keeps the old one.
#pragma once

#include <QString>
#include <vector>

class MasterExport {
public:
    struct File {
        const char* status;  // shown before the copy
        const char* name;
        bool optional = false;  // a memo file: copied when the data folder has it
    };
    struct Group {
        const char* box;  // the dialog's check box
        std::vector<File> files;
        bool tables = true;  // the group's files belong to tables that stations may have open
    };
    // In the order of the copy run.
    static const std::vector<Group>& groups();

    enum class Check {
        Ok,
        Refused,  // no usable exchange folder; said so
        Missing,  // a required file is missing or a table is in use
    };
    // Whether the export may run from `dataFolder` (native, ending in a separator) into the shown
    // exchange folder `exchange`, for the groups whose flags are set.
    static Check check(const QString& dataFolder, const QString& exchange, const std::vector<bool>& chosen);

    // Copies one file; false when it failed (a missing optional file is no failure).
    static bool copy(const QString& dataFolder, const QString& exchange, const File& file);
};
