// Large buffers from mmap, aligned for huge pages.
#include "platform/dbf/large_buffer.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform::dbf::largebuffer {
namespace {

std::size_t mappedBytes(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* allocate(std::size_t bytes)
{
    if (bytes < kHugePage)
        return ::operator new(bytes);
    const std::size_t length = mappedBytes(bytes);
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Keep the aligned part only, so that release() knows the mapping from the pointer.
    auto* raw = static_cast<char*>(mapped);
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kHugePage - 1) & ~(kHugePage - 1));
    if (aligned > raw)
        ::munmap(raw, std::size_t(aligned - raw));
    if (const std::size_t tail = std::size_t(raw + length + kHugePage - (aligned + length)); tail > 0)
        ::munmap(aligned + length, tail);
    ::madvise(aligned, length, MADV_HUGEPAGE);
    return aligned;
}

void release(void* data, std::size_t bytes)
{
    if (!data)
        return;
    if (bytes < kHugePage)
        ::operator delete(data);
    else
        ::munmap(data, mappedBytes(bytes));
}

} // namespace platform::dbf::largebuffer
