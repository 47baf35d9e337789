// A writer's note of the index update it is doing, so that when the writer dies before the update
// has finished, the next opener of the table finishes it (self-healing index, no re-index).
//
// File "~<table file name>.<8 hex digits>.jnl" beside the table, one per writing table object,
// made at its first change; byte 0 is locked while the writer lives (lock_scheme.h).
//   off size meaning (little-endian)
//   0   4    "TVJ1"
//   4   4    record number
//   8   4    1: the record's bytes before the change follow; 0: a new record
//   12  4    record length
//   16  n    the record's bytes before the change
// Protocol:
//   0. A writer owns its journal once it holds the owner lock on the file still at its path: made
//      and not yet locked, it looks orphaned to an opener, which may remove it.
//   1. note() before the record is written, in one write that replaces the entry. On a local disk
//      the file is mapped and the entry copied in with "TVJ1" cleared first and written last: a
//      note stopped half-way reads as no entry, and its record was not written yet.
//   2. done() after the index update has finished: in memory only, since replaying a finished
//      update changes nothing.
//   3. close() removes the file when the last update finished and leaves it otherwise.
//   4. An opener that can take a journal's owner lock replays it (the index re-keys the record from
//      the bytes before and the record as it now is) and removes it.
#pragma once

#include "platform/dbf/file.h"
#include "platform/dbf/record_buffer.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace platform::dbf {

class IndexJournal {
public:
    struct Entry {
        std::uint32_t recno = 0;
        std::optional<std::string> before;  // none for a new record
    };
    using Replay = std::function<Status(const Entry&)>;

    IndexJournal() = default;
    ~IndexJournal() { close(); }
    IndexJournal(const IndexJournal&) = delete;
    IndexJournal& operator=(const IndexJournal&) = delete;

    Status note(Env& env, const std::string& tablePath, std::uint32_t recno, const RecordBuffer* before);
    void done() { m_pending = false; }
    bool pending() const { return m_pending; }
    void close();

    // Replays, then removes, the journals of the table whose writers are gone. Journals that
    // cannot be read, or whose replay fails, stay; the first error is returned.
    static Status replayOrphans(Env& env, const std::string& tablePath, const Replay& replay);
    // Whether any journal of the table lies next to it (its writer may live).
    static bool anyFor(const std::string& tablePath);
    // The records the table's journals name: their keys may be changing (or held back after an
    // append, table_index.h) while their writers live.
    static std::set<std::uint32_t> notedRecords(Env& env, const std::string& tablePath);

private:
    Status create(Env& env, const std::string& tablePath);

    File m_file;
    bool m_pending = false;
    std::string m_buffer;
};

} // namespace platform::dbf
