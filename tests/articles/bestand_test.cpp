// The stock booking object: bookings and their minimum-stock warnings, whole invoices, the remaining
// stock, serial-number idents, and two stations booking one article at once.
#include "articles/bestand.h"

#include "db/documents/dbrech_art_vo.h"
#include "db/documents/dbruri_art.h"
#include "db/master/dbar_id_sn.h"
#include "db/master/dbbestand.h"
#include "system_fixture.h"
#include "stress_size.h"

#include <filesystem>

namespace {

using platform::gui::MessageAnswer;

const QString kRechnum = QStringLiteral("000000042");

// Works on the real stock, invoice position and serial number tables. Tests set a stock record
// with keep(), book through BESTAND and read the sold quantity back with sold(), using a fresh
// table object each time.
class Stock : public telv::test::SystemTableFixture {
protected:
    Stock() { checkTables({&dbBestand_VO::schema(), &dbrech_art_vo::schema(), &dbAR_ID_SN_VO::schema()}); }

    // The stock record of an article: received, sold and minimum.
    static void keep(double artId, double received, double sold, double minimum)
    {
        // Overwrites the record if the article already has one, so a loop can reset the same
        // article for each case. The lock is taken before the fields are assigned.
        dbBESTAND bestand;
        ASSERT_TRUE(bestand.findOrAppend(artId));
        ASSERT_TRUE(bestand.RLOCK());
        bestand.B_LA_GRUND.assign(received);
        bestand.B_LA_IST.assign(sold);
        bestand.B_LA_MIN.assign(minimum);
        ASSERT_TRUE(bestand.UNlock());
    }

    static double sold(double artId)
    {
        dbBESTAND bestand;
        // -1 stands for "no stock record" and so differs from a record with nothing sold, which
        // gives 0.
        return bestand.seekArticle(artId) ? bestand.B_LA_IST.value().toNumber() : -1;
    }

    static void addPosition(const QString& rechnum, double artId, const char* artNr, double anzahl)
    {
        dbRuri_Art positions;
        ASSERT_TRUE(positions.append());
        positions.A_RECHNR.assign(rechnum);
        positions.A_ART_ID.assign(artId);
        positions.A_ART_NR.assign(QString::fromLatin1(artNr));
        positions.A_ANZAHL.assign(anzahl);
        ASSERT_TRUE(positions.UNlock());
    }

    // One booking of `anz` of article 42 on a new object; its MELDUNG.
    static QString book(double anz, std::uint32_t artId = 42)
    {
        BESTAND bestand;
        // A new object for each booking matters because warnings are appended to MELDUNG: an old
        // object would still carry earlier ones.
        bestand.ART_ID(artId);
        bestand.ART_NO(QStringLiteral("A-42"));
        bestand.ANZ(anz);
        bestand.ZEZEDAZO_ANZAHL_NEU();
        return bestand.MELDUNG();
    }
};

TEST_F(Stock, ABookingWarnsOnlyWhenTheRestFallsBelowTheMinimum)
{
    // With stock received, anz is added to sold, and a warning follows when received minus the new
    // sold is below the minimum: 10 - 8 = 2 passes, 10 - 8.01 = 1.99 warns. In binary, 0.1 + 0.2
    // is slightly more than 0.3, yet that rest has to count as 0. A return can still warn, as 10 -
    // 8.5 = 1.5 is under 2. With 0 or less received, sold stays as it was.
    const struct {
        const char* name;
        double received, sold, minimum, anz;
        double soldAfter;
        bool warns;
    } cases[] = {
        {"rest equal to the minimum", 10, 0, 2, 8, 8, false},
        {"a hundredth below", 10, 0, 2, 8.01, 8.01, true},
        {"rest 0 by sums binary cannot hold", 0.3, 0.1, 0, 0.2, 0.3, false},
        {"minimum 0: only beyond the stock received", 5, 4, 0, 1, 5, false},
        {"minimum 0, one more", 5, 5, 0, 1, 6, true},
        {"a negative quantity goes back into stock", 10, 9, 2, -0.5, 8.5, true},
        {"back above the minimum", 10, 9, 2, -3, 6, false},
        {"nothing received: no booking, no warning", 0, 0, 5, 3, 0, false},
        {"negative base stock counts as none", -1, 0, 5, 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keep(42, c.received, c.sold, c.minimum);
        EXPECT_EQ(book(c.anz), c.warns ? QStringLiteral("; A-42") : QString());
        EXPECT_DOUBLE_EQ(sold(42), c.soldAfter);
    }
}

TEST_F(Stock, AnArticleWithoutStockRecordIsPassedOverSilently)
{
    keep(42, 10, 0, 0);
    EXPECT_EQ(book(3, 43), QString());
    EXPECT_EQ(sold(42), 0.0);
    // Booking an unknown article must not create a record for it either.
    EXPECT_EQ(sold(43), -1.0);
}

TEST_F(Stock, ArticleIdZeroOpensNoTable)
{
    // With the stock table gone, the calls below can only work if an id of 0 stops them before the
    // table is opened. Both spellings are removed because file names may be case-sensitive;
    // removing a missing file is no error.
    for (const char* file : {"Bestand.dbf", "BESTAND.dbf", "BESTAND.cdx"})
        std::filesystem::remove(m_folder.file(file));
    BESTAND bestand;
    bestand.ART_NO(QStringLiteral("A-0"));
    bestand.ANZ(5);
    bestand.ZEZEDAZO_ANZAHL_NEU();
    bestand.ANGEBOT_ZEZEDAZO_NEU_IDENT();
    bestand.ZEZEDAZO_ANZAHL_ANZEIGEN();
    EXPECT_EQ(bestand.MELDUNG(), QString());
    bestand.R_ART_BESTAND();
    EXPECT_EQ(bestand.MELDUNG(), QStringLiteral("Keine Vorgaben"));
}

TEST_F(Stock, TheWarningTestLooksAtTheStoredStockOnly)
{
    keep(42, 10, 7, 2);
    BESTAND bestand;
    bestand.ART_ID(42);
    bestand.ART_NO(QStringLiteral("A-42"));
    // The quantity is set to show that it is ignored: 10 - 7 = 3 is above the minimum 2, whereas
    // counting the 5 would give -2 and a warning.
    bestand.ANZ(5);
    bestand.ZEZEDAZO_ANZAHL_ANZEIGEN();
    EXPECT_EQ(bestand.MELDUNG(), QString());
    keep(42, 10, 8.01, 2);
    bestand.ZEZEDAZO_ANZAHL_ANZEIGEN();
    // The second call appends the same warning again, so callers who want a single one need a new
    // object. Here 10 - 8.01 = 1.99 is below 2.
    bestand.ZEZEDAZO_ANZAHL_ANZEIGEN();
    EXPECT_EQ(bestand.MELDUNG(), QStringLiteral("; A-42; A-42"));
    EXPECT_EQ(sold(42), 8.01);
}

TEST_F(Stock, TheRemainingStockReplacesTheMessage)
{
    const struct {
        double received, sold;
        QString shown;
    } cases[] = {
        {20, 7.5, QStringLiteral("12,50")},
        {10, 12.25, QStringLiteral("-2,25")},
        {10, 10, QStringLiteral("0,00")},
        {1234.5, 0, QStringLiteral("1234,50")},
        {0, 3, QStringLiteral("Keine Vorgaben")},
    };
    for (const auto& c : cases) {
        keep(42, c.received, c.sold, 0);
        BESTAND bestand;
        bestand.ART_ID(42);
        bestand.ART_NO(QStringLiteral("A-42"));
        // Called first so that there can be a message to replace: for 10 received and 12.25 sold
        // it leaves a warning, which R_ART_BESTAND then overwrites with "-2,25".
        bestand.ZEZEDAZO_ANZAHL_ANZEIGEN();
        bestand.R_ART_BESTAND();
        EXPECT_EQ(bestand.MELDUNG(), c.shown) << c.received;
    }
    BESTAND none;
    none.ART_ID(43);
    none.R_ART_BESTAND();
    EXPECT_EQ(none.MELDUNG(), QStringLiteral("Keine Vorgaben"));
}

TEST_F(Stock, AnInvoiceBooksEachPositionWithAnArticleId)
{
    // Article 42 has 10 and a minimum of 5: the first 3 leave 7, the second 3 leave 4 and warn.
    // Article 43 ends at 4 - 4 = 0, under its minimum of 1. The position with id 0, article 44
    // without a stock record and the 50 pieces on the other invoice change nothing.
    keep(42, 10, 0, 5);
    keep(43, 4, 0, 1);
    addPosition(kRechnum, 42, "A-42", 3);
    addPosition(kRechnum, 0, "###", 1);
    addPosition(kRechnum, 43, "A-43", 2);
    addPosition(QStringLiteral("000000043"), 42, "A-42", 50);
    addPosition(kRechnum, 42, "A-42", 3);
    addPosition(kRechnum, 44, "A-44", 9);
    addPosition(kRechnum, 43, "A-43", 2);
    BESTAND bestand;
    bestand.RECHNUM(kRechnum);
    bestand.KUN_NO(QStringLiteral("00012"));
    bestand.KUN_NAM(QStringLiteral("Müller Hans"));
    bestand.ANGEBOT_ZEZEDAZO();
    // The article numbers keep the blanks of their field; the first booking of A-43 leaves 2 of 4.
    EXPECT_EQ(bestand.MELDUNG(), QStringLiteral("; A-42      ; A-43      "));
    EXPECT_EQ(sold(42), 6.0);
    EXPECT_EQ(sold(43), 4.0);

    // An invoice without positions books nothing and gives no message.
    BESTAND empty;
    empty.RECHNUM(QStringLiteral("000000099"));
    empty.ANGEBOT_ZEZEDAZO();
    EXPECT_EQ(empty.MELDUNG(), QString());
    EXPECT_EQ(sold(42), 6.0);
}

TEST_F(Stock, ARefusedLockBooksNothingButStillWarns)
{
    keep(42, 10, 7, 2);
    dbBESTAND holder;
    // The other object keeps the record locked during the booking, and answering No gives up the
    // retry.
    ASSERT_TRUE(holder.seekArticle(42) && holder.RLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         MessageAnswer::No);
    // The warning is worked out with the refused quantity: 10 - (7 + 2) = 1 is below 2, while the
    // stored stock alone leaves 3 and would not warn.
    EXPECT_EQ(book(2), QStringLiteral("; A-42"));
    holder.UNlock();
    EXPECT_EQ(sold(42), 7.0);
}

TEST_F(Stock, ANewIdentFollowsTheHighestOne)
{
    {
        // The block ends this table object before BESTAND looks for the highest ident.
        dbAR_ID_SN serials;
        ASSERT_TRUE(serials.append());
        serials.A_ID.assign(dbAR_ID_SN::identText(41));
        ASSERT_TRUE(serials.UNlock());
    }
    BESTAND bestand;
    bestand.ART_ID(4711);
    bestand.ART_KURZ(QStringLiteral("Zelt"));
    bestand.HAENDLER(QStringLiteral("Zeltbau GmbH"));
    bestand.KUN_NO(QStringLiteral("00012"));
    bestand.RECHNUM(kRechnum);
    EXPECT_EQ(bestand.IDENT(), QString());
    EXPECT_EQ(bestand.NEUE_IDENT_NO(), QStringLiteral("I0000000042      "));
    EXPECT_EQ(bestand.IDENT(), QStringLiteral("I0000000042      "));

    dbAR_ID_SN serials;
    ASSERT_TRUE(serials.SETORDER(QStringLiteral("A01")) && serials.SEEK(QStringLiteral("I0000000042")));
    EXPECT_EQ(serials.A_ART_NR.value().toNumber(), 4711.0);
    EXPECT_EQ(serials.A_ART_KURZ.value().toText().trimmed(), QStringLiteral("Zelt"));
    EXPECT_EQ(serials.A_HAENDLER.value().toText().trimmed(), QStringLiteral("Zeltbau GmbH"));
    EXPECT_EQ(serials.A_KUN_NR.value().toText(), QStringLiteral("00012"));
    EXPECT_EQ(serials.A_RECHNR.value().toText(), kRechnum);
    EXPECT_EQ(serials.A_ANGEL.value().toDate(), platform::runtime::Date::today());
}

TEST_F(Stock, TwoStationsBookingOneArticleAtOnceLoseNothing)
{
    constexpr int kPositions = telv::test::stressSize(200, 10);
    // The stock is large enough that no booking falls below the minimum of 0, so any message in a
    // station means something went wrong.
    keep(42, 1000000, 0, 0);
    for (int i = 0; i < kPositions; ++i)
        addPosition(kRechnum, 42, "A-42", 1.25);
    std::vector<pid_t> stations;
    for (int station = 0; station < 2; ++station) {
        // Real processes are used because record locks have to work between programs. A station
        // reports through its exit code: 0 when MELDUNG stayed empty.
        stations.push_back(startProcess([] {
            BESTAND bestand;
            bestand.RECHNUM(kRechnum);
            bestand.ANGEBOT_ZEZEDAZO();
            return bestand.MELDUNG().isEmpty() ? 0 : 1;
        }));
    }
    for (const pid_t station : stations)
        EXPECT_EQ(finish(station), 0);
    // Both stations book the whole invoice, so 200 positions would give 2 * 200 * 1.25 = 500. If a
    // station added to a value read before it held the lock, the other's booking would be lost and
    // the sum too small.
    EXPECT_DOUBLE_EQ(sold(42), 2 * kPositions * 1.25);
}

} // namespace
