/*
 * Compiles expression texts against the two small tables of TestTables and compares the results in
 * the compact notation of describe(). The fixture refills one record per table before each test,
 * and run() compiles, evaluates and describes in one step, folding failures of both stages into
 * "error". Tests that care about the stage, the error code or the message call Expression::compile
 * and evaluate themselves. The later tests cover limits on nesting and work, bound parameters,
 * literal quoting and the types known after compiling.
 */
#include "platform/xbase/evaluator.h"
#include "platform/xbase/expression.h"

#include "test_tables.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::xbase;
using platform::runtime::Value;
using xbase_test::describe;
using xbase_test::oem;
using xbase_test::TestTables;

namespace {

class ExpressionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tables.set("KUNDEN", "K_NUMMER", "00042");
        // In code page 850 the name takes six bytes, so set() pads it with 14 blanks to the field
        // width of 20. Cases that compare the whole field have to trim it first.
        tables.set("KUNDEN", "K_NACHNAME", oem("Müller"));
        tables.set("KUNDEN", "K_GEBDAT", "19800229");
        tables.set("KUNDEN", "K_DIFF", "     1234.50");
        tables.set("KUNDEN", "K_POS", "  7");
        tables.set("KUNDEN", "K_AKTIV", "T");
        tables.set("RECHVERW", "I_RECHNUM", "000000123");
        tables.set("RECHVERW", "I_RURI_DAT", "20261224");
        tables.setVariable("CPFAD", Value::text("/daten/"));
    }

    std::string run(const std::string& text)
    {
        // Literals in the text must be in the code page of the records, otherwise an umlaut typed
        // here would not match the same letter in a field.
        auto expression = Expression::compile(oem(text), tables);
        if (!expression.ok())
            return "error";
        auto value = expression->evaluate(tables);
        return value.ok() ? describe(*value) : "error";
    }

    TestTables tables;
};

struct Case {
    std::string text;
    const char* expected;  // describe() of the value, or "error"
};

} // namespace

TEST_F(ExpressionTest, OperatorsAndPrecedence)
{
    // The results fix the grouping: 2 ** 3 ** 2 is 64, so powers group from the left (from the
    // right it would be 512), and -2 ** 2 is 4, so the sign binds tighter than the power. The
    // logic operators stop early, which is why .F. .AND. 1 succeeds while .T. .AND. 1 is an error.
    // Minus on texts moves the trailing blanks of the left side to the end, and a date offset out
    // of range gives the empty date instead of an error.
    const Case cases[] = {
        {"1 + 2 * 3", "N:7"},
        {"(1 + 2) * 3", "N:9"},
        {"2 ** 3 ** 2", "N:64.00"},
        {"2 ^ 10", "N:1024.00"},
        {"-2 ** 2", "N:4.00"},
        {"10 % 4", "N:2"},
        {"7 / 2", "N:3.50"},
        {"1.5 * 1.25", "N:1.875"},
        {"1 / 0", "error"},
        {"5 - -3", "N:8"},
        {"1 + 2 = 3", "L:.T."},
        {".T. .OR. .F. .AND. .F.", "L:.T."},
        {"(.T. .OR. .F.) .AND. .F.", "L:.F."},
        {"!.T. .OR. .T.", "L:.T."},
        {".NOT. 1 = 2", "L:.T."},
        {".y. .and. !.n.", "L:.T."},
        {"1 < 2 .AND. 2 <= 2 .AND. 3 > 2 .AND. 3 >= 3", "L:.T."},
        {"1 != 2 .AND. 1 <> 2 .AND. 1 # 2", "L:.T."},
        {"'ab' + 'cd'", "T:abcd"},
        {"'ab  ' - 'cd'", "T:abcd  "},
        {"'ab' $ 'xaby'", "L:.T."},
        {"'ba' $ 'xaby'", "L:.F."},
        {"'ab' + 1", "error"},
        {"1 + 'ab'", "error"},
        {".T. .AND. 1", "error"},
        {".F. .AND. 1", "L:.F."},
        {".T. .OR. 1", "L:.T."},
        {"SToD('20240228') + 1", "D:20240229"},
        {"1 + SToD('20240228')", "D:20240229"},
        {"SToD('20240301') - 1", "D:20240229"},
        {"SToD('20240301') - SToD('20240101')", "N:60"},
        {"DToS(SToD('20240301') + 1" + std::string(300, '0') + ")", "T:        "},
        {"DToS(SToD('20240301') - 9999999999)", "T:        "},
        {"{1, 'a', {.T.}}", "A:{N:1,T:a,A:{L:.T.}}"},
        {"{}", "A:{}"},
        {"NIL", "NIL"},
        {"NIL == NIL", "L:.T."},
        {"[a'b\"c]", "T:a'b\"c"},
        {"{|| 1 + 1 }", "N:2"},
        {"{||Upper( _FIELD->K_Nachname)}", "T:MÜLLER              "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text), oem(c.expected)) << c.text;
}

TEST_F(ExpressionTest, NonExactEqualOnTexts)
{
    // A single = compares only up to the length of the right text, so 'Meier' = 'Mei' holds, the
    // reverse does not, and an empty right side matches. != is the negation of that =, not of ==.
    // The strict == also counts trailing blanks, so K_NACHNAME equals 'Müller' only after Trim.
    const Case cases[] = {
        {"'Meier' = 'Mei'", "L:.T."},
        {"'Mei' = 'Meier'", "L:.F."},
        {"'Meier' = ''", "L:.T."},
        {"'Meier' == 'Mei'", "L:.F."},
        {"'Meier' == 'Meier'", "L:.T."},
        {"'Meier' != 'Mei'", "L:.F."},
        {"K_NACHNAME = 'Mü'", "L:.T."},
        {"K_NACHNAME == 'Müller'", "L:.F."},
        {"Trim(K_NACHNAME) == 'Müller'", "L:.T."},
        {"1 = '1'", "error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text), oem(c.expected)) << c.text;
}

TEST_F(ExpressionTest, FieldsAliasesAndVariables)
{
    // A bare field name is looked up in KUNDEN; fields of RECHVERW need their alias, written with
    // an arrow or a dot. A prefix restricts the search: _FIELD-> does not fall back to variables,
    // so _FIELD->CPFAD fails although CPFAD exists. Names match in either case.
    const Case cases[] = {
        {"K_NUMMER", "T:00042"},
        {"k_nummer", "T:00042"},
        {"_FIELD->K_Nummer", "T:00042"},
        {"FIELD->K_NUMMER", "T:00042"},
        {"KUNDEN->K_NUMMER", "T:00042"},
        {"kunden.k_nummer", "T:00042"},
        {"RECHVERW->I_RECHNUM", "T:000000123"},
        {"RECHVERW.I_RURI_DAT", "D:20261224"},
        {"(RECHVERW.I_RECHNUM >= '000000123' .and. RECHVERW.I_RECHNUM <= '000000123')", "L:.T."},
        {"dtos(RECHVERW.I_Ruri_Dat) >= '20261201'", "L:.T."},
        {"K_DIFF", "N:1234.50"},
        {"K_POS * 2", "N:14"},
        {"K_AKTIV", "L:.T."},
        {"K_GEBDAT", "D:19800229"},
        {"cPfad + 'KUNDEN.DBF'", "T:/daten/KUNDEN.DBF"},
        {"M->CPFAD", "T:/daten/"},
        {"RecNo()", "N:7"},
        {"Deleted()", "L:.F."},
        {"RECHVERW->K_NUMMER", "error"},
        {"_FIELD->CPFAD", "error"},
        {"UNBEKANNT", "error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text), oem(c.expected)) << c.text;
}

TEST_F(ExpressionTest, SyntaxErrorsGivePositionAndToken)
{
    struct ErrorCase {
        const char* text;
        const char* context;
        const char* inMessage;
    };
    // Positions count from 1 and may lie just behind the text: "Upper(K_NUMMER" has 14 characters,
    // so the missing parenthesis is reported at 15. A wrong argument count is reported at the
    // function name, not at the arguments.
    const ErrorCase cases[] = {
        {"Upper(K_NUMMER", "Position 15", "')' oder ',' erwartet"},
        {"1 + ", "Position 5", "Ausdruck erwartet"},
        {"1 2", "Position 3", "bei '2'"},
        {"Foo(1)", "Position 1", "unbekannte Funktion FOO"},
        {"'offen", "Position 1", "Text ohne Ende"},
        {"&cMakro", "Position 1", "bei '&'"},
        {"Upper()", "Position 1", "Upper erwartet 1 Argumente, nicht 0"},
        {"Str(1,2,3,4)", "Position 1", "Str erwartet 1 bis 3 Argumente, nicht 4"},
        {"K_NUMMER.", "Position 9", "unerwarteter Punkt"},
        {"{|x| x }", "Position 3", "Codeblock ohne Parameter erwartet"},
        {"1 + {|| 2 }", "Position 5", "Codeblock nur als ganzer Ausdruck erlaubt"},
        {"", "Position 1", "Ausdruck erwartet"},
    };
    for (const ErrorCase& c : cases) {
        const auto expression = Expression::compile(c.text, tables);
        ASSERT_FALSE(expression.ok()) << c.text;
        EXPECT_EQ(expression.error().code, ErrorCode::Syntax) << c.text;
        EXPECT_EQ(expression.error().context, c.context) << c.text;
        EXPECT_NE(expression.error().message.find(c.inMessage), std::string::npos)
            << c.text << ": " << expression.error().message;
    }
}

TEST_F(ExpressionTest, RunTimeErrorsNameFunctionAndArgument)
{
    // Compiling succeeds although the field is numeric, because the argument type is checked only
    // during evaluation. The position in the error is that of the function name, not of the
    // argument at position 7.
    const auto expression = Expression::compile("Upper(K_POS)", tables);
    ASSERT_TRUE(expression.ok());
    const auto value = expression->evaluate(tables);
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.error().code, ErrorCode::Type);
    EXPECT_EQ(value.error().message, "Argument 1 von Upper muss Text sein, ist Zahl");
    EXPECT_EQ(value.error().context, "Position 1");
}

TEST_F(ExpressionTest, NestingIsLimited)
{
    // Covers three ways to nest: parentheses around the first operand, a run of signs, and
    // parentheses in a right operand. Each is refused while compiling, whereas 20 levels of
    // parentheses must still work.
    const std::string deep = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(Expression::compile(deep, tables).error().code, ErrorCode::Syntax);
    EXPECT_EQ(Expression::compile(std::string(500, '-') + "1", tables).error().code, ErrorCode::Syntax);
    std::string nestedRight = "1";
    // Each round makes the previous text the right operand of a new sum, so the depth grows by one
    // per round and ends at 300.
    for (int i = 0; i < 300; ++i)
        nestedRight = "1+(" + nestedRight + ")";
    EXPECT_EQ(Expression::compile(nestedRight, tables).error().code, ErrorCode::Syntax);
    EXPECT_EQ(run(std::string(20, '(') + "1" + std::string(20, ')')), "N:1");
}

TEST_F(ExpressionTest, LongFlatChainsAreNotTooDeep)
{
    // These chains have a thousand operators but no nesting, so the depth limit must not count an
    // operator of the same level as a new level.
    std::string sum = "1";
    std::string text = "K_NUMMER";
    std::string trimmed = "'a  '";
    std::string both = ".T.";
    std::string either = ".F.";
    for (int i = 0; i < 1000; ++i) {
        // Starts at 1, then 500 even rounds subtract 1 and 500 odd rounds add 2, which gives 1 -
        // 500 + 1000 = 501.
        sum += i % 2 ? "+2" : "-1";
        text += "+K_NUMMER";
        trimmed += "-'b  '";
        both += " .AND. .T.";
        either += " .OR. .F.";
    }
    EXPECT_EQ(run(sum), "N:501");
    EXPECT_EQ(run(both), "L:.T.");
    // Every earlier operand is .F., so only the last one can make this true; the next line does
    // the same for .AND. with a final .F. Both show that the chain is evaluated to its end.
    EXPECT_EQ(run(either + " .OR. .T."), "L:.T.");
    EXPECT_EQ(run(both + " .AND. .F."), "L:.F.");
    auto concatenated = Expression::compile(text, tables);
    ASSERT_TRUE(concatenated.ok());
    std::string key;
    ASSERT_TRUE(concatenated->evaluateText(tables, key).ok());
    // The first operand plus 1000 appended ones make 1001 copies of a five-byte field, 5005 bytes.
    EXPECT_EQ(key.size(), 1001u * 5);
    EXPECT_EQ(key.substr(0, 10), "0004200042");
    auto chained = Expression::compile(trimmed, tables);
    ASSERT_TRUE(chained.ok());
    ASSERT_TRUE(chained->evaluateText(tables, key).ok());
    // Each minus pushes the blanks collected so far behind the next text. The letters close up,
    // and the two blanks of every operand gather at the end: 2 from the first and 2000 from the
    // others.
    EXPECT_EQ(key, "a" + std::string(1000, 'b') + std::string(2 + 2 * 1000, ' '));
    // evaluate() must yield the same text as evaluateText() did just before.
    EXPECT_EQ(describe(*chained->evaluate(tables)), "T:" + key);
}

TEST_F(ExpressionTest, TextSearchFindsTheFirstOccurrence)
{
    // Offsets count from 0, and an empty pattern is found at 0. In "aabaabaaa" the attempt at 0
    // fails at the sixth letter, and the real match at 3 starts inside the part already compared,
    // so a search that skips too far would miss it.
    const struct {
        const char* text;
        const char* pattern;
        std::size_t at;
    } cases[] = {
        {"abcabd", "abd", 3},     {"aaaaab", "aab", 3},   {"abababc", "ababc", 2}, {"abc", "", 0},
        {"abc", "abcd", std::string_view::npos}, {"abcabc", "cab", 2}, {"xyz", "y", 1},
        {"aabaabaaa", "aabaaa", 3}, {"abc", "d", std::string_view::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findText(c.text, c.pattern), c.at) << c.text << " / " << c.pattern;
    // The input that made the search quadratic: a long run of one letter and a pattern that fails
    // only at its last byte.
    const std::string haystack(1 << 20, 'a');
    const std::string needle = std::string(20000, 'a') + "b";
    tables.setVariable("HAYSTACK", Value::text(haystack + "b"));
    tables.setVariable("NEEDLE", Value::text(needle));
    // The needle fits only at the very end, at offset 1048576 - 20000 = 1028576. At() counts from
    // 1, hence the added one.
    EXPECT_EQ(run("At(NEEDLE, HAYSTACK)"), "N:" + std::to_string(haystack.size() - 20000 + 1));
    EXPECT_EQ(run("NEEDLE $ HAYSTACK"), "L:.T.");
    // With the extra letter the needle occurs nowhere, so the search has to run through the whole
    // text before it gives up.
    EXPECT_EQ(run("(NEEDLE + 'x') $ HAYSTACK"), "L:.F.");
}

TEST_F(ExpressionTest, WorkOfOneEvaluationIsLimited)
{
    // Makes 41 calls that each build a million bytes. One such call is allowed, so it is their sum
    // within one evaluation that must hit the limit. Compiling still succeeds, and two such calls
    // must pass.
    std::string heavy = "Len(Replicate('x', 1000000))";
    for (int i = 0; i < 40; ++i)
        heavy += " + Len(Replicate('x', 1000000))";
    auto expression = Expression::compile(heavy, tables);
    ASSERT_TRUE(expression.ok());
    const auto value = expression->evaluate(tables);
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.error().message, "Ausdruck zu aufwendig");
    EXPECT_EQ(run("Len(Replicate('x', 1000000)) + Len(Replicate('x', 1000000))"), "N:2000000");
}

TEST_F(ExpressionTest, BoundParametersCannotChangeTheExpression)
{
    // Pasted between quotes into the text, this value would add an .OR. that is true for every
    // record. Bound to the ? it stays one text, is compared with K_NUMMER as a whole and gives
    // false.
    const Value hostile = Value::text("x' .OR. 'a' = 'a");
    const Value parameters[] = {hostile};
    auto expression = Expression::compile("K_NUMMER = ?", tables, parameters);
    ASSERT_TRUE(expression.ok());
    EXPECT_FALSE(*expression->evaluateLogic(tables));

    const Value good[] = {Value::text("00042")};
    EXPECT_TRUE(*Expression::compile("Upper(K_NUMMER) == ?", tables, good)->evaluateLogic(tables));
    // The number of ? marks and of values must agree: one value for two marks is refused here, two
    // values for one mark below.
    EXPECT_FALSE(Expression::compile("K_NUMMER = ? .AND. ?", tables, good).ok());
    const Value two[] = {Value::text("a"), Value::text("b")};
    EXPECT_FALSE(Expression::compile("K_NUMMER = ?", tables, two).ok());
}

TEST_F(ExpressionTest, QuotedLiteralsKeepTheirValue)
{
    // Some values contain both kinds of quote and a closing bracket, so none of the three literal
    // delimiters could enclose them alone. Whatever text quoteLiteral() builds must compile inside
    // a call and evaluate back to the same characters.
    const char* values[] = {"meier", "O'Neil", "say \"hi\"", "a'b\"c", "a'b\"c]d[e", "\"'[]", ""};
    for (const char* value : values) {
        const std::string text = "Upper(" + quoteLiteral(value) + ")";
        const auto expression = Expression::compile(text, tables);
        ASSERT_TRUE(expression.ok()) << text;
        EXPECT_EQ(describe(*expression->evaluate(tables)),
                  "T:" + runtime::upper(value, runtime::CodePage::Cp850))
            << text;
    }
}

TEST_F(ExpressionTest, StaticTypesOfResults)
{
    // The type is known after compiling, without reading a record. The last line is the exception:
    // a variable reports Nil, although cPfad holds a text at this moment, because its type is
    // settled only at evaluation.
    EXPECT_EQ(Expression::compile("Upper(K_NUMMER)+StrZero(K_POS,3,0)", tables)->type(), runtime::ValueType::Text);
    EXPECT_EQ(Expression::compile("K_DIFF * 2", tables)->type(), runtime::ValueType::Number);
    EXPECT_EQ(Expression::compile("K_GEBDAT + 1", tables)->type(), runtime::ValueType::Date);
    EXPECT_EQ(Expression::compile("K_AKTIV", tables)->type(), runtime::ValueType::Logic);
    EXPECT_EQ(Expression::compile("cPfad", tables)->type(), runtime::ValueType::Nil);
}
