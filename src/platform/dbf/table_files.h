// The open files of a table and the writes that keep them together: the DBF and FPT descriptors,
// the header and record count, the attached index with its journal. Table (table.h) builds on it
// through TableCursor (table_cursor.h).
//
// Invariants:
//   1. Every open holds the probe byte and the whole-file lock (lock_scheme.h), shared or
//      exclusive, on the descriptor it reads and writes, and that descriptor is the file the
//      table's path names (checked after locking: a swap may have replaced it meanwhile).
//   2. The record count is the header's, re-read where other stations may have appended. The file
//      may hold one more record, or part of one, after the counted ones (an append that did not
//      finish); any other difference between count and size is a fault that reading tolerates
//      (whole counted records only) and that appending, packing and indexing refuse.
//   3. A changed record is written as: journal note (index_journal.h), its new memos (fpt_memo.h),
//      the record, its index update. When the index update fails, the record's bytes before the
//      change are written back and the error is returned. The first change of a record whose
//      append the index held back (table_index.h, call 1) keeps the append's note, which covers
//      it; any other note first has the held-back keys written.
#pragma once

#include "platform/dbf/dbf_header.h"
#include "platform/dbf/env.h"
#include "platform/dbf/file.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/fpt_memo.h"
#include "platform/dbf/index_journal.h"
#include "platform/dbf/lock_scheme.h"
#include "platform/dbf/record_buffer.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::dbf {

struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
    bool deletedHidden = false;     // navigation skips deleted records
    int lockTimeoutMs = 10000;      // how long append waits for the header lock, and an open
                                    // for another station's swap of the table's files
    int indexLockTimeoutMs = 30000; // how long an index walk or change waits for the index lock
    Env* env = nullptr;             // nullptr: Env::chosen()'s default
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

class TableFiles {
public:
    virtual ~TableFiles();
    TableFiles(const TableFiles&) = delete;
    TableFiles& operator=(const TableFiles&) = delete;

    const std::string& path() const { return m_path; }
    const std::string& memoPath() const { return m_memoPath; }
    // The structural CDX found next to the table, or empty.
    const std::string& structuralIndexPath() const { return m_indexPath; }
    const DbfHeader& header() const { return m_header; }
    const std::vector<FieldInfo>& fields() const { return m_header.fields(); }
    Result<std::size_t> fieldIndex(FieldId field) const;
    bool exclusive() const { return m_options.exclusive; }
    bool readOnly() const { return m_options.readOnly; }
    const OpenOptions& options() const { return m_options; }
    Env& env() const { return *m_env; }

    // Number of records including deleted ones; re-reads the header in shared mode.
    Result<std::uint32_t> recordCount();
    // Corruption when the header's count and the file's size disagree (invariant 2).
    Status checkCount();
    // Reads record `recno` from disk without moving the cursor.
    Result<RecordBuffer> readRecord(std::uint32_t recno);
    // Records first .. first + count - 1 in one read (TableRecords::readRecords).
    Status readRecords(std::uint32_t first, std::uint32_t count, char* bytes);
    // Reads the memo of `field` in `record`.
    Result<std::string> readMemo(const RecordBuffer& record, std::size_t field);
    // The records as an index sees them.
    TableRecords& records() { return m_records; }
    std::string recordContext(std::uint32_t recno) const;

    TableIndex* index() const { return m_index.get(); }
    // Why the structural index found at open could not be used (the table then has no index).
    const std::optional<Error>& indexError() const { return m_indexError; }
    void setIndexError(std::optional<Error> error) { m_indexError = std::move(error); }

protected:
    TableFiles() = default;

    // Opens `path`, locks it (invariant 1), reads the header and count and opens the memo file.
    Status openFiles(const std::string& path, const OpenOptions& options);
    // Takes over `file`, already open and locked at the table's path (after a swap).
    Status reopenFiles(File file);
    void closeFiles();
    Result<std::uint32_t> refreshCount();
    Status readInto(std::uint32_t recno, RecordBuffer& record) const;
    Status writeRecord(std::uint32_t recno, const RecordBuffer& record);
    Status writeCount(std::uint32_t count);
    // Invariant 3. Sets the new memos' blocks in `after`.
    Status writeChange(std::uint32_t recno, const RecordBuffer& before, RecordBuffer& after,
                       const std::map<std::size_t, std::string>& memos);
    // Notes an append of the blank record `blank` in the journal before its first write.
    Status noteAppend(std::uint32_t recno, const RecordBuffer& blank);
    // After the appended record's blank keys went to the index or were held back by it.
    void appendIndexed(std::uint32_t recno);
    // Has the index write the keys it holds back for an append, ending the append's note.
    Status settleAppend();
    // Whether the table file is opened for writing: an exclusive open takes the probe byte
    // exclusively, which needs a writable descriptor.
    bool writesDescriptor() const { return !m_options.readOnly || m_options.exclusive; }
    bool mayWrite(std::uint32_t recno) const
    {
        return m_options.exclusive || m_fileLocked || m_recordLocks.count(recno) != 0;
    }
    Status syncFiles();
    // Writes the files of an empty table with this header under the new names of `names`.
    static Status writeEmptyFiles(Env& env, const SwapNames& names, const DbfHeader& header);

    OpenOptions m_options;
    Env* m_env = &Env::standard();
    std::string m_path;
    std::string m_memoPath;
    std::string m_indexPath;
    File m_file;
    std::optional<FptMemo> m_memo;
    DbfHeader m_header;
    LockScheme m_locks;
    std::uint32_t m_count = 0;
    std::optional<Error> m_countFault;
    std::set<std::uint32_t> m_recordLocks;
    bool m_fileLocked = false;
    std::unique_ptr<TableIndex> m_index;
    std::optional<Error> m_indexError;
    IndexJournal m_journal;

private:
    // The append whose journal note waits for the index to write its held-back keys, or 0.
    std::uint32_t m_appendNoted = 0;
    // The last count seen to agree with the file's size (or written after its records); kNoCount
    // is above every count a header can hold.
    static constexpr std::uint64_t kNoCount = ~std::uint64_t(0);
    std::uint64_t m_soundCount = kNoCount;
    class Records : public TableRecords {
    public:
        explicit Records(TableFiles& files) : m_files(files) {}
        const DbfHeader& layout() const override { return m_files.header(); }
        Result<std::uint32_t> recordCount() override;
        Result<RecordBuffer> readRecord(std::uint32_t recno) override { return m_files.readRecord(recno); }
        Status readRecords(std::uint32_t first, std::uint32_t count, char* bytes) override
        {
            return m_files.readRecords(first, count, bytes);
        }
        std::string recordContext(std::uint32_t recno) const override { return m_files.recordContext(recno); }

    private:
        TableFiles& m_files;
    };

    Status lockOpened(File& file, LockKind kind);
    Status readHeader();
    Status openMemo();

    Records m_records{*this};
};

} // namespace platform::dbf
