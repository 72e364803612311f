// Variance denoise, iterative denoise and gradient HD sharpen and soften:
// neutral settings, a scalar reference of the variance window, what each does
// to an image, progress, the caller's record, independence of threads, bands
// and buffers, and failures.
#include "DenoiseTestSupport.h"

#include "engine/core/MP_Tables.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_LUT.h"

#include <QThreadPool>

#include <cmath>
#include <cstring>
#include <memory>

namespace denoise_compound_test {

namespace {
using kit::Image;

// These are the four kernel names that MP_CalcKernelByName accepts in these tests, and
// kAllCompound lists each of them once so the shared tests can loop over all four.
constexpr const char* kVariance = "MP_calcPixelDeNoiseVariance";
constexpr const char* kIterative = "MP_calcPixelDeNoiseIterative";
constexpr const char* kGradSharpen = "MP_calcPixelGradientHDSharpen";
constexpr const char* kGradSoften = "MP_calcPixelGradientSoften";
const char* const kAllCompound[] = {kVariance, kIterative, kGradSharpen, kGradSoften};

// The record's common part with the footprint the kernel runner fills for
// radius slider `radius` (x 50 pixels).
std::unique_ptr<MP_Params> compoundBase(float radius)
{
    // The test pins the scaling factors at 1 so that a radius slider value times 50 is the pixel
    // radius the kernels use, and the footprint below is built from that same radius.
    auto p = std::make_unique<MP_Params>(dn::baseRecord());
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    // Slot 0 holds the radius slider for every one of the four records, and both the kernels and
    // varianceReference read it from here.
    p->p[0][0] = radius;
    // The width is at least 1, so slider 0 still gets a one-pixel footprint; slider 0.04 gives
    // int(2.0) = 2, which is the R = 2 that the gradient tests rely on.
    MP_calcKernelWidths(std::max(1, int(radius * 50.0f)), p.get());
    return p;
}

// "Entrauschen (Varianz)": radius, "Schärfe", spline, layer, masks in slot 4.
std::unique_ptr<MP_Params> varianceRecord(float radius, float softness, float curve = 1.0f, float mode = 0.0f,
                                          float opacity = 100.0f)
{
    auto p = compoundBase(radius);
    p->p[1][0] = softness;
    // The reference reads this slot as the mix weight m for each luminance, so curve 0 gives m = 0
    // and leaves every pixel unchanged; that is what the copy test expects.
    dn::flatSpline(*p, 2, curve);
    p->p[3][0] = mode;
    // The layer slot holds the mode in [0] and the opacity in percent in [1], and the reference
    // scales the opacity by 0.01.
    p->p[3][1] = opacity;
    return p;
}

// "Entrauschen (Iterativ)": radius, "Iterationen", "Schärfe", spline, layer, masks in slot 5.
std::unique_ptr<MP_Params> iterativeRecord(float radius, float iterations, float sharpness, float curve = 1.0f,
                                           float mode = 0.0f, float opacity = 100.0f)
{
    auto p = compoundBase(radius);
    p->p[1][0] = iterations;
    p->p[2][0] = sharpness;
    // The iterative record shifts everything up one slot from the variance record: its spline is
    // in slot 3 and its layer in slot 4.
    dn::flatSpline(*p, 3, curve);
    p->p[4][0] = mode;
    p->p[4][1] = opacity;
    return p;
}

// The gradient HD operators: radius, "Konturen", "Stärke", "Qualität", spline, layer, masks in slot 6.
std::unique_ptr<MP_Params> gradientRecord(float radius, float contours, float strength, float mode = 0.0f,
                                          float opacity = 100.0f)
{
    auto p = compoundBase(radius);
    p->p[1][0] = contours;
    p->p[2][0] = strength;
    // The quality slider is held at one value in every gradient record, so only contours and
    // strength vary between tests.
    p->p[3][0] = 0.223f;
    dn::flatSpline(*p, 4, 1.0f);
    p->p[5][0] = mode;
    p->p[5][1] = opacity;
    return p;
}

// Each kernel's record at moderate settings, plain or blending (mode 12 at
// 60 % with an area mask over the left half).
std::unique_ptr<MP_Params> compoundRecord(const std::string& name, bool blend)
{
    // The blending case uses layer mode 12 at 60 %, and the plain case uses mode 0 at full
    // opacity.
    const float mode = blend ? 12.0f : 0.0f, opacity = blend ? 60.0f : 100.0f;
    std::unique_ptr<MP_Params> p;
    // The mask slot is always one past the layer slot: 4, 5 or 6 depending on the kernel.
    int slot = 0;
    if (name == kVariance) {
        p = varianceRecord(0.06f, 0.7f, 1.0f, mode, opacity);
        // The wavy spline makes the mix weight depend on luminance, so blending is checked across
        // varied weights; the gradient records keep their flat spline.
        dn::wavySpline(*p, 2);
        slot = 4;
    } else if (name == kIterative) {
        p = iterativeRecord(0.06f, 0.334f, 0.6f, 1.0f, mode, opacity);
        dn::wavySpline(*p, 3);
        slot = 5;
    } else {
        p = gradientRecord(0.06f, 0.5f, 0.75f, mode, opacity);
        slot = 6;
    }
    if (blend)
        dn::leftHalfMask(*p, slot);
    return p;
}

// Luminance weights .25, .5, .25: on grey the float luminance equals the plane's.
void evenWeights(MP_Params& p)
{
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
}

bool compoundAll(const Image& img, uint16_t v)
{
    // This is true only when every sample of every channel equals v; the failure tests use it to
    // show that a destination pre-filled with 7 was never written.
    return std::all_of(img.begin(), img.end(), [v](uint16_t s) { return s == v; });
}

// The function returns the population standard deviation of channel c over the half-open rectangle
// [x0,x1) by [y0,y1), computed as the root of the mean of squares minus the squared mean.
double compoundDeviation(const Image& img, int w, int x0, int x1, int y0, int y1, int c)
{
    double sum = 0, sq = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = kit::at(img, w, x, y)[c];
            sum += v;
            sq += v * v;
            n += 1;
        }
    const double mean = sum / n;
    // The clamp at zero absorbs rounding that can push the difference slightly below zero on flat
    // regions.
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

// The variance denoise from its definition: the plane, the tables (a
// negative difference reads the entries of its magnitude), the whole window
// sample by sample, the per-pixel steps; area-mask opacities from the
// preparation the kernel call made.
Image varianceReference(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool blend, bool masks)
{
    // The radius is clamped to 1..500: slider 0 gives 1, and the upper bound matches the 500
    // offset used to index p.lx below.
    const int o = std::clamp(int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    // rs scales the squared distance onto the exp table. For o = 5, rs = 1310.7, so an offset of
    // (5,0) reads entry 32767 and the corner (5,5) reaches 65535, the last entry.
    const float rs = 65535.0f / (2.0f * float(o) * float(o));
    // The softness slider 0..1 becomes an exponent of 0.001..1; for example, 0.6 gives 0.6004, and
    // full softness gives exactly 1.
    const float e = p.p[1][0] * 0.999f + 0.001f;
    const std::vector<float> curve = ref::splineTable(p.p[2]);
    const std::vector<int> plane = ref::plane(src, w, h, p);
    // Taking the magnitude makes a darker neighbour weigh the same as a brighter one with the same
    // difference, which is the table symmetry checked in the tables test.
    auto power = [&](int d) { return std::pow(float(std::abs(d)) * (1.0f / 65535.0f), e); };
    // The range weight is the inverse of the normalised difference plus 0.05: d = 0 gives 20, and
    // d = 65535 gives about 0.952.
    auto range = [](int d) { return 1.0f / (float(std::abs(d)) * (1.0f / 65535.0f) + 0.05f); };
    auto radial = [&](int kx, int ky) {
        const float v = float(kx * kx + ky * ky) * rs;
        // Scaled distances at or beyond the table end all read the last entry.
        return MP_ExpTable[v < 65535.0f ? int(v) : 65535];
    };
    const ref::Geometry geo{w, h, panorama};
    const int mode = int(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* v = &src[i * 3];
            uint16_t* dst = &out[i * 3];
            // Outside blending the opacity is always 1. With blending, a pixel whose mask opacity
            // is not above zero, including NaN, is copied unchanged.
            const float a = blend ? ref::maskOpacity(masks, x, y, geo, 4, p) : 1.0f;
            if (!(a > 0.0f)) {
                dst[0] = v[0], dst[1] = v[1], dst[2] = v[2];
                continue;
            }
            const int c = plane[i];
            float sw = 0, sa = 0, sr = 0, sg = 0, sb = 0;
            // Rows are always clipped to the image, and only columns wrap in panorama mode. Row ky
            // takes its half-width from p.lx at ky + 500, clamped to 0..500.
            for (int ky = std::max(-o, -y); ky <= std::min(o, h - 1 - y); ++ky) {
                const int L = std::clamp(int(p.lx[ky + 500]), 0, 500);
                const int k0 = panorama ? -L : std::max(-L, -x), k1 = panorama ? L : std::min(L, w - 1 - x);
                for (int kx = k0; kx <= k1; ++kx) {
                    // The double modulo keeps negative columns in range; for example, x + kx = -2
                    // with w = 48 reads column 46.
                    const size_t j = size_t(y + ky) * size_t(w) + size_t(((x + kx) % w + w) % w);
                    const int d = plane[j] - c;
                    const float wt = range(d) * radial(kx, ky);
                    sw += wt;
                    sa += wt * power(d);
                    sr += wt * float(src[j * 3]);
                    sg += wt * float(src[j * 3 + 1]);
                    sb += wt * float(src[j * 3 + 2]);
                }
            }
            // var is the weighted mean of |d|^e over the window, which lies between 0 and 1, and A
            // holds the weighted mean colour.
            const float var = sa / sw;
            const float A[3] = {sr / sw, sg / sw, sb / sw};
            const float m = curve[size_t(c)];
            if (!blend) {
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = uint16_t(int((1.0f - m) * float(v[ch]) + m * (A[ch] * (1.0f - var) + var * float(v[ch]))));
                continue;
            }
            // The blending path works in unit range, so A is divided by 65535 to match S before
            // ref::tail applies the mode, the opacity and the mask.
            const float S[3] = {float(v[0]) * ref::kUnit, float(v[1]) * ref::kUnit, float(v[2]) * ref::kUnit};
            float M[3];
            for (int ch = 0; ch < 3; ++ch)
                M[ch] = m * ((1.0f - var) * A[ch] / 65535.0f + var * S[ch]) + (1.0f - m) * S[ch];
            ref::tail(S, M, mode, opacity, a, dst);
        }
    return out;
}

// The record the gradient HD kernels hand the local contrast.
std::unique_ptr<MP_Params> gradientLocalContrastRecord(const MP_Params& p, bool sharpen)
{
    // The local contrast works on a copy, so the caller's record is not touched. Its footprint is
    // rebuilt from the scaling factors alone, which gives 50 pixels at the factors compoundBase
    // sets, not from the 0.1 slider.
    auto lc = std::make_unique<MP_Params>(p);
    lc->p[0][0] = 0.1f;
    MP_calcKernelWidths(int(p.previewscalingfactor * 50.0f * p.unit_kernel_multiplier), lc.get());
    // Slider 1 is 1 for sharpen and 0 for soften. Slot 2 receives the gradient spline from slot 4,
    // the layer is normal at full opacity, and the mask slot is cleared.
    lc->p[1][0] = sharpen ? 1.0f : 0.0f;
    std::memcpy(lc->p[2], p.p[4], sizeof lc->p[2]);
    lc->p[3][0] = 0.0f;
    lc->p[3][1] = 100.0f;
    std::memset(lc->p[4], 0, sizeof lc->p[4]);
    return lc;
}

} // namespace

using DenoiseCompound = EngineTest;

// ---- variance denoise ------------------------------------------------------------------

TEST_F(DenoiseCompound, VarianceSplineZeroCopiesAndAConstantImageStays)
{
    constexpr int W = 37, H = 23;
    const Image src = kit::random(W, H, 3);
    // With the spline at 0, the result must be a bit-exact copy of random input.
    EXPECT_EQ(kit::run(kVariance, src, W, H, *varianceRecord(0.2f, 0.25f, 0.0f)), src);
    const Image flat = kit::constant(W, H, 31000, 12000, 50000);
    // On a constant image every neighbour has d = 0 and the window mean equals the pixel, so only
    // rounding may differ.
    EXPECT_LE(kit::maxDiff(kit::run(kVariance, flat, W, H, *varianceRecord(0.2f, 0.25f)), flat), 1);
}

TEST_F(DenoiseCompound, VarianceMatchesItsScalarReference)
{
    constexpr int W = 48, H = 32;
    const Image src = kit::noise(W, H, 21, 30000, 6000.0);
    // Radius slider 0 gives o = 1, 0.1 gives o = 5.
    for (float radius : {0.0f, 0.1f})
        for (bool panorama : {false, true})
            for (bool blend : {false, true}) {
                auto p = varianceRecord(radius, 0.6f, 1.0f, blend ? 12.0f : 0.0f, blend ? 60.0f : 100.0f);
                // The reference reads p.lx directly, so the kernel and the reference share these
                // widths.
                MP_calcKernelWidths(std::max(1, int(radius * 50.0f)), p.get());
                dn::wavySpline(*p, 2);
                if (blend)
                    dn::leftHalfMask(*p, 4);
                // Panorama is global state, so it is reset to 0 after each run and later cases and
                // tests see plain mode.
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                const Image out = kit::run(kVariance, src, W, H, *p);
                const Image want = varianceReference(src, W, H, *p, panorama, blend, blend);
                MP_UI_SetPanoramaMode(0);
                // A tolerance of 1 allows for float summation order between the kernel and the
                // reference.
                EXPECT_LE(kit::maxDiff(out, want), 1) << "radius " << radius << " panorama " << panorama << " blend " << blend;
            }
}

TEST_F(DenoiseCompound, VarianceAtFullSoftnessHalvesFlatNoise)
{
    constexpr int W = 64, H = 48;
    const Image src = kit::noise(W, H, 5, 30000, 800.0);
    // Full softness gives the exponent 1, and the test expects the spread of each channel to fall
    // below half the source's.
    const Image out = kit::run(kVariance, src, W, H, *varianceRecord(0.1f, 1.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(compoundDeviation(out, W, 0, W, 0, H, c), 0.5 * compoundDeviation(src, W, 0, W, 0, H, c)) << c;
}

TEST_F(DenoiseCompound, VarianceTablesReadADarkerNeighbourAtItsMagnitude)
{
    const auto p = varianceRecord(0.1f, 0.5f);
    // The smoothing tables are global and centred at 65536, so entry 65536 + d holds difference d.
    // A holds the reference's range weight (1/0.05 = 20 at d = 0) and B its power term (0 at d =
    // 0, 1 at full scale).
    MP_calcImageSmoothTables(0.5f, p.get(), 4);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536], 20.0f);
    EXPECT_EQ(MP_DiffTableA[65536 - 1], MP_DiffTableA[65536 + 1]);
    EXPECT_EQ(MP_DiffTableB[65536 - 1], MP_DiffTableB[65536 + 1]);
    EXPECT_EQ(MP_DiffTableB[65536], 0.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableB[65536 + 65535], 1.0f);
}

// ---- iterative denoise -----------------------------------------------------------------

TEST_F(DenoiseCompound, IterativeCountsItsIterationsAndReportsIntoItsHalves)
{
    constexpr int W = 24, H = 16;
    const Image src = kit::noise(W, H, 9, 30000, 2000.0);
    struct Case
    {
        float slider;
        int iterations;
    };
    // The iterations slider maps to counts: 0 gives 1, 1 gives 10, and 0.334 gives 4.
    for (const Case& k : {Case{0.0f, 1}, Case{1.0f, 10}, Case{0.334f, 4}}) {
        const auto p = iterativeRecord(0.04f, k.slider, 0.5f);
        Image out(src.size());
        kit::ProgressRecorder rec(5);
        // The last two arguments are 0.2 and 0.4. The test expects the pre-pass to report within
        // 0.2..0.4 and the iterations to step evenly from 0.4 to 0.6; with 4 iterations the steps
        // are 0.45, 0.5, 0.55 and 0.6.
        ASSERT_EQ(MP_CalcKernelByName(kIterative, W, H, src.data(), out.data(), 6, 6, p.get(), 5, 0.2f, 0.4f),
                  MP_SUCCESS);
        ASSERT_GE(rec.fractions.size(), size_t(k.iterations) + 1);
        // The iteration reports are the last k.iterations entries, and everything before them
        // belongs to the pre-pass.
        const size_t first = rec.fractions.size() - size_t(k.iterations);
        for (size_t i = 0; i < first; ++i) {
            EXPECT_GE(rec.fractions[i], 0.2f);
            EXPECT_LE(rec.fractions[i], 0.4f + 1e-6f);
        }
        for (int j = 0; j < k.iterations; ++j)
            EXPECT_NEAR(rec.fractions[first + size_t(j)], 0.4f + 0.2f * float(j + 1) / float(k.iterations), 1e-6f)
                << k.slider << " iteration " << j;
    }
}

TEST_F(DenoiseCompound, IterativeAtSharpnessZeroIsTheRoundTrippedPrePass)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::noise(W, H, 14, 28000, 4000.0);
    const auto p = iterativeRecord(0.08f, 0.5f, 0.0f);
    const auto pre = varianceRecord(0.08f, 0.0f);
    // With sharpness 0, the iterative result must equal kit::rt applied to a variance pass at
    // softness 0 with the same radius.
    EXPECT_EQ(kit::run(kIterative, src, W, H, *p), kit::rt(kit::run(kVariance, src, W, H, *pre)));
}

TEST_F(DenoiseCompound, IterativeSmoothsNoiseMoreThanThePrePassAlone)
{
    constexpr int W = 48, H = 40;
    const Image src = kit::noise(W, H, 15, 30000, 1500.0);
    const Image pre = kit::run(kVariance, src, W, H, *varianceRecord(0.04f, 0.8f));
    const Image out = kit::run(kIterative, src, W, H, *iterativeRecord(0.04f, 0.5f, 0.8f));
    // Only the green channel's spread is compared.
    EXPECT_LT(compoundDeviation(out, W, 0, W, 0, H, 1), compoundDeviation(pre, W, 0, W, 0, H, 1));
}

// ---- gradient HD sharpen and soften ------------------------------------------------------

TEST_F(DenoiseCompound, GradientStrengthZeroReturnsTheSource)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::random(W, H, 6);
    for (const char* name : {kGradSharpen, kGradSoften})
        EXPECT_EQ(kit::run(name, src, W, H, *gradientRecord(0.125f, 0.5f, 0.0f)), src) << name;
}

TEST_F(DenoiseCompound, GradientOnAConstantImage)
{
    constexpr int W = 30, H = 20;
    const Image src = kit::constant(W, H, 31000, 20000, 9000);
    auto p = gradientRecord(0.125f, 0.5f, 0.75f);
    // Luminance from red alone gives a constant plane, so there are no gradients anywhere.
    p->lumr = 1.0f, p->lumg = 0.0f, p->lumb = 0.0f;
    EXPECT_EQ(kit::run(kGradSharpen, src, W, H, *p), src);
    // Soften: the mask is 65535 everywhere, the local contrast mixed in by 0.75.
    const auto lcRecord = gradientLocalContrastRecord(*p, false);
    const Image lc = kit::run("MP_calcPixelLocalContrast", src, W, H, *lcRecord);
    // This is the 14-bit mix factor: the full mask shifted to 16383, times 12288, shifted by 14,
    // gives 12287 of 16384, about 0.75.
    const int m = ((65535 >> 2) * int(0.75f * 16384.0f)) >> 14;
    Image want(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        want[i] = uint16_t((int(lc[i]) * m + int(src[i]) * (16384 - m)) >> 14);
    EXPECT_EQ(kit::run(kGradSoften, src, W, H, *p), want);
}

TEST_F(DenoiseCompound, GradientStepIsSharpenedAtTheEdgeAndSoftenedAwayFromIt)
{
    constexpr int W = 160, H = 12, At = 80;
    const Image src = kit::stepEdge(W, H, At, 15000, 45000);
    auto p = gradientRecord(0.04f, 0.5f, 1.0f); // R = 2
    // Equal weights make the luminance plane follow the grey step exactly.
    evenWeights(*p);
    const Image sharp = kit::run(kGradSharpen, src, W, H, *p);
    const Image soft = kit::run(kGradSoften, src, W, H, *p);
    auto changed = [&](const Image& img, int x) {
        for (int y = 0; y < H; ++y)
            if (kit::at(img, W, x, y)[0] != kit::at(src, W, x, y)[0])
                return true;
        return false;
    };
    // Sharpen must alter at least one of the two columns beside the edge, while soften must leave
    // both of them alone.
    EXPECT_TRUE(changed(sharp, At - 1) || changed(sharp, At));
    EXPECT_FALSE(changed(soft, At - 1));
    EXPECT_FALSE(changed(soft, At));
    bool softChangedFar = false;
    for (int x = 0; x < W; ++x)
        if (std::abs(x - At) > 4) {
            EXPECT_FALSE(changed(sharp, x)) << x;
            softChangedFar = softChangedFar || changed(soft, x);
        }
    EXPECT_TRUE(softChangedFar);
}

TEST_F(DenoiseCompound, GradientRunsOnOneRow)
{
    constexpr int W = 90;
    const Image src = kit::stepEdge(W, 1, 45, 10000, 50000);
    auto p = gradientRecord(0.04f, 0.5f, 1.0f);
    evenWeights(*p);
    for (const char* name : {kGradSharpen, kGradSoften}) {
        // r starts at -99 so the check shows that the runner actually stored a result.
        int r = -99;
        kit::run(name, src, W, 1, *p, false, &r);
        EXPECT_EQ(r, MP_SUCCESS) << name;
    }
    const Image sharp = kit::run(kGradSharpen, src, W, 1, *p);
    // Sharpening moves the pair of pixels at the edge, so their sum no longer equals the two
    // plateau values.
    EXPECT_NE(kit::at(sharp, W, 44, 0)[0] + kit::at(sharp, W, 45, 0)[0], 10000 + 50000);
    EXPECT_EQ(kit::at(sharp, W, 5, 0)[0], 10000);
}

TEST_F(DenoiseCompound, GradientFillsEveryOffsetItsFootprintReaches)
{
    // R = 2: the footprint's rows reach three columns, one beyond the radius.
    constexpr int W = 40, H = 30;
    const Image src = kit::random(W, H, 17, 10000, 50000);
    const auto p = gradientRecord(0.04f, 0.5f, 0.9f);
    // With a radius of 2, the widest footprint row reaches 3 columns.
    ASSERT_EQ(p->lx_max, 3);
    for (const char* name : {kGradSharpen, kGradSoften}) {
        Image first;
        // The global distance-weight tables are filled with different junk before each run;
        // identical output shows that the kernels write every entry they read for this footprint.
        for (float garbage : {0.0f, 1000.0f, -77.0f}) {
            std::fill(std::begin(MP_DistanceWeights), std::end(MP_DistanceWeights), garbage);
            std::fill(std::begin(MP_DistanceWeightsAbs), std::end(MP_DistanceWeightsAbs), garbage);
            const Image out = kit::run(name, src, W, H, *p);
            if (first.empty())
                first = out;
            EXPECT_EQ(out, first) << name << " " << garbage;
        }
    }
}

// ---- all four --------------------------------------------------------------------------

TEST_F(DenoiseCompound, TheCallersRecordIsLeftAsItWas)
{
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 8);
    for (const char* name : kAllCompound)
        for (bool blend : {false, true}) {
            const auto p = compoundRecord(name, blend);
            // memcmp compares the whole record byte for byte, including the spline and mask slots.
            const MP_Params before = *p;
            kit::run(name, src, W, H, *p);
            EXPECT_EQ(std::memcmp(&before, p.get(), sizeof before), 0) << name << " " << blend;
        }
}

TEST_F(DenoiseCompound, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 33, H = 41;
    const Image src = kit::noise(W, H, 12, 25000, 3000.0);
    for (const char* name : kAllCompound)
        for (bool blend : {false, true})
            EXPECT_TRUE(kit::sameForEveryRun(name, src, W, H, [&] { return *compoundRecord(name, blend); }))
                << name << (blend ? " blend" : "");
}

TEST_F(DenoiseCompound, MissingMemoryLeavesTheDestination)
{
    // Buffers above 32 MB come fresh from the system. The variance needs a
    // plane (35 MB) and the scratch buffer (105 MB); the iterative denoise
    // its work buffer (245 MB), then the pre-pass's; the gradient kernels
    // their three buffers (210 MB), then the local contrast's.
    constexpr int W = 4600, H = 3800;
    // The image has 4600 × 3800 × 3 samples, all set to 1000.
    const Image src(size_t(W) * H * 3, 1000);
    struct Case
    {
        const char* name;
        size_t headroomMB;
    };
    // The gradient kernels run bands before the local contrast fails: the
    // pool's threads must exist before the limit, since none can start under it.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // The 8 MB headroom fails the first large buffer. The larger headrooms let the kernel's own
    // buffers through, so a later allocation fails instead.
    for (const Case& k : {Case{kVariance, 8}, Case{kVariance, 48}, Case{kIterative, 8}, Case{kIterative, 260},
                          Case{kGradSharpen, 8}, Case{kGradSharpen, 230}, Case{kGradSoften, 230}}) {
        const auto p = compoundRecord(k.name, false);
        // A radius of 1 pixel keeps the large run cheap; the memory failure does not depend on it.
        p->p[0][0] = 0.02f;
        MP_calcKernelWidths(1, p.get());
        const Image warm(size_t(64) * 64 * 3, 1000);
        // The warm run on a small image starts the pool threads and any one-time setup before the
        // limit is installed.
        kit::run(k.name, warm, 64, 64, *p);
        Image dst(src.size(), 7);
        bool limited = false;
        const int r = kit::withLimitedMemory(k.headroomMB << 20, &limited, [&] {
            return MP_CalcKernelByName(k.name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        });
        // The test is skipped when the address-space limit could not be applied, since the failure
        // cannot then be forced.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.name << " " << k.headroomMB;
        EXPECT_TRUE(compoundAll(dst, 7)) << k.name << " " << k.headroomMB;
    }
}

TEST_F(DenoiseCompound, AbortBeforeTheCallLeavesTheDestination)
{
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : kAllCompound) {
        const auto p = compoundRecord(name, false);
        Image dst(src.size(), 7);
        // Abort is a global flag, so it is cleared straight after the call to keep later kernels
        // and tests running.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        // An abort raised before the call must return MP_ABORTED and leave the destination
        // untouched.
        EXPECT_TRUE(compoundAll(dst, 7)) << name;
    }
}

} // namespace denoise_compound_test
