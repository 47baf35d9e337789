// Page store of one CDX file: reads and caches pages, writes changed ones, keeps the free list
// and the change counter, and takes the index lock.
//
// Locking and caching (every caller follows these):
//   1. Every tree walk and every change runs between lock() and unlock(). lock() takes the index
//      lock (1 byte at 0x7FFFFFFE of the CDX, FoxPro scheme) and re-reads the change counter at
//      byte 8; when another writer changed it, every cached page is dropped.
//   2. Changes stay in the cache until the outermost unlock(): it writes the changed pages, then
//      the free-list head and the counter increased by one (bytes 4..11), then releases the lock.
//   3. discard() forgets every change of the current lock: nothing of a failed operation is written.
//   4. Node pointers are valid until the outermost unlock() or discard().
#pragma once

#include "platform/dbf/cdx_node.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/file.h"
#include "platform/runtime/result.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform::dbf {

class CdxFile {
public:
    static constexpr std::uint16_t kDirectoryKeyLength = 10;

    // Opens an existing file. `shared`: other processes may use it (locks and counter checks).
    static Result<std::unique_ptr<CdxFile>> open(const std::string& path, bool readOnly, bool shared);
    // Creates (or truncates) a file with an empty tag directory.
    static Result<std::unique_ptr<CdxFile>> create(const std::string& path, bool shared);
    ~CdxFile();
    CdxFile(const CdxFile&) = delete;
    CdxFile& operator=(const CdxFile&) = delete;

    const std::string& path() const { return m_file.path(); }
    bool readOnly() const { return m_readOnly; }

    Status lock();
    Status unlock();
    void discard();
    bool locked() const { return m_lockDepth > 0; }

    // Requires: locked. Cached header or node; Corruption for a bad offset or bad bytes.
    Result<CdxTagHeader*> header(std::uint32_t offset);
    Result<CdxNode*> node(std::uint32_t offset, const CdxNodeCodec& codec);
    void markHeaderDirty(std::uint32_t offset);
    void markDirty(const CdxNode& node, const CdxNodeCodec& codec);

    // Requires: locked, writable. A page for a new node (free list first, else end of file).
    Result<std::uint32_t> allocatePage();
    // `count` consecutive fresh pages at the end of the file.
    std::uint32_t allocateRun(std::uint32_t count);
    void freePage(std::uint32_t offset);
    // Adds a node the caller created on a page from allocatePage().
    CdxNode* adopt(CdxNode node, const CdxNodeCodec& codec);
    // Writes whole pages directly (tag build); they are not cached.
    Status writePages(std::uint32_t offset, const std::uint8_t* data, std::size_t size);

    bool validNodeOffset(std::uint32_t offset) const;
    std::uint64_t fileSize() const { return m_fileSize; }
    std::uint32_t counter() const { return m_counter; }

private:
    CdxFile(File file, bool readOnly, bool shared);
    Status readFileHeader();
    Status flush();
    void dropCache();
    // Forgets the cached leaves (and all nodes when interior nodes alone are too many).
    void trimCache();

    File m_file;
    bool m_readOnly = false;
    bool m_shared = true;
    int m_lockDepth = 0;
    std::uint32_t m_counter = 0;
    std::uint32_t m_freeHead = 0;
    std::uint64_t m_fileSize = 0;
    bool m_changed = false;
    std::unordered_map<std::uint32_t, CdxNode> m_nodes;
    std::unordered_map<std::uint32_t, CdxTagHeader> m_headers;
    std::map<std::uint32_t, CdxNodeCodec> m_dirtyNodes;
    std::set<std::uint32_t> m_dirtyHeaders;
    std::map<std::uint32_t, std::array<std::uint8_t, kCdxPageSize>> m_freedPages;
};

} // namespace platform::dbf
