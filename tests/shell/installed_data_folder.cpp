#include "installed_data_folder.h"

#include "db/base/dbfpruef.h"
#include "db/base/table_registry.h"
#include "platform/dbf/table.h"
#include "util/global_store.h"

#include <QString>
#include <fstream>
#include <gtest/gtest.h>

namespace telv::test {

namespace {

void createTable(const std::filesystem::path& file, const db::TableSchema& schema, int records)
{
    std::vector<platform::dbf::FieldDef> fields;
    for (const db::FieldSpec& f : schema.fields)
        fields.push_back({f.name, f.type, f.length, f.decimals});
    ASSERT_TRUE(platform::dbf::Table::create(file.string(), fields).ok()) << file;
    auto table = platform::dbf::Table::open(file.string());
    ASSERT_TRUE(table.ok());
    for (int i = 0; i < records; ++i) {
        ASSERT_TRUE((*table)->append().ok());
        ASSERT_TRUE((*table)->commit().ok());
        ASSERT_TRUE((*table)->unlockAll().ok());
    }
}

} // namespace

InstalledDataFolder::InstalledDataFolder(int stationSlots)
    : m_previousFolder(std::filesystem::current_path())
{
    for (const db::TableSchema* schema : db::systemTables()) {
        const bool stations = schema->table == "SYS";
        const bool settings = schema->table == "SYSDBF";
        const std::string file = schema->createName.empty() ? schema->fileName : schema->createName;
        createTable(m_data.file(file), *schema,
                    stations ? stationSlots : settings ? 1 : 0);
    }
    std::ofstream(m_data.file("Buch_STA.DBF")).put(' ');
    SETGLOBAL("DBF", platform::runtime::Value::text(m_data.withSeparator()));
    DBFPRUEF indexes(QStringLiteral("ALLE"));
    for (const db::TableSchema* schema : db::systemTables()) {
        const std::string file = schema->createName.empty() ? schema->fileName : schema->createName;
        if (!schema->tags.empty())
            indexes.DBFIndex(QString::fromStdString(m_data.withSeparator()),
                             QString::fromStdString(std::filesystem::path(file).stem().string()), true, schema->tags);
    }
    AXITGLOBAL();
    std::filesystem::current_path(m_work.path());
    writeSettings("[DBF]\r\nPATH=" + m_data.withSeparator() + "\r\n");
}

InstalledDataFolder::~InstalledDataFolder()
{
    std::filesystem::current_path(m_previousFolder);
}

void InstalledDataFolder::writeSettings(const std::string& text)
{
    std::ofstream(settingsFile(), std::ios::trunc) << text;
}

} // namespace telv::test
