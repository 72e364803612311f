// Random generators, stopwatch, memory and disk queries.
#include "MP_State.h"

#include "MP_Buffers.h"
#include "MP_RandomStep.h"

#include "platform/PlatformClock.h"
#include "platform/PlatformMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
uint32_t randomState = 2134756169u;
// The per-index generators: 16, the index taken modulo 16.
constexpr int RANDOM_GENERATORS = 16;
uint32_t randomStates[RANDOM_GENERATORS] = {};
double timerStart = 0.0;

// Linear congruential step modulo 2^32, with the same constants as the per-index generators. Bits
// 16..30 are returned, so each draw lies in 0..32767.
int advance(uint32_t& s)
{
    s = s * 214013u + 2531011u;
    return (int32_t(s) >> 16) & 0x7FFF;
}
} // namespace

void MP_SetRandomSeed(uint32_t seed) { randomState = seed; }
int MP_Random() { return advance(randomState); }
// The seed becomes the last draw, so after a reseed the state is below 32768.
void MP_ReseedRandom() { randomState = uint32_t(advance(randomState)); }
void MP_AdvanceRandom() { MP_ReseedRandom(); }
// i & 15 maps any index, negatives included, onto the 16 slots: 17 gives 1 and -1 gives 15.
void MP_SetRandomSeedAt(int i, uint32_t seed) { randomStates[i & (RANDOM_GENERATORS - 1)] = seed; }
int MP_RandomAt(int i) { return advance(randomStates[i & (RANDOM_GENERATORS - 1)]); }

void MP_TimerStart() { timerStart = MP_GetTimeStamp(); }
double MP_TimerElapsedMs() { return MP_GetElapsedMs(timerStart); }
double MP_GetTimeStamp() { return double(Platform::PerformanceCounter()); }
double MP_GetElapsedMs(double stamp)
{
    // Counter ticks divided by ticks per second give seconds, and the factor 1000 turns them into
    // milliseconds.
    return (double(Platform::PerformanceCounter()) - stamp) / double(Platform::PerformanceFrequency()) * 1000.0;
}

void MP_UI_GetMemoryStatus(float* totalMB, float* availableMB)
{
    Platform::MemoryStatus status;
    Platform::QueryMemoryStatus(&status);
    if (totalMB)
        *totalMB = float(double(status.totalBytes) / 1048576.0);
    if (availableMB)
        *availableMB = std::max(float(double(status.availableBytes) / 1048576.0), 1024.0f);
}

void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB)
{
    Platform::DiskSpace space;
    if (!Platform::QueryDiskSpace(path, &space)) {
        *totalGB = -1.0;
        *freeGB = -1.0;
        return;
    }
    *totalGB = double(space.totalBytes) / 1024.0 / 1048576.0;
    *freeGB = double(space.freeBytes) / 1024.0 / 1048576.0;
}

// 64 KiB are held back and the count is capped at 64; a result below 2 becomes 1. With 60,065,536
// bytes available and a unit of 1,000,000 × 1 × 6 bytes, the count is 60,000,000 / 6,000,000 = 10.
// A zero-sized image gives 64.
int MP_CalcImageBufferCountFor(uint64_t availableBytes, int width, int height, int channels)
{
    const uint64_t unit = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * uint64_t(std::max(channels, 0));
    if (availableBytes < 65536)
        return 1;
    if (unit == 0)
        return 64;
    const uint64_t n = std::min<uint64_t>(64, (availableBytes - 65536) / unit);
    return n >= 2 ? int(n) : 1;
}

int MP_UI_CalcImageBufferCount(int width, int height, int channels)
{
    // Linux over-commits, so a trial allocation proves nothing: count against
    // the physical memory that is available.
    Platform::MemoryStatus status;
    // If the memory query fails, a single buffer is assumed.
    if (!Platform::QueryMemoryStatus(&status))
        return 1;
    return MP_CalcImageBufferCountFor(status.availableBytes, width, height, channels);
}
