#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_ViewRender.h"
#include "AddressSpaceLimit.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Display = std::vector<uint32_t>;
constexpr uint32_t kHistBackground = 0xFF202020u;
constexpr uint32_t kHistGrid = 0xFF606060u;

class HistogramImage : public PixelEngineTest
{
};

// Whether (x, y) lies on a line of the grid of fifths of a W x H histogram.
bool OnFullGrid(int x, int y, int W, int H)
{
    const bool row = (H - 1 - y) % (H / 5) == 0 && x % 2 == 0;
    const bool column = x % (W / 5) == 0 && y % 2 == 0;
    return row || column;
}
} // namespace

TEST_F(HistogramImage, BlackImageFillsOnlyColumnZero)
{
    // Below 50 bins nothing is smoothed into bin 1.
    const int W = 45, H = 40;
    const Image black = constantRGB48(64, 64, 0, 0, 0);
    Display out(size_t(W) * H, 0);
    ASSERT_EQ(MP_DrawHistogram(black.data(), out.data(), W, 64, 64, W, H, true, true, true, true, false, 1),
              MP_SUCCESS);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (OnFullGrid(x, y, W, H))
                continue;
            const uint32_t p = out[size_t(y) * W + x];
            if (x == 0)
                EXPECT_EQ(p, MP_DisplayGrey(0)) << x << "," << y; // the luminance ramp's black, to the top
            else
                EXPECT_EQ(p, kHistBackground) << x << "," << y;
        }
}

TEST_F(HistogramImage, NullSourceDrawsTheEmptyHistogramAndNullOutputNothing)
{
    const int W = 30, H = 20;
    Display out(size_t(W) * H, 7);
    EXPECT_EQ(MP_DrawHistogram(nullptr, out.data(), W, 0, 0, W, H, false, false, false, false, false, 0),
              MP_ZEROPOINTER);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool bottom = y == H - 1 && x % 2 == 0;
            const bool leftLine = x == 0 && y % 2 == 0;
            EXPECT_EQ(out[size_t(y) * W + x], bottom || leftLine ? kHistGrid : kHistBackground) << x << "," << y;
        }
    const Image img = patternRGB48(8, 8);
    EXPECT_EQ(MP_DrawHistogram(img.data(), nullptr, W, 8, 8, W, H, true, true, true, true, false, 1),
              MP_ZEROPOINTER);
}

TEST_F(HistogramImage, SmallAndEmptyHistogramsEndAndDrawOnlyWhatFits)
{
    const Image img = patternRGB48(16, 16);
    // Below 5 x 5 the grid steps are 0: only the edge lines, and the call ends.
    Display tiny(3 * 4, 0);
    EXPECT_EQ(MP_DrawHistogram(img.data(), tiny.data(), 3, 16, 16, 3, 4, true, true, true, true, false, 1),
              MP_SUCCESS);
    // A width or height of 0 or less draws nothing.
    Display untouched(16, 5);
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-3, 4}})
        EXPECT_EQ(MP_DrawHistogram(img.data(), untouched.data(), 4, 16, 16, w, h, true, true, true, true, false, 1),
                  MP_SUCCESS);
    EXPECT_EQ(untouched, Display(16, 5));
}

TEST_F(HistogramImage, CountingSamplesEveryFewRowsAndColumns)
{
    const struct
    {
        int w, h, samples;
    } cases[] = {{600, 400, 15000}, {6000, 4000, 23100}, {10, 10, 9}};
    for (const auto& c : cases) {
        const Image img = constantRGB48(c.w, c.h, 0x8000, 0x4000, 0xFFFF);
        const int W = 100;
        std::vector<int32_t> r(W + 1), g(W + 1), b(W + 1), l(W + 1);
        EXPECT_EQ(MP_CountHistogram(img.data(), c.w, c.h, W, r.data(), g.data(), b.data(), l.data()), c.samples);
        EXPECT_EQ(r[50], c.samples);
        EXPECT_EQ(g[25], c.samples);
        EXPECT_EQ(b[99], c.samples);
        // Luminance with 8-bit weights 85, 85, 85: (85 * 0x1C000) >> 8.
        EXPECT_EQ(l[(W * ((85 * (0x8000 + 0x4000 + 0xFFFF)) >> 8)) >> 16], c.samples);
    }
}

TEST_F(HistogramImage, CumulativeEndsWithTheSampleCountAndSmoothingStartsAtFifty)
{
    EXPECT_EQ(MP_HistogramSmoothingRadius(49), 0);
    EXPECT_EQ(MP_HistogramSmoothingRadius(50), 1);
    EXPECT_EQ(MP_HistogramSmoothingRadius(300), 2);

    const Image img = rampRGB48(600, 400);
    const int W = 49;
    std::vector<int32_t> r(W + 1), g(W + 1), b(W + 1), l(W + 1);
    const int samples = MP_CountHistogram(img.data(), 600, 400, W, r.data(), g.data(), b.data(), l.data());
    const int32_t first = r[0];
    MP_CumulateHistogram(r.data(), W);
    EXPECT_EQ(r[W - 1], samples);
    EXPECT_EQ(r[0], first);

    // Radius 2 averages five bins of 64 x count, the ends clamped.
    std::vector<int32_t> bins = {0, 0, 10, 0, 0, 0, 5};
    std::vector<int32_t> work(bins.size());
    MP_SmoothHistogram(bins.data(), work.data(), 7, 2);
    EXPECT_EQ(bins, (std::vector<int32_t>{128, 128, 128, 128, 192, 128, 192}));
}

TEST_F(HistogramImage, CurvesAndAreasFollowTheCounts)
{
    // Every red sample in bin 10, every green one in bin 20: the scale is
    // their count, so each column's area reaches the top, and the curve that
    // falls back to 0 beside it runs down that column in its own colour.
    const int W = 40, H = 30;
    const Image img = constantRGB48(40, 40, 0x4000, 0x8000, 0);
    Display out(size_t(W) * H, 0);
    ASSERT_EQ(MP_DrawHistogram(img.data(), out.data(), W, 40, 40, W, H, false, true, true, false, false, 0),
              MP_SUCCESS);
    EXPECT_EQ(out[size_t(H / 2) * W + 10], 0xFFFF0000u);
    EXPECT_EQ(out[size_t(H / 2) * W + 20], 0xFF00FF00u);
    // The area under the red peak's top row is tinted by the column's ramp.
    const uint32_t m = uint32_t(10.0f / 40.0f * 255.0f);
    EXPECT_EQ(out[size_t(0) * W + 10], 0xFF000000u | ((0x20u + m) << 16) | 0x2020u);
    // Luminance hidden: no grey ramp; columns without counts stay background.
    EXPECT_EQ(out[size_t(H / 2) * W + 30], kHistBackground);
    // Luminance shown: the area below its top is the grey ramp of the column.
    Display lum(size_t(W) * H, 0);
    ASSERT_EQ(MP_DrawHistogram(img.data(), lum.data(), W, 40, 40, W, H, true, false, false, false, false, 0),
              MP_SUCCESS);
    const int bin = (W * ((85 * (0x4000 + 0x8000)) >> 8)) >> 16;
    EXPECT_EQ(lum[size_t(1) * W + bin - 0], 0xFFFFFFFFu); // the white curve runs down the peak's column
    EXPECT_EQ(lum[size_t(0) * W + bin] & 0xFFFFFFu, (uint32_t(float(bin) / W * 255.0f)) * 0x010101u);
}

TEST_F(HistogramImage, MissingWorkMemoryReturnsMinusOneAfterTheGrid)
{
    if (!AddressSpaceLimit(size_t(1) << 40).active())
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    // In a fresh process of its own: free heap that earlier tests of the same
    // process leave behind would hold the work memory without new address
    // space, and the drawing would then smooth a million bins for minutes.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto withoutMemory = [] {
        alarm(60);
        const int W = 1 << 20, H = 5;
        const Image img = patternRGB48(8, 8);
        Display out(size_t(W) * H, 9);
        int r = 0;
        {
            AddressSpaceLimit limit(3u << 20);
            r = MP_DrawHistogram(img.data(), out.data(), W, 8, 8, W, H, true, true, true, true, false, 1);
        }
        std::fprintf(stderr, "result %d, grid %s, background %s\n", r,
                     out[size_t(H - 1) * W] == kHistGrid ? "drawn" : "missing",
                     out[size_t(1) * W + 1] == kHistBackground ? "drawn" : "missing");
        std::exit(0);
    };
    EXPECT_EXIT(withoutMemory(), ::testing::ExitedWithCode(0), "result -1, grid drawn, background drawn");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(HistogramImage, LineSetsAtMostHeightPixelsInsideTheImage)
{
    Display out(10 * 4, 0);
    EXPECT_EQ(MP_DrawLineARGB32(nullptr, 10, 10, 4, 0, 0, 9, 0, 1, 2, 3), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawLineARGB32(out.data(), 10, 10, 4, 0, 1, 9, 1, 255, 0, 0), MP_SUCCESS);
    int set = 0;
    for (uint32_t p : out)
        set += p == 0xFFFF0000u ? 1 : 0;
    EXPECT_EQ(set, 4); // min(H, length 9)
    Display edge(10 * 4, 0);
    MP_DrawLineARGB32(edge.data(), 10, 10, 4, -5, -5, 20, 20, 1, 1, 1);
    MP_DrawLineARGB32(edge.data(), 10, 10, 4, 12, 0, 30, 0, 1, 1, 1);
    EXPECT_EQ(std::count(edge.begin(), edge.end(), 0u), 40);
}
