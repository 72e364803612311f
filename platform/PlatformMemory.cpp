/*
 * Fills the caller's memory and disk structs from the Linux sysinfo call, /proc/meminfo and
 * QStorageInfo. Each query returns false and writes nothing into its struct when the system cannot
 * answer.
 */
#include "PlatformMemory.h"

#include <QFile>
#include <QStorageInfo>
#include <QString>

#include <cstdio>
#include <cstring>
#include <sys/sysinfo.h>

namespace Platform {

bool QueryMemoryStatus(MemoryStatus* status)
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return false;
    // sysinfo counts in units of mem_unit bytes, and the product is taken in 64 bits so a large
    // total cannot wrap an unsigned long; for example 4194304 units of 4096 bytes give 16 GiB.
    status->totalBytes = uint64_t(info.totalram) * info.mem_unit;
    // The free-RAM figure stays as the result when /proc/meminfo cannot be opened or has no
    // MemAvailable line.
    status->availableBytes = uint64_t(info.freeram) * info.mem_unit;
    // MemAvailable counts reclaimable caches too, as the system itself would.
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kb = 0;
            if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                // The kB figure is scaled by 1024, so 2048 kB gives 2097152 bytes, and the first
                // matching line ends the scan.
                status->availableBytes = uint64_t(kb) * 1024u;
                break;
            }
        }
        std::fclose(f);
    }
    return true;
}

bool QueryDiskSpace(const char* path, DiskSpace* space)
{
    if (!path || !*path)
        return false;
    // The path is limited as the 8-bit interface always was.
    const QString p = QFile::decodeName(QByteArray(path, int(strnlen(path, 2047))));
    QStorageInfo info(p);
    if (!info.isValid() || !info.isReady())
        return false;
    space->totalBytes = uint64_t(info.bytesTotal());
    space->freeBytes = uint64_t(info.bytesFree());
    return true;
}

} // namespace Platform
