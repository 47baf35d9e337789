/*
 * Tests the comparison and well-formedness checks themselves, so that a silent pass elsewhere can
 * be relied on to mean agreement. A sample schema and a separately written expectation agree at
 * first; each parameterized case then changes one detail of a fresh sample and looks for the line
 * that names it. The remaining tests cover accepted exceptions and the two functions that raise
 * GoogleTest failures, which are caught with the helpers of gtest-spi.h.
 */
#include "table_expectations.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using dbtest::ExpectedTable;

db::TableSchema sampleSchema()
{
    // In a tag of the schema the FOR expression stands third and the descending flag fourth; in an
    // expected tag the descending flag is third. The S01-DC rows of the two samples therefore look
    // different but mean the same.
    return {"SAMPLE", "Sample.dbf", "SAMPLE.dbf",
            {{"S_NR", 'C', 5}, {"S_TEXT", 'C', 300}, {"S_BETRAG", 'N', 12, 2}, {"S_AKTIV", 'L', 1}},
            {{"S01", "Upper(_FIELD->S_NR)"}, {"S01-DC", "Upper(_FIELD->S_NR)", "", true}},
            "SAMPLE", 1, true};
}

ExpectedTable sampleExpectation()
{
    // Written out instead of derived from the schema, so that the two sides are independent. The
    // record length is the deletion flag plus the widths, 319. Width 300 does not fit in one byte,
    // so a width cut to 8 bits would show up as 44.
    return {"SAMPLE", "Sample.dbf", "SAMPLE.dbf", 4, 1 + 5 + 300 + 12 + 1,
            {{1, "S_NR", 'C', 5, 0}, {2, "S_TEXT", 'C', 300, 0}, {3, "S_BETRAG", 'N', 12, 2}, {4, "S_AKTIV", 'L', 1, 0}},
            {{"S01", "Upper(_FIELD->S_NR)"}, {"S01-DC", "Upper(_FIELD->S_NR)", true}},
            "SAMPLE", 1, true};
}

std::vector<std::string> allMismatches(const db::TableSchema& schema)
{
    std::vector<std::string> out = dbtest::classMismatches(sampleExpectation(), schema);
    // The loop keeps the returned vector alive until it ends, so its lines can be moved out.
    for (std::string& line : dbtest::fileMismatches(sampleExpectation(), dbtest::fileStructureOf(schema)))
        out.push_back(std::move(line));
    return out;
}

// Ends every line with a line break, so an empty list gives an empty text and tests can compare
// with "".
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(TableExpectations, AgreeWithAMatchingSchema)
{
    EXPECT_TRUE(allMismatches(sampleSchema()).empty()) << joined(allMismatches(sampleSchema()));
    EXPECT_TRUE(dbtest::wellFormedProblems(sampleSchema()).empty()) << joined(dbtest::wellFormedProblems(sampleSchema()));
}

struct Typo {
    // Also becomes the test name suffix, so it must be unique within its suite and hold only
    // letters and digits or '_'.
    const char* what;
    // Changes the sample in place; each case gets its own copy.
    std::function<void(db::TableSchema&)> apply;
    const char* reported;  // part of the line that names the difference
};

// GoogleTest finds this by argument type and prints the short name instead of the raw bytes of the
// struct.
void PrintTo(const Typo& typo, std::ostream* out)
{
    *out << typo.what;
}

class SchemaTypo : public testing::TestWithParam<Typo> {};

// Searches for a part of the report because one change can cause several lines: dropping a field
// alters the field count, the field's own line and the record length.
TEST_P(SchemaTypo, IsReported)
{
    db::TableSchema schema = sampleSchema();
    GetParam().apply(schema);
    const std::string report = joined(allMismatches(schema));
    EXPECT_NE(report.find(GetParam().reported), std::string::npos) << report;
}

// Most cases touch one value. Cutting the width from 300 to 30 also lowers the record length from
// 319 to 49, while swapping two fields leaves the length unchanged and shows only at the
// positions. The tagSpelling case is caught by the class comparison alone, since the file
// comparison ignores the case of tag names.
INSTANTIATE_TEST_SUITE_P(
    All, SchemaTypo,
    testing::Values(
        Typo{"width", [](db::TableSchema& s) { s.fields[1].length = 30; }, "field 2 (S_TEXT) width: expected 300, found 30"},
        Typo{"decimals", [](db::TableSchema& s) { s.fields[2].decimals = 3; }, "(S_BETRAG) decimals"},
        Typo{"type", [](db::TableSchema& s) { s.fields[3].type = 'C'; }, "(S_AKTIV) type"},
        Typo{"name", [](db::TableSchema& s) { s.fields[0].name = "S_NUMMER"; }, "field 1 name"},
        Typo{"order", [](db::TableSchema& s) { std::swap(s.fields[0], s.fields[1]); }, "field 1 name"},
        Typo{"missing", [](db::TableSchema& s) { s.fields.pop_back(); }, "field count: expected 4, found 3"},
        Typo{"key", [](db::TableSchema& s) { s.tags[1].key = "Upper(_FIELD->S_TEXT)"; }, "tag 2 (S01-DC) key"},
        Typo{"descending", [](db::TableSchema& s) { s.tags[1].descending = false; }, "tag 2 (S01-DC) descending"},
        Typo{"unique", [](db::TableSchema& s) { s.tags[0].unique = true; }, "tag 1 (S01) unique"},
        Typo{"tags", [](db::TableSchema& s) { s.tags.pop_back(); }, "tag count"},
        Typo{"file", [](db::TableSchema& s) { s.fileName = "SAMPLE.DBF"; }, "file name"},
        Typo{"created", [](db::TableSchema& s) { s.createName = "Sample.dbf"; }, "created file name"},
        Typo{"indexlist", [](db::TableSchema& s) { s.indexBaseName = "SAMPL"; }, "index-list base name"},
        Typo{"norder", [](db::TableSchema& s) { s.order = 0; }, "order"},
        Typo{"typed", [](db::TableSchema& s) { s.typed = false; }, "typed accessors"},
        Typo{"tagSpelling", [](db::TableSchema& s) { s.tags[0].name = "s01"; }, "tag 1 declared name"}),
    [](const testing::TestParamInfo<Typo>& info) { return std::string(info.param.what); });

TEST(TableExpectations, ReportARecordLengthReadBackFromAFile)
{
    dbtest::FileStructure file = dbtest::fileStructureOf(sampleSchema());
    // Only the stored length changes, which no schema could express because fileStructureOf sums
    // the widths. Comparing the full text also proves that no other line is reported.
    file.recordLength += 7;
    EXPECT_EQ(joined(dbtest::fileMismatches(sampleExpectation(), file)),
              "SAMPLE record length: expected 319, found 326\n");
}

TEST(TableExpectations, MatchTagNamesWithoutRegardToCase)
{
    dbtest::FileStructure file = dbtest::fileStructureOf(sampleSchema());
    // The file comparison accepts this spelling; the class comparison would report it.
    file.tags[1].name = "s01-dc";
    EXPECT_TRUE(dbtest::fileMismatches(sampleExpectation(), file).empty());
}

// A second fixture class lets the same case type run through wellFormedProblems instead of the
// comparisons.
class MalformedSchema : public testing::TestWithParam<Typo> {};

TEST_P(MalformedSchema, IsReported)
{
    db::TableSchema schema = sampleSchema();
    GetParam().apply(schema);
    const std::string report = joined(dbtest::wellFormedProblems(schema));
    EXPECT_NE(report.find(GetParam().reported), std::string::npos) << report;
}

// Some cases break more than the rule they name: renaming S_NR also leaves both keys without their
// field. Copying tag 1 over tag 2 repeats the name but keeps name and direction consistent. The
// keyField case spells the alias in lower case to show that it is recognized that way too.
INSTANTIATE_TEST_SUITE_P(
    All, MalformedSchema,
    testing::Values(
        Typo{"longName", [](db::TableSchema& s) { s.fields[0].name = "S_NUMMER_LANG"; }, "field name \"S_NUMMER_LANG\""},
        Typo{"lowerCase", [](db::TableSchema& s) { s.fields[0].name = "S_Nr"; }, "field name \"S_Nr\""},
        Typo{"twice", [](db::TableSchema& s) { s.fields[1].name = "S_NR"; }, "field S_NR twice"},
        Typo{"badType", [](db::TableSchema& s) { s.fields[0].type = 'X'; }, "type must be"},
        Typo{"wideLogical", [](db::TableSchema& s) { s.fields[3].length = 8; }, "logical width 1"},
        Typo{"shortDate", [](db::TableSchema& s) { s.fields.push_back({"S_DATUM", 'D', 15}); }, "date width 8"},
        Typo{"wideNumber", [](db::TableSchema& s) { s.fields[2].length = 21; }, "numeric width"},
        Typo{"longTag", [](db::TableSchema& s) { s.tags[0].name = "S01_ZU_LANG"; }, "tag name \"S01_ZU_LANG\""},
        Typo{"tagTwice", [](db::TableSchema& s) { s.tags[1] = s.tags[0]; }, "tag S01 twice"},
        Typo{"ascendingDc", [](db::TableSchema& s) { s.tags[1].descending = false; }, "ends in \"-DC\""},
        Typo{"blankInKey", [](db::TableSchema& s) { s.tags[0].key = "Upper( _FIELD->S_NR)"; }, "holds a blank"},
        Typo{"orderBeyondTags", [](db::TableSchema& s) { s.order = 3; }, "order 3 names no tag"},
        Typo{"orderWithoutList", [](db::TableSchema& s) { s.indexBaseName.clear(); }, "without an index-list entry"},
        Typo{"notDbf", [](db::TableSchema& s) { s.fileName = "Sample.cdx"; }, "is no .dbf file"},
        Typo{"otherFile", [](db::TableSchema& s) { s.createName = "Muster.dbf"; }, "\"Muster.dbf\" does not carry"},
        Typo{"noFile", [](db::TableSchema& s) { s.fileName.clear(); s.createName.clear(); }, "neither opened nor created"},
        Typo{"keyField", [](db::TableSchema& s) { s.tags[0].key = "Upper(_field->S_NUMMER)"; }, "key names no field S_NUMMER"},
        Typo{"otherIndexList", [](db::TableSchema& s) { s.indexBaseName = "SAMPL"; }, "base name \"SAMPL\" is not \"SAMPLE\""}),
    [](const testing::TestParamInfo<Typo>& info) { return std::string(info.param.what); });

TEST(TableExpectations, AllowBlanksInTheKeysOfATableTheCheckNeverCreates)
{
    db::TableSchema schema = sampleSchema();
    // The key names its field without the alias, so the blanks are its only problem. They count
    // while the table has a created name and are accepted once that is cleared; the opened name
    // remains, so the schema still has a file.
    schema.tags[0].key = "UPPER( S_NR )";
    EXPECT_NE(joined(dbtest::wellFormedProblems(schema)), "");
    schema.createName.clear();
    EXPECT_EQ(joined(dbtest::wellFormedProblems(schema)), "");
}

TEST(TableExpectations, AllowTheTwoIndexListEntriesThatNameNoFileOfTheirTable)
{
    for (const auto& [table, base] : {std::pair{"TELV_UPDATE", "TELV_UPDA"}, std::pair{"F_BROWSER", "F_BROWSE"}}) {
        db::TableSchema schema = sampleSchema();
        schema.table = table;
        // The file names have to follow the table name, or the schema would report those instead
        // of the index-list entry under test.
        schema.fileName = schema.createName = std::string(table) + ".dbf";
        schema.indexBaseName = base;
        EXPECT_EQ(joined(dbtest::wellFormedProblems(schema)), "") << table;
        // For these two tables the usual rule is turned round: their own name as base name is the
        // error.
        schema.indexBaseName = table;
        EXPECT_NE(joined(dbtest::wellFormedProblems(schema)), "") << table;
    }
}

TEST(TableExpectations, ReportATableListedTwice)
{
    const db::TableSchema schema = sampleSchema();
    // The macro expects exactly one non-fatal failure holding the text, so the schema must be well
    // formed apart from being listed twice.
    EXPECT_NONFATAL_FAILURE(dbtest::expectWellFormed({&schema, &schema}), "SAMPLE listed twice");
}

TEST(TableExpectations, ReportAMissingAndAnUnexpectedTable)
{
    db::TableSchema other = sampleSchema();
    other.table = "OTHER";
    // SAMPLE is missing and OTHER is unexpected, yet a single failure results: the set comparison
    // reports both, and the detail checks skip the table that was not found.
    EXPECT_NONFATAL_FAILURE(dbtest::expectTables({sampleExpectation()}, {&other}), "OTHER");
}

} // namespace
