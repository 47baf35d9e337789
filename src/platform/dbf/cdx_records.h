// The records an index is built from and checked against (a table, or a test's record list).
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"

#include <cstdint>

namespace platform::dbf {

class CdxRecords {
public:
    virtual ~CdxRecords() = default;
    virtual const DbfHeader& layout() const = 0;
    virtual Result<std::uint32_t> recordCount() = 0;
    // Record `recno` (1-based) as it is on disk.
    virtual Result<RecordBuffer> readRecord(std::uint32_t recno) = 0;
};

} // namespace platform::dbf
