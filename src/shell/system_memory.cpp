/*
 * Scans the kernel's memory listing and turns its kilobytes into bytes, so 2048 becomes 2097152; a
 * figure whose line is absent stays 0.
 */
#include "shell/system_memory.h"

#include <cstdio>
#include <fstream>
#include <string>

SystemMemory readSystemMemory()
{
    SystemMemory memory;
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        unsigned long long kilobytes = 0;
        if (std::sscanf(line.c_str(), "MemTotal: %llu", &kilobytes) == 1)
            memory.totalBytes = kilobytes * 1024;
        else if (std::sscanf(line.c_str(), "MemAvailable: %llu", &kilobytes) == 1)
            memory.availableBytes = kilobytes * 1024;
    }
    return memory;
}
