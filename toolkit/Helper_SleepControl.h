#pragma once
// Keeps the system awake around a long job (the video job) and restores the
// previous state afterwards.
#include <cstdint>
#include <functional>

namespace Helper {
// The spelling of the name is the program's own.
void DiableOSSleep();
void RestoreOSSleepState();

// Test seam: replaces the platform's inhibit and release calls (empty
// functions restore them). Changes no behaviour of the two operations.
void SetSleepControlForTest(std::function<bool(uint32_t*)> inhibit, std::function<void(uint32_t)> release);
} // namespace Helper
