#include "platform/dbf/fpt_memo.h"

#include "platform/dbf/byte_order.h"
#include "platform/dbf/file_lock.h"

#include <algorithm>

namespace platform::dbf {

namespace {

constexpr std::uint32_t kTextType = 1;
constexpr std::size_t kBlockHeader = 8;
constexpr LockRange kMemoLock{0, 1};

void putBe32(char* b, std::uint32_t v)
{
    b[0] = static_cast<char>(v >> 24);
    b[1] = static_cast<char>(v >> 16);
    b[2] = static_cast<char>(v >> 8);
    b[3] = static_cast<char>(v);
}

std::uint32_t firstBlock(std::uint32_t blockSize)
{
    return (FptMemo::kHeaderSize + blockSize - 1) / blockSize;
}

std::string headerBytes(std::uint32_t nextFree, std::uint32_t blockSize)
{
    std::string h(FptMemo::kHeaderSize, '\0');
    putBe32(h.data(), nextFree);
    h[6] = static_cast<char>(blockSize >> 8);
    h[7] = static_cast<char>(blockSize & 0xFF);
    return h;
}

// Releases the memo lock when the allocation ends, whatever way it ends.
class MemoLockGuard {
public:
    explicit MemoLockGuard(int fd) : m_fd(fd) {}
    ~MemoLockGuard() { (void)FileLock::unlock(m_fd, kMemoLock); }
    MemoLockGuard(const MemoLockGuard&) = delete;
    MemoLockGuard& operator=(const MemoLockGuard&) = delete;

private:
    int m_fd;
};

} // namespace

FptMemo::FptMemo(File file, std::uint32_t blockSize, int lockTimeoutMs)
    : m_file(std::move(file)), m_blockSize(blockSize), m_lockTimeoutMs(lockTimeoutMs)
{
}

Status FptMemo::create(const std::string& path, std::uint32_t blockSize)
{
    if (blockSize == 0 || blockSize > 65535)
        return makeError(ErrorCode::InvalidArgument, "memo block size must be 1..65535", path);
    auto file = File::open(path, File::Mode::CreateNew);
    if (!file)
        return file.error();
    const std::string h = headerBytes(firstBlock(blockSize), blockSize);
    return file->writeAt(0, h.data(), h.size());
}

Result<FptMemo> FptMemo::open(const std::string& path, bool readOnly, int lockTimeoutMs)
{
    auto file = File::open(path, readOnly ? File::Mode::ReadOnly : File::Mode::ReadWrite);
    if (!file)
        return file.error();
    unsigned char h[8];
    if (Status ok = file->readExact(0, h, sizeof h, "the memo file header"); !ok)
        return ok.error();
    const std::uint32_t blockSize = std::uint32_t(h[6]) << 8 | h[7];
    if (blockSize == 0)
        return makeError(ErrorCode::Corruption, "memo block size is 0", path);
    return FptMemo(std::move(*file), blockSize, lockTimeoutMs);
}

std::uint32_t FptMemo::blocksFor(std::size_t dataSize) const
{
    return static_cast<std::uint32_t>((kBlockHeader + dataSize + m_blockSize - 1) / m_blockSize);
}

Result<std::string> FptMemo::read(std::uint32_t block) const
{
    if (block == 0)
        return std::string();
    const std::string context = path() + " block " + std::to_string(block);
    const std::uint64_t offset = std::uint64_t(block) * m_blockSize;
    if (offset < kHeaderSize)
        return makeError(ErrorCode::Corruption, "memo pointer into the memo file header", context);
    auto size = m_file.size();
    if (!size)
        return size.error();
    if (offset + kBlockHeader > *size)
        return makeError(ErrorCode::Corruption, "memo pointer past the end of the memo file", context);
    unsigned char bh[kBlockHeader];
    if (Status ok = m_file.readExact(offset, bh, sizeof bh, "a memo block"); !ok)
        return ok.error();
    const std::uint32_t length = be32(bh + 4);
    if (offset + kBlockHeader + length > *size)
        return makeError(ErrorCode::Corruption, "memo of " + std::to_string(length) + " bytes runs past the end",
                         context);
    std::string data(length, '\0');
    if (Status ok = m_file.readExact(offset + kBlockHeader, data.data(), length, "a memo"); !ok)
        return ok.error();
    return data;
}

Result<std::uint32_t> FptMemo::blocksUsedAt(std::uint32_t block) const
{
    const std::uint64_t offset = std::uint64_t(block) * m_blockSize;
    if (offset < kHeaderSize)
        return makeError(ErrorCode::Corruption, "memo pointer into the memo file header", path());
    unsigned char bh[kBlockHeader];
    if (Status ok = m_file.readExact(offset, bh, sizeof bh, "a memo block"); !ok)
        return ok.error();
    return blocksFor(be32(bh + 4));
}

Result<std::uint32_t> FptMemo::write(std::uint32_t oldBlock, std::string_view data)
{
    if (data.empty())
        return std::uint32_t(0);
    const std::uint32_t needed = blocksFor(data.size());
    if (Status ok = FileLock::lock(m_file.fd(), kMemoLock, FileLock::Kind::Exclusive, m_lockTimeoutMs); !ok)
        return ok.error();
    MemoLockGuard guard(m_file.fd());

    std::uint32_t target = 0;
    if (oldBlock != 0) {
        auto used = blocksUsedAt(oldBlock);
        if (used && needed <= *used)
            target = oldBlock;
    }
    std::uint32_t nextFree = 0;
    if (target == 0) {
        unsigned char h[4];
        if (Status ok = m_file.readExact(0, h, sizeof h, "the memo file header"); !ok)
            return ok.error();
        auto size = m_file.size();
        if (!size)
            return size.error();
        // Writers put the data before the next-free value, so it never lies past the end of the
        // file; one that does is damage, and writing there would make it worse. One that points
        // into existing data is never trusted either.
        const std::uint64_t pastData = (*size + m_blockSize - 1) / m_blockSize;
        if (be32(h) > std::max<std::uint64_t>(pastData, firstBlock(m_blockSize)))
            return makeError(ErrorCode::Corruption, "next free memo block lies past the end of the file", path());
        const std::uint64_t start = std::max<std::uint64_t>({be32(h), firstBlock(m_blockSize), pastData});
        if (start + needed > 0xFFFFFFFFull)
            return makeError(ErrorCode::Overflow, "memo file is full", path());
        target = static_cast<std::uint32_t>(start);
        nextFree = target + needed;
    }

    std::string block(std::size_t(needed) * m_blockSize, '\0');
    putBe32(block.data(), kTextType);
    putBe32(block.data() + 4, static_cast<std::uint32_t>(data.size()));
    std::copy(data.begin(), data.end(), block.begin() + kBlockHeader);
    if (Status ok = m_file.writeAt(std::uint64_t(target) * m_blockSize, block.data(), block.size()); !ok)
        return ok.error();
    if (nextFree != 0) {
        char h[4];
        putBe32(h, nextFree);
        if (Status ok = m_file.writeAt(0, h, sizeof h); !ok)
            return ok.error();
    }
    return target;
}

Status FptMemo::reset()
{
    if (Status ok = m_file.truncate(kHeaderSize); !ok)
        return ok;
    const std::string h = headerBytes(firstBlock(m_blockSize), m_blockSize);
    return m_file.writeAt(0, h.data(), h.size());
}

} // namespace platform::dbf
