// Amounts and rates of the calculation as whole numbers of their smallest unit: money in cents
// (2 decimals), quantities in hundredths, VAT and discount rates in thousandths of the fraction.
// Sums and products are exact, so no total drifts by a cent however many positions it adds up.
#pragma once

#include <cstdint>
#include <string>

namespace orders {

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

    // The largest and the smallest value, in units, that a numeric field of `width` with
    // `decimals` holds as the table writes it (a digit before the point, a minus sign in front).
    static Units largest(int width, int decimals);
    static Units smallest(int width, int decimals);
    static bool fits(Units units, int width, int decimals)
    {
        return smallest(width, decimals) <= units && units <= largest(width, decimals);
    }
    // The value as the user reads it: "999.999.999,99".
    static std::string german(Units units, int decimals);
};

} // namespace orders
