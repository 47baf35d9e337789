// Decimal formatting through 15 significant digits: the digits decide the rounding, not the binary
// value, which is what amounts on screen and in keys need.
#include "platform/runtime/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform::runtime {
namespace {

// A double keeps any decimal number of 15 significant digits, while further digits would show its
// binary error.
constexpr int kSignificant = 15;

std::size_t writeZeros(char* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = '0';
    return std::size_t(count > 0 ? count : 0);
}

// True for whole numbers small enough to be exact (|value| < 1e15), without a call into libm.
bool isSmallWhole(double value)
{
    // The range is tested before the cast, because converting a double that does not fit the
    // integer is undefined. NaN fails the comparisons and infinity the range.
    return value > -1e15 && value < 1e15 && double(static_cast<std::int64_t>(value)) == value;
}

// Integral values below 1e15 are exact; they need no rounding and take the short road.
std::size_t formatIntegral(double value, int decimals, char* out)
{
    // The integer has no negative zero, so -0.0 is written as "0".
    const auto whole = static_cast<std::int64_t>(value);
    char* end = std::to_chars(out, out + kFixedBufferSize, whole).ptr;
    if (decimals > 0) {
        *end++ = '.';
        end += writeZeros(end, decimals);
    }
    return std::size_t(end - out);
}

} // namespace

// Returns the number of characters written, without a terminator, or 0 for NaN and infinity, which
// callers treat as having no text. out needs kFixedBufferSize bytes.
std::size_t formatFixed(double value, int decimals, char* out)
{
    if (!std::isfinite(value))
        return 0;
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals)
        decimals = kMaxDecimals;
    if (isSmallWhole(value))
        return formatIntegral(value, decimals, out);

    // "d.dddddddddddddde+XX": the 15 significant digits and the exponent of the first one.
    char sci[40];
    // The precision counts digits after the point, so one less than kSignificant gives 15 in all.
    // 1.005 is stored slightly too small but appears here as 1.00500000000000e+00, and with two
    // decimals it becomes 1.01.
    const char* sciEnd = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific,
                                       kSignificant - 1).ptr;
    const bool negative = sci[0] == '-';
    char digits[kFixedBufferSize];
    int digitCount = 0;
    const char* p = sci + (negative ? 1 : 0);
    for (; p < sciEnd && *p != 'e'; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so the plus is skipped.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), sciEnd, exponent);

    // Zero or negative for values below 1: 0.05 has exponent -2, so intDigits is -1, one zero
    // between the point and the first digit.
    int intDigits = exponent + 1;
    int keep = intDigits + decimals;  // digits from the first significant one to the last decimal
    // The first significant digit lies beyond even the rounding digit, as with 0.004 and one
    // decimal (keep = -1), so the result is zero.
    if (keep < 0) {
        keep = 0;
        digitCount = 0;
    } else if (keep < digitCount) {
        // keep may be 0 here: 0.006 with two decimals has no digit left but rounds up on its first
        // one, and the carry branch below makes it 0.01.
        const bool roundUp = digits[keep] >= '5';
        digitCount = keep;
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // All kept digits were nines, or none were kept. 9.996 with two decimals goes from
                // 999 to 000, then to 1000 with intDigits 2, which reads 10.00.
                std::memmove(digits + 1, digits, std::size_t(digitCount));
                digits[0] = '1';
                ++digitCount;
                ++intDigits;
                ++keep;
            }
        }
    }
    // Places beyond the 15 known digits are filled with zeros, as for 1e20. The copies below rely
    // on keep digits being present.
    while (digitCount < keep)
        digits[digitCount++] = '0';

    // Prevents a signed zero: -0.001 with two decimals gives "0.00".
    bool nonZero = false;
    for (int i = 0; i < digitCount; ++i)
        nonZero = nonZero || digits[i] != '0';

    char* o = out;
    if (negative && nonZero)
        *o++ = '-';
    if (intDigits <= 0) {
        *o++ = '0';
    } else {
        std::memcpy(o, digits, std::size_t(intDigits));
        o += intDigits;
    }
    if (decimals > 0) {
        *o++ = '.';
        if (intDigits < 0) {
            // The zeros between the point and the first digit, limited to the decimals wanted.
            // 0.05 with two decimals writes one zero and then one digit.
            const int zeros = -intDigits < decimals ? -intDigits : decimals;
            o += writeZeros(o, zeros);
            std::memcpy(o, digits, std::size_t(decimals - zeros));
            o += decimals - zeros;
        } else {
            std::memcpy(o, digits + intDigits, std::size_t(decimals));
            o += decimals;
        }
    }
    return std::size_t(o - out);
}

std::string formatFixed(double value, int decimals)
{
    char buffer[kFixedBufferSize];
    return std::string(buffer, formatFixed(value, decimals, buffer));
}

// Rounds through the text, so the result agrees with what formatFixed shows. NaN and infinity come
// back unchanged.
double roundHalfAwayFromZero(double value, int decimals)
{
    char buffer[kFixedBufferSize];
    const std::size_t length = formatFixed(value, decimals, buffer);
    if (length == 0)
        return value;
    double rounded = 0;
    std::from_chars(buffer, buffer + length, rounded);
    return rounded;
}

namespace {

// Whole numbers without decimals are written straight into out, right to left; with zeros the
// padding is '0' and a minus sign goes first. False when the number does not fit.
bool formatWhole(double value, int width, bool zeros, char* out)
{
    const auto whole = static_cast<std::int64_t>(value);
    // Negating in unsigned arithmetic cannot overflow.
    std::uint64_t magnitude = whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
    char* p = out + width;
    // The loop runs at least once so that 0 gets a digit.
    do {
        if (p == out)
            return false;
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // With zero padding the first place is kept for the minus sign: -5 in width 4 gives "-005",
    // with blanks "  -5".
    char* const padEnd = whole < 0 && zeros ? out + 1 : out;
    if (whole < 0) {
        // The digits fill the whole width and leave no place for the sign. out is already partly
        // written at this point; formatPadded overwrites it with asterisks.
        if (p == out)
            return false;
        *(zeros ? out : --p) = '-';
    }
    while (p != padEnd)
        *--p = zeros ? '0' : ' ';
    return true;
}

void formatPadded(double value, int width, int decimals, bool zeros, char* out)
{
    if (decimals <= 0 && isSmallWhole(value)) {
        if (!formatWhole(value, width, zeros, out))
            std::memset(out, '*', std::size_t(width));
        return;
    }
    char buffer[kFixedBufferSize];
    const std::size_t length = formatFixed(value, decimals, buffer);
    // A number that is too wide, or has no text, fills the field with asterisks instead of being
    // cut to a wrong value.
    if (length == 0 || length > std::size_t(width)) {
        std::memset(out, '*', std::size_t(width));
        return;
    }
    const std::size_t pad = std::size_t(width) - length;
    std::memset(out, zeros ? '0' : ' ', pad);
    std::memcpy(out + pad, buffer, length);
    // Moves the sign in front of the zeros: -1.5 in width 6 is first "00-1.5", then "-001.5". The
    // '0' has to be written first, because with pad 0 both writes hit the same place.
    if (zeros && buffer[0] == '-') {
        out[pad] = '0';
        out[0] = '-';
    }
}

} // namespace

// Writes exactly width characters and no terminator; width must not be negative.
void formatStr(double value, int width, int decimals, char* out)
{
    formatPadded(value, width, decimals, false, out);
}

std::string str(double value, int width, int decimals)
{
    std::string text(std::size_t(width), ' ');
    formatStr(value, width, decimals, text.data());
    return text;
}

void formatStrZero(double value, int width, int decimals, char* out)
{
    formatPadded(value, width, decimals, true, out);
}

std::string strZero(double value, int width, int decimals)
{
    std::string text(std::size_t(width), ' ');
    formatStrZero(value, width, decimals, text.data());
    return text;
}

// Ten places hold ten digits, or nine and a minus sign: 1234567890 gets 10, -1234567890 gets 20.
int defaultIntegerWidth(double value)
{
    return std::fabs(value) < 1e9 || (value > 0 && value < 1e10) ? 10 : 20;
}

std::string formatGerman(double value, int decimals, bool thousandsSeparators)
{
    char buffer[kFixedBufferSize];
    const std::size_t length = formatFixed(value, decimals, buffer);
    const std::string_view fixed(buffer, length);
    std::string text;
    std::size_t pos = 0;
    if (!fixed.empty() && fixed[0] == '-') {
        text += '-';
        pos = 1;
    }
    const std::size_t point = fixed.find('.');
    const std::size_t intEnd = point == std::string_view::npos ? fixed.size() : point;
    for (std::size_t i = pos; i < intEnd; ++i) {
        // A separator goes where a multiple of three digits remains, but not before the first one:
        // 1234567.5 with two decimals gives "1.234.567,50", while 123 stays as it is.
        if (thousandsSeparators && i > pos && (intEnd - i) % 3 == 0)
            text += '.';
        text += fixed[i];
    }
    if (point != std::string_view::npos) {
        text += ',';
        text.append(fixed.substr(point + 1));
    }
    return text;
}

namespace {

// Length of the number at the start of text: sign, digits, point, digits. digitsSeen tells
// whether at least one digit was part of it.
std::size_t scanNumber(std::string_view text, bool& digitsSeen)
{
    std::size_t i = 0;
    digitsSeen = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        digitsSeen = true;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        bool fraction = false;
        for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
            fraction = true;
        // The point belongs to the number only with a digit on at least one side: "5." and ".5"
        // are taken whole, a lone "." is not.
        if (fraction || digitsSeen) {
            digitsSeen = digitsSeen || fraction;
            i = j;
        }
    }
    return i;
}

double convert(std::string_view number)
{
    const bool negative = !number.empty() && number[0] == '-';
    // from_chars rejects a leading plus, so the sign is removed here and applied at the end.
    if (!number.empty() && (number[0] == '-' || number[0] == '+'))
        number.remove_prefix(1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

// Up to 15 significant digits the digits and the power of ten are exact doubles, so one division
// gives the correctly rounded value; longer numbers go through from_chars.
bool parseShortNumber(std::string_view text, double& value)
{
    std::size_t i = 0;
    // Reads the first character unchecked; parseFieldNumber calls this only for text that is not
    // empty.
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++i;
    std::int64_t mantissa = 0;
    int digits = 0;
    // -1 means that no point has been seen; from the point on it counts the decimals, and a second
    // point ends in the false below.
    int fraction = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            // Leading zeros count as well. The limit keeps mantissa far inside 64 bits and
            // fraction within the table of powers.
            if (++digits > kSignificant)
                return false;
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            // Not yet an error: the caller tries the longer way, which decides whether the text is
            // a number.
            return false;
        }
    }
    if (digits == 0)
        return false;
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "12.50" gives mantissa 1250 and fraction 2, so 1250 / 100 = 12.5.
    value = fraction > 0 ? double(mantissa) / kPowers[fraction] : double(mantissa);
    if (negative)
        value = -value;
    return true;
}

} // namespace

Result<double> parseFieldNumber(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    std::size_t last = text.size();
    while (last > first && text[last - 1] == ' ')
        --last;
    double quick = 0;
    if (last > first && parseShortNumber(text.substr(first, last - first), quick))
        return quick;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // A blank field counts as zero, not as an error.
    if (text.empty())
        return 0.0;
    bool digitsSeen = false;
    const std::size_t length = scanNumber(text, digitsSeen);
    // The whole trimmed text must be one number: "12a" or a lone sign is reported as corrupt.
    if (!digitsSeen || length != text.size())
        return makeError(ErrorCode::Corruption, "Ungültiger Zahlenwert", std::string(text));
    return convert(text);
}

// The lenient counterpart of parseFieldNumber: it takes the number at the start and ignores the
// rest, so "12abc" gives 12 and "abc" gives 0, without an error.
double parseNumberPrefix(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool digitsSeen = false;
    const std::size_t length = scanNumber(text, digitsSeen);
    return digitsSeen ? convert(text.substr(0, length)) : 0.0;
}

} // namespace platform::runtime
