// Page store of one CDX file.
#include "platform/dbf/cdx_file.h"

#include "platform/dbf/byte_order.h"

#include <algorithm>
#include <cstring>

namespace platform::dbf {
namespace {

// Loads, caches, allocates, frees and writes the pages of one index file. Work runs between a lock
// and its unlock; nested locks only count, and changes gather in memory until flush writes them,
// normally at the outermost unlock. A counter in the file header, raised by each flush, tells
// whether pages cached under an earlier lock still hold. With the header mapped, a walk may even
// begin without the lock and take it at the first page the cache lacks. flush sets a repair mark
// before it writes pages and clears it at the end, so a change cut short is noticed by the next
// lock.
constexpr std::size_t kMaxCachedNodes = 32768;

bool emptyList(std::uint32_t head)
{
    return head == 0 || head == kCdxNoPage;
}

} // namespace

CdxFile::CdxFile(File file, const CdxFileOptions& options)
    : m_file(std::move(file)), m_readOnly(options.readOnly), m_shared(options.shared),
      m_lockTimeoutMs(options.lockTimeoutMs)
{
}

CdxFile::~CdxFile() = default;

Result<std::unique_ptr<CdxFile>> CdxFile::open(Env& env, const std::string& path, const CdxFileOptions& options)
{
    auto opened = File::open(env, path, options.readOnly ? File::Mode::ReadOnly : File::Mode::ReadWrite);
    if (!opened)
        return opened.error();
    std::unique_ptr<CdxFile> file(new CdxFile(std::move(opened.value()), options));
    // Not lock, which would refuse a file with the repair mark: such an index must still open so
    // that it can be repaired.
    if (Status s = file->lockForRepair(); !s)
        return s.error();
    // The verdict is kept until the lock is given back. The shortest file accepted holds the
    // directory's header and one page for its root.
    Status headerOk = success();
    if (file->m_fileSize < kCdxHeaderSize + kCdxPageSize)
        headerOk = makeError(ErrorCode::Corruption, "index file too short", path);
    else if (auto header = file->header(0); !header)
        headerOk = header.error();
    else if ((*header)->keyLength != kDirectoryKeyLength)
        headerOk = makeError(ErrorCode::Corruption, "index tag directory has a wrong key length", path);
    if (Status s = file->unlock(); !s)
        return s.error();
    if (!headerOk)
        return headerOk.error();
    // Only now: a file too short for the mapped bytes would fault at the first look.
    if (options.shared)
        file->mapFile();
    return file;
}

// Writes the directory header and, right behind it, an empty root node for the directory, both in
// one write.
Result<std::unique_ptr<CdxFile>> CdxFile::create(Env& env, const std::string& path)
{
    auto created = File::open(env, path, File::Mode::CreateNew);
    if (!created)
        return created.error();
    std::unique_ptr<CdxFile> file(new CdxFile(std::move(created.value()), CdxFileOptions{false, false, 0}));
    CdxTagHeader directory;
    directory.root = kCdxHeaderSize;
    directory.keyLength = kDirectoryKeyLength;
    directory.options = CdxTagHeader::Compact | CdxTagHeader::Compound | CdxTagHeader::Directory;
    std::uint8_t bytes[kCdxHeaderSize + kCdxPageSize];
    directory.encode(bytes);
    CdxNode root;
    root.offset = kCdxHeaderSize;
    root.root = true;
    root.keyLength = kDirectoryKeyLength;
    CdxNodeCodec(kDirectoryKeyLength, ' ').encode(root, bytes + kCdxHeaderSize);
    if (Status s = file->m_file.writeAt(0, bytes, sizeof bytes); !s)
        return s.error();
    return file;  // the first lock reads the bookkeeping
}

// Does nothing for a file used alone. Otherwise readers share the lock with one another, while a
// file opened for writing holds it exclusively.
Status CdxFile::takeLock()
{
    if (!m_shared)
        return success();
    auto lock = ScopedLock::take(m_file, LockScheme::index(), m_readOnly ? LockKind::Shared : LockKind::Exclusive,
                                 m_lockTimeoutMs);
    if (!lock)
        return lock.error();
    m_indexLock = std::move(*lock);
    return success();
}

void CdxFile::mapFile()
{
    auto local = m_file.mappingSeesAllWrites(!m_readOnly);
    if (local && *local)
        (void)m_file.map(!m_readOnly);  // unmapped, every step takes the lock
}

// The counter lies at byte 8, big-endian. It is loaded whole in the machine's order and its bytes
// are read afterwards: 00 00 01 02 gives 258.
std::uint32_t CdxFile::mappedCounter() const
{
    // One aligned 4-byte load: another process may be writing the header right now.
    const std::uint32_t raw =
        __atomic_load_n(reinterpret_cast<const std::uint32_t*>(m_file.mapped() + 8), __ATOMIC_ACQUIRE);
    return bytes::be32(reinterpret_cast<const std::uint8_t*>(&raw));
}

// Begins a reading walk without the index lock if the mapped counter still equals that of the
// cached pages. It takes the normal lock when one is already held, nothing has been read yet, a
// repair is due or the counter has moved. Either way an unlock must follow success.
Status CdxFile::lockForWalk()
{
    if (m_lockDepth > 0 || !counterMapped() || m_fileSize == 0 || m_repairNeeded ||
        mappedCounter() != m_state.counter)
        return lock();
    if (m_nodes.size() > kMaxCachedNodes)
        trimCache();
    m_lockDepth = 1;
    m_unlockedWalk = true;
    return success();
}

// Turns an unlocked walk into a locked one before the file is read. If the counter is still that
// of the cache, the nodes used so far are valid and the walk goes on. If not, they may be out of
// date: the walk is marked so and fails with Locked, with the lock still held until unlock or
// discard.
Status CdxFile::confirmWalk()
{
    if (Status s = takeLock(); !s)
        return s;
    m_unlockedWalk = false;
    std::array<std::uint8_t, CdxTagHeader::State::kSize> bytes{};
    if (Status s = readState(bytes); !s)
        return s;
    if (CdxTagHeader::State::decode(bytes.data()).counter == m_state.counter)
        return success();
    m_walkOutdated = true;
    return makeError(ErrorCode::Locked, "index changed by another user during the walk", path());
}

// An inner lock promises real exclusion, so an unlocked walk is confirmed first. On failure the
// depth stays as it was, and the caller owes no unlock for this call.
Status CdxFile::nest()
{
    if (m_unlockedWalk)
        if (Status s = confirmWalk(); !s)
            return s;
    ++m_lockDepth;
    return success();
}

// Only the outermost lock looks at the repair mark. Under lockForRepair, inner calls of lock
// therefore go through while the index is being mended.
Status CdxFile::lock()
{
    if (m_lockDepth > 0)
        return nest();
    if (Status s = lockForRepair(); !s)
        return s;
    if (m_repairNeeded) {
        discard();
        return makeError(ErrorCode::Corruption, "index needs repair: a change to it was not finished", path());
    }
    return success();
}

Status CdxFile::lockForRepair()
{
    if (m_lockDepth > 0)
        return nest();
    ++m_lockDepth;
    m_walkOutdated = false;
    // The depth goes back to 0, so a failed lock needs no unlock.
    if (Status s = takeLock(); !s) {
        m_lockDepth = 0;
        return s;
    }
    // Used alone, the file changes only through this object: its bookkeeping stays as flushed.
    if (!m_shared && m_fileSize != 0) {
        if (m_nodes.size() > kMaxCachedNodes)
            trimCache();
        return success();
    }
    if (Status s = readFileHeader(); !s) {
        discard();
        return s;
    }
    return success();
}

Status CdxFile::readState(std::array<std::uint8_t, CdxTagHeader::State::kSize>& bytes) const
{
    if (!counterMapped())
        return m_file.readExact(0, bytes.data(), bytes.size(), "the index file header");
    // Under the index lock no writer is busy: the mapping shows what a read would.
    std::memcpy(bytes.data(), m_file.mapped(), bytes.size());
    return success();
}

// Decides whether the cache outlives the lock. A size of 0 stands for nothing read yet or a
// discarded state, and forces a reload whatever the counter says.
Status CdxFile::readFileHeader()
{
    std::array<std::uint8_t, CdxTagHeader::State::kSize> bytes{};
    if (Status s = readState(bytes); !s)
        return s;
    const CdxTagHeader::State state = CdxTagHeader::State::decode(bytes.data());
    // Every writer bumps the counter, so an unchanged counter means unchanged pages and size.
    if (m_fileSize == 0 || (m_shared && state.counter != m_state.counter)) {
        dropCache();
        auto size = m_file.size();
        if (!size)
            return size.error();
        m_fileSize = *size;
    } else if (m_nodes.size() > kMaxCachedNodes) {
        trimCache();
    }
    m_stateBytes = bytes;
    m_state = state;
    // m_freeHead is the list as this object sees it, with pages freed under the lock;
    // m_diskFreeHead is the part already on disk. They are equal here and part when pages are
    // freed, until the next flush.
    m_freeHead = emptyList(state.freeList) ? 0 : state.freeList;
    m_diskFreeHead = m_freeHead;
    m_repairNeeded = state.repairMark;
    return success();
}

// Throws out the leaves and keeps the inner nodes, unless more than 16384 of those remain; then
// everything goes. m_recent holds pointers into m_nodes and must be emptied first. This runs as an
// outermost lock begins: later, m_dirtyNodes could be left pointing at erased nodes.
void CdxFile::trimCache()
{
    ++m_generation;
    m_recent.fill({});
    for (auto it = m_nodes.begin(); it != m_nodes.end();)
        it = it->second.leaf ? m_nodes.erase(it) : std::next(it);
    if (m_nodes.size() > kMaxCachedNodes / 2)
        m_nodes.clear();
}

Status CdxFile::unlock()
{
    if (m_lockDepth == 0)
        return success();
    // An inner unlock leaves the changes to the outer one, except when m_held is set and the depth
    // comes back to 1. If that flush fails, discard sets the depth to 0, and the outer holder's
    // own unlock then finds nothing to do.
    if (--m_lockDepth > 0) {
        if (!m_held || m_lockDepth > 1 || !m_changed)
            return success();
        // Rule 7: written as by an outermost unlock; failed, the hold ends with the lock.
        Status flushed = flush();
        if (!flushed)
            discard();
        return flushed;
    }
    m_unlockedWalk = false;
    m_held = false;
    // Written before the lock is released, so that no other station sees half of a change. After a
    // failure the cache may differ from the file and is dropped.
    Status flushed = flush();
    if (!flushed) {
        dropCache();
        m_changed = false;
        m_fileSize = 0;  // re-read at the next lock
    }
    // A failed flush is the error that counts; a failed release is reported only when the flush
    // went well.
    if (Status s = m_indexLock.release(); !s && flushed)
        return s;
    return flushed;
}

// Ends the hold at any depth and forgets what was not written. Pointers got from node or header
// are invalid afterwards.
void CdxFile::discard()
{
    dropCache();
    m_changed = false;
    m_held = false;
    m_lockDepth = 0;
    m_unlockedWalk = false;
    m_walkOutdated = false;
    (void)m_indexLock.release();
    m_fileSize = 0;  // re-read at the next lock
}

// Leaves m_changed alone; callers that give up a change must clear it themselves, or the next
// flush would raise the counter for nothing.
void CdxFile::dropCache()
{
    ++m_generation;
    m_recent.fill({});
    m_nodes.clear();
    m_headers.clear();
    m_dirtyNodes.clear();
    m_dirtyHeaders.clear();
    m_freedPages.clear();
}

Status CdxFile::readRaw(std::uint32_t offset, std::uint8_t* data, std::size_t size) const
{
    return m_file.readExact(offset, data, size, "index page");
}

// m_fileSize includes pages allocated under this lock, so these are valid before they are on disk.
// The sum is taken in 64 bits because offset plus page size can exceed 32.
bool CdxFile::validNodeOffset(std::uint32_t offset) const
{
    return offset % kCdxPageSize == 0 && offset >= kCdxPageSize && offset != kCdxNoPage &&
           std::uint64_t(offset) + kCdxPageSize <= m_fileSize;
}

// The pointer stays good until the cache is dropped. A cached header serves an unlocked walk as it
// is; only a read from the file needs the lock. Whoever changes the header must call
// markHeaderDirty.
Result<CdxTagHeader*> CdxFile::header(std::uint32_t offset)
{
    if (auto it = m_headers.find(offset); it != m_headers.end())
        return &it->second;
    if (m_unlockedWalk)
        if (Status s = confirmWalk(); !s)
            return s.error();
    if (offset % kCdxPageSize != 0 || std::uint64_t(offset) + kCdxHeaderSize > m_fileSize)
        return makeError(ErrorCode::Corruption, "index tag header offset out of range",
                         path() + " at byte " + std::to_string(offset));
    std::uint8_t bytes[kCdxHeaderSize];
    if (Status s = m_file.readExact(offset, bytes, sizeof bytes, "index page"); !s)
        return s.error();
    auto decoded = CdxTagHeader::decode(bytes, offset);
    if (!decoded)
        return Error{decoded.error().code, decoded.error().message, path() + ", " + decoded.error().context};
    return &m_headers.emplace(offset, std::move(decoded.value())).first->second;
}

// The dirty entries go as well, since they point to the node being erased and flush would follow
// them.
void CdxFile::forgetNode(std::uint32_t offset)
{
    std::erase_if(m_dirtyNodes, [offset](const DirtyNode& d) { return d.offset == offset; });
    m_nodes.erase(offset);
    RecentNode& recent = m_recent[(offset / kCdxPageSize) % kRecentNodes];
    if (recent.offset == offset)
        recent = {};
}

// Looks first in one slot of m_recent, picked by page number modulo kRecentNodes, then in m_nodes,
// then in the file. Pages that share a slot push each other out of m_recent only. The pointer
// holds until the page is forgotten or the cache is trimmed or dropped.
Result<CdxNode*> CdxFile::node(std::uint32_t offset, const CdxNodeCodec& codec)
{
    RecentNode& recent = m_recent[(offset / kCdxPageSize) % kRecentNodes];
    // An empty slot holds the no-page offset, which a damaged page may name as a child.
    if (recent.offset == offset && recent.node)
        return recent.node;
    if (auto it = m_nodes.find(offset); it != m_nodes.end()) {
        recent = {offset, &it->second};
        return &it->second;
    }
    auto decoded = readNode(offset, codec);
    if (!decoded)
        return decoded.error();
    CdxNode* stored = &m_nodes.emplace(offset, std::move(decoded.value())).first->second;
    recent = {offset, stored};
    return stored;
}

// Returns a copy and adds nothing to the cache, so a pass over many pages does not fill it.
Result<CdxNode> CdxFile::nodeOnce(std::uint32_t offset, const CdxNodeCodec& codec)
{
    if (auto it = m_nodes.find(offset); it != m_nodes.end())
        return it->second;
    return readNode(offset, codec);
}

Result<CdxNode> CdxFile::readNode(std::uint32_t offset, const CdxNodeCodec& codec)
{
    if (m_unlockedWalk)
        if (Status s = confirmWalk(); !s)
            return s.error();
    // A page freed under this lock still has its old node on disk until the flush, and would
    // decode without complaint.
    if (!validNodeOffset(offset) || m_freedPages.count(offset))
        return makeError(ErrorCode::Corruption, "index page pointer out of range",
                         path() + " at byte " + std::to_string(offset));
    std::uint8_t bytes[kCdxPageSize];
    if (Status s = m_file.readExact(offset, bytes, sizeof bytes, "index page"); !s)
        return s.error();
    auto decoded = codec.decode(bytes, offset);
    if (!decoded)
        return Error{decoded.error().code, decoded.error().message, path() + ", " + decoded.error().context};
    return std::move(decoded.value());
}

// The header must have been loaded by header before: flush looks it up in m_headers and does not
// read it.
void CdxFile::markHeaderDirty(std::uint32_t offset)
{
    m_dirtyHeaders.insert(offset);
    changed();
}

// Keeps a pointer, not a copy, so changes made after this call are written too. The node must be
// the cached one. Marking it twice does no harm, as flush drops repeats.
void CdxFile::markDirty(const CdxNode& node, const CdxNodeCodec& codec)
{
    m_dirtyNodes.push_back({node.offset, &node, codec});
    changed();
}

// Takes the first page of the free list, or lengthens the file when the list is empty. The page's
// old content is not given to the caller, who has to fill it, for example through adopt.
Result<std::uint32_t> CdxFile::allocatePage()
{
    changed();
    if (m_freeHead == 0)
        return allocateRun(1);
    const std::uint32_t page = m_freeHead;
    std::uint8_t bytes[kCdxPageSize];
    // Freed under this lock, so its link exists only in memory. Its entry must go, or flush would
    // write the free page image where the new node belongs.
    if (auto it = m_freedPages.find(page); it != m_freedPages.end()) {
        std::memcpy(bytes, it->second.data(), kCdxPageSize);
        m_freedPages.erase(it);
    } else {
        // A page of the list on disk: the list above it was all freed by this lock, so it is
        // what is left of the list on disk.
        if (!validNodeOffset(page))
            return makeError(ErrorCode::Corruption, "free page list points out of range",
                             path() + " at byte " + std::to_string(page));
        if (Status s = m_file.readExact(page, bytes, sizeof bytes, "index page"); !s)
            return s.error();
        const std::uint32_t next = bytes::le32(bytes);
        if (next == page)
            return makeError(ErrorCode::Corruption, "free page list loops", path());
        // Checked before the page is handed out: a tree page on a damaged list (attribute and
        // count where the next page belongs) must not be written over.
        if (!emptyList(next) && !validNodeOffset(next))
            return makeError(ErrorCode::Corruption, "free page list points out of range",
                             path() + " at byte " + std::to_string(page));
        // flush writes this head along with the repair mark; without the step, the list on disk
        // would meanwhile start at a page that is being filled as a node.
        m_diskFreeHead = emptyList(next) ? 0 : next;
    }
    m_freeHead = emptyList(bytes::le32(bytes)) ? 0 : bytes::le32(bytes);
    forgetNode(page);
    return page;
}

// Reserves pages at the end by raising m_fileSize alone; the file itself grows when they are
// written. With 512-byte pages, a size of 1500 and a count of 2 return 1536 and leave 2560.
std::uint32_t CdxFile::allocateRun(std::uint32_t count)
{
    changed();
    const std::uint64_t aligned = (m_fileSize + kCdxPageSize - 1) / kCdxPageSize * kCdxPageSize;
    m_fileSize = aligned + std::uint64_t(count) * kCdxPageSize;
    return static_cast<std::uint32_t>(aligned);
}

// Puts the page in front of the list, in memory until the flush. With the head at 2048, freeing
// 4096 gives that page the first bytes 00 08 00 00 and makes 4096 the head.
void CdxFile::freePage(std::uint32_t offset)
{
    std::array<std::uint8_t, kCdxPageSize> bytes{};
    bytes::putLe32(bytes.data(), m_freeHead);
    m_freedPages[offset] = bytes;
    m_freeHead = offset;
    forgetNode(offset);
    changed();
}

// Writes a whole new list straight to the file, linked in the order given. Links still waiting in
// m_freedPages belong to the old list and are dropped first.
Status CdxFile::replaceFreeList(const std::vector<std::uint32_t>& pages)
{
    m_freedPages.clear();
    changed();
    std::vector<std::uint8_t> run;
    std::uint32_t runStart = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Neighbouring pages share a write of at most 256 pages. With 512-byte pages, the list
        // 1024, 1536, 4096 takes two writes, and the links are 1536, 4096 and 0.
        if (!run.empty() && (pages[i] != runStart + run.size() || run.size() >= 256 * kCdxPageSize)) {
            if (Status s = m_file.writeAt(runStart, run.data(), run.size()); !s)
                return s;
            run.clear();
        }
        if (run.empty())
            runStart = pages[i];
        run.resize(run.size() + kCdxPageSize, 0);
        bytes::putLe32(run.data() + run.size() - kCdxPageSize, i + 1 < pages.size() ? pages[i + 1] : 0);
        forgetNode(pages[i]);
    }
    if (!run.empty())
        if (Status s = m_file.writeAt(runStart, run.data(), run.size()); !s)
            return s;
    m_freeHead = pages.empty() ? 0 : pages.front();
    m_diskFreeHead = m_freeHead;
    return success();
}

// Puts a node built by the caller into the cache under its own offset. The old one is forgotten
// first, because emplace would keep an existing entry and drop the new node.
CdxNode* CdxFile::adopt(CdxNode node, const CdxNodeCodec& codec)
{
    const std::uint32_t offset = node.offset;
    forgetNode(offset);
    CdxNode* stored = &m_nodes.emplace(offset, std::move(node)).first->second;
    markDirty(*stored, codec);
    return stored;
}

// Goes past the cache straight to the file. Noting the change makes the next flush raise the
// counter, which tells other stations to drop their copies.
Status CdxFile::writePages(std::uint32_t offset, const std::uint8_t* data, std::size_t size)
{
    changed();
    return m_file.writeAt(offset, data, size);
}

// Starts from the bytes last read or written, so those encodeInto does not touch keep their value.
// The first four bytes are left out, and m_stateBytes moves on only after success.
Status CdxFile::writeState(const CdxTagHeader::State& state)
{
    std::array<std::uint8_t, CdxTagHeader::State::kSize> bytes = m_stateBytes;
    state.encodeInto(bytes.data());
    Status written = success();
    if (!m_file.mapped()) {
        written = m_file.writeAt(4, bytes.data() + 4, bytes.size() - 4);
    } else {
        // A copy into the mapping may stop anywhere when the writer is killed, unlike a write
        // call: the repair mark goes in last. Stopped before it, no page has been written yet.
        constexpr std::size_t mark = CdxTagHeader::State::kRepairMarkAt;
        written = m_file.writeAt(4, bytes.data() + 4, mark - 4);
        if (written)
            written = m_file.writeAt(mark, bytes.data() + mark, 4);
    }
    if (written)
        m_stateBytes = bytes;
    return written;
}

// The order protects the file: first the state with a raised counter and the repair mark, then the
// pages, then the headers, last the state without the mark. A stop in between leaves the mark set,
// and the raised counter already makes other caches out of date.
Status CdxFile::flush()
{
    if (!m_changed)
        return success();
    if (m_readOnly) {
        dropCache();
        m_changed = false;
        return makeError(ErrorCode::ReadOnly, "index opened read-only", path());
    }
    CdxTagHeader::State state = m_state;
    state.counter = m_state.counter + 1;
    // The new head may name pages whose links are not written yet, so the list on disk is named
    // until the end.
    state.freeList = m_diskFreeHead;
    state.repairMark = true;
    if (Status s = writeState(state); !s)
        return s;
    // Changed and freed pages in file order, pages that lie together in one write.
    std::vector<std::uint8_t> run;
    std::uint32_t runStart = 0;
    Status written = success();
    // Returns room for one page at the end of the run, writing the run out first if the page does
    // not adjoin it. The room is valid only until the next call, which may move the buffer. A
    // failed write shows in written, to be tested after each call.
    const auto addPage = [&](std::uint32_t offset) {
        if (!run.empty() && offset != runStart + run.size()) {
            written = m_file.writeAt(runStart, run.data(), run.size());
            run.clear();
        }
        if (run.empty())
            runStart = offset;
        run.resize(run.size() + kCdxPageSize);
        return run.data() + run.size() - kCdxPageSize;
    };
    std::sort(m_dirtyNodes.begin(), m_dirtyNodes.end(),
              [](const DirtyNode& a, const DirtyNode& b) { return a.offset < b.offset; });
    m_dirtyNodes.erase(std::unique(m_dirtyNodes.begin(), m_dirtyNodes.end(),
                                   [](const DirtyNode& a, const DirtyNode& b) { return a.offset == b.offset; }),
                       m_dirtyNodes.end());
    auto freed = m_freedPages.begin();
    for (auto dirty = m_dirtyNodes.begin(); dirty != m_dirtyNodes.end() || freed != m_freedPages.end();) {
        // Merges two sequences sorted by offset. A page is not in both: freePage takes it off the
        // dirty nodes, and allocatePage takes it off the freed pages.
        const bool nodeFirst =
            freed == m_freedPages.end() || (dirty != m_dirtyNodes.end() && dirty->offset < freed->first);
        std::uint8_t* page = addPage(nodeFirst ? dirty->offset : freed->first);
        if (!written)
            return written;
        if (nodeFirst) {
            dirty->codec.encodeChanged(*dirty->node, page);
            ++dirty;
        } else {
            std::memcpy(page, freed->second.data(), kCdxPageSize);
            ++freed;
        }
    }
    if (!run.empty())
        if (Status s = m_file.writeAt(runStart, run.data(), run.size()); !s)
            return s;
    std::uint8_t headerBytes[kCdxHeaderSize];
    // Headers follow the pages, so a new root is in the file before a header names it.
    for (std::uint32_t offset : m_dirtyHeaders) {
        CdxTagHeader& h = m_headers.at(offset);
        // The directory header contains the state. Its cached copy dates from before this flush
        // and would clear the repair mark too early.
        if (offset == 0)
            h.state = state;
        h.encode(headerBytes);
        if (Status s = m_file.writeAt(offset, headerBytes, sizeof headerBytes); !s)
            return s;
    }
    state.freeList = m_freeHead;
    state.repairMark = false;
    if (Status s = writeState(state); !s)
        return s;
    // Taking over the raised counter keeps this object's cache valid at the next lock, unless
    // another writer raises it again.
    m_state = state;
    m_diskFreeHead = m_freeHead;
    m_repairNeeded = false;
    if (auto it = m_headers.find(0); it != m_headers.end())
        it->second.state = state;
    m_dirtyNodes.clear();
    m_dirtyHeaders.clear();
    m_freedPages.clear();
    m_changed = false;
    return success();
}

} // namespace platform::dbf
