/*
 * Runs DbfTool in-process on tables in a temporary folder and checks its exit status, its output
 * and what the files hold afterwards. A test builds its table through createKunden, feeds CSV text
 * to append and reads the result back through list or info. Status 0 is success, 1 a CSV refused
 * for its content, and 2 a wrong call or a file problem. Where a test needs a special state, it
 * opens or overwrites the table directly.
 */
#include "tools/dbftool.h"

#include "platform/dbf/table.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

using tools::DbfTool;

namespace {

class DbfToolTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so a check sees the text of the latest call alone.
    int run(const std::vector<std::string>& args)
    {
        out.str("");
        err.str("");
        DbfTool tool(out, err);
        return tool.run(args);
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = folder.file(name).string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the tool gets the path.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void createKunden()
    {
        const std::string schema = write("schema.txt", "NAME C 20 0\nBETRAG N 10 2\nDATUM D 8 0\nAKTIV L 1 0\nNOTIZ M 10 0\n");
        ASSERT_EQ(run({"create", table, schema}), 0) << err.str();
    }

    telv::test::TempDataFolder folder;
    std::string table = folder.file("KUNDEN.DBF").string();
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace

TEST_F(DbfToolTest, InfoShowsCountVersionCodePageAndFields)
{
    createKunden();
    ASSERT_EQ(run({"info", folder.file("kunden.dbf").string()}), 0);
    EXPECT_EQ(out.str(), "records 0\nversion 0xF5\ncodepage 0x02\n"
                         "field NAME C 20 0\nfield BETRAG N 10 2\nfield DATUM D 8 0\nfield AKTIV L 1 0\nfield NOTIZ M 10 0\n");
}

TEST_F(DbfToolTest, AppendThenListInUtf8)
{
    createKunden();
    // The doubled backslash puts a backslash and an n into the CSV, not a line break. The list
    // prints the memo the same way, so a record stays on one line.
    const std::string csv = write("in.csv", "NAME;BETRAG;DATUM;AKTIV;NOTIZ\n"
                                            "Müller;1234.5;20240229;T;zwei\\nZeilen\n"
                                            "\"Meier; Söhne\";-3;;F;\n");
    ASSERT_EQ(run({"append", table, csv}), 0) << err.str();
    ASSERT_EQ(run({"list", table}), 0);
    EXPECT_EQ(out.str(), "1\tMüller\t1234.50\t20240229\tT\tzwei\\nZeilen\n"
                         "2\tMeier; Söhne\t-3.00\t\tF\t\n");
    ASSERT_EQ(run({"list", table, "--fields", "aktiv,NAME"}), 0);
    EXPECT_EQ(out.str(), "1\tT\tMüller\n2\tF\tMeier; Söhne\n");

    // The umlaut is stored as code page 850 bytes.
    auto t = platform::dbf::Table::open(table).value();
    // The six bytes are M, 0x81, l, l, e, r; in UTF-8 the name would take seven.
    EXPECT_EQ(t->getText("NAME")->substr(0, 6), "M\x81ller");
}

TEST_F(DbfToolTest, ListHidesDeletedRecordsUnlessAsked)
{
    createKunden();
    ASSERT_EQ(run({"append", table, write("in.csv", "NAME\nA\nB\nC\n")}), 0);
    {
        // This handle must be gone before pack runs below, since pack exits with 2 while the table
        // is open elsewhere.
        auto t = platform::dbf::Table::open(table).value();
        ASSERT_TRUE(t->goTo(2).ok());
        ASSERT_TRUE(t->lockRecord().ok());
        ASSERT_TRUE(t->deleteRecord().ok());
    }
    ASSERT_EQ(run({"list", table, "--fields", "NAME"}), 0);
    EXPECT_EQ(out.str(), "1\tA\n3\tC\n");
    ASSERT_EQ(run({"list", table, "--deleted", "--fields", "NAME"}), 0);
    EXPECT_EQ(out.str(), "1\tA\n2*\tB\n3\tC\n");
    ASSERT_EQ(run({"pack", table}), 0);
    ASSERT_EQ(run({"list", table, "--deleted", "--fields", "NAME"}), 0);
    EXPECT_EQ(out.str(), "1\tA\n2\tC\n");
    ASSERT_EQ(run({"zap", table}), 0);
    ASSERT_EQ(run({"info", table}), 0);
    EXPECT_EQ(out.str().substr(0, 10), "records 0\n");
}

TEST_F(DbfToolTest, ValueThatDoesNotFitStopsWithLineNumberAndWritesNothing)
{
    createKunden();
    const struct {
        const char* csv;
        const char* where;
    } cases[] = {
        {"NAME;BETRAG\nA;1\nB;123456789\n", "line 3: field BETRAG"},
        {"NAME\nA\n123456789012345678901\n", "line 3: field NAME"},
        {"NAME;DATUM\nA;20240230\n", "line 2: field DATUM"},
        {"NAME;AKTIV\nA;X\n", "line 2: field AKTIV"},
        {"NAME;BETRAG\nA;1,5\n", "line 2: field BETRAG"},
        {"NAME;NOPE\nA;1\n", "line 1: no field NOPE"},
        {"NAME;BETRAG\nA\n", "line 2: expected 2 values"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"append", table, write("bad.csv", c.csv)}), 1) << c.csv;
        EXPECT_NE(err.str().find(c.where), std::string::npos) << err.str();
        // In the first two cases row A is valid, yet the count stays 0: one bad row keeps back the
        // whole file.
        ASSERT_EQ(run({"info", table}), 0);
        EXPECT_EQ(out.str().substr(0, 10), "records 0\n") << c.csv;
    }
}

TEST_F(DbfToolTest, UsageAndFileErrorsExitWithTwo)
{
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"frobnicate", table}), 2);
    EXPECT_EQ(run({"info", folder.file("missing.dbf").string()}), 2);
    EXPECT_NE(err.str().find("table not found"), std::string::npos);
    EXPECT_EQ(run({"create", table, write("s.txt", "NAME X 1 0\n")}), 2);
    EXPECT_EQ(run({"create", table, write("s.txt", "NAME C\n")}), 2);
    EXPECT_NE(err.str().find("schema line 1"), std::string::npos);
    createKunden();
    EXPECT_EQ(run({"list", table, "--fields", "NOPE"}), 2);
    EXPECT_EQ(run({"list", table, "--tag", "NAME"}), 2);
    auto holder = platform::dbf::Table::open(table).value();
    EXPECT_EQ(run({"pack", table}), 2);
    EXPECT_NE(err.str().find("open elsewhere"), std::string::npos);
}

TEST_F(DbfToolTest, AppendWritesNothingWhenAMemoOfTheTableCannotBeRead)
{
    createKunden();
    ASSERT_EQ(run({"append", table, write("in.csv", "NAME;NOTIZ\nA;eins\nB;zwei\n")}), 0);
    {
        // Record 1's memo pointer (the last 10 bytes of the 50-byte record) past the memo file's end.
        std::fstream f(table, std::ios::in | std::ios::out | std::ios::binary);
        // 32 header bytes, five field descriptors of 32 and one end byte put record 1 at 193. Its
        // memo pointer follows the deletion flag and 20 + 10 + 8 + 1 bytes of fields, so it starts
        // at 193 + 40 = 233.
        f.seekp(32 + 5 * 32 + 1 + 40);
        f.write("    999999", 10);
    }
    const auto bytes = [&] {
        std::ifstream in(table, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // The new row has no memo, yet append exits with 2 because of record 1, and the table stays
    // byte for byte as it was.
    EXPECT_EQ(run({"append", table, write("more.csv", "NAME\nC\n")}), 2);
    EXPECT_NE(err.str().find("record 1"), std::string::npos) << err.str();
    EXPECT_EQ(bytes(), before);
}
