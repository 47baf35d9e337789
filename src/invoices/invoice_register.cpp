/*
 * Creates invoices and undoes what hangs on them across several tables. A new invoice draws its
 * number first, then fills a record, and hands the number back if the record fails. Removal and
 * cancellation turn the invoice number into a key, gather the matching record numbers and only
 * then delete, while BESTAND corrects the stock. The tables deleted from are opened here for each
 * call, but the register table in which an invoice is appended belongs to the caller.
 */
#include "invoices/invoice_register.h"

#include "articles/bestand.h"
#include "db/base/settingscounters.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/keylookup.h"
#include "db/settings/dbmahnung.h"
#include "platform/gui/message_service.h"
#include "util/getsysdbf.h"

#include <functional>
#include <vector>

using platform::dataserver::FieldValue;

namespace {

constexpr int kNameWidth = 40;

// The records of `table` whose `field` is the number, along `tag`.
std::vector<std::uint32_t> recordsOf(DBGRUNDSERVER& table, const char* tag, const char* field, const QString& key)
{
    // `key` must already have gone through db::numberKey, because the walk compares it with the
    // field in that form. The tag has to order the table by that field, since the loop ends at the
    // first record with another number. A failed order or seek gives an empty list.
    std::vector<std::uint32_t> records;
    if (!table.SETORDER(QString::fromLatin1(tag)) || !table.SEEK(FieldValue(key)))
        return records;
    for (; !table.EoF() && db::numberKey(table.FIELDGET(field).toText()) == key; table.Skip(1))
        records.push_back(table.RECNO());
    return records;
}

// Deletes the records of `table` whose `field` is the number and that `doomed` chooses (all of
// them without it).
template <class Table>
void removeAllOf(const char* tag, const char* field, const QString& key,
                 const std::function<bool(Table&)>& doomed = {})
{
    Table table;
    table.SuspendNotification();
    // Deleting from a finished list keeps the walk independent of the changes. `doomed` is asked
    // only after GoTo, so it judges the record as it stands now.
    for (const std::uint32_t recno : recordsOf(table, tag, field, key))
        if (table.GoTo(recno) && !table.EoF() && (!doomed || doomed(table)))
            table.DELETE();
    table.ResetNotification();
    table.Close();
}

} // namespace

QString InvoiceRegister::kunName(const QString& name, const QString& vorname)
{
    // The last argument makes leftJustified cut as well as pad. "Muster " and " Max" become
    // "Muster Max", 10 characters followed by 30 blanks.
    return (name.trimmed() + QLatin1Char(' ') + vorname.trimmed()).leftJustified(kNameWidth, QLatin1Char(' '), true);
}

std::optional<QString> InvoiceRegister::appendByHand(dbRURIVerw& invoices, const Customer& customer)
{
    // The number comes before the record, so each failure from here on has to deal with a number
    // already drawn.
    const std::optional<QString> number = SettingsCounters::invoiceNumber();
    if (!number)
        return std::nullopt;
    const QString name = kunName(customer.name, customer.vorname);
    bool made = invoices.append();
    if (made) {
        const std::pair<const char*, FieldValue> values[] = {
            {"I_IDENT", *number},
            {"I_RECHNUM", *number},
            {"I_ERSTELLT", platform::runtime::Date::today()},
            {"I_KUNNR", customer.nummer},
            {invoices.creditCaption().name(), QStringLiteral("-Gutschrift")},
            {"I_KUNNAME", name},
            {"I_AUFTRAG", QStringLiteral("000000000")},
            {"I_RURI_MOD", QStringLiteral("PAUSCAL")},
            {"I_WAEHRUNG", GETSYSDBF(QStringLiteral("S_STR9")).toText()},
        };
        // After the first field that cannot be written `made` stays false and the remaining fields
        // are skipped.
        for (const auto& [field, value] : values)
            made = made && !invoices.FIELDPUT(field, value).isNil();
        // Commit stands on the left of && so that it runs even when a field has failed.
        made = invoices.Commit() && made;
        invoices.Skip(0);
        invoices.UNlock();
        // A record begun but not filled is no invoice.
        if (!made && !invoices.EoF())
            invoices.DELETE();
    }
    if (made)
        return number;
    // Reached only when no invoice was made. If the number cannot be returned, the user is told
    // about the gap.
    if (!SettingsCounters::giveBackInvoiceNumber(*number))
        platform::gui::infoBox(QStringLiteral("ACHTUNG!!!"),
                               QStringLiteral("Die Rechnungsnummer ") + *number
                                   + QStringLiteral(" wurde vergeben, aber keine Rechnung angelegt."));
    return std::nullopt;
}

void InvoiceRegister::removeBelongings(const QString& rechnum, Stock quantities)
{
    const QString key = db::numberKey(rechnum);
    // An empty key would otherwise go on to the deletes below.
    if (key.isEmpty())
        return;
    struct Sold {
        std::uint32_t artId;
        double anzahl;
        QString artNr;
    };
    // Quantities are gathered while the positions are deleted and booked only after that table is
    // closed.
    std::vector<Sold> sold;
    {
        dbRuri_Art positions;
        positions.SuspendNotification();
        for (const std::uint32_t recno : recordsOf(positions, "RA01", "A_RECHNR", key)) {
            if (!positions.GoTo(recno) || positions.EoF())
                continue;
            // Copied before the delete, since the stock booking needs the values when the record
            // is gone. Positions with article id 0 are deleted too, but book no stock.
            const Sold item{std::uint32_t(positions.A_ART_ID.value()), positions.A_ANZAHL.value(),
                            positions.A_ART_NR.value()};
            // Only what was deleted goes back into stock.
            if (positions.DELETE() && item.artId != 0 && quantities == Stock::Restore)
                sold.push_back(item);
        }
        positions.ResetNotification();
        positions.Close();
    }
    for (const Sold& item : sold) {
        BESTAND stock;
        stock.ART_ID(item.artId);
        stock.ART_NO(item.artNr);
        // The sign is turned to reverse the sale: a position of 3 is booked as -3, one of -2 as 2.
        stock.ANZ(-item.anzahl);
        stock.ZEZEDAZO_ANZAHL_NEU();
    }
    removeAllOf<dbMahnung>("M05", "RECHNR", key);
    removeAllOf<dbBestaeti>("A01", "I_RECHNUM", key);
}

QString InvoiceRegister::cancellationChanged(const QString& rechnum, bool cancelled)
{
    // The two directions are not mirror images. Cancelling returns an empty text and deletes open
    // dunning entries; taking the cancellation back books the articles out again and returns the
    // stock message, but does not bring those entries back.
    BESTAND stock;
    stock.RECHNUM(rechnum);
    if (!cancelled) {
        stock.ANGEBOT_ZEZEDAZO();
        return stock.MELDUNG();
    }
    // The stock is returned before the key is checked, so an empty key skips only the dunning
    // entries.
    stock.giveBackInvoice();
    const QString key = db::numberKey(rechnum);
    if (key.isEmpty())
        return {};
    // Settled entries ("F", "E") stay as the record of what was sent.
    removeAllOf<dbMahnung>("M05", "RECHNR", key, std::function<bool(dbMahnung&)>([](dbMahnung& entry) {
        const QString flag = entry.BE_FLAG.value().toText().trimmed();
        return flag.isEmpty() || flag == QLatin1String("Z");
    }));
    return {};
}
