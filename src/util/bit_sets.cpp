/*
 * Works on bits in two layers: the overloads on plain numbers do the arithmetic, and those on
 * Value convert their operands, call them and turn the result back into the kind of the set. No
 * argument is changed; the new set is the return value.
 */
#include "util/bit_sets.h"

#include <cmath>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// The runtime's conversion to an unsigned 32-bit number: numbers wrap modulo 2^32, a logic is 0 or 1,
// anything else is 0.
std::uint32_t toUnsigned(const Value& v)
{
    switch (v.type()) {
    case ValueType::Number: {
        const double d = std::trunc(v.asNumber());
        if (!std::isfinite(d))
            return 0;
        // fmod keeps the number within the range of int64, and the step through int64 gives
        // negative numbers a defined wrap: -1 becomes 4294967295, and 4294967297 becomes 1.
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(d, 4294967296.0)));
    }
    case ValueType::Logic: return v.asLogic() ? 1 : 0;
    default: return 0;
    }
}

std::uint32_t firstCode(const std::string& text)
{
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

std::uint32_t operand(const Value& v)
{
    // A bit number given as the text "1" is therefore bit 49, not bit 1.
    return v.type() == ValueType::Text ? firstCode(v.asText()) : toUnsigned(v);
}

std::uint32_t maskOf(unsigned bit)
{
    // Shifting by 32 or more is undefined in C++. The empty mask makes such a bit test false and
    // leaves the set as it is.
    return bit < 32 ? (std::uint32_t{1} << bit) : 0;
}

// The result in the kind of the set: a one-character text for a text set, else a number.
Value asSetKind(const Value& set, std::uint32_t bits)
{
    // A text set holds bits 0 to 7 only: "A" (65) with bit 1 set gives "C" (67), with bit 9 set it
    // stays "A".
    if (set.type() == ValueType::Text)
        return Value::text(std::string(1, static_cast<char>(bits & 0xFF)));
    return Value::number(static_cast<double>(bits));
}

} // namespace

bool FT_ISBIT(std::uint32_t set, unsigned bit)
{
    return (set & maskOf(bit)) != 0;
}

std::uint32_t FT_SETBIT(std::uint32_t set, unsigned bit)
{
    return set | maskOf(bit);
}

std::uint32_t FT_CLRBIT(std::uint32_t set, unsigned bit)
{
    return set & ~maskOf(bit);
}

bool FT_ISBIT(const Value& set, const Value& bit)
{
    return FT_ISBIT(operand(set), operand(bit));
}

Value FT_SETBIT(const Value& set, const Value& bit)
{
    return asSetKind(set, FT_SETBIT(operand(set), operand(bit)));
}

Value FT_CLRBIT(const Value& set, const Value& bit)
{
    return asSetKind(set, FT_CLRBIT(operand(set), operand(bit)));
}

Value FT_REMOVEBITS(const Value& set, const Value& mask)
{
    // The second operand is a whole mask, not a bit number: set 7 with mask 5 leaves 2.
    return asSetKind(set, operand(set) & ~operand(mask));
}

Value FT_BYTEOR(const Value& first, const Value& second)
{
    if (first.type() != ValueType::Text || second.type() != ValueType::Text)
        return Value::text("");
    return Value::text(std::string(1, static_cast<char>(firstCode(first.asText()) | firstCode(second.asText()))));
}
