// The local tone-mapping kernels: closed-form values on flat images, the mask
// curve limits, thread-count and in-place independence, the choice of the row
// pass, area masks and a scalar reference of the neighbourhood walk.
#include "ToneMapReference.h"
#include "ToneMapTestSupport.h"

#include "engine/steps/MP_AreaMasks.h"
#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/steps/MP_LuminancePlanes.h"
#include "engine/steps/MP_Spline.h"
#include "engine/core/MP_Tables.h"

#include <cmath>
#include <functional>

namespace tonemap_frame_test {

namespace {

using Driver = std::function<int(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*)>;

Image16 run(const std::string& name, const Image16& src, int w, int h, const MP_Params& p, bool inPlace = false,
            int* result = nullptr)
{
    // When not in place, the output is prefilled with 0x5a5a so any sample the kernel leaves
    // unwritten shows up in a comparison.
    Image16 out = inPlace ? src : Image16(src.size(), 0x5a5a);
    const int r = MP_CalcKernelByName(name.c_str(), w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, &p, -1,
                                      0.0f, 1.0f);
    // With a result pointer the caller checks the return code itself, e.g. for an abort; otherwise
    // success is expected.
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << name;
    return out;
}

// Largest absolute per-sample difference; it reads b at a's indices, so b must be at least as
// long, and it returns 0 for empty images.
int maxDiff(const Image16& a, const Image16& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// ---- closed forms on a flat grey ------------------------------------------------

struct FlatPixel
{
    double lum0;    // the centre luminance the tail uses
    int Y0;         // the mask index
    double lumsum;  // the neighbourhood mean
    double lumdist; // the neighbourhood mean difference
};

// Clamps to 0..1, scales and floors, e.g. 0.5 → floor(32767.5) = 32767.
double store16(double v) { return std::floor(std::clamp(v, 0.0, 1.0) * 65535.0); }

// The value every channel of a flat grey g takes, by the operators' formulas.
double flatValue(const std::string& name, int g, const MP_Params& p, const FlatPixel& f)
{
    // Computed through float so the start value has the same single-precision rounding as the
    // kernel's.
    const double c0 = double(float(g) * MP_INV65535);
    const double light = p.p[2][0];
    const double v = light * 0.99 + 0.01;
    double c0b = c0;
    // Tone compression only acts above the knee 1 − v; e.g. light 0.5 gives v = 0.505, so lum0 =
    // 0.7 yields t = 0.205 / 0.505 ≈ 0.41 of the compressed value.
    if (f.lum0 - (1.0 - v) > 0.0) {
        const double t = (f.lum0 - (1.0 - v)) / v;
        const double q = (light * 0.999 + 1.0) + 0.001;
        c0b = t * std::pow(double(int(float(c0) * 65535.0f)) / 65535.0, q) + (1.0 - t) * c0;
    }
    const bool meanDiff = name == "MP_calcPixelTMmeandiff";
    // The mean-difference operator scales its strength into 0.01..1; every other operator adds
    // 0.001 to the raw value.
    const double s = meanDiff ? p.p[1][0] * 0.99 + 0.01 : p.p[1][0] + 0.001;
    const double lum0 = f.lum0;
    // Length of the grey colour vector (three equal channels), padded so it is never zero.
    const double n = std::sqrt(3.0 * c0b * c0b + 0.001);
    double ce;
    if (meanDiff) {
        const double k = 1.0 / std::sqrt(std::sqrt(c0 * c0 * c0 + 0.001));
        ce = c0b * (1.0 - s) + (lum0 + 0.001) / (f.lumsum + 0.001) * s * k * c0;
    } else if (name == "MP_calcPixelTMmeanlog") {
        const double a = 0.999 * s;
        const double num = std::log2(1.0 + double(int(float(a) * 65535.0f)) / 65535.0);
        ce = c0b * std::pow(num / std::log2(1.0 + f.lumsum), a);
    } else if (name == "MP_calcPixelTMmeanlin") {
        ce = c0b * (s * (lum0 + 1.0) / (n * (f.lumsum + 1.0)) + (1.0 - s));
    } else if (name == "MP_calcPixelTMmeanexp") {
        const double a = 0.999 * s;
        ce = c0b * std::pow((a + lum0) * 0.75 / f.lumsum, 1.5 * a);
    } else if (name == "MP_calcPixelTMfattal") {
        const double vv = (s / f.lumsum) * std::pow(f.lumsum / s, f.lumdist + 0.05);
        ce = c0b * ((1.0 - s) + s * vv);
    } else if (name == "MP_calcPixelTMintense") {
        ce = std::pow(c0b * ((s * 0.4 + 0.1) / lum0) * 1.5, 1.5 - lum0);
    } else if (name == "MP_calcPixelTMgradlum") {
        const double t = 0.99 * s;
        ce = c0b * ((1.0 - t) + 0.75 * t / (lum0 + 0.01));
    } else if (name == "MP_calcPixelTMconstgradlum") {
        ce = c0b * ((1.0 - s) + s * 0.75 / (f.lumsum + 0.01));
    } else if (name == "MP_calcPixelTMsigmoid") {
        const double e = std::exp(-(8.0 * std::log2(1.0 + double(f.Y0) / 65535.0) - 4.0));
        ce = c0b * ((1.0 - s) + s * 0.5 * (1.0 / n + 1.0) * lum0 * (1.0 + e));
    } else {
        ce = c0b * ((1.0 - s) + s / (f.lumsum + 0.01));
    }
    // T3, T4 (edge protection is off: the difference is 0), T6 with a curve of 1.
    const double S = 1.0 - 0.7 * std::clamp((double(p.lumr) + p.lumg + p.lumb) * ce, 0.0, 1.0);
    // u is 0 at lum0 = 0.5 and ±1 at black or white; the even power makes t6 run from 0 (full
    // mixed result) to 1 (only c0b), e.g. lum0 = 0.25 gives u = 0.5 and t6 ≈ 0.016.
    const double u = (0.5 - lum0) * 2.0;
    const double t6 = std::pow(u, 6.0);
    ce = S * (1.0 - t6) * ce + ((1.0 - S) * (1.0 - t6) + t6) * c0b;
    return store16(ce);
}

// Each weight is truncated to 14-bit fixed point on its own before the sum, as the luminance plane
// does, e.g. weights 0.25, 0.5, 0.25 give 4096 + 8192 + 4096 = 16384 and return g unchanged.
int planeLuminance(int g, const MP_Params& p)
{
    const int w = int(p.lumr * 16384.0f) + int(p.lumg * 16384.0f) + int(p.lumb * 16384.0f);
    return (g * w) >> 14;
}

// On a flat image the neighbourhood mean equals the centre and the mean difference is 0, so the
// plane value fills all fields.
FlatPixel flatPixel(const std::string& name, int g, const MP_Params& p, bool is3x3)
{
    const int Yp = planeLuminance(g, p);
    FlatPixel f{double(Yp) / 65535.0, Yp, double(Yp) / 65535.0, 0.0};
    // Fattal with a radius takes its centre from the float colour instead of the plane, so lumdist
    // becomes the rounding gap between the two, usually a code value or less.
    if (name == "MP_calcPixelTMfattal" && !is3x3) {
        const float c0 = float(g) * MP_INV65535;
        const float lum0 = p.lumr * c0 + p.lumg * c0 + p.lumb * c0;
        f.lum0 = lum0;
        f.Y0 = int(lum0 * 65535.0f);
        f.lumdist = std::abs(f.Y0 - Yp) / 65535.0;
    }
    return f;
}
} // namespace

using ToneMapFrame = EngineTest;

TEST_F(ToneMapFrame, FlatGreyGivesEachOperatorsClosedForm)
{
    // Two radii × four greys × every operator; 9000 and 64000 sit near the ends, where the T6
    // weight keeps most of c0b.
    constexpr int W = 64, H = 64;
    for (const float radius : {0.0f, 0.02f})
        for (const int grey : {9000, 30000, 52000, 64000}) {
            const Image16 src(size_t(W) * H * 3, uint16_t(grey));
            for (const std::string& name : toneMapNames()) {
                const auto p = toneMapRecord(radius);
                const Image16 out = run(name, src, W, H, *p);
                // Radius 0 selects the 3x3 pass, which uses the plane centre for Fattal too.
                const double want = flatValue(name, grey, *p, flatPixel(name, grey, *p, radius == 0.0f));
                for (size_t i = 0; i < out.size(); ++i)
                    ASSERT_LE(std::abs(double(out[i]) - want), 1.0)
                        << name << " grey " << grey << " radius " << radius << " sample " << i;
            }
        }
}

TEST_F(ToneMapFrame, MaskCurveZeroKeepsTheSourceAndHalfMixes)
{
    constexpr int W = 40, H = 32;
    const Image16 src = randomImage(W, H, 7);
    for (const std::string& name : toneMapNames())
        for (const float radius : {0.0f, 0.02f}) {
            // The fourth record value at 0 must give back the source exactly; at 1 the image must
            // change, and at 0.5 each sample must land within 1.5 of the midpoint.
            EXPECT_EQ(run(name, src, W, H, *toneMapRecord(radius, 0.8f, 0.5f, 0.0f)), src) << name;
            const Image16 full = run(name, src, W, H, *toneMapRecord(radius, 0.8f, 0.5f, 1.0f));
            EXPECT_NE(full, src) << name;
            const Image16 half = run(name, src, W, H, *toneMapRecord(radius, 0.8f, 0.5f, 0.5f));
            for (size_t i = 0; i < src.size(); ++i) {
                const double mid = (double(std::clamp<int>(full[i], 0, 65535)) + double(src[i])) / 2.0;
                // The full result is clamped to 0..1 before the store, the mix is not.
                if (full[i] > 0 && full[i] < 65535) {
                    ASSERT_LE(std::abs(double(half[i]) - mid), 1.5) << name << " sample " << i;
                }
            }
        }
}

TEST_F(ToneMapFrame, ThreadCountsAndInPlaceGiveIdenticalImages)
{
    constexpr int W = 48, H = 150;
    const Image16 src = sceneImage(W, H);
    struct Case
    {
        float radius, opacity, mode;
    };
    // The cases cover the 3x3 pass, the general walk, a 50 % blend and a nonzero mode with a
    // radius.
    const Case cases[] = {{0.0f, 100.0f, 0.0f}, {0.03f, 100.0f, 0.0f}, {0.0f, 50.0f, 0.0f}, {0.02f, 100.0f, 5.0f}};
    for (const std::string& name : toneMapNames())
        for (const Case& c : cases) {
            auto p = toneMapRecord(c.radius, 0.7f, 0.6f);
            p->p[6][0] = c.mode;
            p->p[6][1] = c.opacity;
            // Edge protection is switched on so its step is included in the thread comparison.
            p->tmedgeprotectexp = 0.5f;
            p->tmedgeprotectmul = 0.4f;
            // The one-thread image is the reference; 3 and 16 threads, both out of place and in
            // place, must match it byte for byte.
            restartEngine(1);
            const Image16 one = run(name, src, W, H, *p);
            for (const int threads : {3, 16}) {
                restartEngine(threads);
                ASSERT_EQ(run(name, src, W, H, *p), one) << name << " threads " << threads;
                ASSERT_EQ(run(name, src, W, H, *p, true), one) << name << " in place, threads " << threads;
            }
            EXPECT_NE(one, src) << name;
        }
}

TEST_F(ToneMapFrame, RowPassFollowsRadiusOpacityAndMasks)
{
    constexpr int W = 30, H = 20;
    const Image16 src = randomImage(W, H, 3);
    struct Case
    {
        float radius, opacity, mode;
        bool masks;
        MP_TMRowPass pass;
    };
    // Radius 0 with opacity 100, mode 0 and no masks picks Rows3x3; any of opacity below 100, a
    // nonzero mode or masks moves to Blend; a nonzero radius picks General.
    const Case cases[] = {
        {0.0f, 100.0f, 0.0f, false, MP_TMRowPass::Rows3x3}, {0.0f, 50.0f, 0.0f, false, MP_TMRowPass::Blend},
        {0.0f, 100.0f, 3.0f, false, MP_TMRowPass::Blend},   {0.0f, 100.0f, 0.0f, true, MP_TMRowPass::Blend},
        {0.02f, 100.0f, 0.0f, false, MP_TMRowPass::General},
    };
    for (const std::string& name : toneMapNames())
        for (const Case& c : cases) {
            auto p = toneMapRecord(c.radius);
            p->p[6][0] = c.mode;
            p->p[6][1] = c.opacity;
            if (c.masks) {
                const float set[8] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
                std::copy(set, set + 8, p->p[7]);
                // Masks alone are not enough: the geometry flag is set together with the mask
                // slot.
                p->geometry_needed = 1;
            }
            run(name, src, W, H, *p);
            EXPECT_EQ(MP_TMLastRowPass(), c.pass) << name << " radius " << c.radius << " opacity " << c.opacity;
        }
}

TEST_F(ToneMapFrame, AreaMaskOpacityZeroKeepsTheExactSourcePixel)
{
    constexpr int W = 60, H = 40;
    const Image16 src = randomImage(W, H, 11);
    for (const std::string& name : toneMapNames()) {
        auto p = toneMapRecord(0.0f, 0.9f);
        const float set[8] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(set, set + 8, p->p[7]);
        p->geometry_needed = 1;
        const Image16 out = run(name, src, W, H, *p);
        // The geometry is prepared after the run only to query the same mask opacity per pixel.
        ASSERT_EQ(MP_prepareGeometry(W, H, 7, p.get()), MP_SUCCESS);
        int outside = 0, changedInside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t(y) * W + size_t(x)) * 3;
                // Pixels whose mask opacity is 0 or less must keep all three source channels bit
                // for bit.
                if (MP_calcGeometryMethodOpacity(x, y, W, H, 7, p.get()) <= 0.0f) {
                    ++outside;
                    ASSERT_TRUE(std::equal(&src[i], &src[i] + 3, &out[i])) << name << " at " << x << "," << y;
                } else if (!std::equal(&src[i], &src[i] + 3, &out[i])) {
                    ++changedInside;
                }
            }
        // More than half the pixels outside and at least one changed inside show that the mask
        // really splits the image.
        EXPECT_GT(outside, W * H / 2) << name;
        EXPECT_GT(changedInside, 0) << name;
    }
}

namespace {
// The walk and per-pixel tail written plainly, without bands or tables: weights from the
// exponent and quotient themselves, the fixed-point plane for neighbours.
Image16 scalarReference(const std::string& name, const Image16& src, int W, int H, const MP_Params& p)
{
    const bool fattal = name == "MP_calcPixelTMfattal";
    const bool sigmoid = name == "MP_calcPixelTMsigmoid";
    // The half-width in pixels is the radius × 500 × preview and unit scales; the step grows with
    // it, and v is cut down to a multiple of the step, e.g. v = 10 with loopstep 1 and multiplier
    // 4 gives L = 3 and B = 9.
    int v = int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int L = p.loopstep + v / int(p.cpu_loopstep_mulitplier);
    v -= v % L;
    const int B = std::max(1, v);
    // Weight scale per operator: Fattal and sigmoid use 1/B² (1/81 for B = 9), the others 65535 /
    // (2B²).
    const double rs = fattal || sigmoid ? 1.0 / (double(B) * B) : 65535.0 / (2.0 * B * B);
    const std::vector<int> plane = referencePlane(src, p);
    const double s = p.p[1][0] + 0.001;
    Image16 out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + size_t(x);
            double c0[3];
            for (int k = 0; k < 3; ++k)
                c0[k] = src[3 * i + k] / 65535.0;
            double lum0;
            int Y0;
            // Fattal takes its centre from the float colour, clamped to 16 bits; the other
            // operators take the fixed-point plane value.
            if (fattal) {
                lum0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
                Y0 = std::clamp(int(lum0 * 65535.0), 0, 65535);
            } else {
                Y0 = plane[i];
                lum0 = Y0 / 65535.0;
            }
            const RefSums sums = referenceWalk(plane, W, H, x, y, Y0, B, L, p, rs);
            // The weighted sums are divided by the total weight and then scaled to 0..1; ld comes
            // from the s sum and only the sigmoid gain uses it.
            const double lumsum = sums.y / sums.w / 65535.0, lumdist = sums.d / sums.w / 65535.0,
                         ld = sums.s / sums.w / 65535.0;
            double c0b[3];
            referenceToneCompress(p, lum0, c0, c0b);
            double gain;
            if (fattal) {
                // An all-zero neighbourhood mean gives only the 1 − s part.
                gain = (1 - s) + s * (lumsum > 0 ? (s / lumsum) * std::pow(lumsum / s, lumdist + 0.05) : 0.0);
            } else if (sigmoid) {
                const double n = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001);
                gain = (1 - s) + s * 0.5 * (1 / n + 1) * lum0 *
                                     (1 + std::exp(16 * ld - (8 * std::log2(1 + Y0 / 65535.0) - 4)));
            } else {
                const double a = 0.999 * s;
                gain = std::pow(std::log2(1 + int(a * 65535.0) / 65535.0) / std::log2(1 + lumsum), a);
            }
            double ce[3];
            for (int k = 0; k < 3; ++k)
                ce[k] = gain * c0b[k];
            referenceTail(p, s, c0, c0b, ce, lum0, lumdist, Y0, &out[3 * i]);
        }
    return out;
}
} // namespace

TEST_F(ToneMapFrame, FattalMeanlogAndSigmoidAgreeWithAScalarReference)
{
    constexpr int W = 32, H = 32;
    for (const uint32_t seed : {1u, 2u, 3u}) {
        const Image16 src = randomImage(W, H, seed, 500, 65535);
        for (const std::string name : {"MP_calcPixelTMfattal", "MP_calcPixelTMmeanlog", "MP_calcPixelTMsigmoid"}) {
            auto p = toneMapRecord(0.02f, 0.6f, 0.6f);
            p->tmedgeprotectexp = 0.5f;
            p->tmedgeprotectmul = 0.3f;
            const float curve[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.6f};
            std::copy(curve, curve + 12, p->p[5]);
            const Image16 out = run(name, src, W, H, *p);
            // The reference walks a general neighbourhood, so the run has to have taken the
            // General pass for the comparison to hold.
            ASSERT_EQ(MP_TMLastRowPass(), MP_TMRowPass::General);
            // Within two code values for each seed; inputs start at 500, so the luminances are
            // never zero.
            EXPECT_LE(maxDiff(out, scalarReference(name, src, W, H, *p)), 2) << name << " seed " << seed;
        }
    }
}

TEST_F(ToneMapFrame, RadiusAndFootprintStayWithinTheRadialTable)
{
    // Radius 1 at preview scale 4 asks for a half-width of at least 2000, which must come out at
    // most 500 and a whole number of loop steps.
    auto p = toneMapRecord(1.0f);
    p->previewscalingfactor = 4.0f;
    const MP_TMRadius r = MP_TMcalcRadius(p.get());
    EXPECT_LE(r.radius, 500);
    EXPECT_EQ(r.radius % r.loopStep, 0);
    // Half-widths beyond the table give the same image as the table's edge.
    constexpr int W = 24, H = 12;
    const Image16 src = randomImage(W, H, 5);
    auto wide = toneMapRecord(0.02f);
    // Half-widths of 700 reach past the table and must give the same image as 500, the table's
    // edge.
    for (int16_t& v : wide->lx)
        v = 700;
    auto edge = toneMapRecord(0.02f);
    for (int16_t& v : edge->lx)
        v = 500;
    EXPECT_EQ(run("MP_calcPixelTMfattal", src, W, H, *wide), run("MP_calcPixelTMfattal", src, W, H, *edge));
}

TEST_F(ToneMapFrame, NoResultDependsOnWhatEarlierCallsLeftInTheRadialTable)
{
    constexpr int W = 40, H = 30;
    const Image16 src = randomImage(W, H, 9);
    // Even radius: the runner's odd half-widths pass B by one column.
    auto p = toneMapRecord(0.02f);
    for (const std::string& name : toneMapNames()) {
        // Filling the global weight table with 0 before one run and 123 before the other; equal
        // images show that nothing an earlier call left in it reaches the result.
        std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), 0.0f);
        const Image16 a = run(name, src, W, H, *p);
        std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), 123.0f);
        EXPECT_EQ(run(name, src, W, H, *p), a) << name;
    }
}

TEST_F(ToneMapFrame, FattalCentreAboveOneIsKeptInsideTheTables)
{
    constexpr int W = 16, H = 16;
    const Image16 src(size_t(W) * H * 3, 65535);
    for (const float radius : {0.0f, 0.01f}) {
        auto p = toneMapRecord(radius, 0.5f, 0.5f);
        // Opacity 50 sends the run through the blend pass as well as the row pass.
        p->p[6][1] = 50.0f; // the blend pass uses the own centre too
        // Weights of 0.6 each put a white centre at 1.8, above one; equal in-place and separate
        // runs show the lookups stay inside their tables.
        p->lumr = p->lumg = p->lumb = 0.6f;
        const Image16 out = run("MP_calcPixelTMfattal", src, W, H, *p);
        EXPECT_EQ(run("MP_calcPixelTMfattal", src, W, H, *p, true), out);
    }
}

TEST_F(ToneMapFrame, AbortReturnsItsCodeAndLayoutAKeepsTheDestination)
{
    constexpr int W = 20, H = 10;
    const Image16 src = randomImage(W, H, 4);
    for (const std::string& name : toneMapNames()) {
        // The abort flag is raised before the call and cleared right after, so later operators and
        // tests are not aborted.
        MP_UI_SetAbort(1);
        int result = 0;
        const Image16 out = run(name, src, W, H, *toneMapRecord(), false, &result);
        MP_UI_SetAbort(0);
        EXPECT_EQ(result, MP_ABORTED) << name;
        // Only for mean difference is the untouched 0x5a5a destination checked; the other
        // operators are held only to the return code.
        if (name == "MP_calcPixelTMmeandiff") {
            EXPECT_EQ(out, Image16(src.size(), 0x5a5a));
        }
    }
}

TEST_F(ToneMapFrame, LoopStepZeroStillAdvancesTheWalk)
{
    constexpr int W = 20, H = 10;
    const Image16 src = randomImage(W, H, 8);
    auto p = toneMapRecord(0.01f);
    p->loopstep = 0;
    // A loop step of 0 is raised to 1; the changed image shows the walk still covers the
    // neighbourhood.
    EXPECT_EQ(MP_TMcalcRadius(p.get()).loopStep, 1);
    EXPECT_NE(run("MP_calcPixelTMmeanlog", src, W, H, *p), src);
}

TEST_F(ToneMapFrame, CatalogueDefaultsChangeAnImageAndKeepBlackAndWhite)
{
    constexpr int W = 8, H = 8;
    Image16 src = sceneImage(W, H);
    // A black pixel keeps its value: dark compression takes the tone-compressed colour fully.
    std::fill(src.begin(), src.begin() + 3, uint16_t(0));
    for (const std::string& name : toneMapNames()) {
        const Image16 out = run(name, src, W, H, *toneMapRecord());
        EXPECT_NE(out, src) << name;
        EXPECT_EQ(out[0], 0) << name;
    }
}

TEST_F(ToneMapFrame, VectorAndScalarWalksGiveTheSameImage)
{
    // A width of 97 leaves a part-group of pixels at the end of each row for the vector walk.
    constexpr int W = 97, H = 40;
    const Image16 src = randomImage(W, H, 31);
    for (const std::string& name : toneMapNames())
        for (const float radius : {0.0f, 0.01f, 0.03f}) {
            const auto p = toneMapRecord(radius, 0.7f, 0.6f);
            // The vector-walk switch is global; it is left on after each comparison, so the scalar
            // image is always taken with it switched off first.
            MP_TMSetVectorWalk(false);
            const Image16 scalar = run(name, src, W, H, *p);
            MP_TMSetVectorWalk(true);
            EXPECT_EQ(run(name, src, W, H, *p), scalar) << name << " radius " << radius;
        }
}

// The eight-pixel tail (tone compression, edge protection, mask curve, store)
// against the one-pixel tail of the scalar walk, on ramps, flat greys (one
// below and one above the compression knee) and noise, for 1, 3 and 16 threads.
TEST_F(ToneMapFrame, EightPixelTailGivesTheOnePixelTailsBytesOnRampsAndFlats)
{
    // 61 = 7 × 8 + 5, so each row ends with a part-group of five pixels.
    constexpr int W = 61, H = 23;
    const auto image = [&](int kind) {
        Image16 img(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    int v = 0;
                    switch (kind) {
                    case 0: v = x * 65535 / (W - 1); break;                          // ramp across
                    // Dividing by ch + 1 tints the ramp, so the channels differ and luminance is
                    // not equal to grey.
                    case 1: v = (x + y) * 65535 / (W + H - 2) / (ch + 1); break;   // diagonal, tinted
                    case 2: v = 20000; break;                                      // flat below the knee
                    case 3: v = 62000; break;                                      // flat above it
                    // The modulus keeps the noise inside 0..65535.
                    default: v = (x * 7919 + y * 104729 + ch * 31337) % 65536; break; // noise
                    }
                    img[(size_t(y) * W + size_t(x)) * 3 + size_t(ch)] = uint16_t(v);
                }
        return img;
    };
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.6f};
    for (int kind = 0; kind < 5; ++kind) {
        const Image16 src = image(kind);
        for (const std::string& name : toneMapNames())
            for (const float radius : {0.0f, 0.012f}) {
                auto p = toneMapRecord(radius, 0.8f, 0.9f);
                p->tmedgeprotectexp = 0.5f;
                p->tmedgeprotectmul = 0.4f;
                std::copy(curve, curve + 12, p->p[5]);
                // The scalar reference runs single-threaded and is taken once per image, operator
                // and radius.
                restartEngine(1);
                MP_TMSetVectorWalk(false);
                const Image16 scalar = run(name, src, W, H, *p);
                MP_TMSetVectorWalk(true);
                for (const int threads : {1, 3, 16}) {
                    restartEngine(threads);
                    ASSERT_EQ(run(name, src, W, H, *p), scalar)
                        << name << " image " << kind << " radius " << radius << " threads " << threads;
                }
            }
    }
}

TEST_F(ToneMapFrame, TinyImagesRunEveryPassInPlaceAsSeparately)
{
    struct Size
    {
        int w, h;
    };
    std::vector<std::string> names = toneMapNames();
    // The two retinex kernels join the tone-mapping names for the in-place check.
    names.insert(names.end(), {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"});
    // Single rows, single columns, 2 × 2 and a lone pixel leave neighbourhoods smaller than any
    // footprint; opacity 40 also brings in the blend pass.
    for (const Size s : {Size{1, 17}, Size{17, 1}, Size{2, 2}, Size{1, 1}})
        for (const int panorama : {0, 1})
            for (const float opacity : {100.0f, 40.0f}) {
                MP_UI_SetPanoramaMode(panorama);
                const Image16 src = randomImage(s.w, s.h, 41);
                for (const std::string& name : names)
                    for (const float radius : {0.0f, 0.02f}) {
                        auto p = toneMapRecord(radius, 0.6f, 0.7f);
                        p->p[6][1] = opacity;
                        // In-place and separate-buffer runs must give identical images.
                        EXPECT_EQ(run(name, src, s.w, s.h, *p, true), run(name, src, s.w, s.h, *p))
                            << name << " " << s.w << "x" << s.h;
                    }
            }
    // Panorama mode is global and is switched off again for later tests.
    MP_UI_SetPanoramaMode(0);
}

} // namespace tonemap_frame_test
