// Page store of one CDX file.
#include "platform/dbf/cdx_file.h"

#include "platform/dbf/byte_order.h"
#include "platform/dbf/file_lock.h"

#include <cstring>

namespace platform::dbf {
namespace {

constexpr LockRange kIndexLock{0x7FFFFFFE, 1};
constexpr int kIndexLockTimeoutMs = 30000;
constexpr std::size_t kMaxCachedNodes = 32768;

} // namespace

CdxFile::CdxFile(File file, bool readOnly, bool shared)
    : m_file(std::move(file)), m_readOnly(readOnly), m_shared(shared)
{
}

CdxFile::~CdxFile() = default;

Result<std::unique_ptr<CdxFile>> CdxFile::open(const std::string& path, bool readOnly, bool shared)
{
    auto opened = File::open(path, readOnly ? File::Mode::ReadOnly : File::Mode::ReadWrite);
    if (!opened)
        return opened.error();
    std::unique_ptr<CdxFile> file(new CdxFile(std::move(opened.value()), readOnly, shared));
    if (Status s = file->lock(); !s)
        return s.error();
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
    return file;
}

Result<std::unique_ptr<CdxFile>> CdxFile::create(const std::string& path, bool shared)
{
    if (fileExists(path)) {
        if (Status s = removeFile(path); !s)
            return s.error();
    }
    auto created = File::open(path, File::Mode::CreateNew);
    if (!created)
        return created.error();
    std::unique_ptr<CdxFile> file(new CdxFile(std::move(created.value()), false, shared));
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
    file->m_fileSize = sizeof bytes;
    return file;
}

Status CdxFile::lock()
{
    if (m_lockDepth++ > 0)
        return success();
    if (m_shared) {
        const auto kind = m_readOnly ? FileLock::Kind::Shared : FileLock::Kind::Exclusive;
        if (Status s = FileLock::lock(m_file.fd(), kIndexLock, kind, kIndexLockTimeoutMs); !s) {
            m_lockDepth = 0;
            return s;
        }
    }
    if (Status s = readFileHeader(); !s) {
        m_lockDepth = 1;
        discard();
        return s;
    }
    return success();
}

Status CdxFile::readFileHeader()
{
    std::uint8_t bytes[12] = {};
    auto read = m_file.readAt(0, bytes, sizeof bytes);
    if (!read)
        return read.error();
    const std::uint32_t counter =
        std::uint32_t(bytes[8]) << 24 | std::uint32_t(bytes[9]) << 16 | std::uint32_t(bytes[10]) << 8 | bytes[11];
    // Every writer bumps the counter, so an unchanged counter means unchanged pages and size.
    if (m_fileSize == 0 || (m_shared && counter != m_counter)) {
        dropCache();
        auto size = m_file.size();
        if (!size)
            return size.error();
        m_fileSize = *size;
    } else if (m_nodes.size() > kMaxCachedNodes) {
        trimCache();
    }
    m_counter = counter;
    m_freeHead = le32(bytes + 4);
    return success();
}

void CdxFile::trimCache()
{
    for (auto it = m_nodes.begin(); it != m_nodes.end();)
        it = it->second.leaf ? m_nodes.erase(it) : std::next(it);
    if (m_nodes.size() > kMaxCachedNodes / 2)
        m_nodes.clear();
}

Status CdxFile::unlock()
{
    if (m_lockDepth == 0)
        return success();
    if (--m_lockDepth > 0)
        return success();
    Status flushed = flush();
    if (!flushed)
        dropCache();
    if (m_shared) {
        if (Status s = FileLock::unlock(m_file.fd(), kIndexLock); !s && flushed)
            return s;
    }
    return flushed;
}

void CdxFile::discard()
{
    dropCache();
    m_changed = false;
    if (m_lockDepth > 0) {
        m_lockDepth = 0;
        if (m_shared)
            (void)FileLock::unlock(m_file.fd(), kIndexLock);
    }
    m_fileSize = 0;  // re-read at the next lock
}

void CdxFile::dropCache()
{
    m_nodes.clear();
    m_headers.clear();
    m_dirtyNodes.clear();
    m_dirtyHeaders.clear();
    m_freedPages.clear();
}

bool CdxFile::validNodeOffset(std::uint32_t offset) const
{
    return offset % kCdxPageSize == 0 && offset >= kCdxPageSize && offset != kCdxNoPage &&
           std::uint64_t(offset) + kCdxPageSize <= m_fileSize;
}

Result<CdxTagHeader*> CdxFile::header(std::uint32_t offset)
{
    if (auto it = m_headers.find(offset); it != m_headers.end())
        return &it->second;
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

Result<CdxNode*> CdxFile::node(std::uint32_t offset, const CdxNodeCodec& codec)
{
    if (auto it = m_nodes.find(offset); it != m_nodes.end())
        return &it->second;
    if (!validNodeOffset(offset) || m_freedPages.count(offset))
        return makeError(ErrorCode::Corruption, "index page pointer out of range",
                         path() + " at byte " + std::to_string(offset));
    std::uint8_t bytes[kCdxPageSize];
    if (Status s = m_file.readExact(offset, bytes, sizeof bytes, "index page"); !s)
        return s.error();
    auto decoded = codec.decode(bytes, offset);
    if (!decoded)
        return Error{decoded.error().code, decoded.error().message, path() + ", " + decoded.error().context};
    return &m_nodes.emplace(offset, std::move(decoded.value())).first->second;
}

void CdxFile::markHeaderDirty(std::uint32_t offset)
{
    m_dirtyHeaders.insert(offset);
    m_changed = true;
}

void CdxFile::markDirty(const CdxNode& node, const CdxNodeCodec& codec)
{
    m_dirtyNodes.insert_or_assign(node.offset, codec);
    m_changed = true;
}

Result<std::uint32_t> CdxFile::allocatePage()
{
    m_changed = true;
    if (m_freeHead != 0 && m_freeHead != kCdxNoPage) {
        const std::uint32_t page = m_freeHead;
        std::uint8_t bytes[kCdxPageSize];
        if (auto it = m_freedPages.find(page); it != m_freedPages.end()) {
            std::memcpy(bytes, it->second.data(), kCdxPageSize);
            m_freedPages.erase(it);
        } else {
            if (!validNodeOffset(page))
                return makeError(ErrorCode::Corruption, "free page list points out of range",
                                 path() + " at byte " + std::to_string(page));
            if (Status s = m_file.readExact(page, bytes, sizeof bytes, "index page"); !s)
                return s.error();
        }
        const std::uint32_t next = le32(bytes);
        if (next == page)
            return makeError(ErrorCode::Corruption, "free page list loops", path());
        m_freeHead = next;
        m_nodes.erase(page);
        return page;
    }
    return allocateRun(1);
}

std::uint32_t CdxFile::allocateRun(std::uint32_t count)
{
    m_changed = true;
    const std::uint64_t aligned = (m_fileSize + kCdxPageSize - 1) / kCdxPageSize * kCdxPageSize;
    m_fileSize = aligned + std::uint64_t(count) * kCdxPageSize;
    return static_cast<std::uint32_t>(aligned);
}

void CdxFile::freePage(std::uint32_t offset)
{
    std::array<std::uint8_t, kCdxPageSize> bytes{};
    bytes[0] = m_freeHead & 0xFF;
    bytes[1] = (m_freeHead >> 8) & 0xFF;
    bytes[2] = (m_freeHead >> 16) & 0xFF;
    bytes[3] = (m_freeHead >> 24) & 0xFF;
    m_freedPages[offset] = bytes;
    m_freeHead = offset;
    m_nodes.erase(offset);
    m_dirtyNodes.erase(offset);
    m_changed = true;
}

CdxNode* CdxFile::adopt(CdxNode node, const CdxNodeCodec& codec)
{
    const std::uint32_t offset = node.offset;
    m_nodes.erase(offset);
    CdxNode* stored = &m_nodes.emplace(offset, std::move(node)).first->second;
    markDirty(*stored, codec);
    return stored;
}

Status CdxFile::writePages(std::uint32_t offset, const std::uint8_t* data, std::size_t size)
{
    m_changed = true;
    return m_file.writeAt(offset, data, size);
}

Status CdxFile::flush()
{
    if (!m_changed)
        return success();
    if (m_readOnly) {
        dropCache();
        m_changed = false;
        return makeError(ErrorCode::ReadOnly, "index opened read-only", path());
    }
    std::uint8_t page[kCdxPageSize];
    for (const auto& [offset, codec] : m_dirtyNodes) {
        const CdxNode& n = m_nodes.at(offset);
        codec.encode(n, page);
        if (Status s = m_file.writeAt(offset, page, sizeof page); !s)
            return s;
    }
    for (const auto& [offset, bytes] : m_freedPages) {
        if (Status s = m_file.writeAt(offset, bytes.data(), bytes.size()); !s)
            return s;
    }
    std::uint8_t headerBytes[kCdxHeaderSize];
    for (std::uint32_t offset : m_dirtyHeaders) {
        m_headers.at(offset).encode(headerBytes);
        if (Status s = m_file.writeAt(offset, headerBytes, sizeof headerBytes); !s)
            return s;
    }
    ++m_counter;
    std::uint8_t counter[8] = {
        std::uint8_t(m_freeHead & 0xFF), std::uint8_t((m_freeHead >> 8) & 0xFF),
        std::uint8_t((m_freeHead >> 16) & 0xFF), std::uint8_t((m_freeHead >> 24) & 0xFF),
        std::uint8_t(m_counter >> 24), std::uint8_t((m_counter >> 16) & 0xFF),
        std::uint8_t((m_counter >> 8) & 0xFF), std::uint8_t(m_counter & 0xFF)};
    if (Status s = m_file.writeAt(4, counter, sizeof counter); !s)
        return s;
    if (auto it = m_headers.find(0); it != m_headers.end()) {
        it->second.counter = m_counter;
        it->second.freeList = m_freeHead;
    }
    if (auto size = m_file.size())
        m_fileSize = *size;
    m_dirtyNodes.clear();
    m_dirtyHeaders.clear();
    m_freedPages.clear();
    m_changed = false;
    return success();
}

} // namespace platform::dbf
