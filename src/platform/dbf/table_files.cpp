/*
 * Opens and locks a table's files, keeps the record count in step with the header, and carries out
 * each record change together with its memos and index keys. openFiles() finds and locks the right
 * file, and reopenFiles() derives everything else from its header, in an order where each step
 * needs the one before. A change passes through writeChange(), which uses the journal note to
 * cover the time when record and index may disagree. m_appendNoted links this with appends: while
 * it is not 0, the note of that append stays open.
 */
#include "platform/dbf/table_files.h"

#include "platform/dbf/file_finder.h"

#include <algorithm>

namespace platform::dbf {

TableFiles::~TableFiles() = default;

Result<std::uint32_t> TableFiles::Records::recordCount()
{
    // An index gets no count while header and file size disagree, so it cannot be built on a
    // doubtful number of records.
    if (Status sound = m_files.checkCount(); !sound)
        return sound.error();
    return m_files.m_count;
}

Status TableFiles::lockOpened(File& file, LockKind kind)
{
    Status locked = file.tryLock(LockScheme::openProbe(), kind);
    if (locked)
        locked = file.tryLockWholeFile(kind);
    // Only a refused lock gets the wording about other users; other errors pass through unchanged.
    if (!locked && locked.error().code == ErrorCode::Locked)
        return makeError(ErrorCode::Locked,
                         kind == LockKind::Exclusive ? "table is open elsewhere" : "table is open exclusively elsewhere",
                         file.path());
    return locked;
}

Status TableFiles::openFiles(const std::string& path, const OpenOptions& options)
{
    m_options = options;
    m_env = &Env::chosen(options.env);
    m_path = path;
    const bool writable = writesDescriptor();
    const LockKind kind = m_options.exclusive ? LockKind::Exclusive : LockKind::Shared;
    for (int attempt = 0; !m_file.isOpen(); ++attempt) {
        auto file = File::open(*m_env, path, writable ? File::Mode::ReadWrite : File::Mode::ReadOnly);
        if (!file)
            return file.error();
        // The result is kept rather than returned at once, because it counts only if the path
        // still names this file.
        const Status locked = lockOpened(*file, kind);
        // A pack may have put a new file in place between the open and the lock; a lock refused
        // on the file it replaced says nothing about the new one.
        auto same = file->isAt(path);
        if (!same)
            return same.error();
        if (!*same) {
            // Attempts 0 to 2 try again, so a table that keeps being replaced is given up after
            // the fourth open.
            if (attempt == 3)
                return makeError(ErrorCode::Locked, "table is being replaced", path);
            continue;
        }
        if (!locked)
            return locked;
        m_file = std::move(*file);
    }
    return reopenFiles(std::move(m_file));
}

Status TableFiles::reopenFiles(File file)
{
    m_memo.reset();
    m_file = std::move(file);
    // On a local file system records are read through a mapping: only this object shortens the
    // file used alone, and a shared table file never gets shorter (Table::takeBack).
    if (auto local = m_file.mappingSeesAllWrites(writesDescriptor()); local && *local)
        (void)m_file.map(false);  // unmapped, every read is a system call
    if (Status ok = readHeader(); !ok)
        return ok;
    // Needs the header just read, as do the steps after it: the lock layout uses its lengths,
    // openMemo() its memo flag and refreshCount() its record length.
    m_locks = LockScheme(m_header.hasStructuralIndex(), m_header.length(), m_header.recordLength());
    if (Status ok = openMemo(); !ok)
        return ok;
    m_indexPath = FileFinder::sibling(m_path, ".cdx").value_or(std::string());
    // The count found sound belonged to the file used before; forgetting it makes refreshCount()
    // measure the new one.
    m_soundCount = kNoCount;
    auto count = refreshCount();
    if (!count)
        return count.error();
    return success();
}

Status TableFiles::openMemo()
{
    m_memoPath.clear();
    if (!m_header.hasMemo())
        return success();
    auto memoPath = FileFinder::sibling(m_path, ".fpt");
    if (!memoPath)
        return makeError(ErrorCode::NotFound, "memo file not found", FileFinder::withExtension(m_path, ".fpt"));
    auto memo = FptMemo::open(*m_env, *memoPath, m_options.readOnly, m_options.lockTimeoutMs);
    if (!memo)
        return memo.error();
    m_memo.emplace(std::move(*memo));
    m_memoPath = *memoPath;
    return success();
}

void TableFiles::closeFiles()
{
    m_journal.close();
    m_memo.reset();
    m_file.close(); // closing the descriptor drops exactly this table's locks
    // Only the bookkeeping is cleared here, since the locks themselves went with the descriptor.
    m_recordLocks.clear();
    m_fileLocked = false;
}

Status TableFiles::readHeader()
{
    std::string first(DbfHeader::kFixedSize, '\0');
    auto n = m_file.readAt(0, first.data(), first.size());
    if (!n)
        return n.error();
    // A file shorter than the fixed part is cut to what was read, so that headerLength() judges
    // the real bytes and not the zero padding.
    first.resize(*n);
    auto length = DbfHeader::headerLength(first, m_path);
    if (!length)
        return length.error();
    // The second read takes the whole header, field list included, whose length only the first
    // read could tell.
    std::string bytes(*length, '\0');
    if (Status ok = m_file.readExact(0, bytes.data(), bytes.size(), "the table header"); !ok)
        return ok;
    auto header = DbfHeader::parse(bytes, m_path);
    if (!header)
        return header.error();
    m_header = std::move(*header);
    return success();
}

// Invariant 2: the count of whole records, and whether the file holds what the count says.
Result<std::uint32_t> TableFiles::refreshCount()
{
    char first[DbfHeader::kFixedSize];
    if (Status ok = m_file.readExact(0, first, sizeof first, "the table header"); !ok)
        return ok.error();
    const std::uint64_t stored = DbfHeader::storedCount({first, sizeof first});
    // A count found sound before needs no look at the size: no station shortens a table file.
    if (stored == m_soundCount) {
        m_countFault.reset();
        m_count = static_cast<std::uint32_t>(stored);
        m_header.setRecordCount(m_count);
        return m_count;
    }
    auto size = m_file.size();
    if (!size)
        return size.error();
    const std::uint64_t recordLength = m_header.recordLength();
    // A file shorter than its header counts as holding no data; the plain subtraction would wrap
    // to a huge number.
    const std::uint64_t data = *size > m_header.length() ? *size - m_header.length() : 0;
    m_countFault.reset();
    // With 100-byte records and a stored count of 10, fewer than 1000 data bytes is a fault. Up to
    // 1101 bytes are accepted: the counted records, one unfinished append and one end byte.
    if (data < stored * recordLength)
        m_countFault = makeError(ErrorCode::Corruption,
                                 "the header counts " + std::to_string(stored) + " records, the file holds " +
                                     std::to_string(data / recordLength),
                                 m_path);
    else if (data > (stored + 1) * recordLength + 1)
        m_countFault = makeError(ErrorCode::Corruption,
                                 "the file holds " + std::to_string(data / recordLength) +
                                     " records, the header counts " + std::to_string(stored),
                                 m_path);
    // Readers get whole records only: at a stored count of 10 and 950 bytes of data, the count
    // becomes 9.
    m_count = static_cast<std::uint32_t>(std::min(stored, data / recordLength));
    m_header.setRecordCount(m_count);
    // After a fault nothing is remembered, so the next call measures the size again.
    m_soundCount = m_countFault ? kNoCount : m_count;
    return m_count;
}

Result<std::uint32_t> TableFiles::recordCount()
{
    // Nobody else can append to a table opened exclusively, so the count in memory holds.
    if (m_options.exclusive)
        return m_count;
    return refreshCount();
}

Status TableFiles::checkCount()
{
    if (!m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    if (m_countFault)
        return *m_countFault;
    return success();
}

Result<std::size_t> TableFiles::fieldIndex(FieldId field) const
{
    // A field given by number is checked against the field list; the message counts from 1, so
    // index 5 is reported as field number 6.
    if (field.index()) {
        if (*field.index() < m_header.fields().size())
            return *field.index();
        return makeError(ErrorCode::NotFound, "no field number " + std::to_string(*field.index() + 1), m_path);
    }
    if (auto i = m_header.fieldIndex(field.name()))
        return *i;
    return makeError(ErrorCode::NotFound, "no field " + std::string(field.name()), m_path);
}

std::string TableFiles::recordContext(std::uint32_t recno) const
{
    return m_path + " record " + std::to_string(recno);
}

Status TableFiles::readInto(std::uint32_t recno, RecordBuffer& record) const
{
    // Record numbers start at 1: with a 300-byte header and 50-byte records, record 3 begins at
    // 300 + 2 * 50 = 400. Callers must rule out 0, which would wrap. The 64-bit product keeps
    // large tables from overflowing.
    const std::uint64_t offset = m_header.length() + std::uint64_t(recno - 1) * m_header.recordLength();
    return m_file.readExact(offset, record.bytes().data(), record.bytes().size(), "record " + std::to_string(recno));
}

Result<RecordBuffer> TableFiles::readRecord(std::uint32_t recno)
{
    if (recno > m_count && !m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    if (recno == 0 || recno > m_count)
        return makeError(ErrorCode::NotFound, "no such record", recordContext(recno));
    RecordBuffer record(m_header);
    if (Status ok = readInto(recno, record); !ok)
        return ok.error();
    return record;
}

Status TableFiles::readRecords(std::uint32_t first, std::uint32_t count, char* bytes)
{
    // Computed in 64 bits so that a large first and count cannot wrap round to a small,
    // valid-looking number. The caller's buffer must hold count times the record length.
    const std::uint64_t last = std::uint64_t(first) + count - 1;
    if (last > m_count && !m_options.exclusive)
        if (auto refreshed = refreshCount(); !refreshed)
            return refreshed.error();
    if (first == 0 || count == 0 || last > m_count)
        return makeError(ErrorCode::NotFound, "no such record", recordContext(static_cast<std::uint32_t>(
                                                                     std::min<std::uint64_t>(last, 0xFFFFFFFFu))));
    const std::size_t length = m_header.recordLength();
    const std::uint64_t offset = m_header.length() + std::uint64_t(first - 1) * length;
    return m_file.readBulk(offset, bytes, std::size_t(count) * length,
                           "records " + std::to_string(first) + " to " + std::to_string(last));
}

Result<std::string> TableFiles::readMemo(const RecordBuffer& record, std::size_t field)
{
    auto block = record.memoBlock(field);
    if (!block)
        return block.error();
    // Block 0 marks a field without a memo, so it is answered before the memo file is needed.
    if (*block == 0)
        return std::string();
    if (!m_memo)
        return makeError(ErrorCode::Corruption, "memo field without memo file", m_path);
    return m_memo->read(*block);
}

Status TableFiles::writeRecord(std::uint32_t recno, const RecordBuffer& record)
{
    const std::uint64_t offset = m_header.length() + std::uint64_t(recno - 1) * m_header.recordLength();
    return m_file.writeAt(offset, record.bytes().data(), record.bytes().size());
}

Status TableFiles::writeCount(std::uint32_t count)
{
    m_header.setRecordCount(count);
    const std::string bytes = m_header.dateAndCount();
    Status written = m_file.writeAt(1, bytes.data(), bytes.size());
    // Written after the records it counts: the file holds them.
    m_soundCount = written ? count : kNoCount;
    return written;
}

Status TableFiles::noteAppend(std::uint32_t recno, const RecordBuffer& blank)
{
    // Only one append can be pending in m_appendNoted, so an earlier one is finished before a new
    // note is made.
    if (Status ok = settleAppend(); !ok)
        return ok;
    // Noted as a change from blank: the note also covers the record's first change, and a repair
    // meanwhile may have indexed the blank record, whose keys a replay must then drop.
    return m_journal.note(*m_env, m_path, recno, &blank);
}

void TableFiles::appendIndexed(std::uint32_t recno)
{
    // While the index holds the keys back, the note must outlive this call; settleAppend() or
    // writeChange() ends it. Otherwise the append is complete.
    if (m_index->heldBack() == recno)
        m_appendNoted = recno;
    else
        m_journal.done();
}

Status TableFiles::settleAppend()
{
    if (!m_appendNoted)
        return success();
    // The keys are written before the note is ended. If that fails, m_appendNoted and the note
    // both stay, and the next call tries again.
    if (Status ok = m_index->writeHeldBack(); !ok)
        return ok;
    m_appendNoted = 0;
    m_journal.done();
    return success();
}

Status TableFiles::writeChange(std::uint32_t recno, const RecordBuffer& before, RecordBuffer& after,
                               const std::map<std::size_t, std::string>& memos)
{
    // The append's note ("new record, key it from disk") covers the first change of a record whose
    // keys are held back; the index then writes its final keys only.
    const bool fresh = m_appendNoted == recno && m_index->heldBack() == recno;
    // Without an index there is nothing to keep in step, so no note is made. A fresh record goes
    // on under the note of its append.
    if (m_index && !fresh) {
        if (Status ok = settleAppend(); !ok)
            return ok;
        if (Status ok = m_journal.note(*m_env, m_path, recno, &before); !ok)
            return ok;
    }
    // Memos go first, so that the record on disk does not point to a block not yet written. Until
    // writeRecord(), the new block numbers exist only in `after`.
    for (const auto& [field, data] : memos) {
        if (!m_memo)
            return makeError(ErrorCode::Corruption, "memo field without memo file", m_path);
        auto block = m_memo->write(data);
        if (!block)
            return block.error();
        if (Status ok = after.setMemoBlock(field, *block); !ok)
            return ok;
    }
    if (Status ok = writeRecord(recno, after); !ok)
        return ok;
    if (!m_index)
        return success();
    Status indexed = m_index->recordChanged(recno, before, after);
    if (!indexed) {
        // The index has nothing of the change or is marked for repair: with the old bytes back,
        // record and index agree again (a fresh record's blank keys are still held back).
        if (writeRecord(recno, before) && !fresh)
            m_journal.done();
        // The index error is returned even when the old bytes are back. `after` still holds the
        // change, so the caller can try it again.
        return indexed;
    }
    // Not 0 here only for a fresh record, whose append and first change are now both complete; for
    // others settleAppend() has already cleared it.
    m_appendNoted = 0;
    m_journal.done();
    return success();
}

Status TableFiles::writeEmptyFiles(Env& env, const SwapNames& names, const DbfHeader& header)
{
    if (header.hasMemo())
        if (Status ok = FptMemo::create(env, names.newMemo); !ok)
            return ok;
    auto file = File::open(env, names.newTable, File::Mode::CreateNew);
    if (!file)
        return file.error();
    std::string bytes = header.serialize();
    // With no records, the end byte directly follows the header.
    bytes.push_back(DbfHeader::kEndOfFile);
    if (Status ok = file->writeAt(0, bytes.data(), bytes.size()); !ok)
        return ok;
    return file->sync();
}

Status TableFiles::syncFiles()
{
    if (Status ok = m_file.sync(); !ok)
        return ok;
    // A table without memo fields has only the one file to sync.
    return m_memo ? m_memo->sync() : success();
}

} // namespace platform::dbf
