// A compiled key or FOR expression of an index tag, bound to a table's record layout.
#pragma once

#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

namespace platform::dbf {

class KeySource {
public:
    virtual ~KeySource() = default;
    // The expression's value for one record.
    virtual Result<runtime::Value> evaluate(const RecordBuffer& record) = 0;
};

} // namespace platform::dbf
