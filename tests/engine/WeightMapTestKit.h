#pragma once
// What the weight-map tests share: running a kernel by name into a fresh
// Grey16 map, restarting the engine quietly with another thread count, and
// telling whether an allocation can fail at all under a lowered limit.
#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

inline std::vector<uint16_t> weightMapOf(const char* kernel, const std::vector<uint16_t>& src, int w, int h,
                                         const MP_Params& p, int* result = nullptr)
{
    std::vector<uint16_t> out(size_t(w) * size_t(h), 0);
    const int r = MP_CalcKernelByName(kernel, w, h, src.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f);
    if (result)
        *result = r;
    return out;
}

inline void restartEngineQuietly(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
}

// Whether an allocation of `bytes` fails now; inside one test program other
// threads' malloc arenas may still serve it, and then a limit cannot be tested.
inline bool allocationFails(size_t bytes)
{
    void* probe = std::malloc(bytes);
    std::free(probe);
    return probe == nullptr;
}
