// Verifies the tags of a compound index against the tree invariants and the table's records.
#pragma once

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/cdx_records.h"
#include "platform/runtime/result.h"

namespace platform::dbf {

class CdxChecker {
public:
    // Checks every tag: node marks and counts, keys in order, parent entries equal to the last
    // entry of their child, sibling links on every level, no page used twice, record numbers in
    // range; then that the entries are exactly the keys of the records (FOR and UNIQUE applied,
    // deleted records included). Corruption naming the tag and the first fault.
    static Status check(CdxIndex& index, CdxRecords& records);
};

} // namespace platform::dbf
