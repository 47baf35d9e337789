/*
 * Keeps a note beside a table with a record number and, when given, that record's earlier bytes,
 * so that work cut short can be replayed. Each writer has its own journal file and holds an owner
 * lock on it; a journal whose lock can be taken counts as orphaned. Every note overwrites the one
 * before, and closing removes the file unless a note is pending. Replaying hands the entries of
 * orphans to a callback and deletes each journal that succeeds.
 */
#include "platform/dbf/index_journal.h"

#include "platform/dbf/byte_order.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace platform::dbf {

namespace {

constexpr char kMagic[4] = {'T', 'V', 'J', '1'};
// The entry is little-endian: magic at 0, record number at 4, a flag at 8 that is 1 when earlier
// bytes follow, their length at 12, and the bytes from 16 on.
constexpr std::size_t kEntryHeader = 16;
constexpr const char* kSuffix = ".jnl";

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "~<table file name>." in lower case: journals are found whatever case the table is opened in.
std::string prefixOf(const std::string& tablePath)
{
    return lower("~" + std::filesystem::path(tablePath).filename().string() + ".");
}

bool isJournalOf(const std::string& name, const std::string& prefix)
{
    const std::string n = lower(name);
    // The 4 is the length of the suffix, and the strict comparison asks for at least one character
    // before it: for "t.dbf", "~t.dbf.0a1b2c3d.jnl" matches and "~t.dbf..jnl" does not.
    return n.size() > prefix.size() + 4 && n.compare(0, prefix.size(), prefix) == 0 &&
           n.compare(n.size() - 4, 4, kSuffix) == 0;
}

// A note stopped while its magic was cleared or written (note()): each byte is the magic's or 0.
// Its record was not written yet.
bool stoppedNote(const std::uint8_t* head)
{
    // "TV" followed by two zeros is a stopped note, and so are four zeros. The complete magic
    // returns false, as does any foreign byte, which readEntry then reports as damage.
    bool whole = true;
    for (std::size_t i = 0; i < sizeof kMagic; ++i) {
        if (head[i] != 0 && head[i] != std::uint8_t(kMagic[i]))
            return false;
        whole = whole && head[i] != 0;
    }
    return !whole;
}

Result<IndexJournal::Entry> readEntry(const File& file)
{
    std::uint8_t head[kEntryHeader];
    auto n = file.readAt(0, head, sizeof head);
    if (!n)
        return n.error();
    IndexJournal::Entry entry;
    if (*n == 0)
        return entry;  // made, nothing noted yet
    if (*n == sizeof head && stoppedNote(head))
        return entry;
    if (*n != sizeof head || std::memcmp(head, kMagic, sizeof kMagic) != 0)
        return makeError(ErrorCode::Corruption, "index journal damaged", file.path());
    entry.recno = bytes::le32(head + 4);
    if (bytes::le32(head + 8) == 1) {
        std::string before(bytes::le32(head + 12), '\0');
        if (Status s = file.readExact(kEntryHeader, before.data(), before.size(), "an index journal"); !s)
            return s.error();
        entry.before = std::move(before);
    }
    return entry;
}

} // namespace

Status IndexJournal::create(Env& env, const std::string& tablePath)
{
    const std::filesystem::path table(tablePath);
    std::random_device random;
    // Attempts 0 to 7 may move on to another random name; the ninth reports its error.
    for (int attempt = 0;; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        const std::string path =
            (table.parent_path() / ("~" + table.filename().string() + "." + suffix + kSuffix)).string();
        auto file = File::open(env, path, File::Mode::CreateNew);
        if (!file) {
            // Only a name already in use is worth another try; other failures would most likely
            // repeat under a new name.
            if (fileExists(path) && attempt < 8)
                continue;
            return file.error();
        }
        // Until its owner lock is taken the new journal looks orphaned: an opener may lock it first
        // and remove it as empty. Only a journal locked while still at its path is this writer's;
        // otherwise another name is tried.
        Status locked = file->tryLock(LockScheme::journalOwner(), LockKind::Exclusive);
        // A failure other than a conflict is not cured by a new name, so the file just made is
        // removed and the error returned.
        if (!locked && locked.error().code != ErrorCode::Locked) {
            (void)env.remove(path);
            return locked;
        }
        auto owned = locked ? file->isAt(path) : Result<bool>(false);
        if (!owned)
            return owned.error();
        if (!*owned) {
            if (attempt < 8)
                continue;
            return makeError(ErrorCode::Locked, "index journal taken by another station", path);
        }
        m_file = std::move(*file);
        // Mapping is optional: if either call fails, the result is ignored, because note() asks
        // which way its writes go before it chooses an order.
        if (auto local = m_file.mappingSeesAllWrites(true); local && *local)
            (void)m_file.map(true);  // unmapped, every note is a write call
        return success();
    }
}

Status IndexJournal::note(Env& env, const std::string& tablePath, std::uint32_t recno, const RecordBuffer* before)
{
    if (!m_file.isOpen())
        if (Status s = create(env, tablePath); !s)
            return s;
    const std::size_t length = before ? before->bytes().size() : 0;
    // A short note can leave the tail of a longer one in the file. That does no harm, since
    // readEntry takes only the stored length.
    m_buffer.assign(kEntryHeader + length, '\0');
    std::memcpy(m_buffer.data(), kMagic, sizeof kMagic);
    bytes::putLe32(m_buffer.data() + 4, recno);
    bytes::putLe32(m_buffer.data() + 8, before ? 1 : 0);
    bytes::putLe32(m_buffer.data() + 12, static_cast<std::uint32_t>(length));
    if (before)
        std::memcpy(m_buffer.data() + kEntryHeader, before->bytes().data(), length);
    // Set before writing, so that even a failed note counts as pending and close() leaves the
    // journal for replayOrphans.
    m_pending = true;
    // Outside the mapping one call writes the whole entry. Through it the copy can stop at any
    // byte, so the magic is cleared first, the rest stored, and the magic put back last to mark
    // the entry complete.
    if (!m_file.writesThroughMapping(0, m_buffer.size()))
        return m_file.writeAt(0, m_buffer.data(), m_buffer.size());
    const std::uint32_t none = 0;
    if (Status s = m_file.writeAt(0, &none, sizeof none); !s)
        return s;
    // The fences keep the compiler from reordering the stores. If part of the body were stored
    // before the magic was cleared, a stop could leave a valid magic over a mix of two notes.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (Status s = m_file.writeAt(sizeof none, m_buffer.data() + sizeof none, m_buffer.size() - sizeof none); !s)
        return s;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return m_file.writeAt(0, kMagic, sizeof kMagic);
}

void IndexJournal::close()
{
    if (!m_file.isOpen())
        return;
    // The file is removed while the owner lock is still held, so no opener can take it for an
    // orphan in between. A pending journal stays, and closing it gives up the lock.
    if (!m_pending)
        (void)m_file.env().remove(m_file.path());
    m_file.close();
    m_pending = false;
}

static std::vector<std::string> journalsOf(const std::string& tablePath)
{
    namespace fs = std::filesystem;
    const fs::path table(tablePath);
    const fs::path dir = table.has_parent_path() ? table.parent_path() : fs::path(".");
    const std::string prefix = prefixOf(tablePath);
    std::vector<std::string> journals;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (isJournalOf(entry.path().filename().string(), prefix))
            journals.push_back(entry.path().string());
    return journals;
}

bool IndexJournal::anyFor(const std::string& tablePath)
{
    return !journalsOf(tablePath).empty();
}

std::set<std::uint32_t> IndexJournal::notedRecords(Env& env, const std::string& tablePath)
{
    std::set<std::uint32_t> records;
    // No owner lock is tried here, so notes of live writers are included. Journals that cannot be
    // opened or read are left out without an error.
    for (const std::string& path : journalsOf(tablePath))
        if (auto file = File::open(env, path, File::Mode::ReadOnly))
            if (auto entry = readEntry(*file); entry && entry->recno != 0)
                records.insert(entry->recno);
    return records;
}

Status IndexJournal::replayOrphans(Env& env, const std::string& tablePath, const Replay& replay)
{
    Status first = success();
    for (const std::string& path : journalsOf(tablePath)) {
        auto file = File::open(env, path, File::Mode::ReadWrite);
        if (!file)
            continue;  // removed meanwhile
        // Holding the lock also keeps another opener from replaying this journal at the same time.
        if (!file->tryLock(LockScheme::journalOwner(), LockKind::Exclusive))
            continue;  // its writer lives
        auto entry = readEntry(*file);
        // A journal with record number 0 has nothing to replay and is just removed. A damaged one
        // skips the callback and stays on disk, since removal follows only success.
        Status replayed = entry ? (entry->recno == 0 ? success() : replay(*entry)) : Status(entry.error());
        if (replayed)
            replayed = env.remove(path);
        // Only the first failure is kept, and the loop goes on, so one bad journal does not hold
        // up the others.
        if (!replayed && first)
            first = replayed;
    }
    return first;
}

} // namespace platform::dbf
