// Loads the library as a host does, by file name, and calls functions by their exported names.
#include "libs/lorm00.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using platform::runtime::Date;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

class Lorm00Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept loaded after dlclose, as a host keeps it: the Qt libraries it pulls in cannot unload.
        m_handle = dlopen(LORM00_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(m_handle, nullptr) << dlerror();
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

    void* m_handle = nullptr;
};

} // namespace

TEST_F(Lorm00Library, TokenByItsExportedName)
{
    const Value r = call("Token", {Value::text("a,b,c"), Value::number(2)});
    ASSERT_EQ(r.type(), ValueType::Text);
    EXPECT_EQ(r.asText(), "b");
}

TEST_F(Lorm00Library, MissingArgumentsTakeTheirDefaults)
{
    const Value r = call("AddMonth", {Value::date(Date::fromYmd(2024, 1, 31))});
    ASSERT_EQ(r.type(), ValueType::Date);
    EXPECT_EQ(r.asDate(), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(call("Sec2Time", {Value::number(0.5, 1)}).asText(), "");
}

TEST_F(Lorm00Library, ClassMembersAreExportedWithTheirColonNames)
{
    EXPECT_NE(dlsym(m_handle, "IniFile:GetPath"), nullptr);
    EXPECT_NE(dlsym(m_handle, "IniFile:WriteString"), nullptr);
    const Value ini = call("IniFile", {Value::text("/nonexistent-folder/telv.ini")});
    ASSERT_EQ(ini.type(), ValueType::Object);
    EXPECT_EQ(call("IniFile:GetPath", {ini, Value::text("DBF"), Value::text("PATH")}).asText(), "");
}

TEST_F(Lorm00Library, ExportsOnlyItsNames)
{
    EXPECT_EQ(dlsym(m_handle, "lorm00_Token"), nullptr);
    EXPECT_NE(dlsym(m_handle, "__AddMonth"), nullptr);
    EXPECT_NE(dlsym(m_handle, "runden"), nullptr);
}

TEST_F(Lorm00Library, GlobalValuesThroughTheEngine)
{
    call("SetGlobal", {Value::text("CVERSION"), Value::text("3.1B3    ")});
    EXPECT_EQ(call("GetGlobal", {Value::text("cversion")}).asText(), "3.1B3    ");
    EXPECT_EQ(call("funGlobal_", {Value::text("CVERSION"), Value(), Value::text("kill")}).asText(), "3.1B3    ");
    EXPECT_TRUE(call("GetGlobal", {Value::text("CVERSION")}).isNil());
    EXPECT_TRUE(call("AxitGlobal", {}).isNil());
}
