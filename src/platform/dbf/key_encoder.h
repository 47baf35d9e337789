// Key bytes of an index tag: how a key expression's value becomes bytes that sort with memcmp.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dbf {

enum class KeyType : char { Character = 'C', Numeric = 'N', Date = 'D', Logical = 'L' };

// Encodings (all compared as unsigned bytes, ties broken by record number):
//   Character  raw bytes, padded with blanks or cut to the key length
//   Numeric    IEEE double big-endian; value >= 0: sign bit set; value < 0: all 64 bits inverted;
//              -0.0 stored as +0.0
//   Date       Julian day number as a numeric key; empty date = day 0 = 80 00 00 00 00 00 00 00
//   Logical    one byte 'T' or 'F'
class KeyEncoder {
public:
    static constexpr std::uint16_t kMaxKeyLength = 240;

    // Byte that fills the unused end of a key: blank for character keys, 0x00 otherwise.
    static char padByte(KeyType type) { return type == KeyType::Character ? ' ' : '\0'; }
    // Key type of a value; Type error for NIL, arrays and objects.
    static Result<KeyType> typeOf(const runtime::Value& value);
    // Key length a tag gets from a sample value (character: its byte length).
    static std::size_t lengthFor(const runtime::Value& value);

    static std::string numberKey(double value);
    static double numberFromKey(std::string_view key);  // requires 8 bytes
    static std::string characterKey(std::string_view text, std::uint16_t length);

    // Key bytes of a value for a tag of the given type and length; Type error on another type.
    static Result<std::string> encode(const runtime::Value& value, KeyType type, std::uint16_t length);

    // Key bytes from a text as a user types it: raw bytes for character tags (not padded, so
    // that a shorter text seeks as a partial key), a decimal number, YYYYMMDD (blank = empty
    // date), or T/F.
    static Result<std::string> fromText(std::string_view text, KeyType type);
    // Readable form of key bytes: character keys without trailing blanks, numbers, YYYYMMDD, T/F.
    static std::string toText(std::string_view key, KeyType type);
};

} // namespace platform::dbf
