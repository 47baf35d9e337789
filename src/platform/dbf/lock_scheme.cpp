/*
 * Computes lock positions and takes no lock itself. The structural index flag given at
 * construction selects one of two layouts for the header, record and file ranges; the static
 * ranges are the same for both. Programs that share a table must compute equal positions, or their
 * locks do not exclude each other.
 */
#include "platform/dbf/lock_scheme.h"

namespace platform::dbf {

namespace {
constexpr std::uint64_t kIndexedHeader = 0x7FFFFFFE;
constexpr std::uint64_t kPlainBase = 0x40000000;
constexpr std::uint64_t kProbe = 0x7FFFFFFF;
constexpr std::uint64_t kSwapRecovery = 0x80000000;
constexpr LockRange kIndexedFile{0x77FFFFFF, 0x07FFFFFF};
constexpr LockRange kPlainFile{0x40000001, 0x3FFFFFFD};
} // namespace

// A record length of 0 becomes 1, since maxRecords() divides by it.
LockScheme::LockScheme(bool structuralIndex, std::uint32_t headerLength, std::uint32_t recordLength)
    : m_structuralIndex(structuralIndex), m_headerLength(headerLength),
      m_recordLength(recordLength == 0 ? 1 : recordLength)
{
}

LockRange LockScheme::header() const
{
    return {m_structuralIndex ? kIndexedHeader : kPlainBase, 1};
}

// Record numbers start at 1. Without a structural index, header length 97 and record length 50 put
// record 3 at 0x40000000 + 197.
LockRange LockScheme::record(std::uint32_t recno) const
{
    if (m_structuralIndex)
        return {kIndexedHeader - recno, 1};
    return {kPlainBase + m_headerLength + std::uint64_t(recno - 1) * m_recordLength, 1};
}

LockRange LockScheme::file() const
{
    return m_structuralIndex ? kIndexedFile : kPlainFile;
}

LockRange LockScheme::openProbe()
{
    return {kProbe, 1};
}

LockRange LockScheme::swapRecovery()
{
    return {kSwapRecovery, 1};
}

LockRange LockScheme::memo()
{
    return {0, 1};
}

LockRange LockScheme::index()
{
    return {kIndexedHeader, 1};
}

LockRange LockScheme::journalOwner()
{
    return {0, 1};
}

// With a structural index the result is 0x07FFFFFF, whose lock is the first byte of the file
// range.
std::uint32_t LockScheme::maxRecords() const
{
    if (m_structuralIndex)
        return static_cast<std::uint32_t>(kIndexedHeader - kIndexedFile.start);
    const std::uint64_t last = kPlainFile.start + kPlainFile.length - 1;
    return static_cast<std::uint32_t>((last - kPlainBase - m_headerLength) / m_recordLength + 1);
}

} // namespace platform::dbf
