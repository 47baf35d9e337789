// The deletion of old invoices: when it is offered, which invoices the cut-off date selects, the
// progress steps, and what a run deletes and keeps.
#include "invoice_fixture.h"

#include "db/base/datafolder.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "invoices/dlgrechdel.h"
#include "invoices/payment_booking.h"
#include "invoices/ruri_del_mehr.h"
#include "platform/gui/field_edit.h"
#include "util/dlgstring.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <tuple>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;
using telv::test::Values;
using telv::test::StoredRecord;

namespace {

const QString kMenuText = QStringLiteral("Sie haben Altrechnungen. Löschen Sie nicht mehr benötigte Rechnungen.");
const QString kNone = QStringLiteral("Keine GEBUCHTEN Rechnungen zum LÖSCHEN vorhanden!");
const QString kReorganise = QStringLiteral("Reorganisieren Sie jetzt die Datenbanken!");
// Starts with a blank line because it is appended to other texts: to the question, to the message
// that nothing was found and to the closing message of a run.
const QString kOneKept = QStringLiteral("\r\n\r\n1 Rechnung bleibt erhalten, weil noch ein Betrag offen ist.");
// The limit itself is excluded: an invoice booked on this day stays, one booked the day before
// goes.
const Date kCutOff = Date::fromYmd(2020, 6, 1);

// The tests reach the deletion in three ways: through the menu command with its dialogs, through
// the constructor of RURI_DEL_MEHR with a threshold of their own, and through selection and ALTDEL
// directly, which leaves out the dialog and the question. What remains is read back from the table
// files as a string of trailing digits, so the invoices of one test need different last digits.
// Dialog answers are queued before the call that raises them.
class OldInvoices : public telv::test::InvoiceFixture {
protected:
    // The invoices of the walk, each with one position, one dunning record and one confirmation.
    void addOldInvoices()
    {
        // Booking date and invoice date disagree on purpose. Invoices 2 and 7 are dated 2019 but
        // booked on or after the cut-off, so a selection that looked at the invoice date of booked
        // invoices would wrongly take them.
        const struct {
            int number;
            Date booked;
            Date dated;
            Values more;
        } invoices[] = {
            {1, kCutOff.addDays(-1), Date::fromYmd(2020, 1, 5), {}},                      // booked the day before
            {2, kCutOff, Date::fromYmd(2019, 1, 5), {}},                                  // booked on the day
            {3, Date::fromYmd(2020, 1, 15), Date::fromYmd(2019, 12, 1), {{"I_LEER7", Date::fromYmd(2020, 2, 1)}}},
            {4, Date::fromYmd(2020, 2, 10), Date::fromYmd(2020, 1, 2), {{"I_DIFF", 50.0}}},  // still open
            {5, {}, Date::fromYmd(2019, 1, 1), {}},                                       // never booked, old
            {6, {}, kCutOff, {}},                                                         // never booked, on the day
            {7, Date::fromYmd(2021, 7, 1), Date::fromYmd(2019, 3, 3), {}},
        };
        for (const auto& invoice : invoices) {
            const QString nummer = invoiceNumber(invoice.number);
            Values values = invoice.more;
            // Invoices 5 and 6 get an empty date here, which is what marks them as never booked.
            values.push_back({"I_R_BUCH", invoice.booked});
            values.push_back({"I_RURI_DAT", invoice.dated});
            addInvoice(nummer, values);
            // Each position carries 2 of article 5, so a run that booked quantities back would
            // show up in that article's sold figure.
            addInvoicePosition(nummer, 1, {{"A_ART_ID", 5.0}, {"A_ANZAHL", 2.0}});
            addBelonging<dbMahnung>({{"RECHNR", nummer}, {"MAHN_ID", nummer}});
            addBelonging<dbBestaeti>({{"I_RECHNUM", nummer}});
        }
    }
    // Adds one record to the table of the given type. A failed ASSERT_TRUE leaves only this
    // helper, not the test that called it. The record is unlocked and the table closed so that the
    // run can lock the record itself.
    template <class Table>
    void addBelonging(const Values& values)
    {
        Table table;
        ASSERT_TRUE(table.append());
        write(table, values);
        ASSERT_TRUE(table.UNlock());
        table.Close();
    }

    // The invoice numbers (trailing digit) stored in `table`'s field, in record order.
    QString numbersIn(const char* table, const char* field) const
    {
        QString numbers;
        const QString file = QFileInfo(db::dataFile(QString::fromLatin1(table))).fileName();
        // Only the last digit is kept: invoice 12 reads as "2", and the result "2467" means that
        // four records are left.
        for (const StoredRecord& record : stored(file, {QString::fromLatin1(field)}))
            numbers += record.value(QString::fromLatin1(field)).right(1);
        return numbers;
    }
    // Runs the selection with the common cut-off and turns its record numbers into trailing
    // digits. With ohneBuch set, invoices that were never booked are considered too.
    static QString selected(bool ohneBuch)
    {
        dbRURIVerw invoices;
        QString numbers;
        for (const std::uint32_t recno : RURI_DEL_MEHR::selection(kCutOff, ohneBuch)) {
            invoices.GoTo(recno);
            numbers += invoices.I_RECHNUM.value().right(1);
        }
        invoices.Close();
        // Sorted because the selection follows its own walk through the table; the tests care
        // which invoices are chosen, not in which order.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Answers the cut-off question of the dialog with `typed` (null: cancelled).
    void expectCutOff(const QString& typed)
    {
        // The text is captured by value: the dialog opens later, when the caller's temporary
        // string is already gone.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [typed](dlgString& input) {
            EXPECT_EQ(input.windowTitle(), QStringLiteral("LÖSCHE GEBUCHTE-ALTRECHNUNGEN"));
            // The proposed date is 300 days before today, so it is computed here and not written
            // as a fixed text.
            EXPECT_EQ(input.control<FieldEdit>(QStringLiteral("SLE10"))->text(),
                      QString::fromStdString(Date::today().addDays(-300).toGerman()));
            // Null and empty differ here: only a null QString cancels the input, while an empty
            // one would be typed and confirmed.
            if (typed.isNull()) {
                input.pshAbbruch();
                return;
            }
            input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(typed);
            input.pshOK();
        });
    }
    // The dialog of the run: `drive` plays the user.
    void expectDeletion(std::function<void(DLGRECHDEL&)> drive)
    {
        // The callback runs while the dialog is open, so it may queue further boxes and inputs for
        // the buttons it presses.
        messages.expectDialog<DLGRECHDEL>(QStringLiteral("dlgRuriDel_VO"), [drive](DLGRECHDEL& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ALTRECHNUNGEN!"));
            drive(dialog);
        });
    }
    void runFromMenu() { shell.runCommand(QStringLiteral("ALTRECHDEL")); }

    // Makes the position file count `count` records (a sparse file: the records are never read).
    static void fakePositionCount(std::uint32_t count)
    {
        // Patches the dBASE header in place. The record count sits in bytes 4 to 7, the header
        // length in 8 and 9 and the record length in 10 and 11, all with the low byte first.
        const std::string path = db::dataFile(QStringLiteral("Ruri_Art.dbf")).toStdString();
        // Opening for both reading and writing keeps the existing content; for writing alone the
        // stream would empty the file and lose the header.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        unsigned char header[12];
        file.read(reinterpret_cast<char*>(header), sizeof header);
        const std::uint64_t headerLength = header[8] | (header[9] << 8);
        const std::uint64_t recordLength = header[10] | (header[11] << 8);
        // 500001 is 0x0007A121, so the bytes written are 21, A1, 07, 00 in hexadecimal.
        const unsigned char stored[4] = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                                         static_cast<unsigned char>(count >> 16), static_cast<unsigned char>(count >> 24)};
        file.seekp(4);
        file.write(reinterpret_cast<const char*>(stored), sizeof stored);
        // Closed before the resize so that the buffered header bytes are on disk when the length
        // is changed.
        file.close();
        // The length has to fit the claimed count: header, records and one byte for the end mark.
        // The product is computed in 64 bits because recordLength is, so large counts do not
        // overflow.
        std::filesystem::resize_file(path, headerLength + count * recordLength + 1);
    }
};

TEST_F(OldInvoices, ProgressStepWidthsGrowWithTheSelection)
{
    // The pairs sit on both sides of each limit: up to 10 the step is 1, up to 30 it is 2, up to
    // 50 it is 5, up to 100 it is 10, up to 500 it is 20, and 501 gives 100.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{1, 1},   {10, 1},  {11, 2},  {30, 2},   {31, 5},  {50, 5},
                                                              {51, 10}, {100, 10}, {101, 20}, {500, 20}, {501, 100}};
    for (const auto& [count, step] : cases)
        EXPECT_EQ(RURI_DEL_MEHR::stepWidth(count), step) << count;
}

// In order of booking the walk meets 3, 4, 1 and then 2, where it stops. Invoices 5 and 6 have no
// booking date and are judged by their invoice date instead, and only when asked for.
TEST_F(OldInvoices, TheCutOffSelectsWhatWasBookedBeforeItAndOnRequestWhatWasNeverBooked)
{
    addOldInvoices();
    // 1 booked the day before; 3 cancelled counts as booked; 4 has money open and stays; 2 booked on
    // the day ends the walk, so 7 is never reached.
    EXPECT_EQ(selected(false), QStringLiteral("13"));
    // 5 never booked (and nothing owed) and dated before the cut-off; 6 dated on the day stays.
    EXPECT_EQ(selected(true), QStringLiteral("135"));
}

TEST_F(OldInvoices, ThePositionFileMustHoldMoreRecordsThanTheThreshold)
{
    // Threshold 1 with no position and with one: no dialog, no message.
    runFromMenu();
    addInvoice(invoiceNumber(1), {{"I_R_BUCH", Date::fromYmd(2019, 1, 1)}});
    addInvoicePosition(invoiceNumber(1), 1);
    runFromMenu();
    messages.verify();
    // Two positions: the dialog comes; "Keine Altrechnugen LÖSCHEN" ends it with nothing done.
    addInvoicePosition(invoiceNumber(1), 2);
    // The threshold counts positions, not invoices: a single invoice with two positions is enough
    // to bring up the dialog.
    expectDeletion([](DLGRECHDEL& dialog) {
        EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("TXT1"))->text(), kMenuText);
        dialog.PSHABBRUCH();
    });
    runFromMenu();
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("1"));
}

TEST_F(OldInvoices, TheRegisterOffersTheDeletionAboveHalfAMillionPositions)
{
    const QString text = QStringLiteral("Sie haben viele Altrechnungen. Um die Programmgeschwindigkeit nicht zu behindern, "
                                        "sollten Sie GEBUCHTE Altrechnungen LÖSCHEN!");
    fakePositionCount(500000);
    // The constructor itself makes the offer, so a temporary object is enough. Exactly 500000
    // records are not more than the threshold, so nothing may appear; one more brings the dialog.
    RURI_DEL_MEHR(nullptr, 500000, text);
    messages.verify();
    fakePositionCount(500001);
    expectDeletion([&text](DLGRECHDEL& dialog) {
        EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("TXT1"))->text(), text);
        dialog.PSHABBRUCH();
    });
    RURI_DEL_MEHR(nullptr, 500000, text);
}

TEST_F(OldInvoices, TheCutOffMustLieBeforeToday)
{
    addOldInvoices();
    expectDeletion([this](DLGRECHDEL& dialog) {
        // Today is refused as well as tomorrow: the cut-off has to be strictly earlier than the
        // current day.
        for (const Date date : {Date::today(), Date::today().addDays(1)}) {
            expectCutOff(QString::fromStdString(date.toGerman()));
            messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Löschdatum muß kleiner sein..."));
            dialog.PSHOK();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(dialog.WAHL());
        }
        // A cancelled input and an impossible date leave the dialog open with nothing chosen.
        for (const QString& typed : {QString(), QStringLiteral("31.02.2011")}) {
            // No box is queued for these two cases, so unlike a date that is too late they have to
            // be turned down without a message.
            expectCutOff(typed);
            dialog.PSHOK();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(dialog.WAHL());
        }
        dialog.PSHABBRUCH();
    });
    runFromMenu();
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("1234567"));
}

TEST_F(OldInvoices, ARunDeletesTheSelectedInvoicesWithWhatBelongsToThemButLeavesTheStock)
{
    addOldInvoices();
    addStock(5, 100, 30);
    // Queues the answers for one run: the dialog first, then the date input that its PSHOK opens.
    // The flag is captured by value because choose has returned long before the dialog appears.
    const auto choose = [this](bool ohneBuch) {
        expectDeletion([ohneBuch](DLGRECHDEL& dialog) {
            dialog.control<QCheckBox>(QStringLiteral("CHKOHNEBUCH"))->setChecked(ohneBuch);
            dialog.PSHOK();
            EXPECT_TRUE(dialog.WAHL());
            EXPECT_EQ(dialog.VON(), kCutOff);
            EXPECT_EQ(dialog.OHNEBUCH(), ohneBuch);
        });
        expectCutOff(QString::fromStdString(kCutOff.toGerman()));
    };
    // "No" deletes nothing.
    choose(false);
    // Without the check box invoices 1 and 3 are chosen. Invoice 4 lies before the cut-off too but
    // has 50.00 open, so it is the one reported as kept. After No the closing message must not
    // come, and none is queued.
    messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                       QStringLiteral("Möchten Sie wirklich > 2 < Rechnung löschen?") + kOneKept, MessageAnswer::No);
    runFromMenu();
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("1234567"));

    choose(true);
    // The check box adds invoice 5, which makes three; 2, 4, 6 and 7 have to remain in all four
    // tables.
    messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                       QStringLiteral("Möchten Sie wirklich > 3 < Rechnung löschen?") + kOneKept, MessageAnswer::Yes);
    messages.expectBox(QStringLiteral("INFO"), kReorganise);
    runFromMenu();
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("2467"));
    EXPECT_EQ(numbersIn("Ruri_Art.dbf", "A_RECHNR"), QStringLiteral("2467"));
    EXPECT_EQ(numbersIn("Mahnung.DBF", "RECHNR"), QStringLiteral("2467"));
    EXPECT_EQ(numbersIn("BESTAETI.DBF", "I_RECHNUM"), QStringLiteral("2467"));
    // The three deleted positions held 2 each of article 5. Booking them back would leave 24 sold
    // instead of 30.
    EXPECT_EQ(sold(5).toNumber(), 30);

    // Nothing left to select but the invoice with money open.
    choose(false);
    // Of the remaining invoices only 4 was booked before the cut-off, and it is still open. The
    // run ends with this message and asks no question.
    messages.expectBox(QStringLiteral("INFO"), kNone + kOneKept);
    runFromMenu();
}

TEST_F(OldInvoices, AnInvoiceThatCannotBeLockedKeepsWhatBelongsToIt)
{
    addOldInvoices();
    // A second table object holding a record lock plays the other station. It has to keep the lock
    // until ALTDEL has returned.
    dbRURIVerw other;
    other.SETORDER(QStringLiteral("I03"));
    ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(invoiceNumber(1))));
    ASSERT_TRUE(other.superRLOCK());
    // Answering No gives up on this record instead of trying again; the run then carries on with
    // invoice 3.
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    messages.expectBox(QStringLiteral("INFO"), kReorganise);
    // The highest possible threshold keeps the constructor silent, since no file can hold more
    // records than that. ALTDEL then runs directly on the selection, invoices 1 and 3, with their
    // number passed along.
    RURI_DEL_MEHR(nullptr, std::numeric_limits<std::uint32_t>::max(), QString()).ALTDEL(RURI_DEL_MEHR::selection(kCutOff, false), 2);
    messages.verify();
    other.UNlock();
    other.Close();
    // Invoice 1 stays with its position, dunning record and confirmation, while 3 is gone from all
    // four tables. Deleting the dependants before the invoice was locked would leave 1 without
    // them.
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("124567"));
    EXPECT_EQ(numbersIn("Ruri_Art.dbf", "A_RECHNR"), QStringLiteral("124567"));
    EXPECT_EQ(numbersIn("Mahnung.DBF", "RECHNR"), QStringLiteral("124567"));
    EXPECT_EQ(numbersIn("BESTAETI.DBF", "I_RECHNUM"), QStringLiteral("124567"));
}

TEST_F(OldInvoices, AnInvoiceWithMoneyOpenIsKeptAndTheQuestionSaysSo)
{
    // A partly paid invoice, an unpaid one never booked, an overpaid one and a paid one, all old.
    const Date old = kCutOff.addDays(-100);
    // 278.46 - 139.23 = 139.23 is still to be paid.
    addInvoice(invoiceNumber(11), {{"I_RURI_DAT", old}, {"I_R_BUCH", old}, {"I_BRU_RURI", 278.46}, {"I_ZAHLT", 139.23},
                                   {"I_DIFF", 139.23}});
    // I_DIFF is not set here although 50.00 are unpaid. The invoice still has to count as open, so
    // that field alone cannot decide it.
    addInvoice(invoiceNumber(12), {{"I_RURI_DAT", old}, {"I_BRU_RURI", 50.0}});
    // Overpaid by 10.00. A negative difference counts as an open amount just like a positive one.
    addInvoice(invoiceNumber(13), {{"I_RURI_DAT", old}, {"I_R_BUCH", old}, {"I_BRU_RURI", 50.0}, {"I_ZAHLT", 60.0},
                                   {"I_DIFF", -10.0}});
    addInvoice(invoiceNumber(14), {{"I_RURI_DAT", old}, {"I_R_BUCH", old}, {"I_BRU_RURI", 119.0}, {"I_ZAHLT", 119.0}});
    // Besides giving the invoices a position, these four records exceed the menu's threshold of
    // one; otherwise the dialog would not come up.
    for (int number = 11; number <= 14; ++number)
        addInvoicePosition(invoiceNumber(number), 1);
    expectDeletion([](DLGRECHDEL& dialog) {
        dialog.control<QCheckBox>(QStringLiteral("CHKOHNEBUCH"))->setChecked(true);
        dialog.PSHOK();
    });
    expectCutOff(QString::fromStdString(kCutOff.toGerman()));
    // Three kept invoices call for the plural wording, so kOneKept does not fit here. Only 14,
    // which is fully paid, is offered for deletion.
    messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                       QStringLiteral("Möchten Sie wirklich > 1 < Rechnung löschen?\r\n\r\n3 Rechnungen bleiben "
                                      "erhalten, weil noch Beträge offen sind."),
                       MessageAnswer::Yes);
    messages.expectBox(QStringLiteral("INFO"), kReorganise);
    runFromMenu();
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("123"));
    EXPECT_EQ(invoiceText(invoiceNumber(11), "I_ZAHLT"), "139.23");
}

TEST_F(OldInvoices, AnInvoiceNotDatedYetIsNeverOld)
{
    // An empty date must not compare as earlier than the cut-off; otherwise an invoice still being
    // written would be chosen as soon as unbooked ones are included.
    addInvoice(invoiceNumber(8), {});                                          // made by hand, no date yet
    addInvoice(invoiceNumber(9), {{"I_RURI_DAT", kCutOff.addDays(-1)}});     // never booked, dated before
    EXPECT_EQ(selected(true), QStringLiteral("9"));
    // Neither invoice has a booking date, so nothing is chosen without the flag. Qt treats the
    // null string here as equal to an empty one.
    EXPECT_EQ(selected(false), QString());
}

// What another station holds stays; the run goes on with the rest, and an invoice without
// positions takes its dunning record and confirmation along.
TEST_F(OldInvoices, ADependantHeldByAnotherStationStaysAndTheRunGoesOn)
{
    addOldInvoices();
    // Invoice 8 gets no position, so its dunning record and confirmation must be found through the
    // invoice and not by way of a position.
    addInvoice(invoiceNumber(8), {{"I_R_BUCH", kCutOff.addDays(-300)}, {"I_RURI_DAT", kCutOff.addDays(-400)}});
    addBelonging<dbMahnung>({{"RECHNR", invoiceNumber(8)}, {"MAHN_ID", invoiceNumber(8)}});
    addBelonging<dbBestaeti>({{"I_RECHNUM", invoiceNumber(8)}});
    // Another station holds the position of 1, the dunning record of 3 and the confirmation of 8.
    dbRuri_Art positions;
    dbMahnung dunning;
    dbBestaeti confirmations;
    const std::tuple<DBGRUNDSERVER*, const char*, int> held[] = {
        {&positions, "RA01", 1}, {&dunning, "M05", 3}, {&confirmations, "A01", 8}};
    // Each of the three tables finds its record through its own index and locks it. The three
    // queued boxes are identical, so it does not matter in which order the run meets the locked
    // records.
    for (const auto& [table, tag, number] : held) {
        ASSERT_TRUE(table->SETORDER(QString::fromLatin1(tag)));
        ASSERT_TRUE(table->SEEK(platform::dataserver::FieldValue(invoiceNumber(number))));
        ASSERT_TRUE(table->superRLOCK());
        messages.expectBox(QStringLiteral("Achtung!"),
                           QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"), MessageAnswer::No);
    }
    messages.expectBox(QStringLiteral("INFO"), kReorganise);
    const std::vector<std::uint32_t> chosen = RURI_DEL_MEHR::selection(kCutOff, false);
    // Invoices 1, 3 and 8. The check stops the test early, since the queued boxes would make no
    // sense with another selection.
    ASSERT_EQ(chosen.size(), 3u);
    RURI_DEL_MEHR(nullptr, std::numeric_limits<std::uint32_t>::max(), QString()).ALTDEL(chosen, std::uint32_t(chosen.size()));
    messages.verify();
    for (const auto& entry : held) {
        std::get<0>(entry)->UNlock();
        std::get<0>(entry)->Close();
    }
    // All three invoices are gone, and in each dependent table just the held record outlives its
    // invoice: the position of 1, the dunning record of 3 and the confirmation of 8. This differs
    // from a locked invoice, which keeps everything that belongs to it.
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("24567"));
    EXPECT_EQ(numbersIn("Ruri_Art.dbf", "A_RECHNR"), QStringLiteral("124567"));
    EXPECT_EQ(numbersIn("Mahnung.DBF", "RECHNR"), QStringLiteral("234567"));
    EXPECT_EQ(numbersIn("BESTAETI.DBF", "I_RECHNUM"), QStringLiteral("245678"));
}

// Another station books a refund on a selected invoice while the question is open: money is open on
// it again, so the run keeps it and says so.
TEST_F(OldInvoices, AnInvoiceOpenedAgainMeanwhileIsKept)
{
    const Date old = kCutOff.addDays(-100);
    for (int number : {11, 12}) {
        addInvoice(invoiceNumber(number), {{"I_RURI_DAT", old}, {"I_R_BUCH", old}, {"I_BRU_RURI", 119.0}, {"I_ZAHLT", 119.0}});
        addInvoicePosition(invoiceNumber(number), 1);
    }
    // Taken before the refund, while both invoices are fully paid, so both are in the list handed
    // to ALTDEL later.
    const std::vector<std::uint32_t> chosen = RURI_DEL_MEHR::selection(kCutOff, false);
    ASSERT_EQ(chosen.size(), 2u);
    {
        dbRURIVerw station;
        ASSERT_TRUE(station.SETORDER(QStringLiteral("I03")) && station.SEEK(invoiceNumber(12)));
        // The refund is a payment of -19.00: the amount paid falls from 119.00 to 100.00, which
        // leaves 19.00 open.
        ASSERT_TRUE(PaymentBooking::book(station, old, Money::of(-19.0), QStringLiteral("Erstattung")));
        station.Close();
    }
    // No question is asked on this path, so the note about the kept invoice is attached to the
    // closing message.
    messages.expectBox(QStringLiteral("INFO"), kReorganise + kOneKept);
    // The list still names invoice 12, so ALTDEL has to look at the open amount again for the
    // record itself and cannot rely on the earlier selection.
    RURI_DEL_MEHR(nullptr, std::numeric_limits<std::uint32_t>::max(), QString()).ALTDEL(chosen, std::uint32_t(chosen.size()));
    messages.verify();
    EXPECT_EQ(numbersIn("RECHVERW.DBF", "I_RECHNUM"), QStringLiteral("2"));
    EXPECT_EQ(numbersIn("Ruri_Art.dbf", "A_RECHNR"), QStringLiteral("2"));
    EXPECT_EQ(invoiceText(invoiceNumber(12), "I_DIFF"), "19.00");
}

} // namespace
