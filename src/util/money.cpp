#include "util/money.h"

#include "util/runden.h"

#include <cmath>

Money Money::of(double value)
{
    // RUNDEN gives the double nearest to the rounded decimal; scaled, it misses the whole number of
    // cents by far less than a half.
    return Money(std::llround(RUNDEN(value, 2) * 100.0));
}

double Money::value() const
{
    return static_cast<double>(m_cents) / 100.0;
}
