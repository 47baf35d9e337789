// A fresh installation (the current data folder) and an older installation made by the test: its
// customers and rental articles in their old structure (a name under an old name, a date as text,
// a missing field), a few hundred records with memos, and the settings table's data version.
#pragma once

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"
#include "update_fixture.h"

#include "update/update_command.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace telv::test {

// The closing box of a takeover that took everything over.
inline const QString kTakeoverSucceeded = QStringLiteral("Die Übernahme der Alt-Daten wurde erfolgreich durchgeführt!");

// Every file of a folder (hidden ones too) with its content.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshotOf(const std::filesystem::path& folder);
// The folder's plain files as in the snapshot (every other plain file removed).
void restore(const std::filesystem::path& folder, const Snapshot& snapshot);

struct CommandRow {
    double lfdnr;
    std::string version, befehl, p1, p2, p3;
};

class TakeoverFixture : public ::testing::Test {
protected:
    static constexpr int kRecords = 300;

    TakeoverFixture();
    ~TakeoverFixture() override;

    // Writes the command rows into the current folder's update-command table.
    void writeCommands(const std::vector<CommandRow>& rows);
    // The commands that bring the old structures to the current ones.
    static std::vector<CommandRow> structureCommands();
    UpdateCommandTable commands() const;
    // The tables the takeover dialog hands on, print definitions kept.
    std::vector<std::string> tableList() const;

    std::filesystem::path current() const { return m_installed.data().path(); }
    std::string currentFolder() const { return m_installed.data().withSeparator(); }
    std::filesystem::path old() const { return m_old.path(); }
    std::string oldFolder() const { return m_old.withSeparator(); }

    ScriptedMessageService m_messages;
    InstalledDataFolder m_installed;
    TempDataFolder m_old;
};

} // namespace telv::test
