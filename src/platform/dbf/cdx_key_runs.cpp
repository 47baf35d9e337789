// External merge sort of a tag's keys. Runs are spilled in record-number order, so a merge that
// orders equal keys by record number keeps the first record of a key first, as one sort would.
#include "platform/dbf/cdx_key_runs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform::dbf {
namespace {

constexpr std::size_t kIoBytes = 1 << 20;  // most of a run read or written at once

std::string temporaryFolder()
{
    // The error_code overload reports failure through `error` instead of throwing, so a system
    // without a usable temporary directory falls back to /tmp.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : folder.string();
}

// Whole entries of `entry` bytes in about `bytes`, at least one.
std::size_t entriesIn(std::size_t bytes, std::size_t entry)
{
    // Rounding down to whole entries means no entry is split between two reads or writes. With
    // 14-byte entries, 1048576 bytes give 74898 entries, or 1048572 bytes; an entry larger than
    // `bytes` still gets room for one.
    return std::max<std::size_t>(1, bytes / entry) * entry;
}

} // namespace

// The capacity counts the sorter's working memory as well as the key bytes: 1000000 bytes and
// 10-byte keys give 1000000 / (10 + 40) = 20000 keys. It is at least one, so a tiny share still
// makes progress.
CdxKeyRuns::CdxKeyRuns(Env& env, std::uint16_t keyLength, bool unique, std::size_t memoryBytes)
    : m_env(env),
      m_unique(unique),
      m_memoryBytes(memoryBytes),
      m_capacity(std::max<std::size_t>(1, memoryBytes / (keyLength + CdxKeySorter::kBytesPerKeySorting))),
      m_memory(keyLength)
{
}

CdxKeyRuns::~CdxKeyRuns()
{
    if (m_fd >= 0)
        m_env.close(m_fd);
}

// The source's descriptor becomes -1, so its destructor does not close the file taken over here. A
// Reader refers to the object it came from, so move only while no reader is in use.
CdxKeyRuns::CdxKeyRuns(CdxKeyRuns&& other) noexcept
    : m_env(other.m_env),
      m_unique(other.m_unique),
      m_memoryBytes(other.m_memoryBytes),
      m_capacity(other.m_capacity),
      m_memory(std::move(other.m_memory)),
      m_fd(std::exchange(other.m_fd, -1)),
      m_path(std::move(other.m_path)),
      m_fileSize(other.m_fileSize),
      m_runs(std::move(other.m_runs))
{
}

void CdxKeyRuns::reserve(std::size_t count)
{
    m_memory.reserve(std::min(count, m_capacity));
}

Status CdxKeyRuns::add(std::string_view key, std::uint32_t recno)
{
    m_memory.add(key, recno);
    // The batch is spilled as soon as it is full, so a write error can come back from the add()
    // that filled it.
    return m_memory.size() < m_capacity ? Status(success()) : spill();
}

Status CdxKeyRuns::finish()
{
    if (m_runs.empty()) {
        m_memory.sort(m_unique);
        return success();
    }
    // The last add() may just have spilled a full batch; the size check then avoids an empty run.
    Status spilled = m_memory.size() ? spill() : Status(success());
    // A new sorter gives the memory back, where clear() would keep it; the readers' buffers then
    // use that share.
    m_memory = CdxKeySorter(keyLength());  // reading merges from the file alone
    return spilled;
}

Status CdxKeyRuns::spill()
{
    // One file takes all the runs, each appended at m_fileSize.
    if (m_fd < 0) {
        const std::string folder = temporaryFolder();
        auto fd = m_env.open(folder, Env::OpenMode::Temporary);
        if (!fd)
            return fd.error();
        m_fd = *fd;
        m_path = folder + "/(keys of an index build)";
    }
    // This drops repeats only within the batch; a key repeated in several runs is dropped by
    // Reader::next(). The run's count is taken after sorting because `unique` can lower it.
    m_memory.sort(m_unique);
    const std::size_t entry = entryBytes();
    std::vector<char> chunk(entriesIn(kIoBytes, entry));
    const Run run{m_fileSize, m_memory.size()};
    std::size_t filled = 0;
    for (std::size_t i = 0; i < m_memory.size(); ++i) {
        std::memcpy(chunk.data() + filled, m_memory.key(i).data(), keyLength());
        const std::uint32_t recno = m_memory.recno(i);
        std::memcpy(chunk.data() + filled + keyLength(), &recno, sizeof recno);
        filled += entry;
        if (filled == chunk.size() || i + 1 == m_memory.size()) {
            if (Status s = m_env.write(m_fd, m_fileSize, chunk.data(), filled, m_path); !s)
                return s;
            m_fileSize += filled;
            filled = 0;
        }
    }
    // The run is listed only once all its entries are written, so a failed write leaves no partial
    // run for a reader.
    m_runs.push_back(run);
    m_memory.clear();
    return success();
}

// Heap order: the cursor whose entry comes later in (key, record number) order sinks.
auto CdxKeyRuns::Reader::after() const
{
    // The standard heap functions keep the greatest element in front, so the comparison is
    // reversed to put the least there. Record numbers are copied out because entries need not be
    // aligned.
    return [this](std::size_t a, std::size_t b) {
        const Cursor& x = m_cursors[a];
        const Cursor& y = m_cursors[b];
        const std::size_t length = m_keys.keyLength();
        const char* ex = x.buffer.data() + x.at;
        const char* ey = y.buffer.data() + y.at;
        if (const int c = std::memcmp(ex, ey, length); c != 0)
            return c > 0;
        std::uint32_t rx = 0, ry = 0;
        std::memcpy(&rx, ex + length, sizeof rx);
        std::memcpy(&ry, ey + length, sizeof ry);
        return rx > ry;
    };
}

CdxKeyRuns::Reader::Reader(const CdxKeyRuns& keys) : m_keys(keys)
{
    if (keys.m_runs.empty())
        return;
    const std::size_t entry = keys.entryBytes();
    // The runs share the memory: 8000000 bytes over 16 runs give 500000 each, cut to 499996 for
    // 14-byte entries, while 4 runs reach the kIoBytes limit.
    const std::size_t bufferBytes = entriesIn(std::min(kIoBytes, keys.m_memoryBytes / keys.m_runs.size()), entry);
    m_cursors.reserve(keys.m_runs.size());
    for (const Run& run : keys.m_runs)
        m_cursors.push_back({run.offset, run.offset + std::uint64_t(run.count) * entry, std::vector<char>(bufferBytes)});
    for (std::size_t c = 0; c < m_cursors.size(); ++c)
        if (refill(m_cursors[c]))
            m_heap.push_back(c);
    std::make_heap(m_heap.begin(), m_heap.end(), after());
}

bool CdxKeyRuns::Reader::next()
{
    if (m_keys.m_runs.empty()) {
        if (m_next >= m_keys.m_memory.size())
            return false;
        m_key = m_keys.m_memory.key(m_next);
        m_recno = m_keys.m_memory.recno(m_next++);
        return true;
    }
    const std::size_t length = m_keys.keyLength();
    while (m_status && !m_heap.empty()) {
        Cursor& least = m_cursors[m_heap.front()];
        const char* entry = least.buffer.data() + least.at;
        // Equal keys come out in record-number order, so the one already given has the lowest
        // number. m_started keeps the first entry from being compared with an empty m_last.
        const bool repeated = m_keys.m_unique && m_started && std::memcmp(entry, m_last.data(), length) == 0;
        if (!repeated) {
            // The key is copied because refill() may overwrite the buffer before the caller sees
            // it; key() holds until the next call.
            m_last.assign(entry, length);
            std::memcpy(&m_recno, entry + length, sizeof m_recno);
            m_key = m_last;
            m_started = true;
        }
        // The cursor leaves the heap before it advances, since the comparison reads its current
        // entry and changing that in place would break the heap order.
        std::pop_heap(m_heap.begin(), m_heap.end(), after());
        least.at += m_keys.entryBytes();
        if (least.at < least.filled || refill(least))
            std::push_heap(m_heap.begin(), m_heap.end(), after());
        else
            m_heap.pop_back();
        // An entry already taken is still returned when the refill after it failed; the next call
        // then gives false, so status() must be checked at the end.
        if (!repeated)
            return true;
    }
    return false;
}

// Reads the cursor's next entries; false when its run is done or the read failed (status()).
bool CdxKeyRuns::Reader::refill(Cursor& cursor)
{
    const std::size_t bytes = static_cast<std::size_t>(std::min<std::uint64_t>(cursor.buffer.size(), cursor.end - cursor.offset));
    cursor.at = 0;
    cursor.filled = 0;
    if (bytes == 0)
        return false;
    auto read = m_keys.m_env.read(m_keys.m_fd, cursor.offset, cursor.buffer.data(), bytes, m_keys.m_path);
    // A short read counts as an error, as the run's recorded length says these bytes were written.
    if (read && *read != bytes)
        read = makeError(ErrorCode::IoError, "temporary file ends early", m_keys.m_path);
    if (!read) {
        m_status = read.error();
        return false;
    }
    cursor.offset += bytes;
    cursor.filled = bytes;
    return true;
}

} // namespace platform::dbf
