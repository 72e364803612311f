#pragma once
// What kernel tests share: image makers, the float round trip rt(v), a runner
// that compares thread counts, bands per thread and in place against separate
// buffers byte for byte, a recorder of progress reports, and allocation
// failure through a lowered address-space limit.

#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kit {

using Image = std::vector<uint16_t>;

// ---- images ------------------------------------------------------------------------------

inline Image make(int w, int h, const std::function<int(int x, int y, int c)>& f)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint16_t(std::clamp(f(x, y, c), 0, 65535));
    return img;
}
inline Image constant(int w, int h, int r, int g, int b)
{
    return make(w, h, [=](int, int, int c) { return c == 0 ? r : (c == 1 ? g : b); });
}
// Linear ramps: step units per pixel from `start`, channel c offset by c x 1000.
inline Image rampX(int w, int h, int start = 5000, int step = 300)
{
    return make(w, h, [=](int x, int, int c) { return start + c * 1000 + x * step; });
}
inline Image rampY(int w, int h, int start = 5000, int step = 300)
{
    return make(w, h, [=](int, int y, int c) { return start + c * 1000 + y * step; });
}
inline Image rampDiagonal(int w, int h, int start = 5000, int step = 150)
{
    return make(w, h, [=](int x, int y, int c) { return start + c * 1000 + (x + y) * step; });
}
// Independent uniform samples in lo..hi.
inline Image random(int w, int h, uint32_t seed, int lo = 0, int hi = 65535)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    return make(w, h, [&](int, int, int) { return d(rng); });
}
// A grey of `mean` with Gaussian noise of sigma per sample, clamped.
inline Image noise(int w, int h, uint32_t seed, int mean, double sigma)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> d(0.0, sigma);
    return make(w, h, [&](int, int, int) { return int(std::lround(mean + d(rng))); });
}
// Columns left of `at` hold lo, the others hi (all channels).
inline Image stepEdge(int w, int h, int at, int lo, int hi)
{
    return make(w, h, [=](int x, int, int) { return x < at ? lo : hi; });
}
// One pixel of `value` at (px, py) on a background.
inline Image impulse(int w, int h, int px, int py, int background, int value)
{
    return make(w, h, [=](int x, int y, int) { return x == px && y == py ? value : background; });
}

inline const uint16_t* at(const Image& img, int w, int x, int y) { return &img[(size_t(y) * size_t(w) + size_t(x)) * 3]; }

// A 16-bit sample after the float round trip of the float kernels.
inline int rt(int v) { return int(float(v) * 1.5259022e-5f * 65535.0f); }
inline Image rt(const Image& img)
{
    Image out(img.size());
    std::transform(img.begin(), img.end(), out.begin(), [](uint16_t v) { return uint16_t(rt(v)); });
    return out;
}

inline int maxDiff(const Image& a, const Image& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// ---- the engine ----------------------------------------------------------------------

inline void restartEngine(int threads, int jobsPerThread = 1)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    MP_UI_SetJobsPerThread(jobsPerThread);
}

// Runs a kernel by name; the destination starts as `fill` (or the source in place).
inline Image run(const std::string& name, const Image& src, int w, int h, const MP_Params& p, bool inPlace = false,
                 int* result = nullptr, uint16_t fill = 0x5a5a)
{
    Image out = inPlace ? src : Image(src.size(), fill);
    const int r = MP_CalcKernelByName(name.c_str(), w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, &p, -1,
                                      0.0f, 1.0f);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    return out;
}

// The image must not depend on threads {1, 3, 16}, bands per thread {1, 2}
// or in place against separate buffers. `prepare` refills a record for
// every call. Leaves the engine at the thread count it found.
inline ::testing::AssertionResult sameForEveryRun(const std::string& name, const Image& src, int w, int h,
                                                  const std::function<MP_Params()>& prepare)
{
    const int kept = MP_UI_GetThreadCount();
    Image reference;
    std::string failure;
    for (int threads : {1, 3, 16})
        for (int jobs : {1, 2})
            for (bool inPlace : {false, true}) {
                restartEngine(threads, jobs);
                const MP_Params p = prepare();
                const Image out = run(name, src, w, h, p, inPlace);
                if (reference.empty())
                    reference = out;
                else if (out != reference && failure.empty())
                    failure = name + " differs at " + std::to_string(threads) + " threads, " + std::to_string(jobs) +
                              " bands per thread" + (inPlace ? ", in place" : "") + " (max diff " +
                              std::to_string(maxDiff(out, reference)) + ")";
            }
    restartEngine(kept);
    if (!failure.empty())
        return ::testing::AssertionFailure() << failure;
    return ::testing::AssertionSuccess();
}

// ---- progress ----------------------------------------------------------------------------

// Records the fractions reported for one step while alive.
struct ProgressRecorder : IProgressTarget
{
    explicit ProgressRecorder(int step) : step(step) { ProgressSetCurrent(this); }
    ~ProgressRecorder() override { ProgressSetCurrent(nullptr); }
    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        if (stepId == step)
            fractions.push_back(fraction);
    }
    int step;
    std::vector<float> fractions;
};

// ---- allocation failure -----------------------------------------------------------------

// Runs call() with the address space limited to the present size plus
// headroom and the scratch buffer released first. False in *limited when the
// limit cannot be lowered here (the caller skips).
inline int withLimitedMemory(size_t headroom, bool* limited, const std::function<int()>& call)
{
    MP_FreeScratchBuffer();
    AddressSpaceLimit limit(headroom);
    *limited = limit.active();
    return *limited ? call() : MP_SUCCESS;
}

} // namespace kit
