// The field commands with the table rebuild, the field-type change, the content and the file
// commands, each on small tables of a temporary folder.
#include "update_fixture.h"

#include "update/content_commands.h"
#include "update/field_values.h"
#include "update/file_commands.h"
#include "update/parameter_literal.h"
#include "update/table_rebuild.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace telv::test;
using platform::dbf::FieldDef;
using platform::runtime::Value;

namespace {

const QString kHinweis = QStringLiteral("Hinweis");

class TableCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeTable(m_folder.file("alt_kunden.dbf"),
                  {{"K_NR", 'C', 5, 0}, {"K_NAME", 'C', 20, 0}, {"K_DATUM", 'C', 10, 0}, {"K_BETRAG", 'N', 8, 2},
                   {"K_NOTIZ", 'M', 10, 0}},
                  {{{"K_NR", "1"}, {"K_NAME", "Abel"}, {"K_DATUM", "010203"}, {"K_BETRAG", "12.5"}, {"K_NOTIZ", "erste Notiz"}},
                   {{"K_NR", "2"}, {"K_NAME", "Beck"}, {"K_DATUM", "01.02.81"}, {"*", "deleted"}},
                   {{"K_NR", "3"}, {"K_NAME", "Cohn"}, {"K_DATUM", "01/02/2003"}, {"K_NOTIZ", "dritte"}}});
    }

    bool rebuild(const char* command, const char* entries)
    {
        return update::CHANGESTRUCT(m_folder.context(), command, "alt_kunden.dbf", literal(entries));
    }
    std::vector<Row> rows() const { return readRows(m_folder.file("alt_kunden.dbf")); }

    ScriptedMessageService m_messages;
    UpdateFolder m_folder;
};

} // namespace

TEST(DateOfText, FormsCenturyRuleAndImpossibleDates)
{
    struct Case { const char* text; std::optional<std::string> date; };
    for (const Case& c : std::initializer_list<Case>{
             {"010203", "20030201"}, {"01.02.81", "19810201"}, {"01.02.80", "20800201"}, {"01.02.2003", "20030201"},
             {"01/02/2003", "20030201"}, {" 1.2.2003", "20030201"}, {"  ", ""}, {"", ""},
             {"01.02.3", std::nullopt}, {"31.02.2003", std::nullopt},
             {"29.02.1900", std::nullopt}, {"29.02.2000", "20000229"}, {"29.02.00", "20000229"}, {"00.00.0000", std::nullopt},
             {"01.02.0000", std::nullopt}, {"-1.02.2003", std::nullopt}, {"01.02.+003", std::nullopt}, {"00.01.2003", std::nullopt},
             {"01.13.03", std::nullopt}, {"01.02/03", std::nullopt}, {"0102033", std::nullopt}, {"ab.cd.ef", std::nullopt}})
        EXPECT_EQ(update::dateOfText(c.text), c.date) << c.text;
    EXPECT_EQ(update::numberOfText(" 12"), 12);
    EXPECT_EQ(update::numberOfText("12,5 kg"), 12.5);
    EXPECT_EQ(update::numberOfText("abc"), 0);
}

TEST_F(TableCommands, AddDeleteAndRenameKeepTheValuesAndDropDeletedRecords)
{
    ASSERT_TRUE(rebuild("ADD_FLD", R"({{"K_NEU","C",4,0},{"K_ZAHL","N",3,0}})"));
    ASSERT_TRUE(rebuild("REN_FLD", R"({{"K_NAME","K_NAME2"},{"K_NAME2","K_NACHNAME"},{"k_nr","X"}})"));
    ASSERT_TRUE(rebuild("DEL_FLD", R"({{"K_DATUM"},{"FEHLT"}})"));
    const auto fields = structureOf(m_folder.file("alt_kunden.dbf"));
    std::vector<std::string> names;
    for (const FieldDef& f : fields)
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"K_NR", "K_NACHNAME", "K_BETRAG", "K_NOTIZ", "K_NEU", "K_ZAHL"}));
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("K_NACHNAME"), "Abel");
    EXPECT_EQ(r[0].at("K_NOTIZ"), "erste Notiz");
    EXPECT_EQ(r[0].at("K_BETRAG"), "12.50");
    EXPECT_EQ(r[0].at("K_NEU"), "");
    EXPECT_EQ(r[1].at("K_NR"), "3");
    EXPECT_EQ(r[1].at("K_NOTIZ"), "dritte");
    EXPECT_TRUE(rebuild("ADD_FLD", R"({{"X","C",1,0}})")) << "no temporary file stays behind";
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("~te"), std::string::npos) << entry.path();
    EXPECT_TRUE(update::CHANGESTRUCT(m_folder.context(), "ADD_FLD", "fehlt.dbf", literal(R"({{"A","C",1,0}})")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("fehlt.dbf")));
}

TEST_F(TableCommands, StructuresTheTableCannotHoldAreRefusedAndLeaveTheTable)
{
    const auto before = readRows(m_folder.file("alt_kunden.dbf"), true);
    const auto fieldsBefore = structureOf(m_folder.file("alt_kunden.dbf")).size();
    struct Case { const char* command; const char* entries; };
    for (const Case& c : std::initializer_list<Case>{
             {"REN_FLD", R"({{"K_NR","K_NAME"}})"}, {"REN_FLD", R"({{"K_NR","k_name"}})"}, {"REN_FLD", R"({{"K_NR",""}})"},
             {"REN_FLD", R"({{"K_NR","../X"}})"}, {"DEL_FLD", R"({{"K_NR"},{"K_NAME"},{"K_DATUM"},{"K_BETRAG"},{"K_NOTIZ"}})"},
             {"ADD_FLD", R"({{"K_NR","C",5,0}})"}, {"ADD_FLD", R"({{"X","C",100000000000000000000,0}})"},
             {"ADD_FLD", R"({{"X","C",4294967297,0}})"}, {"ADD_FLD", R"({{"X","C",-5,0}})"},
             {"ADD_FLD", R"({{"X","N",5,300}})"}, {"ADD_FLD", R"({{"X","Q",5,0}})"}, {"ADD_FLD", R"({{"X","D",9,0}})"},
             {"ADD_FLD", R"({{"ZUSEHRLANGERNAME","C",5,0}})"}, {"ADD_FLD", R"({{"X*","C",5,0}})"},
             {"ADD_FLD", R"({{"X","",5,0}})"}, {"ADD_FLD", R"({{"X","C",70000,0}})"}}) {
        EXPECT_FALSE(rebuild(c.command, c.entries)) << c.command << c.entries;
        EXPECT_EQ(readRows(m_folder.file("alt_kunden.dbf"), true), before) << c.command << c.entries;
        EXPECT_EQ(structureOf(m_folder.file("alt_kunden.dbf")).size(), fieldsBefore) << c.command << c.entries;
    }
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("~te"), std::string::npos) << entry.path();
}

TEST_F(TableCommands, ConversionsAtTheirEdges)
{
    makeTable(m_folder.file("rand.dbf"), {{"N", 'N', 8, 2}, {"C", 'C', 10, 0}, {"D", 'D', 8, 0}},
              {{{"N", "-12.5"}, {"C", "29.02.2000"}, {"D", "20000229"}}, {{"N", "0"}, {"C", "  "}, {"D", ""}}});
    const auto change = [&](const char* entries) {
        return update::CHANGESTRUCT(m_folder.context(), "CHG_STRUCT", "rand.dbf", literal(entries));
    };
    ASSERT_TRUE(change(R"({{"N","C",6,0},{"C","D",8,0},{"D","C",10,0}})"));
    auto r = readRows(m_folder.file("rand.dbf"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("N"), "-12.50");
    EXPECT_EQ(r[0].at("C"), "20000229");
    EXPECT_EQ(r[0].at("D"), "29.02.2000");
    EXPECT_EQ(r[1].at("C"), "") << "blanks become the empty date";
    EXPECT_EQ(r[1].at("D"), "") << "the empty date becomes blanks";
    ASSERT_TRUE(change(R"({{"N","N",8,2}})"));
    EXPECT_EQ(readRows(m_folder.file("rand.dbf"))[0].at("N"), "-12.50");
    m_messages.expectBoxBeginning(kHinweis, QStringLiteral("#1:In dieser Version können noch nicht alle Strukturänderungen "
                                                           "durchgeführt werden!\r\n\r\nTabelle: rand.dbf\r\nFeld: N\r\nDatensatz: 1"));
    EXPECT_FALSE(change(R"({{"N","C",5,0}})")) << "-12.50 does not fit five places";
    EXPECT_EQ(readRows(m_folder.file("rand.dbf"))[0].at("N"), "-12.50");
}

TEST_F(TableCommands, TextBecomesDateAndNumberAndWidenedFieldsKeepTheirValues)
{
    // The deleted record's date would be read as 1981; it is gone with the rebuild.
    ASSERT_TRUE(rebuild("CHG_STRUCT", R"({{"K_DATUM","D",8,0},{"K_NR","N",5,0},{"K_NAME","C",30,0},{"K_BETRAG","N",10,3}})"));
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("K_DATUM"), "20030201");
    EXPECT_EQ(r[1].at("K_DATUM"), "20030201");
    EXPECT_EQ(r[0].at("K_NR"), "1");
    EXPECT_EQ(r[0].at("K_NAME"), "Abel");
    EXPECT_EQ(r[0].at("K_BETRAG"), "12.500");
    EXPECT_EQ(r[0].at("K_NOTIZ"), "erste Notiz");
}

TEST_F(TableCommands, NumberAndDateBecomeTextAndNarrowTextIsCheckedValueByValue)
{
    ASSERT_TRUE(rebuild("CHG_STRUCT", R"({{"K_DATUM","D",8,0},{"K_BETRAG","C",10,0},{"K_NAME","C",4,0}})"));
    ASSERT_TRUE(rebuild("CHG_STRUCT", R"({{"K_DATUM","C",10,0}})"));
    const auto r = rows();
    EXPECT_EQ(r[0].at("K_DATUM"), "01.02.2003");
    EXPECT_EQ(r[0].at("K_BETRAG"), "12.50");
    EXPECT_EQ(r[0].at("K_NAME"), "Abel");
    m_messages.expectBoxBeginning(kHinweis, QStringLiteral("#1:In dieser Version können noch nicht alle Strukturänderungen "
                                                           "durchgeführt werden!\r\n\r\nTabelle: alt_kunden.dbf\r\nFeld: K_NAME\r\nDatensatz: 1"));
    EXPECT_FALSE(rebuild("CHG_STRUCT", R"({{"K_NAME","C",2,0}})"));
    EXPECT_EQ(rows()[0].at("K_NAME"), "Abel") << "a refused change leaves the table";
}

TEST_F(TableCommands, ConversionsNotBuiltAreRefusedOncePerFieldBeforeAnyCopy)
{
    m_messages.expectBoxBeginning(kHinweis, QStringLiteral("#2: In dieser Version können noch nicht alle Strukturänderungen "
                                                           "durchgeführt werden!\r\n\r\nTabelle: alt_kunden.dbf\r\nFeld: K_BETRAG"));
    m_messages.expectBoxBeginning(kHinweis, QStringLiteral("#2: In dieser Version können noch nicht alle Strukturänderungen "
                                                           "durchgeführt werden!\r\n\r\nTabelle: alt_kunden.dbf\r\nFeld: K_NOTIZ"));
    EXPECT_FALSE(rebuild("CHG_STRUCT", R"({{"K_NOTIZ","C",10,0},{"K_BETRAG","D",8,0}})"));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(TableCommands, AnImpossibleDateStopsTheChangeWithOneMessage)
{
    makeTable(m_folder.file("alt_datum.dbf"), {{"D", 'C', 10, 0}},
              {{{"D", "01.02.03"}}, {{"D", "01.02.3"}}, {{"D", "31.02.2003"}}});
    m_messages.expectBoxBeginning(kHinweis, QStringLiteral("#3: In dieser Version können noch nicht alle Strukturänderungen "
                                                           "durchgeführt werden!\r\n\r\nTabelle: alt_datum.dbf\r\nFeld: D\r\nDatensatz: 2"));
    EXPECT_FALSE(update::CHANGESTRUCT(m_folder.context(), "CHG_STRUCT", "alt_datum.dbf", literal(R"({{"D","D",8,0}})")));
    EXPECT_EQ(readRows(m_folder.file("alt_datum.dbf"))[1].at("D"), "01.02.3");
}

TEST_F(TableCommands, SetFieldByContentSeesEarlierWritesAndByConditionTakesTheFirst)
{
    makeTable(m_folder.file("t.dbf"), {{"F", 'C', 5, 0}, {"G", 'C', 5, 0}, {"L", 'L', 1, 0}, {"N", 'N', 3, 0}},
              {{{"F", "A"}, {"G", "x"}, {"L", "T"}}, {{"F", "Z"}, {"G", "y"}}});
    const auto& context = m_folder.context();
    EXPECT_TRUE(update::SET_FLD(context, "t.dbf", literal(R"({{"F","B","A"},{"F","C","B"}})")));
    EXPECT_EQ(readRows(m_folder.file("t.dbf"))[0].at("F"), "C");
    EXPECT_TRUE(update::SET_FLD(context, "t.dbf", literal(R"({{0,"F","1","G","x"},{0,"F","2","G","x"}})")));
    EXPECT_EQ(readRows(m_folder.file("t.dbf"))[0].at("F"), "1");
    EXPECT_TRUE(update::SET_FLD(context, "t.dbf", literal(R"({{0,"G","L","L","TRUE"}})")));
    EXPECT_EQ(readRows(m_folder.file("t.dbf"))[0].at("G"), "L");
    EXPECT_EQ(readRows(m_folder.file("t.dbf"))[1].at("G"), "y");
    EXPECT_TRUE(update::SET_FLD(context, "t.dbf", literal(R"({{9,"F","Q","<egal was drin ist>"}})")));
    EXPECT_TRUE(update::SET_FLD(context, "t.dbf", literal(R"({{2,"N",7,"<egal was drin ist>"}})")));
    EXPECT_EQ(readRows(m_folder.file("t.dbf"))[1].at("N"), "7");
    EXPECT_FALSE(update::SET_FLD(context, "t.dbf", literal(R"({{0,"F","1","N","7"}})")));
    EXPECT_TRUE(update::SET_FLD(context, "fehlt.dbf", literal(R"({{"F","B","A"}})")));
}

TEST_F(TableCommands, DeleteContentZapsMarksOneRecordAndLeavesMemos)
{
    EXPECT_TRUE(update::DEL_CONTENT(m_folder.context(), "alt_kunden.dbf", literal(R"({{0,"K_NAME"},{0,"K_NOTIZ"},{3,"*"}})")));
    const auto all = readRows(m_folder.file("alt_kunden.dbf"), true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].at("K_NAME"), "");
    EXPECT_EQ(all[0].at("K_NOTIZ"), "erste Notiz");
    EXPECT_EQ(all[1].at("K_NAME"), "Beck") << "a deleted record is not visited";
    EXPECT_EQ(all[2].count("*"), 1u);
    EXPECT_TRUE(update::DEL_CONTENT(m_folder.context(), "alt_kunden.dbf", literal(R"({{10000000000,"*"}})")))
        << "a record number beyond every record names none";
    EXPECT_EQ(readRows(m_folder.file("alt_kunden.dbf"), true), all);
    EXPECT_TRUE(update::DEL_CONTENT(m_folder.context(), "alt_kunden.dbf", literal(R"({{0,"*"}})")));
    EXPECT_TRUE(readRows(m_folder.file("alt_kunden.dbf"), true).empty());
}

TEST_F(TableCommands, CopyContentAppendsTargetRecords)
{
    makeTable(m_folder.file("ziel.dbf"), {{"K_NR", 'C', 5, 0}, {"K_NAME", 'C', 20, 0}, {"K_NOTIZ", 'M', 10, 0}, {"EIGEN", 'C', 3, 0}},
              {{{"K_NR", "9"}, {"EIGEN", "e"}}});
    EXPECT_TRUE(update::COPY_CONTENT(m_folder.context(), literal(R"({"alt_kunden.dbf","ziel.dbf"})"),
                                     literal(R"({{0,"*",0,""},{1,"K_NAME",5,"K_NAME"}})")));
    const auto r = readRows(m_folder.file("ziel.dbf"));
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].at("K_NR"), "1");
    EXPECT_EQ(r[0].at("EIGEN"), "e");
    EXPECT_EQ(r[0].at("K_NOTIZ"), "erste Notiz");
    EXPECT_EQ(r[1].at("K_NAME"), "Cohn");
    EXPECT_EQ(r[2].at("K_NAME"), "");
    EXPECT_EQ(r[4].at("K_NAME"), "Abel");
    EXPECT_TRUE(update::COPY_CONTENT(m_folder.context(), literal(R"({"fehlt.dbf","ziel.dbf"})"), literal(R"({{0,"*",0,""}})")));
}

TEST_F(TableCommands, RefusedLockAnswersFalse)
{
    makeTable(m_folder.file("ziel.dbf"), {{"K_NAME", 'C', 20, 0}}, {{{"K_NAME", "x"}}});
    auto target = platform::dbf::Table::open(m_folder.file("ziel.dbf").string());
    auto source = platform::dbf::Table::open(m_folder.file("alt_kunden.dbf").string());
    auto other = platform::dbf::Table::open(m_folder.file("ziel.dbf").string());
    ASSERT_TRUE(target && source && other);
    ASSERT_TRUE((*other)->lockRecord(1).ok());
    EXPECT_FALSE(update::COPY_CONTENT_ENTRY(**source, **target, literal(R"({1,"K_NAME",1,"K_NAME"})")));
}

TEST_F(TableCommands, FileCommandsCopyByMasksLessExclusionsDeleteAndZap)
{
    TempDataFolder old;
    for (const char* name : {"a.rpt", "b.TXT", "bild.jpg", "README"})
        std::ofstream(old.file(name)) << name;
    makeTable(old.file("x.dbf"), {{"A", 'C', 1, 0}}, {});
    std::ofstream(m_folder.file("a.RPT")) << "neu";
    const auto& context = m_folder.context();
    EXPECT_TRUE(update::COPY_FILES(context, old.withSeparator(), literal(R"({"*.*"})"), literal(R"({{"*.TXT"},{"*.dbf"},{"*.gif"}})")));
    for (const char* name : {"a.RPT", "bild.jpg", "README"})
        EXPECT_TRUE(std::filesystem::exists(m_folder.file(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("b.TXT")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("x.dbf")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("a.rpt"))) << "the file of the same name was replaced";
    EXPECT_TRUE(update::DEL_FILES(context, literal(R"({"README","fehlt.txt"})")));
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("README")));
    EXPECT_TRUE(update::ZAP_FILES(context, literal(R"({"alt_kunden.dbf","fehlt.dbf"})")));
    EXPECT_TRUE(readRows(m_folder.file("alt_kunden.dbf"), true).empty());
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("fehlt.dbf")));
}

TEST_F(TableCommands, TheJournalPutsEveryChangedFileBack)
{
    const auto before = readRows(m_folder.file("alt_kunden.dbf"), true);
    std::ofstream(m_folder.file("liesmich.txt")) << "bleibt";
    ASSERT_TRUE(rebuild("ADD_FLD", R"({{"K_NEU","C",4,0}})"));
    ASSERT_TRUE(update::DEL_FILES(m_folder.context(), literal(R"({"liesmich.txt"})")));
    ASSERT_TRUE(update::SET_FLD(m_folder.context(), "alt_kunden.dbf", literal(R"({{"K_NAME","B","Abel"}})")));
    ASSERT_TRUE(m_folder.journal().rollBack().ok());
    EXPECT_EQ(readRows(m_folder.file("alt_kunden.dbf"), true), before);
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("liesmich.txt")));
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(TableCommands, NoCommandWritesThroughALinkInTheDataFolder)
{
    TempDataFolder elsewhere;
    const std::vector<FieldDef> fields{{"F", 'C', 5, 0}, {"N", 'M', 10, 0}};
    makeTable(elsewhere.file("fremd.dbf"), fields, {{{"F", "A"}, {"N", "fremdes Memo"}}});
    std::filesystem::create_symlink(elsewhere.file("fremd.dbf"), m_folder.file("link.dbf"));
    std::filesystem::create_symlink(elsewhere.file("fremd.fpt"), m_folder.file("link.fpt"));
    // A table of the folder whose memo file is a link.
    makeTable(m_folder.file("memo.dbf"), fields, {{{"F", "A"}, {"N", "eigenes Memo"}}});
    std::filesystem::rename(m_folder.file("memo.fpt"), elsewhere.file("memo.fpt"));
    std::filesystem::create_symlink(elsewhere.file("memo.fpt"), m_folder.file("memo.fpt"));
    const auto bytes = [&] {
        std::string all;
        for (const char* name : {"fremd.dbf", "fremd.fpt", "memo.fpt"}) {
            std::ifstream in(elsewhere.file(name), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    };
    const std::string before = bytes();
    const auto& context = m_folder.context();
    for (const std::string table : {"link.dbf", "memo.dbf"}) {
        const std::string list = "{\"" + table + "\"}";
        const std::string pair = "{\"alt_kunden.dbf\",\"" + table + "\"}";
        EXPECT_FALSE(update::SET_FLD(context, table, literal(R"({{"F","B","A"}})"))) << table;
        EXPECT_FALSE(update::DEL_CONTENT(context, table, literal(R"({{0,"N"},{1,"*"}})"))) << table;
        EXPECT_FALSE(update::COPY_CONTENT(context, literal(pair.c_str()), literal(R"({{0,"*",0,""}})"))) << table;
        EXPECT_FALSE(update::ZAP_FILES(context, literal(list.c_str()))) << table;
        EXPECT_FALSE(update::CHANGESTRUCT(context, "ADD_FLD", table, literal(R"({{"G","C",1,0}})"))) << table;
    }
    EXPECT_EQ(bytes(), before);
    for (const char* name : {"link.dbf", "link.fpt", "memo.fpt"})
        EXPECT_TRUE(std::filesystem::is_symlink(m_folder.file(name))) << name;
}
