/*
 * Tests the evaluation of expressions stored as text with print definitions. A data source
 * expression is a list of entries that is turned into records with alias, table, index, tag and
 * driver, with the run folder supplied as a variable. Other expressions see just the variables
 * handed to them.
 */
#include "db/settings/sysdruckexpression.h"

#include <gtest/gtest.h>

namespace {

using db::SysDruckExpression;

TEST(DataSources, AreEvaluatedWithTheRunFolderAsAVariable)
{
    const QString text = QStringLiteral(
        "{ {\"KUNDEN\", cPfad + \"KUNDEN.dbf\", cPfad + \"KUNDEN.cdx\", \"K01\", \"DBFCDX\", \"\"} }");
    // The folder contains an apostrophe and double quotes on purpose. As the value of cPfad it
    // passes through unchanged, whereas pasted into the expression its quotes would end the string
    // literal early.
    const auto sources = SysDruckExpression::dataSources(text, QStringLiteral("/daten/Müller's \"Büro\"/"));
    ASSERT_TRUE(sources.ok()) << sources.error().message;
    ASSERT_EQ(sources->size(), 1u);
    const auto& kunden = sources->front();
    EXPECT_EQ(kunden.alias, QStringLiteral("KUNDEN"));
    EXPECT_EQ(kunden.table, QStringLiteral("/daten/Müller's \"Büro\"/KUNDEN.dbf"));
    EXPECT_EQ(kunden.index, QStringLiteral("/daten/Müller's \"Büro\"/KUNDEN.cdx"));
    EXPECT_EQ(kunden.tag, QStringLiteral("K01"));
    EXPECT_EQ(kunden.driver, QStringLiteral("DBFCDX"));
}

TEST(DataSources, ThatAreNoListOfEntriesAreRefused)
{
    // The refused texts are a plain string, an entry with too few parts, an entry whose fifth part
    // is a number, and a list that breaks off.
    EXPECT_FALSE(SysDruckExpression::dataSources(QStringLiteral("\"KUNDEN\""), QStringLiteral("/d/")).ok());
    EXPECT_FALSE(SysDruckExpression::dataSources(QStringLiteral("{ {\"A\", \"B\"} }"), QStringLiteral("/d/")).ok());
    EXPECT_FALSE(SysDruckExpression::dataSources(QStringLiteral("{ {\"A\", \"B\", \"C\", \"D\", 5} }"),
                                                 QStringLiteral("/d/"))
                     .ok());
    EXPECT_FALSE(SysDruckExpression::dataSources(QStringLiteral("{ {\"A\", "), QStringLiteral("/d/")).ok());
}

TEST(StoredExpressions, SeeNoFieldsAndNoUnknownNames)
{
    EXPECT_FALSE(SysDruckExpression::evaluate(QStringLiteral("K_NUMMER"), {}).ok());
    // The folder variable is known to dataSources alone; evaluate does not supply it by itself.
    EXPECT_FALSE(SysDruckExpression::evaluate(QStringLiteral("cPfad"), {}).ok());
    // The variable is handed over as CNAME and found as cName, so the case of a name does not
    // matter.
    const auto sum = SysDruckExpression::evaluate(QStringLiteral("Upper(cName) + \"!\""),
                                                  {{QStringLiteral("CNAME"), platform::runtime::Value::text("abc")}});
    ASSERT_TRUE(sum.ok());
    EXPECT_EQ(sum->asText(), "ABC!");
}

} // namespace
