/*
 * Hands the rounding to the runtime library, with the decimals as int.
 */
#include "util/runden.h"

#include "platform/runtime/number_format.h"

double RUNDEN(double value, unsigned decimals)
{
    return platform::runtime::roundHalfAwayFromZero(value, static_cast<int>(decimals));
}
