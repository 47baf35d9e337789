// Loads the database library as a host does and reads and writes the settings record through the
// table object it hands out.
#include "libs/lorm00.h"
#include "platform/dbf/table.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

class DatabaseLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A settings table of two fields and two records is enough for the accessors.
        const std::string path = m_folder.file("SYSdbf.DBF").string();
        ASSERT_TRUE(platform::dbf::Table::create(path, {{"S_STR1", 'C', 9, 0}, {"S_LEER10", 'C', 9, 0}}).ok());
        auto table = platform::dbf::Table::open(path);
        ASSERT_TRUE(table.ok());
        for (const char* version : {"05.01.01", "zweiter"}) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("S_LEER10", version).ok());
            ASSERT_TRUE((*table)->commit().ok());
        }
        ASSERT_TRUE((*table)->close().ok());

        // A host keeps the library loaded to its end, and so does this test: once unloaded, the
        // library's static data would be out of the leak check's sight.
        m_handle = dlopen(TELV_ZEZEDAZO_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(m_handle, nullptr) << dlerror();
        call("SetGlobal", {Value::text("DBF"), Value::text(m_folder.withSeparator())});
    }
    void TearDown() override
    {
        if (m_handle)
            dlclose(m_handle);
    }
    Value call(const char* name, std::vector<Value> args)
    {
        auto* f = reinterpret_cast<Lorm00Function*>(dlsym(m_handle, name));
        EXPECT_NE(f, nullptr) << name;
        Value result;
        if (f)
            f(&result, args.data(), args.size());
        return result;
    }

    telv::test::TempDataFolder m_folder;
    void* m_handle = nullptr;
};

} // namespace

TEST_F(DatabaseLibrary, ReadsRecordOneOfTheHostsTable)
{
    const Value table = call("dbSYSdbf", {});
    ASSERT_EQ(table.type(), ValueType::Object);
    EXPECT_EQ(table.asObject()->typeName(), "DBSYSDBF");
    const Value version = call("_GetSysDbf", {table, Value::text("s_leer10")});
    ASSERT_EQ(version.type(), ValueType::Text);
    EXPECT_EQ(version.asText(), "05.01.01 ");
}

TEST_F(DatabaseLibrary, TwoWritesOnOneTableEachCommitAndTheSecondIsRead)
{
    const Value table = call("dbSYSdbf", {});
    EXPECT_TRUE(call("_PUTSysDbf", {table, Value::text("S_STR1"), Value::text("000000041")}).asLogic());
    EXPECT_TRUE(call("_PUTSysDbf", {table, Value::text("S_STR1"), Value::text("000000042")}).asLogic());
    EXPECT_EQ(call("_GetSysDbf", {table, Value::text("S_STR1")}).asText(), "000000042");
    const Value other = call("dbSYSdbf", {});
    EXPECT_EQ(call("_GetSysDbf", {other, Value::text("S_STR1")}).asText(), "000000042");
}

TEST_F(DatabaseLibrary, ExportsItsVersion)
{
    EXPECT_EQ(call("ZADODEDUROZU_DLL_VERSION", {}).asText(), "05.01.01");
}

TEST_F(DatabaseLibrary, ExportsOnlyItsNames)
{
    EXPECT_EQ(dlsym(m_handle, "telvlib_GetSysDbf"), nullptr);
}

TEST_F(DatabaseLibrary, AnythingButItsTableReadsNil)
{
    EXPECT_EQ(call("_GetSysDbf", {Value::text("kein Objekt"), Value::text("S_STR1")}).type(), ValueType::Nil);
}
