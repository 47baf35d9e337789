/*
 * Looks up customers by number, proposes new numbers and reads special prices from the customer
 * record, all on the table KUNDEN and its orders. Lookups by number switch to another order for
 * the search and then restore the caller's; whether the caller's record is kept depends on the
 * method. GetNachname moves to the customer found, while proposedNumber and numberTaken leave the
 * record where it was. The tests therefore set an order first and check it again afterwards.
 */
#include "db/master/dbkunden.h"

#include "master_fixture.h"

#include <QStringList>

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {

class Customers : public telv::test::MasterFixture {
protected:
    void SetUp() override { runCheck({"KUNDEN"}); }

    // Customers in record order: number, surname, country, postcode, date of birth.
    void addCustomers(const std::vector<std::tuple<const char*, const char*, const char*, const char*, Date>>& rows)
    {
        dbkunden kunden;
        for (const auto& [nummer, name, land, plz, geb] : rows)
            appendRecord(kunden, {{"K_NUMMER", nummer}, {"K_NACHNAME", name}, {"K_LAND", land}, {"K_PLZ", plz},
                                  {"K_GEBDAT", geb}});
    }

    // Text fields come back filled with blanks to their full width, so expected names need the
    // same filling.
    static QString padded(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width); }

    // K_NUMMER of every record in the order `tag`.
    static QStringList numbersIn(dbkunden& kunden, const QString& tag)
    {
        QStringList numbers;
        // An ASSERT cannot be used here because the function returns a value.
        EXPECT_TRUE(kunden.SETORDER(tag));
        for (kunden.GoTop(); !kunden.EoF(); kunden.Skip())
            numbers.append(kunden.K_NUMMER.value());
        return numbers;
    }
};

TEST_F(Customers, GetNachnameFindsTheTrimmedUpperCasedNumberAndKeepsTheOrder)
{
    addCustomers({{"00002", "Zeltverleih Maier", "D", "12345", {}}, {"0000A", "Adam", "D", "1", {}},
                  {"00012", "Berg", "D", "1", {}}});
    dbkunden kunden;
    // Set to an order by name on purpose, so that a lookup by number has to change it and put it
    // back.
    ASSERT_TRUE(kunden.SETORDER(QStringLiteral("K02-DC")));
    EXPECT_EQ(kunden.GetNachname(QStringLiteral(" 00002 ")), padded("Zeltverleih Maier", 40));
    EXPECT_EQ(kunden.K_NUMMER.value(), QStringLiteral("00002"));
    // Numbers are stored in upper case, so the typed text is raised before the search; " 00002 "
    // above loses its outer blanks likewise.
    EXPECT_EQ(kunden.GetNachname(QStringLiteral("0000a")), padded("Adam", 40));
    EXPECT_EQ(kunden.GetNachname(QStringLiteral("0001")), padded("Berg", 40));  // a prefix of the key
    EXPECT_EQ(kunden.OrderName(), QStringLiteral("K02-DC"));
}

TEST_F(Customers, GetNachnameOfAnEmptyNumberMovesNothing)
{
    addCustomers({{"00001", "Adam", "D", "1", {}}, {"00002", "Berg", "D", "1", {}}});
    dbkunden kunden;
    ASSERT_TRUE(kunden.SETORDER(QStringLiteral("K01-DC")));
    ASSERT_TRUE(kunden.GoTop());
    const auto recno = kunden.RECNO();
    // A number of nothing but blanks counts as empty. Searching for it could match the beginning
    // of any key, so the method returns before it moves the record or touches the order.
    for (const QString& empty : {QString(), QStringLiteral("     ")}) {
        EXPECT_EQ(kunden.GetNachname(empty), QString());
        EXPECT_EQ(kunden.RECNO(), recno);
        EXPECT_EQ(kunden.OrderName(), QStringLiteral("K01-DC"));
    }
}

// Unlike an empty number, a missing one does move the table: it stands at its end afterwards. A
// caller who needs the earlier record has to note it before the call.
TEST_F(Customers, GetNachnameOfAMissingNumberIsEmptyAndLeavesTheTableAtItsEnd)
{
    addCustomers({{"00001", "Adam", "D", "1", {}}});
    dbkunden kunden;
    ASSERT_TRUE(kunden.SETORDER(QStringLiteral("K02-DC")));
    EXPECT_EQ(kunden.GetNachname(QStringLiteral("00009")), QString());
    EXPECT_TRUE(kunden.EoF());
    EXPECT_EQ(kunden.OrderName(), QStringLiteral("K02-DC"));
}

TEST_F(Customers, K05IsTheCountryFollowedByThePostcodeAsStored)
{
    addCustomers({{"00001", "Adam", "D", "12345", {}}, {"00002", "Berg", "DK", "1234", {}}});
    dbkunden kunden;
    ASSERT_TRUE(kunden.SETORDER(QStringLiteral("K05")));
    // The key is the country in three characters followed by the postcode in six, each filled with
    // blanks on the right. "D" and "12345" thus make "D  12345 ". Right-aligned or zero-filled
    // parts, as in the last search, find nothing.
    EXPECT_TRUE(kunden.SEEK(FieldValue(QStringLiteral("D  12345 ")), false));
    EXPECT_EQ(kunden.K_NUMMER.value(), QStringLiteral("00001"));
    EXPECT_TRUE(kunden.SEEK(FieldValue(QStringLiteral("DK 1234  ")), false));
    EXPECT_EQ(kunden.K_NUMMER.value(), QStringLiteral("00002"));
    EXPECT_FALSE(kunden.SEEK(FieldValue(QStringLiteral("  D012345")), false));
}

TEST_F(Customers, K03PutsEmptyDatesFirst)
{
    addCustomers({{"00001", "Adam", "D", "1", Date::fromYmd(1980, 5, 1)}, {"00002", "Berg", "D", "1", {}},
                  {"00003", "Christ", "D", "1", Date::fromYmd(1975, 1, 1)}});
    dbkunden kunden;
    // The empty date of 00002 sorts before 1975 and 1980.
    EXPECT_EQ(numbersIn(kunden, QStringLiteral("K03")), (QStringList{"00002", "00003", "00001"}));
    EXPECT_EQ(numbersIn(kunden, QStringLiteral("K06")).first(), QStringLiteral("00001"));  // all empty: record order
}

TEST_F(Customers, NumbersAreProposedAfterTheHighestAndRefusedWhenTaken)
{
    dbkunden empty;
    EXPECT_EQ(empty.proposedNumber(), QStringLiteral("00001"));
    // Closed before addCustomers opens the table through an object of its own.
    empty.Close();
    addCustomers({{"00007", "Adam", "D", "1", {}}, {"00003", "Berg", "D", "1", {}}});
    dbkunden kunden;
    ASSERT_TRUE(kunden.SETORDER(QStringLiteral("K02")));
    // By name, Adam with 00007 comes first. The checks after the calls expect the table still
    // there and still in K02.
    ASSERT_TRUE(kunden.GoTop());
    // The highest number plus one, filled to five digits; the free numbers below 7 are not
    // offered.
    EXPECT_EQ(kunden.proposedNumber(), QStringLiteral("00008"));
    EXPECT_TRUE(kunden.numberTaken(7));
    EXPECT_FALSE(kunden.numberTaken(8));
    EXPECT_EQ(kunden.OrderName(), QStringLiteral("K02"));
    EXPECT_EQ(kunden.K_NUMMER.value(), QStringLiteral("00007"));
    EXPECT_EQ(numbersIn(kunden, QStringLiteral("K01-DC")).first(), QStringLiteral("00007"));
}

// The next number would need six digits, which the five-digit form cannot hold. An empty text
// tells the caller that there is none.
TEST_F(Customers, NoNumberIsProposedAfter99999)
{
    addCustomers({{"99999", "Adam", "D", "1", {}}});
    dbkunden kunden;
    EXPECT_EQ(kunden.proposedNumber(), QString());
}

// Each customer record has numbered slots of article, text and price. The first slot with the
// article decides, and a price of zero there means no special price, even if a later slot has one.
TEST_F(Customers, SpecialPriceComesFromTheFirstSlotOfTheArticleAndNeverAtZero)
{
    addCustomers({{"00001", "Adam", "D", "1", {}}});
    dbkunden kunden;
    ASSERT_TRUE(kunden.setSpecialPrice(1, QStringLiteral("ZELT"), QStringLiteral("Zelt 4x8"), 0.0));
    ASSERT_TRUE(kunden.setSpecialPrice(2, QStringLiteral("ZELT"), QStringLiteral("Zelt 4x8 weiss"), 95.5));
    ASSERT_TRUE(kunden.setSpecialPrice(3, QStringLiteral("TISCH"), QStringLiteral("Biertisch lang."), 4.0));
    ASSERT_TRUE(kunden.setSpecialPrice(4, QStringLiteral("TISCH"), QStringLiteral("Biertisch"), 3.0));
    // The text is cut to the width of its slot: slot 2 keeps the first five characters, slot 3
    // takes all fifteen.
    EXPECT_EQ(kunden.K_2_ART_KU.value(), QStringLiteral("Zelt "));
    EXPECT_EQ(kunden.K_3_ART_KU.value(), QStringLiteral("Biertisch lang."));
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00001"), QStringLiteral("ZELT")), std::nullopt);  // slot 1 at 0
    // Blanks after the article number are ignored. Slot 4 also has TISCH, at 3.0, but slot 3 comes
    // first.
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00001"), QStringLiteral("TISCH     ")), 4.0);
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00001"), QStringLiteral("STUHL")), std::nullopt);
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00002"), QStringLiteral("TISCH")), std::nullopt);
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00001"), QString()), std::nullopt);
    // With slot 1 emptied, slot 2 becomes the first with ZELT, and its 95.5 now applies.
    ASSERT_TRUE(kunden.setSpecialPrice(1, QString(), QString(), 0.0));
    EXPECT_EQ(kunden.specialPrice(QStringLiteral("00001"), QStringLiteral("ZELT")), 95.5);
}

TEST_F(Customers, RemarkKeeps500Characters)
{
    addCustomers({{"00001", "Adam", "D", "1", {}}});
    dbkunden kunden;
    // The last character differs from the others, so the loss of even one at the end would show.
    const QString remark = QString(499, QLatin1Char('x')) + QLatin1Char('y');
    ASSERT_TRUE(kunden.RLOCK());
    kunden.K_BEMERK.assign(remark);
    ASSERT_TRUE(kunden.UNlock());
    kunden.Close();
    dbkunden again;
    EXPECT_EQ(again.K_BEMERK.value(), remark);
}

} // namespace
