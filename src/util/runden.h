// The one rounding routine for amounts, rates and percentages.
#pragma once

// The value rounded to that many decimals, half away from zero, on the value's decimal form:
// 2.675 gives 2.68 and 1.005 gives 1.01 although neither is exact in binary.
double RUNDEN(double value, unsigned decimals);
