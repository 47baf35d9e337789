#include "orders/fixed_point.h"

#include "platform/runtime/number_format.h"
#include "util/runden.h"

#include <algorithm>
#include <cmath>

namespace orders {

namespace {

constexpr Units kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

Units power(int decimals)
{
    return kPowers[decimals];
}

// q / divisor rounded half away from zero, divisor > 0.
Units roundedQuotient(__int128 q, __int128 divisor)
{
    const __int128 magnitude = q < 0 ? -q : q;
    const __int128 rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<Units>(q < 0 ? -rounded : rounded);
}

// The largest number of `places` digits (none: 0), in units of `decimals`.
Units allNines(int places, int decimals)
{
    if (places < 1)
        return 0;
    Units nines = 0;
    for (int digit = 0; digit < std::min(places + decimals, 18); ++digit)
        nines = nines * 10 + 9;
    return nines;
}

} // namespace

Units FixedPoint::largest(int width, int decimals)
{
    return allNines(width - (decimals > 0 ? decimals + 1 : 0), decimals);
}

Units FixedPoint::smallest(int width, int decimals)
{
    return -allNines(width - 1 - (decimals > 0 ? decimals + 1 : 0), decimals);
}

std::string FixedPoint::german(Units units, int decimals)
{
    return platform::runtime::formatGerman(fromUnits(units, decimals), decimals);
}

Units FixedPoint::toUnits(double value, int decimals)
{
    // RUNDEN gives the double nearest to the rounded decimal; scaling it misses the whole number
    // by far less than a half.
    return std::llround(RUNDEN(value, static_cast<unsigned>(decimals)) * static_cast<double>(power(decimals)));
}

double FixedPoint::fromUnits(Units units, int decimals)
{
    return static_cast<double>(units) / static_cast<double>(power(decimals));
}

Units FixedPoint::mulRound(Units a, Units b, Units divisor)
{
    return roundedQuotient(static_cast<__int128>(a) * b, divisor);
}

Units FixedPoint::rateOfPercent(double percent)
{
    return toUnits(percent / 100.0, 3);
}

} // namespace orders
