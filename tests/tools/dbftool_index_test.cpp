/*
 * Runs the table tool's commands inside the test process and checks their status and output on a
 * five-row table whose index keys can be worked out by hand. The fixture creates the table from a
 * schema with four tags and appends the rows anew for each test, so a test may damage its own
 * files. The tests go from listing and seeking through expressions to damaged and half-written
 * tables. Status 0 stands for success, 1 for a fault that check found and 2 for a command that
 * could not be carried out.
 */
#include "tools/dbftool.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun dbftool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    tools::DbfTool tool(out, err);
    const int status = tool.run(args);
    return {status, out.str(), err.str()};
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class DbfToolIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each tag covers a different case: plain, descending, filtered by FOR, and unique. A
        // record takes 1 + 20 + 10 + 8 + 1 = 40 bytes, which the test that overwrites a value in
        // place relies on.
        writeFile(folder.file("schema.txt"), "NAME C 20 0\nBETRAG N 10 2\nDATUM D 8 0\nAKTIV L 1 0\n"
                                             "TAG K01 Upper(NAME)\n"
                                             "TAG K01-DC Upper(NAME) DESCENDING\n"
                                             "TAG POS BETRAG FOR BETRAG > 0\n"
                                             "TAG DATUM DATUM UNIQUE\n");
        writeFile(folder.file("rows.csv"), "NAME;BETRAG;DATUM;AKTIV\n"
                                           "Müller;12.5;20240229;T\nabel;-3;;F\nÄrger;100;20240229;T\n"
                                           "Zander;0.5;19991231;F\nMeier;7;20240101;T\n");
        dbf = folder.file("KUNDEN.dbf").string();
        ASSERT_EQ(dbftool({"create", dbf, folder.file("schema.txt").string()}).status, 0);
        ASSERT_EQ(dbftool({"append", dbf, folder.file("rows.csv").string()}).status, 0);
    }
    telv::test::TempDataFolder folder;
    std::string dbf;
};

} // namespace

TEST_F(DbfToolIndexTest, InfoListsTheTagsInCreationOrder)
{
    const ToolRun r = dbftool({"info", dbf});
    ASSERT_EQ(r.status, 0) << r.err;
    // There are five rows, but POS has 4 keys because its condition drops abel's -3, and DATUM has
    // 4 because records 1 and 3 share 20240229 and a unique tag keeps one of them.
    EXPECT_NE(r.out.find("tag K01 key=Upper(NAME) for= descending=0 unique=0 keys=5\n"
                         "tag K01-DC key=Upper(NAME) for= descending=1 unique=0 keys=5\n"
                         "tag POS key=BETRAG for=BETRAG > 0 descending=0 unique=0 keys=4\n"
                         "tag DATUM key=DATUM for= descending=0 unique=1 keys=4\n"),
              std::string::npos)
        << r.out;
}

TEST_F(DbfToolIndexTest, ListFollowsATag)
{
    EXPECT_EQ(dbftool({"list", dbf, "--tag", "k01-dc", "--fields", "NAME"}).out,
              "3\tÄrger\n4\tZander\n1\tMüller\n5\tMeier\n2\tabel\n");
    EXPECT_EQ(dbftool({"list", dbf, "--tag", "POS", "--fields", "BETRAG"}).out,
              "4\t0.50\n5\t7.00\n1\t12.50\n3\t100.00\n");
}

TEST_F(DbfToolIndexTest, SeekPrintsRecordNumbers)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Keys run ABEL, MEIER, MÜLLER, ZANDER, ÄRGER (records 2, 5, 1, 4, 3). A short key matches as
    // a prefix, so "M" finds 5 first and 1 with --last. Without a match the answer is 0, or with
    // --soft the next key's record: "MZ" gives MÜLLER because Ü also sorts after Z, and "ÄZ" gives
    // 0 because nothing follows.
    const Case cases[] = {
        {{"--tag", "K01", "MEIER"}, "5\n"},
        {{"--tag", "K01", "M"}, "5\n"},
        {{"--tag", "K01", "--last", "M"}, "1\n"},
        {{"--tag", "K01", "MZ"}, "0\n"},
        {{"--tag", "K01", "--soft", "MZ"}, "1\n"},
        {{"--tag", "K01", "--soft", "ZZ"}, "3\n"},  // Ä (0x8E) sorts after Z
        {{"--tag", "K01", "--soft", "ÄZ"}, "0\n"},
        {{"--tag", "K01", "MÜLLER"}, "1\n"},
        {{"--tag", "DATUM", "20240229"}, "1\n"},
        {{"--tag", "DATUM", ""}, "2\n"},
        {{"--tag", "POS", "-3"}, "0\n"},
        {{"--tag", "POS", "--soft", "8"}, "1\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"seek", dbf};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = dbftool(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
    // One line ends in \r\n to show that the carriage return is not taken as part of the key;
    // NIEMAND shows that an unknown key still gets its own line, a 0.
    writeFile(folder.file("keys.txt"), "ZANDER\r\nABEL\nNIEMAND\nÄRGER\n");
    EXPECT_EQ(dbftool({"seek", dbf, "--tag", "K01", "--keys", folder.file("keys.txt").string()}).out, "4\n2\n0\n3\n");
    EXPECT_EQ(dbftool({"seek", dbf, "--tag", "NOPE", "X"}).status, 2);
    EXPECT_EQ(dbftool({"seek", dbf, "--tag", "POS", "abc"}).status, 2);
}

TEST_F(DbfToolIndexTest, EvalPrintsEachVisibleRecordsValue)
{
    // The tag sets both order and selection, so record 2 is absent; record 1 gives 12.5 * 2 =
    // 25.00.
    EXPECT_EQ(dbftool({"eval", dbf, "BETRAG * 2", "--tag", "POS"}).out,
              "4\t1.00\n5\t14.00\n1\t25.00\n3\t200.00\n");
    EXPECT_EQ(dbftool({"eval", dbf, "Upper(Trim(NAME)) + \"|\""}).out,
              "1\tMÜLLER|\n2\tABEL|\n3\tÄRGER|\n4\tZANDER|\n5\tMEIER|\n");
    EXPECT_EQ(dbftool({"eval", dbf, "NAME +"}).status, 2);
}

TEST_F(DbfToolIndexTest, CheckFindsADamagedTagAndReindexRepairsIt)
{
    EXPECT_EQ(dbftool({"check", dbf}).status, 0);
    const std::string cdx = folder.file("KUNDEN.cdx").string();
    {
        // Swap two keys inside the first tag's root leaf: keys out of order.
        std::fstream f(cdx, std::ios::in | std::ios::out | std::ios::binary);
        // The sum is 3071, the last byte of the 512-byte block starting at 2560; that one byte is
        // overwritten. The enclosing braces close the stream, so the change is in the file before
        // check opens it.
        f.seekp(1024 + 512 + 1024 + 511);
        f.put('A');
    }
    const ToolRun damaged = dbftool({"check", dbf});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("tag K01"), std::string::npos) << damaged.err;
    EXPECT_EQ(dbftool({"reindex", dbf}).status, 0);
    EXPECT_EQ(dbftool({"check", dbf}).status, 0);
    EXPECT_EQ(dbftool({"pack", dbf}).status, 0);
    EXPECT_EQ(dbftool({"check", dbf}).status, 0);
}

// An append of many rows writes all of them or none, and the check names what is wrong with a table
// that a program stopped in the middle of writing.
TEST_F(DbfToolIndexTest, AppendWritesEveryRowOrNoneAndCheckReportsHalfWrittenTables)
{
    writeFile(folder.file("more.csv"), "NAME;BETRAG\nNeu;1\nNeuer;2\n");
    const auto bytes = [&](const char* name) {
        std::ifstream in(folder.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A value the index cannot read (record 2's amount) stops the append before it writes.
    {
        std::fstream f(dbf, std::ios::in | std::ios::out | std::ios::binary);
        // 161 + 40 + 21 = 222 is the first byte of BETRAG in record 2, and the text fills exactly
        // its 10 bytes, so nothing else in the table moves.
        f.seekp(161 + 40 + 21);  // header, record 1, record 2's flag and name
        f.write("  1x3.00  ", 10);
    }
    // Taken after the damage, so the comparison below isolates what the refused append did.
    const std::string table = bytes("KUNDEN.dbf"), index = bytes("KUNDEN.cdx");
    const ToolRun refused = dbftool({"append", dbf, folder.file("more.csv").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("record 2"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("tag POS"), std::string::npos) << refused.err;
    EXPECT_EQ(bytes("KUNDEN.dbf"), table);
    EXPECT_EQ(bytes("KUNDEN.cdx"), index);
    const ToolRun damaged = dbftool({"check", dbf});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("record 2"), std::string::npos) << damaged.err;

    // A table file that a creation left empty, and one whose count disagrees with its size.
    writeFile(folder.file("HALF.DBF"), "");
    const ToolRun half = dbftool({"check", folder.file("HALF.DBF").string()});
    EXPECT_EQ(half.status, 1);
    EXPECT_NE(half.err.find("creation did not finish"), std::string::npos) << half.err;
    {
        std::fstream f(dbf, std::ios::in | std::ios::out | std::ios::binary);
        // Byte 4 of a DBF header is the low byte of the little-endian record count; put(2) turns 5
        // into 2 while the five records stay in the file.
        f.seekp(4);
        f.put(2);
    }
    const ToolRun counted = dbftool({"check", dbf});
    EXPECT_EQ(counted.status, 1);
    EXPECT_NE(counted.err.find("the header counts 2"), std::string::npos) << counted.err;
    EXPECT_EQ(dbftool({"missing", folder.file("NONE.DBF").string()}).status, 2);
    EXPECT_EQ(dbftool({"check", folder.file("NONE.DBF").string()}).status, 2);
}
