// Allocator of the large buffers of bulk work (tag builds): blocks of 2 MiB and more come straight
// from mmap, aligned and marked for transparent huge pages, so that filling them costs one page
// fault per 2 MiB rather than one per 4 KiB; smaller ones come from the heap.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace platform::dbf {

namespace largebuffer {
inline constexpr std::size_t kHugePage = std::size_t(2) << 20;
void* allocate(std::size_t bytes);
void release(void* data, std::size_t bytes);
} // namespace largebuffer

template <typename T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(largebuffer::allocate(n * sizeof(T))); }
    void deallocate(T* data, std::size_t n) noexcept { largebuffer::release(data, n * sizeof(T)); }
    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

} // namespace platform::dbf
