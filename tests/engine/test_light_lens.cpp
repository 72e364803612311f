// Lens flare and lens glow: size 0, the element centres at the light source,
// the mirror symmetry of a glow without rays, the ray count, saturation, the
// flare's breathing in a video, blending by area masks, independence of
// threads and buffers, and failures.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <numbers>

namespace light_lens_test {

namespace {

using kit::Image;
// Runs the lens flare and lens glow kernels by name through kit::run on records built by
// lensRecord, and as driver functions in the failure test. It compares the output with the source,
// with its round trip kit::rt, with mirrored pixels, or with samples taken around a circle. The
// LightLens fixture resets the video state on tear-down because the breathing test changes it.
// Mask tests put a mask set in record slot 8, then call MP_prepareGeometry before
// MP_calcGeometryMethodOpacity to find the pixels at opacity 0, which must keep their source
// bytes.
constexpr const char* kFlare = "MP_calcPixelLensFlare";
constexpr const char* kGlow = "MP_calcPixelLensGlow";

// "Intensität" p[0], "Größe" p[1], "Form" p[2], "Strahlen" p[3], "Stärke"
// p[4], "Lichtquelle" p[5], "Farbton" p[6], layer p[7], masks p[8].
RecordBuilder lensRecord(float size, float x = 0.75f, float y = 0.35f, float rays = 0.15f, float strength = 0.2f)
{
    // Defaults shared by both kernels: intensity 0.6, form 0.5, a warm tint, and the layer combo
    // at type 0 with 100 percent opacity. Callers vary only size, source position, rays and
    // strength, or override single slots afterwards.
    RecordBuilder b;
    b.slider(0, 0.6f)
        .slider(1, size)
        .slider(2, 0.5f)
        .slider(3, rays)
        .slider(4, strength)
        .position(5, x, y)
        .colour(6, 1.0f, 0.9f, 0.8f)
        .combo(7, 0.0f, 100.0f);
    return b;
}

// Width 0.5 at centre x 0 over the full height; the mask tests only need it to give some pixels
// opacity 0 and others more.
MaskSetValues leftHalfMask()
{
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}

// Clears the video processing flag and frame index that the breathing test sets, so they cannot
// leak into later tests whatever its assertions did.
class LightLens : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetVideoProcessing(0);
        MP_UI_SetVideoFrameIndex(0);
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightLens, SizeZeroGivesTheRoundTripOfTheSource)
{
    constexpr int w = 41, h = 33;
    const Image src = kit::random(w, h, 12);
    // Size 0 draws nothing, but the samples still pass through the kernel's conversion, so the
    // expected image is kit::rt(src) rather than src.
    for (const char* name : {kFlare, kGlow}) {
        RecordBuilder b = lensRecord(0.0f);
        EXPECT_EQ(kit::run(name, src, w, h, b.record()), kit::rt(src)) << name;
    }
}

TEST_F(LightLens, CentrePixelGetsNothingFromTheFlareButTheGlowsCore)
{
    constexpr int w = 64, h = 48;
    const Image src = kit::constant(w, h, 10000, 10000, 10000);
    for (const char* name : {kFlare, kGlow}) {
        RecordBuilder b = lensRecord(0.5f, 0.5f, 0.5f);
        const Image out = kit::run(name, src, w, h, b.record());
        // The source at fraction 0.5 of 64 x 48 is pixel (32, 24). The flare's elements leave it
        // at the round-tripped 10000, while the glow's core raises it.
        const uint16_t* centre = kit::at(out, w, w / 2, h / 2);
        if (std::string(name) == kFlare)
            EXPECT_EQ(centre[0], kit::rt(10000)) << name;
        else
            EXPECT_GT(centre[0], 10000) << name;
        EXPECT_GT(kit::at(out, w, w / 2 + 2, h / 2)[0], 10000) << name; // lit around it
    }
}

TEST_F(LightLens, GlowWithoutRaysIsMirrorSymmetric)
{
    constexpr int w = 60, h = 40; // the source at (30, 20) for fractions 0.5
    const Image src = kit::constant(w, h, 8000, 8000, 8000);
    RecordBuilder b = lensRecord(0.4f, 0.5f, 0.5f, 0.3f, 0.0f);
    // Strength 0 gives no rays, so the glow depends on the distance from (30, 20) alone. x and w -
    // x mirror about column 30, and y and h - y about row 20. The loops start at 1 because w - 0 =
    // 60 is out of range, and a tolerance of 1 allows for rounding.
    const Image out = kit::run(kGlow, src, w, h, b.record());
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(kit::at(out, w, x, y)[c], kit::at(out, w, w - x, y)[c], 1) << x << "," << y;
                ASSERT_NEAR(kit::at(out, w, x, y)[c], kit::at(out, w, x, h - y)[c], 1) << x << "," << y;
            }
    EXPECT_GT(kit::at(out, w, 30, 20)[0], 8000);
}

TEST_F(LightLens, RayCountShowsAsMaximaAroundTheSource)
{
    constexpr int w = 800, h = 800;
    const Image src = kit::constant(w, h, 0, 0, 0);
    struct Case
    {
        float rays;
        int maxima;
    } cases[] = {{0.0f, 3}, {1.0f, 50}};
    for (const Case& c : cases) {
        RecordBuilder b = lensRecord(0.3f, 0.5f, 0.5f, c.rays, 1.0f);
        const Image out = kit::run(kFlare, src, w, h, b.record());
        // A circle of radius 150 around the source, where only the two large
        // central elements reach; rays are counted with hysteresis, so that
        // pixel rounding cannot add maxima.
        constexpr int samples = 4000;
        std::vector<int> ring(samples);
        for (int i = 0; i < samples; ++i) {
            const double a = 2.0 * std::numbers::pi * i / samples;
            // Centre (400, 400) is the source at fraction 0.5 of 800; only the green channel is
            // sampled.
            const int x = int(std::lround(400 + 150 * std::cos(a))), y = int(std::lround(400 + 150 * std::sin(a)));
            ring[size_t(i)] = kit::at(out, w, x, y)[1];
        }
        const auto [lo, hi] = std::minmax_element(ring.begin(), ring.end());
        // Thresholds sit at 30 and 70 percent of the ring's range. A maximum counts when the ring
        // rises above high, and counting rearms only after it drops below low.
        const double low = *lo + 0.3 * (*hi - *lo), high = *lo + 0.7 * (*hi - *lo);
        int start = 0;
        // The walk starts at a sample below low, so a peak straddling index 0 is not counted at
        // both ends. The loop always stops, since the minimum sample itself is at or below low.
        while (ring[size_t(start)] > low)
            ++start;
        int maxima = 0;
        bool up = false;
        for (int k = 0; k < samples; ++k) {
            const int v = ring[size_t((start + k) % samples)];
            if (!up && v > high) {
                up = true;
                ++maxima;
            } else if (up && v < low) {
                up = false;
            }
        }
        EXPECT_EQ(maxima, c.maxima) << c.rays;
    }
}

TEST_F(LightLens, ChannelsAboveOneComeOutAtTheTop)
{
    constexpr int w = 40, h = 40;
    const Image src = kit::constant(w, h, 65000, 65000, 65000);
    RecordBuilder b = lensRecord(0.8f, 0.5f, 0.5f);
    b.slider(0, 1.0f);
    const Image out = kit::run(kGlow, src, w, h, b.record());
    // Intensity 1 on 65000 pushes the centre past full scale, which is held at 65535; no sample
    // may fall below the source's round trip.
    EXPECT_EQ(kit::at(out, w, 20, 20)[0], 65535);
    for (uint16_t v : out)
        ASSERT_GE(v, kit::rt(65000));
}

TEST_F(LightLens, FlareBreathesOnlyWhileAVideoIsProcessed)
{
    constexpr int w = 80, h = 60;
    const Image src = kit::constant(w, h, 5000, 5000, 5000);
    RecordBuilder b = lensRecord(0.5f);
    MP_UI_SetVideoFPS(25.0f);
    auto at = [&](int frame) {
        MP_UI_SetVideoFrameIndex(frame);
        return kit::run(kFlare, src, w, h, b.record());
    };
    EXPECT_EQ(at(0), at(40)); // a still image ignores the video time
    // Frames 0 and 40 at 25 fps lie 1.6 seconds apart; only with the processing flag set must they
    // differ.
    MP_UI_SetVideoProcessing(1);
    EXPECT_NE(at(0), at(40));
}

TEST_F(LightLens, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 60, h = 40;
    const Image src = kit::random(w, h, 17);
    for (const char* name : {kFlare, kGlow}) {
        RecordBuilder b = lensRecord(0.6f, 0.5f, 0.5f);
        b.maskSet(8, 0, leftHalfMask());
        const MP_Params& p = b.record();
        const Image out = kit::run(name, src, w, h, p);
        // Geometry for slot 8 is prepared before opacities are queried. Pixels at opacity 0 must
        // keep their exact source bytes, not the round trip.
        ASSERT_EQ(MP_prepareGeometry(w, h, 8, &p), MP_SUCCESS);
        int outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (MP_calcGeometryMethodOpacity(x, y, w, h, 8, &p) <= 0.0f) {
                    const uint16_t* s = kit::at(src, w, x, y);
                    const uint16_t* o = kit::at(out, w, x, y);
                    ASSERT_TRUE(s[0] == o[0] && s[1] == o[1] && s[2] == o[2]) << name << " " << x << "," << y;
                    ++outside;
                }
        EXPECT_GT(outside, 0);
        // Ensures the kernel drew somewhere, so the loop above did not pass trivially.
        EXPECT_NE(out, src) << name;
    }
}

TEST_F(LightLens, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 50, h = 300;
    const Image src = kit::random(w, h, 7);
    for (const char* name : {kFlare, kGlow})
        for (bool blending : {false, true}) {
            EXPECT_TRUE(kit::sameForEveryRun(name, src, w, h, [blending] {
                RecordBuilder b = lensRecord(0.5f, 0.6f, 0.3f);
                if (blending)
                    b.combo(7, 3.0f, 70.0f).maskSet(8, 0, leftHalfMask());
                return b.record();
            })) << name << (blending ? " blending" : " plain");
        }
}

TEST_F(LightLens, FailuresLeaveTheDestination)
{
    constexpr int w = 1200, h = 1000;
    const Image src = kit::random(w, h, 8);
    RecordBuilder b = lensRecord(0.5f);
    const MP_Params& p = b.record();
    for (auto driver : {MP_calcPixelLensFlare, MP_calcPixelLensGlow}) {
        // Sentinel 0x1234 shows any write to the destination on failure.
        Image out(src.size(), 0x1234);
        bool limited = false;
        // 1200 x 1000 needs far more than the 1 MiB allowed. limited reports whether the limit
        // took effect, and only then is out of memory required.
        const int r = kit::withLimitedMemory(1 << 20, &limited,
                                             [&] { return driver(w, h, src.data(), out.data(), 6, 6, &p); });
        if (limited) {
            EXPECT_EQ(r, MP_OUTOFMEMORY);
            EXPECT_EQ(out, Image(src.size(), 0x1234));
        }
        MP_UI_SetAbort(1);
        EXPECT_EQ(driver(w, h, src.data(), out.data(), 6, 6, &p), MP_ABORTED);
        // The flag is cleared before the next check so the next driver runs normally.
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 0x1234));
    }
}

} // namespace light_lens_test
