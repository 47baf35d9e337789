/*
 * Converts between doubles and whole cents through FixedPoint, with two decimals.
 */
#include "util/money.h"

#include "util/fixed_point.h"

Money Money::of(double value)
{
    return Money(FixedPoint::toUnits(value, 2));
}

double Money::value() const
{
    return FixedPoint::fromUnits(m_cents, 2);
}
