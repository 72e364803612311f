/*
 * Reads the monotonic steady clock as raw ticks, and gives the ticks per second from its period.
 */
#include "PlatformClock.h"

#include <chrono>

namespace Platform {
int64_t PerformanceCounter()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

int64_t PerformanceFrequency()
{
    using period = std::chrono::steady_clock::period;
    return int64_t(period::den / period::num);
}
} // namespace Platform
