#include "invoices/turnover_statistics.h"

#include "db/documents/dbruriverw.h"

using platform::dataserver::FieldValue;
using platform::runtime::Date;

TurnoverStatistics::TurnoverStatistics(Date von, Date bis)
{
    dbRURIVerw invoices;
    invoices.SuspendNotification();

    // Only the period's stretch of the invoice-date order is read.
    invoices.SETORDER(QStringLiteral("I06"));
    invoices.SEEK(FieldValue(QString::fromStdString(von.toKey())), true);
    for (; !invoices.EoF(); invoices.Skip(1)) {
        if (invoices.cancelled())
            continue;
        if (invoices.I_RURI_DAT.value() > bis)
            break;
        // An unbooked invoice counts as unpaid with its gross total, whatever its difference says.
        if (invoices.I_R_BUCH.value().isEmpty()) {
            ++unbezahlt;
            unbezahltSumme += Money::of(invoices.I_BRU_RURI.value());
            continue;
        }
        const Money diff = Money::of(invoices.I_DIFF.value());
        const Money paid = Money::of(invoices.I_ZAHLT.value());
        if (diff.isZero()) {
            ++bezahlt;
            bezahltSumme += paid;
        } else {
            ++teilweise;
            teilweiseSumme += paid;
            differenzSumme += diff;
        }
    }

    invoices.ResetNotification();
    invoices.Close();
}
