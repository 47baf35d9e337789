// What the document prints write before their report runs: the invoice date, the delivery-note
// number drawn from the settings record (never twice, never two for one invoice, nothing at all when
// the settings record stays locked), and the invoices of a booking period.
#include "print/document_stamps.h"
#include "print_fixture.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "util/getsysdbf.h"

namespace {

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::PrintFixture;

const QString kLockRefused = QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?");

// The helpers read the stored fields back after each call, so the tests check what reached the
// tables and not only the returned status.
class DocumentStampsTest : public PrintFixture {
protected:
    Date date(const QString& number, const char* field) const { return invoiceField(number, QLatin1String(field)).toDate(); }
    // Trimmed, so that a blank field compares equal to an empty string.
    QString text(const QString& number, const char* field) const
    {
        return invoiceField(number, QLatin1String(field)).toText().trimmed();
    }
    QString counter() const { return GETSYSDBF(QStringLiteral("S_LIEFER")).toText().trimmed(); }

    // Holds the lock of an invoice record the way another station would.
    struct HeldInvoice {
        // The record is found by its number in order I03. The check is an EXPECT because the
        // ASSERT macros of GoogleTest return from the function and cannot be used in a
        // constructor.
        explicit HeldInvoice(const QString& number)
        {
            table.SETORDER(QStringLiteral("I03"));
            EXPECT_TRUE(table.SEEK(number) && table.superRLOCK());
        }
        // A member, so that a test can give the lock back through table.UNlock() while the object
        // still lives.
        dbRURIVerw table;
    };

    // This invoice starts without an invoice date, delivery number, delivery date, booking date or
    // confirmation; several tests below depend on that.
    const QString undated = QStringLiteral("000000125");
    const Date today = Date::fromYmd(2026, 6, 15);
};

TEST_F(DocumentStampsTest, AnInvoiceWithoutDateIsDatedOnceAndTheDateCanBeTakenBack)
{
    EXPECT_EQ(DocumentStamps::stampInvoiceDate(undated, today), DocumentStamps::Stamp::Stamped);
    EXPECT_EQ(date(undated, "I_RURI_DAT"), today);
    // The next day is passed on purpose: if the second call wrote again, the stored date would
    // move from 15 to 16 June.
    EXPECT_EQ(DocumentStamps::stampInvoiceDate(undated, today.addDays(1)), DocumentStamps::Stamp::Kept);
    EXPECT_EQ(date(undated, "I_RURI_DAT"), today);
    EXPECT_EQ(DocumentStamps::stampInvoiceDate(QStringLiteral("000000123"), today), DocumentStamps::Stamp::Kept);
    EXPECT_EQ(date(QStringLiteral("000000123"), "I_RURI_DAT"), Date::fromYmd(2026, 3, 5));
    EXPECT_EQ(DocumentStamps::stampInvoiceDate(QStringLiteral("000000999"), today), DocumentStamps::Stamp::Missing);

    // Only the date this print wrote is taken back.
    EXPECT_FALSE(DocumentStamps::unstampInvoiceDate(undated, today.addDays(1)));
    // The stored date equals the one passed, so the field is emptied; the call before passed 16
    // June and had to leave it alone.
    EXPECT_TRUE(DocumentStamps::unstampInvoiceDate(undated, today));
    EXPECT_TRUE(date(undated, "I_RURI_DAT").isEmpty());
}

TEST_F(DocumentStampsTest, ALockedInvoiceIsNotDated)
{
    HeldInvoice other(undated);
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockRefused, MessageAnswer::No);
    EXPECT_EQ(DocumentStamps::stampInvoiceDate(undated, today), DocumentStamps::Stamp::Refused);
    other.table.UNlock();
    EXPECT_TRUE(date(undated, "I_RURI_DAT").isEmpty());
}

TEST_F(DocumentStampsTest, ADeliveryNoteGetsTheNextNumberOnceAndKeepsIt)
{
    struct Case {
        const char* stored;
        const char* drawn;
    };
    // The counter is raised by one and keeps its nine digits, 000000041 giving 000000042. An empty
    // or non-numeric counter starts at 000000001.
    for (const Case& c : {Case{"000000041", "000000042"}, Case{"", "000000001"}, Case{"ABC", "000000001"}}) {
        ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LIEFER"), QString::fromLatin1(c.stored)));
        addInvoice(QStringLiteral("000000200"), QStringLiteral("00042"), Date(), {});
        EXPECT_EQ(DocumentStamps::prepareDeliveryNote(QStringLiteral("000000200"), today),
                  DocumentStamps::DeliveryNote::Ready);
        EXPECT_EQ(text(QStringLiteral("000000200"), "I_LIEF_NR"), QLatin1String(c.drawn)) << c.stored;
        EXPECT_EQ(counter(), QLatin1String(c.drawn));
        // The reprint below passes a date three days later, so a rewritten delivery date would
        // show as 18 June.
        EXPECT_EQ(date(QStringLiteral("000000200"), "I_LIEF_DAT"), today);
        // Printed again: the same number, the counter and the date untouched.
        EXPECT_EQ(DocumentStamps::prepareDeliveryNote(QStringLiteral("000000200"), today.addDays(3)),
                  DocumentStamps::DeliveryNote::Ready);
        EXPECT_EQ(text(QStringLiteral("000000200"), "I_LIEF_NR"), QLatin1String(c.drawn));
        EXPECT_EQ(counter(), QLatin1String(c.drawn));
        EXPECT_EQ(date(QStringLiteral("000000200"), "I_LIEF_DAT"), today);
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        // The next pass adds the same invoice number again and needs a record without a delivery
        // number, so this one has to go.
        ASSERT_TRUE(invoices.SEEK(QStringLiteral("000000200")) && invoices.DELETE());
    }
    // A delivery date of its own stays.
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LIEFER"), QStringLiteral("000000010")));
    // This invoice has a delivery date but no delivery number: the number is drawn, 10 becoming
    // 11, and 4 March stays.
    EXPECT_EQ(DocumentStamps::prepareDeliveryNote(QStringLiteral("000000123"), today), DocumentStamps::DeliveryNote::Ready);
    EXPECT_EQ(text(QStringLiteral("000000123"), "I_LIEF_NR"), QStringLiteral("000000011"));
    EXPECT_EQ(date(QStringLiteral("000000123"), "I_LIEF_DAT"), Date::fromYmd(2026, 3, 4));
    EXPECT_EQ(DocumentStamps::prepareDeliveryNote(QStringLiteral("000000999"), today),
              DocumentStamps::DeliveryNote::Missing);
}

TEST_F(DocumentStampsTest, ALockedSettingsRecordGivesNoNumberWritesNothingAndReleasesTheInvoice)
{
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LIEFER"), QStringLiteral("000000041")));
    dbSYSdbf other;
    // The lock is taken through a second table object, so drawing a number meets it as it would
    // meet another station's.
    ASSERT_TRUE(other.GoTop() && other.superRLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockRefused, MessageAnswer::No);
    EXPECT_EQ(DocumentStamps::prepareDeliveryNote(undated, today), DocumentStamps::DeliveryNote::NoNumber);
    other.UNlock();
    EXPECT_EQ(text(undated, "I_LIEF_NR"), QString());
    EXPECT_TRUE(date(undated, "I_LIEF_DAT").isEmpty());
    EXPECT_EQ(counter(), QStringLiteral("000000041"));
    // The constructor's own check is the test here. The same lock then stays held and makes the
    // next call answer Refused.
    HeldInvoice released(undated);  // the invoice's lock was given back

    // A locked invoice: nothing drawn.
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockRefused, MessageAnswer::No);
    EXPECT_EQ(DocumentStamps::prepareDeliveryNote(undated, today), DocumentStamps::DeliveryNote::Refused);
    // The settings record is free by now, so an unchanged 41 shows that a refused invoice lock
    // ends the call without using up a number.
    EXPECT_EQ(counter(), QStringLiteral("000000041"));
}

TEST_F(DocumentStampsTest, ConfirmationsAreLookedUpByInvoice)
{
    EXPECT_TRUE(DocumentStamps::confirmationExists(QStringLiteral("000000123")));
    EXPECT_FALSE(DocumentStamps::confirmationExists(undated));
    EXPECT_FALSE(DocumentStamps::confirmationExists(QString()));
}

TEST_F(DocumentStampsTest, TheInvoicesOfABookingPeriodComeInBookingOrderUpToTheLimit)
{
    // An ASSERT that fails in here leaves only the lambda, and the test itself runs on.
    const auto book = [](const char* number, Date booked) {
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        ASSERT_TRUE(invoices.SEEK(QString::fromLatin1(number)) && invoices.RLOCK());
        invoices.I_R_BUCH.assign(booked);
        ASSERT_TRUE(invoices.UNlock());
    };
    // 124 is booked before 123, so booking order and number order differ and the expected list can
    // tell them apart.
    book("000000124", Date::fromYmd(2026, 5, 2));
    book("000000123", Date::fromYmd(2026, 5, 20));
    // Set to true first, so that the check for false proves the call cleared it.
    bool more = true;
    EXPECT_EQ(DocumentStamps::bookedInvoices(Date::fromYmd(2026, 5, 1), Date::fromYmd(2026, 5, 31), 100, more),
              (QStringList{QStringLiteral("000000124"), QStringLiteral("000000123")}));
    EXPECT_FALSE(more);
    // Both ends of the period belong to it: with 20 May as start and end, the invoice booked that
    // day is found.
    EXPECT_EQ(DocumentStamps::bookedInvoices(Date::fromYmd(2026, 5, 20), Date::fromYmd(2026, 5, 20), 100, more),
              QStringList{QStringLiteral("000000123")});
    // From the lowest key on: the invoices without a booking date come first.
    EXPECT_EQ(DocumentStamps::bookedInvoices(Date(), Date::fromYmd(2026, 5, 10), 100, more),
              (QStringList{QStringLiteral("000000125"), QStringLiteral("000000124")}));
    // Three invoices match up to 31 May: 125 without a date, 124 and 123. With a limit of 2, two
    // come back and more reports the rest.
    EXPECT_EQ(DocumentStamps::bookedInvoices(Date(), Date::fromYmd(2026, 5, 31), 2, more).size(), 2);
    EXPECT_TRUE(more);
}

} // namespace
