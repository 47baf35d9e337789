// The settings tables as the table check writes them, read back through dbftool: structure of every
// file, and a check with re-index and pack that keeps every live record.
#include "db/base/checkregistry.h"
#include "db/base/dbfpruef.h"
#include "db/settings/dbb_type.h"
#include "db/settings/dbb_vorlag.h"
#include "db/settings/dbb_wo.h"
#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"
#include "db/settings/dbsysdruck.h"
#include "db/settings/settings_records.h"
#include "db/settings/settings_table_checks.h"
#include "db/settings/settings_table_registry.h"
#include "platform/dbf/file_finder.h"
#include "settings_table_expectations.h"
#include "table_fixture.h"
#include "tools/dbftool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

using dbtest::ExpectedTable;

// Runs the table check on a temporary data folder and looks at the result from outside, through
// dbftool and the raw file bytes, so that an error shared by the table classes' writing and
// reading would still show.
class SettingsTableFiles : public telv::test::TableFixture {
protected:
    // A database list naming every settings table, and the check over all of them.
    void runCheck(bool reindex, bool pack)
    {
        // The list has one column, so each row holds a single table name. It is written once per
        // folder, because a test may run the check a second time.
        std::vector<std::vector<std::string>> names;
        for (const db::TableSchema* schema : db::settingsTables())
            names.push_back({schema->table});
        if (!fileExists("TELV_Datenbanken.dbf"))
            createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}}, names);
        db::CheckRegistry registry;
        // The registry must be filled before the check is constructed, since the constructor
        // already does the work.
        db::registerSettingsTableChecks(registry);
        DBFPRUEF check(QStringLiteral("ALLE"), reindex, pack, registry);
    }

    std::string fileOf(const std::string& name) const
    {
        // When no file is found the plain path is returned, so the missing file shows up as a
        // dbftool failure that names it.
        return platform::dbf::FileFinder::find(m_folder.file(name).string()).value_or(m_folder.file(name).string());
    }

    // dbftool's output and exit status for one command.
    std::pair<int, std::string> dbftool(std::vector<std::string> args) const
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = tools::DbfTool(out, err).run(args);
        return {status, out.str() + err.str()};
    }
};

// "field NAME T LEN DEC" and "tag NAME key=K for=F descending=D unique=U keys=N" lines of dbftool info.
dbtest::FileStructure parseInfo(const std::string& info)
{
    // Lines of other kinds are skipped, and recordLength is left for the caller to fill in from
    // the file header.
    dbtest::FileStructure file;
    std::istringstream lines(info);
    std::string line;
    // Gives the value behind " label=", or an empty text without such a label. The leading blank
    // keeps a label from matching the end of a longer one, and the added 2 covers that blank and
    // the equals sign. A value ends at the next blank or at the end of the line, so it must not
    // contain blanks itself.
    const auto after = [](const std::string& text, const std::string& label) {
        const auto at = text.find(" " + label + "=");
        if (at == std::string::npos)
            return std::string();
        const auto start = at + label.size() + 2;
        return text.substr(start, text.find(' ', start) - start);
    };
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "field") {
            db::FieldSpec field{};
            // The numbers are read as int first. Reading straight into the eight-bit decimals
            // would take one character, turning "0" into its character code 48.
            int length = 0;
            int decimals = 0;
            words >> field.name >> field.type >> length >> decimals;
            field.length = static_cast<std::uint16_t>(length);
            field.decimals = static_cast<std::uint8_t>(decimals);
            file.fields.push_back(field);
        } else if (kind == "tag") {
            db::TagSpec tag{};
            words >> tag.name;
            tag.key = after(line, "key");
            tag.forExpr = after(line, "for");
            tag.descending = after(line, "descending") == "1";
            tag.unique = after(line, "unique") == "1";
            file.tags.push_back(tag);
        }
    }
    return file;
}

// The casts matter because char may be signed: the bytes 244 and 1 give 244 + 256 = 500, while a
// signed 244 would count as -12. The position after "at" must still lie inside the text.
int littleEndian16(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// The fixture already is a GoogleTest test class, so just the parameter interface is added.
// TestWithParam would bring in the test base a second time.
class EachSettingsTable : public SettingsTableFiles, public ::testing::WithParamInterface<ExpectedTable> {};

TEST_P(EachSettingsTable, IsCreatedByTheCheckAsDocumented)
{
    const ExpectedTable& expected = GetParam();
    runCheck(false, false);
    const std::string path = fileOf(expected.createName);
    const auto [status, info] = dbftool({"info", path});
    ASSERT_EQ(status, 0) << info;

    dbtest::FileStructure file = parseInfo(info);
    // readFile expects a name inside the data folder, so the path is cut down to its last part, in
    // the spelling found on disk.
    const std::string header = readFile(std::filesystem::path(path).filename().string());
    ASSERT_GE(header.size(), 32u);
    // Bytes 10 and 11 of a DBF header hold the record length, low byte first.
    file.recordLength = littleEndian16(header, 10);
    // Each difference is reported as its own failure, so one run shows everything wrong with a
    // table.
    for (const std::string& line : dbtest::fileMismatches(expected, file))
        ADD_FAILURE() << line;

    // Widths above 255: low byte in the length byte, high byte in the decimal-count byte.
    for (const dbtest::ExpectedField& field : expected.fields) {
        // Field descriptors are 32 bytes long and follow a header of 32 bytes. Positions count
        // from 1, so field 1 begins at byte 32 and field 9 at byte 288.
        const std::size_t descriptor = 32 * static_cast<std::size_t>(field.position);
        ASSERT_GE(header.size(), descriptor + 32);
        const int lengthByte = static_cast<unsigned char>(header[descriptor + 16]);
        const int decimalByte = static_cast<unsigned char>(header[descriptor + 17]);
        // For other field types the second byte really is the number of decimals, so the split
        // width applies to character fields alone.
        if (field.type == 'C') {
            EXPECT_EQ(lengthByte, field.width % 256) << field.name;
            EXPECT_EQ(decimalByte, field.width / 256) << field.name;
        }
    }

    // The comparisons below work both ways: a memo or index file must exist when the structure
    // calls for it and must be absent otherwise.
    bool hasMemo = false;
    for (const dbtest::ExpectedField& field : expected.fields)
        hasMemo = hasMemo || field.type == 'M';
    EXPECT_EQ(platform::dbf::FileFinder::find(platform::dbf::FileFinder::withExtension(path, ".FPT")).has_value(), hasMemo);
    EXPECT_EQ(platform::dbf::FileFinder::find(platform::dbf::FileFinder::withExtension(path, ".CDX")).has_value(),
              !expected.tags.empty());

    const auto [checked, report] = dbftool({"check", path});
    EXPECT_EQ(checked, 0) << report;
}

// The table name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, EachSettingsTable, ::testing::ValuesIn(dbtest::expectedSettingsTables()),
                         [](const ::testing::TestParamInfo<ExpectedTable>& info) { return info.param.table; });

TEST_F(SettingsTableFiles, FieldsWiderThan255AreStoredAs244And1ForFiveHundred)
{
    runCheck(false, false);
    const std::string header = readFile("M_Frist.dbf");
    const std::size_t vFreundl = 32 * 9;  // ninth field
    // Confirms that the offset really points at this field before its width bytes are judged: 244
    // + 1 * 256 = 500.
    EXPECT_EQ(header.substr(vFreundl, 9), std::string("V_FREUNDL"));
    EXPECT_EQ(static_cast<unsigned char>(header[vFreundl + 16]), 244);
    EXPECT_EQ(static_cast<unsigned char>(header[vFreundl + 17]), 1);
}

// The live records of a table, one line each, as dbftool lists them (record numbers dropped).
std::vector<std::string> liveRecords(const std::string& listing)
{
    std::vector<std::string> rows;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line))
        rows.push_back(line.substr(line.find('\t') + 1));
    return rows;
}

TEST_F(SettingsTableFiles, ReindexAndPackOverEveryTableKeepEveryLiveRecord)
{
    runCheck(false, false);
    // Installing needs the tables of the first check. It fills the dunning levels and the letter
    // places, which is why the loop below leaves those two out.
    ASSERT_TRUE(db::installSettingsRecords(QString::fromStdString(m_folder.withSeparator())));

    // Two records in every other table, the first of them deleted, so that the pack has work.
    for (const db::TableSchema* schema : db::settingsTables()) {
        if (schema->table == "M_FRIST" || schema->table == "B_WO")
            continue;
        // The table object ends with its loop turn, so no handle from here is open when the second
        // check re-indexes and packs.
        auto table = platform::dbf::Table::open(fileOf(schema->createName));
        ASSERT_TRUE(table.ok()) << schema->table;
        for (const char* text : {"geloescht", "bleibt"}) {
            ASSERT_TRUE((*table)->append().ok());
            for (std::size_t i = 0; i < schema->fields.size(); ++i) {
                if (schema->fields[i].type == 'C') {
                    // The text is cut to the field's width, so a field of three characters gets
                    // "gel" or "ble". Fields of other types keep what append gave them.
                    ASSERT_TRUE((*table)->putText(i, std::string(text).substr(0, schema->fields[i].length)).ok());
                }
            }
            // The record is filled first and then marked as deleted, so it would show up in the
            // listing with recognisable content if the pack left it in.
            if (std::string(text) == "geloescht") {
                ASSERT_TRUE((*table)->deleteRecord().ok());
            }
            ASSERT_TRUE((*table)->commit().ok());
            ASSERT_TRUE((*table)->unlockAll().ok());
        }
    }
    // The dunning levels are never packed: a deleted level stays in the file.
    {
        auto levels = platform::dbf::Table::open(fileOf("M_Frist.dbf"));
        ASSERT_TRUE(levels.ok());
        // Record 4 is the last of the installed levels, "M3". It already exists in the file and is
        // locked by number before it is marked as deleted.
        ASSERT_TRUE((*levels)->goTo(4).ok());
        ASSERT_TRUE((*levels)->lockRecord(4).ok());
        ASSERT_TRUE((*levels)->deleteRecord().ok());
        ASSERT_TRUE((*levels)->commit().ok());
        ASSERT_TRUE((*levels)->unlockAll().ok());
    }

    // For each table, the listing of live records comes first and the one including deleted
    // records second, both taken before the pack.
    std::map<std::string, std::pair<std::string, std::string>> before;
    for (const db::TableSchema* schema : db::settingsTables()) {
        const std::string path = fileOf(schema->createName);
        before[schema->table] = {dbftool({"list", path}).second, dbftool({"list", path, "--deleted"}).second};
    }

    runCheck(true, true);

    for (const db::TableSchema* schema : db::settingsTables()) {
        const std::string path = fileOf(schema->createName);
        const auto [live, withDeleted] = before[schema->table];
        // Record numbers are left out of the comparison because packing changes them: "bleibt"
        // moves from record 2 to record 1.
        EXPECT_EQ(liveRecords(dbftool({"list", path}).second), liveRecords(live)) << schema->table;
        if (schema->table == "M_FRIST") {
            // Here the full output is compared, record numbers included, since nothing in this
            // table may move or disappear.
            EXPECT_EQ(dbftool({"list", path, "--deleted"}).second, withDeleted);
        } else {
            // After the pack, asking for deleted records too must give no more than the live ones.
            EXPECT_EQ(liveRecords(dbftool({"list", path, "--deleted"}).second), liveRecords(live)) << schema->table;
        }
        const auto [checked, report] = dbftool({"check", path});
        EXPECT_EQ(checked, 0) << schema->table << ": " << report;
    }
    // The deleted level "M3" stays in the file but is hidden from the normal listing.
    EXPECT_EQ(liveRecords(dbftool({"list", fileOf("M_Frist.dbf"), "--fields", "ART"}).second),
              (std::vector<std::string>{"M0", "M1", "M2"}));
}

// Every table class opens its file of the data folder and names each field of its structure once.
TEST_F(SettingsTableFiles, EveryTableClassOpensItsFileWithOneMemberPerField)
{
    runCheck(false, false);
    std::vector<std::unique_ptr<db::GeneratedTable>> tables;
    tables.push_back(std::make_unique<dbSysDruck>());
    tables.push_back(std::make_unique<dbKopf_Fus>());
    tables.push_back(std::make_unique<dbMahnung>());
    tables.push_back(std::make_unique<dbM_Frist>());
    tables.push_back(std::make_unique<dbB_TYPE>());
    tables.push_back(std::make_unique<dbB_WO>());
    tables.push_back(std::make_unique<dbB_VORLAG>());
    for (const auto& table : tables) {
        const db::TableSchema& schema = table->tableSchema();
        EXPECT_TRUE(table->Used()) << schema.table;
        // A table stands in an order exactly when its schema names one; order 0 means none.
        EXPECT_EQ(table->OrderName().isEmpty(), schema.order == 0) << schema.table;
        std::set<std::string> fields;
        for (const db::FieldSpec& field : schema.fields)
            fields.insert(field.name);
        std::set<std::string> members;
        for (const db::FieldMember* member : table->members()) {
            // insert reports false for a name already present, so a field with two members is
            // caught here. Comparing the sets afterwards finds missing and surplus members.
            EXPECT_TRUE(members.insert(member->name()).second) << schema.table << " " << member->name();
            const bool typedMember = member->kind() != db::FieldMember::Kind::Untyped;
            EXPECT_EQ(typedMember, schema.typed) << schema.table << " " << member->name();
        }
        EXPECT_EQ(members, fields) << schema.table;
        table->Close();
    }
}

} // namespace
