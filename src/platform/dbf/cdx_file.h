// Page store of one CDX file: reads and caches pages, writes changed ones, keeps the free list
// and the change counter, and takes the index lock.
//
// Locking and caching (every caller follows these):
//   1. Every tree walk and every change runs between lock() (a walk: or lockForWalk(), rule 6)
//      and unlock(). lock() takes the index lock (lock_scheme.h) and re-reads the file's
//      bookkeeping (cdx_tag_header.h); when another writer changed the counter, every cached
//      page is dropped.
//   2. Changes stay in the cache until the outermost unlock() writes them, in this order:
//        a. the bookkeeping with the repair mark set, the counter increased by one and the pages
//           this change takes off the free list already taken off;
//        b. the changed pages (nodes, newly freed pages, tag headers);
//        c. the bookkeeping with the repair mark cleared and the new free-list head.
//      So other stations drop their cached pages even when the writer stops half-way, a page on
//      the free list is never part of a tree, and a change that was not written whole leaves the
//      repair mark behind.
//   3. While the repair mark is set, lock() refuses (repairNeeded() tells why) and only
//      lockForRepair() gives access, to rebuild the trees (cdx_index.h).
//   4. discard() forgets every change of the current lock: nothing of a failed operation is written.
//   5. Node pointers are valid until the outermost unlock() or discard(); a pointer kept longer
//      is valid again under a later lock while generation() is the same as when it was taken
//      (every change and every page dropped from the cache moves it).
//   6. A walk that only reads may begin with lockForWalk() instead of lock(). On a shared file on
//      a local file system the change counter is read from a shared mapping of the file header,
//      without a system call; while it equals the counter the cache was read with, the walk runs
//      on cached pages without the index lock. The first page it must read from disk takes the
//      lock; when the counter has moved by then, the lookup fails and walkOutdated() tells the
//      caller to discard() and walk again under lock(). Every writer moves the counter before it
//      unlocks, and such a walk reads no page without the lock: an unchanged counter means the
//      cache holds the last committed state.
//   7. While held (setHeld(), a batch of changes under one outer lock), the outermost lock only
//      keeps the index lock and the cache: the unlock() of each lock nested directly inside it
//      writes the changes made under that lock as rule 2 says. Other writers wait for the hold
//      to end; each change is on disk whole before the next begins.
#pragma once

#include "platform/dbf/cdx_node.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/file.h"
#include "platform/runtime/result.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::dbf {

struct CdxFileOptions {
    bool readOnly = false;
    bool shared = true;           // other processes may use the file: locks and counter checks
    int lockTimeoutMs = 30000;    // how long lock() waits for the index lock
};

class CdxFile {
public:
    static constexpr std::uint16_t kDirectoryKeyLength = 10;

    static Result<std::unique_ptr<CdxFile>> open(Env& env, const std::string& path, const CdxFileOptions& options);
    // Creates a file without tags at `path`, which must not exist; opened exclusively.
    static Result<std::unique_ptr<CdxFile>> create(Env& env, const std::string& path);
    ~CdxFile();
    CdxFile(const CdxFile&) = delete;
    CdxFile& operator=(const CdxFile&) = delete;

    const std::string& path() const { return m_file.path(); }
    bool readOnly() const { return m_readOnly; }
    Env& env() const { return m_file.env(); }

    Status lock();
    Status lockForRepair();
    // Rule 6; lock() when the counter is not mapped, has moved or the cache was dropped.
    Status lockForWalk();
    // Whether the walk begun by lockForWalk() met another station's change (rule 6).
    bool walkOutdated() const { return m_walkOutdated; }
    // Whether walks may go without the index lock (rule 6): shared, local, mapped.
    bool counterMapped() const { return m_file.mapped() != nullptr; }
    Status unlock();
    void discard();
    // Rule 7; discard() ends it.
    void setHeld(bool held) { m_held = held; }
    bool locked() const { return m_lockDepth > 0; }
    // Moves whenever a cached page may have changed or left the cache (rule 5).
    std::uint64_t generation() const { return m_generation; }
    // Whether the last lock() found the repair mark set.
    bool repairNeeded() const { return m_repairNeeded; }
    Status sync() { return m_file.sync(); }

    // Requires: locked. Cached header or node; Corruption for a bad offset or bad bytes.
    Result<CdxTagHeader*> header(std::uint32_t offset);
    Result<CdxNode*> node(std::uint32_t offset, const CdxNodeCodec& codec);
    // node() without keeping it in the cache: for passes over whole trees.
    Result<CdxNode> nodeOnce(std::uint32_t offset, const CdxNodeCodec& codec);
    void markHeaderDirty(std::uint32_t offset);
    void markDirty(const CdxNode& node, const CdxNodeCodec& codec);

    // Requires: locked, writable. A page for a new node (free list first, else end of file).
    Result<std::uint32_t> allocatePage();
    // `count` consecutive fresh pages at the end of the file.
    std::uint32_t allocateRun(std::uint32_t count);
    void freePage(std::uint32_t offset);
    // Makes `pages` (ascending) the free list, writing them as free pages at once; the list
    // there was is forgotten. For a rebuild of every tree.
    Status replaceFreeList(const std::vector<std::uint32_t>& pages);
    // Adds a node the caller created on a page from allocatePage().
    CdxNode* adopt(CdxNode node, const CdxNodeCodec& codec);
    // Writes whole pages directly (tag build); they are not cached.
    Status writePages(std::uint32_t offset, const std::uint8_t* data, std::size_t size);

    // Requires: locked. Bytes as they are on disk (the checker's look at pages outside the trees).
    Status readRaw(std::uint32_t offset, std::uint8_t* data, std::size_t size) const;

    bool validNodeOffset(std::uint32_t offset) const;
    std::uint64_t fileSize() const { return m_fileSize; }
    // Requires: locked. Head of the free-page list as read at lock time.
    std::uint32_t freeListHead() const { return m_state.freeList; }

private:
    CdxFile(File file, const CdxFileOptions& options);
    Status takeLock();
    Result<CdxNode> readNode(std::uint32_t offset, const CdxNodeCodec& codec);
    // Maps the file where the mapping shows every process's writes (mappingSeesAllWrites):
    // pages and bookkeeping are then read and written without system calls. Network clients cache
    // pages each on their own (and may not map at all), so there every walk takes the lock, which
    // makes the client re-read. A shared CDX only ever grows.
    void mapFile();
    std::uint32_t mappedCounter() const;
    // A nested lock(): a walk without the index lock takes it first (rule 6).
    Status nest();
    // Requires: a walk without the index lock. Takes the lock; fails when the counter has moved.
    Status confirmWalk();
    Status readFileHeader();
    // Requires: locked. The bookkeeping bytes of the file header.
    Status readState(std::array<std::uint8_t, CdxTagHeader::State::kSize>& bytes) const;
    Status writeState(const CdxTagHeader::State& state);
    Status flush();
    void dropCache();
    // Forgets the cached leaves (and all nodes when interior nodes alone are too many).
    void trimCache();
    void changed()
    {
        m_changed = true;
        ++m_generation;
    }
    // A page forgotten by the cache (and by the changes to write).
    void forgetNode(std::uint32_t offset);

    // The last node looked up at each of a few slots: most walks meet the same pages again.
    struct RecentNode {
        std::uint32_t offset = kCdxNoPage;
        CdxNode* node = nullptr;
    };
    static constexpr std::size_t kRecentNodes = 256;
    // A changed node; listed again for every change, sorted and made unique when written.
    struct DirtyNode {
        std::uint32_t offset;
        const CdxNode* node;
        CdxNodeCodec codec;
    };

    File m_file;
    bool m_readOnly = false;
    bool m_shared = true;
    int m_lockTimeoutMs = 30000;
    int m_lockDepth = 0;
    ScopedLock m_indexLock;
    bool m_unlockedWalk = false;           // inside lockForWalk() without the index lock
    bool m_walkOutdated = false;
    bool m_repairNeeded = false;
    std::array<std::uint8_t, CdxTagHeader::State::kSize> m_stateBytes{};
    CdxTagHeader::State m_state;           // as read at lock time
    std::uint32_t m_freeHead = 0;          // head of the list with this lock's changes
    std::uint32_t m_diskFreeHead = 0;      // head of what is left of the list on disk
    std::uint64_t m_fileSize = 0;
    bool m_changed = false;
    bool m_held = false;
    std::uint64_t m_generation = 0;
    std::array<RecentNode, kRecentNodes> m_recent{};
    std::unordered_map<std::uint32_t, CdxNode> m_nodes;
    std::unordered_map<std::uint32_t, CdxTagHeader> m_headers;
    std::vector<DirtyNode> m_dirtyNodes;
    std::set<std::uint32_t> m_dirtyHeaders;
    std::map<std::uint32_t, std::array<std::uint8_t, kCdxPageSize>> m_freedPages;
};

} // namespace platform::dbf
