#pragma once
// Physical memory and free disk space of the machine.
#include <cstdint>

namespace Platform {
struct MemoryStatus
{
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
};
// False when the system cannot be asked.
bool QueryMemoryStatus(MemoryStatus* status);

struct DiskSpace
{
    uint64_t totalBytes = 0;
    uint64_t freeBytes = 0; // free bytes of the whole volume, not the caller's quota
};
// False when the path's volume cannot be queried.
bool QueryDiskSpace(const char* path, DiskSpace* space);
} // namespace Platform
