// The time of day kernel: its derived values, its tables and bands against a
// plain per-pixel reference, and the invariants every kernel keeps.
#include "KernelRecordBuilder.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>

namespace light_daytime_test {

namespace {

// Small enough to compare every sample, large enough for several rows and a partial mask.
constexpr int W = 64, H = 48;

// The steps of the kernel for one pixel at a time, with powf and the spline
// routine instead of tables, and no bands.
Image daytimeReference(const Image& src, int w, int h, const MP_Params& p)
{
    // Every derived value comes from the hour slider in slot 0, through the same settings function
    // the kernel uses.
    const mp_light::DaytimeSettings s = mp_light::daytimeSettings(p.p[0][0]);
    const float m = MP_UI_GetAverageLuminance(float(w), float(h), src.data());
    // The contrast exponent follows the mean luminance: 0.5 gives exactly 1, and 0.7 gives 1.34.
    const float e = (m - 0.5f) * 1.7f + 1.0f;
    const float* sp = p.p[1];
    // Luminance weights and tint are held as 14-bit fixed point, where 16384 stands for 1.0.
    const int LR = int(p.lumr * 16384.0f), LG = int(p.lumg * 16384.0f), LB = int(p.lumb * 16384.0f);
    const int cl[3] = {int(s.r * 16384.0f), int(s.g * 16384.0f), int(s.b * 16384.0f)};
    const int a = int((s.r + s.g + s.b) / 3.0f * 16384.0f);
    const int mode = int(p.p[2][0]);
    const float opacity = p.p[2][1] * 0.01f;
    EXPECT_EQ(MP_prepareGeometry(w, h, 3, &p), MP_SUCCESS);
    const bool masks = MP_preparedGeometryNeeded() > 0;
    const bool blend = mode > 0 || opacity < 1.0f || masks;

    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* in = pixelAt(src, w, x, y);
            int v[3], lit[3];
            for (int c = 0; c < 3; ++c) {
                v[c] = int(powf(float(in[c]) * 1.5259022e-05f, e) * 65535.0f);
                // Each channel is scaled by 1 + (a - cl[c]) / 16384; a channel equal to the
                // average tint is unchanged, and the result is clamped to 0..65535.
                lit[c] = std::clamp(((a - cl[c] + 16384) * v[c]) >> 14, 0, 65535);
            }
            const int l = (v[0] * LR + v[1] * LG + v[2] * LB) >> 14;
            const float lx = float(l) * 1.5259022e-05f;
            // The spline on the pixel's luminance gives a weight k in 0..32767 that mixes the
            // brightened value with the contrast-adjusted one.
            const int k = int(MP_cubicSpline(lx, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10], sp[1], sp[3], sp[5],
                                             sp[7], sp[9], sp[11], 1) *
                              32767.0f);
            uint16_t o[3];
            for (int c = 0; c < 3; ++c) {
                const int bright = int(powf(float(lit[c]) * 1.5259022e-05f, s.brightnessExponent) * 65535.0f);
                // With k = 0 the output is v itself, and with k = 32767 it is almost all the
                // brightened value.
                o[c] = uint16_t((bright * k + (32767 - k) * v[c]) >> 15);
            }
            uint16_t* d = &out[(size_t(y) * w + x) * 3];
            // MP_prepareGeometry above must have run first; a mask coverage of 1.0 means the full
            // effect.
            const float hm = masks ? MP_calcGeometryMethodOpacity(x, y, w, h, 3, &p) : 1.0f;
            // The kernel's fast path: with no mask, mode 0 and full opacity the result goes
            // straight out, with no float blend and its rounding.
            if (!blend || (hm >= 1.0f && mode <= 0 && opacity >= 1.0f)) {
                std::copy(o, o + 3, d);
                continue;
            }
            // Pixels wholly outside the mask keep their input.
            if (hm <= 0.0f) {
                std::copy(in, in + 3, d);
                continue;
            }
            const float base[3] = {in[0] * 1.5259022e-05f, in[1] * 1.5259022e-05f, in[2] * 1.5259022e-05f};
            float r[3] = {o[0] * 1.5259022e-05f, o[1] * 1.5259022e-05f, o[2] * 1.5259022e-05f};
            // Layer blend with mode and opacity first, then a partial mask mixes the result with
            // the base.
            MP_calcLayerMethodOpacity(base, r, mode, opacity);
            if (hm < 1.0f)
                MP_calcGeometryMethodBlend(base, r, hm);
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(int(r[c] * 65535.0f));
        }
    return out;
}

RecordBuilder daytimeRecord(float hour)
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    RecordBuilder builder;
    // Slider 0 is the hour, slot 1 the mask curve, slot 2 blend mode 0 at opacity 100, and the
    // weights are the engine's current luminance weights.
    builder.slider(0, hour)
        .spline(1, {{0.0f, 0.2f}, {0.2f, 0.5f}, {0.4f, 0.9f}, {0.6f, 1.0f}, {0.8f, 0.7f}, {1.0f, 0.4f}})
        .combo(2, 0.0f, 100.0f)
        .lumWeights(r, g, b);
    return builder;
}

MaskSetValues leftHalf()
{
    MaskSetValues m;
    // A mask over the left half of the frame with a soft edge, so pixels fall inside, outside and
    // in between.
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 0.6f;
    m.centerX = 0.0f;
    return m;
}

Image runDaytime(const Image& src, int w, int h, const MP_Params& p)
{
    // The target is prefilled with 0x5A5A, so any pixel the kernel skipped would not match.
    Image out(src.size(), 0x5A5A);
    EXPECT_EQ(MP_calcPixelDaytime(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

} // namespace

class LightDaytime : public PixelEngineTest
{
};

TEST_F(LightDaytime, DerivedValuesOfTheHourTables)
{
    const mp_light::DaytimeSettings noon = mp_light::daytimeSettings(0.5f);
    // The slider does not map exactly onto 24 hours: 0.5 gives 11.9988, whose lower table entry is
    // 11.
    EXPECT_NEAR(noon.hour, 11.9988f, 1e-4f);
    EXPECT_EQ(noon.lower, 11);
    EXPECT_NEAR(noon.light, 0.3538f, 1e-5f);
    EXPECT_LT(noon.brightnessExponent, 1.0f); // just below 1, so not squared
    EXPECT_GT(noon.brightnessExponent, 0.9999f);
    for (float slider : {0.0f, 1.0f}) {
        const mp_light::DaytimeSettings s = mp_light::daytimeSettings(slider);
        // Slider 0 and slider 1 give the same light and the same squared exponent, so both ends of
        // the scale give the same settings.
        EXPECT_FLOAT_EQ(s.light, 0.25f) << slider;
        EXPECT_FLOAT_EQ(s.brightnessExponent, 1.995f * 1.995f) << slider;
    }
    // Entry 24 is only ever the upper entry, also for values past the end.
    for (float slider : {0.96f, 0.9999f, 1.0f, 1.5f, -0.5f, NAN})
        EXPECT_LE(mp_light::daytimeSettings(slider).lower, 23) << slider;
    EXPECT_EQ(mp_light::daytimeSettings(1.0f).lower, 23);
}

TEST_F(LightDaytime, MatchesThePerPixelStepsBitForBit)
{
    const Image src = noiseRGB48(W, H, 5);
    for (float hour : {0.0f, 0.27f, 0.5f, 0.75f, 1.0f}) {
        for (bool blending : {false, true}) {
            RecordBuilder b = daytimeRecord(hour);
            if (blending)
                b.combo(2, 12.0f, 60.0f).maskSet(3, 0, leftHalf());
            const MP_Params& p = b.record();
            const Image got = runDaytime(src, W, H, p);
            const Image want = daytimeReference(src, W, H, p);
            int differing = 0;
            for (size_t i = 0; i < got.size(); ++i)
                differing += got[i] != want[i];
            // Counts differences rather than comparing whole images, so a failure shows how many
            // samples differ.
            EXPECT_EQ(differing, 0) << "hour slider " << hour << (blending ? ", blending" : ", plain");
            EXPECT_NE(got, src) << hour;
        }
    }
}

TEST_F(LightDaytime, MidGreyWithoutMaskKeepsTheImage)
{
    // Weights of whole 256ths give the average luminance of 32768 as 0.5
    // exactly, so the contrast exponent is 1.
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    const Image grey = constantRGB48(W, H, 32768, 32768, 32768);
    // Weights 0.25, 0.5 and 0.25 make 32768 average to exactly 0.5, so the contrast exponent is 1.
    ASSERT_EQ(MP_UI_GetAverageLuminance(W, H, grey.data()), 0.5f);
    RecordBuilder b = daytimeRecord(0.3f);
    // A flat zero curve gives k = 0, so the output is the contrast-adjusted value, which with
    // exponent 1 stays within one step of 32768.
    b.spline(1, {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.4f, 0.0f}, {0.6f, 0.0f}, {0.8f, 0.0f}, {1.0f, 0.0f}});
    const Image out = runDaytime(grey, W, H, b.record());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 32768, 1) << i;
}

TEST_F(LightDaytime, SameBytesForEveryThreadCountAndInPlace)
{
    // A taller image of 130 rows, so the work spreads over several bands.
    const Image src = noiseRGB48(W, 130, 8);
    for (bool blending : {false, true}) {
        RecordBuilder b = daytimeRecord(0.8f);
        if (blending)
            b.combo(2, 12.0f, 60.0f).maskSet(3, 0, leftHalf());
        const MP_Params& p = b.record();
        const Image out = expectThreadAndPlaceIndependent(
            [&](const uint16_t* s, uint16_t* d) { return MP_calcPixelDaytime(W, 130, s, d, 6, 6, &p); }, src, &p);
        EXPECT_NE(out, src);
    }
}

TEST_F(LightDaytime, AbortBeforeTheCallLeavesTheTarget)
{
    const Image src = noiseRGB48(W, H, 9);
    RecordBuilder b = daytimeRecord(0.2f);
    const MP_Params& p = b.record();
    Image out(src.size(), 0x1234);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_CalcKernelByName("MP_calcPixelDaytime", W, H, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
}

TEST_F(LightDaytime, EveningDarkensAndDispatcherFindsTheDriver)
{
    const Image src = noiseRGB48(W, H, 3);
    RecordBuilder b = daytimeRecord(0.1f); // 2.4 o'clock
    const MP_Params& p = b.record();
    Image out(src.size());
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelDaytime", W, H, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    // Compares full-image average luminance before and after; the early-morning hour must lower
    // it.
    EXPECT_LT(MP_GetAverageLuminanceFull(W, H, out.data()), MP_GetAverageLuminanceFull(W, H, src.data()));
}

} // namespace light_daytime_test
