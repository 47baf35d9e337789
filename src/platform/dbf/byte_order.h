// Integers in file bytes. DBF and CDX bookkeeping is little-endian; FPT integers, CDX interior
// record and child pointers, the CDX change counter and numeric keys are big-endian.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform::dbf::bytes {

// Reads and writes unsigned integers of 16, 32 and 64 bits at any byte address, in the order the
// function names and not the machine's. Values are put together by shifts or copied with memcpy,
// so the address needs no alignment. No function knows a length: the caller must make sure that
// the 2, 4 or 8 bytes exist.
inline std::uint16_t le16(const void* at)
{
    const auto* p = static_cast<const std::uint8_t*>(at);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline std::uint32_t le32(const void* at)
{
    const auto* p = static_cast<const std::uint8_t*>(at);
    // Each byte is widened to 32 unsigned bits before its shift. As a promoted int, a top byte of
    // 0x80 or more shifted by 24 would land in the sign bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::uint64_t le64(const void* at)
{
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap64(value);
    return value;
}

inline std::uint16_t be16(const void* at)
{
    const auto* p = static_cast<const std::uint8_t*>(at);
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

inline std::uint32_t be32(const void* at)
{
    const auto* p = static_cast<const std::uint8_t*>(at);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

inline std::uint64_t be64(const void* at)
{
    const auto* p = static_cast<const std::uint8_t*>(at);
    // The high half comes first: bytes 00 00 00 01 00 00 00 02 give 0x0000000100000002.
    return std::uint64_t(be32(p)) << 32 | be32(p + 4);
}

// Only the low 16 bits are stored, higher ones are dropped: 0x12345 is written as 45 23.
inline void putLe16(void* at, std::uint32_t value)
{
    auto* p = static_cast<std::uint8_t*>(at);
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void putLe32(void* at, std::uint32_t value)
{
    auto* p = static_cast<std::uint8_t*>(at);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void putLe64(void* at, std::uint64_t value)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, sizeof value);
    } else {
        auto* p = static_cast<std::uint8_t*>(at);
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

inline void putBe16(void* at, std::uint32_t value)
{
    auto* p = static_cast<std::uint8_t*>(at);
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

inline void putBe32(void* at, std::uint32_t value)
{
    auto* p = static_cast<std::uint8_t*>(at);
    // i counts from the least significant byte, which belongs last: 0x01020304 is stored as 01 02
    // 03 04.
    for (int i = 0; i < 4; ++i)
        p[3 - i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void putBe64(void* at, std::uint64_t value)
{
    auto* p = static_cast<std::uint8_t*>(at);
    putBe32(p, static_cast<std::uint32_t>(value >> 32));
    putBe32(p + 4, static_cast<std::uint32_t>(value));
}

} // namespace platform::dbf::bytes
