/*
 * Checks the resampling entry points of the pixel engine: crop-and-scale with its choice between
 * plain copy, box average and bilinear, the single- and multi-threaded variants, grey16
 * resampling, copy band counts, the shared sine table, rotate-zoom and curve tables. The crop
 * helper turns each call into target size, source size and a source rectangle. Its result is
 * compared either with pixels of the source pattern or with another function's output for the same
 * arguments. Multi-threaded tests restart the engine with several thread counts through
 * startEngine and expect byte-identical results.
 */
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Fixture for the resample and rotate-zoom tests; the only addition to the base is the abort reset
// on teardown.
class Resample : public PixelEngineTest
{
protected:
    // The abort flag is global and one rotate-zoom test sets it; while it is set, calls to
    // MP_MT_RotateZoomRGB48 return MP_ABORTED, so it is cleared before the base teardown.
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        PixelEngineTest::TearDown();
    }
};

using CropFn = void (*)(float, float, float, float, float, float, float, float, float, const uint16_t*, uint16_t*);

// Fills a tw x th RGB target with 0xABCD so untouched pixels stand out. It passes tw twice, as the
// width and as the row pitch (third argument), then the source size and the rectangle (x0,
// y0)-(x1, y1).
Image crop(CropFn fn, int tw, int th, int sw, int sh, const Image& src, float x0, float y0, float x1, float y1)
{
    Image out(size_t(tw) * th * 3, 0xABCD);
    fn(float(tw), float(th), float(tw), float(sw), float(sh), x0, y0, x1, y1, src.data(), out.data());
    return out;
}

TEST_F(Resample, PlainCopyOfARectangle)
{
    const int sw = 150, sh = 90;
    const Image src = patternRGB48(sw, sh);
    // The 100 x 50 rectangle from (10, 20) to (110, 70) has the target's own size, so scale is 1
    // and out(x, y) must equal src(x + 10, y + 20). Every 7th row and 3rd column is checked.
    const Image out = crop(MP_MT_CropAndScaleRGB48, 100, 50, sw, sh, src, 10, 20, 110, 70);
    for (int y = 0; y < 50; y += 7)
        for (int x = 0; x < 100; x += 3)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[(size_t(y) * 100 + x) * 3 + c], pixelAt(src, sw, x + 10, y + 20)[c]);
}

TEST_F(Resample, PlainCopyClipsARectangleBeyondTheSource)
{
    const int sw = 8, sh = 6;
    const Image src = patternRGB48(sw, sh);
    // 8 x 6 pixels starting at (5, 4): only 3 x 2 of them lie in the source.
    const Image out = crop(MP_CropAndScaleRGB48, 8, 6, sw, sh, src, 5, 4, 13, 10);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint16_t* p = &out[(size_t(y) * 8 + x) * 3];
            // Target pixels whose source position lies outside the 8 x 6 source must read 0, not
            // the 0xABCD fill, so the function writes every target pixel.
            if (x + 5 < sw && y + 4 < sh)
                EXPECT_EQ(p[1], pixelAt(src, sw, x + 5, y + 4)[1]) << x << "," << y;
            else
                EXPECT_EQ(p[1], 0) << x << "," << y;
        }
    // A negative origin: target (0, 0) maps to source (-2, -1) and is black, while target (2, 1)
    // maps to source (0, 0).
    const Image left = crop(MP_CopyCropRGB48, 4, 2, sw, sh, src, -2, -1, 2, 1);
    EXPECT_EQ(left[0], 0);
    EXPECT_EQ(left[(size_t(1) * 4 + 2) * 3], pixelAt(src, sw, 0, 0)[0]);
}

TEST_F(Resample, DispatchPicksBoxOrBilinear)
{
    // Alternating black and white columns: the box average of two columns is
    // mid grey, the bilinear sample at a target pixel's corner is black.
    const int sw = 400, sh = 300;
    const Image stripes = makeRGB48(sw, sh, [](int x, int, int) { return x % 2 ? 65535 : 0; });
    struct Case
    {
        int tw, th;
        // Either the exact value of the first red sample or -1, meaning "compare the whole image
        // with the bilinear function".
        int expected;
    } cases[] = {{200, 100, 32767}, {200, 150, 32767}, {300, 100, -1}};
    for (const Case& c : cases) {
        const Image out = crop(MP_MT_CropAndScaleRGB48, c.tw, c.th, sw, sh, stripes, 0, 0, float(sw), float(sh));
        const Image bilinear = crop(MP_ScaleBilinearRGB48, c.tw, c.th, sw, sh, stripes, 0, 0, float(sw), float(sh));
        if (c.expected >= 0)
            EXPECT_EQ(out[0], c.expected) << c.tw << "x" << c.th;
        else
            EXPECT_EQ(out, bilinear) << c.tw << "x" << c.th;
    }
    // 399 -> 200 columns is a ratio below 2: interpolated.
    const Image src = patternRGB48(399, 300);
    EXPECT_EQ(crop(MP_CropAndScaleRGB48, 200, 100, 399, 300, src, 0, 0, 399, 300),
              crop(MP_ScaleBilinearRGB48, 200, 100, 399, 300, src, 0, 0, 399, 300));
    // Shrinking by 3 across but enlarging down: bilinear.
    EXPECT_EQ(crop(MP_MT_CropAndScaleRGB48, 133, 600, 399, 300, src, 0, 0, 399, 300),
              crop(MP_ScaleBilinearRGB48, 133, 600, 399, 300, src, 0, 0, 399, 300));
}

TEST_F(Resample, BoxWeights)
{
    // Target index 0 at a scale of 2.5 and offset 0 covers source 0 to 2.5. Pixels 0 and 1 get
    // full weight and pixel 2 gets half, so last is 2, not 3.
    const MP_BoxSpan s = MP_calcBoxSpan(0, 2.5f, 0.0f, 100);
    ASSERT_EQ(s.first, 0);
    ASSERT_EQ(s.last, 2);
    EXPECT_FLOAT_EQ(MP_BoxWeight(s, 0), 1.0f);
    EXPECT_FLOAT_EQ(MP_BoxWeight(s, 1), 1.0f);
    EXPECT_FLOAT_EQ(MP_BoxWeight(s, 2), 0.5f);
    // Target index 1 covers 2.5 to 5, so it starts in pixel 2 and takes only the other half of it.
    const MP_BoxSpan next = MP_calcBoxSpan(1, 2.5f, 0.0f, 100);
    EXPECT_EQ(next.first, 2);
    EXPECT_FLOAT_EQ(MP_BoxWeight(next, 2), 0.5f);
    // Values 1000, 2000, 4000 with weights 1, 1, .5 average to 2000.
    const Image row = makeRGB48(5, 3, [](int x, int, int) { return x == 0 ? 1000 : (x == 1 ? 2000 : 4000); });
    // Five columns to two gives a scale of 2.5: (1000 + 2000 + 0.5 * 4000) / 2.5 = 5000 / 2.5 =
    // 2000 for the first target pixel.
    const Image out = crop(MP_ScaleBoxAverageRGB48, 2, 1, 5, 3, row, 0, 0, 5, 3);
    EXPECT_EQ(out[0], 2000);
}

TEST_F(Resample, BoxOutsideTheSourceIsBlack)
{
    const Image src = makeRGB48(10, 10, [](int, int, int) { return 5000; });
    // Source x from 20 to 26 lies wholly right of a 10-wide source, so every channel of the output
    // must be 0.
    const Image out = crop(MP_ScaleBoxAverageRGB48, 2, 2, 10, 10, src, 20, 0, 26, 6);
    for (uint16_t v : out)
        EXPECT_EQ(v, 0);
}

TEST_F(Resample, EnlargingClampsAtTheRightEdge)
{
    const Image src = makeRGB48(2, 1, [](int x, int, int c) { return x == 0 ? 1000 + c : 9000 + c; });
    // Two pixels to four: target pixels sample source x 0, 0.5, 1 and 1.5. They give 1000, 5000,
    // 9000, and 9000 + c at 1.5, where the right neighbour is clamped to the last column.
    const Image out = crop(MP_MT_CropAndScaleRGB48, 4, 1, 2, 1, src, 0, 0, 2, 1);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[3], 5000); // halfway
    EXPECT_EQ(out[6], 9000);
    EXPECT_EQ(out[9 + 2], 9002);
    // Positions left of the source read its first column.
    const Image left = crop(MP_ScaleBilinearRGB48, 4, 1, 2, 1, src, -1.0f, 0, 1.0f, 1);
    EXPECT_EQ(left[0], 1000);
    EXPECT_EQ(left[3], 1000);
    EXPECT_EQ(left[6], 1000);
    EXPECT_EQ(left[9], 5000);
}

TEST_F(Resample, ResultsDoNotDependOnTheThreadCount)
{
    // Odd sizes and a fractional rectangle keep rows from splitting evenly among threads. Case 1
    // enlarges height (97 x 211) and case 2 shrinks (41 x 29), covering both kernels.
    const int sw = 173, sh = 141;
    const Image src = patternRGB48(sw, sh);
    struct Case
    {
        CropFn st, mt;
        int tw, th;
    } cases[] = {{MP_ScaleBilinearRGB48, MP_MT_ScaleBilinearRGB48, 97, 211},
                 {MP_ScaleBoxAverageRGB48, MP_MT_ScaleBoxAverageRGB48, 41, 29}};
    for (const Case& c : cases) {
        // The reference comes from the single-threaded function, so every thread count, including
        // 64, must reproduce it exactly.
        const Image reference = crop(c.st, c.tw, c.th, sw, sh, src, 3.5f, 2.25f, 170.0f, 139.5f);
        for (int threads : {1, 3, 64}) {
            startEngine(threads);
            EXPECT_EQ(crop(c.mt, c.tw, c.th, sw, sh, src, 3.5f, 2.25f, 170.0f, 139.5f), reference) << threads;
        }
    }
}

TEST_F(Resample, NullOrEmptyWritesNothing)
{
    const Image src = patternRGB48(4, 4);
    // Each call below must leave the 77 fill untouched: null source, zero target width, NaN x0,
    // and a pitch of 3 below the width of 4.
    Image out(4 * 4 * 3, 77);
    MP_MT_CropAndScaleRGB48(4, 4, 4, 4, 4, 0, 0, 2, 2, nullptr, out.data());
    MP_MT_CropAndScaleRGB48(0, 4, 4, 4, 4, 0, 0, 2, 2, src.data(), out.data());
    MP_MT_ResampleGrey16(4, 4, 4, 4, 4, NAN, 0, 2, 2, src.data(), out.data());
    MP_CropAndScaleRGB48(4, 4, 3, 4, 4, 0, 0, 4, 4, src.data(), out.data()); // pitch below the width
    for (uint16_t v : out)
        EXPECT_EQ(v, 77);
}

TEST_F(Resample, Grey16IsAlwaysBilinear)
{
    const int sw = 6, sh = 5;
    std::vector<uint16_t> plane(size_t(sw) * sh);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint16_t(i * 1000);
    std::vector<uint16_t> same(plane.size());
    // Identity size and rectangle must return the plane unchanged.
    MP_MT_ResampleGrey16(sw, sh, sw, sw, sh, 0, 0, sw, sh, plane.data(), same.data());
    EXPECT_EQ(same, plane);
    // Shrinking by 2 still interpolates at the corners (no box average).
    std::vector<uint16_t> half(3 * 2);
    // A 6 x 4 rectangle into 3 x 2 is scale 2, yet target (1, 0) lands exactly on source column 2
    // and reads plane[2] alone. Target (2, 1) reads source (4, 2): no averaging with neighbours.
    MP_MT_ResampleGrey16(3, 2, 3, sw, sh, 0, 0, 6, 4, plane.data(), half.data());
    EXPECT_EQ(half[1], plane[2]);
    EXPECT_EQ(half[3 + 2], plane[2 * sw + 4]);
    // Halfway between two values.
    std::vector<uint16_t> wide(12);
    // Six columns into twelve is scale 0.5, so target 1 samples x 0.5 between 0 and 1000, giving
    // 500.
    MP_MT_ResampleGrey16(12, 1, 12, sw, sh, 0, 0, 6, 1, plane.data(), wide.data());
    EXPECT_EQ(wide[1], 500);
}

TEST_F(Resample, CopyBandCounts)
{
    // With 64 threads the band count rises with pixel count: 200000 gives 8, 400000 gives 12,
    // 800000 gives 16, 1000000 gives 32 and 2000000 gives 64.
    EXPECT_EQ(MP_CopyBandCount(64, 500 * 400), 8);
    EXPECT_EQ(MP_CopyBandCount(64, 1000 * 1000), 32);
    EXPECT_EQ(MP_CopyBandCount(64, 400000), 12);
    EXPECT_EQ(MP_CopyBandCount(64, 800000), 16);
    EXPECT_EQ(MP_CopyBandCount(64, 2000000), 64);
    // With 6 threads every size, even 10 pixels, gives 6 bands.
    for (int pixels : {10, 200000, 1000000, 24000000})
        EXPECT_EQ(MP_CopyBandCount(6, pixels), 6);
    const Image src = patternRGB48(501, 399);
    Image dst(src.size());
    startEngine(64);
    // 501 x 399 on 64 threads has rows that do not split evenly among bands; the copy must still
    // equal the source.
    MP_MT_CopyRGB48(src.data(), dst.data(), 501, 399);
    EXPECT_EQ(dst, src);
}

TEST_F(Resample, SineTableKeepsItsPeriodOf65535Entries)
{
    // One slice from 0 to 65536 fills the whole table in one call.
    TaskFuncParams t;
    t.ystart = 0;
    t.yend = 65536;
    MP_calcSinTableSlice(t);
    for (int k : {0, 1, 12345, 16384, 40000, 65535})
        EXPECT_EQ(MP_SharedLUT[k], std::sin(float(k) * (1.0f / 65535.0f) * 2.0f * 3.1415927f)) << k;
    EXPECT_NEAR(MP_SharedLUT[65535], 0.0f, 1e-5f);
}

// Reuses the Resample fixture, so the abort flag is also reset after these tests.
class RotateZoom : public Resample
{
};

// Rotates into a zeroed target with the multi-threaded function and records a failure unless it
// returns MP_SUCCESS; the two arguments after zoom are fixed at 0.5.
Image rotate(const Image& src, int w, int h, float angle, float twist, float zoom, int seamless)
{
    Image out(src.size(), 0);
    EXPECT_EQ(MP_MT_RotateZoomRGB48(w, h, src.data(), out.data(), angle, twist, zoom, 0.5f, 0.5f, seamless),
              MP_SUCCESS);
    return out;
}

TEST_F(RotateZoom, NeutralArgumentsKeepTheImage)
{
    const int w = 64, h = 48;
    const Image flat = makeRGB48(w, h, [](int, int, int c) { return 30000 + c * 1000; });
    for (int seamless : {0, 1}) {
        // Angle 0.5, twist 0.5 and zoom 0 are the neutral values per this test. A flat image must
        // stay within 1 of each value, with or without seamless.
        const Image out = rotate(flat, w, h, 0.5f, 0.5f, 0.0f, seamless);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], flat[i], 1) << i << " seamless " << seamless;
    }
    // A smooth ramp stays within the resampling error.
    const Image ramp = makeRGB48(w, h, [](int x, int y, int) { return x * 500 + y * 300; });
    const Image out = rotate(ramp, w, h, 0.5f, 0.5f, 0.0f, 0);
    // A two-pixel margin is skipped; only interior pixels of the ramp are held to 40.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            ASSERT_NEAR(pixelAt(out, w, x, y)[0], pixelAt(ramp, w, x, y)[0], 40) << x << "," << y;
}

TEST_F(RotateZoom, HalfTurnMirrorsAboutTheCentre)
{
    const int w = 40, h = 30;
    const Image ramp = makeRGB48(w, h, [](int x, int y, int) { return x * 1000 + y * 10; });
    // An angle of 1.0 turns the image by half, so (x, y) reads about (w - x, h - y).
    const Image out = rotate(ramp, w, h, 1.0f, 0.5f, 0.0f, 0);
    // (x, y) reads about (w - x, h - y).
    for (int y = 5; y < h - 5; y += 3)
        for (int x = 5; x < w - 5; x += 3)
            EXPECT_NEAR(pixelAt(out, w, x, y)[0], (w - x) * 1000 + (h - y) * 10, 60) << x << "," << y;
    // Without the seamless flag, pixels from outside the source are black.
    const Image small = rotate(ramp, w, h, 0.5f, 0.5f, -0.5f, 0);
    // Zoom -0.5 shrinks the picture, so corner (0, 0) maps outside the source and reads black with
    // seamless off.
    EXPECT_EQ(pixelAt(small, w, 0, 0)[0], 0);
}

TEST_F(RotateZoom, InPlaceEqualsSeparateForEveryThreadCount)
{
    const int w = 57, h = 301;
    const Image src = patternRGB48(w, h);
    // The reference uses the engine's thread count at test start; 301 rows on 64 threads gives
    // thin bands.
    const Image reference = rotate(src, w, h, 0.61f, 0.47f, 0.3f, 1);
    for (int threads : {1, 5, 64}) {
        startEngine(threads);
        EXPECT_EQ(rotate(src, w, h, 0.61f, 0.47f, 0.3f, 1), reference) << threads;
        Image inPlace = src;
        // Source and target are the same buffer here, and the result must still match the
        // separate-target reference.
        ASSERT_EQ(MP_MT_RotateZoomRGB48(w, h, inPlace.data(), inPlace.data(), 0.61f, 0.47f, 0.3f, 0.5f, 0.5f, 1),
                  MP_SUCCESS);
        EXPECT_EQ(inPlace, reference) << threads;
    }
}

TEST_F(RotateZoom, AbortLeavesTheTargetAndDegenerateZoomIsSafe)
{
    const int w = 16, h = 8;
    const Image src = patternRGB48(w, h);
    Image out(src.size(), 99);
    MP_UI_SetAbort(1);
    // With abort set before the call, the function returns MP_ABORTED and the target keeps its 99
    // fill.
    EXPECT_EQ(MP_MT_RotateZoomRGB48(w, h, src.data(), out.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_ABORTED);
    EXPECT_EQ(out, Image(src.size(), 99));
    MP_UI_SetAbort(0);
    // A zoom argument of -1 divides by zero: NaN positions, still defined output.
    EXPECT_EQ(MP_MT_RotateZoomRGB48(w, h, src.data(), out.data(), 0.6f, 0.5f, -1.0f, 0.5f, 0.5f, 1), MP_SUCCESS);
    // A null source returns MP_ZEROPOINTER.
    EXPECT_EQ(MP_MT_RotateZoomRGB48(w, h, nullptr, out.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 1), MP_ZEROPOINTER);
}

TEST(CurveTable, TwoPointsAreLinear)
{
    const float x[] = {0.0f, 1.0f}, y[] = {0.0f, 1.0f};
    float table[5];
    MP_calcCurveTable(0.0f, 1.0f, 4, table, 2, x, y);
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(table[i], expected[i]) << i;
}

TEST(CurveTable, PassesThroughTheControlPointsAndStoresNoNegatives)
{
    const float x[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, y[] = {0.5f, 0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<float> table(65536);
    // 65535 steps over 0 to 1: entry 16384 sits at x about 0.25 (y 0) and entry 49151 at about
    // 0.75 (y 1).
    MP_calcCurveTable(0.0f, 1.0f, 65535, table.data(), 5, x, y);
    EXPECT_NEAR(table[16384], 0.0f, 1e-3f);
    EXPECT_NEAR(table[49151], 1.0f, 1e-3f);
    EXPECT_NEAR(table[65535], 1.0f, 1e-4f);
    bool dipped = false;
    for (float v : table) {
        ASSERT_GE(v, 0.0f);
        dipped = dipped || v == 0.0f;
    }
    // No entry may be negative, yet some entry is exactly 0, so undershoot is stored as 0.
    EXPECT_TRUE(dipped); // the spline undershoots between 0.25 and 0.5
}

TEST(CurveTable, OutOfRangeArgumentsLeaveTheTable)
{
    std::vector<float> x(600), y(600);
    for (int i = 0; i < 600; ++i)
        x[i] = float(i);
    struct Case
    {
        int count, n;
    } cases[] = {{4, 1}, {4, 504}, {0, 2}, {-3, 5}};
    for (const Case& c : cases) {
        float table[5] = {7, 7, 7, 7, 7};
        MP_calcCurveTable(0.0f, 1.0f, c.count, table, c.n, x.data(), y.data());
        for (float v : table)
            EXPECT_EQ(v, 7.0f) << c.count << " " << c.n;
    }
    std::vector<float> big(11);
    // 503 points are accepted; with all y zero, the last entry at x 502 is 0.
    MP_calcCurveTable(0.0f, 502.0f, 10, big.data(), 503, x.data(), y.data());
    EXPECT_FLOAT_EQ(big[10], 0.0f);
}

TEST(CurveTable, EqualKnotsGiveFiniteValues)
{
    const float x[] = {0.0f, 0.5f, 0.5f, 1.0f}, y[] = {0.0f, 0.4f, 0.6f, 1.0f};
    float table[11];
    // A repeated knot at x 0.5 must still give only finite values.
    MP_calcCurveTable(0.0f, 1.0f, 10, table, 4, x, y);
    for (float v : table)
        EXPECT_TRUE(std::isfinite(v));
}
} // namespace
