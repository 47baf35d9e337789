// What an expression reads while it is evaluated: the records of its tables and the memory
// variables, through the slots its Scope gave at compile time.
#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/xbase/field_slot.h"

#include <cstdint>

namespace platform::xbase {

class RecordContext {
public:
    virtual ~RecordContext() = default;

    // The current raw record of a table, for slots with raw = true; it must hold at least
    // offset + length bytes of every such slot. nullptr when there is none.
    virtual const char* recordBuffer(int table) const;
    // The value of a field bound with raw = false (memo fields, fields the caller converts).
    virtual Result<runtime::Value> fieldValue(const FieldSlot& slot) const;
    virtual Result<runtime::Value> variable(int slot) const;
    // RecNo() and Deleted() of the current table.
    virtual std::uint32_t recNo() const { return 0; }
    virtual bool deleted() const { return false; }
};

} // namespace platform::xbase
