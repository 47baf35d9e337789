// TELV_UPDATE: the interpreter of the update commands and the engine of the data takeover. It copies
// the tables of an older installation as "alt_" tables into the current data folder, runs the
// commands newer than the old data version on them, puts them in place of the current tables,
// re-indexes, and marks the old installation as taken over.
//
// Every file of the current folder it replaces, changes or removes is noted in its journal first
// (takeover_journal.h): until the last table is in place, any failure puts the folder back as it
// was. What COPY_FILES copies before UPDATE belongs to the same journal, and dropping the
// interpreter without a successful UPDATE puts that back too.
#pragma once

#include "update/table_finding.h"
#include "update/takeover_journal.h"
#include "update/takeover_summary.h"
#include "update/update_command.h"
#include "update/update_owner.h"

#include "platform/runtime/value.h"

#include <string>
#include <vector>

class TELV_UPDATE {
public:
    // `currentFolder`: the data folder the takeover goes into (the global value DBF); the folders end
    // with a separator (one is appended when missing). `env`: the file system (nullptr: the real one).
    TELV_UPDATE(UpdateOwner& owner, UpdateCommandTable commands, std::string oldFolder, std::string oldVersion,
                std::string oldProgramFolder, std::string currentFolder, platform::dbf::Env* env = nullptr);

    // The whole takeover of the tables of `tables` (file names such as "kunden.dbf"); true when every
    // step succeeded. A table whose old file is not sound is left out and the new one stays; the
    // takeover then ends with the summary of what was taken over and what was not, and the old
    // installation is not marked. Shows every message the user needs.
    bool UPDATE(const std::vector<std::string>& tables);
    // The check of every command record; true when all passed. Shows the first failure.
    bool CHECKBEFEHLE();
    // True when the table is to be left out for this old data version.
    bool VERSIONZUALT(const std::string& name) const;

    // The file command as the takeover dialog calls it before UPDATE.
    bool COPY_FILES(const platform::runtime::Value& masks, const platform::runtime::Value& exclusions);

    // Runs one command by name with its parameters; false for a failure or an unknown name.
    bool runCommand(const std::string& command, const std::string& p1, const platform::runtime::Value& v1,
                    const platform::runtime::Value& v2, const platform::runtime::Value& v3);

private:
    // A table of the list whose old file is sound, and that file.
    struct TakenOver {
        std::string name;
        TableFinding old;
    };
    // Looks at every old table before any is copied; the sound ones are taken over, the others are
    // noted in the summary.
    std::vector<TakenOver> checkOldTables(const std::vector<std::string>& tables, TakeoverSummary& summary);
    bool copyOldTables(const std::vector<TakenOver>& copies);
    bool runCommands();
    bool swapTables(const std::vector<TakenOver>& copies);
    // Whether every table put in place is sound; notes its records in the summary.
    bool checkTakenTables(const std::vector<TakenOver>& copies, TakeoverSummary& summary) const;
    bool markOldInstallation(const TakeoverSummary& summary);
    // Puts the folder back and says so; false.
    bool fail(bool afterSwap);

    UpdateOwner& m_owner;
    UpdateCommandTable m_commands;
    std::string m_oldFolder;
    std::string m_oldVersion;
    std::string m_oldProgramFolder;
    std::string m_currentFolder;
    platform::dbf::Env& m_env;
    TakeoverJournal m_journal;
};

// The takeover after the command check: the old folder's other files (all but `exclusions`), then
// the tables. A failed copy of the files is reported like a failed takeover; true when all was
// taken over.
bool takeOverOldData(TELV_UPDATE& update, const platform::runtime::Value& exclusions,
                     const std::vector<std::string>& tables);
