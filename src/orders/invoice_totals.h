// The totals of one invoice: line totals and line discounts of its positions, the five VAT buckets
// with their discounts, net, discount total, gross after the credit, the gross in the second
// currency and, once a payment was booked, the open difference. Written only where they changed.
#pragma once

#include "orders/totals_outcome.h"

#include <QString>

namespace orders {

class InvoiceTotals {
public:
    // Brings the totals of the invoice `rechnum` up to date. An invoice that does not exist is left
    // alone; an invoice without positions gets zero buckets and a gross of 0 less its credit.
    static TotalsOutcome run(const QString& rechnum);
};

} // namespace orders
