// Number formatting as xBase does it: Str/StrZero widths and rounding, German display, and the
// reading of numeric field text. Rounding is half away from zero on the decimal value as shown with
// 15 significant digits, so binary representation never decides (2.675 -> 2.68, 1.005 -> 1.01).
// Independent of the C locale.
#pragma once

#include "platform/runtime/result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::runtime {

constexpr int kMaxDecimals = 15;

// Fixed notation with exactly `decimals` digits after the point (0..kMaxDecimals) into out, which
// holds kFixedBufferSize bytes; returns the length, or 0 for infinity and NaN. No allocation.
constexpr std::size_t kFixedBufferSize = 340;
std::size_t formatFixed(double value, int decimals, char* out);
std::string formatFixed(double value, int decimals);

double roundHalfAwayFromZero(double value, int decimals);

// Str(value, width, decimals): right-aligned in width; a number that does not fit gives width
// asterisks (this is a display function; storing such a number is an error elsewhere).
// Writes exactly `width` bytes to out (width >= 1).
void formatStr(double value, int width, int decimals, char* out);
std::string str(double value, int width, int decimals);
// StrZero: as Str with leading zeros; a minus sign goes first ("-05").
void formatStrZero(double value, int width, int decimals, char* out);
std::string strZero(double value, int width, int decimals);

// The integer-part width Str uses when neither the call nor a field gives one.
int defaultIntegerWidth(double value);

// German display: comma before the decimals, a point between thousands when asked.
std::string formatGerman(double value, int decimals, bool thousandsSeparators = true);

// The text of a numeric field: optional blanks, sign, digits, point, digits, blanks. All blanks is 0.
Result<double> parseFieldNumber(std::string_view text);

// The longest leading number of text as Val() reads it (blanks first allowed); 0 when none.
double parseNumberPrefix(std::string_view text);

} // namespace platform::runtime
