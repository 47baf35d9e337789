// A DBF table with its FPT memo file, opened shared or exclusive by any number of processes.
//
// Public API (kept stable):
//   open / create / isOpenAnywhere          static; files are found without regard to case
//   close                                   commits and closes (the destructor does it too)
//   fields, fieldIndex, recordCount         structure and size (count re-read in shared mode)
//   goTo, goTop, goBottom, skip             cursor; eof() after the last, bof() before the first
//   get* / put*, commit                     fields of the current record; puts need the record
//                                           lock (or file lock) in shared mode; commit writes
//   append, deleteRecord, recall            append releases record locks, leaves the new
//                                           record locked and current
//   lockRecord, unlockRecord, lockFile,     byte-range locks of the FoxPro scheme; unlocking
//   unlockFile, unlockAll                   commits first; a file lock takes over the table's
//                                           record locks and ends them with it
//   pack, zap, copyTo                       pack and zap need an exclusive open; pack swaps
//                                           complete temp files in (pack_swap.h)
//   attachIndex, setOrder                   the index seam (table_index.h); open attaches the
//   indexError                              structural CDX (cdx_index.h) or says why it could not
//   setFilter                               navigation passes over records the filter refuses
//   readRecord                              a record by number without moving the cursor
//
// Shared-access invariants:
//   1. The current record is re-read from disk when the cursor moves to it and when it is locked.
//   2. Append: header lock -> re-read count -> lock the new record -> write record (+0x1A) -> write
//      count -> release header lock. A crash between the steps leaves every committed record; a
//      count past the end of the file is read as the whole records present.
//   3. A changed record is written (memos first, then the record) before its lock is released.
//   4. Every open holds a lock on a probe byte (shared, or exclusive for an exclusive open), so
//      isOpenAnywhere() can tell whether any program on any station has the table open.
// Each Table has its own descriptor, so its locks are its own (OFD locks): two tables of one
// process conflict like two stations, and closing one never releases another's locks.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/file.h"
#include "platform/dbf/fpt_memo.h"
#include "platform/dbf/lock_scheme.h"
#include "platform/dbf/record_buffer.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <concepts>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
    bool deletedHidden = false; // navigation skips deleted records
    int lockTimeoutMs = 10000;  // how long append waits for the header lock
};

struct CreateOptions {
    std::uint8_t codePage = DbfHeader::kCodePage850;
    bool structuralIndex = false; // sets header flag 0x01 (the CDX is created by the index code)
};

// A field named or numbered (0-based): table.getText("name") or table.getText(0).
class FieldId {
public:
    template <std::integral I>
    FieldId(I index) : m_index(static_cast<std::size_t>(index)) {}
    FieldId(std::string_view name) : m_name(name) {}
    FieldId(const char* name) : m_name(name) {}
    FieldId(const std::string& name) : m_name(name) {}

    const std::optional<std::size_t>& index() const { return m_index; }
    std::string_view name() const { return m_name; }

private:
    std::optional<std::size_t> m_index;
    std::string_view m_name;
};

class Table {
public:
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Opens a table; `path` may differ in case from the file on disk. Finds the FPT (required when
    // the table has memo fields) and the structural CDX the same way. Errors: NotFound, Locked
    // (open exclusively elsewhere, or exclusive wanted and open elsewhere), Corruption, IoError.
    static Result<std::unique_ptr<Table>> open(const std::string& path, const OpenOptions& options = {});
    // Creates a new empty table (and an FPT when there are memo fields) with the name as given.
    // Fails with IoError when the file exists.
    static Status create(const std::string& path, const std::vector<FieldDef>& fields,
                         const CreateOptions& options = {});
    // True when any program holds the table open (shared or exclusive).
    static Result<bool> isOpenAnywhere(const std::string& path);
    // Commits pending changes and closes the files (also done by the destructor, which cannot
    // report a failure). Closing releases this table's locks only.
    Status close();

    const std::string& path() const { return m_path; }
    const std::string& memoPath() const { return m_memoPath; }
    // The structural CDX found next to the table, or empty.
    const std::string& structuralIndexPath() const { return m_indexPath; }
    const DbfHeader& header() const { return m_header; }
    const std::vector<FieldInfo>& fields() const { return m_header.fields(); }
    Result<std::size_t> fieldIndex(FieldId field) const;
    bool exclusive() const { return m_options.exclusive; }
    bool readOnly() const { return m_options.readOnly; }
    bool deletedHidden() const { return m_options.deletedHidden; }
    void setDeletedHidden(bool hidden) { m_options.deletedHidden = hidden; }
    // Navigation (goTop, goBottom, skip) passes over records the filter refuses; none = all pass.
    using Filter = std::function<Result<bool>(const RecordBuffer&)>;
    void setFilter(Filter filter) { m_filter = std::move(filter); }

    // Number of records including deleted ones; re-reads the header in shared mode.
    Result<std::uint32_t> recordCount();

    // Cursor. recno() is count+1 at eof. Moving commits pending changes first.
    std::uint32_t recno() const { return m_recno; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    Status goTo(std::uint32_t recno); // beyond the last record: eof; ignores deletedHidden
    Status goTop();
    Status goBottom();
    Status skip(std::int64_t count = 1);

    // The current record as last read or changed; blank at eof.
    const RecordBuffer& record() const { return m_record; }
    bool deleted() const { return m_record.deleted(); }
    Result<std::string> getText(FieldId field) const;                  // raw bytes incl. blanks
    Result<std::optional<double>> getNumber(FieldId field) const;
    Result<std::string> getDate(FieldId field) const;                  // "YYYYMMDD" or ""
    Result<std::optional<bool>> getLogical(FieldId field) const;
    Result<std::string> getMemo(FieldId field);

    Status putText(FieldId field, std::string_view bytes);             // Overflow if too long
    Status putNumber(FieldId field, std::optional<double> value);      // Overflow if too wide
    Status putDate(FieldId field, std::string_view yyyymmdd);
    Status putLogical(FieldId field, std::optional<bool> value);
    Status putMemo(FieldId field, std::string_view bytes);
    // Writes the pending changes of the current record (memos, record, index hook).
    Status commit();

    // Appends a blank record under the header lock and makes it current and locked.
    Status append();
    Status deleteRecord(); // marks the current record; needs the lock like a put
    Status recall();

    // Locks. lockRecord() without an argument locks the current record and re-reads it.
    // Errors: Locked when held by another table object or program.
    Status lockRecord(std::optional<std::uint32_t> recno = std::nullopt);
    Status unlockRecord(std::uint32_t recno);
    Status lockFile();
    Status unlockFile();
    Status unlockAll();
    bool holdsRecordLock(std::uint32_t recno) const { return m_recordLocks.count(recno) != 0; }
    bool holdsFileLock() const { return m_fileLocked; }

    // Keeps only the live records (memos copied along). Needs an exclusive, writable open.
    Status pack();
    // Removes all records. Needs an exclusive, writable open.
    Status zap();
    // Creates `path` with this structure and copies the visible records (deletedHidden and the
    // order are honoured) with their memos. The cursor ends at eof.
    Status copyTo(const std::string& path);

    // Reads record `recno` from disk without moving the cursor.
    Result<RecordBuffer> readRecord(std::uint32_t recno);
    // Reads the memo of `field` in `record`.
    Result<std::string> readMemo(const RecordBuffer& record, std::size_t field);

    void attachIndex(std::unique_ptr<TableIndex> index);
    // Why the structural index found at open could not be used (the table then has no index).
    const std::optional<Error>& indexError() const { return m_indexError; }
    TableIndex* index() const { return m_index.get(); }
    // Navigation order, or nullptr for record-number order. Not owned.
    void setOrder(TableOrder* order) { m_order = order; }
    TableOrder* order() const { return m_order; }

private:
    Table() = default;

    Status openFiles(const std::string& path);
    Status readHeader();
    Result<std::uint32_t> refreshCount();
    Status readInto(std::uint32_t recno, RecordBuffer& record) const;
    Status readCurrent();
    void setEof();
    Result<std::uint32_t> firstInOrder();
    Result<std::uint32_t> lastInOrder();
    Result<std::uint32_t> step(int direction);
    Result<bool> settle(std::uint32_t recno, int direction);
    Status goEnd(int direction);
    Status prepareWrite();
    Result<std::size_t> writableField(FieldId field);
    template <typename Setter>
    Status put(FieldId field, Setter setter);
    Status writeRecord(std::uint32_t recno, const RecordBuffer& record);
    Status writeCount(std::uint32_t count);
    Status requireExclusiveWrite(const char* operation) const;
    Status syncFiles();
    Status appendCopy(Table& source, const RecordBuffer& record);
    Status copyRecords(const std::string& target, bool packing);
    Status reopenAfterRewrite();
    std::string recordContext(std::uint32_t recno) const;

    std::string m_path;
    std::string m_memoPath;
    std::string m_indexPath;
    OpenOptions m_options;
    File m_file;
    std::optional<FptMemo> m_memo;
    DbfHeader m_header;
    LockScheme m_locks;
    RecordBuffer m_record{m_header};
    RecordBuffer m_original{m_header};
    std::map<std::size_t, std::string> m_pendingMemos;
    bool m_dirty = false;
    std::uint32_t m_count = 0;
    std::uint32_t m_recno = 1;
    bool m_eof = true;
    bool m_bof = false;
    std::set<std::uint32_t> m_recordLocks;
    bool m_fileLocked = false;
    std::unique_ptr<TableIndex> m_index;
    std::optional<Error> m_indexError;
    TableOrder* m_order = nullptr;
    Filter m_filter;
};

} // namespace platform::dbf
