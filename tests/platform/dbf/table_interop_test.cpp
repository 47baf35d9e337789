// Tables written by the driver read back identically through independent readers (python3-dbfread,
// python3-dbf), and a FoxPro table written by python3-dbf reads correctly through the driver.
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace platform;
using namespace platform::dbf;

namespace {

// Builds one canonical text form of a table, one line per record with tab-separated columns, and
// compares it across readers. writeCases stores the rows from cases() through the driver,
// expectedLines renders the same rows without touching a table, and ourLines and the Python script
// render what they read from the file. Text and memos travel as hex of their UTF-8 form, so tabs,
// line ends and code pages can't disturb the comparison. The file has to be closed by its writer
// before any reader opens it, and writeCases sees to that.
std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// The Cp850 bytes become UTF-8 before they are spelled out: "\x81" (ü) turns into C3 BC and comes
// out as "c3bc".
std::string utf8Hex(const std::string& cp850)
{
    return hex(runtime::toUtf8(cp850, runtime::CodePage::Cp850));
}

// Returns what the script prints. The path stands between single quotes in a shell command, so it
// must not contain one itself.
std::string runPython(const std::string& command, const std::string& path)
{
    const std::string line = "/usr/bin/python3 " TELV_DBF_FIXTURES "/dbf_interop.py " + command + " '" + path + "'";
    FILE* pipe = popen(line.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    // Reads until the script closes its output; pclose below then waits for it to end, and any
    // exit status but 0 fails the test.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0) << line;
    return out;
}

// The canonical form of every record as read through our driver (see dbf_interop.py).
std::string ourLines(Table& t)
{
    std::ostringstream out;
    Status moved = t.goTop();
    for (; moved.ok() && !t.eof(); moved = t.skip()) {
        for (std::size_t i = 0; i < t.fields().size(); ++i) {
            const FieldInfo& f = t.fields()[i];
            if (i)
                out << '\t';
            if (f.type == 'C') {
                std::string s = *t.getText(i);
                // For an all-blank field find_last_not_of returns npos, and npos + 1 wraps to 0,
                // so the whole string is erased.
                s.erase(s.find_last_not_of(' ') + 1);
                out << utf8Hex(s);
            } else if (f.type == 'N') {
                // A blank number is an empty optional and leaves its column empty, which keeps it
                // distinct from a stored 0.
                auto n = *t.getNumber(i);
                if (n) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.*f", int(f.decimals), *n);
                    out << buf;
                }
            } else if (f.type == 'D') {
                out << *t.getDate(i);
            } else if (f.type == 'L') {
                auto l = *t.getLogical(i);
                // Three states: T, F, and an empty column for a logical that was never set.
                out << (l ? (*l ? "T" : "F") : "");
            } else if (f.type == 'M') {
                out << utf8Hex(*t.getMemo(i));
            }
        }
        out << '\n';
    }
    // The loop also ends when a move fails; without this check a walk that broke off would look
    // like a shorter table.
    EXPECT_TRUE(moved.ok());
    return out.str();
}

// An empty optional stands for a blank field. The strings in `text` follow the order of the
// character fields in kStructure.
struct Row {
    std::vector<std::string> text; // C1, C254, C255, C256, C500, C1024 in cp850
    std::optional<double> amount;  // N 10 2
    std::optional<double> count;   // N 3 0
    std::string date;
    std::optional<bool> flag;
    std::string memo;
};

// The six character fields must stay in front: writeCases takes its text fields from the start and
// everything from index 6 on as the common rest.
const std::vector<FieldDef> kStructure = {
    {"C1", 'C', 1, 0},    {"C254", 'C', 254, 0}, {"C255", 'C', 255, 0}, {"C256", 'C', 256, 0},
    {"C500", 'C', 500, 0}, {"C1024", 'C', 1024, 0}, {"BETRAG", 'N', 10, 2}, {"ANZAHL", 'N', 3, 0},
    {"DATUM", 'D', 8, 0}, {"AKTIV", 'L', 1, 0},    {"NOTIZ", 'M', 10, 0}};

// The rows cover blank fields, fields filled to their full width, negative and largest values, and
// memos from empty to many lines. Each text must fit its field: umlauts has 15 bytes, so with 480
// more it makes 495 of the 500 in C500.
std::vector<Row> cases()
{
    const std::string umlauts = "M\x81ller \x84\x94\x81\xE1 \x8E\x99\x9A";
    std::string multiBlock;
    for (int i = 0; i < 40; ++i)
        multiBlock += "Zeile " + std::to_string(i) + " \x84\x94\x81\r\n";
    return {
        {{"", "", "", "", "", ""}, std::nullopt, std::nullopt, "", std::nullopt, ""},
        {{"x", umlauts, std::string(255, 'b'), std::string(256, 'c'), umlauts + std::string(480, 'd'),
          std::string(1024, '\xE1')},
         -1234.5, -7, "20240229", true, "a"},
        {{"\x81", "a", "b", "c", "d", "e"}, 0.005, 999, "19991231", false, std::string(56, 'x')},
        {{"z", std::string(254, 'y'), umlauts, umlauts, umlauts, umlauts}, 9999999.99, -99, "19000101", true,
         std::string(57, '\x94')},
        {{" ", "  leading blanks", "", "", "", "end"}, -0.01, 0, "20991231", false, multiBlock},
    };
}

// Must produce the same layout as ourLines. With six texts a row has 10 tabs between 11 columns,
// even when all of them are empty. Trailing blanks are cut from the texts but not from the memo.
std::string expectedLines(const std::vector<Row>& rows)
{
    std::ostringstream out;
    for (const Row& r : rows) {
        for (const std::string& t : r.text) {
            std::string s = t;
            s.erase(s.find_last_not_of(' ') + 1);
            out << utf8Hex(s) << '\t';
        }
        char buf[64];
        if (r.amount) {
            // The small push away from zero keeps a half in the third decimal from depending on
            // its binary value: 0.005 gives "0.01", and -1234.5 still gives "-1234.50".
            std::snprintf(buf, sizeof buf, "%.2f", *r.amount + (*r.amount > 0 ? 1e-9 : -1e-9));
            out << buf;
        }
        out << '\t';
        if (r.count)
            out << static_cast<int>(*r.count);
        out << '\t' << r.date << '\t' << (r.flag ? (*r.flag ? "T" : "F") : "") << '\t' << utf8Hex(r.memo) << '\n';
    }
    return out.str();
}

} // namespace

namespace {

// Writes `rows` into a new table whose character fields are the first `textFields` of the cases.
std::string writeCases(const telv::test::TempDataFolder& folder, std::size_t textFields)
{
    // `textFields` may be at most 6. With 3 the table has C1, C254 and C255 plus the five other
    // fields, eight in all.
    std::vector<FieldDef> structure(kStructure.begin(), kStructure.begin() + textFields);
    structure.insert(structure.end(), kStructure.begin() + 6, kStructure.end());
    const std::string path = folder.file("ROUND.DBF").string();
    EXPECT_TRUE(Table::create(path, structure).ok());
    auto t = Table::open(path, OpenOptions{.exclusive = true}).value();
    for (Row r : cases()) {
        EXPECT_TRUE(t->append().ok());
        // The index in r.text is also the field number, because the character fields come first in
        // the structure.
        for (std::size_t i = 0; i < textFields; ++i)
            EXPECT_TRUE(t->putText(i, r.text[i]).ok());
        EXPECT_TRUE(t->putNumber("BETRAG", r.amount).ok());
        EXPECT_TRUE(t->putNumber("ANZAHL", r.count).ok());
        EXPECT_TRUE(t->putDate("DATUM", r.date).ok());
        EXPECT_TRUE(t->putLogical("AKTIV", r.flag).ok());
        EXPECT_TRUE(t->putMemo("NOTIZ", r.memo).ok());
    }
    EXPECT_TRUE(t->close().ok());
    return path;
}

// Cuts the expected rows down to the columns that writeCases wrote for the same `textFields`.
std::vector<Row> casesWithTextFields(std::size_t textFields)
{
    std::vector<Row> rows = cases();
    for (Row& r : rows)
        r.text.resize(textFields);
    return rows;
}

} // namespace

// Both readings are held against lines made from the source rows, not just against each other, so
// an error that writing and reading share in the driver still shows up.
TEST(TableInterop, RoundTripThroughDriverAndDbfread)
{
    telv::test::TempDataFolder folder;
    const std::string path = writeCases(folder, 6);
    const std::string expected = expectedLines(casesWithTextFields(6));
    auto t = Table::open(path, OpenOptions{.readOnly = true}).value();
    EXPECT_EQ(ourLines(*t), expected);
    EXPECT_EQ(runPython("read-dbfread", path), expected);
}

// python3-dbf knows no character fields wider than 255 bytes; it reads the narrower cases.
TEST(TableInterop, RoundTripThroughPythonDbf)
{
    telv::test::TempDataFolder folder;
    const std::string path = writeCases(folder, 3);
    EXPECT_EQ(runPython("read-dbf", path), expectedLines(casesWithTextFields(3)));
}

TEST(TableInterop, ReadsFoxProTableWrittenByPythonDbf)
{
    telv::test::TempDataFolder folder;
    const std::string path = folder.file("fp.dbf").string();
    // The printed output is of no interest here; runPython itself fails the test when the script
    // does.
    runPython("write-fp", path);
    auto opened = Table::open(path, OpenOptions{.readOnly = true});
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    Table& t = **opened;
    EXPECT_EQ(t.header().version(), 0xF5);
    EXPECT_EQ(*t.recordCount(), 3u);
    EXPECT_EQ(ourLines(t), runPython("read-dbfread", path));
    // ourLines left the table past its last record, so the single fields need a new position.
    ASSERT_TRUE(t.goTo(1).ok());
    // getText returns the padding too: 11 characters and 19 blanks. ourLines cuts blanks off, so
    // only this line checks them.
    EXPECT_EQ(*t.getText("NAME"), "M\x81ller \x8E\x99\x9A\xE1" + std::string(19, ' '));
    EXPECT_EQ(**t.getNumber("BETRAG"), 1234.5);
    EXPECT_EQ(*t.getDate("DATUM"), "20240229");
    EXPECT_EQ(*t.getMemo("NOTIZ"), "Erste Notiz\nzweite Zeile");
    ASSERT_TRUE(t.goTo(3).ok());
    EXPECT_EQ(**t.getNumber("BETRAG"), -99999.99);
    EXPECT_FALSE(t.getLogical("AKTIV")->has_value());
    EXPECT_EQ(*t.getMemo("NOTIZ"), std::string(300, '\x84'));
}
