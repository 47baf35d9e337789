/*
 * Asks for a customer number until a free one is given, then writes it into a new or the current
 * customer. The question looks for duplicates in a table object of its own, while giveNumber
 * writes through the caller's table and starts over when the number was taken in between. Number 0
 * means "none" throughout and ends both loops.
 */
#include "customers/customer_numbers.h"

#include "platform/gui/message_service.h"
#include "util/dlgstring.h"

using platform::dataserver::Notification;
using NumberWrite = dbkunden::NumberWrite;

namespace {

void refuseTaken(std::uint32_t number)
{
    platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Kundenummer: ") + dbkunden::numberText(int(number))
                                                       + QStringLiteral(" gibt es schon. Geben Sie eine andere Nummer ein!"));
}

// The number the user types, proposing `proposal`; 0 for none.
std::uint32_t askNumber(const QString& proposal, QWidget* owner)
{
    dlgString dialog(owner);
    dialog.Laenge(5);
    dialog.Vorgabe(proposal);
    dialog.Maske(QStringLiteral("99999"));
    dialog.Caption(QStringLiteral("Kundennummer"));
    dialog.txt(QStringLiteral("Kundennummer: "));
    dialog.Show();
    // toUInt gives 0 for empty or non-numeric text, so those count as no number, just like a typed
    // 0.
    return dialog.rueck().trimmed().toUInt();
}

// Gives a number through `give` until it is written or the user gives none; a number another
// station took meanwhile is refused like one that existed. The customers' views hear of it once.
template <typename Give>
bool giveNumber(dbkunden& customers, const QString& preset, QWidget* owner, Notification change, Give give)
{
    for (;;) {
        const std::uint32_t number = NEUE_KUNDEN_NUMMER(preset, owner);
        if (number == 0)
            return false;
        // Holds back the notifications of the single write steps; the one sent below replaces
        // them.
        customers.SuspendNotification();
        const NumberWrite written = give(int(number));
        customers.ResetNotification();
        // If nothing was written the views still get RecordMoved, since the attempt may have left
        // them on another record.
        customers.server().notify(written == NumberWrite::Written ? change : Notification::RecordMoved);
        // Only Taken asks again; any other failure ends the loop with false.
        if (written != NumberWrite::Taken)
            return written == NumberWrite::Written;
        refuseTaken(number);
    }
}

} // namespace

std::uint32_t NEUE_KUNDEN_NUMMER(const QString& preset, QWidget* owner)
{
    // A separate table object keeps the caller's record and order where they are while this one
    // searches.
    dbkunden numbers;
    numbers.SETORDER(QStringLiteral("K01"));
    numbers.SuspendNotification();
    numbers.GoTop();
    numbers.GoBottom();
    QString proposal;
    if (!preset.isEmpty()) {
        proposal = QString::number(preset.trimmed().toUInt());
    } else {
        // In number order the last record holds the highest number: "00412" gives 412 and the
        // proposal "413". An empty table counts as 0 and proposes "1".
        const int highest = numbers.EoF() ? 0 : numbers.K_NUMMER.value().trimmed().toInt();
        if (highest < dbkunden::kHighestNumber)
            proposal = QString::number(highest + 1);
    }
    std::uint32_t number = 0;
    for (;;) {
        number = askNumber(proposal, owner);
        // The lookup needs the number in its stored form, hence numberText, and relies on the
        // order K01 set above.
        if (number == 0 || !numbers.SEEK(platform::dataserver::FieldValue(dbkunden::numberText(int(number))), false))
            break;
        refuseTaken(number);
    }
    numbers.ResetNotification();
    numbers.Close();
    return number;
}

std::uint32_t CustomerNumbers::appendNew(dbkunden& customers, QWidget* owner)
{
    const bool appended = giveNumber(customers, QString(), owner, Notification::RecordAppended,
                                     [&customers](int number) { return customers.appendNumbered(number); });
    return appended ? customers.RECNO() : 0;
}

void CustomerNumbers::change(dbkunden& customers, QWidget* owner)
{
    // The current number becomes the proposal, stripped of leading zeros: "00412" is offered as
    // "412".
    const QString current = customers.K_NUMMER.value().trimmed();
    if (current.isEmpty() || customers.EoF())
        return;
    platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                           QStringLiteral("Sie wollen eine bestehende Kundennummer ÄNDERN? Denken Sie an evtl. "
                                          "Aufträge und Rechnungen!"));
    giveNumber(customers, current, owner, Notification::FieldChanged,
               [&customers](int number) { return customers.renumber(number); });
}
