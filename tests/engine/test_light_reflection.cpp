// The water reflection: neutral settings, the mirror image on a ramp, the
// ripple's video time, the horizon at the top, blending by area masks,
// independence of threads and buffers, progress and failures.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <cmath>

namespace light_reflection_test {

namespace {

using kit::Image;
// Name under which kit::run and MP_CalcKernelByName find the reflection kernel.
constexpr const char* kReflection = "MP_calcPixelReflection";

// "Intensität" p[0], "Winkel" p[1], "Brechung" p[2], "Horizont" p[3], layer p[4], masks p[5].
RecordBuilder reflectionRecord(float intensity, float angle, float ripple, float horizon)
{
    RecordBuilder b;
    // The horizon is the y of the position at slot 3, with x fixed at 0.5; ripple is slider 2,
    // which the still-water test sets to 0.
    b.slider(0, intensity).slider(1, angle).slider(2, ripple).position(3, 0.5f, horizon).combo(4, 0.0f, 100.0f);
    return b;
}

MaskSetValues leftHalfMask()
{
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}

Image reflect(const Image& src, int w, int h, const MP_Params& p)
{
    return kit::run(kReflection, src, w, h, p);
}

// The frame rate is fixed at 25 so seconds map to a frame index; for example, 1.6 seconds gives
// frame 40.
void setVideoSeconds(float seconds)
{
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetVideoFrameIndex(int(std::lround(seconds * 25.0f)));
}

class LightReflection : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // The frame index goes back to 0 so later tests start at video time zero.
        MP_UI_SetVideoFrameIndex(0);
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightReflection, NeutralSettingsGiveTheRoundTripOfTheSource)
{
    constexpr int w = 37, h = 29;
    const Image src = kit::random(w, h, 11);
    struct Case
    {
        const char* what;
        float intensity, horizon;
    } cases[] = {{"intensity 0", 0.0f, 0.5f}, {"horizon at the bottom", 1.0f, 1.0f}, {"both", 0.0f, 1.0f}};
    for (const Case& c : cases) {
        RecordBuilder b = reflectionRecord(c.intensity, 0.25f, 0.25f, c.horizon);
        // The expected result is kit::rt applied to the source, not the source itself, for
        // intensity 0, for the horizon at the bottom, and for both.
        EXPECT_EQ(reflect(src, w, h, b.record()), kit::rt(src)) << c.what;
    }
}

TEST_F(LightReflection, StillWaterMirrorsTheRowAboveTheHorizonFadingWithDepth)
{
    // The horizon sits at row 32 of 80, a position of 0.4.
    constexpr int w = 9, h = 80, Y = 32;
    const Image src = kit::rampY(w, h, 1000, 500);
    RecordBuilder b = reflectionRecord(1.0f, 0.25f, 0.0f, float(Y) / float(h));
    const Image out = reflect(src, w, h, b.record());
    // Row Y + d must equal row Y - d scaled by 1 - sqrt(d / h). For example, d = 20 with h = 80
    // gives a fade of 0.5. The loop stops once Y + d leaves the image.
    for (int d = 0; d <= Y; ++d) {
        if (Y + d >= h)
            break;
        const float fade = 1.0f - std::sqrt(float(d) / float(h));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float want = fade * float(kit::at(src, w, x, Y - d)[c]);
                ASSERT_NEAR(float(kit::at(out, w, x, Y + d)[c]), want, 1.0f) << "d " << d << " x " << x;
            }
    }
    // Rows above the horizon stay.
    for (int y = 0; y < Y; ++y)
        ASSERT_EQ(kit::at(out, w, 0, y)[0], kit::rt(kit::at(src, w, 0, y)[0])) << y;
}

TEST_F(LightReflection, HorizonAtTheTopMixesTheTopRowIntoEveryRow)
{
    constexpr int w = 6, h = 50;
    const Image src = kit::rampY(w, h, 2000, 900);
    RecordBuilder b = reflectionRecord(1.0f, 0.25f, 0.25f, 0.0f);
    const Image out = reflect(src, w, h, b.record());
    // With the horizon at row 0, every row y shows the top row faded by 1 - sqrt(y / h); for
    // example, y = 18 with h = 50 gives 0.4.
    for (int y = 0; y < h; ++y) {
        const float fade = 1.0f - std::sqrt(float(y) / float(h));
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(float(kit::at(out, w, 3, y)[c]), fade * float(kit::at(src, w, 3, 0)[c]), 1.0f) << y;
    }
}

TEST_F(LightReflection, OnlyThePlainRippleMovesWithVideoTime)
{
    constexpr int w = 16, h = 120;
    const Image src = kit::rampY(w, h, 500, 500);
    for (bool blending : {false, true}) {
        RecordBuilder b = reflectionRecord(1.0f, 0.25f, 0.25f, 0.4f);
        if (blending)
            b.combo(4, 0.0f, 99.0f);
        // The two renders differ only in video time, 0 s against 1.6 s. The plain run must change
        // with it, while the blended run at 99 percent must not.
        setVideoSeconds(0.0f);
        const Image first = reflect(src, w, h, b.record());
        setVideoSeconds(1.6f);
        const Image second = reflect(src, w, h, b.record());
        if (blending)
            EXPECT_EQ(first, second);
        else
            EXPECT_NE(first, second);
    }
}

TEST_F(LightReflection, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 23);
    RecordBuilder b = reflectionRecord(0.8f, 0.4f, 0.3f, 0.3f);
    b.maskSet(5, 0, leftHalfMask());
    const MP_Params& p = b.record();
    const Image out = reflect(src, w, h, p);
    ASSERT_EQ(MP_prepareGeometry(w, h, 5, &p), MP_SUCCESS);
    int untouched = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The geometry for slot 5 is prepared above; pixels with opacity at or below 0 must
            // equal the source, and the changed count proves the rest were drawn.
            const bool outside = MP_calcGeometryMethodOpacity(x, y, w, h, 5, &p) <= 0.0f;
            const uint16_t* s = kit::at(src, w, x, y);
            const uint16_t* o = kit::at(out, w, x, y);
            const bool same = s[0] == o[0] && s[1] == o[1] && s[2] == o[2];
            if (outside) {
                ASSERT_TRUE(same) << x << "," << y;
                ++untouched;
            } else if (!same) {
                ++changed;
            }
        }
    EXPECT_GT(untouched, 0);
    EXPECT_GT(changed, 0);
}

TEST_F(LightReflection, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 45, h = 300;
    const Image src = kit::random(w, h, 5);
    for (bool blending : {false, true}) {
        EXPECT_TRUE(kit::sameForEveryRun(kReflection, src, w, h, [blending] {
            RecordBuilder b = reflectionRecord(0.7f, 0.6f, 0.4f, 0.45f);
            if (blending)
                b.combo(4, 3.0f, 70.0f).maskSet(5, 0, leftHalfMask());
            return b.record();
        })) << (blending ? "blending" : "plain");
    }
}

TEST_F(LightReflection, ProgressFollowsTheStripsToTheLastColumn)
{
    // The rows are chosen so the kernel makes ten passes at four threads, as stated beside w and
    // h.
    constexpr int w = 24, h = 2600; // ten passes at four threads
    const Image src = kit::random(w, h, 3);
    RecordBuilder b = reflectionRecord(0.5f, 0.25f, 0.25f, 0.5f);
    kit::ProgressRecorder rec(5);
    Image out(src.size());
    ASSERT_EQ(MP_CalcKernelByName(kReflection, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
              MP_SUCCESS);
    // Exactly two reports are expected. The first is near (w / 10) / w, with w / 10 = 2 by integer
    // division, about 0.083; the second is near 0.9.
    ASSERT_EQ(rec.fractions.size(), 2u);
    EXPECT_NEAR(rec.fractions[0], float(w / 10) / float(w), 0.05f);
    EXPECT_NEAR(rec.fractions[1], 0.9f, 0.05f);
}

TEST_F(LightReflection, FailuresLeaveTheDestination)
{
    constexpr int w = 1200, h = 1000;
    const Image src = kit::random(w, h, 8);
    RecordBuilder b = reflectionRecord(0.5f, 0.25f, 0.25f, 0.5f);
    const MP_Params& p = b.record();
    Image out(src.size(), 0x1234);
    bool limited = false;
    // A run under a 1 MiB limit on a 1200 by 1000 image. The result is checked only if the limit
    // could be applied, and then the call must fail and leave the 0x1234 fill.
    const int r = kit::withLimitedMemory(1 << 20, &limited, [&] {
        return MP_calcPixelReflection(w, h, src.data(), out.data(), 6, 6, &p);
    });
    if (limited) {
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 0x1234));
    }
    // Whether or not the limit applied, an abort set before the call must return MP_ABORTED and
    // leave the prefilled destination.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelReflection(w, h, src.data(), out.data(), 6, 6, &p), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
}

} // namespace light_reflection_test
