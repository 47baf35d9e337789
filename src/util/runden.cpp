#include "util/runden.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Significant digits that a double carries exactly; the digits after them are binary noise
// (1.005 is stored as 1.00499999999999989...).
constexpr int kSignificant = 15;

} // namespace

double RUNDEN(double value, unsigned decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // d.dddddddddddddde+XX: the value's first kSignificant decimal digits and its exponent.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", kSignificant - 1, std::fabs(value));
    std::string digits;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    const long keep = static_cast<long>(exponent) + 1 + static_cast<long>(decimals);
    if (keep >= kSignificant)
        return value;
    const double sign = value < 0 ? -1.0 : 1.0;
    if (keep < 0)
        return 0.0;
    std::int64_t kept = 0;
    for (long i = 0; i < keep; ++i)
        kept = kept * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    if (digits[static_cast<std::size_t>(keep)] >= '5')
        ++kept;
    // Let the library pick the double nearest to kept / 10^decimals.
    std::snprintf(text, sizeof text, "%llde-%u", static_cast<long long>(kept), decimals);
    return sign * std::strtod(text, nullptr);
}
