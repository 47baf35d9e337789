/*
 * Reads and changes invoice records around a print, along with the delivery-note counter of the
 * settings record. The functions that write follow one path: find the invoice by its number, test
 * the field, lock the record, test the field again, assign, commit, unlock. Outcomes go back as
 * return values, so telling the user is left to the caller.
 */
#include "print/document_stamps.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbruriverw.h"

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;
using platform::runtime::Date;

namespace {

constexpr int kNumberWidth = 9;

// The invoice register in order I03 with the views' notification suspended while it is open.
class InvoiceByNumber {
public:
    explicit InvoiceByNumber(const QString& number)
    {
        m_table.SETORDER(QStringLiteral("I03"));
        m_table.SuspendNotification();
        m_found = !number.isEmpty() && m_table.SEEK(FieldValue(number.toUpper()));
    }
    // Runs on each way out of the functions below, so their early returns need not resume the
    // notification.
    ~InvoiceByNumber() { m_table.ResetNotification(); }
    InvoiceByNumber(const InvoiceByNumber&) = delete;
    InvoiceByNumber& operator=(const InvoiceByNumber&) = delete;

    bool found() const { return m_found; }
    // Callers ask found() first: after a failed SEEK no invoice stands behind the pointer.
    dbRURIVerw* operator->() { return &m_table; }

private:
    dbRURIVerw m_table;
    bool m_found = false;
};

// The next delivery-note number of the settings record, written back under its lock; empty when
// the lock was refused or the number no longer fits.
QString drawDeliveryNoteNumber()
{
    dbSYSdbf settings;
    if (!settings.GoTop() || settings.EoF() || !settings.RLOCK())
        return {};
    bool numeric = false;
    const qint64 last = settings.S_LIEFER.value().trimmed().toLongLong(&numeric);
    // "000000041" gives 000000042; a stored text that is not a number counts as 0 and gives
    // 000000001.
    QString number = QStringLiteral("%1").arg((numeric ? last : 0) + 1, kNumberWidth, 10, QLatin1Char('0'));
    // After 999999999 the text has ten digits, and the || stops before anything is assigned.
    // Otherwise the value assign() returns must match the number, or none is handed out.
    if (number.size() > kNumberWidth || settings.S_LIEFER.assign(number).trimmed() != number)
        number.clear();
    settings.Commit();
    settings.UNlock();
    return number;
}

} // namespace

DocumentStamps::Stamp DocumentStamps::stampInvoiceDate(const QString& number, Date today)
{
    InvoiceByNumber invoice(number);
    if (!invoice.found())
        return Stamp::Missing;
    // Tested without the lock first, so an invoice that is already dated is not locked at all.
    if (!invoice->I_RURI_DAT.value().isEmpty())
        return Stamp::Kept;
    if (!invoice->RLOCK())
        return Stamp::Refused;
    // The lock has read the record again: another station may have dated it meanwhile.
    Stamp stamp = Stamp::Kept;
    if (invoice->I_RURI_DAT.value().isEmpty())
        stamp = invoice->I_RURI_DAT.assign(today) == today ? Stamp::Stamped : Stamp::Refused;
    invoice->Commit();
    invoice->UNlock();
    return stamp;
}

bool DocumentStamps::unstampInvoiceDate(const QString& number, Date stamped)
{
    InvoiceByNumber invoice(number);
    // A date other than `stamped` belongs to somebody else's change and stays; the test is
    // repeated once the lock is held.
    if (!invoice.found() || invoice->I_RURI_DAT.value() != stamped || !invoice->RLOCK())
        return false;
    const bool taken = invoice->I_RURI_DAT.value() == stamped && invoice->I_RURI_DAT.assign(Date()).isEmpty();
    invoice->Commit();
    invoice->UNlock();
    return taken;
}

DocumentStamps::DeliveryNote DocumentStamps::prepareDeliveryNote(const QString& number, Date today)
{
    InvoiceByNumber invoice(number);
    if (!invoice.found())
        return DeliveryNote::Missing;
    if (!invoice->I_LIEF_NR.value().trimmed().isEmpty())
        return DeliveryNote::Ready;
    if (!invoice->RLOCK())
        return DeliveryNote::Refused;
    // Read again under the lock: another station may have given the number meanwhile.
    if (invoice->I_LIEF_NR.value().trimmed().isEmpty()) {
        const QString drawn = drawDeliveryNoteNumber();
        if (drawn.isEmpty()) {
            // Nothing has been assigned yet, so the lock goes back without a Commit.
            invoice->UNlock();
            return DeliveryNote::NoNumber;
        }
        invoice->I_LIEF_NR.assign(drawn);
    }
    if (invoice->I_LIEF_DAT.value().isEmpty())
        invoice->I_LIEF_DAT.assign(today);
    invoice->Commit();
    invoice->UNlock();
    return DeliveryNote::Ready;
}

bool DocumentStamps::confirmationExists(const QString& number)
{
    dbBestaeti confirmations;
    return !number.isEmpty() && confirmations.SEEK(FieldValue(number.toUpper()));
}

QStringList DocumentStamps::bookedInvoices(Date from, Date to, int limit, bool& more)
{
    more = false;
    QStringList numbers;
    dbRURIVerw invoices;
    invoices.SETORDER(QStringLiteral("I04"));
    invoices.SuspendNotification();
    invoices.ORDERSCOPE(ScopeEnd::Top, FieldValue(QString::fromStdString(from.toKey())));
    invoices.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(QString::fromStdString(to.toKey())));
    for (invoices.GoTop(); !invoices.EoF(); invoices.Skip()) {
        // Tested before the number is added: with a limit of 100, exactly 100 invoices end the
        // loop at EoF and `more` stays false; only a 101st sets it.
        if (numbers.size() >= limit) {
            more = true;
            break;
        }
        numbers << invoices.I_RECHNUM.value().toUpper();
    }
    invoices.ResetNotification();
    return numbers;
}
