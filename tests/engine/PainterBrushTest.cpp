// The painter's brush: footprints by rays and by region growth, the edge stop,
// softness, and applying the footprint to a mask.
#include "PainterTestKit.h"

#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/steps/MP_BoxBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace painter_brush_test {

using namespace PainterKit;

namespace {
using PainterBrush = PainterKit::PainterEngineTest;

// The brush buffer is S x S, with the click point at column and row C. Window column c lies on
// image column x + c - C.
constexpr int S = MP_SPBRUSH_SIZE;
constexpr int C = MP_SPBRUSH_CENTRE;

Plane footprint(int type, int x, int y, int w, int h, const Plane& image, float size, float opacity, float edge,
                float softness)
{
    // The footprint stays in the engine's buffer, where the later Apply calls read it. The copy
    // here keeps it after the next calculation overwrites the buffer.
    MP_UI_CalcSPBrush(type, x, y, w, h, image.data(), size, opacity, edge, softness);
    const uint16_t* b = MP_UI_GetSPBrushBuffer();
    return Plane(b, b + size_t(S) * S);
}

uint16_t brushAt(const Plane& brush, int c, int r)
{
    return brush[size_t(r) * S + size_t(c)];
}

// Size giving radius R: trunc(size x 705) = R.
float sizeFor(int radius)
{
    // The added 0.5 keeps trunc(size x 705) at R despite float rounding; R = 60 gives 60.5 / 705.
    return (float(radius) + 0.5f) / 705.0f;
}

Plane flatImage(int w, int h)
{
    return makeImage(w, h, [](int, int) { return Rgb{30000, 20000, 10000}; });
}

// Left part dark, right part bright from column `step` on.
Plane stepImage(int w, int h, int step)
{
    return makeImage(w, h, [step](int x, int) { return x < step ? Rgb{5000, 5000, 5000} : Rgb{55000, 55000, 55000}; });
}

TEST_F(PainterBrush, SizeZeroGivesRadiusOne)
{
    const Plane image = flatImage(40, 30);
    const float opacity = 0.7f;
    const Plane region = footprint(MP_SPBRUSH_REGION, 20, 15, 40, 30, image, 0.0f, opacity, 0.0f, 0.0f);
    Plane expected(size_t(S) * S, 0);
    expected[size_t(C) * S + C] = uint16_t(opacity * 65535.0f);
    EXPECT_EQ(region, expected) << "only the centre; its four neighbours are taken with value 0";

    const Plane rays = footprint(MP_SPBRUSH_RAYS, 20, 15, 40, 30, image, 0.0f, opacity, 0.0f, 0.0f);
    // Rays use 14-bit fixed-point opacity: 0.7 gives int(11468.8) = 11468, and (65535 x 11468) >>
    // 14 = 45871. The region centre above keeps the float product, 45874.
    const uint16_t v = uint16_t((65535 * int(opacity * 16384.0f)) >> 14);
    expected[size_t(C) * S + C] = v;
    expected[size_t(C - 1) * S + C] = v;
    expected[size_t(C + 1) * S + C] = v;
    expected[size_t(C) * S + C - 1] = v;
    expected[size_t(C) * S + C + 1] = v;
    EXPECT_EQ(rays, expected) << "the centre and its four neighbours";
}

TEST_F(PainterBrush, WithoutEdgeDetectionRegionGrowthFillsTheParaboloid)
{
    const int radius = 60;
    const int r2 = radius * radius;
    const float opacity = 0.9f;
    // s scales the paraboloid so that squared distance d2 gets (r2 - d2) x s. This falls to 0 at
    // the radius.
    const float s = opacity * 65535.0f / float(r2);
    // The step image shows that no edge stops the growth.
    for (const Plane& image : {flatImage(300, 200), stepImage(300, 200, 160)}) {
        // Edge 0.0009 gives the same threshold, 65536, as edge 0 (see EdgeThresholdAndSteepness),
        // so edges do not stop the growth.
        const Plane region =
            footprint(MP_SPBRUSH_REGION, 150, 100, 300, 200, image, sizeFor(radius), opacity, 0.0009f, 0.0f);
        // The scan runs two pixels past the radius, so pixels just outside the circle must read 0.
        for (int r = C - radius - 2; r <= C + radius + 2; ++r)
            for (int c = C - radius - 2; c <= C + radius + 2; ++c) {
                const int d2 = (c - C) * (c - C) + (r - C) * (r - C);
                uint16_t expected = d2 <= r2 ? uint16_t(float(r2 - d2) * s) : 0;
                // The centre is expected at opacity x 65535 exactly, rather than at the float
                // product r2 x s.
                if (c == C && r == C)
                    expected = uint16_t(opacity * 65535.0f);
                ASSERT_EQ(brushAt(region, c, r), expected) << c << "," << r;
            }
    }
}

TEST_F(PainterBrush, WithoutEdgeDetectionRaysFallToZeroAtTheRadius)
{
    const int radius = 50;
    const Plane rays =
        footprint(MP_SPBRUSH_RAYS, 150, 100, 300, 200, stepImage(300, 200, 170), sizeFor(radius), 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(brushAt(rays, C, C), 65535);
    // Upwards: strength falls by trunc(65536 / R) per pixel.
    for (int k = 0; k <= radius; ++k) {
        // For R = 50 the step is trunc(65536 / 50) = 1310, so at k = 10 the value must be at least
        // 65535 - 13100 = 52435. Slower falls also pass.
        const int s = 65535 - k * (65536 / radius);
        ASSERT_GE(brushAt(rays, C, C - k), uint16_t(std::max(s, 0))) << k;
        if (k > 0) {
            // Going upwards, the values never rise.
            ASSERT_LE(brushAt(rays, C, C - k), brushAt(rays, C, C - k + 1)) << k;
        }
    }
    EXPECT_EQ(brushAt(rays, C, C - radius - 2), 0);
    EXPECT_GT(brushAt(rays, C + radius / 2, C), 20000) << "the bright side is reached";
    for (int r = 0; r < S; ++r)
        for (int c = 0; c < S; ++c) {
            const int d2 = (c - C) * (c - C) + (r - C) * (r - C);
            // Only entries beyond R + 3 are required to be 0.
            if (d2 > (radius + 3) * (radius + 3)) {
                ASSERT_EQ(brushAt(rays, c, r), 0) << c << "," << r;
            }
        }
}

TEST_F(PainterBrush, EdgeThresholdAndSteepness)
{
    struct Case
    {
        float edge;
        int threshold;
    } cases[] = {{0.0f, 65536}, {0.0009f, 65536}, {-1.0f, 65536}, {1.0f, 20}, {2.0f, 20},
                 {0.5f, int((1.0f - std::pow(0.5f, 0.166f)) * 16384.0f +
                            (1.0f - 0.99f * std::pow(0.5f, 0.166f)) * 2048.0f)}};
    for (const Case& c : cases)
        EXPECT_EQ(MP_SPBrushEdgeThreshold(c.edge), c.threshold) << c.edge;
    EXPECT_EQ(MP_SPBrushEdgeSteepness(1.0f), 1.0f);
    EXPECT_EQ(MP_SPBrushEdgeSteepness(0.0009f), 0.0f);
}

TEST_F(PainterBrush, FullEdgeDetectionStopsAtAStepEdge)
{
    const int w = 300, h = 200, step = 170;
    const Plane image = stepImage(w, h, step);
    for (int type : {MP_SPBRUSH_REGION, MP_SPBRUSH_RAYS}) {
        const Plane stopped = footprint(type, 150, 100, w, h, image, sizeFor(60), 1.0f, 1.0f, 0.0f);
        const Plane open = footprint(type, 150, 100, w, h, image, sizeFor(60), 1.0f, 0.0f, 0.0f);
        // Window column c lies on image column 150 + c - 707.
        const int stepColumn = C + step - 150;
        // The left side is still covered, so an all-zero footprint cannot pass the check below.
        EXPECT_GT(brushAt(stopped, C - 30, C), 0) << "type " << type;
        EXPECT_GT(brushAt(open, stepColumn + 10, C), 0) << "type " << type;
        for (int r = 0; r < S; ++r)
            for (int c = stepColumn; c < S; ++c) {
                ASSERT_EQ(brushAt(stopped, c, r), 0) << "type " << type << " at " << c << "," << r;
            }
    }
}

TEST_F(PainterBrush, OpacityZeroGivesAZeroFootprintThatChangesNothing)
{
    const int w = 64, h = 48;
    const Plane image = stepImage(w, h, 30);
    Plane mask = makeMask(w, h, [](int x, int y) { return uint16_t(x * 1000 + y * 17); });
    const Plane before = mask;
    for (int type : {MP_SPBRUSH_REGION, MP_SPBRUSH_RAYS}) {
        // At opacity 0 the footprint is all zero whatever the edge and softness, and add, erase
        // and smooth then leave the mask as it was.
        EXPECT_EQ(footprint(type, 20, 20, w, h, image, 0.05f, 0.0f, 0.3f, 0.5f), Plane(size_t(S) * S, 0));
        MP_UI_ApplySPBrushAdd(20, 20, w, h, mask.data());
        MP_UI_ApplySPBrushErase(20, 20, w, h, mask.data());
        MP_UI_ApplySPBrushSmooth(20, 20, w, h, mask.data());
        EXPECT_EQ(mask, before);
    }
}

TEST_F(PainterBrush, SoftnessBlursTheFootprintByItsKernelSize)
{
    const int w = 400, h = 300;
    const Plane image = flatImage(w, h);
    struct Case
    {
        int radius;
        float softness;
        int kernel;
        int passes;
    } cases[] = {{10, 1.0f, 1, 1}, {10, 0.2f, 0, 0}, {100, 1.0f, 10, 2}, {100, 0.5f, 3, 2}};
    for (const Case& c : cases) {
        // The expected soft footprint is the hard one after a box blur with the listed kernel size
        // and passes. Softness 0.2 at radius 10 lists kernel 0, so no blur is applied.
        Plane expected = footprint(MP_SPBRUSH_REGION, 200, 150, w, h, image, sizeFor(c.radius), 1.0f, 0.0f, 0.0f);
        if (c.kernel > 0) {
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.kernel, c.passes, S, S, expected.data(),
                                                             expected.data(), 2, 2),
                      0);
        }
        const Plane soft =
            footprint(MP_SPBRUSH_REGION, 200, 150, w, h, image, sizeFor(c.radius), 1.0f, 0.0f, c.softness);
        EXPECT_EQ(soft, expected) << "radius " << c.radius << " softness " << c.softness;
    }
}

TEST_F(PainterBrush, OtherTypesLeaveTheFootprintAlone)
{
    const Plane image = flatImage(50, 50);
    const Plane before = footprint(MP_SPBRUSH_REGION, 25, 25, 50, 50, image, 0.02f, 1.0f, 0.0f, 0.0f);
    // Types 0, 3 and -1 are neither region nor rays, and the buffer keeps the region footprint
    // computed just before.
    for (int type : {0, 3, -1})
        EXPECT_EQ(footprint(type, 10, 10, 50, 50, image, 0.5f, 0.3f, 0.5f, 0.5f), before) << type;
}

TEST_F(PainterBrush, AtACornerTheBorderRepeatsAndOnlyPixelsInsideChange)
{
    const int w = 90, h = 70;
    const Plane image = flatImage(w, h);
    // Repeated border pixels of a flat picture are flat: no edge anywhere.
    const Plane corner = footprint(MP_SPBRUSH_REGION, 0, 0, w, h, image, sizeFor(40), 1.0f, 1.0f, 0.0f);
    const Plane middle = footprint(MP_SPBRUSH_REGION, 45, 35, w, h, image, sizeFor(40), 1.0f, 1.0f, 0.0f);
    // The corner footprint equals the centred one, even though most of its window lies off the
    // image.
    EXPECT_EQ(corner, middle);
    const size_t guard = 5000;
    for (const auto& at : {std::pair{0, 0}, std::pair{w - 1, h - 1}, std::pair{w - 1, 0}}) {
        footprint(MP_SPBRUSH_RAYS, at.first, at.second, w, h, image, sizeFor(40), 1.0f, 0.0f, 0.3f);
        // Guard values of 4242 on both sides of the mask expose any write outside the w x h plane.
        Plane guarded(guard + size_t(w) * h + guard, 4242);
        uint16_t* mask = guarded.data() + guard;
        std::fill_n(mask, size_t(w) * h, uint16_t(0));
        MP_UI_ApplySPBrushAdd(at.first, at.second, w, h, mask);
        MP_UI_ApplySPBrushSmooth(at.first, at.second, w, h, mask);
        MP_UI_ApplySPBrushLower(at.first, at.second, w, h, mask, 100);
        // The pixel under the brush centre must rise from 0 at every corner.
        EXPECT_GT(mask[size_t(at.second) * w + size_t(at.first)], 0);
        for (size_t i = 0; i < guard; ++i) {
            ASSERT_EQ(guarded[i], 4242);
            ASSERT_EQ(guarded[guarded.size() - 1 - i], 4242);
        }
    }
}

TEST_F(PainterBrush, RaiseAndLowerStopAtTheirTarget)
{
    const int w = 256, h = 256;
    const Plane image = flatImage(w, h);
    footprint(MP_SPBRUSH_REGION, 128, 128, w, h, image, sizeFor(150), 1.0f, 0.0f, 0.0f);
    // The ramp x * 256 + y wraps at 16 bits, so values above and below 30000 alternate across the
    // mask.
    const Plane ramp = makeMask(w, h, [](int x, int y) { return uint16_t((x * 256 + y) & 0xffff); });
    Plane raised = ramp, lowered = ramp;
    for (int i = 0; i < 5; ++i) {
        // Five applications each: raise must only lift pixels below 30000 and never past it, and
        // lower does the reverse.
        MP_UI_ApplySPBrushRaise(128, 128, w, h, raised.data(), 30000);
        MP_UI_ApplySPBrushLower(128, 128, w, h, lowered.data(), 30000);
    }
    int changed = 0;
    for (size_t i = 0; i < ramp.size(); ++i) {
        if (ramp[i] >= 30000) {
            ASSERT_EQ(raised[i], ramp[i]);
        } else {
            ASSERT_GE(raised[i], ramp[i]);
            ASSERT_LE(raised[i], 30000);
        }
        if (ramp[i] <= 30000) {
            ASSERT_EQ(lowered[i], ramp[i]);
        } else {
            ASSERT_LE(lowered[i], ramp[i]);
            ASSERT_GE(lowered[i], 30000);
        }
        changed += raised[i] != ramp[i];
    }
    // More than 1000 changed pixels show that the radius-150 footprint took effect.
    EXPECT_GT(changed, 1000);
    // Another direction changes nothing.
    Plane same = ramp;
    // Direction values 0 and 2 are neither raise nor lower in this test, and the mask must stay
    // equal to the ramp.
    MP_UI_ApplySPBrush(128, 128, w, h, same.data(), 30000, 0);
    MP_UI_ApplySPBrush(128, 128, w, h, same.data(), 30000, 2);
    EXPECT_EQ(same, ramp);
}

TEST_F(PainterBrush, OneApplyMovesAPixelAboutThreeQuarters)
{
    const int w = 30, h = 30;
    // Size 0 gives radius 1; with region growth only the centre is non-zero, at 65535 for opacity
    // 1.
    footprint(MP_SPBRUSH_REGION, 15, 15, w, h, flatImage(w, h), 0.0f, 1.0f, 0.0f, 0.0f);
    Plane mask(size_t(w) * h, 0);
    MP_UI_ApplySPBrushAdd(15, 15, w, h, mask.data());
    // A footprint value of 65535 gives weight 8191 out of 16384, about half the way per step.
    const int weight = 65535 >> 3;
    const int once = (weight * 65535) >> 14;
    // The first step gives 32763 and the second 49146, just under 0.75 x 65535; one Add call must
    // equal both steps.
    const int twice = ((16384 - weight) * once + weight * 65535) >> 14;
    EXPECT_EQ(mask[15 * w + 15], twice);
    EXPECT_LE(twice, 0.75 * 65535 + 1);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), w * h - 1) << "only the centre was under the brush";
    Plane full(size_t(w) * h, 65535);
    MP_UI_ApplySPBrushErase(15, 15, w, h, full.data());
    // Erase moves towards 0 the same way: 65535 to 32771, then 16387, just over a quarter.
    const int erasedOnce = ((16384 - weight) * 65535) >> 14;
    EXPECT_EQ(full[15 * w + 15], ((16384 - weight) * erasedOnce) >> 14);
    EXPECT_GE(full[15 * w + 15], 0.25 * 65535 - 1);
}

TEST_F(PainterBrush, SmoothingAtTheBorderDividesByThePixelsInside)
{
    const int w = 40, h = 30;
    footprint(MP_SPBRUSH_REGION, 0, 0, w, h, flatImage(w, h), 0.0f, 1.0f, 0.0f, 0.0f);
    const Plane start = makeMask(w, h, [](int x, int y) { return uint16_t(1000 * x + 3000 * y + 7); });
    Plane mask = start;
    MP_UI_ApplySPBrushSmooth(0, 0, w, h, mask.data());
    // Below 8 megapixels the box half-size is 4: rows and columns 0..4 lie inside.
    int sum = 0;
    // At the corner the 9 x 9 box keeps only rows and columns 0..4, so the mean divides by 25.
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x)
            sum += start[size_t(y) * w + size_t(x)];
    const int u8 = 65535 / 8;
    // With a footprint of 65535, the weight u8 is 8191 out of 16384.
    EXPECT_EQ(mask[0], uint16_t(((16384 - u8) * int(start[0]) + (sum / 25) * u8) >> 14));
    mask[0] = start[0];
    EXPECT_EQ(mask, start) << "only the pixel under the brush changes";
}

TEST_F(PainterBrush, SmoothingMovesTowardsTheBoxMeanOfTheUnchangedMask)
{
    const int w = 120, h = 100, x = 100, y = 20;
    const Plane footprintPlane =
        footprint(MP_SPBRUSH_RAYS, x, y, w, h, flatImage(w, h), sizeFor(30), 1.0f, 0.0f, 0.5f);
    const Plane start = makeMask(w, h, [](int u, int v) { return uint16_t((u + v) % 2 ? 60000 : (u * 300 + v)); });
    Plane mask = start;
    MP_UI_ApplySPBrushSmooth(x, y, w, h, mask.data());
    Plane expected = start;
    const int d = 4; // below 8 megapixels
    for (int Y = 0; Y < h; ++Y)
        for (int X = 0; X < w; ++X) {
            // This maps the image pixel to its window position in the footprint.
            const int c = X - x + C, r = Y - y + C;
            const int u = brushAt(footprintPlane, c, r);
            // Footprint values up to 7 give weight u / 8 = 0, so those pixels keep their start
            // value.
            if (u <= 7)
                continue;
            int sum = 0, count = 0;
            // The box is clipped to the image, and count holds the pixels inside it.
            for (int j = std::max(Y - d, 0); j <= std::min(Y + d, h - 1); ++j)
                for (int i = std::max(X - d, 0); i <= std::min(X + d, w - 1); ++i, ++count)
                    sum += start[size_t(j) * w + size_t(i)];
            const size_t at = size_t(Y) * w + size_t(X);
            // The mean is taken from the unchanged start mask, not from neighbours that were
            // already smoothed.
            expected[at] = uint16_t(((16384 - u / 8) * int(start[at]) + (sum / count) * (u / 8)) >> 14);
        }
    EXPECT_EQ(mask, expected);
    EXPECT_NE(mask, start);
}

TEST_F(PainterBrush, EdgeCostTableFollowsTheEdgeStrength)
{
    const int w = 200, h = 160;
    const Plane image = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t((x / 7) % 2 ? 40000 : 10000), uint16_t(y * 300), uint16_t(x * 200)};
    });
    // A run with edge 0.9 between two runs with 0.4 must not leave a cost table that alters the
    // second result.
    const Plane fresh = footprint(MP_SPBRUSH_RAYS, 100, 80, w, h, image, sizeFor(70), 1.0f, 0.4f, 0.0f);
    footprint(MP_SPBRUSH_RAYS, 100, 80, w, h, image, sizeFor(70), 1.0f, 0.9f, 0.0f);
    EXPECT_EQ(footprint(MP_SPBRUSH_RAYS, 100, 80, w, h, image, sizeFor(70), 1.0f, 0.4f, 0.0f), fresh);
}

TEST_F(PainterBrush, EveryRoutineIsTheSameForEveryThreadCount)
{
    const int w = 500, h = 400;
    const Plane image = makeImage(w, h, [](int x, int y) {
        return Rgb{uint16_t((x * 131 + y * 7) & 0xffff), uint16_t(((x / 20 + y / 20) % 2) * 50000),
                   uint16_t(x * y % 65536)};
    });
    const Plane start = makeMask(w, h, [](int x, int y) { return uint16_t((x * 997 + y * 61) & 0xffff); });
    for (int type : {MP_SPBRUSH_RAYS, MP_SPBRUSH_REGION})
        EXPECT_TRUE(sameForThreads<Plane>([&] {
            Plane out = footprint(type, 240, 180, w, h, image, sizeFor(150), 0.8f, 0.6f, 0.4f);
            Plane mask = start;
            MP_UI_ApplySPBrushRaise(240, 180, w, h, mask.data(), 40000);
            MP_UI_ApplySPBrushLower(240, 180, w, h, mask.data(), 20000);
            MP_UI_ApplySPBrushSmooth(240, 180, w, h, mask.data());
            // The mask is appended to the footprint, so one comparison covers both.
            out.insert(out.end(), mask.begin(), mask.end());
            return out;
        })) << "type " << type;
}
} // namespace

} // namespace painter_brush_test
