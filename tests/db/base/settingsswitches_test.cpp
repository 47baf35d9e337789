/*
 * Checks how the settings turn short stored texts into switches for the calculation warnings, and
 * how the total in the second currency is worked out.
 */
#include "db/base/settingsswitches.h"

#include <gtest/gtest.h>

using Four = std::array<bool, 4>;

// Position decides which warning is meant, and everything but "0" means on, including a missing
// character: "10" switches off just the second.
TEST(CalculationWarnings, OnlyAZeroSwitchesAWarningOff)
{
    EXPECT_EQ(SettingsSwitches::calculationWarnings(QStringLiteral("     ")), (Four{true, true, true, true}));
    EXPECT_EQ(SettingsSwitches::calculationWarnings(QStringLiteral("1010 ")), (Four{true, false, true, false}));
    EXPECT_EQ(SettingsSwitches::calculationWarnings(QStringLiteral("10")), (Four{true, false, true, true}));
    EXPECT_EQ(SettingsSwitches::calculationWarnings(QStringLiteral("x0?1")), (Four{true, false, true, true}));
}

// The dialog reads the same text more strictly: "10" is too short, so its zero is ignored and all
// four boxes are ticked.
TEST(CalculationWarnings, TheDialogTicksAllUnlessFourCharactersAreStored)
{
    EXPECT_EQ(SettingsSwitches::warningBoxes(QStringLiteral("10")), (Four{true, true, true, true}));
    EXPECT_EQ(SettingsSwitches::warningBoxes(QStringLiteral("")), (Four{true, true, true, true}));
    EXPECT_EQ(SettingsSwitches::warningBoxes(QStringLiteral("1010 ")), (Four{true, false, true, false}));
    EXPECT_EQ(SettingsSwitches::warningText(Four{true, false, true, false}), QStringLiteral("1010"));
}

TEST(SecondCurrency, MultipliesWithAStarAndDividesOtherwise)
{
    EXPECT_DOUBLE_EQ(SettingsSwitches::secondCurrencyTotal(100.0, QStringLiteral("*"), 1.5), 150.0);
    // 100 / 1.5 = 66.666... is rounded to 66.67. A blank sign divides too, and a rate of zero
    // gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(SettingsSwitches::secondCurrencyTotal(100.0, QStringLiteral("/"), 1.5), 66.67);
    EXPECT_DOUBLE_EQ(SettingsSwitches::secondCurrencyTotal(100.0, QStringLiteral("   "), 1.5), 66.67);
    EXPECT_DOUBLE_EQ(SettingsSwitches::secondCurrencyTotal(100.0, QStringLiteral("/"), 0.0), 0.0);
}
