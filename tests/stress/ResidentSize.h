#pragma once

#include <fstream>
#include <optional>

#if defined(__linux__)
#include <unistd.h>
#endif

// Returns the process's resident size in bytes, read from /proc/self/statm; empty where there is no such file.
inline std::optional<long> ResidentBytes()
{
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (statm >> totalPages >> residentPages)
        return residentPages * sysconf(_SC_PAGESIZE);
#endif
    return std::nullopt;
}
