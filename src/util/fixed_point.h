// Amounts and rates as whole numbers of their smallest unit: money in cents (2 decimals, the unit
// of Money), quantities in hundredths, VAT and discount rates in thousandths of the fraction.
// Sums and products are exact, so no total drifts by a cent however many positions it adds up.
#pragma once

#include <cstdint>

using Units = std::int64_t;

class FixedPoint {
public:
    // The value rounded half away from zero to `decimals` (RUNDEN), in units of 10^-decimals.
    static Units toUnits(double value, int decimals);
    // The nearest double to units × 10^-decimals: the value a numeric field with those decimals
    // reads back.
    static double fromUnits(Units units, int decimals);
    // a × b / divisor, rounded half away from zero; exact for every product of two field values.
    static Units mulRound(Units a, Units b, Units divisor);

    // A percentage (19.000) as the fraction rounded to 3 decimals, in thousandths (190).
    static Units rateOfPercent(double percent);
};
