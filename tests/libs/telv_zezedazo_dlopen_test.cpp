// Loads the database library as a host does and reads and writes the settings record through the
// table object it hands out.
#include "host_library_fixture.h"
#include "platform/dbf/table.h"

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// Prepares a small settings table on disk, then has the library open it through the data folder.
class DatabaseLibrary : public telv::test::HostLibraryFixture {
protected:
    DatabaseLibrary() : HostLibraryFixture(TELV_ZEZEDAZO_PATH) {}

    void SetUp() override
    {
        // A settings table of two fields and two records is enough for the accessors.
        const std::string path = m_folder.file("SYSdbf.DBF").string();
        ASSERT_TRUE(platform::dbf::Table::create(path, {{"S_STR1", 'C', 9, 0}, {"S_LEER10", 'C', 9, 0}}).ok());
        auto table = platform::dbf::Table::open(path);
        ASSERT_TRUE(table.ok());
        // The two records hold different texts, so reading the wrong one shows.
        for (const char* version : {"05.01.01", "zweiter"}) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("S_LEER10", version).ok());
            ASSERT_TRUE((*table)->commit().ok());
        }
        // Closed before the library is loaded, so the test holds no table open when the library
        // works on the file.
        ASSERT_TRUE((*table)->close().ok());

        HostLibraryFixture::SetUp();
        // Needs the handle opened by the line above, because it calls the library's SetGlobal.
        useDataFolder();
    }
};

} // namespace

TEST_F(DatabaseLibrary, ReadsRecordOneOfTheHostsTable)
{
    const Value table = call("dbSYSdbf", {});
    ASSERT_EQ(table.type(), ValueType::Object);
    EXPECT_EQ(table.asObject()->typeName(), "DBSYSDBF");
    const Value version = call("_GetSysDbf", {table, Value::text("s_leer10")});
    ASSERT_EQ(version.type(), ValueType::Text);
    // The field is 9 characters wide, so the eight of the version come back with one blank.
    EXPECT_EQ(version.asText(), "05.01.01 ");
}

TEST_F(DatabaseLibrary, TwoWritesOnOneTableEachCommitAndTheSecondIsRead)
{
    const Value table = call("dbSYSdbf", {});
    EXPECT_TRUE(call("_PUTSysDbf", {table, Value::text("S_STR1"), Value::text("000000041")}).asLogic());
    // A second write on the same object would fail if the first left its record in an unusable
    // state, so its answer is checked too.
    EXPECT_TRUE(call("_PUTSysDbf", {table, Value::text("S_STR1"), Value::text("000000042")}).asLogic());
    EXPECT_EQ(call("_GetSysDbf", {table, Value::text("S_STR1")}).asText(), "000000042");
    // A fresh table object reads the value again, showing that it does not live only in the first
    // object.
    const Value other = call("dbSYSdbf", {});
    EXPECT_EQ(call("_GetSysDbf", {other, Value::text("S_STR1")}).asText(), "000000042");
}

TEST_F(DatabaseLibrary, ExportsItsVersion)
{
    EXPECT_EQ(call("ZADODEDUROZU_DLL_VERSION", {}).asText(), "05.01.01");
}

TEST_F(DatabaseLibrary, ExportsOnlyItsNames)
{
    EXPECT_FALSE(exports("telvlib_GetSysDbf"));
}

TEST_F(DatabaseLibrary, AnythingButItsTableReadsNil)
{
    // A text in the table's place gives NIL.
    EXPECT_EQ(call("_GetSysDbf", {Value::text("kein Objekt"), Value::text("S_STR1")}).type(), ValueType::Nil);
}
