/*
 * Tests how print definitions are selected by scope, switched between active and passive, and
 * given an alternative report. The fixture's constructor stores four records that differ in their
 * index fields. A scope key such as "1_KUNDE" holds the number of the index field and the word to
 * look for in it. The tests select a scope first, because switching the status or setting the
 * report acts on the record the table then stands on.
 */
#include "db/settings/dbsysdruck.h"

#include "table_fixture.h"
#include "util/version.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using db::SysDruckScope;

class PrintDefinitions : public telv::test::TableFixture {
protected:
    PrintDefinitions()
    {
        checkTables({&dbSYSDRUCK_VO::schema()});
        // The third row is a passive record: its first index ends in an underscore, so it belongs
        // to the area "2_KUNDE" but not to the scope "1_KUNDE".
        dbSysDruck table;
        // index 1, index 2, index 3, description
        const std::vector<std::array<const char*, 4>> rows{
            {"KUNDE", "KUNDE", "", "Kundenliste"},
            {"kunde", "KUNDE", "", "Adressetiketten"},
            {"KUNDE_", "KUNDE", "", "Alte Liste"},
            {"MIET_AUFT", "ANGEBOT", "RURI_PAU_1", "Angebot"},
        };
        for (const auto& row : rows) {
            EXPECT_TRUE(table.append());
            table.D_INDEX_1.assign(QString::fromUtf8(row[0]));
            table.D_INDEX_2.assign(QString::fromUtf8(row[1]));
            table.D_INDEX_3.assign(QString::fromUtf8(row[2]));
            table.D_BESCHR.assign(QString::fromUtf8(row[3]));
            table.D_REP_NAME.assign(QStringLiteral("Kunde.rpt"));
            table.Commit();
            table.UNlock();
        }
        table.Close();
    }

    // Leaves the table behind the last record of the scope. A caller that needs a current record
    // afterwards has to select the scope again. The key must be one that parse accepts, since its
    // result is dereferenced directly.
    static QStringList listed(dbSysDruck& table, const QString& key)
    {
        QStringList descriptions;
        EXPECT_TRUE(table.SelectScope(*SysDruckScope::parse(key)));
        for (; !table.EoF(); table.Skip())
            descriptions << table.D_BESCHR.value().toText().trimmed();
        return descriptions;
    }
};

TEST_F(PrintDefinitions, AScopeListsItsActiveRecordsWhateverTheirCase)
{
    dbSysDruck table;
    ASSERT_TRUE(table.Used());
    EXPECT_EQ(listed(table, QStringLiteral("1_KUNDE")), (QStringList{"Kundenliste", "Adressetiketten"}));
    // The word itself contains underscores, so just the first one separates the field number from
    // the word.
    EXPECT_EQ(listed(table, QStringLiteral("3_RURI_PAU_1")), QStringList{"Angebot"});
    // The area lists active and passive records alike.
    EXPECT_EQ(listed(table, QStringLiteral("2_KUNDE")).size(), 3);
    table.Close();
}

TEST_F(PrintDefinitions, TheStatusSwitchMovesARecordOutOfItsScopeButNotOutOfItsArea)
{
    dbSysDruck table;
    const auto scope = SysDruckScope::parse(QStringLiteral("1_KUNDE"));
    listed(table, QStringLiteral("1_KUNDE"));
    // The listing above ran to the end of the scope. Selecting it again returns to its first
    // record, "Kundenliste", which is the one switched.
    table.SelectScope(*scope);
    ASSERT_TRUE(table.SwitchStatus(*scope));
    EXPECT_EQ(listed(table, QStringLiteral("1_KUNDE")), QStringList{"Adressetiketten"});
    EXPECT_EQ(listed(table, QStringLiteral("2_KUNDE")).size(), 3);

    // Switching it back from its area view restores the padded value and "AKTIV".
    table.SelectScope(*SysDruckScope::parse(QStringLiteral("2_KUNDE")));
    // An area key does not say which status to switch, so the call is refused even though the
    // table stands on a record.
    EXPECT_FALSE(table.SwitchStatus(*SysDruckScope::parse(QStringLiteral("2_KUNDE"))));
    // The passive record can no longer be reached through "1_KUNDE", so it is looked up in the
    // area view and then switched with the scope it belongs to.
    while (!table.EoF() && table.D_BESCHR.value().toText().trimmed() != QLatin1String("Kundenliste"))
        table.Skip();
    ASSERT_FALSE(table.EoF());
    ASSERT_TRUE(table.SwitchStatus(*scope));
    // Neither value is trimmed here, so the padding blanks are part of what is compared.
    EXPECT_EQ(table.D_INDEX_1.value().toText(), QStringLiteral("KUNDE          "));
    EXPECT_EQ(table.D_MODI.value().toText(), QStringLiteral("AKTIV     "));
    EXPECT_EQ(listed(table, QStringLiteral("1_KUNDE")).size(), 2);
    table.Close();
}

TEST_F(PrintDefinitions, TheAlternativeReportIsNamedAfterTheProgramVersion)
{
    dbSysDruck table;
    table.SelectScope(*SysDruckScope::parse(QStringLiteral("1_KUNDE")));
    ASSERT_TRUE(table.SetAlternativeReport(true));
    QString version = QString::fromStdString(ZADODEDUROZU_EXE_VERSION());
    // A version of 05.01.01 becomes 050101, which makes the expected name "050101Kunde.rpt".
    version.remove(QLatin1Char('.'));
    EXPECT_TRUE(table.D_IST_NEU.value().toLogic());
    EXPECT_EQ(table.D_REP_NEU.value().toText().trimmed(), version + QStringLiteral("Kunde.rpt"));
    // Switching off clears the stored name as well as the flag.
    ASSERT_TRUE(table.SetAlternativeReport(false));
    EXPECT_FALSE(table.D_IST_NEU.value().toLogic());
    EXPECT_TRUE(table.D_REP_NEU.value().toText().trimmed().isEmpty());
    table.Close();
}

} // namespace
