/*
 * Changes which customers an invoice's addresses point to. ANSCHRIFTAENDERUNG picks the field from
 * the kind, opens the customer display with notices on the steps the invoice has been through, and
 * writes the number chosen there. LEERE_KUNDENNUMMERN copies the invoice customer into the
 * delivery and confirmation fields that are empty. Both read the current record through field()
 * and call m_saveWin before a RecordWriter changes it.
 */
#include "invoices/address_change.h"

#include "db/master/dbkunden.h"
#include "invoices/confirmation_actions.h"
#include "invoices/dunning_actions.h"
#include "invoices/invoice_register.h"
#include "platform/gui/message_service.h"
#include "shell/ddlgkundenanzeige.h"
#include "shell/record_writer.h"

#include <optional>

using platform::dataserver::FieldValue;
using platform::gui::FieldChange;

namespace {

struct Address {
    const char* kind;
    const char* field;  // the customer number of that address
    const char* caption;
};

constexpr Address kAddresses[] = {
    {"R", "I_KUNNR", "Rechnungsanschrift"},
    {"L", "I_LIEFKUN", "Lieferscheinanschrift"},
    {"B", "I_BESTKUN", "Bestätigungsanschrift"},
};

// The register's name of a customer of the customer file; nullopt when it is not there.
std::optional<QString> registerName(const QString& nummer)
{
    // Stays nullopt when the order or the seek fails, so the caller can tell a missing customer
    // from one with an empty name.
    std::optional<QString> name;
    dbkunden customers;
    // The number is upper-cased for the seek only; the caller stores it as it was chosen.
    if (customers.SETORDER(QStringLiteral("K01")) && customers.SEEK(FieldValue(nummer.toUpper()))) {
        const QString last = customers.K_NACHNAME.value().trimmed() + QLatin1Char(' ') + customers.K_NACHERW.value().trimmed();
        name = InvoiceRegister::kunName(last, customers.K_VORNAME.value());
    }
    customers.Close();
    return name;
}

} // namespace

AddressChange::AddressChange(QWidget& window, DBGRUNDSERVER& invoices, std::function<bool()> saveWin,
                             ConfirmationActions& confirmations, DunningActions& dunning)
    : m_window(window)
    , m_invoices(invoices)
    , m_saveWin(std::move(saveWin))
    , m_confirmations(confirmations)
    , m_dunning(dunning)
{
}

QString AddressChange::field(const char* name) const
{
    // Past the last record the text is empty, which the callers treat like a missing number.
    // Trimming keeps padding blanks out of the comparisons.
    return m_invoices.EoF() ? QString() : m_invoices.FIELDGET(name).toText().trimmed();
}

bool AddressChange::ANSCHRIFTAENDERUNG(const QString& kind)
{
    const Address* address = nullptr;
    for (const Address& candidate : kAddresses)
        if (kind == QLatin1String(candidate.kind))
            address = &candidate;
    QString shown = address ? field(address->field) : QString();
    // An address without its own customer shows the invoice customer. With I_KUNNR 1000 and
    // I_LIEFKUN empty, "L" shows 1000; choosing 1000 still writes it, because the later comparison
    // is with the stored empty field.
    if (address && shown.isEmpty())
        shown = field("I_KUNNR");
    if (shown.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("Hinweis"), QStringLiteral("Keine Kundennummer vorhanden!"));
        return false;
    }
    // This call also refreshes the confirmation date on the edit page, even if the dialog is then
    // cancelled.
    const bool confirmed = m_confirmations.CHECK_BESTAETIGUNG();
    const bool dunned = m_dunning.MAHNBOTTENCHECK();
    const auto notice = [](bool done, const char* text) { return done ? QString::fromUtf8(text) : QString(); };
    const std::array<QString, 4> notices{
        notice(!m_invoices.FIELDGET("I_RURI_DAT").toDate().isEmpty(), "Rechnungen vorhanden!"),
        notice(dunned, "Mahnungen sind Vorhanden!"), notice(confirmed, "Bestätigung ist Vorhanden!"),
        notice(!m_invoices.FIELDGET("I_LIEF_DAT").toDate().isEmpty(), "Lieferschein vorhanden!")};
    QString nummer;
    {
        DDLGKUNDENANZEIGE display(&m_window, shown, QString::fromUtf8(address->caption), notices);
        display.Show();
        nummer = display.KUNDENNUMMER().trimmed();
    }
    // Cancelled, or the address stays the one stored.
    if (nummer.isEmpty() || nummer == field(address->field))
        return false;
    std::vector<FieldChange> changes{{QString::fromLatin1(address->field), nummer}};
    // Number and name go into one list so that a single write keeps them together. A customer that
    // is not found ends the change here, before anything is saved.
    if (QLatin1String(address->field) == QLatin1String("I_KUNNR")) {
        const std::optional<QString> name = registerName(nummer);
        if (!name)
            return false;
        changes.push_back({QStringLiteral("I_KUNNAME"), *name});
    }
    m_saveWin();
    return RecordWriter(m_invoices).write(changes);
}

void AddressChange::LEERE_KUNDENNUMMERN()
{
    // Nothing to copy or nothing to fill: leaves before the save and the lock.
    if (field("I_KUNNR").isEmpty() || (!field("I_LIEFKUN").isEmpty() && !field("I_BESTKUN").isEmpty()))
        return;
    m_saveWin();
    // Read again under the lock: another station may have filled one meanwhile.
    RecordWriter(m_invoices).update([this] {
        // Only fields still empty are listed: I_KUNNR 1000, I_LIEFKUN empty and I_BESTKUN 2000
        // give the one change I_LIEFKUN = 1000.
        std::vector<FieldChange> changes;
        const QString kunnr = field("I_KUNNR");
        for (const char* name : {"I_LIEFKUN", "I_BESTKUN"})
            if (field(name).isEmpty())
                changes.push_back({QString::fromLatin1(name), kunnr});
        return changes;
    });
}
