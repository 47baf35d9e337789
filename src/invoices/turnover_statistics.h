// The turnover of a period of invoice dates (both ends included), cancelled invoices left out, each
// invoice counted once: unpaid invoices (no booking date) with their gross totals, paid ones
// (booked, nothing open) with what was paid, partly paid ones (booked, a difference open) with
// what was paid and what is open. Reads only the period's stretch of the invoice-date order.
#pragma once

#include "platform/runtime/date.h"
#include "util/money.h"

class TurnoverStatistics {
public:
    // Requires: both dates set. A start after the end counts nothing.
    TurnoverStatistics(platform::runtime::Date von, platform::runtime::Date bis);

    int unbezahlt = 0;
    Money unbezahltSumme;  // gross totals
    int bezahlt = 0;
    Money bezahltSumme;    // paid amounts
    int teilweise = 0;
    Money teilweiseSumme;  // paid amounts
    Money differenzSumme;  // open differences

    Money offen() const { return unbezahltSumme + differenzSumme; }
    Money gebucht() const { return bezahltSumme + teilweiseSumme; }
};
