// The seam between a table and its index files. The table knows only these interfaces: a table
// owns at most one TableIndex (the tags kept up to date with it) and navigates through at most one
// TableOrder at a time; the index reads the table's records through TableRecords. The caller that
// opens an index attaches it (structural_index.h for the table's own CDX).
//
// Calls the table makes, and what the index may rely on:
//   1. recordAppended() after the blank record and the new count are on disk, while the appending
//      table holds the header lock and the new record's lock. The index may hold the blank
//      record's keys back (heldBack()) until the record's first change, which then writes its final
//      keys in one step, or until writeHeldBack(); every walk and every other change of the index
//      writes them first. The table keeps its journal note of the append until then.
//   2. recordChanged() after the changed record is on disk, while its lock is still held; `before`
//      is the record as read from disk when it was locked or moved to.
//   3. A hook that fails leaves nothing of its own change behind, or marks the index for repair
//      when it could not finish writing (cdx_file.h); the table then takes its own change back
//      and reports the error.
//   4. beginBatch() and endBatch() around several appends and changes by one table (Table's batch):
//      the index may keep its lock meanwhile; each change is still written before the call that
//      made it returns.
//   5. rekey() when a writer's index journal shows an update that may not have finished
//      (index_journal.h); reopen() after a swap replaced the index file (file_swap.h).
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

// How far a piece of work on a whole table has come: told the work done and the whole (counted in
// records) after every block of records.
using WorkProgress = std::function<void(std::uint64_t done, std::uint64_t whole)>;

// The records an index is built from, checked against and healed from.
class TableRecords {
public:
    virtual ~TableRecords() = default;
    virtual const DbfHeader& layout() const = 0;
    // Corruption when the table's header and size disagree (an index of it would be wrong).
    virtual Result<std::uint32_t> recordCount() = 0;
    // Record `recno` (1-based) as it is on disk.
    virtual Result<RecordBuffer> readRecord(std::uint32_t recno) = 0;
    // Records first .. first + count - 1 back to back into `bytes`, which has room for them; tag
    // builds read the records in large blocks through it.
    virtual Status readRecords(std::uint32_t first, std::uint32_t count, char* bytes)
    {
        for (std::uint32_t recno = first; recno < first + count; ++recno) {
            auto record = readRecord(recno);
            if (!record)
                return record.error();
            bytes = std::copy(record->bytes().begin(), record->bytes().end(), bytes);
        }
        return success();
    }
    // Where the record is, for messages ("T.DBF record 5").
    virtual std::string recordContext(std::uint32_t recno) const = 0;
};

// One way of ordering the records (an index tag). Record numbers are 1-based; 0 means "none".
class TableOrder {
public:
    struct SeekResult {
        std::uint32_t recno = 0;  // 0: end of file
        bool found = false;
    };

    virtual ~TableOrder() = default;
    virtual Result<std::uint32_t> first() = 0;
    virtual Result<std::uint32_t> last() = 0;
    // Neighbours of the record `recno` whose current contents are `record`.
    virtual Result<std::uint32_t> next(std::uint32_t recno, const RecordBuffer& record) = 0;
    virtual Result<std::uint32_t> previous(std::uint32_t recno, const RecordBuffer& record) = 0;
    // Key bytes (a shorter character key matches the keys that begin with it). Exact: the first
    // matching record in this order, or 0. Soft: when nothing matches, the record with the next key
    // in this order, 0 at the end. `last`: the last matching record instead of the first.
    virtual Result<SeekResult> seek(std::string_view key, bool soft, bool last) = 0;
    // Whether the record's key begins with `key`.
    virtual Result<bool> keyBeginsWith(const RecordBuffer& record, std::string_view key) = 0;
};

// What an index tag is made of.
struct TagDefinition {
    std::string name;        // up to 10 characters
    std::string key;         // key expression text
    std::string forExpr;     // FOR condition text, empty for none
    bool descending = false;
    bool unique = false;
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
    virtual const std::string& path() const = 0;
    virtual Status recordAppended(std::uint32_t recno, const RecordBuffer& record) = 0;
    virtual Status recordChanged(std::uint32_t recno, const RecordBuffer& before, const RecordBuffer& after) = 0;
    // The appended record whose keys are held back (call 1), 0 for none.
    virtual std::uint32_t heldBack() const = 0;
    virtual Status writeHeldBack() = 0;
    // Call 4.
    virtual Status beginBatch() = 0;
    virtual Status endBatch() = 0;
    // Makes the record's entries those of its bytes on disk, dropping the entries of `before`.
    virtual Status rekey(std::uint32_t recno, const std::optional<std::string>& before) = 0;
    virtual Status reopen() = 0;
    // The tags' definitions, as the file holds them (no tree is read).
    virtual std::vector<TagDefinition> definitions() const = 0;

    virtual Result<std::vector<TagInfo>> tags() = 0;
    // The order of one tag (name ignoring case); NotFound when there is no such tag.
    // The order stays owned by the index and lives as long as it.
    virtual Result<TableOrder*> order(std::string_view tagName) = 0;
};

} // namespace platform::dbf
