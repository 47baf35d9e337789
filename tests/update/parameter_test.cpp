// The literal reader of the command parameters and the checks of their forms.
#include "update/parameter_checks.h"
#include "update/parameter_literal.h"
#include "update/update_names.h"

#include "update_fixture.h"

#include <gtest/gtest.h>

using platform::runtime::Value;
using platform::runtime::ValueType;
using telv::test::literal;

TEST(ParameterLiteral, ReadsNestedListsOfTextsNumbersAndLogicals)
{
    const Value v = literal(R"( { {"K_NAME", 'C', 40, 0}, {[x,y], -1.5, .T., .f.}, {} } )");
    ASSERT_EQ(v.type(), ValueType::Array);
    const auto& items = *v.asArray();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(update::itemAt(items[0], 1).asText(), "K_NAME");
    EXPECT_EQ(update::itemAt(items[0], 2).asText(), "C");
    EXPECT_EQ(update::itemAt(items[0], 3).asNumber(), 40);
    EXPECT_EQ(update::itemAt(items[1], 1).asText(), "x,y");
    EXPECT_EQ(update::itemAt(items[1], 2).asNumber(), -1.5);
    EXPECT_TRUE(update::itemAt(items[1], 3).asLogic());
    EXPECT_FALSE(update::itemAt(items[1], 4).asLogic());
    EXPECT_TRUE(items[2].asArray()->empty());
    EXPECT_TRUE(literal("   ").isNil());
}

TEST(ParameterLiteral, RefusesAnythingButLiterals)
{
    for (const char* hostile : {R"({Eval("x")})", R"({"a" + "b"})", "{&cMacro}", "{ShellExecute()}", "{1,}",
                                "{1 2}", R"({"open)", "{{1}", "{1}}", "K_NAME", "{.X.}", "{1}x", "{-}",
                                "{{{{{{{{{{{{{{{{{{1}}}}}}}}}}}}}}}}}}"})
        EXPECT_FALSE(ParameterLiteral::read(hostile).has_value()) << hostile;
    // Enormous, deep or broken texts: refused at once, without exhausting stack or number range.
    const std::string deep = std::string(100000, '{') + std::string(100000, '}');
    const std::string huge = "{1" + std::string(400, '0') + "}";
    const std::string withNul("{\"a\0b\"}", 7);
    for (const std::string& hostile : {deep, huge, std::string("{1e5}"), std::string("{'a\"}"), std::string("{.}"),
                                       std::string("{\"a\"\0}", 6), std::string(1, '\0')})
        EXPECT_FALSE(ParameterLiteral::read(hostile).has_value()) << hostile.substr(0, 20);
    std::string wide = "{";
    for (int i = 0; i < 100000; ++i)
        wide += "\"x\",";
    wide.back() = '}';
    EXPECT_EQ(literal(wide.c_str()).asArray()->size(), 100000u);
    const auto nul = ParameterLiteral::read(withNul);
    ASSERT_TRUE(nul.has_value());
    EXPECT_FALSE(update::isBareName(update::textAt(*nul, 1))) << "a name with a control character is no bare name";
}

TEST(UpdateNames, BareNamesOnly)
{
    for (const char* good : {"kunden.dbf", "alt_kunden.dbf", "*.DBF", "a?c.*", "Datenübernahme.erfolgreich"})
        EXPECT_TRUE(update::isBareName(good)) << good;
    for (const char* bad : {"", ".", "..", "../kunden.dbf", "a/b", "a\\b", "C:kunden.dbf", "/etc/passwd", "x\ny"})
        EXPECT_FALSE(update::isBareName(bad)) << bad;
    EXPECT_FALSE(update::inside("/data/", "../x").has_value());
    EXPECT_EQ(update::inside("/data/", "x.dbf")->string(), "/data/x.dbf");
}

TEST(UpdateNames, MasksIgnoreCaseAndStarDotStarFindsNamesWithoutPoint)
{
    struct Case { const char* name; const char* mask; bool matches; };
    for (const Case& c : std::initializer_list<Case>{{"KUNDEN.DBF", "*.dbf", true}, {"kunden.fpt", "*.DBF", false},
                                                     {"README", "*.*", true}, {"a.b.c", "*.c", true},
                                                     {"abc.rpt", "a?c.RPT", true}, {"ac.rpt", "a?c.rpt", false},
                                                     {"bild.jpg", "*", true}})
        EXPECT_EQ(update::matchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(ParameterChecks, FormsOfEveryCommand)
{
    using namespace update;
    struct Case { const char* what; bool expected; bool actual; };
    const Value none;
    const Case cases[] = {
        {"ADD_FLD empty table passes", true, CHECKPARAMETER_ADD_FLD("", literal(R"({{"A","C",10,0}})"))},
        {"ADD_FLD fifth item and type X pass", true, CHECKPARAMETER_ADD_FLD("t.dbf", literal(R"({{"A","X",1,0,"z"}})"))},
        {"ADD_FLD length as text fails", false, CHECKPARAMETER_ADD_FLD("t.dbf", literal(R"({{"A","C","10",0}})"))},
        {"ADD_FLD empty list fails", false, CHECKPARAMETER_ADD_FLD("t.dbf", none)},
        {"ADD_FLD table with folder fails", false, CHECKPARAMETER_ADD_FLD("../t.dbf", literal(R"({{"A","C",1,0}})"))},
        {"CHG_STRUCT empty P3 passes", true, CHECKPARAMETER_CHG_STRUCT("t.dbf", literal(R"({{"A","N",5,0}})"), none)},
        {"CHG_STRUCT continuation alone passes", true, CHECKPARAMETER_CHG_STRUCT("t.dbf", none, literal(R"({{"A","N",5,0}})"))},
        {"CHG_STRUCT both empty fails", false, CHECKPARAMETER_CHG_STRUCT("t.dbf", none, none)},
        {"DEL_FLD name passes", true, CHECKPARAMETER_DEL_FLD("t.dbf", literal(R"({{"A"}})"))},
        {"DEL_FLD entry no list fails", false, CHECKPARAMETER_DEL_FLD("t.dbf", literal(R"({"A"})"))},
        {"REN_FLD pair passes", true, CHECKPARAMETER_REN_FLD("t.dbf", literal(R"({{"A","B"}})"))},
        {"REN_FLD half pair fails", false, CHECKPARAMETER_REN_FLD("t.dbf", literal(R"({{"A"}})"))},
        {"DEL_CONTENT 0 and * passes", true, CHECKPARAMETER_DEL_CONTENT("t.dbf", literal(R"({{0,"*"}})"))},
        {"DEL_CONTENT record as text fails", false, CHECKPARAMETER_DEL_CONTENT("t.dbf", literal(R"({{"0","*"}})"))},
        {"SET_FLD 3 items passes", true, CHECKPARAMETER_SET_FLD("t.dbf", literal(R"({{"F","B","A"}})"))},
        {"SET_FLD 4 with number passes", true, CHECKPARAMETER_SET_FLD("t.dbf", literal(R"({{1,"F",5,"A"}})"))},
        {"SET_FLD 5 items passes", true, CHECKPARAMETER_SET_FLD("t.dbf", literal(R"({{0,"F","x","G","y"}})"))},
        {"SET_FLD 3 then 4 fails", false, CHECKPARAMETER_SET_FLD("t.dbf", literal(R"({{"F","B","A"},{1,"F","B","A"}})"))},
        {"SET_FLD 6 items fails", false, CHECKPARAMETER_SET_FLD("t.dbf", literal(R"({{0,"F","x","G","y","z"}})"))},
        {"COPY_CONTENT passes", true, CHECKPARAMETER_COPY_CONTENT(literal(R"({"a.dbf","b.dbf"})"), literal(R"({{0,"*",0,""}})"))},
        {"COPY_CONTENT one table fails", false, CHECKPARAMETER_COPY_CONTENT(literal(R"({"a.dbf"})"), literal(R"({{0,"*",0,""}})"))},
        {"COPY_CONTENT path fails", false, CHECKPARAMETER_COPY_CONTENT(literal(R"({"a.dbf","../b.dbf"})"), literal(R"({{0,"*",0,""}})"))},
        {"COPY_FILES empty masks fail", false, CHECKPARAMETER_COPY_FILES(none, literal(R"({{"*.DBF"}})"))},
        {"COPY_FILES empty exclusions pass", true, CHECKPARAMETER_COPY_FILES(literal(R"({"*.*"})"), none)},
        {"COPY_FILES mask with ../ fails", false, CHECKPARAMETER_COPY_FILES(literal(R"({"../*.*"})"), none)},
        {"COPY_FILES exclusion with ../ fails", false, CHECKPARAMETER_COPY_FILES(literal(R"({"*.*"})"), literal(R"({{"../x"}})"))},
        {"DEL_FILES non-empty P2 fails", false, CHECKPARAMETER_DEL_FILES(literal(R"({"a.txt"})"), literal(R"({{"x"}})"))},
        {"DEL_FILES empty P2 passes", true, CHECKPARAMETER_DEL_FILES(literal(R"({"a.txt"})"), none)},
        {"ZAP_FILES passes", true, CHECKPARAMETER_ZAP_FILES(literal(R"({"a.dbf"})"), literal("{0, {}}"))},
        {"ZAP_FILES drive fails", false, CHECKPARAMETER_ZAP_FILES(literal(R"({"C:a.dbf"})"), none)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}
