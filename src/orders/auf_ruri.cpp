/*
 * Checks the mode pair and runs the matching work inside the constructor. Order and invoice totals
 * go to their own calculators, while a new invoice is first made and then totalled. The steps
 * return true for a problem, which ends up in m_fehler; m_warned gathers the warnings beside it.
 */
#include "orders/auf_ruri.h"

#include "orders/invoice_from_order.h"
#include "orders/invoice_totals.h"
#include "orders/order_totals.h"
#include "platform/gui/message_service.h"
#include "util/dlglaufbalken.h"

AUF_RURI::AUF_RURI(const QString& nummer, const QString& modus1, const QString& modus2)
{
    // Joining the two letters allows one comparison per pair: "r" and "n" become "R/N".
    const QString mode = modus1.toUpper() + QLatin1Char('/') + modus2.toUpper();
    if (nummer.trimmed().isEmpty()
        || (mode != QLatin1String("A/R") && mode != QLatin1String("R/R") && mode != QLatin1String("R/N"))) {
        platform::gui::infoBox(QStringLiteral("INFO"),
                               QStringLiteral("Falscher Aufruf!!.\r\nEs erfolgt keine Vorbuchung."));
        m_fehler = true;
    } else if (mode == QLatin1String("A/R")) {
        m_fehler = AUFT_RURI(nummer);
    } else if (mode == QLatin1String("R/R")) {
        m_fehler = RECHN_RURI(nummer);
    } else {
        makeInvoice(nummer);
    }
}

void AUF_RURI::makeInvoice(const QString& auftrag)
{
    dlgLaufbalken progress(nullptr);
    progress.Count(2);
    progress.NextStep(1);
    progress.EnableCancel(false);
    progress.Caption(QStringLiteral("Kopiere Auftrag."));
    progress.Show();
    progress.Update(1, QStringLiteral("Aktuelle Nr. 1"));
    m_rechnumm.clear();
    m_fehler = RECHN_NEU(auftrag);
    // Totals run only for an invoice that was made. Their outcome replaces m_fehler but leaves
    // m_rechnumm set.
    if (!m_fehler && !m_rechnumm.isEmpty())
        m_fehler = RECHN_RURI(m_rechnumm);
    progress.EndDialog();
}

bool AUF_RURI::RECHN_NEU(const QString& auftrag)
{
    m_rechnumm = orders::InvoiceFromOrder::make(auftrag);
    return m_rechnumm.isEmpty();
}

bool AUF_RURI::RECHN_RURI(const QString& rechnum)
{
    const orders::TotalsOutcome outcome = orders::InvoiceTotals().run(rechnum);
    // The OR keeps a warning from an earlier run on the same object.
    m_warned = m_warned || outcome.warned;
    return outcome.failed();
}

bool AUF_RURI::AUFT_RURI(const QString& auftrag)
{
    const orders::TotalsOutcome outcome = orders::OrderTotals().run(auftrag);
    m_warned = m_warned || outcome.warned;
    return outcome.failed();
}
