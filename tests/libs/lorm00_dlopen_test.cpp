// Loads the library as a host does, by file name, and calls functions by their exported names.
#include "host_library_fixture.h"

using platform::runtime::Date;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

class Lorm00Library : public telv::test::HostLibraryFixture {
protected:
    Lorm00Library() : HostLibraryFixture(LORM00_PATH) {}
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
    EXPECT_TRUE(exports("IniFile:GetPath"));
    EXPECT_TRUE(exports("IniFile:WriteString"));
    const Value ini = call("IniFile", {Value::text("/nonexistent-folder/telv.ini")});
    ASSERT_EQ(ini.type(), ValueType::Object);
    EXPECT_EQ(call("IniFile:GetPath", {ini, Value::text("DBF"), Value::text("PATH")}).asText(), "");
}

TEST_F(Lorm00Library, ExportsOnlyItsNames)
{
    EXPECT_FALSE(exports("lorm00_Token"));
    EXPECT_TRUE(exports("__AddMonth"));
    EXPECT_TRUE(exports("runden"));
}

TEST_F(Lorm00Library, GlobalValuesThroughTheEngine)
{
    call("SetGlobal", {Value::text("CVERSION"), Value::text("3.1B3    ")});
    EXPECT_EQ(call("GetGlobal", {Value::text("cversion")}).asText(), "3.1B3    ");
    EXPECT_EQ(call("funGlobal_", {Value::text("CVERSION"), Value(), Value::text("kill")}).asText(), "3.1B3    ");
    EXPECT_TRUE(call("GetGlobal", {Value::text("CVERSION")}).isNil());
    EXPECT_TRUE(call("AxitGlobal", {}).isNil());
}
