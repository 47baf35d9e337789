/*
 * Pins down the text form in which nine print options are stored, one character per flag in a
 * fixed order. Reading accepts some irregular texts and falls back to the defaults for the others,
 * while writing has one form that reads back to the same flags. A separate lookup names the table
 * field that holds the text for a document kind.
 */
#include "db/settings/kopffusoptions.h"

#include <gtest/gtest.h>

namespace {

using db::KopfFusOptions;
using Flags = KopfFusOptions::Flags;

// The values stand in position order, so these flags are written as "011100111".
const Flags kDefaults{false, true, true, true, false, false, true, true, true};

struct ReadCase {
    const char* stored;
    Flags expected;
};

class OptionStringRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OptionStringRead, GivesTheFlagsOrTheDefaults)
{
    EXPECT_EQ(KopfFusOptions::read(QString::fromUtf8(GetParam().stored)), GetParam().expected);
}

// Ten characters are accepted when a blank at the start or end leaves nine. In the last case "x",
// "J", "0" and the inner blank all read as off, so just "1" switches a flag on.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionStringRead,
    ::testing::Values(ReadCase{"", kDefaults},                 // empty
                      ReadCase{"          ", kDefaults},       // blank
                      ReadCase{"1010", kDefaults},             // short
                      ReadCase{"1111111111", kDefaults},       // ten characters without a blank
                      ReadCase{"10101010", kDefaults},         // eight
                      ReadCase{"111111111 ", Flags{true, true, true, true, true, true, true, true, true}},
                      ReadCase{" 100000001", Flags{true, false, false, false, false, false, false, false, true}},
                      ReadCase{"000000000", Flags{}},
                      ReadCase{"1x1J10 01", Flags{true, false, true, false, true, false, false, false, true}}));

TEST(OptionStringWrite, IsNineOnesAndZerosInPositionOrder)
{
    EXPECT_EQ(KopfFusOptions::write(kDefaults), QStringLiteral("011100111"));
    EXPECT_EQ(KopfFusOptions::write(Flags{true, false, false, false, true, true, false, false, false}),
              QStringLiteral("100011000"));
    EXPECT_EQ(KopfFusOptions::read(KopfFusOptions::write(kDefaults)), kDefaults);
}

TEST(OptionStringField, BelongsToTheDocumentKind)
{
    EXPECT_EQ(KopfFusOptions::fieldOf(QStringLiteral("RECHNUNG")), QStringLiteral("RK_04"));
    // Dunning letters share the field of the invoices. The mixed-case "Bestaetigung" is recognised
    // as well, and an unknown kind gives an empty name.
    EXPECT_EQ(KopfFusOptions::fieldOf(QStringLiteral("MAHN")), QStringLiteral("RK_04"));
    EXPECT_EQ(KopfFusOptions::fieldOf(QStringLiteral("ANGEBOT")), QStringLiteral("AK_04"));
    EXPECT_EQ(KopfFusOptions::fieldOf(QStringLiteral("Bestaetigung")), QStringLiteral("BK_04"));
    EXPECT_EQ(KopfFusOptions::fieldOf(QStringLiteral("LIEFERSCHEIN")), QStringLiteral("LK_04"));
    EXPECT_TRUE(KopfFusOptions::fieldOf(QStringLiteral("QUITTUNG")).isEmpty());
}

} // namespace
