// A data folder for table tests: the global value DBF points to it, retry pauses are counted
// instead of slept, and boxes go to a scripted message service.
#pragma once

#include "db/base/table_schema.h"
#include "platform/dbf/table.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace telv::test {

class TableFixture : public ::testing::Test {
protected:
    TableFixture();
    ~TableFixture() override;

    // Creates `name` in the data folder with the structure and one record per row of texts
    // (the first character fields in order).
    void createTable(const std::string& name, const std::vector<platform::dbf::FieldDef>& fields,
                     const std::vector<std::vector<std::string>>& rows = {});
    // Creates the tables (when missing) and their indexes through the table check, with a database
    // list naming just them.
    void checkTables(const std::vector<const db::TableSchema*>& schemas);
    QString path(const std::string& name) const { return QString::fromStdString(m_folder.file(name).string()); }
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;

    TempDataFolder m_folder;
    ScriptedMessageService m_messages;
    int m_pauses = 0;
    std::function<void()> m_onPause;  // runs at every pause, after counting it
};

} // namespace telv::test
