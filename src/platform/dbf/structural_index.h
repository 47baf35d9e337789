// The table's own compound index: the CDX of the table's base name, opened with the table. Here the
// table and its index meet; neither knows the other.
#pragma once

#include "platform/runtime/result.h"

namespace platform::dbf {

class Table;

class StructuralIndex {
public:
    // Opens the CDX found next to the table (if any), heals it and attaches it to the table.
    // Healing: a file marked for repair is rebuilt (cdx_index.h), and the index journals of
    // writers that died are replayed (index_journal.h); a read-only table heals through a
    // writable descriptor of its own when it can. On failure the table stays in record order.
    static Status attach(Table& table);
};

} // namespace platform::dbf
