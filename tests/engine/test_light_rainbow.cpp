// The rainbow: neutral radius, the half below its centre, the cut arc,
// saturation, the ends of the spectrum, blending by area masks, independence
// of threads and buffers, and the abort.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <cmath>
#include <numbers>

namespace light_rainbow_test {

namespace {

using kit::Image;
// Name under which kit::run finds the rainbow kernel; the abort test calls MP_calcPixelRegenbogen
// directly.
constexpr const char* kRainbow = "MP_calcPixelRegenbogen";

// "Intensität" p[0], "Radius" p[1], "Breite" p[2], "Bogen links" p[3],
// "Bogen rechts" p[4], "Position" p[5], layer p[6], masks p[7].
RecordBuilder rainbowRecord(float intensity = 0.5f, float radius = 0.5f, float left = 0.1f, float right = 0.9f)
{
    RecordBuilder b;
    // The width is fixed at 0.4 and the position at the image centre, so only intensity, radius
    // and the two arc limits vary between tests.
    b.slider(0, intensity)
        .slider(1, radius)
        .slider(2, 0.4f)
        .slider(3, left)
        .slider(4, right)
        .position(5, 0.5f, 0.5f)
        .combo(6, 0.0f, 100.0f);
    return b;
}

// Mask values with centerX 0 and width 0.5; the tests find the zero-opacity pixels through
// MP_calcGeometryMethodOpacity rather than assuming where they lie.
MaskSetValues leftHalfMask()
{
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}

bool samePixel(const Image& a, const Image& b, int w, int x, int y)
{
    const uint16_t* p = kit::at(a, w, x, y);
    const uint16_t* q = kit::at(b, w, x, y);
    // Compares all three channels of the pixel at (x, y) in the two images.
    return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
}

class LightRainbow : public PixelEngineTest
{
};

} // namespace

TEST_F(LightRainbow, RadiusZeroKeepsTheSourceBitForBit)
{
    constexpr int w = 50, h = 40;
    const Image src = kit::random(w, h, 4);
    // Radius 0 at full intensity must return the source bit for bit.
    RecordBuilder b = rainbowRecord(1.0f, 0.0f);
    EXPECT_EQ(kit::run(kRainbow, src, w, h, b.record()), src);
}

TEST_F(LightRainbow, NothingBelowTheCentreAndOnlyTheTopOfACutArc)
{
    constexpr int w = 120, h = 90;
    const Image src = kit::constant(w, h, 9000, 12000, 15000);
    // The centre of the arc that the checks below expect: half the width and 0.8 of the height,
    // which is x = 60 and y = 72 here.
    const float cx = float(w) * 0.5f, cy = float(h) * 0.8f;
    // lo and hi bound, in units of pi, the angle a changed pixel may have. The second case passes
    // a left limit above the right one and allows only 0.4 to 0.6, the top of the arc.
    struct Case
    {
        float left, right, lo, hi;
    } cases[] = {{0.1f, 0.9f, 0.04f, 0.96f}, {1.0f, 0.0f, 0.4f, 0.6f}};
    for (const Case& c : cases) {
        RecordBuilder b = rainbowRecord(1.0f, 0.5f, c.left, c.right);
        const Image out = kit::run(kRainbow, src, w, h, b.record());
        int coloured = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The angle is measured from the centre: 0 for a pixel straight left, 0.5 straight
                // above and 1 straight right.
                const float a = std::atan2(cy - float(y), cx - float(x)) / std::numbers::pi_v<float>;
                const bool changed = !samePixel(out, src, w, x, y);
                coloured += changed;
                // Any pixel on or below the centre row, or outside the allowed angles with a
                // tolerance of 1e-4, must stay unchanged.
                if (float(y) >= cy || a < c.lo - 1e-4f || a > c.hi + 1e-4f) {
                    ASSERT_FALSE(changed) << x << "," << y << " a " << a;
                }
            }
        // More than 50 coloured pixels are required, so an output that draws nothing cannot pass.
        EXPECT_GT(coloured, 50) << c.left;
    }
}

TEST_F(LightRainbow, SaturatedChannelsStayAtTheTop)
{
    constexpr int w = 80, h = 60;
    const Image src = kit::constant(w, h, 65535, 65000, 64000);
    for (bool blending : {false, true}) {
        RecordBuilder b = rainbowRecord(1.0f);
        if (blending)
            b.combo(6, 0.0f, 99.99f);
        const Image out = kit::run(kRainbow, src, w, h, b.record());
        int topped = 0;
        for (size_t i = 0; i < out.size(); i += 3) {
            // Red starts at 65535 and green at 65000. Neither may fall, since a wrap would show as
            // a dark value, and some green must reach 65534, both plain and blended at 99.99.
            ASSERT_GE(out[i], 65534) << i; // never wraps to a dark value
            ASSERT_GE(out[i + 1], 64999) << i;
            topped += out[i + 1] >= 65534;
        }
        EXPECT_GT(topped, 0) << blending;
    }
}

TEST_F(LightRainbow, SpectrumEndsStayInsideTheTable)
{
    float rgb[3];
    struct Case
    {
        float k;
        float r, g, b;
    } cases[] = {{22.0f, 0, 0, 0},           {22.0001f, 0, 0, 0},     {1e9f, 0, 0, 0},
                 {-0.0001f, 0, 0, 0},        {NAN, 0, 0, 0},          {1.0f, 135, 2, 127},
                 {21.5f, 88, 6, 6},          {11.0f, 135, 254, 10}};
    for (const Case& c : cases) {
        mp_light::rainbowSpectrum(c.k, rgb);
        EXPECT_FLOAT_EQ(rgb[0], c.r / 256.0f) << c.k;
        EXPECT_FLOAT_EQ(rgb[1], c.g / 256.0f) << c.k;
        EXPECT_FLOAT_EQ(rgb[2], c.b / 256.0f) << c.k;
    }
}

TEST_F(LightRainbow, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 90, h = 70;
    const Image src = kit::random(w, h, 31, 1000, 50000);
    RecordBuilder b = rainbowRecord(1.0f);
    b.maskSet(7, 0, leftHalfMask());
    const MP_Params& p = b.record();
    const Image out = kit::run(kRainbow, src, w, h, p);
    // The geometry for mask slot 7 must be prepared before opacities are queried pixel by pixel.
    ASSERT_EQ(MP_prepareGeometry(w, h, 7, &p), MP_SUCCESS);
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 7, &p) <= 0.0f) {
                ASSERT_TRUE(samePixel(out, src, w, x, y)) << x << "," << y;
                ++outside;
            }
    EXPECT_GT(outside, 0);
    // The output must still differ somewhere, so the unchanged zero-opacity pixels are not just a
    // kernel that drew nothing.
    EXPECT_NE(out, src);
}

TEST_F(LightRainbow, SameBytesForEveryThreadCountAndInPlace)
{
    // A tall image of 300 rows gives the thread counts that sameForEveryRun tries several strips
    // to split.
    constexpr int w = 70, h = 300;
    const Image src = kit::random(w, h, 6);
    for (bool blending : {false, true}) {
        EXPECT_TRUE(kit::sameForEveryRun(kRainbow, src, w, h, [blending] {
            RecordBuilder b = rainbowRecord(0.8f, 0.3f);
            if (blending)
                b.combo(6, 3.0f, 70.0f).maskSet(7, 0, leftHalfMask());
            return b.record();
        })) << (blending ? "blending" : "plain");
    }
}

TEST_F(LightRainbow, AbortBeforeTheCallLeavesTheTarget)
{
    constexpr int w = 30, h = 20;
    const Image src = kit::random(w, h, 2);
    RecordBuilder b = rainbowRecord();
    // The target is prefilled with 0x1234, and the abort flag is set before the direct call and
    // cleared right after it.
    Image out(src.size(), 0x1234);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelRegenbogen(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
}

} // namespace light_rainbow_test
