/*
 * Issues numbers from single fields of the settings record. Each public method hands its field and
 * a step function to one shared routine, which locks, steps, writes and commits; a step that
 * returns NIL ends the draw without a write. The invoice number adds a veto that searches the
 * invoice register before the write, and giving a number back is the same draw with a step that
 * counts down.
 */
#include "db/base/settingscounters.h"

#include "db/base/datafolder.h"
#include "db/base/dbsysdbf.h"
#include "platform/gui/message_service.h"

#include <functional>

using platform::dataserver::FieldValue;

namespace {

// Whether the invoice register already holds the invoice number, through its tag I03 (the
// upper-cased number). An unknown answer (no register, no tag) counts as held.
bool registerHolds(const QString& number)
{
    DBGRUNDSERVER invoices(db::dataFile(QStringLiteral("RECHVERW.DBF")), {}, {}, {});
    // Answering true here vetoes the draw, so an unreachable register brings up the same box as a
    // number that is really taken. The order is set before SEEK because the search runs in the
    // active one.
    if (!invoices.Used() || !invoices.SETORDER(QStringLiteral("I03")))
        return true;
    const bool found = invoices.SEEK(number.toUpper());
    invoices.Close();
    return found;
}

// Lock, read, add one, let `refuse` veto, write, commit, unlock. The written value, or NIL.
FieldValue draw(const char* field, const std::function<FieldValue(const FieldValue&)>& next,
                const std::function<bool(const FieldValue&)>& refuse = {})
{
    dbSYSdbf settings;
    FieldValue issued;
    if (!settings.Used())
        return issued;
    // A table without a record has nothing to lock or count, so it ends like a failed lock.
    if (settings.EoF() || !settings.RLOCK()) {
        settings.Close();
        return issued;
    }
    const FieldValue current = settings.FIELDGET(QString::fromLatin1(field));
    const FieldValue value = current.isNil() ? FieldValue() : next(current);
    // The chain stops at the first failure, and `issued` is set only at its end. The veto stands
    // before FIELDPUT, so a refused number never reaches the record.
    if (!value.isNil() && !(refuse && refuse(value)) && !settings.FIELDPUT(QString::fromLatin1(field), value).isNil()
        && settings.Commit())
        issued = value;
    // Released only after the commit, so the next station to get the lock reads the new value.
    settings.UNlock();
    settings.Close();
    return issued;
}

FieldValue nextTextCounter(const FieldValue& stored)
{
    // A stored "000000041" gives "000000042"; "999999999" would give 1000000000, which is above
    // kLargest, so the result is NIL.
    const std::int64_t next = SettingsCounters::textCounterValue(stored.toText()) + 1;
    return next > SettingsCounters::kLargest ? FieldValue() : FieldValue(SettingsCounters::nineDigits(next));
}

FieldValue nextNumber(const FieldValue& stored, double largest)
{
    const double next = stored.toNumber() + 1;
    return next > largest ? FieldValue() : FieldValue(next);
}

} // namespace

std::int64_t SettingsCounters::textCounterValue(const QString& stored)
{
    std::int64_t value = 0;
    for (const QChar c : stored.trimmed()) {
        // Stopping once the value has passed kLargest keeps a long digit string from overflowing:
        // it ends with ten digits at most, still too large for another number to be issued. "12A7"
        // gives 12.
        if (!c.isDigit() || value > kLargest)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString SettingsCounters::nineDigits(std::int64_t number)
{
    return QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0'));
}

std::optional<QString> SettingsCounters::invoiceNumber()
{
    const FieldValue issued = draw("S_STR1", nextTextCounter, [](const FieldValue& number) {
        if (!registerHolds(number.toText()))
            return false;
        platform::gui::infoBox(QStringLiteral("ACHTUNG!!!"), QStringLiteral("Rechnungsnummer schon vorhanden!\r\n")
                                                                  + QStringLiteral("Ändern Sie die Einstellung der Rechnungsnummer."));
        return true;
    });
    return issued.isNil() ? std::nullopt : std::optional<QString>(issued.toText());
}

bool SettingsCounters::giveBackInvoiceNumber(const QString& number)
{
    const std::int64_t value = textCounterValue(number);
    // The test for 0 keeps the counter from going below zero and turns away text without leading
    // digits. With `number` "000000042" a stored 42 becomes "000000041"; a stored 43 makes the
    // step return NIL, so nothing is written and the result is false.
    return value > 0 && !draw("S_STR1", [&](const FieldValue& stored) {
                             return textCounterValue(stored.toText()) == value ? FieldValue(nineDigits(value - 1))
                                                                               : FieldValue();
                         }).isNil();
}

std::optional<QString> SettingsCounters::deliveryNoteNumber()
{
    const FieldValue issued = draw("S_LIEFER", nextTextCounter);
    return issued.isNil() ? std::nullopt : std::optional<QString>(issued.toText());
}

double SettingsCounters::orderNumber()
{
    // Order numbers are stored as 9 digits by the order windows.
    return draw("S_N5", [](const FieldValue& v) { return nextNumber(v, double(kLargest)); }).toNumber();
}

std::optional<std::int64_t> SettingsCounters::articleId()
{
    const FieldValue issued = draw("S_ART_ID", [](const FieldValue& v) { return nextNumber(v, double(kLargest)); });
    return issued.isNil() ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(issued.toNumber()));
}
