/*
 * Tests the order a logical index key gives the VAT rate table, and what a seek on that key finds
 * with and without records.
 */
#include "db/master/dbmwst.h"

#include "master_fixture.h"

using platform::dataserver::FieldValue;

namespace {

class VatRates : public telv::test::MasterFixture {
protected:
    void SetUp() override { runCheck({"MWST"}); }
};

TEST_F(VatRates, TheLogicalTagPutsFlaggedRatesLastAndFindsThemBySeek)
{
    {
        dbMWST mwst;
        appendRecord(mwst, {{"M_NR", 1}, {"M_MWST", 19.0}, {"M_VORGABE", false}});
        appendRecord(mwst, {{"M_NR", 2}, {"M_MWST", 7.0}, {"M_VORGABE", true}});
        appendRecord(mwst, {{"M_NR", 3}, {"M_MWST", 16.0}, {"M_VORGABE", false}});
    }
    // A second object opens the table afresh, so its order and position come from opening and not
    // from the appends.
    dbMWST mwst;
    ASSERT_EQ(mwst.OrderName(), QStringLiteral("M01"));
    std::vector<double> rates;
    for (; !mwst.EoF(); mwst.Skip())
        rates.push_back(mwst.M_MWST.value().toNumber());
    // False sorts before true and equal keys keep record order, so records 1, 3 and 2 come out as
    // 19, 16, 7.
    EXPECT_EQ(rates, (std::vector<double>{19, 16, 7}));
    ASSERT_TRUE(mwst.SEEK(FieldValue(true), false));
    EXPECT_EQ(mwst.M_MWST.value(), FieldValue(7.0));
    ASSERT_TRUE(mwst.SEEK(FieldValue(false), false));
    EXPECT_EQ(mwst.M_MWST.value(), FieldValue(19.0));
}

TEST_F(VatRates, AnEmptyTableHasNoDefaultRate)
{
    dbMWST mwst;
    EXPECT_TRUE(mwst.EoF());
    EXPECT_FALSE(mwst.SEEK(FieldValue(true), false));
}

} // namespace
