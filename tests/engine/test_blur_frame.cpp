// The frame of the blur and local-contrast family: kernel size and loop step,
// radial weights, the footprint walk at the edges, the blend decision and the
// waves with their progress.
#include "BlurTestSupport.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/kernels/blur/MP_BlurFrame.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LuminancePlanes.h"

namespace blur_frame_test {

using namespace mp_blur;

namespace {
// Collects the samples in walk order, so comparing against the reference checks the order as well
// as the set.
std::vector<FootprintSample> walked(const MP_KernelContext& c, int x, int y)
{
    std::vector<FootprintSample> out;
    walkFootprint(c, x, y, [&](int kx, int ky, int column) { out.push_back({kx, ky, column}); });
    return out;
}

// Sets k and s directly instead of deriving them, so each case can pick its own grid. The kernel
// widths still come from the radius with exponent 2.
MP_KernelContext contextFor(int w, int h, int k, int s, int radius, bool panorama)
{
    MP_Params p{};
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(radius, &p);
    MP_KernelContext c;
    c.width = w;
    c.height = h;
    c.panorama = panorama;
    KernelSize ks;
    ks.k = k;
    ks.s = s;
    setFootprint(c, ks, &p);
    return c;
}
} // namespace

using BlurFrame = EngineTest;

// A loop-step multiplier of 11.375 turns radius 175 into step 16 and kernel 160, while the
// footprint still reaches 175. Filling the table with -1 first makes any column the driver skipped
// fail. The expected weight is exp(-d² / (2k²)) floored at e^-1. At (175, 160), d² = 56225 gives
// exp(-1.098), so the floor 0.368 applies.
TEST_F(BlurFrame, Radius175WithItsLoopStepAndRadialColumns)
{
    auto p = localContrastRecord(0.35f);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.375f;
    MP_calcKernelWidths(175, p.get());
    const KernelSize ks = kernelSize(p.get(), p->p[0][0]);
    EXPECT_EQ(ks.s, 16);
    EXPECT_EQ(ks.k, 160);
    EXPECT_EQ(ks.lxMax, 175);

    // The driver fills every column the footprint reaches, beyond k.
    std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), -1.0f);
    const Image16 src = softStep(40, 20);
    runKernel("MP_calcPixelLocalContrast", src, 40, 20, *p);
    const double k = 160.0;
    for (int ky : {-160, -77, 0, 33, 160})
        for (int kx : {-175, -161, -100, 0, 1, 90, 160, 175}) {
            const double d2 = double(kx) * kx + double(ky) * ky;
            const double expected = std::max(std::exp(-d2 / (2.0 * k * k)), std::exp(-1.0));
            const float got = radialRow(ky)[kx];
            EXPECT_NEAR(got, expected, 1e-4) << kx << "," << ky;
        }
}

// At (5, 5) the 3 x 3 footprint runs from offset (-1, -1) in column 4 to (1, 1) in column 6; the
// column is x plus the offset.
TEST_F(BlurFrame, ZeroRadiusGivesKernelOneAndAThreeByThreeFootprint)
{
    auto p = localContrastRecord(0.0f);
    p->loopstep = 1;
    const KernelSize ks = kernelSize(p.get(), 0.0f);
    EXPECT_EQ(ks.k, 1);
    EXPECT_EQ(ks.s, 1);
    MP_KernelContext c;
    c.width = 10;
    c.height = 10;
    setFootprint(c, ks, p.get());
    const std::vector<FootprintSample> f = walked(c, 5, 5);
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f.front(), (FootprintSample{-1, -1, 4}));
    EXPECT_EQ(f.back(), (FootprintSample{1, 1, 6}));
}

// Even a multiplier of 1000 caps the kernel at 500, and a reach of 501 is cut back to 500.
TEST_F(BlurFrame, KernelSizeIsLimitedToTheRadialTable)
{
    auto p = localContrastRecord(1.0f);
    p->unit_kernel_multiplier = 4.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    EXPECT_EQ(kernelSize(p.get(), 1.0f).k, 500);
    p->lx_max = 501; // what the runner sets for radii past 500
    EXPECT_EQ(kernelSize(p.get(), 1.0f).lxMax, 500);
    // A cleared record: loop step 0 still advances.
    MP_Params cleared{};
    EXPECT_EQ(kernelSize(&cleared, 0.5f).s, 1);
}

// Each edge and panorama case must walk exactly as the reference. Only the width-1 case with an
// even step may leave the footprint empty.
TEST_F(BlurFrame, FootprintWalkEqualsTheReference)
{
    struct Case
    {
        const char* what;
        int x, y, w, h, k, s, radius;
        bool panorama;
    } cases[] = {
        {"first row", 20, 0, 50, 40, 10, 3, 11, false},
        {"first row, first column", 0, 0, 50, 40, 9, 3, 11, false},
        {"last column", 49, 17, 50, 40, 12, 4, 13, false},
        {"last row", 30, 39, 50, 40, 12, 4, 13, false},
        {"interior", 25, 20, 50, 40, 6, 2, 7, false},
        {"width 1", 0, 5, 1, 12, 4, 1, 5, false},
        {"width 1, even step: no column on the grid", 0, 5, 1, 12, 4, 2, 5, false},
        {"height 1", 7, 0, 15, 1, 4, 1, 5, false},
        {"clipped rows", 10, 3, 20, 6, 8, 2, 9, false},
        {"panorama left edge", 0, 9, 30, 20, 8, 3, 9, true},
        {"panorama right edge", 29, 9, 30, 20, 8, 3, 9, true},
        {"panorama first row", 3, 0, 30, 20, 8, 3, 9, true},
        {"panorama rows off the grid", 12, 5, 30, 20, 8, 3, 9, true},
        {"panorama wider than the image", 2, 4, 5, 9, 6, 1, 7, true},
    };
    for (const Case& t : cases) {
        const MP_KernelContext c = contextFor(t.w, t.h, t.k, t.s, t.radius, t.panorama);
        const auto ref = referenceFootprint(t.x, t.y, t.w, t.h, t.k, t.s, c.lx, t.panorama);
        EXPECT_EQ(walked(c, t.x, t.y), ref) << t.what;
        EXPECT_EQ(ref.empty(), std::string(t.what).find("no column") != std::string::npos) << t.what;
    }
    // The first row of the image takes only offsets on the grid -k + m s.
    const MP_KernelContext c = contextFor(50, 40, 10, 3, 11, false);
    for (const FootprintSample& f : walked(c, 20, 0)) {
        EXPECT_GE(f.ky, 0);
        EXPECT_EQ((f.ky + 10) % 3, 0);
    }
    // Every pixel of a small image, both modes.
    for (bool panorama : {false, true}) {
        const MP_KernelContext d = contextFor(13, 7, 4, 2, 5, panorama);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(walked(d, x, y), referenceFootprint(x, y, 13, 7, 4, 2, d.lx, panorama)) << x << "," << y;
    }
}

// Only zero for the first and third arguments together with exactly 1.0 for the second avoids the
// blend. Changing any one of them requires it, and setting slot 3 entry 1 to 99.9 switches the
// main pass to blending.
TEST_F(BlurFrame, BlendDecision)
{
    EXPECT_FALSE(needsBlend(0, 1.0f, 0));
    EXPECT_TRUE(needsBlend(0, 0.999f, 0));
    EXPECT_TRUE(needsBlend(3, 1.0f, 0));
    EXPECT_TRUE(needsBlend(0, 1.0f, 1));

    const int w = 24, h = 16;
    const Image16 src = softStep(w, h);
    auto p = localContrastRecord(0.02f);
    runKernel("MP_calcPixelLocalContrast", src, w, h, *p);
    EXPECT_EQ(MP_BlurLastMainPass(), MP_BlurMainPass::Plain);
    p->p[3][1] = 99.9f;
    runKernel("MP_calcPixelLocalContrast", src, w, h, *p);
    EXPECT_EQ(MP_BlurLastMainPass(), MP_BlurMainPass::Blend);
}

// Outside the additive area, pixels must be bit exact. The area must leave more than half the
// image outside and still change some pixels inside.
TEST_F(BlurFrame, PixelsOutsideAllAdditiveAreasComeBackBitExact)
{
    const int w = 60, h = 40;
    const Image16 src = randomImage(w, h, 5, 200, 65000);
    auto p = localContrastRecord(0.03f, 0.8f);
    addAreaMask(*p, 4, 0.3f, 0.5f, 0.15f);
    const Image16 out = runKernel("MP_calcPixelLocalContrast", src, w, h, *p);
    EXPECT_EQ(MP_BlurLastMainPass(), MP_BlurMainPass::Blend);
    size_t outside = 0, changedInside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            const bool same = std::equal(&src[i], &src[i] + 3, &out[i]);
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 4, p.get()) <= 0.0f) {
                ++outside;
                EXPECT_TRUE(same) << x << "," << y;
            } else {
                changedInside += !same;
            }
        }
    EXPECT_GT(outside, size_t(w * h / 2));
    EXPECT_GT(changedInside, 0u);
}

// Twenty waves at one thread give 20 reports when every pass reports, 5 for every fourth and 3 for
// every eighth, after waves 0, 8 and 16.
TEST_F(BlurFrame, WavesReportAtTheirCadence)
{
    restartEngine(1);
    struct Case
    {
        MP_ProgressCadence cadence;
        size_t reports;
    } cases[] = {{MP_ProgressCadence::Never, 0},
                 {MP_ProgressCadence::EveryPass, 20},
                 {MP_ProgressCadence::Every4th, 5},
                 {MP_ProgressCadence::Every8th, 3}};
    MP_KernelContext c;
    for (const Case& t : cases) {
        StepProgressRecorder rec(3);
        MP_SetKernelProgress(3, 0.0f, 1.0f);
        // 20 waves of 64 rows for one thread, a worker that does nothing.
        EXPECT_EQ(runWaves([](TaskFuncParams) {}, jobFor(c, nullptr), 20 * 64, t.cadence), MP_SUCCESS);
        EXPECT_EQ(rec.fractions.size(), t.reports) << int(t.cadence);
    }
    // Fewer rows than threads x 64: one wave, one report at the end.
    restartEngine(8);
    StepProgressRecorder rec(3);
    MP_SetKernelProgress(3, 0.25f, 0.5f);
    // 511 rows at eight threads make one wave ending at fraction 1, reported as 0.25 + 0.5 = 0.75.
    EXPECT_EQ(runWaves([](TaskFuncParams) {}, jobFor(c, nullptr), 8 * 64 - 1, MP_ProgressCadence::EveryPass),
              MP_SUCCESS);
    EXPECT_EQ(rec.fractions, std::vector<float>{0.75f});
}

// The band count grows with the pixel count but never exceeds the thread count.
TEST_F(BlurFrame, SizeCappedBands)
{
    restartEngine(16);
    EXPECT_EQ(sizeCappedBands(300, 400), 2);   // 120,000 pixels
    EXPECT_EQ(sizeCappedBands(500, 400), 4);   // 200,000
    EXPECT_EQ(sizeCappedBands(600, 800), 8);   // 480,000
    EXPECT_EQ(sizeCappedBands(1000, 1000), 16);
    restartEngine(4);
    EXPECT_EQ(sizeCappedBands(300, 400), 2);
    EXPECT_EQ(sizeCappedBands(500, 400), 4); // 4 bands take no 4-band step
    restartEngine(2);
    EXPECT_EQ(sizeCappedBands(300, 400), 2);
}

// Dividing by 10 turns scale 0.8 into 0.08, keeps the offset, and is undone at scope exit.
// Silencing sets the step to -1 and restores 4 on exit. Narrowing to 0.5 keeps the end at 0.9, so
// the scale becomes 0.4.
TEST_F(BlurFrame, DividedProgressScaleIsRestored)
{
    MP_SetKernelProgress(4, 0.1f, 0.8f);
    {
        ProgressScaleDivided tenth(10.0f);
        EXPECT_FLOAT_EQ(MP_GetKernelProgressScale(), 0.08f);
        EXPECT_FLOAT_EQ(MP_GetKernelProgressOffset(), 0.1f);
    }
    EXPECT_EQ(MP_GetKernelProgressScale(), 0.8f);
    EXPECT_EQ(MP_GetKernelProgressOffset(), 0.1f);
    {
        ProgressSilenced quiet;
        EXPECT_EQ(MP_GetKernelProgressStep(), -1);
    }
    EXPECT_EQ(MP_GetKernelProgressStep(), 4);
    narrowProgressTo(0.5f);
    EXPECT_FLOAT_EQ(MP_GetKernelProgressOffset(), 0.5f);
    EXPECT_FLOAT_EQ(MP_GetKernelProgressScale(), 0.4f);
}

} // namespace blur_frame_test
