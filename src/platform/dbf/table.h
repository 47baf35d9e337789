// A DBF table with its FPT memo file, opened shared or exclusive by any number of processes:
// opening and closing, appending and locking. The cursor and the fields are TableCursor's
// (table_cursor.h), the files TableFiles' (table_files.h); whole-table work (create with an index,
// pack, zap, copy, re-index) is TableMaintenance's (table_maintenance.h).
//
// Invariants:
//   1. Append: header lock -> re-read count -> try the new record's lock -> journal note -> blank
//      record (+0x1A) -> count -> index update (which may hold the blank keys back until the
//      record's first commit, table_index.h) -> release the header lock. When a step after the
//      first write fails, count and file are cut back before the header lock is released: an
//      append is all or nothing. A crash leaves at most the one unfinished record after the count.
//   2. Record and file locks are this object's own (OFD locks): two tables of one process conflict
//      like two stations, and closing one never releases another's locks. Unlocking commits first;
//      a file lock takes over the table's record locks and ends them with it.
//   3. Flushes: appends and commits are not flushed. A killed process leaves a table that opens
//      sound (the crash loops kill every step); a machine that loses power keeps whatever part of
//      the unflushed pages its disk had written back, which may leave records and index apart
//      until a re-index. Only the swaps of pack, zap, re-index and create (file_swap.h) flush their
//      new files first and the folder after: a power loss leaves the old files or the new ones.
//      The crash loops play a power loss as the loss of every unflushed change.
//   4. A batch (beginBatch() .. endBatch(), TableBatch) keeps the header lock and the index lock
//      across its appends and changes, which are written as they would be without it: other
//      stations append, change indexed records and walk the index again once it ends. A writer
//      killed in a batch leaves what it would leave killed at the same write without one.
#pragma once

#include "platform/dbf/table_cursor.h"

#include <memory>
#include <vector>

namespace platform::dbf {

struct CreateOptions {
    std::uint8_t codePage = DbfHeader::kCodePage850;
    bool structuralIndex = false; // sets header flag 0x01 (the CDX is made by the index code)
    Env* env = nullptr;           // nullptr: Env::chosen()'s default
};

class Table : public TableCursor {
public:
    ~Table() override;

    // Opens a table with its structural index (structural_index.h); `path` may differ in case from
    // the file on disk, and so may the FPT (required when the table has memo fields) and the CDX.
    // Finishes or discards an interrupted swap first (file_swap.h), or waits up to lockTimeoutMs
    // while another opener does. A structural index that cannot be used (indexError() says why)
    // leaves the table read-only in record order. Errors: NotFound, Locked (open exclusively
    // elsewhere, exclusive wanted and open elsewhere, or the index locked by another station for
    // longer than indexLockTimeoutMs), Corruption, IoError.
    static Result<std::unique_ptr<Table>> open(const std::string& path, const OpenOptions& options = {});
    // Whether an open failed because another station kept the table's index locked for long (a
    // check, a repair), which a later try may find done.
    static bool indexLockedElsewhere(const Error& error);
    // Opens the table files alone; the caller attaches an index.
    static Result<std::unique_ptr<Table>> openWithoutIndex(const std::string& path, const OpenOptions& options = {});
    // Creates a new empty table (and an FPT when there are memo fields) with the name as given,
    // through temporary files. Fails with IoError when a table file exists, unless it is empty (left
    // by a creation that stopped).
    static Status create(const std::string& path, const std::vector<FieldDef>& fields,
                         const CreateOptions& options = {});
    // True when a table file is at `path` (found ignoring case) that a creation finished, that is,
    // one that is not empty.
    static bool exists(const std::string& path);
    // True when any program holds the table open (shared or exclusive).
    static Result<bool> isOpenAnywhere(const std::string& path);
    // Commits pending changes and closes the files (also done by the destructor, which cannot
    // report a failure). Closing releases this table's locks only.
    Status close();
    bool isOpen() const { return m_file.isOpen(); }

    // Appends a blank record (invariant 1), releasing record locks first; the new record is current
    // and locked.
    Status append();

    // lockRecord() without an argument locks the current record and re-reads it. Errors: Locked
    // when held by another table object or program.
    Status lockRecord(std::optional<std::uint32_t> recno = std::nullopt);
    Status unlockRecord(std::uint32_t recno);
    Status lockFile();
    Status unlockFile();
    Status unlockAll();
    bool holdsRecordLock(std::uint32_t recno) const { return m_recordLocks.count(recno) != 0; }
    bool holdsFileLock() const { return m_fileLocked; }

    // Invariant 4. Waits for the header lock as append does, then for the index lock; a table
    // used alone takes no lock. Keep a batch short (other stations wait for its end), and take no
    // lock inside it that waits, but a lock of another table whose holders wait for none.
    // Ending commits first; closing the table ends its batch.
    Status beginBatch();
    Status endBatch();
    bool inBatch() const { return m_batch; }

private:
    friend class TableMaintenance;
    friend class TableBlockWriter;
    Table() = default;

    Status takeBack(std::uint32_t count, bool countWritten);
    Result<ScopedLock> headerLock();
    // Checks that `path` may be created and writes its empty files under their new names.
    static Result<SwapNames> beginCreate(const std::string& path, const std::vector<FieldDef>& fields,
                                         const CreateOptions& options);

    bool m_batch = false;
    ScopedLock m_batchLock;
};

// A batch for as long as it lives; begun() tells whether the table took it.
class TableBatch {
public:
    explicit TableBatch(Table& table) : m_table(table), m_begun(table.beginBatch()) {}
    ~TableBatch() { (void)end(); }
    TableBatch(const TableBatch&) = delete;
    TableBatch& operator=(const TableBatch&) = delete;

    const Status& begun() const { return m_begun; }
    Status end() { return m_begun ? m_table.endBatch() : success(); }

private:
    Table& m_table;
    Status m_begun;
};

} // namespace platform::dbf
