// The files the table check makes for the document tables, read back with dbftool.
#include "db/base/checkregistry.h"
#include "db/documents/document_table_checks.h"
#include "document_fixture.h"
#include "document_table_expectations.h"
#include "tools/dbftool.h"

#include <fstream>
#include <sstream>

namespace {

using dbtest::ExpectedTable;

// Gathers what can be read back from one table file, in the form the expectations are compared
// with.
struct Info {
    dbtest::FileStructure structure;
    // Stays at -1 when the tool prints no such line, so a failed read is not taken for an empty
    // table.
    long records = -1;
    // Filled together with structure.tags, so the same index means the same tag.
    std::vector<long> keys;  // entries per tag
};

// What "dbftool info" says of a table, with the record length from the header.
Info readBack(const std::string& path)
{
    std::ostringstream out, err;
    EXPECT_EQ(tools::DbfTool(out, err).run({"info", path}), tools::DbfTool::kOk) << err.str();
    Info info;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // The first word of a line decides how the rest is read; lines with other first words are
        // passed over.
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "records") {
            words >> info.records;
        } else if (what == "field") {
            db::FieldSpec field{};
            // Read as int first, because >> into the 8-bit decimals would take a character: the
            // digit 2 would become 50.
            int length = 0, decimals = 0;
            words >> field.name >> field.type >> length >> decimals;
            field.length = static_cast<std::uint16_t>(length);
            field.decimals = static_cast<std::uint8_t>(decimals);
            info.structure.fields.push_back(field);
        } else if (what == "tag") {
            db::TagSpec tag;
            words >> tag.name;
            std::string rest;
            std::getline(words, rest);
            // Cuts the value out of " name=value". The leading blank keeps a name from matching
            // the tail of a longer one, and the 2 skips that blank and the equals sign. The value
            // ends at the next blank or at the end of the line; the name must be present.
            auto value = [&rest](const std::string& name) {
                const auto at = rest.find(" " + name + "=");
                const auto from = at + name.size() + 2;
                return rest.substr(from, rest.find(' ', from) == std::string::npos ? std::string::npos
                                                                                    : rest.find(' ', from) - from);
            };
            tag.key = value("key");
            tag.forExpr = value("for");
            tag.descending = value("descending") == "1";
            tag.unique = value("unique") == "1";
            info.structure.tags.push_back(tag);
            info.keys.push_back(std::stol(value("keys")));
        }
    }
    std::ifstream file(path, std::ios::binary);
    unsigned char header[12] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // A DBF header keeps the record length in bytes 10 and 11, low byte first: 44 and 1 make 44 +
    // 256 = 300.
    info.structure.recordLength = header[10] | (header[11] << 8);
    return info;
}

class DocumentTableFiles : public telv::test::DocumentFixture, public ::testing::WithParamInterface<ExpectedTable> {};

TEST_P(DocumentTableFiles, MadeByTheCheckAsDocumented)
{
    const ExpectedTable& expected = GetParam();
    checkDocumentTables();
    const std::string created = existing(expected.createName);
    ASSERT_FALSE(created.empty()) << expected.createName << " not created";
    // The search ignores case, so this exact comparison is what proves the spelling of the created
    // name.
    EXPECT_EQ(m_folder.file(expected.createName).string(), created) << "created under another name";
    // The class may spell the name differently, but the search must lead to the same file.
    EXPECT_EQ(existing(expected.fileName), created) << "the class opens another file";
    const Info info = readBack(created);
    for (const std::string& line : dbtest::fileMismatches(expected, info.structure))
        ADD_FAILURE() << line;
    // A memo file has to exist exactly when some field is of type M, and an index file exactly
    // when the table has tags.
    const bool memo = std::any_of(expected.fields.begin(), expected.fields.end(),
                                  [](const dbtest::ExpectedField& f) { return f.type == 'M'; });
    // Drops the four characters of the extension, dot included.
    const std::string base = expected.createName.substr(0, expected.createName.size() - 4);
    EXPECT_EQ(!existing(base + ".FPT").empty(), memo);
    EXPECT_EQ(!existing(base + ".CDX").empty(), !expected.tags.empty());
}

INSTANTIATE_TEST_SUITE_P(AllTables, DocumentTableFiles, ::testing::ValuesIn(dbtest::expectedDocumentTables()),
                         [](const auto& info) { return info.param.table; });

class QuickPositions : public telv::test::DocumentFixture, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(QuickPositions, HoldExactlyTenRecordsWhateverTheCheckIsAsked)
{
    const auto [reindex, pack] = GetParam();
    checkDocumentTables();
    const std::string file = existing("BLITZPAU.dbf");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(readBack(file).records, 10);
    {
        // A slot deleted by some other program keeps its place.
        auto table = platform::dbf::Table::open(file, platform::dbf::OpenOptions{.exclusive = true});
        ASSERT_TRUE(table.ok());
        ASSERT_TRUE((*table)->goTo(3).ok());
        // Record 3 is only marked as deleted, so it still counts. A pack that removed it for good
        // would leave 9 records.
        ASSERT_TRUE((*table)->deleteRecord().ok());
        ASSERT_TRUE((*table)->unlockAll().ok());
    }
    checkDocumentTables(reindex, pack);
    // The second run shows that repeating the check adds no further slots.
    checkDocumentTables(reindex, pack);
    EXPECT_EQ(readBack(file).records, 10);
    EXPECT_TRUE(existing("BLITZPAU.CDX").empty());
    m_messages.verify();
}

// All four combinations of reindexing and packing.
INSTANTIATE_TEST_SUITE_P(CheckFlags, QuickPositions,
                         ::testing::Values(std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                           std::pair{true, true}));

class QuickPositionFile : public telv::test::DocumentFixture {};

TEST_F(QuickPositionFile, WithFewerSlotsIsNeverCompleted)
{
    // The file exists before the check runs, with three slots, the middle one blank. Even with
    // reindexing and packing the count must stay at 3: the blank slot is not dropped and none are
    // added.
    createTable("BLITZPAU.DBF", {{"B_POS", 'C', 10, 0}, {"B_KURZTEXT", 'C', 15, 0}},
                {{"A-1", "Zelt"}, {"", ""}, {"B-7", "Tisch"}});
    checkDocumentTables(true, true);
    EXPECT_EQ(readBack(existing("BLITZPAU.dbf")).records, 3);
    EXPECT_TRUE(existing("BLITZPAU.CDX").empty());
}

TEST(DocumentTableChecks, AnswerToEveryNameOfTheDatabaseList)
{
    db::CheckRegistry registry;
    db::registerDocumentTableChecks(registry);
    // The spellings mix capitals and small letters, and RECHVERW must be answered as well as
    // RURIVerw. No data folder is needed, as only the registry is asked.
    for (const char* name : {"Auft_Art", "MIET_AUF", "ruri_art", "RECHVERW", "RURIVerw", "BLITZPAU", "Bestaeti", "ZahlBem"})
        EXPECT_NE(registry.find(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
