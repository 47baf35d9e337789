/*
 * Gives each test its own data folder through the global value DBF and replaces the retry pause
 * with a callback that counts. Tests fill the folder either with createTable, which writes a file
 * directly, or with checkTables, which registers schemas and lets the table check work from them.
 */
#include "table_fixture.h"

#include "db/base/dbfpruef.h"
#include "db/base/retrypause.h"
#include "util/global_store.h"

#include <fstream>
#include <sstream>

namespace telv::test {

TableFixture::TableFixture()
{
    SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.withSeparator()));
    db::RetryPause::install([this](std::chrono::milliseconds) {
        ++m_pauses;
        if (m_onPause)
            m_onPause();
    });
}

TableFixture::~TableFixture()
{
    // The callback holds a pointer to this fixture, so it must be replaced before the fixture is
    // gone.
    db::RetryPause::install({});
    AXITGLOBAL();
}

// A failed ASSERT leaves only this function; the calling test runs on.
void TableFixture::createTable(const std::string& name, const std::vector<platform::dbf::FieldDef>& fields,
                               const std::vector<std::vector<std::string>>& rows)
{
    const std::string file = m_folder.file(name).string();
    ASSERT_TRUE(platform::dbf::Table::create(file, fields).ok());
    auto table = platform::dbf::Table::open(file);
    ASSERT_TRUE(table.ok());
    for (const auto& row : rows) {
        ASSERT_TRUE((*table)->append().ok());
        // A row may be shorter than the field list; the remaining fields are not written.
        for (std::size_t i = 0; i < row.size(); ++i)
            ASSERT_TRUE((*table)->putText(i, row[i]).ok());
        ASSERT_TRUE((*table)->commit().ok());
        ASSERT_TRUE((*table)->unlockAll().ok());
    }
}

void TableFixture::checkTables(const std::vector<const db::TableSchema*>& schemas)
{
    std::vector<std::vector<std::string>> names;
    db::CheckRegistry registry;
    for (const db::TableSchema* schema : schemas) {
        names.push_back({schema->table});
        registry.addTable(QString::fromStdString(schema->table), *schema);
    }
    std::filesystem::remove(m_folder.file("TELV_Datenbanken.dbf"));
    createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}}, names);
    DBFPRUEF check(QStringLiteral("ALLE"), true, false, registry);
}

std::string TableFixture::readFile(const std::string& name) const
{
    // Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty text.
    std::ifstream in(m_folder.file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TableFixture::fileExists(const std::string& name) const
{
    return std::filesystem::exists(m_folder.file(name));
}

} // namespace telv::test
