// The machine's memory figures the about window shows.
#pragma once

#include <cstdint>

struct SystemMemory {
    std::uint64_t totalBytes = 0;
    std::uint64_t availableBytes = 0;
    // Available memory as a share of the total, in whole percent; 0 when unknown.
    int availablePercent() const
    {
        return totalBytes ? static_cast<int>(availableBytes * 100 / totalBytes) : 0;
    }
};

// From /proc/meminfo; zeros when it cannot be read.
SystemMemory readSystemMemory();
