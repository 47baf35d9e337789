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
        if (invoices.cancelled())
            continue;
        if (!invoices.I_R_BUCH.value().isEmpty())
            break;
        const Date datum = invoices.I_RURI_DAT.value();
        if (datum >= von && datum <= bis) {
            ++unbezahlt;
            unbezahltSumme += Money::of(invoices.I_BRU_RURI.value());
        }
    }

    // The booked ones of the period; an unbooked invoice was counted as unpaid, whatever its
    // difference says.
    invoices.SETORDER(QStringLiteral("I06"));
    invoices.SEEK(FieldValue(QString::fromStdString(von.toKey())), true);
    for (; !invoices.EoF(); invoices.Skip(1)) {
        if (invoices.cancelled())
            continue;
        if (invoices.I_RURI_DAT.value() > bis)
            break;
        if (invoices.I_R_BUCH.value().isEmpty())
            continue;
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
