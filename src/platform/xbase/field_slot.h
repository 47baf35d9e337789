// Where a field of an expression is found: the table it belongs to, its number there, and, when
// the caller knows the record layout, the bytes of the field inside the raw record buffer.
#pragma once

#include <cstdint>

namespace platform::xbase {

// A field inside a raw DBF record buffer (byte 0 is the deletion flag).
struct FieldLayout {
    char type = 'C';           // C N F D L I (raw); others only through RecordContext::fieldValue
    std::uint32_t offset = 0;  // from the start of the record buffer
    std::uint32_t length = 0;
    std::uint8_t decimals = 0;
};

struct FieldSlot {
    int table = 0;  // the caller's number of the table (0 = the current one, as the caller decides)
    int index = 0;  // the caller's number of the field
    FieldLayout layout;
    bool raw = false;  // read straight from RecordContext::recordBuffer(table) through layout
};

} // namespace platform::xbase
