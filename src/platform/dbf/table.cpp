#include "platform/dbf/table.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/structural_index.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace platform::dbf {

namespace {

constexpr const char* kIndexLocked = "the table's index is locked by another station";

// Finishes or discards a swap that stopped, when nobody has the table open. The locks count only
// while the path still names the locked file: a pack that swapped in new files meanwhile has
// unlinked it, and may already be building the next swap beside the new ones. The recovery lock,
// taken first and released with the others, tells the openers that meet this exclusive use to wait.
Status recoverSwap(Env& env, const std::string& path)
{
    auto file = File::open(env, path, File::Mode::ReadWrite);
    if (!file)
        return file.error();
    // Another opener is at it: nobody opens the files it is replacing meanwhile.
    if (Status ok = file->tryLock(LockScheme::swapRecovery(), LockKind::Exclusive); !ok)
        return ok;
    if (!file->tryLock(LockScheme::openProbe(), LockKind::Exclusive) || !file->tryLockWholeFile(LockKind::Exclusive))
        return success();  // open elsewhere: its opener has done it
    auto same = file->isAt(path);
    if (!same)
        return same.error();
    if (!*same)
        return success();  // swapped meanwhile: the open that follows sees the new file's locks
    return FileSwap::recover(env, path);
}

// Whether another opener is finishing or discarding a swap of the table right now.
bool swapRecoveryUnderway(Env& env, const std::string& path)
{
    auto file = File::open(env, path, File::Mode::ReadOnly);
    if (!file)
        return false;
    auto held = file->heldElsewhere(LockScheme::swapRecovery(), LockKind::Exclusive);
    return held && *held;
}

} // namespace

Table::~Table()
{
    (void)close();
}

Status Table::close()
{
    if (!m_file.isOpen())
        return success();
    Status status = endBatch();
    if (Status committed = commit(); status)
        status = committed;
    setOrder(nullptr);
    m_index.reset();
    closeFiles();
    return status;
}

Result<std::unique_ptr<Table>> Table::openWithoutIndex(const std::string& path, const OpenOptions& options)
{
    auto found = FileFinder::find(path);
    if (!found)
        return makeError(ErrorCode::NotFound, "table not found", path);
    Env& env = Env::chosen(options.env);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.lockTimeoutMs);
    bool swapping = false;
    for (bool triedAgain = false;; triedAgain = true) {
        Status opened = success();
        if (FileSwap::pending(*found)) {
            swapping = true;
            opened = recoverSwap(env, *found);
        }
        if (opened) {
            std::unique_ptr<Table> table(new Table);
            opened = table->openFiles(*found, options);
            if (opened) {
                table->setEof();
                return table;
            }
        }
        // Another opener finishing a swap that stopped has the table alone for a moment (so has a
        // pack that is running): the open waits for it, as for any short exclusive use. Once more
        // at once when the exclusive use it met may just have ended.
        const bool wait = swapping || swapRecoveryUnderway(env, *found);
        if (opened.error().code != ErrorCode::Locked || (!wait && triedAgain) ||
            std::chrono::steady_clock::now() >= deadline)
            return opened.error();
        if (wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

Result<std::unique_ptr<Table>> Table::open(const std::string& path, const OpenOptions& options)
{
    auto table = openWithoutIndex(path, options);
    if (!table)
        return table.error();
    // A table never writes around its index. An index that another station keeps locked longer
    // than the open waits fails the open: the caller tries again. A damaged one leaves the table
    // in record order and read-only, with the reason in indexError(), until a re-index.
    if (Status ok = StructuralIndex::attach(**table); !ok) {
        if (ok.error().code == ErrorCode::Locked)
            return makeError(ErrorCode::Locked, kIndexLocked, (*table)->structuralIndexPath());
        (*table)->setIndexError(ok.error());
        (*table)->m_options.readOnly = true;
    }
    if (Status ok = (*table)->goTop(); !ok)
        return ok.error();
    return table;
}

bool Table::indexLockedElsewhere(const Error& error)
{
    return error.code == ErrorCode::Locked && error.message == kIndexLocked;
}

bool Table::exists(const std::string& path)
{
    const auto found = FileFinder::find(path);
    std::error_code error;
    return found && std::filesystem::file_size(*found, error) > 0 && !error;
}

Result<SwapNames> Table::beginCreate(const std::string& path, const std::vector<FieldDef>& fields,
                                     const CreateOptions& options)
{
    auto header = DbfHeader::forStructure(fields, options.codePage);
    if (!header)
        return makeError(header.error().code, header.error().message, path + " " + header.error().context);
    if (options.structuralIndex)
        header->setFlags(header->flags() | DbfHeader::kFlagStructuralIndex);
    if (exists(path))
        return makeError(ErrorCode::IoError, "table exists already", path);
    Env& env = Env::chosen(options.env);
    // An empty table file is what a creation that stopped left: it is replaced.
    const SwapNames names = FileSwap::namesFor(FileFinder::find(path).value_or(path));
    if (Status ok = FileSwap::discard(env, names); !ok)
        return ok.error();
    if (Status ok = writeEmptyFiles(env, names, *header); !ok) {
        (void)FileSwap::discard(env, names);
        return ok.error();
    }
    return names;
}

Status Table::create(const std::string& path, const std::vector<FieldDef>& fields, const CreateOptions& options)
{
    auto names = beginCreate(path, fields, options);
    if (!names)
        return names.error();
    Env& env = Env::chosen(options.env);
    if (Status ok = FileSwap::install(env, *names); !ok) {
        (void)FileSwap::discard(env, *names);
        return ok;
    }
    return success();
}

Result<bool> Table::isOpenAnywhere(const std::string& path)
{
    auto found = FileFinder::find(path);
    if (!found)
        return makeError(ErrorCode::NotFound, "table not found", path);
    auto file = File::open(Env::chosen(nullptr), *found, File::Mode::ReadOnly);
    if (!file)
        return file.error();
    auto probe = file->heldElsewhere(LockScheme::openProbe(), LockKind::Exclusive);
    if (!probe || *probe)
        return probe;
    return file->wholeFileLockedElsewhere();
}

// ---- append ----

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
    auto appendLock = headerLock();
    if (!appendLock)
        return appendLock.error();
    if (Status ok = checkCount(); !ok)
        return ok;
    const std::uint32_t count = m_count;
    if (count >= m_locks.maxRecords())
        return makeError(ErrorCode::Overflow, "table is full", m_path);
    const std::uint32_t recno = count + 1;
    // The new record's lock first: when another station holds the file lock, nothing is written.
    const bool lockNew = shared && !m_fileLocked;
    if (lockNew)
        if (Status ok = m_file.tryLock(m_locks.record(recno), LockKind::Exclusive); !ok)
            return makeError(ok.error().code, ok.error().message, recordContext(recno));
    RecordBuffer blank(m_header);
    if (m_index)
        if (Status ok = noteAppend(recno, blank); !ok) {
            if (lockNew)
                (void)m_file.unlock(m_locks.record(recno));
            return ok;
        }
    std::string bytes = blank.bytes();
    bytes.push_back(DbfHeader::kEndOfFile);
    const std::uint64_t offset = m_header.length() + std::uint64_t(count) * m_header.recordLength();
    Status written = m_file.writeAt(offset, bytes.data(), bytes.size());
    bool countWritten = false;
    if (written) {
        written = writeCount(recno);
        countWritten = written.ok();
    }
    if (written && m_index)
        written = m_index->recordAppended(recno, blank);
    if (!written) {
        if (takeBack(count, countWritten))
            m_journal.done();
        if (lockNew)
            (void)m_file.unlock(m_locks.record(recno));
        return written;
    }
    if (m_index)
        appendIndexed(recno);
    m_count = recno;
    if (lockNew)
        m_recordLocks.insert(recno);
    setAppended(recno, blank);
    return success();
}

// The header lock for one append; none when used alone or in a batch, which holds it.
Result<ScopedLock> Table::headerLock()
{
    if (m_options.exclusive || m_batch)
        return ScopedLock();
    return ScopedLock::take(m_file, m_locks.header(), LockKind::Exclusive, m_options.lockTimeoutMs);
}

// Cuts count and (used alone) file back to `count` records with the end-of-file byte after a failed
// append.
Status Table::takeBack(std::uint32_t count, bool countWritten)
{
    if (countWritten)
        if (Status ok = writeCount(count); !ok)
            return ok;
    m_header.setRecordCount(count);
    const std::uint64_t end = m_header.length() + std::uint64_t(count) * m_header.recordLength();
    const char eof = DbfHeader::kEndOfFile;
    if (Status ok = m_file.writeAt(end, &eof, 1); !ok)
        return ok;
    // Shared, the slot stays: other stations may read the file through a mapping, which a shorter
    // file would end with SIGBUS. It is the one record of slack the count check allows, and the
    // next append takes it.
    if (!m_options.exclusive)
        return success();
    return m_file.truncate(end + 1);
}

// ---- batches ----

Status Table::beginBatch()
{
    if (m_batch)
        return success();
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (Status ok = commit(); !ok)
        return ok;
    auto lock = headerLock();
    if (!lock)
        return lock.error();
    if (m_index)
        if (Status ok = m_index->beginBatch(); !ok)
            return ok;
    m_batchLock = std::move(*lock);
    m_batch = true;
    return success();
}

Status Table::endBatch()
{
    if (!m_batch)
        return success();
    Status status = commit();
    m_batch = false;
    if (m_index)
        if (Status ended = m_index->endBatch(); status)
            status = ended;
    if (Status released = m_batchLock.release(); status)
        status = released;
    return status;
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
    if (Status ok = m_file.tryLock(m_locks.record(r), LockKind::Exclusive); !ok)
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
    return m_file.unlock(m_locks.record(recno));
}

Status Table::lockFile()
{
    if (m_options.exclusive || m_fileLocked)
        return success();
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (Status ok = commit(); !ok)
        return ok;
    if (Status ok = m_file.tryLock(m_locks.file(), LockKind::Exclusive); !ok)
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
    return m_file.unlock(m_locks.file());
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

} // namespace platform::dbf
