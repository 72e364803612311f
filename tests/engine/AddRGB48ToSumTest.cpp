// The stack sum: exact integer addition of 16-bit frames into a 32-bit sum,
// the same for every thread count.
#include "EngineFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_StackSum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
void restartStackSumEngine(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
}

std::vector<uint16_t> patternFrame(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> frame(size_t(w) * size_t(h) * 3);
    uint32_t x = seed;
    for (uint16_t& v : frame) {
        x = x * 1664525u + 1013904223u;
        v = uint16_t(x >> 16);
    }
    return frame;
}
} // namespace

class AddRGB48ToSum : public EngineTest
{
};

TEST_F(AddRGB48ToSum, SameSumForOneThreeAndSixteenThreads)
{
    // Odd sizes so that the bands do not divide the rows evenly.
    const int w = 37, h = 53;
    std::vector<std::vector<uint16_t>> frames;
    for (uint32_t s = 1; s <= 5; ++s)
        frames.push_back(patternFrame(w, h, s));
    std::vector<uint32_t> expected(frames[0].size(), 0u);
    for (const auto& f : frames)
        for (size_t i = 0; i < f.size(); ++i)
            expected[i] += f[i];

    for (int threads : {1, 3, 16}) {
        restartStackSumEngine(threads);
        std::vector<uint32_t> sum(expected.size(), 0u);
        for (const auto& f : frames)
            ASSERT_EQ(MP_MT_AddRGB48ToSum(w, h, sum.data(), f.data()), MP_SUCCESS);
        EXPECT_EQ(sum, expected) << threads << " threads";
    }
    restartStackSumEngine(8);
}

TEST_F(AddRGB48ToSum, SumNearTheLimitIsExactForThirtyThousandFrames)
{
    // 30000 frames of full white give 30000 x 65535 = 1966050000, below 2^32;
    // a sum that starts near it shows that nothing wraps or saturates.
    const int w = 5, h = 4;
    const std::vector<uint16_t> white(size_t(w) * size_t(h) * 3, 65535);
    std::vector<uint32_t> sum(white.size(), 29999u * 65535u);
    ASSERT_EQ(MP_MT_AddRGB48ToSum(w, h, sum.data(), white.data()), MP_SUCCESS);
    for (uint32_t v : sum)
        EXPECT_EQ(v, 30000u * 65535u);
    // Further up to the last representable value.
    std::vector<uint32_t> top(white.size(), 0xFFFFFFFFu - 65535u);
    ASSERT_EQ(MP_MT_AddRGB48ToSum(w, h, top.data(), white.data()), MP_SUCCESS);
    for (uint32_t v : top)
        EXPECT_EQ(v, 0xFFFFFFFFu);
}

TEST_F(AddRGB48ToSum, NullBuffersAndEmptySizesChangeNothing)
{
    const std::vector<uint16_t> frame(12, 7);
    std::vector<uint32_t> sum(12, 3u);
    EXPECT_EQ(MP_MT_AddRGB48ToSum(2, 2, nullptr, frame.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_AddRGB48ToSum(2, 2, sum.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_AddRGB48ToSum(0, 2, sum.data(), frame.data()), MP_SUCCESS);
    EXPECT_EQ(MP_MT_AddRGB48ToSum(2, -1, sum.data(), frame.data()), MP_SUCCESS);
    EXPECT_EQ(sum, std::vector<uint32_t>(12, 3u));
}
