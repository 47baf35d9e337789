/*
 * Checks the rules that turn stored print settings into the arguments of a report run: the records
 * to take, the variables to pass, the margins and the preview words. The tests call static
 * functions of one class with literal values, so they need no table, window or fixed order. Where
 * a setting cannot be used, the function gives back an empty optional, and the tests hold that
 * case apart from an optional with content.
 */
#include "db/settings/sysdruckrun.h"

#include <gtest/gtest.h>

namespace {

using db::SysDruckRun;
using Kind = SysDruckRun::Restriction::Kind;

// One array serves all modes. Mode 1 reads element 0, mode 2 element 1, mode 3 elements 1 and 2,
// and mode 5 element 4. The five texts differ, so a wrong index shows up as a wrong text.
const QStringList kSearch{QStringLiteral("K_NUMMER = '00001'"), QStringLiteral(" '000000123' "),
                          QStringLiteral("I_RECHNUM = '000000123'"), QStringLiteral("*"),
                          QStringLiteral("K_ORT = 'Bonn'")};

TEST(SearchMode, ChoosesItsElementsOfTheSearchArray)
{
    const auto one = SysDruckRun::restriction(1, kSearch);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->kind, Kind::Filter);
    EXPECT_EQ(one->filter, kSearch[0]);
    // Element 1 has blanks at both ends, and the seek text must come back with them: it is passed
    // on as written, not trimmed.
    const auto two = SysDruckRun::restriction(2, kSearch);
    EXPECT_EQ(two->kind, Kind::Seek);
    EXPECT_EQ(two->seek, kSearch[1]);
    // Mode 3 shares the seek text with mode 2 and adds a condition from the next element, so it
    // needs two filled elements.
    const auto three = SysDruckRun::restriction(3, kSearch);
    EXPECT_EQ(three->kind, Kind::SeekWhile);
    EXPECT_EQ(three->seek, kSearch[1]);
    EXPECT_EQ(three->whileExpr, kSearch[2]);
    EXPECT_EQ(SysDruckRun::restriction(4, kSearch)->kind, Kind::All);
    const auto five = SysDruckRun::restriction(5, kSearch);
    EXPECT_EQ(five->kind, Kind::Filter);
    EXPECT_EQ(five->filter, kSearch[4]);
}

TEST(SearchMode, IncompleteOrMissingElementsDoNotRun)
{
    // The modes run from 1 to 5; numbers below and above give no restriction even though the array
    // is complete.
    EXPECT_FALSE(SysDruckRun::restriction(0, kSearch));
    EXPECT_FALSE(SysDruckRun::restriction(6, kSearch));
    EXPECT_FALSE(SysDruckRun::restriction(9, kSearch));
    // The seek text is there but the condition is only blanks, which counts as empty, so mode 3 as
    // a whole gives nothing.
    EXPECT_FALSE(SysDruckRun::restriction(3, {QString(), QStringLiteral("'1'"), QStringLiteral("  ")}));
    // Four elements reach index 3, the one mode 4 looks at, so the length is enough and the blank
    // content is what gets reported.
    EXPECT_EQ(SysDruckRun::searchCheck(4, {"a", "b", "c", "   "}), SysDruckRun::SearchCheck::Empty);
    EXPECT_EQ(SysDruckRun::searchCheck(0, {"a"}), SysDruckRun::SearchCheck::TooShort);
    // Mode 5 needs index 4, but this list ends at index 1.
    EXPECT_FALSE(SysDruckRun::restriction(5, {QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(ReportVariables, AreMatchedByPositionOnly)
{
    // Five pairs give four variables: the third has no name and is dropped despite its value,
    // which moves Ort to index 2 of the result. LEER has a name but no value and is still passed
    // on.
    const std::array<std::pair<QString, QString>, 5> pairs{{
        {QStringLiteral("TITEL               "), QStringLiteral("\"Liste\"")},
        {QStringLiteral("JAHR"), QStringLiteral("2011")},
        {QString(), QStringLiteral("\"nie\"")},
        {QStringLiteral("Ort"), QStringLiteral("\"Bonn\"")},
        {QStringLiteral("LEER"), QString()},
    }};
    // TITEL and titel match although the stored name is padded and the case differs. JAHR sits at
    // position 2 in the pairs but 4 in the request, so its 2012 is not used.
    const QStringList request{QStringLiteral("titel;\"Kundenliste\""), QStringLiteral("ORT;\"Köln\""),
                              QStringLiteral("X;1"), QStringLiteral("JAHR;2012")};
    const auto found = SysDruckRun::variables(pairs, request);
    ASSERT_TRUE(found);
    const auto& variables = *found;
    ASSERT_EQ(variables.size(), 4u);
    EXPECT_EQ(variables[0].name, QStringLiteral("titel"));  // the entry as written
    EXPECT_EQ(variables[0].value, QStringLiteral("\"Kundenliste\""));  // same name, same position
    EXPECT_EQ(variables[1].name, QStringLiteral("JAHR"));
    EXPECT_EQ(variables[1].value, QStringLiteral("2011"));  // the request names another variable here
    EXPECT_EQ(variables[2].name, QStringLiteral("Ort"));
    EXPECT_EQ(variables[2].value, QStringLiteral("\"Bonn\""));  // ORT was given in position 2
    EXPECT_EQ(variables[3].name, QStringLiteral("LEER"));
    EXPECT_TRUE(variables[3].value.isEmpty());
}

TEST(Margins, ConvertBetweenCentimetresAndInches)
{
    // Zero gives no margin at all rather than a margin of 0 inches.
    EXPECT_FALSE(SysDruckRun::marginInches(0.0));
    // Inches are rounded to three decimals: 2.5 / 2.54 = 0.98425 becomes 0.984, and 9.9 / 2.54 =
    // 3.89764 becomes 3.898.
    EXPECT_DOUBLE_EQ(*SysDruckRun::marginInches(2.5), 0.984);
    EXPECT_DOUBLE_EQ(*SysDruckRun::marginInches(9.9), 3.898);
    // The way back rounds to one decimal: 0.984 * 2.54 = 2.49936 gives 2.5 again, while 0.25 *
    // 2.54 = 0.635 gives 0.6.
    EXPECT_DOUBLE_EQ(SysDruckRun::marginCentimetres(0.984), 2.5);
    EXPECT_DOUBLE_EQ(SysDruckRun::marginCentimetres(0.25), 0.6);
}

TEST(PreviewWords, EmptyFieldsTakeTheirDefaultsAndUnknownWordsTheNeutralChoice)
{
    // A field of blanks counts as empty, so it takes the default just as a null string does.
    EXPECT_EQ(SysDruckRun::jobName(QStringLiteral("   ")), QStringLiteral("ReportDruck"));
    EXPECT_EQ(SysDruckRun::printFile(QString()), QStringLiteral("RPDRUCK.PRN"));
    EXPECT_EQ(SysDruckRun::message(QString()), QStringLiteral("drucken...."));
    EXPECT_EQ(SysDruckRun::jobName(QStringLiteral("Kunden  ")), QStringLiteral("Kunden"));

    using State = SysDruckRun::WindowState;
    EXPECT_EQ(SysDruckRun::windowState(QString()), State::Normal);
    EXPECT_EQ(SysDruckRun::windowState(QStringLiteral("SW_SHOWNORMAL")), State::Normal);
    EXPECT_EQ(SysDruckRun::windowState(QStringLiteral("SW_SHOWMAXIMIZED    ")), State::Maximized);
    EXPECT_EQ(SysDruckRun::windowState(QStringLiteral("SW_SHOWMINIMIZED")), State::Minimized);
    EXPECT_EQ(SysDruckRun::windowState(QStringLiteral("GROSS")), State::Normal);

    using Zoom = SysDruckRun::Zoom;
    EXPECT_EQ(SysDruckRun::zoom(QString()), Zoom::WholePage);
    EXPECT_EQ(SysDruckRun::zoom(QStringLiteral("ZOOM_WHOLE_PAGE")), Zoom::WholePage);
    EXPECT_EQ(SysDruckRun::zoom(QStringLiteral("ZOOM_PAGE_WIDTH")), Zoom::PageWidth);
    EXPECT_EQ(SysDruckRun::zoom(QStringLiteral("ZOOM_100")), Zoom::Percent100);
    // For the zoom, an empty field and an unknown word part ways: empty means the whole page,
    // unknown the default of the kit. For the window state both end at Normal.
    EXPECT_EQ(SysDruckRun::zoom(QStringLiteral("ZOOM_75")), Zoom::KitDefault);
}

} // namespace

TEST(ReportVariables, EntriesAreTakenAsWrittenAndOneWithoutSemicolonSpoilsThemAll)
{
    // Only the first pair is given; the other four are empty strings and add no variables.
    const std::array<std::pair<QString, QString>, 5> pairs{{{QStringLiteral("cName"), QStringLiteral("'eigen'   ")}}};
    // The value is what follows the semicolon, blanks included. The pair's own value, used when
    // the names differ, loses its trailing blanks.
    const auto written = SysDruckRun::variables(pairs, {QStringLiteral("cName; 'TEST' ")});
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, (std::vector<SysDruckRun::Variable>{{QStringLiteral("cName"), QStringLiteral(" 'TEST' ")}}));
    const auto own = SysDruckRun::variables(pairs, {QStringLiteral("cAnders;1")});
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, (std::vector<SysDruckRun::Variable>{{QStringLiteral("cName"), QStringLiteral("'eigen'")}}));
    // The stored pair alone would give a variable, but one malformed entry empties the whole
    // optional.
    EXPECT_FALSE(SysDruckRun::variables(pairs, {QStringLiteral("ohne Semikolon")}));
}
