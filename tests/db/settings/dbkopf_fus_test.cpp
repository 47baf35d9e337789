/*
 * Tests the record in which dbKopf_Fus keeps print options: when it is appended, what is read
 * without it, and which fields each kind of document uses. Options are nine flags, stored as a
 * text of ones and zeros. Each test starts with a table made by the fixture and has to call
 * EnsureRecord before anything can be saved.
 */
#include "db/settings/dbkopf_fus.h"

#include "table_fixture.h"

#include <gtest/gtest.h>

namespace {

using db::KopfFusOptions;

class HeaderFooterRecord : public telv::test::TableFixture {
protected:
    HeaderFooterRecord() { checkTables({&dbKopf_Fus_VO::schema()}); }
};

TEST_F(HeaderFooterRecord, IsAppendedOnceAndAgainOnlyWhenTheLiveOneIsDeleted)
{
    dbKopf_Fus texts;
    ASSERT_TRUE(texts.Used());
    EXPECT_EQ(texts.RECCOUNT(), 0u);
    EXPECT_TRUE(texts.EnsureRecord());
    EXPECT_TRUE(texts.EnsureRecord());
    EXPECT_EQ(texts.RECCOUNT(), 1u);
    EXPECT_FALSE(texts.K_01.value());

    ASSERT_TRUE(texts.DELETE());
    // Moving to the top passes over the deleted record, which leaves the table at its end although
    // the file still holds that record.
    texts.GoTop();
    EXPECT_TRUE(texts.EoF());
    EXPECT_TRUE(texts.EnsureRecord());
    EXPECT_FALSE(texts.EoF());
    // RECCOUNT includes deleted records: one deleted and one live make 2.
    EXPECT_EQ(texts.RECCOUNT(), 2u);
    texts.Close();
}

TEST_F(HeaderFooterRecord, WithoutARecordGivesDefaultsAndPrintsAtOnce)
{
    dbKopf_Fus texts;
    EXPECT_EQ(texts.ReadOptions(QStringLiteral("RECHNUNG")), KopfFusOptions::defaults());
    EXPECT_FALSE(texts.PreviewWanted());
    // Saving does not append a record by itself, so it fails here.
    EXPECT_FALSE(texts.SaveOptions(QStringLiteral("RECHNUNG"), KopfFusOptions::defaults()));
    texts.Close();
}

TEST_F(HeaderFooterRecord, DeliveryNoteOptionsAreCopiedIntoRK05)
{
    dbKopf_Fus texts;
    ASSERT_TRUE(texts.EnsureRecord());
    const KopfFusOptions::Flags options{true, false, true, false, true, false, true, false, true};
    EXPECT_TRUE(texts.SaveOptions(QStringLiteral("LIEFERSCHEIN"), options));
    // The nine flags fill nine places and the field's tenth stays blank.
    EXPECT_EQ(texts.LK_04.value(), QStringLiteral("101010101 "));
    EXPECT_EQ(texts.RK_05.value(), QStringLiteral("101010101 "));
    EXPECT_EQ(texts.ReadOptions(QStringLiteral("LIEFERSCHEIN")), options);
    // RK_04 serves the invoice options, which saving for a delivery note must leave alone.
    EXPECT_EQ(texts.RK_04.value().trimmed(), QString());
    texts.Close();
}

TEST_F(HeaderFooterRecord, DunningAndInvoiceOptionsShareRK04AndDunningKeepsThePreviewChoice)
{
    dbKopf_Fus texts;
    ASSERT_TRUE(texts.EnsureRecord());
    const KopfFusOptions::Flags options{false, false, false, false, false, false, false, false, true};
    EXPECT_TRUE(texts.SaveOptions(QStringLiteral("MAHN"), options, true));
    EXPECT_EQ(texts.RK_04.value(), QStringLiteral("000000001 "));
    EXPECT_EQ(texts.RF_02.value(), QStringLiteral("JA   "));
    EXPECT_TRUE(texts.PreviewWanted());
    EXPECT_EQ(texts.ReadOptions(QStringLiteral("RECHNUNG")), options);

    EXPECT_TRUE(texts.SaveOptions(QStringLiteral("MAHN"), options, false));
    EXPECT_FALSE(texts.PreviewWanted());
    texts.RLOCK();
    // SaveOptions stores JA in upper case; the lower-case value written by hand shows that reading
    // ignores the case.
    texts.RF_02.assign(QStringLiteral("ja"));
    texts.Commit();
    texts.UNlock();
    EXPECT_TRUE(texts.PreviewWanted());
    texts.Close();
}

} // namespace
