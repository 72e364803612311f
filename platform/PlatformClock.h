#pragma once
// Monotonic stopwatch in place of the performance counter: a tick count and
// the ticks per second.
#include <cstdint>

namespace Platform {
int64_t PerformanceCounter();
int64_t PerformanceFrequency();
}
