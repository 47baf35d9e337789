#include "platform/dbf/table.h"

#include "platform/dbf/cdx_index.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_lock.h"
#include "platform/dbf/pack_swap.h"

#include <algorithm>

namespace platform::dbf {

namespace {

// Releases the header lock when an append ends, whatever way it ends.
class HeaderLockGuard {
public:
    HeaderLockGuard(int fd, LockRange range) : m_fd(fd), m_range(range) {}
    ~HeaderLockGuard()
    {
        if (m_fd >= 0)
            (void)FileLock::unlock(m_fd, m_range);
    }
    HeaderLockGuard(const HeaderLockGuard&) = delete;
    HeaderLockGuard& operator=(const HeaderLockGuard&) = delete;

private:
    int m_fd;
    LockRange m_range;
};

} // namespace

Table::~Table()
{
    (void)close();
}

Status Table::close()
{
    if (!m_file.isOpen())
        return success();
    Status status = commit();
    m_index.reset();
    m_order = nullptr;
    m_memo.reset();
    m_file.close(); // closing the descriptor drops exactly this table's locks
    m_recordLocks.clear();
    m_fileLocked = false;
    return status;
}

Result<std::unique_ptr<Table>> Table::open(const std::string& path, const OpenOptions& options)
{
    auto found = FileFinder::find(path);
    if (!found)
        return makeError(ErrorCode::NotFound, "table not found", path);
    if (PackSwap::pending(*found)) {
        // An earlier pack was interrupted; finish it if nobody else has the table open.
        auto file = File::open(*found, File::Mode::ReadWrite);
        if (file && FileLock::tryLock(file->fd(), LockScheme::openProbe(), FileLock::Kind::Exclusive).ok())
            if (Status ok = PackSwap::recover(*found); !ok)
                return ok.error();
    }
    std::unique_ptr<Table> table(new Table);
    table->m_options = options;
    if (Status ok = table->openFiles(*found); !ok)
        return ok.error();
    // The structural index comes with the table; a damaged one leaves the table in record order.
    if (Status ok = CdxIndex::attachStructural(*table); !ok)
        table->m_indexError = ok.error();
    if (Status ok = table->goTop(); !ok)
        return ok.error();
    return table;
}

Status Table::openFiles(const std::string& path)
{
    m_path = path;
    // An exclusive open takes the probe byte exclusively, which needs a writable descriptor.
    const bool writable = !m_options.readOnly || m_options.exclusive;
    auto file = File::open(path, writable ? File::Mode::ReadWrite : File::Mode::ReadOnly);
    if (!file)
        return file.error();
    m_file = std::move(*file);
    const auto kind = m_options.exclusive ? FileLock::Kind::Exclusive : FileLock::Kind::Shared;
    if (Status ok = FileLock::tryLock(m_file.fd(), LockScheme::openProbe(), kind); !ok) {
        m_file.close();
        if (ok.error().code == ErrorCode::Locked)
            return makeError(ErrorCode::Locked,
                             m_options.exclusive ? "table is open elsewhere" : "table is open exclusively elsewhere",
                             path);
        return ok;
    }
    if (Status ok = readHeader(); !ok)
        return ok;
    m_locks = LockScheme(m_header.hasStructuralIndex(), m_header.length(), m_header.recordLength());
    m_memo.reset();
    m_memoPath.clear();
    if (m_header.hasMemo()) {
        auto memoPath = FileFinder::sibling(path, ".fpt");
        if (!memoPath)
            return makeError(ErrorCode::NotFound, "memo file not found", FileFinder::withExtension(path, ".fpt"));
        auto memo = FptMemo::open(*memoPath, m_options.readOnly, m_options.lockTimeoutMs);
        if (!memo)
            return memo.error();
        m_memo.emplace(std::move(*memo));
        m_memoPath = *memoPath;
    }
    m_indexPath = FileFinder::sibling(path, ".cdx").value_or(std::string());
    m_record = RecordBuffer(m_header);
    m_original = RecordBuffer(m_header);
    m_pendingMemos.clear();
    m_dirty = false;
    auto count = refreshCount();
    if (!count)
        return count.error();
    return success();
}

Status Table::readHeader()
{
    std::string first(DbfHeader::kFixedSize, '\0');
    auto n = m_file.readAt(0, first.data(), first.size());
    if (!n)
        return n.error();
    first.resize(*n);
    auto length = DbfHeader::headerLength(first, m_path);
    if (!length)
        return length.error();
    std::string bytes(*length, '\0');
    if (Status ok = m_file.readExact(0, bytes.data(), bytes.size(), "the table header"); !ok)
        return ok;
    auto header = DbfHeader::parse(bytes, m_path);
    if (!header)
        return header.error();
    m_header = std::move(*header);
    return success();
}

// Tolerant count: the stored count, cut to the whole records the file holds. Extra bytes after the
// counted records (an append that did not finish) are ignored.
Result<std::uint32_t> Table::refreshCount()
{
    char first[DbfHeader::kFixedSize];
    if (Status ok = m_file.readExact(0, first, sizeof first, "the table header"); !ok)
        return ok.error();
    auto size = m_file.size();
    if (!size)
        return size.error();
    const std::uint64_t data = *size > m_header.length() ? *size - m_header.length() : 0;
    const std::uint64_t fit = data / m_header.recordLength();
    m_count = static_cast<std::uint32_t>(std::min<std::uint64_t>(DbfHeader::storedCount({first, sizeof first}), fit));
    m_header.setRecordCount(m_count);
    return m_count;
}

Result<std::uint32_t> Table::recordCount()
{
    if (m_options.exclusive)
        return m_count;
    return refreshCount();
}

Result<std::size_t> Table::fieldIndex(FieldId field) const
{
    if (field.index()) {
        if (*field.index() < m_header.fields().size())
            return *field.index();
        return makeError(ErrorCode::NotFound, "no field number " + std::to_string(*field.index() + 1), m_path);
    }
    if (auto i = m_header.fieldIndex(field.name()))
        return *i;
    return makeError(ErrorCode::NotFound, "no field " + std::string(field.name()), m_path);
}

std::string Table::recordContext(std::uint32_t recno) const
{
    return m_path + " record " + std::to_string(recno);
}

// ---- cursor ----

Status Table::readInto(std::uint32_t recno, RecordBuffer& record) const
{
    const std::uint64_t offset = m_header.length() + std::uint64_t(recno - 1) * m_header.recordLength();
    return m_file.readExact(offset, record.bytes().data(), record.bytes().size(), "record " + std::to_string(recno));
}

Status Table::readCurrent()
{
    if (Status ok = readInto(m_recno, m_record); !ok)
        return ok;
    m_original = m_record;
    m_pendingMemos.clear();
    m_dirty = false;
    return success();
}

void Table::setEof()
{
    m_recno = m_count + 1;
    m_eof = true;
    m_record.blank();
    m_original.blank();
    m_pendingMemos.clear();
    m_dirty = false;
}

Result<std::uint32_t> Table::firstInOrder()
{
    if (m_order)
        return m_order->first();
    return m_count >= 1 ? std::uint32_t(1) : std::uint32_t(0);
}

Result<std::uint32_t> Table::lastInOrder()
{
    if (m_order)
        return m_order->last();
    return m_count;
}

Result<std::uint32_t> Table::step(int direction)
{
    if (m_order)
        return direction > 0 ? m_order->next(m_recno, m_record) : m_order->previous(m_recno, m_record);
    if (direction < 0)
        return m_recno - 1;
    if (m_recno + 1 > m_count && !m_options.exclusive) {
        // Another station may have appended since the count was read.
        if (auto count = refreshCount(); !count)
            return count.error();
    }
    return m_recno + 1 > m_count ? std::uint32_t(0) : m_recno + 1;
}

// Moves to `recno`, or on from it in `direction` while records are hidden. False when none is left.
Result<bool> Table::settle(std::uint32_t recno, int direction)
{
    while (recno != 0) {
        if (recno > m_count && !m_options.exclusive)
            if (auto count = refreshCount(); !count)
                return count.error();
        if (recno > m_count)
            return makeError(ErrorCode::Corruption, "index points past the last record", recordContext(recno));
        m_recno = recno;
        m_eof = false;
        if (Status ok = readCurrent(); !ok)
            return ok.error();
        if (!(m_options.deletedHidden && m_record.deleted())) {
            if (!m_filter)
                return true;
            auto passes = m_filter(m_record);
            if (!passes)
                return passes.error();
            if (*passes)
                return true;
        }
        auto next = step(direction);
        if (!next)
            return next.error();
        recno = *next;
    }
    return false;
}

Status Table::goTo(std::uint32_t recno)
{
    if (Status ok = commit(); !ok)
        return ok;
    m_bof = false;
    if (recno > m_count && !m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    if (recno == 0 || recno > m_count) {
        setEof();
        return success();
    }
    m_recno = recno;
    m_eof = false;
    return readCurrent();
}

Status Table::goTop()
{
    return goEnd(1);
}

Status Table::goBottom()
{
    return goEnd(-1);
}

// First (direction 1) or last (-1) visible record in the current order; eof and bof when none.
Status Table::goEnd(int direction)
{
    if (Status ok = commit(); !ok)
        return ok;
    if (!m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    m_bof = false;
    auto start = direction > 0 ? firstInOrder() : lastInOrder();
    if (!start)
        return start.error();
    auto found = settle(*start, direction);
    if (!found)
        return found.error();
    if (!*found) {
        setEof();
        m_bof = true;
    }
    return success();
}

Status Table::skip(std::int64_t count)
{
    if (Status ok = commit(); !ok)
        return ok;
    if (count == 0)
        return m_eof ? success() : readCurrent();
    const int direction = count > 0 ? 1 : -1;
    std::uint64_t remaining = count > 0 ? std::uint64_t(count) : std::uint64_t(-(count + 1)) + 1;
    m_bof = false;
    if (m_eof) {
        if (direction > 0)
            return success();
        if (Status ok = goBottom(); !ok)
            return ok;
        if (m_eof)
            return success();
        --remaining;
    }
    for (; remaining > 0; --remaining) {
        auto next = step(direction);
        if (!next)
            return next.error();
        auto found = settle(*next, direction);
        if (!found)
            return found.error();
        if (*found)
            continue;
        if (direction > 0) {
            setEof();
            return success();
        }
        if (Status ok = goTop(); !ok)
            return ok;
        m_bof = true;
        return success();
    }
    return success();
}

// ---- fields ----

Result<std::string> Table::getText(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return std::string(m_record.raw(*i));
}

Result<std::optional<double>> Table::getNumber(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.number(*i);
}

Result<std::string> Table::getDate(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.date(*i);
}

Result<std::optional<bool>> Table::getLogical(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.logical(*i);
}

Result<std::string> Table::getMemo(FieldId field)
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    if (auto pending = m_pendingMemos.find(*i); pending != m_pendingMemos.end())
        return pending->second;
    if (m_eof)
        return std::string();
    return readMemo(m_record, *i);
}

Result<std::string> Table::readMemo(const RecordBuffer& record, std::size_t field)
{
    auto block = record.memoBlock(field);
    if (!block)
        return block.error();
    if (*block == 0)
        return std::string();
    if (!m_memo)
        return makeError(ErrorCode::Corruption, "memo field without memo file", m_path);
    return m_memo->read(*block);
}

Status Table::prepareWrite()
{
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (m_eof)
        return makeError(ErrorCode::InvalidArgument, "no current record (end of file)", m_path);
    if (!m_options.exclusive && !m_fileLocked && !holdsRecordLock(m_recno))
        return makeError(ErrorCode::Locked, "record is not locked", recordContext(m_recno));
    return success();
}

Result<std::size_t> Table::writableField(FieldId field)
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    if (Status ok = prepareWrite(); !ok)
        return ok.error();
    return *i;
}

template <typename Setter>
Status Table::put(FieldId field, Setter setter)
{
    auto i = writableField(field);
    if (!i)
        return i.error();
    if (Status ok = setter(*i); !ok)
        return makeError(ok.error().code, ok.error().message, recordContext(m_recno) + " " + ok.error().context);
    m_dirty = true;
    return success();
}

Status Table::putText(FieldId field, std::string_view bytes)
{
    return put(field, [&](std::size_t i) { return m_record.setText(i, bytes); });
}

Status Table::putNumber(FieldId field, std::optional<double> value)
{
    return put(field, [&](std::size_t i) { return m_record.setNumber(i, value); });
}

Status Table::putDate(FieldId field, std::string_view yyyymmdd)
{
    return put(field, [&](std::size_t i) { return m_record.setDate(i, yyyymmdd); });
}

Status Table::putLogical(FieldId field, std::optional<bool> value)
{
    return put(field, [&](std::size_t i) { return m_record.setLogical(i, value); });
}

Status Table::putMemo(FieldId field, std::string_view bytes)
{
    return put(field, [&](std::size_t i) -> Status {
        if (m_header.fields()[i].type != 'M')
            return makeError(ErrorCode::Type, "not a memo field", "field " + m_header.fields()[i].name);
        m_pendingMemos[i] = std::string(bytes);
        return success();
    });
}

Status Table::deleteRecord()
{
    if (Status ok = prepareWrite(); !ok)
        return ok;
    m_record.setDeleted(true);
    m_dirty = true;
    return success();
}

Status Table::recall()
{
    if (Status ok = prepareWrite(); !ok)
        return ok;
    m_record.setDeleted(false);
    m_dirty = true;
    return success();
}

Status Table::writeRecord(std::uint32_t recno, const RecordBuffer& record)
{
    const std::uint64_t offset = m_header.length() + std::uint64_t(recno - 1) * m_header.recordLength();
    return m_file.writeAt(offset, record.bytes().data(), record.bytes().size());
}

Status Table::commit()
{
    if (!m_dirty)
        return success();
    // Memos first: the record must never point at memo blocks that are not written yet.
    for (const auto& [field, data] : m_pendingMemos) {
        auto oldBlock = m_original.memoBlock(field);
        auto block = m_memo ? m_memo->write(oldBlock ? *oldBlock : 0, data)
                            : Result<std::uint32_t>(makeError(ErrorCode::Corruption, "no memo file", m_path));
        if (!block)
            return block.error();
        if (Status ok = m_record.setMemoBlock(field, *block); !ok)
            return ok;
    }
    m_pendingMemos.clear();
    if (Status ok = writeRecord(m_recno, m_record); !ok)
        return ok;
    m_dirty = false;
    const RecordBuffer before = m_original;
    m_original = m_record;
    if (m_index)
        return m_index->recordChanged(m_recno, before, m_record);
    return success();
}

Status Table::writeCount(std::uint32_t count)
{
    m_header.setRecordCount(count);
    const std::string bytes = m_header.dateAndCount();
    return m_file.writeAt(1, bytes.data(), bytes.size());
}

Status Table::append()
{
    // Like the legacy runtime's append: pending changes are written and record locks released.
    if (Status ok = commit(); !ok)
        return ok;
    while (!m_recordLocks.empty())
        if (Status ok = unlockRecord(*m_recordLocks.begin()); !ok)
            return ok;
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    const bool shared = !m_options.exclusive;
    if (shared)
        if (Status ok = FileLock::lock(m_file.fd(), m_locks.header(), FileLock::Kind::Exclusive,
                                       m_options.lockTimeoutMs);
            !ok)
            return ok;
    HeaderLockGuard guard(shared ? m_file.fd() : -1, m_locks.header());
    auto count = refreshCount();
    if (!count)
        return count.error();
    if (*count >= m_locks.maxRecords())
        return makeError(ErrorCode::Overflow, "table is full", m_path);
    const std::uint32_t recno = *count + 1;
    // The new record's lock first: when another station holds the file lock, nothing is written.
    const bool lockNew = shared && !m_fileLocked;
    if (lockNew)
        if (Status ok = FileLock::tryLock(m_file.fd(), m_locks.record(recno), FileLock::Kind::Exclusive); !ok)
            return makeError(ok.error().code, ok.error().message, recordContext(recno));
    RecordBuffer blank(m_header);
    std::string bytes = blank.bytes();
    bytes.push_back(DbfHeader::kEndOfFile);
    const std::uint64_t offset = m_header.length() + std::uint64_t(*count) * m_header.recordLength();
    Status written = m_file.writeAt(offset, bytes.data(), bytes.size());
    if (written)
        written = writeCount(recno);
    if (!written) {
        if (lockNew)
            (void)FileLock::unlock(m_file.fd(), m_locks.record(recno));
        return written;
    }
    m_count = recno;
    if (lockNew)
        m_recordLocks.insert(recno);
    m_recno = recno;
    m_eof = false;
    m_bof = false;
    m_record = blank;
    m_original = blank;
    m_pendingMemos.clear();
    m_dirty = false;
    if (m_index)
        return m_index->recordAppended(recno, m_record);
    return success();
}

// ---- locks ----

Status Table::lockRecord(std::optional<std::uint32_t> recno)
{
    const std::uint32_t r = recno.value_or(m_recno);
    if (m_options.exclusive || m_fileLocked || holdsRecordLock(r))
        return success();
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (r > m_count)
        if (auto count = refreshCount(); !count)
            return count.error();
    if (r == 0 || r > m_count)
        return makeError(ErrorCode::NotFound, "no such record", recordContext(r));
    if (Status ok = FileLock::tryLock(m_file.fd(), m_locks.record(r), FileLock::Kind::Exclusive); !ok)
        return makeError(ok.error().code, ok.error().message, recordContext(r));
    m_recordLocks.insert(r);
    if (r == m_recno && !m_eof)
        return readCurrent();
    return success();
}

Status Table::unlockRecord(std::uint32_t recno)
{
    if (recno == m_recno)
        if (Status ok = commit(); !ok)
            return ok;
    if (!holdsRecordLock(recno))
        return success();
    m_recordLocks.erase(recno);
    return FileLock::unlock(m_file.fd(), m_locks.record(recno));
}

Status Table::lockFile()
{
    if (m_options.exclusive || m_fileLocked)
        return success();
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (Status ok = commit(); !ok)
        return ok;
    if (Status ok = FileLock::tryLock(m_file.fd(), m_locks.file(), FileLock::Kind::Exclusive); !ok)
        return makeError(ok.error().code, ok.error().message, m_path);
    // The file range covers every record lock byte: this table's record locks merge into it and
    // end with it.
    m_recordLocks.clear();
    m_fileLocked = true;
    if (!m_eof)
        return readCurrent();
    return success();
}

Status Table::unlockFile()
{
    if (!m_fileLocked)
        return success();
    if (Status ok = commit(); !ok)
        return ok;
    m_fileLocked = false;
    return FileLock::unlock(m_file.fd(), m_locks.file());
}

Status Table::unlockAll()
{
    if (Status ok = commit(); !ok)
        return ok;
    while (!m_recordLocks.empty())
        if (Status ok = unlockRecord(*m_recordLocks.begin()); !ok)
            return ok;
    return unlockFile();
}

Result<bool> Table::isOpenAnywhere(const std::string& path)
{
    auto found = FileFinder::find(path);
    if (!found)
        return makeError(ErrorCode::NotFound, "table not found", path);
    auto file = File::open(*found, File::Mode::ReadOnly);
    if (!file)
        return file.error();
    return FileLock::heldElsewhere(file->fd(), LockScheme::openProbe(), FileLock::Kind::Exclusive);
}

Result<RecordBuffer> Table::readRecord(std::uint32_t recno)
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

void Table::attachIndex(std::unique_ptr<TableIndex> index)
{
    m_order = nullptr;
    m_index = std::move(index);
}

} // namespace platform::dbf
