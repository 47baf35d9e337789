/*
 * Checks how a scope key such as 1_KUNDE is split into a digit, which picks the index field and
 * tag, and a name, which picks the records. A stored value belongs to the scope when it equals the
 * name, and a trailing underscore marks it as passive. Switching adds or removes that marker and
 * returns the new value with its status word, leaving the caller to store both.
 */
#include "db/settings/sysdruckscope.h"

#include <gtest/gtest.h>

namespace {

using db::SysDruckScope;

TEST(SysDruckScope, KeyDigitChoosesFieldAndTag)
{
    const auto customers = SysDruckScope::parse(QStringLiteral("1_KUNDE"));
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->field(), QStringLiteral("D_INDEX_1"));
    EXPECT_EQ(customers->tag(), QStringLiteral("D_01"));
    // The seek key is padded to 15 characters, here 5 letters and 10 blanks.
    EXPECT_EQ(customers->seekKey(), QStringLiteral("KUNDE          "));
    const auto invoices = SysDruckScope::parse(QStringLiteral("3_RURI_PAU_1"));
    ASSERT_TRUE(invoices);
    EXPECT_EQ(invoices->field(), QStringLiteral("D_INDEX_3"));
    EXPECT_EQ(invoices->tag(), QStringLiteral("D_03"));
}

TEST(SysDruckScope, MalformedKeysNameNoScope)
{
    // The digit must be 1 to 3, followed by an underscore and a name. The last key has a name of
    // 15 letters, which would leave no room for the passive marker.
    for (const char* key : {"", "1", "1_", "4_KUNDE", "0_KUNDE", "1KUNDE", "x_KUNDE", "1_ABCDEFGHIJKLMNO"})
        EXPECT_FALSE(SysDruckScope::parse(QString::fromUtf8(key))) << key;
}

// The two flags are not opposites: KUNDEN is neither listed nor passive.
struct Membership {
    const char* stored;
    bool listed;
    bool passive;
};

class ScopeMembership : public ::testing::TestWithParam<Membership> {};

TEST_P(ScopeMembership, FollowsTheUpperCasedValueAndThePassiveMarker)
{
    // Membership depends on the scope's name, while the passive test is static and looks at the
    // value alone.
    const auto scope = SysDruckScope::parse(QStringLiteral("1_KUNDE"));
    EXPECT_EQ(scope->lists(QString::fromUtf8(GetParam().stored)), GetParam().listed);
    EXPECT_EQ(SysDruckScope::isPassive(QString::fromUtf8(GetParam().stored)), GetParam().passive);
}

// Case and padding do not matter, but the whole name must match: KUNDEN only begins with KUNDE and
// is not listed.
INSTANTIATE_TEST_SUITE_P(Cases, ScopeMembership,
                         ::testing::Values(Membership{"KUNDE          ", true, false},
                                           Membership{"kunde", true, false},
                                           Membership{"KUNDE_         ", false, true},
                                           Membership{"KUNDEN         ", false, false},
                                           Membership{"", false, false}));

TEST(SysDruckScope, SwitchAddsOrRemovesTheMarkerAndWritesTheStatusWord)
{
    const auto scope = SysDruckScope::parse(QStringLiteral("1_KUNDE"));
    // The marker takes the place of one padding blank, so the value stays 15 characters long, and
    // switching twice restores the original.
    const auto passive = scope->switched(QStringLiteral("KUNDE          "));
    ASSERT_TRUE(passive);
    EXPECT_EQ(passive->value, QStringLiteral("KUNDE_         "));
    EXPECT_EQ(passive->modi, QStringLiteral("PASSIV"));
    const auto active = scope->switched(passive->value);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->value, QStringLiteral("KUNDE          "));
    EXPECT_EQ(active->modi, QStringLiteral("AKTIV"));
}

TEST(SysDruckScope, AreaScopesAndFullValuesSwitchNothing)
{
    // The name matches, so it is the digit 2 that prevents the switch.
    EXPECT_FALSE(SysDruckScope::parse(QStringLiteral("2_KUNDE"))->switched(QStringLiteral("KUNDE")));
    // A marker that does not fit would cut the value: the record keeps its status.
    EXPECT_FALSE(SysDruckScope::parse(QStringLiteral("1_KUNDE"))->switched(QStringLiteral("ABCDEFGHIJKLMNO")));
    // Removing a marker only shortens the value, so a full field of 15 characters can still be
    // switched back.
    EXPECT_TRUE(SysDruckScope::parse(QStringLiteral("1_KUNDE"))->switched(QStringLiteral("ABCDEFGHIJKLMN_")));
}

} // namespace
