/*
 * Checks a print request built from a list of parameters: a scope such as 2_KUNDE, a caption,
 * search expressions and optional variables. Parts that cannot be supplied come back as an empty
 * optional, and a refused search expression also shows a box.
 */
#include "shell/print_request.h"

#include "scripted_message_service.h"

#include <gtest/gtest.h>

using telv::test::ScriptedMessageService;

namespace {

PrintRequest customerRequest(QStringList search)
{
    return PrintRequest({QStringLiteral("2_KUNDE"), QStringLiteral("  Kundendrucke "), search,
                         QStringList{"cName; 'TEST' ", "cHallo; 'Hallo Welt' "}});
}

} // namespace

TEST(PrintRequest, ScopeAndCaption)
{
    const PrintRequest request = customerRequest({});
    // The scope 2_KUNDE yields the digit 2 and the value KUNDE. The caption is trimmed, and the
    // argument of caption() is used when the request has none.
    EXPECT_EQ(request.orderDigit(), QChar('2'));
    EXPECT_EQ(request.scopeValue(), "KUNDE");
    EXPECT_EQ(request.caption(" D R U C K M E N Ü "), "Kundendrucke");
    EXPECT_EQ(PrintRequest({QString(), QString(), QStringList()}).caption("x"), "x");
    EXPECT_EQ(request.dataFolder("/daten/"), "/daten/");
}

TEST(PrintRequest, SearchExpressionOfTheModeOrItsRefusal)
{
    ScriptedMessageService messages;
    const PrintRequest request = customerRequest({"f1", "s2", "w3", "", "f5"});
    // Modes count from 1, so mode 2 means the second element. The dash equals no element, so a
    // missing result fails the check.
    EXPECT_EQ(request.searchExpression(2).value_or("-"), "s2");
    EXPECT_EQ(request.searchExpression(5).value_or("-"), "f5");

    messages.expectBox("INFO!", "SUCHBEGRIFF  4 IST LEER");
    EXPECT_FALSE(request.searchExpression(4));
    messages.expectBox("INFO!", "SUCHBEGRIFF  1 IST LEER");
    EXPECT_FALSE(customerRequest({"   "}).searchExpression(1)) << "a blank element is empty too";
    messages.expectBox("INFO!!", "SUCHARRAY ZU KLEIN!!");
    EXPECT_FALSE(customerRequest({"f1", "s2"}).searchExpression(3));
    messages.verify();
}

TEST(PrintRequest, VariablesMatchByPositionOnly)
{
    // At position 0 cName matches CNAME regardless of case, so the request's name and value win,
    // blanks included. At position 1 cHallo meets cZwei and is ignored, so the own cHallo at
    // position 2 keeps 3. The entry without a name is dropped.
    const QList<std::pair<QString, QString>> own = {
        {"CNAME", "'eigen'"}, {"cZwei", "2"}, {"cHallo", "3"}, {"", ""}, {"cFuenf", "5"}};
    const auto vars = customerRequest({}).variables(own);
    ASSERT_TRUE(vars);
    const QList<std::pair<QString, QString>> expected = {
        {"cName", " 'TEST' "}, {"cZwei", "2"}, {"cHallo", "3"}, {"cFuenf", "5"}};
    EXPECT_EQ(*vars, expected);

    // Without a fourth parameter the result is an empty list, not a failure, and the own variables
    // are left out as well.
    const PrintRequest three({QStringLiteral("1_KUNDE"), QStringLiteral("x"), QStringList{"a"}});
    EXPECT_TRUE(three.variables(own)->isEmpty());

    // An entry without a semicolon makes the whole call fail instead of being skipped.
    const PrintRequest broken({QStringLiteral("1_KUNDE"), QStringLiteral("x"), QStringList{"a"},
                               QStringList{"ohne Semikolon"}});
    EXPECT_FALSE(broken.variables(own));
}
