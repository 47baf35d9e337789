// An installed data folder with some customers and users, the working folder whose settings file
// names it, and an empty folder to back up or move into. Retries do not pause, and injected write
// faults end with the test.
#pragma once

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace telv::test {

// The content of every visible plain file of a folder, by name.
using FolderContent = std::map<std::string, std::string>;
FolderContent contentOf(const std::filesystem::path& folder);

std::string readWhole(const std::filesystem::path& file);
void writeWhole(const std::filesystem::path& file, const std::string& text);

class DataFolderFixture : public ::testing::Test {
protected:
    DataFolderFixture();
    ~DataFolderFixture() override;

    std::filesystem::path data() const { return m_installed.data().path(); }
    // The data folder as the program keeps it, with a separator at the end.
    QString dataFolder() const { return QString::fromStdString(m_installed.data().withSeparator()); }
    std::string dataName() const { return data().filename().string(); }
    const std::filesystem::path& target() const { return m_target.path(); }
    std::string settingsText() const { return readWhole(m_installed.settingsFile()); }

    InstalledDataFolder m_installed;
    TempDataFolder m_target;
    ScriptedMessageService m_messages;
};

} // namespace telv::test
