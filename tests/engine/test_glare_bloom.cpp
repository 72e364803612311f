// Veiling glare, local contour, colour contrast, image bloom and neon light:
// neutral settings and the runner's skip rules, single-step values, a scalar
// footprint reference, run invariance, blending, panorama and failures.
#include "BlurTestSupport.h"
#include "KernelRunKit.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace glare_bloom_test {

namespace {

// Kernel names as the catalogue lists them; the tests pass the same strings to runKernel, to the
// runner's executeKernel and to MP_CalcKernelByName.
constexpr const char* kGlare = "MP_calcPixelVeilingGlare";
constexpr const char* kContour = "MP_calcPixelLocalContour";
constexpr const char* kContrast = "MP_calcPixelColorContrast";
constexpr const char* kBloom = "MP_calcPixelImageBloom";
constexpr const char* kNeon = "MP_calcPixelNeonLight";

// A record of the footprint kernels: kernel size k with loop step 1, the
// strength slider, a flat masking curve at `curve` in slot `splineSlot`,
// blend mode 0 at 100 % in `comboSlot`.
std::unique_ptr<MP_Params> footprintRecord(int k, float strength, int splineSlot, int comboSlot, float curve = 1.0f)
{
    auto p = runnerRecord(1.0f);
    // Loop step 1 is the step the scalar reference passes to referenceFootprint, so the kernel and
    // the reference visit the same samples.
    p->loopstep = 1;
    // The radius slider is a fraction of its 500 px maximum: k = 4 gives 4.5 / 500 = 0.009, half a
    // pixel above k.
    p->p[0][0] = (float(k) + 0.5f) / 500.0f;
    p->p[1][0] = strength;
    flatCurve(*p, splineSlot, curve);
    p->p[comboSlot][1] = 100.0f;
    // std::max keeps the width call at one or more, because bloomRecord(0, …) asks for a zero
    // radius.
    MP_calcKernelWidths(std::max(1, k), p.get());
    return p;
}
// Glare, contour and colour contrast share one layout: masking curve in slot 2, blend in slot 3,
// geometry in slot 4.
std::unique_ptr<MP_Params> glareRecord(int k, float a, float curve = 1.0f) { return footprintRecord(k, a, 2, 3, curve); }
std::unique_ptr<MP_Params> contourRecord(int k, float p1, float curve = 1.0f)
{
    return footprintRecord(k, p1, 2, 3, curve);
}
std::unique_ptr<MP_Params> bloomRecord(int k, float p1, float curve = 1.0f, float kelvin = 0.387097f)
{
    // Bloom's Temperatur slider sits in slot 2, so its curve, blend and geometry move up one slot
    // to 3, 4 and 5.
    auto p = footprintRecord(k, p1, 3, 4, curve);
    // The default kelvin is the catalogue's Temperatur default; the settings test expects it to
    // read back as 7000 K.
    p->p[2][0] = kelvin;
    return p;
}
// "Neon Leuchten": strength, softness, darkening, tone.
std::unique_ptr<MP_Params> neonRecord(float strength, float darken, float r = 1.0f, float g = 0.2f, float b = 0.2f)
{
    auto p = runnerRecord(1.0f);
    // Slots 0 to 2 hold the three sliders, and elements 2 to 4 of slot 3 hold the tone's r, g and
    // b. Slot 4 holds the blend, with opacity 100 in element 1.
    p->p[0][0] = strength;
    p->p[1][0] = 0.5f;
    p->p[2][0] = darken;
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    p->p[4][1] = 100.0f;
    return p;
}

// Passes every sample through roundTrip; a kernel called directly at a neutral setting is expected
// to return exactly this.
Image16 rt(const Image16& img)
{
    Image16 out(img.size());
    for (size_t i = 0; i < img.size(); ++i)
        out[i] = roundTrip(img[i]);
    return out;
}

// ---- the scalar reference ----------------------------------------------------------

struct RefImage
{
    const Image16& src;
    int w, h;
    const MP_Params& p;
    bool panorama;
    int k = 1;
    std::vector<int> plane;
    RefImage(const Image16& s, int w_, int h_, const MP_Params& p_, bool pano, int k_)
        : src(s), w(w_), h(h_), p(p_), panorama(pano), k(k_), plane(size_t(w_) * h_)
    {
        // Luminance in 14-bit fixed point: each weight is truncated to an integer out of 16384,
        // and the weighted sum is shifted right by 14. Because the truncated weights can add up to
        // slightly less than 16384, a grey pixel can come out a unit or so below its value.
        const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = (wr * src[i * 3] + wg * src[i * 3 + 1] + wb * src[i * 3 + 2]) >> 14;
    }
    // Reads the level of the flat curve from element 1 of the spline slot: slot 3 for bloom and
    // slot 2 otherwise. P is ignored because a flat curve has a single value. `kind` must be set
    // before this is called.
    float curve(int P) const
    {
        // The masking curves of these tests are flat.
        return p.p[kind == 3 ? 3 : 2][1];
    }
    // Declared after the constructor's members and given its value by reference() after
    // construction, never by the constructor.
    int kind = 0; // 0 glare, 1 contour, 2 contrast, 3 bloom
};

// Every footprint sample of (x, y) with the spatial weight and the range
// weight 1 / (|d| / 65535 + 0.01) (none for bloom).
template <class Visit>
float walk(const RefImage& r, int x, int y, bool range, float radialScale, Visit&& visit)
{
    const int P0 = r.plane[size_t(y) * r.w + x];
    float total = 0.0f;
    // Only the row is offset here (y + ky); the column comes ready from the sample, so any
    // horizontal wrap in panorama mode is whatever referenceFootprint returns.
    for (const FootprintSample& s : referenceFootprint(x, y, r.w, r.h, r.k, 1, r.p.lx, r.panorama)) {
        const size_t j = size_t(y + s.ky) * r.w + size_t(s.column);
        const int P = r.plane[j];
        const float d2 = float(s.kx * s.kx + s.ky * s.ky);
        // The distance term is capped at 65535, so no sample weighs less than exp(-1). Glare with
        // k = 4 uses a scale of 65535 / 32 ≈ 2048: a neighbour at distance 1 gives int(2047.97) =
        // 2047 and a weight of about 0.969. Bloom's scale is 1 / 16, so every sample with d² < 16
        // truncates to 0 and weighs 1.
        const float spatial = std::exp(-float(std::min(65535, int(d2 * radialScale))) / 65535.0f);
        // The range weight is 100 for equal luminance and falls to 1 / 1.01 for a full-scale
        // difference, so similar neighbours dominate the mean.
        const float wt = spatial * (range ? 1.0f / (float(std::abs(P - P0)) / 65535.0f + 0.01f) : 1.0f);
        visit(j, P, wt);
        total += wt;
    }
    return total;
}

Image16 reference(int kind, const Image16& src, int w, int h, const MP_Params& p, bool panorama, int k)
{
    RefImage r(src, w, h, p, panorama, k);
    r.kind = kind;
    const float J = r.curve(0);
    // The radial scale is 65535 / (2k²) for the range-weighted kinds and 1 / k² for bloom, which
    // has no range weight.
    const float n = kind == 3 ? 1.0f / float(k * k) : 65535.0f / (2.0f * float(k * k));
    Image16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const int P0 = r.plane[i];
            float sum[3] = {0, 0, 0}, psum = 0.0f;
            // The sums collect each channel and the luminance plane, weighted by the same weights;
            // dividing each by `total` gives weighted means.
            const float total = walk(r, x, y, kind != 3, n, [&](size_t j, int P, float wt) {
                for (int c = 0; c < 3; ++c)
                    sum[c] += float(src[j * 3 + c]) * wt;
                psum += float(P) * wt;
            });
            const float L0 = float(P0) / 65535.0f;
            for (int c = 0; c < 3; ++c) {
                const float v = float(src[i * 3 + c]);
                const float c0 = v / 65535.0f;
                float o = 0.0f;
                if (kind == 0) {
                    const float a = p.p[1][0], m = sum[c] / total;
                    const float ex = 1.0f - a * 0.5f;
                    // The pixel is pushed away from the mean by 65535 · (distance / 65535)^(1 −
                    // a/2). At a = 1 the exponent is 0.5, so a distance of one unit moves the
                    // pixel by sqrt(65535) ≈ 256 units. A pixel below the mean goes down, and one
                    // above it goes up.
                    const float q = m > v ? v - 65535.0f * std::pow(float(int(m - v)) / 65535.0f, ex)
                                          : v + 65535.0f * std::pow(float(int(v - m)) / 65535.0f, ex);
                    // The strength mixes the pushed value with v and clamps it to 16 bits; the
                    // curve level J then mixes the result with the untouched value.
                    o = J * std::clamp((1.0f - a) * v + a * q, 0.0f, 65535.0f) + (1.0f - J) * v;
                } else if (kind == 1) {
                    // The contour slider's neutral point is 0.5, where S = 0; at 1.0 S is 1.5.
                    const float S = (p.p[1][0] - 0.5f) * 3.0f;
                    const float D = std::fabs(L0 - psum / total / 65535.0f);
                    // The gain is D · 20 · S · c0², so a channel at 0 stays 0 at any strength.
                    // Example: c0 = 0.5, D = 0.1, S = 1.5 gives 0.5 + 0.75 = 1.25, which is
                    // clipped to 1.
                    o = (J * std::clamp(c0 + D * 20.0f * S * c0 * c0, 0.0f, 1.0f) + (1.0f - J) * c0) * 65535.0f;
                } else if (kind == 2) {
                    // The contrast slider's neutral point is 0.25, where S = 0; at 1.0 S is 6.
                    const float S = (p.p[1][0] - 0.25f) * 8.0f;
                    const float m = sum[c] / total / 65535.0f, g = c0 - m;
                    const float gi = float(int(std::fabs(g) * 65535.0f)) / 65535.0f;
                    const float P = std::pow(gi, 1.0f + 4.0f * gi) * S;
                    // At S = 0, t is L0 and the output is c0 · L0 / (L0 + 0.001). On a flat grey g
                    // is 0, so the power term is 0 and t is L0/7 + 6m/7 at S = 6.
                    const float t = L0 * (1.0f - S / 7.0f) + m * S / 7.0f + (g >= 0.0f ? P : -P);
                    o = (J * std::clamp(c0 * t / (L0 + 0.001f), 0.0f, 1.0f) + (1.0f - J) * c0) * 65535.0f;
                } else {
                    const MP_ImageBloomSettings s = MP_imageBloomSettings(&p);
                    // A is the mean luminance around the pixel. K and N raise dark pixels by (1 −
                    // K) and scale the channel by sqrt(L0) / L0.
                    const float A = psum / total / 65535.0f, K = std::sqrt(L0), N = K / (L0 + 0.001f);
                    const float a = (N * c0 + (1.0f - K)) * A * (s.glow - s.tint[c]);
                    const float e = 1.7f * a * a * s.strength + (1.0f - s.strength) * c0;
                    // Only the upper end is clipped, at 1.0, before scaling back to 16 bits.
                    o = std::min(1.0f, (1.0f - J) * c0 + J * e) * 65535.0f;
                }
                // The conversion to int truncates, so the kernel may round differently; the test
                // that compares them allows a difference of 2.
                out[i * 3 + c] = uint16_t(int(o));
            }
        }
    return out;
}

using GlareBloom = EngineTest;

} // namespace

TEST_F(GlareBloom, VeilingGlareNeutralPointsAndItsTables)
{
    const int w = 40, h = 30;
    const Image16 src = randomImage(w, h, 3, 5000, 60000);
    // At strength 0 the pushed value q is weighted by 0, so the output stays within one unit of
    // the source.
    EXPECT_LE(maxDifference(runKernel(kGlare, src, w, h, *glareRecord(4, 0.0f)), src), 1);
    // The runner has no neutral rule for it.
    EXPECT_NE(MP_isKernelEffective(kGlare, glareRecord(4, 0.0f).get()), 0);
    // On a flat image every pixel equals its mean, so the distance is 0 and full strength changes
    // nothing.
    EXPECT_LE(maxDifference(runKernel(kGlare, flatImage(w, h, 23456), w, h, *glareRecord(4, 1.0f)),
                            flatImage(w, h, 23456)),
              1);
    // With the masking curve at 0, glare returns the source exactly, not the round trip.
    EXPECT_EQ(runKernel(kGlare, src, w, h, *glareRecord(4, 1.0f, 0.0f)), src);
    for (float a : {0.0f, 0.5f, 1.0f}) {
        runKernel(kGlare, src, w, h, *glareRecord(2, a));
        // The table entry for distance 0 is 0 at every strength, so a pixel at the mean is never
        // moved.
        EXPECT_EQ(MP_SharedLUT[0], 0.0f) << a;
    }
    // At 100 % the exponent is 0.5: one unit below the mean is 256 units.
    EXPECT_NEAR(MP_SharedLUT[1] * 65535.0f, 256.0f, 0.01f);
}

TEST_F(GlareBloom, ContourAndContrastNeutralPoints)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    const int w = 36, h = 28;
    const Image16 src = randomImage(w, h, 5, 3000, 62000);
    // Through the runner the neutral settings skip the kernels.
    for (auto [name, p1] : {std::pair{kContour, 0.5f}, std::pair{kContrast, 0.25f}}) {
        auto p = contourRecord(3, p1);
        // Filled with 7 as a sentinel: when the runner skips a kernel, nothing is written.
        Image16 dst(src.size(), 7);
        ::testing::internal::CaptureStdout();
        const int r = OpenCLManager::instance()->executeKernel(name, w, h, src.data(), dst.data(), 6, 6, p.get(), -1,
                                                               0.0f, 1.0f);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << name;
    }
    // Called directly, local contour at its neutral point is the round trip.
    EXPECT_EQ(runKernel(kContour, src, w, h, *contourRecord(3, 0.5f)), rt(src));
    EXPECT_LE(maxDifference(runKernel(kContour, flatImage(w, h, 30000), w, h, *contourRecord(3, 1.0f)),
                            flatImage(w, h, 30000)),
              1);
    // The red channel is cleared to check that the c0² factor keeps a zero channel at zero under
    // full contour.
    Image16 noRed = src;
    for (size_t i = 0; i < noRed.size(); i += 3)
        noRed[i] = 0;
    const Image16 contoured = runKernel(kContour, noRed, w, h, *contourRecord(3, 1.0f));
    for (size_t i = 0; i < contoured.size(); i += 3)
        ASSERT_EQ(contoured[i], 0);
    EXPECT_FLOAT_EQ(MP_localContourChannel(0.5f, 0.1f, 1.5f), 1.0f);  // 1.25 clipped
    EXPECT_FLOAT_EQ(MP_localContourChannel(0.5f, 0.1f, -1.5f), 0.0f); // -0.25 clipped
    // 0.5 + 0.02 · 20 · 1.5 · 0.25 = 0.65, below the clip.
    EXPECT_NEAR(MP_localContourChannel(0.5f, 0.02f, 1.5f), 0.65f, 1e-6f);

    // Colour contrast at S = 0 scales by L0 / (L0 + 0.001): a dark grey loses 9 %.
    const Image16 dark = flatImage(w, h, 655);
    const Image16 darker = runKernel(kContrast, dark, w, h, *contourRecord(3, 0.25f));
    // 655 / 65535 ≈ 0.01, so the expected ratio is 0.01 / 0.011 ≈ 0.909.
    EXPECT_NEAR(double(darker[0]) / 655.0, 0.01 / 0.011, 0.003);
    const Image16 grey = flatImage(w, h, 30000);
    const Image16 same = runKernel(kContrast, grey, w, h, *contourRecord(3, 1.0f));
    for (size_t i = 0; i < same.size(); ++i)
        ASSERT_NEAR(double(same[i]), 30000.0 * (30000.0 / 65535.0) / (30000.0 / 65535.0 + 0.001), 6.0);
    for (const char* name : {kContour, kContrast})
        EXPECT_EQ(runKernel(name, src, w, h, *contourRecord(3, 1.0f, 0.0f)), rt(src)) << name;
}

TEST_F(GlareBloom, BloomNeutralPointsAndSettings)
{
    const int w = 36, h = 28;
    const Image16 src = randomImage(w, h, 6, 3000, 62000);
    // Bloom at strength 0 is one the runner skips; called directly, it gives the round trip.
    EXPECT_EQ(MP_isKernelEffective(kBloom, bloomRecord(3, 0.0f).get()), 0);
    EXPECT_EQ(runKernel(kBloom, src, w, h, *bloomRecord(3, 0.0f)), rt(src));
    auto zero = bloomRecord(0, 0.5f);
    // The radius slider is forced to 0, its catalogue minimum, to check that the settings clamp
    // the kernel size to 1 and the weight scale to 1.
    zero->p[0][0] = 0.0f;
    const MP_ImageBloomSettings s0 = MP_imageBloomSettings(zero.get());
    EXPECT_EQ(s0.kernelSize, 1);
    EXPECT_EQ(s0.weightScale, 1.0f);
    EXPECT_NEAR(MP_imageBloomSettings(bloomRecord(3, 0.5f).get()).kelvin, 7000.0f, 0.01f);
    EXPECT_EQ(runKernel(kBloom, src, w, h, *bloomRecord(3, 1.0f, 0.0f)), rt(src));
    const Image16 flat = runKernel(kBloom, flatImage(w, h, 25000), w, h, *bloomRecord(3, 1.0f));
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_EQ(flat[i], flat[i % 3]) << i / 3; // every pixel as the first
    EXPECT_NE(flat[0], 25000);
}

TEST_F(GlareBloom, NeonColourMatchAndDarkening)
{
    const float tone[3] = {1.0f, 0.2f, 0.2f}, red[3] = {1.0f, 0.0f, 0.0f};
    const uint16_t grey[3] = {32768, 32768, 32768}, reddish[3] = {60000, 12000, 12000};
    // The score is the highest for a colour near the tone. A grey scores low against a tinted tone
    // and 0 against pure red, and a colour of a different hue scores 0.
    EXPECT_EQ(MP_neonColourMatch(tone, grey), 544);
    EXPECT_EQ(MP_neonColourMatch(tone, reddish), 32752);
    EXPECT_EQ(MP_neonColourMatch(red, grey), 0);
    const uint16_t far[3] = {10000, 60000, 10000};
    EXPECT_EQ(MP_neonColourMatch(tone, far), 0);

    const int w = 30, h = 20;
    const Image16 src = randomImage(w, h, 8, 0, 65535);
    EXPECT_EQ(runKernel(kNeon, src, w, h, *neonRecord(0.0f, 0.0f)), rt(src));
    const Image16 dark = runKernel(kNeon, src, w, h, *neonRecord(0.0f, 0.6f));
    // With strength 0, darkening alone raises each sample to the power 0.6² · 10 + 1 = 4.6. For
    // example, 32768 becomes about 65535 · 0.5^4.6 ≈ 2702.
    const float x = 0.6f * 0.6f * 10.0f + 1.0f;
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(double(dark[i]), std::floor(65535.0 * std::pow(double(src[i]) / 65535.0, double(x))), 1.0) << i;
}

TEST_F(GlareBloom, FootprintKernelsAgreeWithTheScalarReference)
{
    const int w = 48, h = 32;
    const Image16 src = randomImage(w, h, 12, 2000, 63000);
    struct Case
    {
        const char* name;
        int kind;
        float strength;
    };
    const Case cases[] = {{kGlare, 0, 0.8f}, {kContour, 1, 0.9f}, {kContrast, 2, 0.6f}, {kBloom, 3, 0.7f}};
    for (const Case& c : cases)
        for (int k : {4, 9})
            for (int pano : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.name << " k " << k << " panorama " << pano);
                // The curve level 0.8 makes both the kernel and the reference mix 80 % effect with
                // 20 % source.
                auto p = c.kind == 3 ? bloomRecord(k, c.strength, 0.8f) : footprintRecord(k, c.strength, 2, 3, 0.8f);
                // Panorama mode is global, so it is reset before the next case; the reference gets
                // the same choice as an argument.
                MP_UI_SetPanoramaMode(pano);
                const Image16 out = runKernel(c.name, src, w, h, *p);
                MP_UI_SetPanoramaMode(0);
                EXPECT_LE(maxDifference(out, reference(c.kind, src, w, h, *p, pano == 1, k)), 2);
            }
}

TEST_F(GlareBloom, SameBytesEverywhereAndBlendingKeepsOutsidePixels)
{
    const int w = 44, h = 30;
    const Image16 src = randomImage(w, h, 14, 2000, 63000);
    struct Case
    {
        const char* name;
        // The record is built anew for each run, so every run starts from an identical record.
        std::function<std::unique_ptr<MP_Params>()> record;
        int comboSlot, geometrySlot;
    };
    const Case cases[] = {
        {kGlare, [] { return glareRecord(5, 0.7f, 0.9f); }, 3, 4},
        {kContour, [] { return contourRecord(5, 0.9f, 0.9f); }, 3, 4},
        {kContrast, [] { return contourRecord(5, 0.6f, 0.9f); }, 3, 4},
        {kBloom, [] { return bloomRecord(5, 0.7f, 0.9f); }, 4, 5},
        {kNeon, [] { return neonRecord(0.7f, 0.3f); }, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            EXPECT_TRUE(kit::sameForEveryRun(c.name, src, w, h, [&] { return *c.record(); }));
        }
        MP_UI_SetPanoramaMode(0);
        auto p = c.record();
        // Element 0 of the blend slot is the blend mode and element 1 its opacity; mode 12 at 60 %
        // checks blending other than the default.
        p->p[c.comboSlot][0] = 12.0f;
        p->p[c.comboSlot][1] = 60.0f;
        addAreaMask(*p, c.geometrySlot, 0.5f, 0.5f, 0.2f);
        EXPECT_TRUE(kit::sameForEveryRun(c.name, src, w, h, [&] {
            auto q = c.record();
            q->p[c.comboSlot][0] = 12.0f;
            q->p[c.comboSlot][1] = 60.0f;
            addAreaMask(*q, c.geometrySlot, 0.5f, 0.5f, 0.2f);
            return *q;
        }));
        const Image16 out = runKernel(c.name, src, w, h, *p);
        // The geometry is prepared for this image size before its per-pixel opacity is read.
        ASSERT_EQ(MP_prepareGeometry(w, h, c.geometrySlot, p.get()), MP_SUCCESS);
        int outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!(MP_calcGeometryMethodOpacity(x, y, w, h, c.geometrySlot, p.get()) > 0.0f)) {
                    ++outside;
                    const size_t i = (size_t(y) * w + x) * 3;
                    ASSERT_TRUE(std::equal(&src[i], &src[i] + 3, &out[i])) << x << "," << y;
                }
        // The mask must leave some pixels outside, or the byte check above proves nothing; the
        // next line checks that the effect changed something.
        EXPECT_GT(outside, 0);
        EXPECT_NE(out, src);
    }
}

TEST_F(GlareBloom, NeonGlowWrapsAroundInPanoramaMode)
{
    const int w = 60, h = 40;
    // A red patch at the left edge and top rows on grey.
    const Image16 src = kit::make(w, h, [](int x, int y, int c) {
        return (x < 3 && y < 3) ? (c == 0 ? 60000 : 12000) : 20000;
    });
    const Image16 flat = runKernel(kNeon, src, w, h, *neonRecord(1.0f, 0.0f));
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = runKernel(kNeon, src, w, h, *neonRecord(1.0f, 0.0f));
    MP_UI_SetPanoramaMode(0);
    // The far corner sees the glow only when the blur wraps at all four edges.
    const size_t corner = (size_t(h - 1) * w + (w - 1)) * 3;
    // The patch touches only the left and top edges, so the bottom-right corner can gain glow only
    // when the blur wraps both horizontally and vertically.
    EXPECT_GT(wrapped[corner], flat[corner]);
}

TEST_F(GlareBloom, AbortAndMissingMemoryLeaveTheDestination)
{
    // InAFreshProcess is false in the parent, which only checks the child's result.
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    const int w = 30, h = 20;
    const Image16 src = randomImage(w, h, 2, 1000, 64000);
    const std::pair<const char*, std::unique_ptr<MP_Params>> calls[] = {
        {kGlare, glareRecord(3, 0.5f)},  {kContour, contourRecord(3, 0.9f)}, {kContrast, contourRecord(3, 0.6f)},
        {kBloom, bloomRecord(3, 0.5f)}, {kNeon, neonRecord(0.5f, 0.1f)}};
    for (const auto& [name, record] : calls) {
        // The abort flag is raised before the call, so every kernel must stop and return
        // MP_ABORTED without touching the sentinel-filled output.
        MP_UI_SetAbort(1);
        int r = 0;
        const Image16 out = runKernel(name, src, w, h, *record, &r);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << name;
    }

    // Four million pixels: the planes need 8 MB, the scratch images 24 MB or more.
    constexpr int W = 4, H = 1000000;
    const Image16 big(size_t(W) * H * 3, 30000);
    // The pool's threads are started before the limit: a thread cannot be had under it.
    for (const auto& [name, record] : calls)
        runKernel(name, src, w, h, *record);
    for (int withMap : {0, 1})
        for (const auto& [name, record] : calls) {
            SCOPED_TRACE(name);
            // Each kernel is run both with and without option bit 0x100.
            MP_UI_SetOptionBits(withMap ? 0x100 : 0);
            Image16 dst(big.size(), 7);
            bool limited = false;
            const int r = kit::withLimitedMemory(4u << 20, &limited, [&] {
                return MP_CalcKernelByName(name, W, H, big.data(), dst.data(), 6, 6, record.get(), -1, 0.0f, 1.0f);
            });
            MP_UI_SetOptionBits(0);
            // Without an address-space limit the out-of-memory path cannot be forced, so the test
            // skips.
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            EXPECT_EQ(r, MP_OUTOFMEMORY);
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
        }

    // Neon's blur temporary missing, its plane at hand: a failure, nothing written.
    ASSERT_NE(MP_GetBuffer(big.size() * 2), nullptr);
    MP_FreeBlurTemporary();
    Image16 dst(big.size(), 7);
    const auto neon = neonRecord(0.5f, 0.1f);
    int r = 0;
    {
        // The limit is scoped: it is lifted when this block ends, before the checks.
        AddressSpaceLimit limit(2u << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = MP_CalcKernelByName(kNeon, W, H, big.data(), dst.data(), 6, 6, neon.get(), -1, 0.0f, 1.0f);
    }
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
}

TEST_F(GlareBloom, AnEmptyFootprintKeepsTheSourcePixel)
{
    // One row, k = 1 on a loop step of 2: the only row offset on the grid that
    // starts at -1 is +1, outside the image, so no sample carries weight.
    const int w = 9, h = 1;
    const Image16 src = randomImage(w, h, 15, 1000, 64000);
    for (auto [name, combo, spline] : {std::tuple{kGlare, 3, 2}, std::tuple{kContour, 3, 2},
                                       std::tuple{kContrast, 3, 2}, std::tuple{kBloom, 4, 3}}) {
        auto p = footprintRecord(1, 0.9f, spline, combo);
        // With h = 1 and loop step 2, no footprint sample lands inside the image, so the kernels
        // must fall back to the source pixel.
        p->loopstep = 2;
        for (int blend : {0, 1}) {
            p->p[combo][1] = blend ? 60.0f : 100.0f;
            // The source must come back exactly, not as a round trip, at both full and partial
            // opacity.
            EXPECT_EQ(runKernel(name, src, w, h, *p), src) << name << " blend " << blend;
        }
    }
}

} // namespace glare_bloom_test
