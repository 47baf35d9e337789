// The seam between a table and its index files: a table owns at most one TableIndex (the set of
// index tags kept up to date with it) and navigates through at most one TableOrder at a time.
//
// Call order kept by Table (invariants the index may rely on):
//   1. recordAppended() after the blank record and the new count are on disk and the header lock
//      is released; the new record is locked by the appending table.
//   2. recordChanged() after the changed record is on disk, while its lock is still held;
//      `before` is the record as read from disk when it was locked or moved to.
//   3. tableRewritten() after pack or zap has replaced the table files; the index rebuilds itself
//      from the table's records (Table::readRecord).
// A failing hook makes the table operation return that error; the table data is already written.
#pragma once

#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

class Table;

// One way of ordering the records (an index tag). Record numbers are 1-based; 0 means "none".
class TableOrder {
public:
    virtual ~TableOrder() = default;
    virtual Result<std::uint32_t> first() = 0;
    virtual Result<std::uint32_t> last() = 0;
    // Neighbours of the record `recno` whose current contents are `record`.
    virtual Result<std::uint32_t> next(std::uint32_t recno, const RecordBuffer& record) = 0;
    virtual Result<std::uint32_t> previous(std::uint32_t recno, const RecordBuffer& record) = 0;
};

// What an index tag says about itself (dbftool info, the data server's order list).
struct TagInfo {
    std::string name;
    std::string key;
    std::string forExpr;
    bool descending = false;
    bool unique = false;
    std::uint32_t keys = 0;
};

class TableIndex {
public:
    virtual ~TableIndex() = default;
    virtual Status recordAppended(std::uint32_t recno, const RecordBuffer& record) = 0;
    virtual Status recordChanged(std::uint32_t recno, const RecordBuffer& before,
                                 const RecordBuffer& after) = 0;
    virtual Status tableRewritten(Table& table) = 0;

    virtual Result<std::vector<TagInfo>> tags() = 0;
    // The order of one tag (name ignoring case); NotFound when there is no such tag.
    // The order stays owned by the index and lives as long as it.
    virtual Result<TableOrder*> order(std::string_view tagName) = 0;
};

} // namespace platform::dbf
