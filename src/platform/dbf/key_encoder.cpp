// Key encodings of the compound index.
#include "platform/dbf/key_encoder.h"

#include "platform/dbf/byte_order.h"
#include "platform/runtime/date.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::dbf {

using runtime::Value;
using runtime::ValueType;

// encode() compares this type with the tag's, so a type added here also needs its case in
// encode(), fromText() and toText().
Result<KeyType> KeyEncoder::typeOf(const Value& value)
{
    switch (value.type()) {
    case ValueType::Text:
        return KeyType::Character;
    case ValueType::Number:
        return KeyType::Numeric;
    case ValueType::Date:
        return KeyType::Date;
    case ValueType::Logic:
        return KeyType::Logical;
    default:
        return makeError(ErrorCode::Type, "key expression gives no text, number, date or logical value");
    }
}

// Gives 0 for the types that typeOf() refuses. A text counts in bytes and is not limited to
// kMaxKeyLength here.
std::size_t KeyEncoder::lengthFor(const Value& value)
{
    switch (value.type()) {
    case ValueType::Text:
        return value.asText().size();
    case ValueType::Number:
    case ValueType::Date:
        return 8;
    case ValueType::Logic:
        return 1;
    default:
        return 0;
    }
}

std::string KeyEncoder::numberKey(double value)
{
    // NaN gets the key of zero too, so that it has one fixed place in the order.
    if (value == 0.0 || std::isnan(value))
        value = 0.0;  // -0.0 sorts with +0.0
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Inverting all bits of a negative value also reverses the order of magnitudes: -2.0 becomes
    // 3FFFFFFFFFFFFFFF, below the key of -1.0.
    bits = (bits & 0x8000000000000000ULL) ? ~bits : (bits | 0x8000000000000000ULL);
    std::string key(8, '\0');
    bytes::putBe64(key.data(), bits);
    return key;
}

double KeyEncoder::numberFromKey(std::string_view key)
{
    // Bytes missing from a short key count as 0x00, the pad byte of numeric keys: BF F0 alone
    // reads as 1.0.
    char full[8] = {};
    std::copy_n(key.data(), std::min<std::size_t>(key.size(), sizeof full), full);
    std::uint64_t bits = bytes::be64(full);
    // Undoes numberKey(): a set top bit marks a value that was not negative, so only that bit is
    // cleared; otherwise all bits are inverted back.
    bits = (bits & 0x8000000000000000ULL) ? (bits & 0x7FFFFFFFFFFFFFFFULL) : ~bits;
    return std::bit_cast<double>(bits);
}

// Cuts or pads by bytes: "AB" with length 4 becomes "AB" and two blanks, with length 1 it becomes
// "A".
std::string KeyEncoder::characterKey(std::string_view text, std::uint16_t length)
{
    std::string key(text.substr(0, length));
    key.resize(length, ' ');
    return key;
}

Result<std::string> KeyEncoder::encode(const Value& value, KeyType type, std::uint16_t length)
{
    auto actual = typeOf(value);
    if (!actual)
        return actual.error();
    // Keys of two types in one tag would not sort together, so a value of another type is refused,
    // not converted.
    if (*actual != type)
        return makeError(ErrorCode::Type, "key expression changed its type",
                         std::string("expected ") + static_cast<char>(type));
    // Only character keys use `length`; the other types have a fixed size of 8 bytes or 1.
    switch (type) {
    case KeyType::Character:
        return characterKey(value.asText(), length);
    case KeyType::Numeric:
        return numberKey(value.asNumber());
    case KeyType::Date:
        return numberKey(value.asDate().julianDay());
    case KeyType::Logical:
        return std::string(value.asLogic() ? "T" : "F");
    }
    return makeError(ErrorCode::Type, "unknown key type");
}

Result<std::string> KeyEncoder::fromText(std::string_view text, KeyType type)
{
    switch (type) {
    case KeyType::Character:
        return std::string(text);
    case KeyType::Numeric: {
        // from_chars skips no leading blanks, and trailing ones would fail the test below that the
        // whole text was used.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A number followed by anything else is refused, so "12x" does not seek 12. A blank text
        // is an error as well, not zero.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return makeError(ErrorCode::InvalidArgument, "not a number", std::string(text));
        return numberKey(value);
    }
    case KeyType::Date: {
        auto date = runtime::Date::fromKey(text);
        // The length is tested apart from fromKey(), so that only eight bytes or an empty text can
        // pass.
        if (!date || (text.size() != 8 && !text.empty()))
            return makeError(ErrorCode::InvalidArgument, "not a date YYYYMMDD", std::string(text));
        return numberKey(date->julianDay());
    }
    case KeyType::Logical:
        if (text == "T" || text == "t")
            return std::string("T");
        if (text == "F" || text == "f")
            return std::string("F");
        return makeError(ErrorCode::InvalidArgument, "not a logical T/F", std::string(text));
    }
    return makeError(ErrorCode::Type, "unknown key type");
}

std::string KeyEncoder::toText(std::string_view key, KeyType type)
{
    switch (type) {
    case KeyType::Character: {
        // A key of blanks only has no such position and gives an empty text.
        const std::size_t end = key.find_last_not_of(' ');
        return std::string(end == std::string_view::npos ? std::string_view() : key.substr(0, end + 1));
    }
    case KeyType::Numeric: {
        char buf[64];
        // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows as 0.3.
        std::snprintf(buf, sizeof buf, "%.15g", numberFromKey(key));
        return buf;
    }
    case KeyType::Date: {
        // Day 0 stands for the empty date and must not reach fromJulianDay().
        const auto day = static_cast<std::int32_t>(numberFromKey(key));
        return day == 0 ? std::string() : runtime::Date::fromJulianDay(day).toKey();
    }
    case KeyType::Logical:
        return std::string(key);
    }
    return {};
}

} // namespace platform::dbf
