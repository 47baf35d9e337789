#include "invoices/turnover_statistics.h"

#include "db/documents/dbruriverw.h"

using platform::dataserver::FieldValue;
using platform::runtime::Date;

TurnoverStatistics::TurnoverStatistics(Date von, Date bis)
{
    dbRURIVerw invoices;
    invoices.SuspendNotification();

    // Unbooked invoices come first in the booking-date order.
    invoices.SETORDER(QStringLiteral("I04"));
    for (invoices.GoTop(); !invoices.EoF(); invoices.Skip(1)) {
        if (!invoices.I_LEER7.value().isEmpty())
            continue;
        if (!invoices.I_R_BUCH.value().isEmpty())
            break;
        const Date datum = invoices.I_RURI_DAT.value();
        if (datum >= von && datum <= bis) {
            ++unbezahlt;
            unbezahltSumme += invoices.I_BRU_RURI.value();
        }
    }

    invoices.SETORDER(QStringLiteral("I06"));
    invoices.SEEK(FieldValue(QString::fromStdString(von.toKey())), true);
    for (; !invoices.EoF(); invoices.Skip(1)) {
        if (!invoices.I_LEER7.value().isEmpty())
            continue;
        if (invoices.I_RURI_DAT.value() > bis)
            break;
        const double diff = invoices.I_DIFF.value();
        if (diff != 0) {
            ++teilweise;
            teilweiseSumme += invoices.I_ZAHLT.value();
            differenzSumme += diff;
        } else if (!invoices.I_R_BUCH.value().isEmpty()) {
            ++bezahlt;
            bezahltSumme += invoices.I_ZAHLT.value();
        }
    }

    invoices.ResetNotification();
    invoices.Close();
}
