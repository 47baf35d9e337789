/*
 * Writes a customer table to disk and opens it through a data server, so that grid tests work on
 * real files. The constructor creates the two tables, appends the customers, builds the index and
 * then opens the server on the finished file. Failures of the table calls go through EXPECT_TRUE,
 * which marks the running test as failed but lets the construction go on.
 */
#include "customer_table.h"

#include "db/base/dbfpruef.h"
#include "db/base/dbtelv_datenbanken_vo.h"
#include "db/master/dbkunden_vo.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"
#include "util/global_store.h"

#include <QString>
#include <gtest/gtest.h>

namespace telv::test {

CustomerTable::CustomerTable(const std::vector<Customer>& customers)
{
    const auto fieldsOf = [](const db::TableSchema& schema) {
        std::vector<platform::dbf::FieldDef> fields;
        for (const db::FieldSpec& f : schema.fields)
            fields.push_back({f.name, f.type, f.length, f.decimals});
        return fields;
    };
    const db::TableSchema& schema = dbkunden_vo::schema();
    const auto fields = fieldsOf(schema);
    EXPECT_TRUE(platform::dbf::Table::create(m_folder.file("TELV_Datenbanken.dbf").string(),
                                             fieldsOf(dbTELV_Datenbanken_VO::schema())).ok());
    const std::string file = m_folder.file("KUNDEN.dbf").string();
    EXPECT_TRUE(platform::dbf::Table::create(file, fields).ok());
    {
        // The inner block ends the life of this table object before the index is built and the
        // server opens the same file.
        auto table = platform::dbf::Table::open(file);
        EXPECT_TRUE(table.ok());
        for (const Customer& c : customers) {
            EXPECT_TRUE((*table)->append().ok());
            const auto put = [&](const char* field, const std::string& utf8) {
                // The text is stored in code page 850, where the umlaut in München takes one byte
                // instead of the two it has in UTF-8.
                const auto bytes = platform::runtime::fromUtf8(utf8, platform::runtime::CodePage::Cp850);
                EXPECT_TRUE(bytes.ok() && (*table)->putText(field, *bytes).ok());
            };
            put("K_NUMMER", c.number);
            put("K_VORNAME", c.firstName);
            put("K_NACHNAME", c.lastName);
            put("K_ORT", c.place);
            EXPECT_TRUE((*table)->commit().ok());
            EXPECT_TRUE((*table)->unlockAll().ok());
        }
    }
    SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.withSeparator()));
    DBFPRUEF(QStringLiteral("ALLE")).DBFIndex(QString::fromStdString(m_folder.withSeparator()), QStringLiteral("KUNDEN"),
                                              true, schema.tags);
    AXITGLOBAL();
    EXPECT_TRUE(m_server.open(QString::fromStdString(file), {}).ok());
}

// By number the order is Maier, Schmidt, Zeller, Bauer, Huber, by last name Bauer, Huber, Maier,
// Schmidt, Zeller. Neither is the order of insertion, so a test can tell which index is active.
// The first names do follow the order of insertion.
std::vector<Customer> sampleCustomers()
{
    return {
        {"00003", "Anna", "Zeller", "Berlin"},
        {"00001", "Bernd", "Maier", "Augsburg"},
        {"00005", "Clara", "Huber", "München"},
        {"00002", "Dieter", "Schmidt", "Köln"},
        {"00004", "Eva", "Bauer", "Dresden"},
    };
}

} // namespace telv::test
