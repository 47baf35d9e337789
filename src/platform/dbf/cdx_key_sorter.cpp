// In-memory sort of tag keys.
#include "platform/dbf/cdx_key_sorter.h"

#include <algorithm>
#include <cstring>

namespace platform::dbf {

void CdxKeySorter::reserve(std::size_t count)
{
    m_keys.reserve(count * m_keyLength);
    m_recnos.reserve(count);
    m_order.reserve(count);
}

void CdxKeySorter::add(std::string_view key, std::uint32_t recno)
{
    m_keys.append(key.data(), m_keyLength);
    m_order.push_back(static_cast<std::uint32_t>(m_recnos.size()));
    m_recnos.push_back(recno);
}

void CdxKeySorter::sort(bool unique)
{
    const char* keys = m_keys.data();
    const std::size_t length = m_keyLength;
    // Slots were added in record order, so the slot number breaks ties like the record number.
    std::sort(m_order.begin(), m_order.end(), [keys, length](std::uint32_t a, std::uint32_t b) {
        const int c = std::memcmp(keys + std::size_t(a) * length, keys + std::size_t(b) * length, length);
        return c < 0 || (c == 0 && a < b);
    });
    if (unique) {
        auto end = std::unique(m_order.begin(), m_order.end(), [keys, length](std::uint32_t a, std::uint32_t b) {
            return std::memcmp(keys + std::size_t(a) * length, keys + std::size_t(b) * length, length) == 0;
        });
        m_order.erase(end, m_order.end());
    }
}

std::size_t CdxKeySorter::memoryBytes() const
{
    return m_keys.capacity() + m_recnos.capacity() * sizeof(std::uint32_t) +
           m_order.capacity() * sizeof(std::uint32_t);
}

} // namespace platform::dbf
