/*
 * Draws position idents from AR_ID_SN and checks their form, their sequence and that no two
 * stations get the same one. A draw takes the highest ident in the table, adds one and appends a
 * record carrying the details of the position. The table is thus both the counter and the log of
 * what was handed out. Every test begins with an empty table.
 */
#include "db/master/dbar_id_sn.h"

#include "master_fixture.h"

#include <set>

namespace {

class SerialNumbers : public telv::test::MasterFixture {
protected:
    void SetUp() override { runCheck({"AR_ID_SN"}); }

    // Invoice and customer number are in lower case here; the record must hold them as "R00000012"
    // and "0001A".
    static dbAR_ID_SN::Position position()
    {
        return {7, QStringLiteral("r00000012"), QStringLiteral("ZELT"), QStringLiteral("Händler"),
                QStringLiteral("0001a"), QStringLiteral("Zelt")};
    }
};

TEST_F(SerialNumbers, IdentIsILetterTenDigitsAndBlanksTo17)
{
    // One letter, ten digits and six blanks make the 17 characters.
    EXPECT_EQ(dbAR_ID_SN::identText(1), QStringLiteral("I0000000001      "));
    EXPECT_EQ(dbAR_ID_SN::identNumber(QStringLiteral("I0000000041      ")), 41);
    EXPECT_EQ(dbAR_ID_SN::identNumber(QString()), 0);
}

TEST_F(SerialNumbers, TheFirstIdentIsOneAndEachNextFollowsTheHighest)
{
    dbAR_ID_SN sn;
    ASSERT_EQ(sn.OrderName(), QStringLiteral("A01"));
    EXPECT_EQ(sn.drawPositionIdent(position()), QStringLiteral("I0000000001      "));
    EXPECT_EQ(sn.A_RECHNR.value().toText(), QStringLiteral("R00000012"));
    EXPECT_EQ(sn.A_KUN_NR.value().toText(), QStringLiteral("0001A"));
    EXPECT_EQ(sn.A_HAENDLER.value().toText().trimmed(), QStringLiteral("Händler"));
    EXPECT_EQ(sn.A_ART_KURZ.value().toText().trimmed(), QStringLiteral("Zelt"));
    EXPECT_EQ(sn.A_ART_NR.value().toNumber(), 7.0);
    EXPECT_EQ(sn.A_ANGEL.value().toDate(), platform::runtime::Date::today());
    // 41 is appended before 5, so the next ident 42 shows that the highest number counts, not that
    // of the last record.
    appendRecord(sn, {{"A_ID", "I0000000041"}});
    appendRecord(sn, {{"A_ID", "I0000000005"}});
    EXPECT_EQ(sn.drawPositionIdent(position()), QStringLiteral("I0000000042      "));
}

TEST_F(SerialNumbers, TwoStationsDrawingAtOnceGetDifferentIdents)
{
    // Each station opens its own object, so the draws compete through the table and its locks.
    ASSERT_TRUE(inStations(2, [](int) {
        dbAR_ID_SN sn;
        for (int i = 0; i < 20; ++i)
            if (sn.drawPositionIdent(position()).isEmpty())
                return false;
        return true;
    }));
    dbAR_ID_SN sn;
    std::set<QString> idents;
    for (sn.GoTop(); !sn.EoF(); sn.Skip())
        idents.insert(sn.A_ID.value().toText());
    EXPECT_EQ(sn.RECCOUNT(), 40u);
    EXPECT_EQ(idents.size(), 40u);
    // The leading zeros make text order equal to number order, so the last element is the highest.
    // With 40 different idents and 40 as the highest, no number was skipped.
    EXPECT_EQ(*idents.rbegin(), dbAR_ID_SN::identText(40));
}

} // namespace
