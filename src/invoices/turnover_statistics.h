// The turnover of a period of invoice dates (both ends included), cancelled invoices left out:
// unpaid invoices (no booking date) with their gross totals, paid ones (booked, nothing open) with
// what was paid, partly paid ones (an open difference, booked or not) with what was paid and what
// is open. Reads the register in two short walks: the unbooked head of the booking-date order, and
// the period's stretch of the invoice-date order.
#pragma once

#include "platform/runtime/date.h"

class TurnoverStatistics {
public:
    // Requires: both dates set. A start after the end counts nothing.
    TurnoverStatistics(platform::runtime::Date von, platform::runtime::Date bis);

    int unbezahlt = 0;
    double unbezahltSumme = 0;  // gross totals
    int bezahlt = 0;
    double bezahltSumme = 0;    // paid amounts
    int teilweise = 0;
    double teilweiseSumme = 0;  // paid amounts
    double differenzSumme = 0;  // open differences

    double offen() const { return unbezahltSumme + differenzSumme; }
    double gebucht() const { return bezahltSumme + teilweiseSumme; }
};
