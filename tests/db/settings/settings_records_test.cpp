/*
 * Tests the records installed into new settings tables: dunning levels, letter places and print
 * options. The fixture has the table check create the empty tables, which the installers need
 * before they can add anything. The tests then install into that folder and read the content back
 * through the table classes. Running the installers again must add nothing, and a missing table
 * makes the installation fail.
 */
#include "db/settings/settings_records.h"

#include "db/settings/dbb_wo.h"
#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbm_frist.h"
#include "table_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ShippedRecords : public telv::test::TableFixture {
protected:
    ShippedRecords() { checkTables({&dbM_Frist_VO::schema(), &dbB_WO_VO::schema(), &dbKopf_Fus_VO::schema()}); }
    QString folder() const { return QString::fromStdString(m_folder.withSeparator()); }
};

TEST_F(ShippedRecords, HoldTheFourDunningLevelsWithFreeFeesAndTheDeadlinePlaceholder)
{
    ASSERT_TRUE(db::installSettingsRecords(folder()));
    dbM_Frist levels;
    ASSERT_TRUE(levels.Used());
    // The levels are fourteen days apart, from 14 to 56.
    const std::vector<std::pair<QString, double>> expected{
        {QStringLiteral("M0"), 14}, {QStringLiteral("M1"), 28}, {QStringLiteral("M2"), 42}, {QStringLiteral("M3"), 56}};
    levels.GoTop();
    for (const auto& [art, days] : expected) {
        // Stops with a clear failure when there are fewer than four levels. The end-of-file test
        // after the loop catches a surplus one.
        ASSERT_FALSE(levels.EoF());
        EXPECT_EQ(levels.ART.value().toText(), art);
        EXPECT_EQ(levels.TMAHN.value().toNumber(), days);
        EXPECT_GT(levels.TDRIST.value().toNumber(), 0);
        EXPECT_EQ(levels.MAHNGEB.value().toNumber(), 0.0);
        EXPECT_TRUE(levels.N_ERSTELLT.value().toLogic());
        // The template names one of three tones. For each tone the level holds its own texts, and
        // the loops below check all three sets, not just the chosen one.
        const QString tone = levels.VORLAGE.value().toText().trimmed();
        EXPECT_TRUE(tone == QLatin1String("freundlich") || tone == QLatin1String("normal")
                    || tone == QLatin1String("energisch"))
            << tone.toStdString();
        for (auto* text : {&levels.N_FREUNDL, &levels.N_NORMAL, &levels.N_ENERG})
            EXPECT_TRUE(text->value().toText().contains(QLatin1String("##ZD##")));
        for (auto* text : {&levels.U_FREUNDL, &levels.V_FREUNDL, &levels.U_NORMAL, &levels.V_NORMAL, &levels.U_ENERG,
                           &levels.V_ENERG})
            EXPECT_FALSE(text->value().toText().trimmed().isEmpty());
        levels.Skip();
    }
    EXPECT_TRUE(levels.EoF());
    levels.Close();
}

TEST_F(ShippedRecords, HoldLetterPlacesThatFitALetterType)
{
    ASSERT_TRUE(db::installSettingsRecords(folder()));
    dbB_WO places;
    QStringList names;
    for (places.GoTop(); !places.EoF(); places.Skip())
        names << places.WO.value().toText().trimmed();
    places.Close();
    EXPECT_FALSE(names.isEmpty());
    // The size counts characters, not stored bytes, so "Aufträge" has 8 whatever the encoding of
    // its umlaut.
    for (const QString& name : names)
        EXPECT_LE(name.size(), 10) << name.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Aufträge")));
}

TEST_F(ShippedRecords, HoldThePrintOptionsOfEveryKindWithTheDunningLettersPreviewed)
{
    ASSERT_TRUE(db::installPrintOptions(folder()));
    dbKopf_Fus options;
    ASSERT_TRUE(options.GoTop() && !options.EoF());
    // The expected text comes from the option class itself, so this test follows a change of the
    // defaults and checks just that the installed record agrees with them.
    const QString defaults = db::KopfFusOptions::write(db::KopfFusOptions::defaults());
    for (const char* field : {"AK_04", "RK_04", "BK_04", "LK_04", "RK_05"})
        EXPECT_EQ(options.FIELDGET(QString::fromLatin1(field)).toText().trimmed(), defaults) << field;
    EXPECT_TRUE(options.PreviewWanted());
    options.Close();
}

TEST_F(ShippedRecords, AreInstalledOnlyIntoEmptyTables)
{
    // The second run has to report success as well. The counts below stay at four and one, so
    // existing records are neither doubled nor treated as an error.
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(db::installSettingsRecords(folder()) && db::installPrintOptions(folder()));
    dbM_Frist levels;
    EXPECT_EQ(levels.RECCOUNT(), 4u);
    levels.Close();
    dbKopf_Fus options;
    EXPECT_EQ(options.RECCOUNT(), 1u);
    options.Close();
}

TEST_F(ShippedRecords, NeedTheTablesOfTheCheck)
{
    // The other tables are still there, so one missing file is enough to make the installation
    // fail.
    std::filesystem::remove(m_folder.file("B_WO.dbf"));
    EXPECT_FALSE(db::installSettingsRecords(folder()));
}

} // namespace
