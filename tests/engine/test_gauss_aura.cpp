// Gaussian smoothing, the aura and the automatic black and white point.
#include "BlurTestSupport.h"

#include "engine/core/MP_Maths.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cmath>
#include <cstring>

namespace gauss_aura_test {

namespace {
// The engine's RGB48 box blur is run with total radius t over the given passes, using 6-byte pixel
// strides on both sides.
Image16 engineBoxBlur(const Image16& src, int w, int h, int t, int passes)
{
    Image16 out(src.size());
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(t, passes, w, h, src.data(), out.data(), 6, 6), MP_SUCCESS);
    return out;
}

Image16 runAura(const Image16& src, int w, int h, const MP_Params& p, int passes = 4, int* result = nullptr)
{
    // The output is prefilled with 7, so any pixel the aura never writes stands out. The status is
    // checked here unless the caller asks for it.
    Image16 out(src.size(), 7);
    const int r = MP_calcPixelGaussAura(passes, w, h, src.data(), out.data(), 6, 6, &p);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return out;
}

// A grey ramp from black to white along the row.
Image16 greyRamp(int w, int h)
{
    Image16 img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                img[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)] = uint16_t(65535 * x / (w - 1));
    return img;
}
} // namespace

using GaussSmooth = EngineTest;

TEST_F(GaussSmooth, RadiusZeroReturnsTheSourceThroughTheRoundTrip)
{
    const Image16 src = randomImage(37, 23, 3);
    // Radius 0 must reproduce the source after the support kit's round trip.
    const Image16 out = runKernel("MP_calcPixelGaussSmooth", src, 37, 23, *gaussSmoothRecord(0.0f));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(src[i])) << i;
}

TEST_F(GaussSmooth, EqualsTheFourPassBoxBlurOnConstantAndNoiseImages)
{
    const int w = 120, h = 80;
    const float p0 = 0.3f;
    // The radius formula is min(w, h) × p0^1.3 × 0.48. For 80 and 0.3 this is about 8.03, so t = 8
    // and each of the four passes has radius 2.
    const int t = int(float(std::min(w, h)) * std::pow(p0, 1.3f) * 0.48f);
    // A per-pass radius of 0 would make the comparison trivial, so it is ruled out first.
    ASSERT_GT(t / 4, 0);
    for (const Image16& src : {flatImage(w, h, 31111), randomImage(w, h, 9)}) {
        const Image16 blurred = engineBoxBlur(src, w, h, t, 4);
        const Image16 out = runKernel("MP_calcPixelGaussSmooth", src, w, h, *gaussSmoothRecord(p0));
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], roundTrip(blurred[i])) << i;
    }
}

TEST_F(GaussSmooth, ARadiusPastTheWidthIsCappedPerPass)
{
    // A record beyond the slider's range: t / 4 = 58 on a 10-pixel-wide
    // image, so every pass runs at radius 9.
    const int w = 10, h = 400;
    const Image16 src = randomImage(w, h, 5);
    const float p0 = 20.0f;
    // Here 10 × 20^1.3 × 0.48 is about 235, so t / 4 = 58. Only w is used because the width is the
    // smaller side.
    const int t = int(float(w) * std::pow(p0, 1.3f) * 0.48f);
    ASSERT_GE(t / 4, w);
    const Image16 out = runKernel("MP_calcPixelGaussSmooth", src, w, h, *gaussSmoothRecord(p0));
    // Each pass is capped at w − 1 = 9, which a total of 36 over four passes reproduces.
    const Image16 capped = engineBoxBlur(src, w, h, 4 * (w - 1), 4);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], roundTrip(capped[i])) << i;
    // Radius 8 per pass must give a different image, so a cap one step too low would be caught.
    EXPECT_NE(capped, engineBoxBlur(src, w, h, 4 * (w - 2), 4));
}

TEST_F(GaussSmooth, AreaMaskLeavesPixelsOutsideBitExact)
{
    const int w = 64, h = 48;
    const Image16 src = randomImage(w, h, 8);
    auto p = gaussSmoothRecord(0.4f);
    addAreaMask(*p, 2, 0.3f, 0.3f, 0.1f);
    const Image16 out = runKernel("MP_calcPixelGaussSmooth", src, w, h, *p);
    // The area-mask geometry has to be prepared before opacities can be queried.
    ASSERT_EQ(MP_prepareGeometry(w, h, 2, p.get()), MP_SUCCESS);
    int outside = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            // Where the mask's opacity is 0 or less, the pixel must be exactly the source. No
            // round-trip loss is allowed there.
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 2, p.get()) <= 0.0f) {
                ++outside;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + size_t(k)], src[i + size_t(k)]);
            } else if (out[i] != src[i]) {
                ++changed;
            }
        }
    // Both regions must be non-empty, or the test would prove nothing.
    EXPECT_GT(outside, 0);
    EXPECT_GT(changed, 0);
}

using GaussAura = EngineTest;

TEST_F(GaussAura, NoIntensityNoDarkeningReturnsAFullRangeSource)
{
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    const int w = 50, h = 40;
    Image16 src = randomImage(w, h, 12);
    // The first pixel is black and the last white, so the source already spans the full range and
    // the stretch has nothing to widen.
    std::fill_n(src.begin(), 3, uint16_t(0));
    std::fill_n(src.end() - 3, 3, uint16_t(65535));
    auto p = auraRecord(0.3f, 0.0f, 0.0f);
    // The record takes the weights just set. The defaults are restored at the end so later tests
    // are unaffected.
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    const Image16 out = runAura(src, w, h, *p);
    EXPECT_LE(maxDifference(out, src), 1);
    MP_ResetLuminanceWeights();
}

TEST_F(GaussAura, ConstantImageIsScreenedAndNotStretched)
{
    const int w = 40, h = 30;
    const uint16_t v = 20000;
    const Image16 src = flatImage(w, h, v);
    auto p = auraRecord(0.5f, 1.0f, 0.0f);
    const int t = int(float(std::min(w, h)) * std::pow(0.5f, 1.3f) * 0.48f);
    const Image16 blurred = engineBoxBlur(src, w, h, t, 4);
    const Image16 out = runAura(src, w, h, *p);
    for (size_t i = 0; i < src.size(); ++i) {
        const float D = float(v) / 65535.0f;
        const float b = float(blurred[i]) * MP_INV65535;
        // The expected value is the source screened with its blur: D + b(1 − D). A flat image has
        // no range, so no stretch follows.
        const float expected = (D + b * (1.0f - D)) * 65535.0f;
        ASSERT_NEAR(float(out[i]), expected, 1.0f) << i;
    }
}

TEST_F(GaussAura, AreaMaskLeavesOutsideAsSourceUnstretched)
{
    const int w = 64, h = 48;
    const Image16 src = randomImage(w, h, 14, 10000, 40000);
    auto p = auraRecord(0.3f, 0.8f, 0.2f);
    addAreaMask(*p, 4, 0.5f, 0.5f, 0.15f);
    const Image16 out = runAura(src, w, h, *p);
    ASSERT_EQ(MP_prepareGeometry(w, h, 4, p.get()), MP_SUCCESS);
    int outside = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 4, p.get()) <= 0.0f) {
                ++outside;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + size_t(k)], src[i + size_t(k)]) << x << "," << y;
            } else if (out[i] != src[i]) {
                ++changed;
            }
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(changed, 0);
}

TEST_F(GaussAura, RecordUnchangedSoASecondRunMatches)
{
    const int w = 48, h = 36;
    const Image16 src = sceneImage(w, h);
    auto p = auraRecord(0.25f, 0.6f, 0.3f);
    addAreaMask(*p, 4, 0.4f, 0.5f, 0.3f);
    // The record is copied byte for byte, so the check can show the driver changed nothing in it.
    const MP_Params before = *p;
    const Image16 first = runAura(src, w, h, *p);
    EXPECT_EQ(std::memcmp(&before, p.get(), sizeof before), 0);
    EXPECT_EQ(runAura(src, w, h, *p), first);
}

TEST_F(GaussAura, DispatcherPassesFourAndTheVariantMatchesTheDriver)
{
    const int w = 60, h = 40;
    const Image16 src = sceneImage(w, h);
    auto p = auraRecord(0.3f, 0.7f, 0.4f);
    // The dispatcher must give the same image as calling the driver with 4 passes.
    EXPECT_EQ(runKernel("MP_calcPixelGaussAura", src, w, h, *p), runAura(src, w, h, *p, 4));

    Image16 blurred(src.size()), tmp(src.size());
    // The variant runs in place with caller-provided blur and temporary buffers, and must match a
    // 2-pass driver run.
    Image16 viaVariant = src;
    ASSERT_EQ(MP_calcPixelGaussAura_TMiter(2, w, h, viaVariant.data(), viaVariant.data(), 6, 6, p.get(),
                                           blurred.data(), tmp.data()),
              MP_SUCCESS);
    EXPECT_EQ(viaVariant, runAura(src, w, h, *p, 2));

    Image16 untouched(src.size(), 7);
    // A null blur buffer or a null temporary buffer returns −1, and the destination keeps its 7s.
    EXPECT_EQ(MP_calcPixelGaussAura_TMiter(2, w, h, src.data(), untouched.data(), 6, 6, p.get(), nullptr,
                                           tmp.data()),
              -1);
    EXPECT_EQ(MP_calcPixelGaussAura_TMiter(2, w, h, src.data(), untouched.data(), 6, 6, p.get(), blurred.data(),
                                           nullptr),
              -1);
    EXPECT_EQ(untouched, Image16(src.size(), 7));
}

TEST_F(GaussAura, PhotographLikeImageSpansTheFullRange)
{
    // A neutral scene: the stretch maps channels, so on grey pixels the
    // luminance follows it exactly.
    const int w = 160, h = 120;
    Image16 src = sceneImage(w, h);
    // Each pixel is set to its own luminance, so every pixel is grey.
    for (size_t i = 0; i < src.size(); i += 3)
        src[i] = src[i + 1] = src[i + 2] = uint16_t(luminanceAt(src, i / 3));
    // The defaults of the operator: radius 0.2, intensity 0.5, darkening 0.
    const Image16 out = runKernel("MP_calcPixelGaussAura", src, w, h, *auraRecord());
    float lo = 65535.0f, hi = 0.0f;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        lo = std::min(lo, luminanceAt(out, i));
        hi = std::max(hi, luminanceAt(out, i));
    }
    // The darkest and brightest output luminances must reach within 1 of each end of the scale.
    EXPECT_LE(lo, 1.0f);
    EXPECT_GE(hi, 65534.0f);
}

using AutomaticBWPoint = EngineTest;

TEST_F(AutomaticBWPoint, StretchesTheRangeOntoTheFullScale)
{
    const int w = 101, h = 3;
    const Image16 src = greyRamp(w, h);
    auto p = runnerRecord(1.0f);
    p->p[0][1] = 100.0f;
    p->lummin = 0.2f;
    p->lummax = 0.8f;
    Image16 out(src.size(), 7);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) {
        // Values between lummin and lummax are stretched onto 0..1 and clamped. For example, the
        // middle column at 0.5 maps to (0.5 − 0.2) / 0.6 = 0.5.
        const float v = std::clamp((float(src[i]) / 65535.0f - 0.2f) / 0.6f, 0.0f, 1.0f) * 65535.0f;
        ASSERT_NEAR(float(out[i]), v, 1.0f) << i;
    }
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[size_t(w - 1) * 3], 65535);

    // When lummin equals lummax there is no range to stretch, and the source must come back
    // unchanged.
    p->lummin = 0.5f;
    p->lummax = 0.5f;
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(out, src);
}

TEST_F(AutomaticBWPoint, OutsideTheAreaMasksPixelsKeepTheirValue)
{
    const int w = 64, h = 40;
    const Image16 src = randomImage(w, h, 21);
    auto p = runnerRecord(1.0f);
    p->p[0][1] = 100.0f;
    addAreaMask(*p, 1, 0.5f, 0.5f, 0.2f);
    p->lummin = 0.3f;
    p->lummax = 0.6f;
    Image16 out(src.size(), 7);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(MP_prepareGeometry(w, h, 1, p.get()), MP_SUCCESS);
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 1, p.get()) <= 0.0f) {
                ++outside;
                const size_t i = (size_t(y) * w + size_t(x)) * 3;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + size_t(k)], src[i + size_t(k)]);
            }
    EXPECT_GT(outside, 0);
    // Inside the mask the stretch must have changed something.
    EXPECT_NE(out, src);
}

} // namespace gauss_aura_test
