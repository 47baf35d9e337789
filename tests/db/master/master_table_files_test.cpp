// The files the table check makes for the master tables, read back with dbftool, and a data folder
// whose files carry their names in other letter cases.
#include "db/master/dbanrede.h"
#include "db/master/dbar_id_sn.h"
#include "db/master/dbbestand.h"
#include "db/master/dbdatanorm.h"
#include "db/master/dbeinheit.h"
#include "db/master/dbfeier.h"
#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "db/master/dbmwst.h"
#include "db/master/master_table_registry.h"
#include "master_fixture.h"
#include "master_table_expectations.h"
#include "platform/dbf/file_finder.h"
#include "tools/dbftool.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace {

using telv::test::kCheckedMasterTables;

// What `dbftool info` prints, as a file structure; the record length from the file's header.
dbtest::FileStructure readBack(const std::string& path)
{
    std::ostringstream out, err;
    tools::DbfTool tool(out, err);
    EXPECT_EQ(tool.run({"info", path}), tools::DbfTool::kOk) << err.str();
    dbtest::FileStructure file;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        // The first word tells what a line describes; lines of other kinds are skipped.
        words >> kind;
        if (kind == "field") {
            db::FieldSpec field{};
            // Both numbers are read as int because a std::uint8_t would be extracted as a
            // character, so that a 2 would arrive as 50, the code of its digit.
            int length = 0, decimals = 0;
            words >> field.name >> field.type >> length >> decimals;
            field.length = static_cast<std::uint16_t>(length);
            field.decimals = static_cast<std::uint8_t>(decimals);
            file.fields.push_back(field);
        } else if (kind == "tag") {
            // Keys can contain blanks, so a value is cut out between its own label and the next
            // one instead of being read as a word. In " key=UPPER( MATCH ) for= descending=0" the
            // key is UPPER( MATCH ) and the condition is empty. The labels must therefore be asked
            // for in the order in which the line prints them.
            const auto between = [&line](const std::string& from, const std::string& to) {
                const auto begin = line.find(from) + from.size();
                return line.substr(begin, line.find(to, begin) - begin);
            };
            db::TagSpec tag;
            words >> tag.name;
            tag.key = between(" key=", " for=");
            tag.forExpr = between(" for=", " descending=");
            tag.descending = between(" descending=", " unique=") == "1";
            tag.unique = between(" unique=", " keys=") == "1";
            file.tags.push_back(tag);
        }
    }
    std::ifstream dbf(path, std::ios::binary);
    unsigned char header[12] = {};
    dbf.read(reinterpret_cast<char*>(header), sizeof header);
    // Bytes 10 and 11 of a dbf header hold the record length, low byte first: 0x52 and 0x01 give
    // 82 + 256 = 338.
    file.recordLength = header[10] | header[11] << 8;
    return file;
}

class MasterTableFiles : public telv::test::MasterFixture {
protected:
    // Holidays and DATANORM articles come from elsewhere: made here as their producers would.
    void makeForeignTables()
    {
        // A schema with an empty createName, such as FEIER or DATANORM, has no file the check
        // would make, so the file is written under fileName.
        for (const db::TableSchema* schema : db::masterTables())
            if (schema->createName.empty())
                writeForeignTable(*schema, schema->fileName, {}, schema->tags);
    }

    std::string found(const std::string& name) const
    {
        // A file that is not found gives an empty string, which callers must test before opening
        // it.
        return platform::dbf::FileFinder::find(m_folder.file(name).string()).value_or("");
    }

    std::set<std::string> filesInFolder() const
    {
        // The sorted set makes two listings comparable whatever order the directory iterator
        // delivers.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(MasterTableFiles, CheckCreatesEveryTableAsDocumentedAndLeavesTheForeignOnes)
{
    // The foreign tables have to exist before the check runs, and their names are added to its
    // list, so that the comparison below shows what the check does with tables it did not make.
    makeForeignTables();
    std::vector<std::string> names = kCheckedMasterTables;
    names.insert(names.end(), {"FEIER", "DATANORM"});
    runCheck(names);
    for (const dbtest::ExpectedTable& expected : dbtest::expectedMasterTables()) {
        SCOPED_TRACE(expected.table);
        // A created table carries the spelling of createName, which can differ from fileName, as
        // BESTAND.dbf does from Bestand.dbf.
        const std::string path = found(expected.createName.empty() ? expected.fileName : expected.createName);
        ASSERT_FALSE(path.empty());
        for (const std::string& problem : dbtest::fileMismatches(expected, readBack(path)))
            ADD_FAILURE() << problem;
    }
    // Comparing the whole folder also catches files that should not be there. The spelling counts
    // here, Feier has no index file, and Miet_ART is the one table with a memo file.
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{
                                   "TELV_Datenbanken.dbf", "Kunden.dbf", "Kunden.cdx", "Miet_ART.dbf", "Miet_ART.cdx",
                                   "Miet_ART.fpt", "Anrede.dbf", "Anrede.cdx", "EINHEIT.dbf", "EINHEIT.cdx", "MWST.dbf",
                                   "MWST.cdx", "BESTAND.dbf", "BESTAND.cdx", "AR_ID_SN.dbf", "AR_ID_SN.cdx",
                                   "Feier.DBF", "Datanorm.dbf", "Datanorm.cdx"}));
}

// Ties a table name to a factory for its class and to the order expected right after opening. A
// factory is needed because the object opens its files when constructed, which must wait until the
// test has made them.
struct HandWritten {
    const char* table;
    std::function<std::unique_ptr<db::GeneratedTable>()> open;
    const char* firstOrder;  // empty: record order
};

// DATANORM starts on A02 because that is its first tag; FEIER has no tags and so no order name.
const HandWritten kClasses[] = {
    {"KUNDEN", [] { return std::make_unique<dbkunden>(); }, "K01"},
    {"MIET_ART", [] { return std::make_unique<dbMiet_Art>(); }, "A01"},
    {"ANREDE", [] { return std::make_unique<dbAnrede>(); }, "A01"},
    {"EINHEIT", [] { return std::make_unique<dbEinheit>(); }, "E01"},
    {"MWST", [] { return std::make_unique<dbMWST>(); }, "M01"},
    {"BESTAND", [] { return std::make_unique<dbBESTAND>(); }, "B01"},
    {"AR_ID_SN", [] { return std::make_unique<dbAR_ID_SN>(); }, "A01"},
    {"FEIER", [] { return std::make_unique<dbFeier>(); }, ""},
    {"DATANORM", [] { return std::make_unique<dbDatanorm>(); }, "A02"},
};

TEST_F(MasterTableFiles, FilesInAnotherLetterCaseOpenAndGetNoSecondFile)
{
    makeForeignTables();
    checkMasterTables();
    // The loop runs over a finished set of names, so renaming files does not disturb it.
    for (const std::string& name : filesInFolder()) {
        if (name == "TELV_Datenbanken.dbf")
            continue;  // rewritten for every run
        // Swapping the case of each letter changes every name: Kunden.dbf becomes kUNDEN.DBF and
        // Feier.DBF becomes fEIER.dbf.
        std::string other = name;
        for (char& c : other)
            c = std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : char(std::toupper(c));
        std::filesystem::rename(m_folder.file(name), m_folder.file(other));
    }
    const std::set<std::string> before = filesInFolder();
    // This run asks for reindexing and packing as well. A table or index written under the
    // schema's own spelling would appear as an additional name in the comparison that follows.
    runCheck(kCheckedMasterTables, true, true);
    EXPECT_EQ(filesInFolder(), before);
    for (const HandWritten& c : kClasses) {
        const auto table = c.open();
        EXPECT_TRUE(table->Used()) << c.table;
        EXPECT_EQ(table->OrderName().toUpper(), QString::fromLatin1(c.firstOrder)) << c.table;
    }
}

// Every class: its field members are the schema's fields in order, typed where the table is.
TEST_F(MasterTableFiles, MembersMatchTheirSchema)
{
    makeForeignTables();
    checkMasterTables();
    for (const HandWritten& c : kClasses) {
        const auto table = c.open();
        ASSERT_TRUE(table->Used()) << c.table;
        const db::TableSchema& schema = table->tableSchema();
        const auto& members = table->members();
        // This has to stop the test, since the loop uses the member count to index schema.fields.
        ASSERT_EQ(members.size(), schema.fields.size()) << c.table;
        for (std::size_t i = 0; i < members.size(); ++i) {
            using Kind = db::FieldMember::Kind;
            const char type = schema.fields[i].type;
            // In an untyped schema each member is Untyped whatever its field type. In a typed one
            // N, D and L have their own kinds and the rest, memo fields included, count as Text.
            const Kind kind = !schema.typed ? Kind::Untyped
                              : type == 'N' ? Kind::Number
                              : type == 'D' ? Kind::Date
                              : type == 'L' ? Kind::Logic
                                            : Kind::Text;
            EXPECT_EQ(members[i]->name(), schema.fields[i].name) << c.table;
            EXPECT_EQ(members[i]->kind(), kind) << members[i]->name();
            // The schema alone does not prove that the opened file has the field; a position above
            // 0 does.
            EXPECT_GT(table->server().fieldPosition(QString::fromLatin1(members[i]->name())), 0) << members[i]->name();
        }
    }
}

} // namespace
