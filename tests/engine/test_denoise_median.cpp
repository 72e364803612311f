// The 3 x 3 median, gap-fill and min-max denoise kernels: naive references
// bit for bit, the two median forms, neutral settings, invariants on
// constant images and ramps, what each does to an image, independence of
// threads, bands and buffers, and failures.
#include "DenoiseTestSupport.h"
#include "MedianReference.h"

#include "engine/kernels/denoise/MP_DNMedian9.h"
#include "engine/kernels/denoise/MP_DenoiseMedian.h"
#include "engine/opencl/OpenCLManager.h"

#include <numeric>

namespace denoise_median_test {

namespace {
using kit::Image;

// Kernel names passed to kit::run, executeKernel and MP_CalcKernelByName.
constexpr const char* kMedian = "MP_calcPixelDeNoiseMedian";
constexpr const char* kGapfill = "MP_calcPixelDeNoiseGapfill";
constexpr const char* kMinMax = "MP_calcPixelDeNoiseMinMax";

// Median and min-max: strength, spline "Maskierung" in p[1], layer in p[2], masks in p[3].
MP_Params medRecord(float strength, float curve = 1.0f, float mode = 0.0f, float opacity = 100.0f)
{
    return dn::operatorRecord(strength, curve, mode, opacity);
}

// Gap-fill: "Grenzwert", "Iterationen", "Glätten", spline in p[3], layer in p[4], masks in p[5].
MP_Params gapRecord(float threshold, float iterations, float smoothing, float curve = 1.0f, float mode = 0.0f,
                    float opacity = 100.0f)
{
    MP_Params p = dn::baseRecord();
    p.p[0][0] = threshold;
    p.p[1][0] = iterations;
    p.p[2][0] = smoothing;
    dn::flatSpline(p, 3, curve);
    p.p[4][0] = mode;
    p.p[4][1] = opacity;
    return p;
}

// A negative area-mask set far outside the image: every pixel at opacity 1,
// yet the blending workers run.
void medEverywhereMask(MP_Params& p, int slot) { setMaskSet(p, slot, 0, 2.0f, 0.001f, 0.001f, 1.0f, 1.0f, 1.0f, 9.0f, 9.0f); }

bool medAll(const Image& img, uint16_t v)
{
    return std::all_of(img.begin(), img.end(), [v](uint16_t s) { return s == v; });
}

// The pixels whose luminance window passes gap-fill's test at threshold g.
int medLargestDifference(const Image& img, int w, int h, int x, int y, const MP_Params& p)
{
    // Luminance weights in 14-bit fixed point: 1.0 becomes 16384. The centre is computed in float,
    // scaled by 65535.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    const uint16_t* c = kit::at(img, w, x, y);
    const int Yc = int((p.lumr * (float(c[0]) * ref::kUnit) + p.lumg * (float(c[1]) * ref::kUnit) +
                        p.lumb * (float(c[2]) * ref::kUnit)) * 65535.0f);
    int D = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Coordinates are clamped, so windows at the border repeat edge pixels.
            const uint16_t* n = kit::at(img, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
            // Returns the largest absolute luminance difference between the centre and any of the
            // nine window pixels, the centre included.
            D = std::max(D, std::abs(((wr * n[0] + wg * n[1] + wb * n[2]) >> 14) - Yc));
        }
    return D;
}

Image medGapfillReference(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool masks)
{
    // Pass j uses threshold and smoothing scaled by (n − j)/n. With three passes and threshold
    // 0.03 that gives 0.03, 0.02, then 0.01.
    const int n = MP_gapfillPasses(p.p[1][0]);
    const std::vector<float> curve = ref::splineTable(p.p[3]);
    Image cur = src;
    for (int j = 0; j < n; ++j)
        cur = medref::gapfillPass(cur, w, h, p, (float(n - j) * p.p[0][0]) / float(n),
                                  (float(n - j) * p.p[2][0]) / float(n), panorama, masks, curve);
    const int mode = int(p.p[4][0]);
    const float o = p.p[4][1] * 0.01f;
    // Without a blend the passes' result is returned as it stands.
    if (!ref::blends(mode, o, masks))
        return cur;
    Image out(src.size());
    const ref::Geometry g{w, h, panorama};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float m = ref::maskOpacity(masks, x, y, g, 5, p);
            // Written as !(m > 0), so a NaN opacity also keeps the source.
            if (!(m > 0.0f)) {
                std::copy(&src[i], &src[i] + 3, &out[i]);
                continue;
            }
            // Samples are normalised by ref::kUnit before ref::tail mixes source, result, mode,
            // opacity and mask.
            const float s[3] = {float(src[i]) * ref::kUnit, float(src[i + 1]) * ref::kUnit, float(src[i + 2]) * ref::kUnit};
            float r[3] = {float(cur[i]) * ref::kUnit, float(cur[i + 1]) * ref::kUnit, float(cur[i + 2]) * ref::kUnit};
            ref::tail(s, r, mode, o, m, &out[i]);
        }
    return out;
}

struct MedShape
{
    int w, h;
};
// Shapes include 1 × 1, single rows and columns, and a 300-wide strip, so every edge case of the
// window is reached.
const MedShape kMedShapes[] = {{23, 17}, {1, 9}, {2, 7}, {11, 1}, {1, 1}, {300, 5}};

} // namespace

using DenoiseMedian = EngineTest;

TEST_F(DenoiseMedian, RowSortsNetworkAndVectorRunsGiveTheMedian)
{
    constexpr int W = 61, H = 23;
    const Image img = kit::random(W, H, 77, 0, 65535);
    // Values 100 to 104 force many equal samples into each window.
    const Image few = kit::random(W, H, 78, 100, 104); // many ties
    for (const Image* src : {&img, &few})
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const std::array<int, 9> v = medref::window(*src, W, H, x, y, c, false);
                    const int expected = medref::median(v);
                    // The row-sort and network medians must both equal the sorted median.
                    ASSERT_EQ(mp_denoise::median9Rows(v.data()), expected);
                    ASSERT_EQ(mp_denoise::median9Network(v.data()), expected);
                }
    // The kernel's vector runs against its scalar ones.
    for (bool panorama : {false, true})
        for (float strength : {1.0f, 0.5f, 0.37f}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            const Image vector = kit::run(kMedian, img, W, H, medRecord(strength));
            // Lanes off gives the scalar path. They are switched back on before the next round.
            MP_DNSetMedianLanes(false);
            const Image scalar = kit::run(kMedian, img, W, H, medRecord(strength));
            MP_DNSetMedianLanes(true);
            EXPECT_EQ(vector, scalar) << panorama << " " << strength;
            // The flat curve's per-sample mix against the per-pixel mix of a curve a hair below 1.
            const Image perPixel = kit::run(kMedian, img, W, H, medRecord(strength, 0.9999999f));
            EXPECT_LE(kit::maxDiff(vector, perPixel), 1);
        }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseMedian, MedianEqualsTheNaiveMedianBitForBit)
{
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        for (const MedShape& s : kMedShapes) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + (panorama ? " panorama" : ""));
            const Image src = kit::random(s.w, s.h, uint32_t(s.w * 7 + s.h), 0, 65535);
            const Image expected = medref::medianImage(src, s.w, s.h, panorama);
            EXPECT_EQ(kit::run(kMedian, src, s.w, s.h, medRecord(1.0f)), expected);
            MP_Params p = medRecord(1.0f);
            medEverywhereMask(p, 3);
            // An everywhere mask sends the same median through the blend workers.
            EXPECT_EQ(kit::run(kMedian, src, s.w, s.h, p), kit::rt(expected));
        }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseMedian, HotPixelAndTheCornerWindow)
{
    constexpr int W = 9, H = 7;
    Image src = kit::constant(W, H, 1000, 20000, 30000);
    // Only the red channel of pixel (4, 3) is set to 65535; the median restores it.
    src[(size_t(3) * W + 4) * 3] = 65535;
    const Image out = kit::run(kMedian, src, W, H, medRecord(1.0f));
    EXPECT_EQ(out, kit::constant(W, H, 1000, 20000, 30000));
    // The corner four times, its right and lower neighbours twice, the diagonal once.
    Image corner = kit::constant(W, H, 300, 300, 300);
    // With clamped borders, the window at (0, 0) holds 100 four times, 300 four times and 200
    // once. Sorted, its fifth value is 200.
    corner[0] = 100;
    kit::Image::value_type* d = &corner[(size_t(1) * W + 1) * 3];
    d[0] = 200;
    EXPECT_EQ(kit::run(kMedian, corner, W, H, medRecord(1.0f))[0], 200);
}

TEST_F(DenoiseMedian, NeutralSettings)
{
    constexpr int W = 31, H = 19;
    const Image src = kit::random(W, H, 5, 0, 65535);
    // Strength 0, or a curve at 0, returns the source unchanged.
    EXPECT_EQ(kit::run(kMedian, src, W, H, medRecord(0.0f)), src);
    EXPECT_EQ(kit::run(kMedian, src, W, H, medRecord(1.0f, 0.0f)), src);
    EXPECT_EQ(kit::run(kGapfill, src, W, H, gapRecord(0.0f, 0.3f, 0.5f)), kit::rt(src));
    EXPECT_EQ(kit::run(kMinMax, src, W, H, medRecord(0.0f)), src);
    // The runner skips median and min-max at strength and mode of at most .001.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    for (const char* name : {kMedian, kMinMax})
        for (float strength : {0.001f, 0.5f}) {
            MP_Params p = medRecord(strength, 1.0f, 0.001f);
            Image dst(src.size(), 7);
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(OpenCLManager::instance()->executeKernel(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f,
                                                               1.0f),
                      MP_SUCCESS);
            ::testing::internal::GetCapturedStdout();
            // The mode is 0.001 in both runs, so only the run at strength 0.001 leaves every
            // sample at 7.
            EXPECT_EQ(medAll(dst, 7), strength <= 0.001f) << name << " at " << strength;
        }
}

TEST_F(DenoiseMedian, ConstantImagesAndRamps)
{
    constexpr int W = 24, H = 20;
    // Constants include 257 and 65535 to reach the ends of the range.
    const Image flat = kit::constant(W, H, 257, 30001, 65535);
    // Opacity 99 forces the blend path.
    MP_Params blend = medRecord(0.7f, 1.0f, 0.0f, 99.0f);
    EXPECT_EQ(kit::run(kMedian, flat, W, H, medRecord(0.7f)), flat);
    EXPECT_EQ(kit::run(kMedian, flat, W, H, blend), kit::rt(flat));
    EXPECT_EQ(kit::run(kMinMax, flat, W, H, medRecord(1.0f)), flat);
    EXPECT_EQ(kit::run(kGapfill, flat, W, H, gapRecord(0.9f, 0.3f, 0.5f)), kit::rt(flat));
    struct Case
    {
        const char* name;
        MP_Params p;
    };
    const Case cases[] = {{kMedian, medRecord(1.0f)}, {kMedian, blend}, {kMinMax, medRecord(1.0f)},
                          {kGapfill, gapRecord(0.9f, 0.3f, 0.5f)}, {kGapfill, gapRecord(0.9f, 0.0f, 1.0f)}};
    for (const Case& c : cases)
        for (const Image& ramp : {kit::rampX(W, H, 3000, 250), kit::rampY(W, H, 3000, 250),
                                  kit::rampDiagonal(W, H, 3000, 150)}) {
            const Image out = kit::run(c.name, ramp, W, H, c.p);
            int worst = 0;
            // A two-pixel border is excluded, since windows there are clamped.
            for (int y = 2; y < H - 2; ++y)
                for (int x = 2; x < W - 2; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        worst = std::max(worst, std::abs(int(kit::at(out, W, x, y)[ch]) - int(kit::at(ramp, W, x, y)[ch])));
            EXPECT_LE(worst, 1) << c.name;
        }
}

TEST_F(DenoiseMedian, GapfillPassesAndTheNaiveReference)
{
    // The pass count grows with the slider and stops at 10: 0 gives 1 pass, 0.3 gives 3.
    EXPECT_EQ(MP_gapfillPasses(0.0f), 1);
    EXPECT_EQ(MP_gapfillPasses(0.30f), 3);
    EXPECT_EQ(MP_gapfillPasses(1.0f), 10);
    EXPECT_EQ(MP_gapfillPasses(5.0f), 10);
    constexpr int W = 29, H = 21;
    const Image src = kit::noise(W, H, 9, 30000, 400.0);
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        for (float iterations : {0.0f, 0.12f, 0.23f}) // one, two and three passes
            for (int variant = 0; variant < 3; ++variant) {
                // Variant 0 is plain, variant 1 blends in mode 12 at 60 %, and variant 2 uses a
                // left-half mask in slot 5.
                MP_Params p = gapRecord(0.03f, iterations, 0.4f, 1.0f, variant == 1 ? 12.0f : 0.0f,
                                        variant == 1 ? 60.0f : 100.0f);
                dn::wavySpline(p, 3);
                if (variant == 2)
                    dn::leftHalfMask(p, 5);
                const Image out = kit::run(kGapfill, src, W, H, p);
                EXPECT_EQ(out, medGapfillReference(src, W, H, p, panorama, variant == 2))
                    << MP_gapfillPasses(iterations) << " passes, variant " << variant << (panorama ? " panorama" : "");
                // Also checks that the filter changed something.
                EXPECT_NE(out, kit::rt(src));
            }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseMedian, GapfillFiltersOnlyBetweenTheBounds)
{
    constexpr int W = 9, H = 9;
    // One brighter pixel: its window's largest difference is the step.
    Image src = kit::constant(W, H, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        src[(size_t(4) * W + 4) * 3 + size_t(c)] = 20600;
    const MP_Params probe = gapRecord(0.0f, 0.0f, 0.0f);
    // A zero probe record supplies the luminance weights used to find the window difference D.
    const int D = medLargestDifference(src, W, H, 4, 4, probe);
    ASSERT_GT(D, 0);
    const float exact = float(D) * ref::kUnit;
    // Threshold equal to the difference: not filtered; just above it: filtered.
    EXPECT_EQ(kit::at(kit::run(kGapfill, src, W, H, gapRecord(exact, 0.0f, 0.0f)), W, 4, 4)[0], kit::rt(20600));
    EXPECT_EQ(kit::at(kit::run(kGapfill, src, W, H, gapRecord(exact * 1.01f, 0.0f, 0.0f)), W, 4, 4)[0],
              kit::rt(20000));
    // A flat window (difference 0) is not filtered either.
    EXPECT_EQ(kit::at(kit::run(kGapfill, src, W, H, gapRecord(0.5f, 0.0f, 0.0f)), W, 0, 0)[0], kit::rt(20000));
    // Z = 0: the median; Z = 1: the mean, on the filtered pixel.
    const Image noisy = kit::noise(W, H, 3, 30000, 300.0);
    for (float z : {0.0f, 1.0f}) {
        const Image out = kit::run(kGapfill, noisy, W, H, gapRecord(0.2f, 0.0f, z));
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x) {
                const int d = medLargestDifference(noisy, W, H, x, y, probe);
                // The pixel is filtered only when its difference is below 0.2 and at least
                // min(0.05, 0.02) = 0.02.
                if (!(0.2f > float(d) * ref::kUnit && float(d) * ref::kUnit >= std::min(0.2f * 0.25f, 0.02f)))
                    continue;
                for (int c = 0; c < 3; ++c) {
                    const std::array<int, 9> v = medref::window(noisy, W, H, x, y, c, false);
                    const int got = kit::at(out, W, x, y)[c];
                    if (z == 0.0f)
                        EXPECT_EQ(got, kit::rt(medref::median(v)));
                    else
                        EXPECT_NEAR(got, double(std::accumulate(v.begin(), v.end(), 0)) / 9.0, 1.0);
                }
            }
    }
}

TEST_F(DenoiseMedian, GapfillReportsOncePerPass)
{
    constexpr int W = 40, H = 30;
    const Image src = kit::noise(W, H, 4, 30000, 500.0);
    // Records progress for slot 5.
    kit::ProgressRecorder rec(5);
    MP_Params p = gapRecord(0.1f, 0.3f, 0.2f);
    Image out(src.size());
    EXPECT_EQ(MP_CalcKernelByName(kGapfill, W, H, src.data(), out.data(), 6, 6, &p, 5, 0.25f, 0.5f), MP_SUCCESS);
    // Progress starts at 0.25 and spans 0.5. Three passes report 1/3, 2/3 and all of that span:
    // about 0.4167, 0.5833 and 0.75.
    const std::vector<float> expected = {1.0f / 3.0f * 0.5f + 0.25f, 2.0f / 3.0f * 0.5f + 0.25f, 0.75f};
    ASSERT_EQ(rec.fractions.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rec.fractions[i], expected[i]);
}

TEST_F(DenoiseMedian, MinMaxAsTheScalarReference)
{
    constexpr int W = 37, H = 23;
    const Image src = kit::noise(W, H, 14, 20000, 900.0);
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        for (int variant = 0; variant < 3; ++variant) {
            MP_Params p = medRecord(0.8f, 1.0f, variant == 1 ? 12.0f : 0.0f, variant == 1 ? 60.0f : 100.0f);
            dn::wavySpline(p, 1);
            if (variant == 2)
                dn::leftHalfMask(p, 3);
            const Image out = kit::run(kMinMax, src, W, H, p);
            // The scalar reference gets flags for blending (variants 1 and 2) and for masks
            // (variant 2).
            EXPECT_EQ(out, medref::minMax(src, W, H, p, panorama, variant > 0, variant == 2))
                << "variant " << variant << (panorama ? " panorama" : "");
        }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseMedian, MinMaxScalesEachPixelByOneFactorAndSparesEdges)
{
    constexpr int W = 30, H = 20;
    // A window range of at least 65535 / k: the pixel stays bit for bit.
    const Image edge = kit::stepEdge(W, H, 15, 1000, 60000); // range above 65535 / k (k about 1.39)
    const Image kept = kit::run(kMinMax, edge, W, H, medRecord(1.0f));
    for (int y = 0; y < H; ++y)
        for (int x : {14, 15})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(kit::at(kept, W, x, y)[c], kit::at(edge, W, x, y)[c]);
    // One factor per pixel: the channel ratios hold within 1.
    const Image src = kit::make(W, H, [](int x, int y, int c) { return 20000 + 37 * ((x * 7 + y * 13) % 29) + c * 6000; });
    const Image out = kit::run(kMinMax, src, W, H, medRecord(1.0f));
    EXPECT_NE(out, src);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t* s = kit::at(src, W, x, y);
            const uint16_t* o = kit::at(out, W, x, y);
            const double f = double(o[0]) / double(s[0]);
            for (int c = 1; c < 3; ++c)
                EXPECT_NEAR(double(o[c]), double(s[c]) * f, 1.0 + double(s[c]) / double(s[0])) << x << "," << y;
        }
}

TEST_F(DenoiseMedian, SameBytesForEveryThreadCountBandCountAndBuffer)
{
    constexpr int W = 33, H = 41;
    const Image src = kit::noise(W, H, 12, 25000, 900.0);
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        EXPECT_TRUE(kit::sameForEveryRun(kMedian, src, W, H, [] { return medRecord(0.7f); }));
        EXPECT_TRUE(kit::sameForEveryRun(kMedian, src, W, H, [] {
            MP_Params p = medRecord(0.7f, 1.0f, 12.0f, 60.0f);
            dn::leftHalfMask(p, 3);
            return p;
        }));
        EXPECT_TRUE(kit::sameForEveryRun(kGapfill, src, W, H, [] { return gapRecord(0.05f, 0.3f, 0.3f); }));
        EXPECT_TRUE(kit::sameForEveryRun(kGapfill, src, W, H, [] {
            MP_Params p = gapRecord(0.05f, 0.12f, 0.3f, 1.0f, 12.0f, 60.0f);
            dn::leftHalfMask(p, 5);
            return p;
        }));
        EXPECT_TRUE(kit::sameForEveryRun(kMinMax, src, W, H, [] { return medRecord(0.7f); }));
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(DenoiseMedian, MissingMemoryAndAbortLeaveTheDestination)
{
    {
        // Buffers above 32 MB always come fresh from the system, whatever the
        // heap kept of earlier tests: 105 MB (scratch, gap-fill's second
        // buffer) and 35 MB (min-max's plane). Headroom below each; gap-fill
        // also with room for its second buffer but not for the scratch beside it.
        constexpr int W = 4600, H = 3800;
        // 4600 × 3800 × 3 samples of 2 bytes is about 105 MB; one 2-byte plane is about 35 MB.
        const Image src(size_t(W) * H * 3, 1000);
        struct Case
        {
            const char* name;
            size_t headroom;
        };
        // 8 MiB of headroom fails every kernel early. 120 MiB lets gap-fill get its second buffer
        // but not the scratch beside it.
        const Case cases[] = {{kMedian, size_t(8) << 20}, {kGapfill, size_t(8) << 20}, {kGapfill, size_t(120) << 20},
                              {kMinMax, size_t(8) << 20}};
        for (const Case& c : cases) {
            const char* name = c.name;
            const MP_Params p = std::string(name) == kGapfill ? gapRecord(0.1f, 0.3f, 0.3f) : medRecord(0.5f);
            // A single-value loop, so the headroom can be read the same way as the other names in
            // the loop body.
            for (size_t headroom : {c.headroom}) {
                Image dst(src.size(), 7);
                bool limited = false;
                const int r = kit::withLimitedMemory(headroom, &limited, [&] {
                    return MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
                });
                // GTEST_SKIP ends the test, skipping the abort checks below as well.
                if (!limited)
                    GTEST_SKIP() << AddressSpaceLimit::skipReason();
                EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << headroom;
                EXPECT_TRUE(medAll(dst, 7)) << name;
            }
        }
    }
    constexpr int W = 30, H = 20;
    const Image src = kit::random(W, H, 4);
    for (const char* name : {kMedian, kGapfill, kMinMax}) {
        const MP_Params p = std::string(name) == kGapfill ? gapRecord(0.1f, 0.3f, 0.3f) : medRecord(0.5f);
        Image dst(src.size(), 7);
        // Abort is raised before each run and cleared after it, and the destination must keep its
        // 7s.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(name, W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(medAll(dst, 7)) << name;
    }
}

} // namespace denoise_median_test
