// Lock byte offsets of the FoxPro scheme. All locks lie beyond the data so they never stop reads.
//
//   lock            with structural CDX (flag 0x01)      without
//   header/append   0x7FFFFFFE                           0x40000000
//   record n        0x7FFFFFFE - n                       0x40000000 + headerLen + (n-1)*recordLen
//   file (FLOCK)    0x77FFFFFF, length 0x07FFFFFF        0x40000001, length 0x3FFFFFFD
//   open probe      0x7FFFFFFF (outside every range above; ours, taken by every open)
// The scheme is decided once at open time from the header flag.
#pragma once

#include <cstdint>

namespace platform::dbf {

struct LockRange {
    std::uint64_t start = 0;
    std::uint64_t length = 1;
};

class LockScheme {
public:
    LockScheme() = default;
    LockScheme(bool structuralIndex, std::uint32_t headerLength, std::uint32_t recordLength);

    LockRange header() const;
    LockRange record(std::uint32_t recno) const;
    LockRange file() const;
    static LockRange openProbe();
    // Highest record number whose lock byte stays inside the file range.
    std::uint32_t maxRecords() const;

private:
    bool m_structuralIndex = false;
    std::uint32_t m_headerLength = 0;
    std::uint32_t m_recordLength = 1;
};

} // namespace platform::dbf
