/*
 * Checks a store of named values that outlives a single test, which is why the fixture empties it
 * before and after each one. SETGLOBAL(), ADDGLOBAL(), GETGLOBAL() and FUNGLOBAL_() work on the
 * same entries, and names match in any case. Two small font classes count calls to Destroy(), to
 * show which objects the store destroys when an entry is killed or AXITGLOBAL() clears everything.
 */
#include "util/global_store.h"

#include <gtest/gtest.h>

#include <memory>

using platform::runtime::Object;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

class Font : public Object, public Destroyable {
public:
    std::string typeName() const override { return "FONT"; }
    void Destroy() override { ++destroyed; }
    int destroyed = 0;
};

// Inherits the counter from Font but reports another type name, so a wrongly made Destroy() call
// would show up in destroyed.
class BoldFont : public Font {
public:
    std::string typeName() const override { return "BOLDFONT"; }
};

class GlobalStore : public ::testing::Test {
protected:
    void SetUp() override { AXITGLOBAL(); }
    void TearDown() override { AXITGLOBAL(); }
};

} // namespace

TEST_F(GlobalStore, UnsetNameReadsNil)
{
    EXPECT_TRUE(GETGLOBAL("DBF").isNil());
    EXPECT_TRUE(FUNGLOBAL_("DBF", Value(), GlobalAction::KILL).isNil());
}

TEST_F(GlobalStore, SetReturnsThePreviousValueOrTheNewOne)
{
    // With no previous value the new one is returned. From the second call on the old one comes
    // back, so setting "/neu/" returns "/srv/daten/".
    EXPECT_EQ(SETGLOBAL("DBF", Value::text("/srv/daten/")).asText(), "/srv/daten/");
    EXPECT_EQ(SETGLOBAL("dbf", Value::text("/neu/")).asText(), "/srv/daten/");
    EXPECT_EQ(GETGLOBAL("Dbf").asText(), "/neu/");
    EXPECT_EQ(ADDGLOBAL("DBF", Value::text("/dritt/")).asText(), "/neu/");
    EXPECT_EQ(GETGLOBAL("DBF").asText(), "/dritt/");
}

TEST_F(GlobalStore, ValuesOfEveryKindComeBackUnchanged)
{
    SETGLOBAL("ANMELDUNG", Value::number(7));
    SETGLOBAL("READONLY_MODE", Value::logic(true));
    SETGLOBAL("HEUTE", Value::date(platform::runtime::Date::fromYmd(2024, 2, 29)));
    SETGLOBAL("LEER", Value());
    EXPECT_EQ(GETGLOBAL("ANMELDUNG").asNumber(), 7);
    EXPECT_TRUE(GETGLOBAL("READONLY_MODE").asLogic());
    EXPECT_EQ(GETGLOBAL("HEUTE").asDate().toGerman(), "29.02.2024");
    // GETGLOBAL() answers the same for an entry holding nil as for a name that was never set.
    EXPECT_TRUE(GETGLOBAL("LEER").isNil());
}

TEST_F(GlobalStore, ArraysAreHeldByReference)
{
    Value list = Value::array({Value::text("a")});
    SETGLOBAL("LISTE", list);
    // The element is added after the list was stored, yet the store sees it, because both values
    // share one array. Callers who need a snapshot have to copy the array first.
    list.asArray()->push_back(Value::text("b"));
    EXPECT_EQ(GETGLOBAL("LISTE").asArray()->size(), 2u);
}

TEST_F(GlobalStore, KillRemovesTheEntryAndReturnsItsValue)
{
    SETGLOBAL("A", Value::number(1));
    SETGLOBAL("B", Value::number(2));
    SETGLOBAL("C", Value::number(3));
    // Removing the middle entry shows that its neighbours on both sides keep their names and
    // values.
    EXPECT_EQ(FUNGLOBAL_("b", Value(), GlobalAction::KILL).asNumber(), 2);
    EXPECT_TRUE(GETGLOBAL("B").isNil());
    EXPECT_EQ(GETGLOBAL("A").asNumber(), 1);
    EXPECT_EQ(GETGLOBAL("C").asNumber(), 3);
}

TEST_F(GlobalStore, AxitDestroysFontsButNotDerivedClassesAndEmptiesTheStore)
{
    // The test keeps its own shared pointers, so the counters can still be read after the store
    // has let go of the objects.
    auto font = std::make_shared<Font>();
    auto bold = std::make_shared<BoldFont>();
    SETGLOBAL("SCHRIFT", Value::object(font));
    SETGLOBAL("FETT", Value::object(bold));
    SETGLOBAL("DBF", Value::text("/srv/daten/"));
    EXPECT_TRUE(AXITGLOBAL().isNil());
    EXPECT_EQ(font->destroyed, 1);
    EXPECT_EQ(bold->destroyed, 0);
    EXPECT_TRUE(GETGLOBAL("DBF").isNil());
    EXPECT_TRUE(GETGLOBAL("SCHRIFT").isNil());
    // Clearing the store again must not reach the font a second time, so its counter stays at 1.
    EXPECT_TRUE(AXITGLOBAL().isNil());
    EXPECT_EQ(font->destroyed, 1);
}

TEST_F(GlobalStore, KillDestroysAFont)
{
    auto font = std::make_shared<Font>();
    SETGLOBAL("SCHRIFT", Value::object(font));
    // The object is still returned, but Destroy() has already been called on it.
    EXPECT_EQ(FUNGLOBAL_("SCHRIFT", Value(), GlobalAction::KILL).type(), ValueType::Object);
    EXPECT_EQ(font->destroyed, 1);
}

TEST(IsInstanceInList, MatchesTheExactClassOnly)
{
    Font font;
    BoldFont bold;
    EXPECT_TRUE(IsInstanceInList(font, {"BRUSH", "FONT"}));
    // A BoldFont is a Font in C++, but its type name BOLDFONT is not in the list. An empty list
    // matches nothing.
    EXPECT_FALSE(IsInstanceInList(bold, {"BRUSH", "FONT"}));
    EXPECT_FALSE(IsInstanceInList(font, {}));
}
