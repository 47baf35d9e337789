/*
 * Writes test invoices, positions and stock records straight into their tables and reads them back
 * after the window has worked on them. Each of these helpers opens its own table object and closes
 * it before returning, so a read gets the stored values and not what the window has in memory. The
 * other helpers drive the window itself: open() must come first, because show() and select() work
 * through the window it creates. Dialog answers are queued before the command that opens the
 * dialog.
 */
#include "invoice_fixture.h"

#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbbestand.h"
#include "invoices/dtadlgrechart_edit.h"
#include "invoices/invoice_windows.h"
#include "platform/gui/field_edit.h"

#include <gtest/gtest.h>

namespace telv::test {

using platform::dataserver::FieldValue;

InvoiceFixture::InvoiceFixture()
{
    // No warnings of the calculation about positions without prices.
    settings({{"S_STR1", "000000040"}, {"S_STR6", "00000"}});
}

void InvoiceFixture::addInvoice(const QString& rechnum, const Values& values)
{
    dbRURIVerw table;
    ASSERT_TRUE(table.append());
    write(table, {{"I_RECHNUM", rechnum}, {"I_WAEHRUNG", "EUR"}, {"I_LEER6", "-Gutschrift"}});
    // The given values are written after the defaults, so a field named in both ends up with the
    // caller's value.
    write(table, values);
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

void InvoiceFixture::addInvoicePosition(const QString& rechnum, int position, const Values& values)
{
    dbRuri_Art table;
    ASSERT_TRUE(table.append());
    write(table, {{"A_RECHNR", rechnum}, {"A_POSITION", position}, {"A_ANZAHL", 1.0}, {"A_MWST", 19.0},
                  {"A_EINHEIT", "Stk"}});
    write(table, values);
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

void InvoiceFixture::addStock(double artId, double grund, double ist, double min)
{
    dbBESTAND table;
    ASSERT_TRUE(table.append());
    write(table, {{"B_ART_NR", artId}, {"B_LA_GRUND", grund}, {"B_LA_IST", ist}, {"B_LA_MIN", min}});
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

FieldValue InvoiceFixture::sold(double artId) const
{
    dbBESTAND table;
    // The value is fetched before the table is closed. Without a stock record the result is NIL,
    // which differs from a sold total of 0.
    const FieldValue value = table.seekArticle(artId) ? table.FIELDGET("B_LA_IST") : FieldValue();
    table.Close();
    return value;
}

FieldValue InvoiceFixture::invoiceField(const QString& rechnum, const char* field) const
{
    dbRURIVerw table;
    FieldValue value;
    // Order I03 is keyed by the invoice number. If the order cannot be set or the number is not
    // found, the value stays NIL.
    if (table.SETORDER(QStringLiteral("I03")) && table.SEEK(FieldValue(rechnum), false))
        value = table.FIELDGET(QString::fromLatin1(field));
    table.Close();
    return value;
}

QString InvoiceFixture::invoiceText(const QString& rechnum, const char* field) const
{
    const FieldValue value = invoiceField(rechnum, field);
    // A missing invoice gives a marker instead of an empty text, so a test can tell it from an
    // empty field.
    if (value.isNil())
        return QStringLiteral("<none>");
    using Kind = FieldValue::Kind;
    if (value.kind() == Kind::Date)
        return value.toDate().isEmpty() ? QString() : QString::fromStdString(value.toDate().toGerman());
    // Ids and position numbers come out with decimals as well, so 11 reads "11.00".
    if (value.kind() == Kind::Number)
        return QString::number(value.toNumber(), 'f', 2);
    return value.toText().trimmed();
}

std::vector<StoredRecord> InvoiceFixture::invoicePositions(const QString& rechnum, const QStringList& fields) const
{
    // The invoice number is always read, since the filter below needs it. It is removed again
    // unless the caller asked for it, so the records compare equal to ones listing only the
    // requested fields.
    QStringList all = fields;
    all << QStringLiteral("A_RECHNR");
    std::vector<StoredRecord> positions;
    for (StoredRecord record : stored(QStringLiteral("Ruri_Art.dbf"), all)) {
        if (record.value(QStringLiteral("A_RECHNR")) != rechnum)
            continue;
        if (!fields.contains(QStringLiteral("A_RECHNR")))
            record.remove(QStringLiteral("A_RECHNR"));
        positions.push_back(record);
    }
    return positions;
}

std::vector<int> InvoiceFixture::invoicePositionNumbers(const QString& rechnum) const
{
    std::vector<int> numbers;
    // Stored numbers arrive as text such as "2.00", which a direct conversion to an integer would
    // reject, so they go through a double.
    for (const StoredRecord& record : invoicePositions(rechnum, {QStringLiteral("A_POSITION")}))
        numbers.push_back(int(record.value(QStringLiteral("A_POSITION")).toDouble()));
    return numbers;
}

DTARECHVERW* InvoiceFixture::open(bool edit)
{
    window = new DTARECHVERW(&shell);
    shell.showChild(window);
    if (edit)
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    return window;
}

void InvoiceFixture::show(const QString& rechnum, DTARECHVERW* other)
{
    DTARECHVERW* shown = other ? other : window;
    // The search reacts only on the list page, so that page comes first, then the invoice-number
    // order, then the text, which starts the search. The number is checked before switching to the
    // edit page, so a failed search is reported here.
    shown->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    shown->search().choose(3);
    shown->control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"))->setText(rechnum);
    ASSERT_EQ(shown->invoices().I_RECHNUM.value(), rechnum);
    shown->MENUCOMMAND(QStringLiteral("PSHTAB2"));
}

void InvoiceFixture::select(int number)
{
    dbRuri_Art& positions = window->positions();
    // This moves the window's own position table, and returning at the match leaves it there for
    // the next command. Without a match the table is at its end and the test is marked as failed
    // but goes on.
    for (positions.GoTop(); !positions.EoF(); positions.Skip(1))
        if (int(positions.A_POSITION.value()) == number)
            return;
    ADD_FAILURE() << "no position " << number;
}

void InvoiceFixture::expectEditor(std::function<void(DTADLGRECHART_EDIT&)> drive)
{
    // The function is copied into the lambda because the editor opens only later. It is tested
    // before the call, since calling an empty std::function throws, and the editor is closed
    // afterwards in either case.
    messages.expectDialog<DTADLGRECHART_EDIT>(QStringLiteral("dtadlgRuriArt_Edit_VO"), [drive](DTADLGRECHART_EDIT& editor) {
        if (drive)
            drive(editor);
        editor.PSHENDE();
    });
}

InvoicesRegistered::InvoicesRegistered()
{
    registerInvoices();
}

QString invoiceNumber(int number)
{
    // Pads with zeros on the left to nine digits, so 41 becomes "000000041"; a longer number is
    // not cut.
    return QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0'));
}

} // namespace telv::test
