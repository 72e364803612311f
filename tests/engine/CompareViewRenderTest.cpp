/*
 * Checks the compare view renderer and its helpers against pixel values worked out by hand. The
 * fixture sets a known background colour, and render draws two flat 20 x 20 images into a 40 x 20
 * view. Each test then compares every output pixel with an expected colour. invertedExpected
 * supplies the expected pixels for the inside marking, and scaleHatchRow and scalePlainRow find
 * hatched and plain rows of the luminance scale. Further tests restart the engine with different
 * thread counts and pass empty, null and zero-sized inputs.
 */
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_CompareView.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using Display = std::vector<uint32_t>;

// The value follows from the first image in render: each 16-bit channel shifted right by 8 gives
// 0x40, 0x20 and 0x10 under an opaque alpha byte. kSideB comes from 0xC000, 0xA000 and 0x8000 the
// same way.
constexpr uint32_t kSideA = 0xFF402010u; // display pixel of the first test image
constexpr uint32_t kSideB = 0xFFC0A080u;

class CompareViewRender : public PixelEngineTest
{
protected:
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        // Every pixel outside the fitted image is expected to be 0xFF123456, which is this colour
        // with an opaque alpha byte, so each test relies on this call running first.
        MP_UI_SetBackgroundColor(0x123456);
    }
    // A 40 x 20 view of two 20 x 20 images: the fitted rectangle is columns 10..29.
    static Display render(float x1, float y1, float x2, float y2, int swap)
    {
        const Image a = constantRGB48(20, 20, 0x4000, 0x2000, 0x1000);
        const Image b = constantRGB48(20, 20, 0xC000, 0xA000, 0x8000);
        Display out(40 * 20, 0);
        // The two gamma flags and the marking argument are 0 and the bounds are 0..1; these are
        // the positions the marking test varies. Only the line and swap decide each pixel, and the
        // call must report 1.
        EXPECT_EQ(MP_RenderCompareView(40, 20, out.data(), 20, 20, a.data(), b.data(), 0, 0, x1, y1, x2, y2, swap,
                                       0.0f, 1.0f, 0, 1),
                  1);
        return out;
    }
    static uint32_t at(const Display& d, int W, int x, int y) { return d[size_t(y) * W + x]; }
};

TEST_F(CompareViewRender, TheLineDividesTheFittedImage)
{
    // sideA describes the unswapped layout; the loop below flips it when swap is set.
    struct Case
    {
        const char* name;
        float x1, y1, x2, y2;
        int swap;
        // (column, row) inside the rectangle (columns 10..29) left of or above the line
        std::function<bool(int, int)> sideA;
    };
    // With the vertical line at 0.5, columns 10..18 are A and 19..29 are B. For the horizontal
    // line, rows 0..8 are A. In every unswapped case column 29, the last of the rectangle, shows
    // B, even with the line at 1.0 or at 1.5 past the right edge.
    const std::vector<Case> cases = {
        {"vertical at the middle", 0.5f, 0.0f, 0.5f, 1.0f, 0, [](int x, int) { return x < 19; }},
        {"vertical swapped", 0.5f, 0.0f, 0.5f, 1.0f, 1, [](int x, int) { return x < 19; }},
        {"horizontal: A above, B below", 0.0f, 0.5f, 1.0f, 0.5f, 0, [](int x, int y) { return y < 9 && x < 29; }},
        {"at the right edge the last column is B", 1.0f, 0.0f, 1.0f, 1.0f, 0, [](int x, int) { return x < 29; }},
        {"beyond the right edge too", 1.5f, 0.0f, 1.5f, 1.0f, 0, [](int x, int) { return x < 29; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Display d = render(c.x1, c.y1, c.x2, c.y2, c.swap);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                const uint32_t expected =
                    x < 10 || x >= 30 ? 0xFF123456u : (c.sideA(x, y) != (c.swap != 0) ? kSideA : kSideB);
                ASSERT_EQ(at(d, 40, x, y), expected) << x << "," << y;
            }
        }
    }
}

// The marking decision uses the raw 16-bit level (R + 2G + B) / 4, taken before any gamma. The
// shown channels are gamma-corrected first and then cut to 8 bits. A channel is inverted to 255 -
// v only where the hatch hits and the level is in the marked range.
uint32_t invertedExpected(const uint16_t* s, int x, int y, bool gamma, bool colour, float g)
{
    const uint32_t level = (uint32_t(s[0]) + 2u * s[1] + s[2]) >> 2;
    // The hatch repeats every four pixels: (1,1) and (0,2) are hit, (0,1) is not.
    const bool hatch = (x & 3) == (y & 3) || ((x + y) & 3) == 2;
    // 26214 and 39321 are the test's bounds 0.4 and 0.6 times 65535, truncated. Both ends count as
    // marked.
    const bool marked = level >= 26214 && level <= 39321;
    uint32_t ch[3];
    for (int i = 0; i < 3; ++i) {
        uint32_t v = s[i];
        if (gamma)
            v = uint32_t(uint16_t(std::pow(float(v) / 65535.0f, g) * 65535.0f));
        v >>= 8;
        ch[i] = hatch && marked ? 255u - v : v;
    }
    if (!colour)
        return 0xFF000000u | ((ch[0] + ch[1] + ch[2]) / 3u) * 0x010101u;
    return 0xFF000000u | (ch[0] << 16) | (ch[1] << 8) | ch[2];
}

TEST_F(CompareViewRender, InsideMarkingHatchesByRawLuminance)
{
    // The expectation uses the gamma value read back from the engine, not the literal 0.6.
    MP_UI_SetGamma(0.6f);
    const float g = MP_UI_GetGamma();
    const Image img = noiseRGB48(48, 48, 7);
    struct Case
    {
        const char* name;
        int gamma;
        int colour;
    };
    for (const Case& c : {Case{"colour", 0, 1}, Case{"colour with gamma", 1, 1}, Case{"grey", 0, 0}}) {
        SCOPED_TRACE(c.name);
        Display out(48 * 48, 0);
        // Both sides get the same image and the same gamma flag, so the line at x = 0.5 cannot
        // change any pixel. Only marking mode 2 between 0.4 and 0.6 can.
        ASSERT_EQ(MP_RenderCompareView(48, 48, out.data(), 48, 48, img.data(), img.data(), c.gamma, c.gamma, 0.5f,
                                       0.0f, 0.5f, 1.0f, 0, 0.4f, 0.6f, 2, c.colour),
                  1);
        int hatched = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const uint16_t* s = pixelAt(img, 48, x, y);
                const uint32_t expected = invertedExpected(s, x, y, c.gamma != 0, c.colour != 0, g);
                ASSERT_EQ(at(out, 48, x, y), expected) << x << "," << y;
                // (0, 1) lies off the hatch, so comparing against the expected pixel there counts
                // only pixels that are actually inverted.
                hatched += expected != invertedExpected(s, 0, 1, c.gamma != 0, c.colour != 0, g) ? 1 : 0;
            }
        EXPECT_GT(hatched, 20);
    }
}

TEST_F(CompareViewRender, OutputDoesNotDependOnTheThreadCount)
{
    const Image a = noiseRGB48(300, 200, 3);
    const Image b = noiseRGB48(300, 200, 11);
    std::vector<Display> results;
    // TearDown followed by startEngine restarts the engine with 1, 3 and 64 threads. Each render
    // must equal the single-thread result element for element.
    for (int threads : {1, 3, 64}) {
        TearDown();
        startEngine(threads);
        Display out(257 * 131, 0);
        // The settings are mixed: gamma on one side only, a slanted line from (0.2, 0) to (0.7,
        // 1), swap set, and marking mode 1 between 0.3 and 0.5.
        ASSERT_EQ(MP_RenderCompareView(257, 131, out.data(), 300, 200, a.data(), b.data(), 1, 0, 0.2f, 0.0f, 0.7f,
                                       1.0f, 1, 0.3f, 0.5f, 1, 1),
                  1);
        results.push_back(out);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
}

TEST_F(CompareViewRender, ImagesWithoutPixelsDrawOnlyTheBackground)
{
    const Image img = constantRGB48(20, 20, 0x4000, 0x2000, 0x1000);
    struct Case
    {
        const char* name;
        int w, h;
        const uint16_t* first;
        int result;
    };
    // Zero width or zero height still returns 1, while a null first image returns 0. In all three
    // cases the whole view must be background.
    for (const Case& c : {Case{"no width", 0, 20, img.data(), 1}, Case{"no height", 20, 0, img.data(), 1},
                          Case{"no image", 20, 20, nullptr, 0}}) {
        SCOPED_TRACE(c.name);
        // Filling with 7 means any pixel the call leaves unwritten would appear in the set checked
        // below.
        Display out(40 * 20, 7);
        EXPECT_EQ(MP_RenderCompareView(40, 20, out.data(), c.w, c.h, c.first, img.data(), 0, 0, 0.5f, 0.0f, 0.5f,
                                       1.0f, 0, 0.0f, 1.0f, 2, 1),
                  c.result);
        EXPECT_EQ(std::set<uint32_t>(out.begin(), out.end()), std::set<uint32_t>{0xFF123456u});
        float l = -1, t = -1, r = -1, b = -1;
        // The rectangle call succeeds even for zero-sized images, and in that case the fitted
        // width r - l is 0.
        EXPECT_EQ(MP_CalcCompareViewRect(40, 20, c.w, c.h, &l, &t, &r, &b), 1);
        if (c.w == 0 || c.h == 0) {
            EXPECT_EQ(r - l, 0.0f);
        }
    }
    // A square image in a 40 x 20 view fills the full height and the middle half of the width.
    // 0.25 and 0.75 of 40 are columns 10 and 30, the bounds named for render.
    float l = 0, t = 0, r = 0, b = 0;
    MP_CalcCompareViewRect(40, 20, 20, 20, &l, &t, &r, &b);
    EXPECT_FLOAT_EQ(l, 0.25f);
    EXPECT_FLOAT_EQ(r, 0.75f);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // A null output buffer is rejected with 0.
    EXPECT_EQ(MP_RenderCompareView(40, 20, nullptr, 20, 20, img.data(), img.data(), 0, 0, 0.5f, 0.0f, 0.5f, 1.0f, 0,
                                   0.0f, 1.0f, 0, 1),
              0);
}

// The row of column x where the hatch pattern hits and one where it does not.
int scaleHatchRow(int x, int phase) { return (((x % 6) - phase) % 6 + 6) % 6; }
// Returns a row of 0..5 that is neither x % 6 nor 5 - (x + 1) % 6, shifted by phase as in
// scaleHatchRow. Only two of the six rows are excluded, so the loop always returns. Example: x = 7
// with phase 2 excludes rows 1 and 3, picks 0, and returns 4.
int scalePlainRow(int x, int phase)
{
    const int a = x % 6, b = 5 - ((x + 1) % 6);
    for (int p = 0; p < 6; ++p)
        if (p != a && p != b)
            return ((p - phase) % 6 + 6) % 6;
    return 0;
}

TEST_F(CompareViewRender, LuminanceScaleHatchesTheMarkedLevelsAndShowsTicks)
{
    // W = 255: column x shows level x.
    Display scale(255 * 12, 0);
    // Marking mode 3 with bounds 0.2 and 0.8 must hatch columns 0..50 and 204..254: below 0.2 *
    // 255 = 51, and from 0.8 * 255 = 204 up. The same 2 passed last is given as phase to the row
    // helpers.
    ASSERT_EQ(MP_DrawLuminanceScale(255, 12, scale.data(), 0.2f, 0.8f, 3, 2), 1);
    std::set<int> ticks;
    // Tick columns are k * 255 / 11 in integer division, for example 23, 46 and 69. They are
    // skipped because tick pixels differ from the ramp on every row.
    for (int k = 1; k <= 10; ++k)
        ticks.insert(k * 255 / 11);
    for (int x = 0; x < 255; ++x) {
        if (ticks.count(x))
            continue;
        // A column counts as marked when the pixel on its hatch row differs from the pixel on a
        // plain row.
        const bool marked = at(scale, 255, x, scaleHatchRow(x, 2)) != at(scale, 255, x, scalePlainRow(x, 2));
        EXPECT_EQ(marked, x <= 50 || x >= 204) << x;
    }

    Display plain(220 * 12, 0);
    ASSERT_EQ(MP_DrawLuminanceScale(220, 12, plain.data(), 0.2f, 0.8f, 0, 2), 1);
    std::set<int> found;
    // Without marking the ramp is the dimmed grey (level >> 2) + 63; ticks differ from it.
    for (int x = 0; x < 220; ++x)
        if ((at(plain, 220, x, scalePlainRow(x, 2)) & 0xFF) != uint32_t((x * 255 / 220) >> 2) + 63u)
            found.insert(x);
    // With W = 220, column 100 shows level 100 * 255 / 220 = 115 and grey 28 + 63 = 91. Ticks fall
    // every 220 / 11 = 20 columns.
    EXPECT_EQ(found, (std::set<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));

    // Zero width and a null buffer each return 0.
    EXPECT_EQ(MP_DrawLuminanceScale(0, 12, plain.data(), 0.2f, 0.8f, 0, 2), 0);
    EXPECT_EQ(MP_DrawLuminanceScale(10, 12, nullptr, 0.2f, 0.8f, 0, 2), 0);
}

} // namespace
