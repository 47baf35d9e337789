/*
 * Stores memos in runs of fixed-size blocks at the end of a file whose header names the next free
 * block. A single write takes the memo lock and reads the header anew, since other writers may
 * have moved the end. The appender takes no lock, reads the header once and gathers blocks in a
 * buffer, so its finish must follow the last add or the buffered memos and the new header value
 * are not written. Both choose the start block by the same maximum.
 */
#include "platform/dbf/fpt_memo.h"

#include "platform/dbf/byte_order.h"

#include <algorithm>

namespace platform::dbf {

namespace {

constexpr std::uint32_t kTextType = 1;
constexpr std::size_t kBlockHeader = 8;
constexpr std::size_t kAppendBuffer = std::size_t(1) << 20;

// The blocks of one memo: its header and its data, padded to whole blocks.
void putMemoBlocks(std::string& out, std::string_view data, std::uint32_t blocks, std::uint32_t blockSize)
{
    const std::size_t start = out.size();
    // The buffer may already hold earlier memos, hence the start offset. The zeros become the
    // padding: with 64-byte blocks, 100 data bytes take 2 blocks, 8 + 100 + 20 zeros.
    out.resize(start + std::size_t(blocks) * blockSize, '\0');
    bytes::putBe32(out.data() + start, kTextType);
    bytes::putBe32(out.data() + start + 4, static_cast<std::uint32_t>(data.size()));
    std::copy(data.begin(), data.end(), out.begin() + std::ptrdiff_t(start + kBlockHeader));
}

} // namespace

Result<FptHeader> FptHeader::decode(const unsigned char* bytes, const std::string& path)
{
    FptHeader h;
    h.nextFree = bytes::be32(bytes);
    h.blockSize = bytes::be16(bytes + 6);
    // The block size is a divisor in firstBlock and blocksFor, so 0 must not get past this point.
    if (h.blockSize == 0)
        return makeError(ErrorCode::Corruption, "memo block size is 0", path);
    return h;
}

std::string FptHeader::encode() const
{
    std::string h(kSize, '\0');
    bytes::putBe32(h.data(), nextFree);
    bytes::putBe16(h.data() + 6, blockSize);
    return h;
}

FptMemo::FptMemo(File file, std::uint32_t blockSize, int lockTimeoutMs)
    : m_file(std::move(file)), m_blockSize(blockSize), m_lockTimeoutMs(lockTimeoutMs)
{
}

Status FptMemo::create(Env& env, const std::string& path, std::uint32_t blockSize)
{
    // The header keeps the block size in 16 bits, which sets the upper limit.
    if (blockSize == 0 || blockSize > 65535)
        return makeError(ErrorCode::InvalidArgument, "memo block size must be 1..65535", path);
    auto file = File::open(env, path, File::Mode::CreateNew);
    if (!file)
        return file.error();
    FptHeader header;
    header.blockSize = blockSize;
    // Blocks that overlap the 512-byte header are not handed out: a block size of 64 starts at
    // block 8, one of 1000 at block 1.
    header.nextFree = header.firstBlock();
    const std::string h = header.encode();
    if (Status ok = file->writeAt(0, h.data(), h.size()); !ok)
        return ok;
    return file->sync();
}

Result<FptMemo> FptMemo::open(Env& env, const std::string& path, bool readOnly, int lockTimeoutMs)
{
    auto file = File::open(env, path, readOnly ? File::Mode::ReadOnly : File::Mode::ReadWrite);
    if (!file)
        return file.error();
    unsigned char h[8];
    if (Status ok = file->readExact(0, h, sizeof h, "the memo file header"); !ok)
        return ok.error();
    auto header = FptHeader::decode(h, path);
    if (!header)
        return header.error();
    return FptMemo(std::move(*file), header->blockSize, lockTimeoutMs);
}

std::uint32_t FptMemo::blocksFor(std::size_t dataSize) const
{
    // Rounds up, counting the memo's own header: with 64-byte blocks, 56 data bytes fill one block
    // exactly and 57 need two.
    return static_cast<std::uint32_t>((kBlockHeader + dataSize + m_blockSize - 1) / m_blockSize);
}

Result<std::string> FptMemo::read(std::uint32_t block) const
{
    if (block == 0)
        return std::string();
    const std::string context = path() + " block " + std::to_string(block);
    // The product needs 64 bits: block 0x04000000 with 64-byte blocks already lies at 4 GiB.
    const std::uint64_t offset = std::uint64_t(block) * m_blockSize;
    // With 64-byte blocks this refuses blocks 1 to 7, whose bytes belong to the file header.
    if (offset < FptHeader::kSize)
        return makeError(ErrorCode::Corruption, "memo pointer into the memo file header", context);
    auto size = m_file.size();
    if (!size)
        return size.error();
    if (offset + kBlockHeader > *size)
        return makeError(ErrorCode::Corruption, "memo pointer past the end of the memo file", context);
    unsigned char bh[kBlockHeader];
    if (Status ok = m_file.readExact(offset, bh, sizeof bh, "a memo block"); !ok)
        return ok.error();
    const std::uint32_t length = bytes::be32(bh + 4);
    // The length comes from the file, so it is checked before memory is reserved for it; a damaged
    // one could ask for almost 4 GiB.
    if (offset + kBlockHeader + length > *size)
        return makeError(ErrorCode::Corruption, "memo of " + std::to_string(length) + " bytes runs past the end",
                         context);
    std::string data(length, '\0');
    if (Status ok = m_file.readExact(offset + kBlockHeader, data.data(), length, "a memo"); !ok)
        return ok.error();
    return data;
}

Result<std::uint32_t> FptMemo::write(std::string_view data)
{
    if (data.empty())
        return std::uint32_t(0);
    const std::uint32_t needed = blocksFor(data.size());
    // The lock object lives until the function returns, so reading the header, writing the data
    // and moving the next free block form one step for other writers.
    auto lock = ScopedLock::take(m_file, LockScheme::memo(), LockKind::Exclusive, m_lockTimeoutMs);
    if (!lock)
        return lock.error();

    unsigned char h[8];
    if (Status ok = m_file.readExact(0, h, sizeof h, "the memo file header"); !ok)
        return ok.error();
    auto header = FptHeader::decode(h, path());
    if (!header)
        return header.error();
    auto size = m_file.size();
    if (!size)
        return size.error();
    // Writers put the data before the next-free value, so it never lies past the end of the file;
    // one that does is damage, and writing there would make it worse. One that points into existing
    // data is never trusted either.
    const std::uint64_t pastData = (*size + m_blockSize - 1) / m_blockSize;
    // pastData is the file size rounded up to blocks: 1000 bytes in 64-byte blocks give 16. A next
    // free block of 16 is accepted, 17 is refused.
    if (header->nextFree > std::max<std::uint64_t>(pastData, header->firstBlock()))
        return makeError(ErrorCode::Corruption, "next free memo block lies past the end of the file", path());
    // If a writer stopped after its data but before the header, nextFree may say 10 while the file
    // fills 16 blocks. The maximum then gives 16, and blocks 10 to 15 stay unused.
    const std::uint64_t start = std::max<std::uint64_t>({header->nextFree, header->firstBlock(), pastData});
    // Block numbers are 32 bits wide in the file. The sum is made in 64 bits, so it cannot wrap
    // before this test, and the casts below lose nothing.
    if (start + needed > 0xFFFFFFFFull)
        return makeError(ErrorCode::Overflow, "memo file is full", path());
    const auto target = static_cast<std::uint32_t>(start);

    std::string block;
    putMemoBlocks(block, data, needed, m_blockSize);
    // If this fails, the header is still unchanged, and the next write passes over partly written
    // blocks through pastData.
    if (Status ok = m_file.writeAt(std::uint64_t(target) * m_blockSize, block.data(), block.size()); !ok)
        return ok.error();
    unsigned char next[4];
    bytes::putBe32(next, target + needed);
    if (Status ok = m_file.writeAt(0, next, sizeof next); !ok)
        return ok.error();
    return target;
}

Result<std::uint32_t> FptMemo::Appender::add(std::string_view data)
{
    if (data.empty())
        return std::uint32_t(0);
    // Zero can stand for "header not read" because firstBlock is at least 1, so m_next is never 0
    // afterwards.
    if (m_next == 0) {
        unsigned char h[8];
        if (Status ok = m_memo.m_file.readExact(0, h, sizeof h, "the memo file header"); !ok)
            return ok.error();
        auto header = FptHeader::decode(h, m_memo.path());
        if (!header)
            return header.error();
        auto size = m_memo.m_file.size();
        if (!size)
            return size.error();
        const std::uint64_t pastData = (*size + m_memo.m_blockSize - 1) / m_memo.m_blockSize;
        m_next = std::max<std::uint64_t>({header->nextFree, header->firstBlock(), pastData});
        m_bufferStart = m_next;
    }
    const std::uint32_t needed = m_memo.blocksFor(data.size());
    if (m_next + needed > 0xFFFFFFFFull)
        return makeError(ErrorCode::Overflow, "memo file is full", m_memo.path());
    const auto target = static_cast<std::uint32_t>(m_next);
    // The buffer holds exactly the blocks from m_bufferStart up to m_next, which is why a block
    // number can be returned before its data is written.
    putMemoBlocks(m_buffer, data, needed, m_memo.m_blockSize);
    m_next += needed;
    // A memo is not split between writes, so the buffer can pass 1 MiB by the size of the last
    // memo.
    if (m_buffer.size() >= kAppendBuffer)
        if (Status ok = flush(); !ok)
            return ok.error();
    return target;
}

Status FptMemo::Appender::flush()
{
    if (m_buffer.empty())
        return success();
    // On failure the buffer and m_bufferStart stay as they are, so another flush writes the same
    // blocks to the same place.
    if (Status ok = m_memo.m_file.writeAt(m_bufferStart * m_memo.m_blockSize, m_buffer.data(), m_buffer.size()); !ok)
        return ok;
    m_bufferStart = m_next;
    m_buffer.clear();
    return success();
}

Status FptMemo::Appender::finish()
{
    if (m_next == 0)
        return success();  // nothing was added
    if (Status ok = flush(); !ok)
        return ok;
    // The header moves only after the flush above, so it does not count blocks whose write failed.
    // Syncing is left to the caller, through FptMemo::sync.
    unsigned char next[4];
    bytes::putBe32(next, static_cast<std::uint32_t>(m_next));
    return m_memo.m_file.writeAt(0, next, sizeof next);
}

} // namespace platform::dbf
