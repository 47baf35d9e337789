/*
 * Exercises the built-in functions through complete expressions, so argument checks, defaults and
 * result formats are tested as a caller sees them. Each test builds its own TestTables, fills the
 * fields it needs and passes a list of texts and expected results to runCases(). Fields that are
 * not set stay blank, and several cases rely on that for empty dates and empty texts.
 */
#include "platform/xbase/expression.h"

#include "platform/runtime/date.h"
#include "test_tables.h"

#include <gtest/gtest.h>

using namespace platform::xbase;
using platform::runtime::Date;
using xbase_test::describe;
using xbase_test::oem;
using xbase_test::TestTables;

namespace {

struct FunctionCase {
    const char* text;
    const char* expected;  // describe() of the value, or "error"
};

// Runs every case even after a mismatch, since the check does not stop the test. The printed text
// is the unconverted UTF-8 form, which stays readable in the log.
void runCases(TestTables& tables, std::initializer_list<FunctionCase> cases)
{
    for (const FunctionCase& c : cases) {
        auto expression = Expression::compile(oem(c.text), tables);
        // Stays "error" unless both compiling and evaluating succeed, so a case does not tell
        // which of the two failed.
        std::string got = "error";
        if (expression.ok()) {
            const auto value = expression->evaluate(tables);
            if (value.ok())
                got = describe(*value);
        }
        EXPECT_EQ(got, oem(c.expected)) << c.text;
    }
}

} // namespace

TEST(Functions, StrStrZeroAndPadDefaults)
{
    TestTables tables;
    tables.set("KUNDEN", "K_DIFF", "      -12.50");
    tables.set("KUNDEN", "K_POS", "  7");
    // Without a width, Str uses ten places for the whole part and adds the point and the decimals:
    // 3.14159 fills 10 + 1 + 5 = 16. Fields keep their own width instead. A width without decimals
    // rounds to a whole number, so -12.50 becomes -13. Halves round away from zero as written in
    // decimal: 2.675 gives 2.68 although the nearest double lies slightly below it. A number that
    // does not fit turns into stars, while PadL and PadR cut to the left part.
    runCases(tables, {
        {"Str(5)", "T:         5"},
        {"Str(-5)", "T:        -5"},
        {"Str(3.14159)", "T:         3.14159"},
        {"Str(10/4)", "T:         2.50"},
        {"Str(K_DIFF)", "T:      -12.50"},
        {"Str(K_POS)", "T:  7"},
        {"Str(K_DIFF, 5)", "T:  -13"},
        {"Str(2.675, 6, 2)", "T:  2.68"},
        {"Str(1.005, 4, 2)", "T:1.01"},
        {"Str(-2.675, 6, 2)", "T: -2.68"},
        {"Str(12345, 3)", "T:***"},
        {"Str(7, 9, 0)", "T:        7"},
        {"Str(5, 0)", "T:         5"},
        {"StrZero(K_POS, 3, 0)", "T:007"},
        {"StrZero(K_POS, 3)", "T:007"},
        {"StrZero(-5, 4)", "T:-005"},
        {"StrZero(5)", "T:0000000005"},
        {"StrZero(1000, 3, 0)", "T:***"},
        {"PadL('ab', 5)", "T:   ab"},
        {"PadR('ab', 5)", "T:ab   "},
        {"PadL('12', 6, '0')", "T:000012"},
        {"PadL('abcdef', 3)", "T:abc"},
        {"PadR('abcdef', 3)", "T:abc"},
        {"PadL('ab', -1)", "T:"},
        {"PadL(42, 5)", "T:   42"},
        {"PadR(1.5, 5, '*')", "T:1.5**"},
        {"Str('x')", "error"},
        {"Str(1, 'x')", "error"},
        {"Str(1, 2000000)", "error"},
    });
}

TEST(Functions, TextFunctions)
{
    TestTables tables;
    // Ten characters, stored as ten bytes and padded to 20. Len() therefore reports 20, and
    // Upper() must keep both the padding and the ß, which has no capital in code page 850.
    tables.set("KUNDEN", "K_NACHNAME", oem("  Straße ä"));
    // SubStr takes a start of 0 like 1 and counts a negative start from the end; a start behind
    // the text gives an empty text. Val reads up to the first character that is not part of the
    // number and keeps the decimals it saw. Replicate('ab', 1000000) would need two million bytes
    // and is refused as an error instead of being cut.
    runCases(tables, {
        {"Upper('müller straße äöü é')", "T:MÜLLER STRAßE ÄÖÜ É"},
        {"Lower('MÜLLER ÄÖÜ')", "T:müller äöü"},
        {"Upper(K_NACHNAME)", "T:  STRAßE Ä          "},
        {"Left('abcdef', 2)", "T:ab"},
        {"Left('ab', 5)", "T:ab"},
        {"Left('ab', -1)", "T:"},
        {"Right('abcdef', 2)", "T:ef"},
        {"Right('ab', 5)", "T:ab"},
        {"SubStr('abcdef', 2, 3)", "T:bcd"},
        {"SubStr('abcdef', 4)", "T:def"},
        {"SubStr('abcdef', 0, 2)", "T:ab"},
        {"SubStr('abcdef', -2)", "T:ef"},
        {"SubStr('abcdef', 9)", "T:"},
        {"SubStr('abcdef', 2, -1)", "T:"},
        {"Trim('  ab  ')", "T:  ab"},
        {"RTrim('  ab  ')", "T:  ab"},
        {"LTrim('  ab  ')", "T:ab  "},
        {"AllTrim('  ab  ')", "T:ab"},
        {"AllTrim(K_NACHNAME)", "T:Straße ä"},
        {"Len('abc')", "N:3"},
        {"Len({1, 2})", "N:2"},
        {"Len(K_NACHNAME)", "N:20"},
        {"Len(5)", "error"},
        {"At('b', 'abcb')", "N:2"},
        {"At('x', 'abc')", "N:0"},
        {"At('', 'abc')", "N:0"},
        {"Space(3)", "T:   "},
        {"Space(-1)", "T:"},
        {"Replicate('ab', 3)", "T:ababab"},
        {"Replicate('ab', 0)", "T:"},
        {"Replicate('ab', 1000000)", "error"},
        {"Space(99999999999)", "error"},
        {"Val('  12.50abc')", "N:12.50"},
        {"Val('x')", "N:0"},
        {"Val('-3')", "N:-3"},
        {"Upper(1)", "error"},
    });
}

TEST(Functions, DatesAndEmptyDates)
{
    TestTables tables;
    tables.set("RECHVERW", "I_RURI_DAT", "20240229");
    // K_GEBDAT is left blank and serves as the empty date: DToS gives eight blanks, Year gives 0,
    // and it sorts before any real date. Impossible days such as 31.02.2024 also become the empty
    // date, not an error. 2024 is a leap year, so the day after 29 February is 1 March. The last
    // case reads the system clock.
    runCases(tables, {
        {"DToS(K_GEBDAT)", "T:        "},
        {"DToS(CToD(''))", "T:        "},
        {"DToS(CToD('1.2.2024'))", "T:20240201"},
        {"DToS(CToD('31.02.2024'))", "T:        "},
        {"DToS(RECHVERW->I_RURI_DAT)", "T:20240229"},
        {"DToS(RECHVERW->I_RURI_DAT + 1)", "T:20240301"},
        {"DToC(RECHVERW->I_RURI_DAT)", "T:29.02.2024"},
        {"DToC(K_GEBDAT)", "T:  .  .    "},
        {"SToD('20240230')", "D:        "},
        {"SToD('')", "D:        "},
        {"Year(RECHVERW->I_RURI_DAT)", "N:2024"},
        {"Month(RECHVERW->I_RURI_DAT)", "N:2"},
        {"Day(RECHVERW->I_RURI_DAT)", "N:29"},
        {"Year(K_GEBDAT)", "N:0"},
        {"Empty(K_GEBDAT)", "L:.T."},
        {"Empty(RECHVERW->I_RURI_DAT)", "L:.F."},
        {"K_GEBDAT < RECHVERW->I_RURI_DAT", "L:.T."},
        {"DToS('20240101')", "error"},
        {"Year(Date()) >= 2024", "L:.T."},
    });
}

TEST(Functions, EmptyIIfAndRecordFunctions)
{
    TestTables tables;
    // IIf evaluates only the branch it picks, otherwise 1 / 0 would turn the first IIf case into
    // an error. The condition must be a logic value; a text is refused. The record number 7 is
    // fixed in TestTables.
    runCases(tables, {
        {"Empty('   ')", "L:.T."},
        {"Empty('  x')", "L:.F."},
        {"Empty(0)", "L:.T."},
        {"Empty(.F.)", "L:.T."},
        {"Empty(NIL)", "L:.T."},
        {"Empty({})", "L:.T."},
        {"Empty(K_NUMMER)", "L:.T."},
        {"IIf(.T., 'ja', 1 / 0)", "T:ja"},
        {"IIf(1 > 2, 'ja', 'nein')", "T:nein"},
        {"IIf('x', 1, 2)", "error"},
        {"RecNo()", "N:7"},
        {"Deleted()", "L:.F."},
    });
    // The first byte of a record is its deletion flag, in front of all fields, and deleted() looks
    // for the star there.
    tables.record(0)[0] = '*';
    runCases(tables, {{"Deleted()", "L:.T."}});
}
