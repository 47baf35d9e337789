// The totals of one order or offer: line totals of its positions, the five VAT buckets, net, gross
// and the gross in the second currency, written into the order only where they changed.
#pragma once

#include "orders/totals_outcome.h"

#include <QString>

namespace orders {

class OrderTotals {
public:
    // Brings the totals of the order `auftrag` up to date. An order that does not exist is left
    // alone; an order without positions gets zero totals.
    static TotalsOutcome run(const QString& auftrag);
};

} // namespace orders
