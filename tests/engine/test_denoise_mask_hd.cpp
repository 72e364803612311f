// The masked luminance non-local-means kernels: the integer mix, the block
// mask's centres and corners, the detail mask's choice of areas, the mask
// sliders, the overlay, bands, quality limits, run invariance and failures.
#include "DenoiseTestSupport.h"

#include "engine/core/MP_Buffers.h"
#include "engine/kernels/denoise/MP_DenoiseHD.h"
#include "engine/steps/MP_AreaMasks.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

namespace denoise_mask_hd_test {

namespace {

// Kernel names used with kit::run and MP_CalcKernelByName; maskRecord picks its defaults by
// comparing against these.
constexpr const char* kMaskDenoise = "MP_calcPixelMaskDeNoiseLumHD";
constexpr const char* kMaskArtifacts = "MP_calcPixelMaskDeNoiseArtifactsLumHD";
constexpr const char* kMaskSharpen = "MP_calcPixelMaskHDLumSharpen";

// The operators' catalogue defaults.
MP_Params maskRecord(const std::string& name)
{
    // Slider rows differ per kernel. The artifacts kernel gets its own values in rows 1 to 3, the
    // sharpen kernel a stronger row 0, and only the denoise kernel gets row 5 at 1.0. That is
    // above the 0.6 that MaskSlidersAndTheOverlay shows turns invert on.
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    // A std::string compared with a const char* compares contents, so any pointer to the same text
    // matches.
    const bool artifacts = name == kMaskArtifacts, sharpen = name == kMaskSharpen;
    p.p[0][0] = sharpen ? 0.5f : 0.3f;
    p.p[1][0] = artifacts ? 0.112f : 0.223f;
    p.p[2][0] = artifacts ? 0.8f : 0.5f;
    p.p[3][0] = artifacts ? 0.0f : 0.1f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = name == kMaskDenoise ? 1.0f : 0.0f;
    p.p[6][0] = 0.0f;
    // Slot 7 holds a flat curve at 1, and slot 8 a layer whose second value is 100. Slot 9 is left
    // for area masks in the tests below.
    dn::flatSpline(p, 7, 1.0f);
    p.p[8][1] = 100.0f;
    return p;
}

// Gaussian noise of sigma on a grey, or a constant, in the left half; strong
// texture in the right half.
kit::Image halves(int w, int h, uint32_t seed, double leftSigma, double rightSigma)
{
    // A fixed seed gives the same image on every run, so the deviation thresholds below are
    // repeatable.
    std::mt19937 rng(seed);
    std::normal_distribution<double> d(0.0, 1.0);
    // The lambda ignores y and the channel and draws a fresh sample on every call, so each channel
    // gets independent noise. With leftSigma 0 the left half is exactly 30000.
    return kit::make(w, h, [&](int x, int, int) {
        const double n = d(rng);
        return int(std::lround(x < w / 2 ? 30000 + leftSigma * n : 30000 + rightSigma * n));
    });
}

// Standard deviation of the samples of columns [x0, x1).
double deviation(const kit::Image& img, int w, int h, int x0, int x1)
{
    // Single-pass variance, E[v²] − E[v]², pooled over all three channels. The max with 0 keeps
    // rounding from feeding a small negative value to sqrt.
    double s = 0.0, s2 = 0.0;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = kit::at(img, w, x, y)[c];
                s += v;
                s2 += v * v;
                ++n;
            }
    return std::sqrt(std::max(0.0, s2 / n - (s / n) * (s / n)));
}

using MaskHD = EngineTest;

} // namespace

// The expected outputs show how the mix rounds. In the first case, 1000 moves towards 2000 by 1000
// × 65535/65536 ≈ 999.98 and lands at 1999, not 2000. With gain 1.75 the same step gives 2749.
// Moving down from 2000 towards 1000 gives 250. A mask of 0 keeps the source whatever the result
// or gain. Results past either end stop at 0 or 65535: 100 − 175 gives 0, and 0 + 3 × 65535 gives
// 65535.
TEST_F(MaskHD, MixMovesTheSourceByMaskTimesGainInIntegers)
{
    struct Case
    {
        uint16_t src, result, mask;
        float k;
        uint16_t out;
    };
    const Case cases[] = {
        {1000, 2000, 65535, 1.0f, 1999}, {1000, 2000, 65535, 1.75f, 2749}, {2000, 1000, 65535, 1.75f, 250},
        {100, 0, 65535, 1.75f, 0},       {1234, 60000, 0, 1.75f, 1234},    {65000, 100, 0, 1.0f, 65000},
        // A gain beyond the slider's range: products past 32 bits.
        {1000, 2000, 65535, 3.0f, 3999}, {0, 65535, 65535, 3.0f, 65535},
    };
    for (const Case& c : cases) {
        const uint16_t src[3] = {c.src, c.src, c.src}, res[3] = {c.result, c.result, c.result};
        // Prefilled with 7 so that a sample the kernel fails to write shows up.
        uint16_t out[3] = {7, 7, 7};
        MP_HDMaskMixJob job;
        job.width = 1;
        job.source = src;
        job.destination = out;
        job.result = res;
        // One mask value per pixel, shared by all three channels.
        job.mask = &c.mask;
        job.gain = c.k;
        // The row range covers the single row of this one-pixel job.
        TaskFuncParams t;
        t.context = &job;
        t.ystart = 0;
        t.yend = 1;
        MP_calcHDMaskMixRows(t);
        for (uint16_t v : out)
            EXPECT_EQ(v, c.out) << c.src << " " << c.result << " " << c.mask << " " << c.k;
    }
}

TEST_F(MaskHD, BlockCentresKeepTheSourceAndCornersTakeTheDenoise)
{
    // 48 × 40 divides into whole 8 × 8 blocks; 37 × 29 leaves partial blocks on the right and
    // bottom edges.
    for (auto [w, h] : {std::pair{48, 40}, std::pair{37, 29}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const kit::Image src = kit::noise(w, h, 7, 30000, 900.0);
        MP_Params p = maskRecord(kMaskArtifacts);
        p.p[2][0] = 0.0f;
        const kit::Image out = kit::run(kMaskArtifacts, src, w, h, p);
        // The plain denoise with the same strength, quality and curve.
        MP_Params q = dn::baseRecord();
        q.previewscalingfactor = 1.0f;
        q.p[0][0] = p.p[0][0];
        q.p[1][0] = p.p[1][0];
        dn::flatSpline(q, 2, 1.0f);
        q.p[3][1] = 100.0f;
        const kit::Image plain = kit::run("MP_calcPixelDeNoiseLumHD", src, w, h, q);
        int corners = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Position inside the 8 × 8 block the pixel falls in.
                const int bx = x % 8, by = y % 8;
                for (int c = 0; c < 3; ++c) {
                    // The 2 × 2 centre of each block must equal the source exactly.
                    if ((bx == 3 || bx == 4) && (by == 3 || by == 4)) {
                        ASSERT_EQ(kit::at(out, w, x, y)[c], kit::at(src, w, x, y)[c]) << x << "," << y;
                    }
                    // The four corner pixels of each block must match the plain denoise within 1.
                    if ((bx == 0 || bx == 7) && (by == 0 || by == 7)) {
                        ASSERT_NEAR(kit::at(out, w, x, y)[c], kit::at(plain, w, x, y)[c], 1) << x << "," << y;
                        ++corners;
                    }
                }
            }
        // Counted once per channel, so this proves at least one corner was checked.
        EXPECT_GT(corners, 0);
        // Guards against a kernel that does nothing, which would pass the centre check trivially.
        EXPECT_NE(out, src);
    }
}

TEST_F(MaskHD, DetailMaskChoosesFlatOrDetailedAreas)
{
    const int w = 64, h = 40;
    const kit::Image clean = kit::constant(w, h, 30000, 30000, 30000);
    const kit::Image src = halves(w, h, 3, 300.0, 8000.0);
    // Stops two columns short of the middle, so windows that reach into the textured half do not
    // count.
    const double before = deviation(src, w, h, 0, w / 2 - 2);
    MP_Params p = maskRecord(kMaskDenoise);
    // Row 3 at 0 turns the blur off, as in AColourMapThatCannotBeHadLeavesThePlainPlane.
    p.p[3][0] = 0.0f;
    // Row 5 is still 1 from the denoise defaults, so the mask is inverted and the flat left half
    // must lose more than half its deviation.
    const kit::Image inverted = kit::run(kMaskDenoise, src, w, h, p);
    EXPECT_LT(deviation(inverted, w, h, 0, w / 2 - 2), 0.5 * before);
    // With invert off, the flat left half is mostly spared and keeps more than 75 % of its
    // deviation.
    p.p[5][0] = 0.0f;
    const kit::Image plainMask = kit::run(kMaskDenoise, src, w, h, p);
    EXPECT_GT(deviation(plainMask, w, h, 0, w / 2 - 2), 0.75 * before);

    // A constant left half under the plain mask stays bit for bit.
    const kit::Image flatLeft = halves(w, h, 4, 0.0, 8000.0);
    const kit::Image kept = kit::run(kMaskDenoise, flatLeft, w, h, p);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2 - 2; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(kit::at(kept, w, x, y)[c], kit::at(flatLeft, w, x, y)[c]) << x << "," << y;

    // A flat image: a constant mask, kept by the stretch; every pixel stays within 2.
    const kit::Image flat = kit::run(kMaskDenoise, clean, w, h, maskRecord(kMaskDenoise));
    EXPECT_LE(kit::maxDiff(flat, clean), 2);
}

TEST_F(MaskHD, DetailSharpenGainsAmplitudeWhereThereIsDetail)
{
    const int w = 96, h = 32;
    // Left half constant at 25000; right half a sine with a 16-pixel period and amplitude 6000.
    const kit::Image src = kit::make(w, h, [&](int x, int, int) {
        return x < w / 2 ? 25000 : int(30000 + 6000 * std::sin(2.0 * M_PI * x / 16.0));
    });
    const kit::Image out = kit::run(kMaskSharpen, src, w, h, maskRecord(kMaskSharpen));
    // Eight columns are skipped at each edge of the textured half before comparing amplitudes.
    EXPECT_GT(deviation(out, w, h, w / 2 + 8, w - 8), deviation(src, w, h, w / 2 + 8, w - 8));
    // Only columns at least 13 away from the step must stay bit for bit.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2 - 13; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(kit::at(out, w, x, y)[c], kit::at(src, w, x, y)[c]) << x << "," << y;
}

TEST_F(MaskHD, MaskSlidersAndTheOverlay)
{
    MP_Params p = maskRecord(kMaskDenoise);
    // 0.59 and 0.6 sit on either side of the invert threshold.
    p.p[5][0] = 0.59f;
    EXPECT_EQ(MP_HDMaskSettingsOf(&p).invert, 0);
    p.p[5][0] = 0.6f;
    EXPECT_EQ(MP_HDMaskSettingsOf(&p).invert, 1);
    p.p[4][0] = 0.25f;
    EXPECT_FLOAT_EQ(MP_HDMaskSettingsOf(&p).luminance, -0.25f);
    p.p[4][0] = 1.0f;
    EXPECT_FLOAT_EQ(MP_HDMaskSettingsOf(&p).luminance, 1.0f);

    const int w = 40, h = 30;
    const kit::Image src = halves(w, h, 5, 300.0, 8000.0);
    const kit::Image none = kit::run(kMaskDenoise, src, w, h, maskRecord(kMaskDenoise));
    MP_Params faint = maskRecord(kMaskDenoise);
    // An overlay of 2/16384 must change no byte compared with no overlay.
    faint.p[6][0] = 2.0f / 16384.0f;
    EXPECT_EQ(kit::run(kMaskDenoise, src, w, h, faint), none);

    // At 100 % a flat image shows only the grey ((int)(u x 16383) x mask) >> 14
    // of its one mask value M: find the M that u = 1 shows, then u = 0.5 must
    // show the same M at half the level.
    std::vector<uint16_t> shownAt;
    // Curve levels u = 1 and u = 0.5 on a constant input, with the overlay fully on.
    for (float u : {1.0f, 0.5f}) {
        MP_Params full = maskRecord(kMaskDenoise);
        full.p[6][0] = 1.0f;
        dn::flatSpline(full, 7, u);
        const kit::Image flat = kit::run(kMaskDenoise, kit::constant(w, h, 20000, 20000, 20000), w, h, full);
        // Every sample must equal the first, so the flat image shows a single mask value.
        for (uint16_t v : flat)
            ASSERT_EQ(v, flat[0]) << u;
        shownAt.push_back(flat[0]);
    }
    bool found = false;
    // Searches all 65536 mask values. int(0.5f × 16383) is 8191, so one M must give (16383·M)>>14
    // at u = 1 and (8191·M)>>14 at u = 0.5.
    for (int M = 0; M <= 65535 && !found; ++M)
        found = kit::rt((16383 * M) >> 14) == shownAt[0] && kit::rt((int(0.5f * 16383.0f) * M) >> 14) == shownAt[1];
    EXPECT_TRUE(found) << shownAt[0] << " " << shownAt[1];

    // With an area mask the overlay appears only inside it.
    MP_Params masked = maskRecord(kMaskDenoise);
    dn::leftHalfMask(masked, 9);
    const kit::Image mixed = kit::run(kMaskDenoise, src, w, h, masked);
    masked.p[6][0] = 1.0f;
    const kit::Image shown = kit::run(kMaskDenoise, src, w, h, masked);
    // Geometry for slot 9 is prepared before its opacity is queried pixel by pixel.
    ASSERT_EQ(MP_prepareGeometry(w, h, 9, &masked), MP_SUCCESS);
    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Any opacity above 0 counts as inside. Outside pixels must match the run without the
            // overlay.
            const bool in = MP_calcGeometryMethodOpacity(x, y, w, h, 9, &masked) > 0.0f;
            (in ? inside : outside) += 1;
            if (in)
                continue;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(kit::at(shown, w, x, y)[c], kit::at(mixed, w, x, y)[c]) << x << "," << y;
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
    EXPECT_NE(shown, mixed);
}

TEST_F(MaskHD, OneThreadMixesTheLastRowAndQualityIsLimited)
{
    // Engine restarted with one thread. A height of 385 puts the last row, 384, after a run of
    // whole rows.
    kit::restartEngine(1, 1);
    const int w = 12, h = 385;
    const kit::Image src = kit::noise(w, h, 9, 40000, 2000.0);
    // The destination is prefilled with 0x5a5a, so an unwritten last row keeps that value.
    const kit::Image out = kit::run(kMaskArtifacts, src, w, h, maskRecord(kMaskArtifacts), false, nullptr, 0x5a5a);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NE(kit::at(out, w, x, 384)[c], 0x5a5a) << x;
    // Restores the eight-thread engine for the later tests.
    kit::restartEngine(8);

    const kit::Image small = kit::noise(24, 20, 10, 30000, 1500.0);
    // Quality below 0 must give the same bytes as 0, and above 1 the same as 1.
    for (auto [outsideRange, end] : {std::pair{-0.5f, 0.0f}, std::pair{1.7f, 1.0f}}) {
        MP_Params a = maskRecord(kMaskDenoise), b = maskRecord(kMaskDenoise);
        a.p[1][0] = outsideRange;
        b.p[1][0] = end;
        EXPECT_EQ(kit::run(kMaskDenoise, small, 24, 20, a), kit::run(kMaskDenoise, small, 24, 20, b)) << outsideRange;
    }
}

TEST_F(MaskHD, SameBytesForEveryThreadCountAndInPlace)
{
    const int w = 40, h = 34;
    const kit::Image src = halves(w, h, 11, 600.0, 6000.0);
    for (const char* name : {kMaskDenoise, kMaskArtifacts, kMaskSharpen})
        EXPECT_TRUE(kit::sameForEveryRun(name, src, w, h, [name] {
            // Overlay, layer mode 12 at 60 % and a left-half area mask, so the blend stages run in
            // every thread and band split.
            MP_Params p = maskRecord(name);
            p.p[6][0] = 0.4f;
            p.p[8][0] = 12.0f;
            p.p[8][1] = 60.0f;
            dn::leftHalfMask(p, 9);
            return p;
        }));
}

TEST_F(MaskHD, AbortAndMissingMemoryLeaveTheDestination)
{
    const int w = 30, h = 20;
    const kit::Image src = kit::noise(w, h, 12, 30000, 1000.0);
    for (const char* name : {kMaskDenoise, kMaskArtifacts, kMaskSharpen}) {
        // Abort is raised before the run and cleared right after, so later runs are unaffected.
        MP_UI_SetAbort(1);
        int r = 0;
        // r receives the status; the destination is prefilled with 7.
        const kit::Image out = kit::run(name, src, w, h, maskRecord(name), false, &r, 7);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << name;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << name;
    }

    // 4 × 1,000,000 × 3 samples, about 24 MB per plane, against 4 MiB of headroom.
    constexpr int W = 4, H = 1000000;
    const kit::Image big(size_t(W) * H * 3, 30000);
    for (const char* name : {kMaskDenoise, kMaskArtifacts, kMaskSharpen}) {
        SCOPED_TRACE(name);
        kit::Image dst(big.size(), 7);
        // Each kernel gets a fresh record built from its own defaults.
        auto p = std::make_unique<MP_Params>(maskRecord(name));
        bool limited = false;
        const int r = kit::withLimitedMemory(4u << 20, &limited, [&] {
            return MP_CalcKernelByName(name, W, H, big.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        });
        // GTEST_SKIP ends the whole test, so later kernels are not checked when the limit cannot
        // be set.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    }
}

TEST_F(MaskHD, AColourMapThatCannotBeHadLeavesThePlainPlane)
{
    constexpr int W = 1000, H = 1000;
    const kit::Image src = halves(W, H, 13, 500.0, 6000.0);
    MP_Params p = maskRecord(kMaskDenoise);
    // Keeps the blur's work plane from competing for the small memory limit.
    p.p[3][0] = 0.0f; // no blur: its work plane would need memory of its own
    const kit::Image plain = kit::run(kMaskDenoise, src, W, H, p);
    // Option bit 0x100 switches to the weighted colour map, which must change the output.
    MP_UI_SetOptionBits(0x100);
    const kit::Image weighted = kit::run(kMaskDenoise, src, W, H, p);
    // The scratch block grown first; then only the 6 MB colour map is missing.
    ASSERT_NE(MP_GetBuffer(size_t(W) * H * 22 + 4096), nullptr);
    kit::Image limitedOut(src.size(), 7);
    int r = MP_SUCCESS;
    bool limited = false;
    {
        // Scoped so that the limit is lifted before the option bits are reset and the results
        // compared.
        AddressSpaceLimit limit(3u << 20);
        limited = limit.active();
        if (limited)
            r = MP_CalcKernelByName(kMaskDenoise, W, H, src.data(), limitedOut.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    }
    MP_UI_SetOptionBits(0);
    EXPECT_NE(weighted, plain);
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_SUCCESS);
    // Without the colour map the kernel still succeeds and writes the unweighted result.
    EXPECT_EQ(limitedOut, plain);
}

} // namespace denoise_mask_hd_test
