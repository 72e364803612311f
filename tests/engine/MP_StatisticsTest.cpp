/*
 * Checks luminance statistics: sampled, full, weighted and banded averages, min and max, and band
 * counts. It also checks colour temperature to RGB, white values, preview sizing and the border
 * average of an ARGB image. Multi-threaded forms run with several thread counts and must equal the
 * single-threaded results exactly. The fixture clears the global abort flag after each test.
 */
#include "engine/core/MP_Maths.h"
#include "engine/pixels/MP_Statistics.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class Statistics : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        PixelEngineTest::TearDown();
    }
};

const Image grey7 = makeRGB48(7, 7, [](int, int, int) { return 32768; });

TEST_F(Statistics, SampledAverageOfMidGrey)
{
    // 2 x 2 samples of (32768 * 255) >> 8 = 32640.
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(7, 7, grey7.data()), 4 * 32640 / 65536.0f / 4);
    EXPECT_NEAR(MP_UI_GetAverageLuminance(7, 7, grey7.data()), 0.498f, 5e-4f);
    // A null image or zero width returns 0.
    EXPECT_EQ(MP_UI_GetAverageLuminance(7, 7, nullptr), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(0, 7, grey7.data()), 0.0f);
    // The full average reads every pixel: 32768 / 65535.
    EXPECT_NEAR(MP_GetAverageLuminanceFull(7, 7, grey7.data()), 32768 / 65535.0f, 1e-4f);
    EXPECT_EQ(MP_GetAverageLuminanceFull(7, 0, grey7.data()), 0.0f);
    EXPECT_NEAR(MP_GetWeightedAverageLuminance(7, 7, grey7.data()), 32768 / 65535.0f, 1e-4f);
}

TEST_F(Statistics, BandedAverageEqualsTheSingleThreadedOneForEveryThreadCount)
{
    // 30001 x 3 is a wide, short image and 123 x 77 a small one; both must match the full average
    // exactly for 1, 3 and 64 threads.
    for (int w : {123, 30001}) {
        const int h = w > 30000 ? 3 : 77;
        const Image img = patternRGB48(w, h);
        const float reference = MP_GetAverageLuminanceFull(float(w), float(h), img.data());
        for (int threads : {1, 3, 64}) {
            startEngine(threads);
            EXPECT_EQ(MP_MT_GetAverageLuminance(float(w), float(h), img.data()), reference) << w << " " << threads;
        }
    }
    EXPECT_EQ(MP_MT_GetAverageLuminance(0, 5, grey7.data()), 0.0f);
}

TEST_F(Statistics, WeightedAverageIgnoresBlackAndWhite)
{
    // Half black, half white: both ends get no weight, the sum of weights is
    // raised to 0.001 and the mean stays 0.
    const Image bw = makeRGB48(4, 2, [](int, int y, int) { return y ? 65535 : 0; });
    EXPECT_EQ(MP_GetWeightedAverageLuminance(4, 2, bw.data()), 0.0f);
    // Zero size returns 0.
    EXPECT_EQ(MP_GetWeightedAverageLuminance(0, 0, bw.data()), 0.0f);
}

TEST_F(Statistics, MinMaxSingleAndBandedAgree)
{
    const Image img = patternRGB48(211, 173);
    float lo, hi;
    MP_GetLuminanceMinMax(211, 173, img.data(), &lo, &hi);
    // Luminance of the pattern stays at or below 1.
    EXPECT_LT(lo, hi);
    EXPECT_LE(hi, 1.0f);
    for (int threads : {1, 7, 64}) {
        startEngine(threads);
        float mlo, mhi;
        MP_MT_GetLuminanceMinMax(211, 173, img.data(), &mlo, &mhi);
        EXPECT_EQ(mlo, lo) << threads;
        EXPECT_EQ(mhi, hi) << threads;
    }
    MP_GetLuminanceMinMax(4, 4, nullptr, &lo, &hi);
    // With no image the outputs keep the starting values the test checks: lo near 2.00003 and hi
    // 0, so lo ends above hi.
    EXPECT_NEAR(lo, 2.00003f, 1e-5f);
    EXPECT_EQ(hi, 0.0f);
    // A null hi pointer is accepted and lo is still written.
    MP_MT_GetLuminanceMinMax(4, 4, nullptr, &lo, nullptr);
    EXPECT_NEAR(lo, 2.00003f, 1e-5f);
}

TEST_F(Statistics, MinMaxBandCounts)
{
    for (int threads : {1, 2, 8, 64})
        EXPECT_EQ(MP_MinMaxBandCount(threads, 400 * 300), 1) << threads;
    EXPECT_EQ(MP_MinMaxBandCount(64, 200000), 2);
    EXPECT_EQ(MP_MinMaxBandCount(64, 400000), 4);
    EXPECT_EQ(MP_MinMaxBandCount(64, 900000), 8);
    EXPECT_EQ(MP_MinMaxBandCount(64, 24e6f), 64);
    // Even 200 threads give at most 64 bands.
    EXPECT_EQ(MP_MinMaxBandCount(200, 24e6f), 64);
}

TEST_F(Statistics, ColourTemperature)
{
    struct Case
    {
        float kelvin, r, g, b;
    } cases[] = {
        {6500, 1.0f, 0.9977f, 1.0f}, {6501, 1.0f, 0.970f, 1.0f}, {10000, 0.641f, 0.739f, 1.0f},
        {799, 0.0f, -1, -1},         {800, 1.0f, -1, -1},        {1000, 1.0f, -1, 0.0f},
        {0, 0.0f, 0.0f, 0.0f},       {-5, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float r, g, b;
        MP_calcColorTemperatureRGB(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-3f) << c.kelvin;
        if (c.g >= 0) {
            EXPECT_NEAR(g, c.g, 1e-3f) << c.kelvin;
        }
        if (c.b >= 0) {
            EXPECT_NEAR(b, c.b, 1e-3f) << c.kelvin;
        }
    }
    // Null outputs are accepted.
    MP_calcColorTemperatureRGB(5000, nullptr, nullptr, nullptr);
}

TEST_F(Statistics, WhiteValue)
{
    float r, g, b;
    // With -1 as the temperature, grey7 gives 0.25 for r and b.
    MP_GetWhiteValue(-1, 7, 7, grey7.data(), &r, &g, &b);
    EXPECT_NEAR(r, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    MP_GetWhiteValue(6500, 7, 7, grey7.data(), &r, &g, &b);
    EXPECT_NEAR(g, 0.9977f, 1e-3f);
    // The last four columns are never sampled.
    const Image edge = makeRGB48(9, 5, [](int x, int, int c) { return x >= 5 ? 65535 : 6553 * (c + 1); });
    MP_GetWhiteValueFromPicture(9, 5, edge.data(), &r, &g, &b);
    EXPECT_NEAR(r, 0.1f, 1e-4f);
    EXPECT_NEAR(b, 0.3f, 1e-4f);
    // Nothing to sample (4 pixels wide, or no image): a neutral white.
    for (const uint16_t* pixels : {grey7.data(), static_cast<const uint16_t*>(nullptr)}) {
        r = g = b = -1;
        // Width 4 or no image sets all three outputs to 1.
        MP_GetWhiteValueFromPicture(4, 7, pixels, &r, &g, &b);
        EXPECT_EQ(r, 1.0f);
        EXPECT_EQ(g, 1.0f);
        EXPECT_EQ(b, 1.0f);
    }
}

TEST_F(Statistics, PreviewSize)
{
    float w, h, s;
    MP_UI_CalcPreviewSize(4000, 3000, 1.0f, &w, &h, &s);
    EXPECT_EQ(w, 1154.0f);
    EXPECT_EQ(h, 865.0f);
    EXPECT_NEAR(s, 0.28864f, 1e-5f);
    // The factor is kept globally and returned later.
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), s);
    MP_UI_CalcPreviewSize(1000, 800, 1.0f, &w, &h, &s);
    EXPECT_EQ(w, 1000.0f);
    EXPECT_EQ(h, 800.0f);
    EXPECT_EQ(s, 1.0f);
    // Zero size with a null factor pointer still resets the stored factor to 1.
    MP_UI_CalcPreviewSize(0, 0, 1.0f, &w, &h, nullptr);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

// Builds ARGB pixels: bx columns on each side and by rows at top and bottom take border, the rest
// inside.
std::vector<uint32_t> argbImage(int w, int h, uint32_t border, uint32_t inside, int bx, int by)
{
    std::vector<uint32_t> img(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img[size_t(y) * w + x] = (x < bx || x >= w - bx || y < by || y >= h - by) ? border : inside;
    return img;
}

TEST_F(Statistics, BorderAverageColour)
{
    // Strips of 4 columns and 2 rows on 100 x 50: a border of that size is all
    // that is sampled.
    const auto img = argbImage(100, 50, 0xFF102030, 0xFFFFFFFF, 4, 2);
    uint8_t r, g, b;
    // The average equals the border colour exactly, so no white inner pixel is sampled.
    MP_UI_GetBorderAverageColor(100, 50, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);
    // 300 x 100: strips of 10 columns and 4 rows; the right strip counts like the left.
    auto wide = argbImage(300, 100, 0xFF000000, 0xFF000000, 0, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 290; x < 300; ++x)
            wide[size_t(y) * 300 + x] = 0xFF00C800;
    // Null outputs skip those channels; only g is requested.
    MP_UI_GetBorderAverageColor(300, 100, wide.data(), nullptr, &g, nullptr);
    // Samples: rows 8 x 75, columns 20 x 25; green in 10 x 25 column samples
    // and in 2 of the 75 samples of each strip row (columns 292, 296).
    const int samples = 8 * 75 + 20 * 25;
    const int green = 10 * 25 + 8 * 2;
    // 200 * 266 / 1100 = 53200 / 1100 = 48 in integer division.
    EXPECT_EQ(g, 200 * green / samples);
    // Nothing sampled: the background colour.
    MP_UI_GetBorderAverageColor(20, 20, img.data(), &r, &g, &b);
    const int bg = MP_UI_GetBackgroundColor();
    // Packed 0xRRGGBB: red is bits 16 to 23 and blue the low byte.
    EXPECT_EQ(r, (bg >> 16) & 0xFF);
    EXPECT_EQ(b, bg & 0xFF);
    // A null image also yields the background colour.
    MP_UI_GetBorderAverageColor(100, 50, nullptr, &r, nullptr, nullptr);
    EXPECT_EQ(r, (bg >> 16) & 0xFF);
}
} // namespace
