/*
 * Tests the view renderers: the fitted view rectangle, the row-band split used by MP_RunViewBands,
 * RGB48 to 32-bit display rendering with its gamma, show-limits and scaling paths, the weight-map
 * view, the magnifier grid and the cached brush image. The ViewRender fixture turns show-limits
 * off again in TearDown, because that setting would change every later render. showGrey renders
 * one grey pixel so single display values can be checked. RGB48 calls take view width and height,
 * output stride, source width, then the source rectangle's left, top, right and bottom.
 */
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/steps/MP_LUT.h"
#include "AddressSpaceLimit.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace view_render_test {

namespace {

using Display = std::vector<uint32_t>;

class ViewRender : public PixelEngineTest
{
protected:
    // Show-limits is engine state set by a call, so each test that sets it needs it reset here.
    void TearDown() override
    {
        MP_UI_SetShowLimits(0);
        PixelEngineTest::TearDown();
    }
    // One pixel of the given grey shown in a 1 x 1 view.
    static uint32_t showGrey(int v, int gamma)
    {
        const Image img = makeRGB48(1, 1, [v](int, int, int) { return v; });
        uint32_t out = 0;
        // A 1 x 1 view with stride 1 over a one-pixel source rectangle at (0, 0).
        MP_RenderRGB48View(1, 1, 1, 1, 0, 0, 1, 1, img.data(), &out, gamma);
        return out;
    }
};

TEST(ViewGeometry, FittedRectangleKeepsTheAspectRatioCentred)
{
    struct Case
    {
        int W, H, w, h, left, top, right, bottom;
    };
    // Columns are W, H of the view, w, h of the image, then the expected rectangle. Worked: a 200
    // x 100 image in a 100 x 100 view is 50 rows high and starts at row 25. A 100-wide image in a
    // 101-wide view starts at 0, because the spare pixel halves to 0. A zero size on either side
    // gives an empty rectangle.
    const Case cases[] = {
        {100, 100, 200, 100, 0, 25, 100, 75},
        {100, 100, 100, 200, 25, 0, 75, 100},
        {101, 100, 100, 100, 0, 0, 100, 100},
        {100, 100, 0, 100, 0, 0, 0, 0},
        {0, 100, 100, 100, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const MP_ViewRect r = MP_CalcFittedViewRect(c.W, c.H, c.w, c.h);
        EXPECT_EQ(r.left, c.left) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.top) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.right) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.bottom) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
    }
}

struct RowCount
{
    std::vector<std::atomic<int>>* rows;
    std::vector<std::pair<int, int>>* bands;
};
std::atomic<int> bandsSeen{0};
// Band callback: counts each row in [first, end) and counts the band itself.
void countRows(const RowCount& job, int first, int end)
{
    for (int r = first; r < end; ++r)
        ++(*job.rows)[size_t(r)];
    ++bandsSeen;
}

TEST(ViewGeometry, RowBandsCoverEveryRowOnceWithTheBandEnds)
{
    const struct
    {
        int r0, r1, n;
    } cases[] = {{0, 1, 1}, {0, 7, 8}, {0, 1000, 3}, {5, 17, 4}, {0, 1080, 64}, {0, 4000, 7}, {0, 0, 4}};
    // Worked for {5, 17, 4}: the ends are 5 + 12 * i / 4, that is 8, 11, 14 and 17.
    for (const auto& c : cases) {
        // Ends as the rule defines them, the last always r1.
        int previous = c.r0;
        for (int i = 1; i <= c.n; ++i) {
            const int end = MP_ViewBandEnd(i, c.n, c.r0, c.r1);
            EXPECT_EQ(end, std::min<int64_t>(c.r1, c.r0 + int64_t(i) * (c.r1 - c.r0) / c.n));
            EXPECT_GE(end, previous);
            previous = end;
        }
        EXPECT_EQ(previous, c.r1);
        // One counter past r1 catches a band that writes its end row.
        std::vector<std::atomic<int>> rows(size_t(c.r1) + 1);
        bandsSeen = 0;
        MP_RunViewBands<RowCount, countRows>(RowCount{&rows, nullptr}, c.r0, c.r1, c.n);
        for (int r = 0; r <= c.r1; ++r)
            EXPECT_EQ(rows[size_t(r)].load(), r >= c.r0 && r < c.r1 ? 1 : 0) << "row " << r << " of " << c.r1;
        // Only non-empty bands run: 7 rows in 8 bands runs 7, and the range {0, 0} runs none.
        EXPECT_EQ(bandsSeen.load(), std::min(c.n, c.r1 - c.r0));
    }
    // No product overflows with large spans.
    EXPECT_EQ(MP_ViewBandEnd(63, 64, 0, 2000000000), int(63LL * 2000000000 / 64));
}

TEST_F(ViewRender, ShowLimitsMarksClippedLevels)
{
    MP_UI_SetShowLimits(1);
    // 0xE000 and above, 0xFFFF, 0x1FFF and below, and 0 each get their own marker colour, while
    // 0x2000 shows plain grey 0x20.
    EXPECT_EQ(showGrey(0xE000, 0), 0xFFFFFF00u);
    EXPECT_EQ(showGrey(0xFFFF, 0), 0xFFFF0000u);
    EXPECT_EQ(showGrey(0x1FFF, 0), 0xFFFF00FFu);
    EXPECT_EQ(showGrey(0, 0), 0xFF0000FFu);
    EXPECT_EQ(showGrey(0x2000, 0), 0xFF202020u);
    // Show limits wins over the gamma flag.
    EXPECT_EQ(showGrey(0x2000, 1), 0xFF202020u);
    EXPECT_EQ(showGrey(0xFFFF, 1), 0xFFFF0000u);
}

TEST_F(ViewRender, GammaAndPlainModes)
{
    // With the gamma table 0x8000 shows as 55; without it the display takes the high byte, 0x80.
    EXPECT_EQ(showGrey(0x8000, 1), 0xFF373737u); // 55
    EXPECT_EQ(showGrey(0x8000, 0), 0xFF808080u);
    // The table follows a change of the gamma.
    MP_UI_SetGamma(1.0f);
    EXPECT_EQ(showGrey(0x8000, 1), 0xFF808080u);
    MP_UI_SetGamma(2.2f);
    EXPECT_EQ(showGrey(0x8000, 1), 0xFF373737u);
}

TEST_F(ViewRender, NarrowSourceRectangleRepeatsColumns)
{
    // Each source value is (x * 16 + y) << 8, so the displayed grey names the source column and
    // row.
    const Image img = makeRGB48(4, 2, [](int x, int y, int) { return (x * 16 + y) << 8; });
    // Two source columns across views 8 and 6 wide. The 14-bit step is
    // truncated: 2 / 6 gives 5461, so 3 steps stay short of column 1.
    const struct
    {
        int W;
        std::vector<int> columns;
    } cases[] = {{8, {0, 0, 0, 0, 1, 1, 1, 1}}, {6, {0, 0, 0, 0, 1, 1}}, {2, {0, 1}}};
    for (const auto& c : cases) {
        Display out(size_t(c.W) * 2, 0);
        // Views W x 2 with stride W over a source 4 wide, but only the rectangle (0, 0) to (2, 2)
        // is shown.
        MP_RenderRGB48View(float(c.W), 2, float(c.W), 4, 0, 0, 2, 2, img.data(), out.data(), 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < c.W; ++x)
                EXPECT_EQ(out[size_t(y * c.W + x)], MP_DisplayGrey(uint32_t(c.columns[size_t(x)] * 16 + y)))
                    << "view " << c.W << " at " << x << "," << y;
    }
}

TEST_F(ViewRender, StrideAndSourceRectangleOffset)
{
    const Image img = patternRGB48(9, 7);
    // The fill shows any write into the seven stride-padding pixels of each row.
    Display out(10 * 3, 0xDEADBEEFu);
    // A 3 x 3 crop at (4, 2) at 1:1 into rows 10 pixels apart.
    MP_RenderRGB48View(3, 3, 10, 9, 4, 2, 7, 5, img.data(), out.data(), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) {
            const uint32_t got = out[size_t(y) * 10 + size_t(x)];
            if (x >= 3) {
                EXPECT_EQ(got, 0xDEADBEEFu);
                continue;
            }
            const uint16_t* s = pixelAt(img, 9, 4 + x, 2 + y);
            EXPECT_EQ(got, MP_DisplayPixel(s[0], s[1], s[2]));
        }
}

TEST_F(ViewRender, OneToOneRowsShowTheHighBytesOfEveryPixel)
{
    // Widths around the eight-pixel steps of the row walk, and a crop offset.
    for (int w : {1, 7, 8, 9, 16, 37}) {
        const Image img = patternRGB48(w + 5, 3);
        Display out(size_t(w) * 3, 0);
        // Source width w + 5 with the rectangle starting at column 5, so the 1:1 path reads from
        // an offset.
        MP_RenderRGB48View(float(w), 3, float(w), float(w + 5), 5, 0, float(w + 5), 3, img.data(), out.data(), 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* s = pixelAt(img, w + 5, x + 5, y);
                ASSERT_EQ(out[size_t(y * w + x)], MP_DisplayPixel(s[0], s[1], s[2])) << w << ": " << x << "," << y;
            }
    }
}

TEST_F(ViewRender, RefusesMissingBuffersAndEmptyViews)
{
    const Image img = patternRGB48(4, 4);
    // Each call below is invalid in only one argument, and the untouched fill must survive all of
    // them.
    const std::vector<int16_t> ghosts(16, 0);
    Display out(16, 0x12345678u);
    MP_RenderRGB48View(4, 4, 4, 4, 0, 0, 4, 4, nullptr, out.data(), 0);
    MP_RenderRGB48View(0, 4, 4, 4, 0, 0, 4, 4, img.data(), out.data(), 0);
    MP_RenderRGB48View(-3, 4, 4, 4, 0, 0, 4, 4, img.data(), out.data(), 0);
    MP_RenderRGB48View(4, 0, 4, 4, 0, 0, 4, 4, img.data(), out.data(), 0);
    MP_RenderRGB48View(4, 4, 3, 4, 0, 0, 4, 4, img.data(), out.data(), 0); // stride below the width
    MP_RenderRGB48View(4, 4, 4, 4, 0, 0, 4, 4, img.data(), nullptr, 0);
    MP_RenderWeightMapView(4, 4, 4, 4, 0, 0, 4, 4, nullptr, ghosts.data(), out.data());
    MP_RenderWeightMapView(4, 4, 4, 4, 0, 0, 4, 4, img.data(), nullptr, out.data());
    MP_RenderWeightMapView(0, 4, 4, 4, 0, 0, 4, 4, img.data(), ghosts.data(), out.data());
    for (uint32_t p : out)
        EXPECT_EQ(p, 0x12345678u);
}

TEST_F(ViewRender, RectanglePastTheSourceReadsOnlyItsPixels)
{
    const Image img = makeRGB48(2, 2, [](int x, int y, int) { return (x + 2 * y) << 8; });
    Display out(8 * 8, 0);
    // The rectangle runs from column -1 to 5 over a source 2 wide, so edge columns clamp to 0 and
    // 1 instead of reading outside it.
    MP_RenderRGB48View(8, 8, 8, 2, -1, 0, 5, 2, img.data(), out.data(), 0);
    EXPECT_EQ(out[0], MP_DisplayGrey(0));  // column clamped to 0
    EXPECT_EQ(out[7], MP_DisplayGrey(1));  // column clamped to 1
    EXPECT_EQ(out[63], MP_DisplayGrey(3)); // last row, last column
}

TEST_F(ViewRender, SameImageForEveryThreadCount)
{
    // 97 x 61 scaled down to 50 x 33; the first render uses the engine the fixture started.
    const Image img = patternRGB48(97, 61);
    Display reference(50 * 33);
    MP_RenderRGB48View(50, 33, 50, 97, 0, 0, 97, 61, img.data(), reference.data(), 0);
    for (int threads : {1, 3, 16, 64}) {
        startEngine(threads);
        Display out(50 * 33);
        MP_RenderRGB48View(50, 33, 50, 97, 0, 0, 97, 61, img.data(), out.data(), 0);
        EXPECT_EQ(out, reference) << threads << " threads";
    }
}

TEST_F(ViewRender, WeightMapAddsTwiceTheGhostCurve)
{
    // With the curve built for 0.6, each display grey is (weight + 2 x curve[ghost + 0x8000]) >>
    // 8, clamped to 0..255.
    MP_calcSignedCurveLUT(0.6f);
    const std::vector<uint16_t> weights = {0, 0, 1000, 30000, 65535, 65535, 20000, 255, 256, 40000};
    const std::vector<int16_t> ghosts = {0, -32768, 32767, -20000, 0, 32767, 12345, 0, 0, -1};
    const int n = int(weights.size());
    Display out(size_t(n), 0);
    MP_RenderWeightMapView(float(n), 1, float(n), float(n), 0, 0, float(n), 1, weights.data(), ghosts.data(),
                           out.data());
    bool clippedLow = false, clippedHigh = false;
    for (int i = 0; i < n; ++i) {
        const int raw = (int(weights[size_t(i)]) + 2 * MP_SignedCurveLUT[ghosts[size_t(i)] + 0x8000]) >> 8;
        clippedLow |= raw < 0;
        clippedHigh |= raw > 255;
        EXPECT_EQ(out[size_t(i)], MP_DisplayGrey(uint32_t(std::clamp(raw, 0, 255)))) << i;
    }
    // The test only proves both clamp branches if some entry falls below 0 and some above 255.
    EXPECT_TRUE(clippedLow && clippedHigh) << "the table should reach both clamps";
}

TEST(ViewRenderPlain, MagnifierCellsBordersAndFrame)
{
    Display block(81);
    for (int i = 0; i < 81; ++i)
        block[size_t(i)] = 0x00010203u * uint32_t(i + 1); // alpha 0 in the source
    Display out(180 * 180, 0);
    // 180 / 9 gives 20-pixel cells. Pixels 1 to 18 inside each cell carry its colour, the cell
    // edges draw a grey border, the centre cell (4, 4), pixels 80 to 99, is outlined in white, and
    // the view's outer edge is white.
    MP_RenderMagnifierView(180, 180, 9, 9, block.data(), out.data());
    const auto at = [&](int x, int y) { return out[size_t(y) * 180 + size_t(x)]; };
    for (int cy = 0; cy < 9; ++cy)
        for (int cx = 0; cx < 9; ++cx) {
            const uint32_t colour = block[size_t(cy * 9 + cx)] | 0xFF000000u;
            EXPECT_EQ(at(cx * 20 + 1, cy * 20 + 1), colour);
            EXPECT_EQ(at(cx * 20 + 18, cy * 20 + 18), colour);
            EXPECT_EQ(at(cx * 20 + 10, cy * 20 + 7), colour);
        }
    EXPECT_EQ(at(20, 10), 0xFF2E2E2Eu);  // inner border
    EXPECT_EQ(at(39, 50), 0xFF2E2E2Eu);
    EXPECT_EQ(at(80, 85), 0xFFFFFFFFu);  // centre cell (4, 4)
    EXPECT_EQ(at(99, 85), 0xFFFFFFFFu);
    EXPECT_EQ(at(85, 99), 0xFFFFFFFFu);
    EXPECT_EQ(at(100, 85), 0xFF2E2E2Eu); // its right neighbour
    for (int i = 0; i < 180; ++i) {
        EXPECT_EQ(at(i, 0), 0xFFFFFFFFu);
        EXPECT_EQ(at(i, 179), 0xFFFFFFFFu);
        EXPECT_EQ(at(0, i), 0xFFFFFFFFu);
        EXPECT_EQ(at(179, i), 0xFFFFFFFFu);
    }
}

TEST(ViewRenderPlain, MagnifierRefusesMissingBuffersAndLeavesTheRemainder)
{
    Display block(4, 0xFF102030u);
    Display out(10 * 10, 7);
    // Zero cells, or no block, must leave the view untouched.
    MP_RenderMagnifierView(10, 10, 0, 2, block.data(), out.data());
    MP_RenderMagnifierView(10, 10, 2, 2, nullptr, out.data());
    for (uint32_t p : out)
        EXPECT_EQ(p, 7u);
    // 3 cells of 3 pixels in a view of 10: column and row 9 are not written.
    Display nine(9, 0xFF445566u);
    // 10 / 3 gives 3-pixel cells, covering pixels 0 to 8 only.
    MP_RenderMagnifierView(10, 10, 3, 3, nine.data(), out.data());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[size_t(i) * 10 + 9], 7u);
        EXPECT_EQ(out[90 + size_t(i)], 7u);
    }
    EXPECT_EQ(out[size_t(4) * 10 + 4], 0xFF445566u);
}

TEST(ViewRenderPlain, BrushIsARoundFadingCircleCutByTheShortSide)
{
    for (float opacity : {1.0f, 0.5f, 3.0f}) {
        // Centre alpha is 31 x opacity, truncated: 15 at 0.5 and 93 at 3. The low 24 bits hold the
        // colour 10, 20, 30, and pixels outside the circle are 0.
        MP_RenderBrushImage(100, 50, 10, 20, 30, opacity);
        const uint32_t* b = MP_GetBrushImage();
        ASSERT_NE(b, nullptr);
        const auto alpha = [&](int x, int y) { return int(b[size_t(y) * 100 + size_t(x)] >> 24); };
        EXPECT_EQ(alpha(50, 25), int(31 * opacity));
        EXPECT_EQ(b[size_t(25) * 100 + 50] & 0xFFFFFFu, 0x0A141Eu);
        EXPECT_EQ(alpha(0, 0), 0);       // outside the circle
        EXPECT_EQ(b[0], 0u);
        EXPECT_EQ(alpha(99, 49), 0);
        EXPECT_GE(alpha(50, 0), 1 * int(opacity)); // radius 50: the top row is inside
        EXPECT_GE(alpha(50, 49), 1 * int(opacity));
        EXPECT_GE(alpha(1, 25), int(1 * opacity)); // near the rim
        EXPECT_LE(alpha(1, 25), int(2 * opacity));
    }
}

TEST(ViewRenderPlain, BrushIsCachedPerArguments)
{
    MP_RenderBrushImage(40, 40, 255, 0, 0, 1.0f);
    auto* b = const_cast<uint32_t*>(MP_GetBrushImage());
    ASSERT_NE(b, nullptr);
    // The brush is rebuilt only when its arguments change, so the mark stays while they repeat.
    b[20 * 40 + 20] = 0xCAFEu; // a rebuild would overwrite this mark
    MP_RenderBrushImage(40, 40, 255, 0, 0, 1.0f);
    EXPECT_EQ(MP_GetBrushImage()[20 * 40 + 20], 0xCAFEu);
    MP_RenderBrushImage(40, 40, 255, 0, 0, 2.0f);
    // Opacity 2 rebuilds it: centre alpha 31 x 2 = 62 with colour 255, 0, 0.
    EXPECT_EQ(MP_GetBrushImage()[20 * 40 + 20], (62u << 24) | 0xFF0000u);
    // An empty size draws nothing and keeps the image.
    MP_RenderBrushImage(0, 40, 255, 0, 0, 1.0f);
    EXPECT_EQ(MP_GetBrushImage()[20 * 40 + 20], (62u << 24) | 0xFF0000u);
}

TEST(ViewRenderPlain, BrushWithoutMemoryKeepsNothing)
{
    MP_RenderBrushImage(30, 30, 1, 2, 3, 1.0f);
    ASSERT_NE(MP_GetBrushImage(), nullptr);
    {
        // A 64 MiB address-space cap makes the 40000 x 40000 brush allocation fail; without a cap
        // the test is skipped.
        AddressSpaceLimit limit(size_t(64) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        MP_RenderBrushImage(40000, 40000, 1, 2, 3, 1.0f); // 6.4 GB
    }
    // A failed build drops the cached image and its arguments together.
    EXPECT_EQ(MP_GetBrushImage(), nullptr);
    // The key went with the image: the earlier arguments build it again.
    MP_RenderBrushImage(30, 30, 1, 2, 3, 1.0f);
    ASSERT_NE(MP_GetBrushImage(), nullptr);
    // Rebuilt at opacity 1: alpha 31 and colour 1, 2, 3 at the centre.
    EXPECT_EQ(MP_GetBrushImage()[15 * 30 + 15], (31u << 24) | 0x010203u);
}

} // namespace

} // namespace view_render_test
