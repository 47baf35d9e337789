// Collects the keys of a tag build and sorts them in memory.
// Memory: key bytes plus 8 bytes per key (record number and sort slot), and 32 bytes per key
// while sort() runs.
#pragma once

#include "platform/dbf/large_buffer.h"

#include <cstdint>
#include <string_view>

namespace platform::dbf {

class CdxKeySorter {
public:
    // Memory per key besides its bytes while sort() runs.
    static constexpr std::size_t kBytesPerKeySorting = 40;

    explicit CdxKeySorter(std::uint16_t keyLength) : m_keyLength(keyLength) {}

    std::uint16_t keyLength() const { return m_keyLength; }
    void reserve(std::size_t count);
    // Drops the keys, keeping the memory for the next ones.
    void clear();
    // Keys must be added in ascending record-number order.
    void add(std::string_view key, std::uint32_t recno);
    // Sorts by (key, record number); with `unique`, keeps only the first record of each key.
    void sort(bool unique);

    std::size_t size() const { return m_order.size(); }
    std::string_view key(std::size_t i) const
    {
        return std::string_view(m_keys.data() + std::size_t(m_order[i]) * m_keyLength, m_keyLength);
    }
    std::uint32_t recno(std::size_t i) const { return m_recnos[m_order[i]]; }
    std::size_t memoryBytes() const;

private:
    std::uint16_t m_keyLength;
    LargeVector<char> m_keys;
    LargeVector<std::uint32_t> m_recnos;
    LargeVector<std::uint32_t> m_order;
};

} // namespace platform::dbf
