#pragma once
// Small fixtures of the selective painter's engine tests: the engine restarted
// at a thread count, synthetic masks and images, and a runner that compares a
// routine's output over 1, 3 and 16 threads.
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PainterKit {

using Plane = std::vector<uint16_t>;

inline void restartEngine(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
}

// The engine at 8 threads for the test's lifetime.
class PainterEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { restartEngine(8); }
    void TearDown() override
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
    }
};

// RGB48 image of w x h filled by colour(x, y) -> {r, g, b}.
struct Rgb
{
    uint16_t r, g, b;
};
inline Plane makeImage(int w, int h, const std::function<Rgb(int, int)>& colour)
{
    Plane image(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = colour(x, y);
            uint16_t* p = image.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    return image;
}

inline Plane makeMask(int w, int h, const std::function<uint16_t(int, int)>& value)
{
    Plane mask(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mask[size_t(y) * size_t(w) + size_t(x)] = value(x, y);
    return mask;
}

// Runs produce() with the engine at 1, 3 and 16 threads; fails when the
// results differ. Leaves the engine at 8 threads.
template <class Result>
::testing::AssertionResult sameForThreads(const std::function<Result()>& produce)
{
    Result reference{};
    std::string failure;
    for (int threads : {1, 3, 16}) {
        restartEngine(threads);
        const Result r = produce();
        if (threads == 1)
            reference = r;
        else if (!(r == reference) && failure.empty())
            failure = "differs at " + std::to_string(threads) + " threads from 1 thread";
    }
    restartEngine(8);
    if (!failure.empty())
        return ::testing::AssertionFailure() << failure;
    return ::testing::AssertionSuccess();
}

} // namespace PainterKit
