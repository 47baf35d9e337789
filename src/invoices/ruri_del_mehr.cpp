/*
 * Runs a bulk deletion in two passes over the invoice register. The constructor drives it: it
 * compares the position count with the threshold, takes the cut-off date from the dialog, lets
 * selection() collect record numbers without changing anything, and hands them to ALTDEL() after a
 * confirmed question. The passes open the register separately and share nothing but the record
 * numbers, so ALTDEL() tests the open amount a second time under the lock.
 */
#include "invoices/ruri_del_mehr.h"

#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "invoices/dlgrechdel.h"
#include "invoices/invoice_register.h"
#include "platform/gui/message_service.h"
#include "util/dlglaufbalken.h"

#include <algorithm>
#include <utility>

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

RURI_DEL_MEHR::RURI_DEL_MEHR(QWidget* owner, std::uint32_t threshold, const QString& text)
    : m_owner(owner)
{
    // The position table is needed for its record count alone and is closed again before the
    // dialog appears.
    std::uint32_t positions = 0;
    {
        dbRuri_Art table;
        positions = table.RECCOUNT();
        table.Close();
    }
    // A count equal to the threshold does not yet start the run.
    if (positions <= threshold)
        return;
    DLGRECHDEL dialog(owner, text);
    dialog.Show();
    if (!dialog.WAHL())
        return;
    std::uint32_t kept = 0;
    // VON is the cut-off date; OHNEBUCH lets unbooked invoices in as well.
    const std::vector<std::uint32_t> chosen = selection(dialog.VON(), dialog.OHNEBUCH(), &kept);
    if (chosen.empty()) {
        platform::gui::infoBox(QStringLiteral("INFO"),
                               QStringLiteral("Keine GEBUCHTEN Rechnungen zum LÖSCHEN vorhanden!") + keptText(kept));
        return;
    }
    const auto count = std::uint32_t(chosen.size());
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"),
                                   QStringLiteral("Möchten Sie wirklich > ") + QString::number(count)
                                       + QStringLiteral(" < Rechnung löschen?") + keptText(kept),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        ALTDEL(chosen, count);
}

QString RURI_DEL_MEHR::keptText(std::uint32_t kept)
{
    // Empty text for 0 lets the callers append the result without a test of their own.
    if (kept == 0)
        return {};
    return kept == 1 ? QStringLiteral("\r\n\r\n1 Rechnung bleibt erhalten, weil noch ein Betrag offen ist.")
                     : QStringLiteral("\r\n\r\n%1 Rechnungen bleiben erhalten, weil noch Beträge offen sind.").arg(kept);
}

std::vector<std::uint32_t> RURI_DEL_MEHR::selection(Date cutOff, bool ohneBuch, std::uint32_t* kept)
{
    std::vector<std::uint32_t> chosen;
    std::uint32_t open = 0;
    dbRURIVerw invoices;
    // The early break below depends on this order; in another one it would drop invoices that
    // qualify.
    invoices.SETORDER(QStringLiteral("I04"));
    invoices.SuspendNotification();
    for (invoices.GoTop(); !invoices.EoF(); invoices.Skip(1)) {
        const Date booked = invoices.I_R_BUCH.value();
        // Booking-date order: nothing after the first invoice booked on the cut-off date qualifies.
        if (booked >= cutOff)
            break;
        // An invoice not dated yet is being made, not old.
        const Date dated = invoices.I_RURI_DAT.value();
        // With a cut-off of 01.01.2020, an invoice booked in 2019 passes whatever its own date. An
        // unbooked one dated 2019 passes only with ohneBuch, and an unbooked one without a date
        // stays out.
        if (booked.isEmpty() && !(ohneBuch && !dated.isEmpty() && dated < cutOff))
            continue;
        // Money still owed (or to be paid back) keeps the invoice.
        if (!invoices.openAmount().isZero())
            ++open;
        else
            chosen.push_back(invoices.RECNO());
    }
    invoices.ResetNotification();
    invoices.Close();
    // Callers that do not want the number of kept invoices may pass null.
    if (kept)
        *kept = open;
    return chosen;
}

std::uint32_t RURI_DEL_MEHR::stepWidth(std::uint32_t count)
{
    // Sorted from large to small because the first match wins. The bounds are exclusive: 501 gives
    // 100, 500 gives 20, 11 gives 2 and 10 falls through to 1.
    constexpr std::pair<std::uint32_t, std::uint32_t> kSteps[] = {{500, 100}, {100, 20}, {50, 10}, {30, 5}, {10, 2}};
    for (const auto& [above, step] : kSteps)
        if (count > above)
            return step;
    return 1;
}

void RURI_DEL_MEHR::ALTDEL(const std::vector<std::uint32_t>& selection, std::uint32_t count)
{
    // Caps the count so that selection[i - 1] stays inside the vector.
    count = std::min(count, std::uint32_t(selection.size()));
    const std::uint32_t step = stepWidth(count);
    dlgLaufbalken progress(m_owner, int(step));
    progress.Count(count);
    progress.EnableCancel(false);
    progress.Caption(QStringLiteral("Alle Indexe erneuern."));
    progress.Show();
    dbRURIVerw invoices;
    invoices.SuspendNotification();
    std::uint32_t kept = 0;
    for (std::uint32_t i = 1; i <= count; ++i) {
        // The text changes at multiples of the step: 120 invoices give step 20 and texts at 20, 40
        // and so on up to 120. In between the display gets the number without a text.
        const std::optional<QString> text =
            i % step == 0 ? std::optional<QString>(QStringLiteral("Aktuelle Nr. ") + QString::number(i)) : std::nullopt;
        if (progress.Update(i, text))
            break;
        // The order matters: the lock is tried only once the record has been reached. A record
        // that cannot be reached or locked is passed over and does not count as kept.
        if (!invoices.GoTo(selection[i - 1]) || invoices.EoF() || !invoices.RLOCK())
            continue;
        // Another station may have booked on it since the selection: the lock read it again.
        if (!invoices.openAmount().isZero()) {
            // Counts only what is kept in this pass; the invoices left out by selection() were
            // already named in the question.
            ++kept;
            invoices.UNlock();
            continue;
        }
        // Read while the record still stands, because removeBelongings() finds the belongings by
        // this number after the deletion.
        const QString nummer = invoices.I_RECHNUM.value();
        // What belongs to an invoice goes only with the invoice: one that stays keeps it all.
        if (invoices.DELETE())
            InvoiceRegister::removeBelongings(nummer, InvoiceRegister::Stock::Keep);
    }
    invoices.ResetNotification();
    invoices.Close();
    progress.EndDialog();
    platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Reorganisieren Sie jetzt die Datenbanken!") + keptText(kept));
}
