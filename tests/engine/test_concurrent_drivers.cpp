// Two threads running banded kernels at the same time (a job thread and the
// main run, the preset previews) each get their own result, as if alone.
#include "EngineFixture.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/steps/MP_BoxBlur.h"

#include <thread>
#include <vector>

namespace {
std::vector<uint16_t> rgb48Ramp(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint16_t((i * 2654435761u) >> 16);
    return v;
}

std::vector<float> floatRamp(int w, int h)
{
    std::vector<float> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = float(i % 97) * 0.25f;
    return v;
}

using ConcurrentDrivers = EngineTest;
} // namespace

TEST_F(ConcurrentDrivers, TwoThreadsGetTheirSingleThreadedResults)
{
    const int w = 96, h = 64;
    const std::vector<uint16_t> a = rgb48Ramp(w, h);
    const std::vector<float> b = floatRamp(w, h);
    std::vector<uint16_t> aAlone(a.size());
    std::vector<float> bAlone(b.size());
    // The expected results come from runs on this thread before either worker starts.
    ASSERT_EQ(MP_MT_BlurRGB48Buffer(5, 2, w, h, a.data(), aAlone.data(), 6, 6), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurFloatRGBBuffer(3, 3, w, h, b.data(), bAlone.data(), 12, 12), MP_SUCCESS);

    // Each counter is written by one thread only and read after both joins.
    int aWrong = 0, bWrong = 0;
    std::thread first([&] {
        std::vector<uint16_t> out(a.size());
        for (int i = 0; i < 300; ++i) {
            // The output is reset every round, so a result left over from an earlier round can't
            // let a failed run pass.
            std::fill(out.begin(), out.end(), 0);
            if (MP_MT_BlurRGB48Buffer(5, 2, w, h, a.data(), out.data(), 6, 6) != MP_SUCCESS || out != aAlone)
                ++aWrong;
        }
    });
    std::thread second([&] {
        std::vector<float> out(b.size());
        for (int i = 0; i < 300; ++i) {
            std::fill(out.begin(), out.end(), -1.0f);
            if (MP_MT_BlurFloatRGBBuffer(3, 3, w, h, b.data(), out.data(), 12, 12) != MP_SUCCESS || out != bAlone)
                ++bWrong;
        }
    });
    first.join();
    second.join();
    EXPECT_EQ(aWrong, 0);
    EXPECT_EQ(bWrong, 0);
}
