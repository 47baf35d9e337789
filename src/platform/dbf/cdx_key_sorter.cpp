// In-memory sort of tag keys: a stable radix sort on the first eight key bytes, then the few runs
// that share them ordered by the rest of the key.
#include "platform/dbf/cdx_key_sorter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace platform::dbf {
namespace {

// A key's first eight bytes as a big-endian number (shorter keys padded with zeros) and its slot.
struct SortItem {
    std::uint64_t prefix;
    std::uint32_t slot;
};

std::uint64_t prefixOf(const char* key, std::size_t length)
{
    std::uint64_t value = 0;
    const std::size_t n = std::min<std::size_t>(length, 8);
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 8) | (i < n ? static_cast<unsigned char>(key[i]) : 0u);
    return value;
}

// Stable least-significant-digit radix sort on the prefixes; a byte every item shares costs no pass.
void radixSort(LargeVector<SortItem>& items)
{
    LargeVector<SortItem> scratch(items.size());
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const SortItem& item : items)
        for (int b = 0; b < 8; ++b)
            ++counts[b][(item.prefix >> (8 * b)) & 0xFF];
    for (int b = 0; b < 8; ++b) {
        auto& count = counts[b];
        if (std::find(count.begin(), count.end(), items.size()) != count.end())
            continue;
        std::size_t sum = 0;
        for (std::size_t& c : count)
            sum += std::exchange(c, sum);
        for (const SortItem& item : items)
            scratch[count[(item.prefix >> (8 * b)) & 0xFF]++] = item;
        items.swap(scratch);
    }
}

} // namespace

void CdxKeySorter::reserve(std::size_t count)
{
    m_keys.reserve(count * m_keyLength);
    m_recnos.reserve(count);
    m_order.reserve(count);
}

void CdxKeySorter::clear()
{
    m_keys.clear();
    m_recnos.clear();
    m_order.clear();
}

void CdxKeySorter::add(std::string_view key, std::uint32_t recno)
{
    m_keys.insert(m_keys.end(), key.data(), key.data() + m_keyLength);
    m_order.push_back(static_cast<std::uint32_t>(m_recnos.size()));
    m_recnos.push_back(recno);
}

void CdxKeySorter::sort(bool unique)
{
    const char* keys = m_keys.data();
    const std::size_t length = m_keyLength;
    LargeVector<SortItem> items(m_order.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {prefixOf(keys + i * length, length), static_cast<std::uint32_t>(i)};
    radixSort(items);
    // Slots were added in record order, so the slot number breaks ties like the record number.
    if (length > 8) {
        const auto byRest = [keys, length](const SortItem& a, const SortItem& b) {
            const int c = std::memcmp(keys + std::size_t(a.slot) * length + 8, keys + std::size_t(b.slot) * length + 8,
                                      length - 8);
            return c < 0 || (c == 0 && a.slot < b.slot);
        };
        for (std::size_t start = 0; start < items.size();) {
            std::size_t end = start + 1;
            while (end < items.size() && items[end].prefix == items[start].prefix)
                ++end;
            if (end - start > 1)
                std::sort(items.begin() + std::ptrdiff_t(start), items.begin() + std::ptrdiff_t(end), byRest);
            start = end;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        m_order[i] = items[i].slot;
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
