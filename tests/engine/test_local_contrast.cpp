// Local contrast and its Mask operator: strength curve, tables, what the
// operator does to an image, the mask stages, progress, threads and panorama.
#include "BlurTestSupport.h"

#include "engine/core/MP_Progress.h"
#include "engine/kernels/blur/MP_LocalContrastPixel.h"
#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

namespace local_contrast_test {

using namespace mp_blur;

namespace {
// Catalogue names of the plain operator and its Mask operator.
constexpr const char* LC = "MP_calcPixelLocalContrast";
constexpr const char* MLC = "MP_calcPixelMaskLocalContrast";

// Mean absolute deviation of the luminance from its 5 x 5 box mean.
double localDeviation(const Image16& img, int w, int h)
{
    // The 2-pixel border is skipped so the 5 x 5 window stays inside; for 48 x 40 this averages
    // over 44 x 36 = 1584 pixels.
    double total = 0.0;
    int n = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            double mean = 0.0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    mean += luminanceAt(img, size_t(y + dy) * w + size_t(x + dx));
            mean /= 25.0;
            total += std::fabs(luminanceAt(img, size_t(y) * w + size_t(x)) - mean);
            ++n;
        }
    return total / n;
}

// A flat left half and a textured right half.
Image16 halfTextured(int w, int h)
{
    // Noise between 20000 and 40000, then the left half overwritten with 30000 in all three
    // channels.
    Image16 img = randomImage(w, h, 11, 20000, 40000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = 30000;
    return img;
}
} // namespace

using LocalContrast = EngineTest;

TEST_F(LocalContrast, StrengthCurve)
{
    // 0 maps to -1.25, 0.25 to 0 (no change) and 1 to 7.5; 0.5 lies in between at about 3.29.
    EXPECT_FLOAT_EQ(localContrastStrength(0.0f), -1.25f);
    EXPECT_FLOAT_EQ(localContrastStrength(0.25f), 0.0f);
    EXPECT_NEAR(localContrastStrength(0.5f), 3.290f, 0.001f);
    EXPECT_FLOAT_EQ(localContrastStrength(1.0f), 7.5f);
}

TEST_F(LocalContrast, TablesOfARun)
{
    const int w = 30, h = 20;
    auto p = localContrastRecord(0.02f);
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.6f, 0.4f, 0.3f, 0.6f, 0.9f, 0.8f, 0.5f, 1.0f, 0.2f};
    std::copy(curve, curve + 12, p->p[2]);
    // A run fills the shared tables, and the checks read them afterwards.
    runKernel(LC, softStep(w, h), w, h, *p);
    // The difference table is centred at index 65536 and holds 100 there.
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536], 100.0f);
    for (int d : {1, 255, 1000, 32768, 65535}) {
        // Symmetric in d and equal to rangeWeight(d).
        EXPECT_EQ(MP_DiffTableA[65536 + d], MP_DiffTableA[65536 - d]) << d;
        EXPECT_FLOAT_EQ(MP_DiffTableA[65536 + d], rangeWeight(d)) << d;
    }
    // The aux curve runs from 0 at the bottom to 1 at the top, and is about 0.125 in the middle.
    EXPECT_FLOAT_EQ(MP_AuxCurveTable[65535], 1.0f);
    EXPECT_NEAR(MP_AuxCurveTable[32768], 0.125f, 0.0005f);
    EXPECT_FLOAT_EQ(MP_AuxCurveTable[0], 0.0f);
    std::vector<float> spline(65536);
    // MP_CurveLUT must match the spline from the six points copied into slot 2; every 97th entry
    // is checked.
    MP_calcSplineLUTFromSlot(0, 65536, spline.data(), p->p[2]);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(MP_CurveLUT[i], spline[size_t(i)]) << i;
}

TEST_F(LocalContrast, ZeroStrengthIsSkippedByTheRunnerAndDarkensSlightlyWhenCalled)
{
    const int w = 32, h = 24;
    const Image16 src = softStep(w, h);
    // 0.25 is the strength at which the curve gives 0.
    auto p = localContrastRecord(0.05f, 0.25f);
    // Both OpenCL memory limits set to 0, and stdout captured to keep the runner's output out of
    // the test log.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    Image16 dst(src.size(), 4242);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(OpenCLManager::instance()->executeKernel(LC, w, h, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f,
                                                       1.0f),
              MP_SUCCESS);
    ::testing::internal::GetCapturedStdout();
    // The runner skipped the work and left dst at 4242.
    EXPECT_EQ(dst, Image16(src.size(), 4242));

    // Where m = 1 the factor is P0 / (P0 + 65.536).
    EXPECT_NEAR(plainFactor(655, 655.0f, 0.0f, 1.0f), 0.909f, 0.001f);
    EXPECT_NEAR(plainFactor(32768, 32768.0f, 0.0f, 1.0f), 0.998f, 0.001f);
    // The factor follows the integer argument: 700 in the second argument does not change it.
    EXPECT_FLOAT_EQ(plainFactor(655, 700.0f, 0.0f, 1.0f), 655.0f / (655.0f + 65.536f));
    // A direct call never brightens a pixel at strength 0.
    const Image16 out = runKernel(LC, src, w, h, *p);
    size_t darker = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        // Every sample stays at or below the source, and at least one goes lower.
        ASSERT_LE(out[i], src[i]) << i;
        darker += out[i] < src[i];
    }
    EXPECT_GT(darker, 0u);
}

TEST_F(LocalContrast, RaisesTheBrightSideAndLowersTheDarkSideOfAnEdge)
{
    const int w = 64, h = 32;
    const Image16 src = softStep(w, h);
    const Image16 out = runKernel(LC, src, w, h, *localContrastRecord());
    int brighter = 0, darker = 0;
    for (int y = 4; y < h - 4; ++y) {
        const size_t row = size_t(y) * w;
        // In each of the h - 8 inner rows, the pixel 5 to the right of the edge must rise and the
        // pixel 6 to the left must fall.
        brighter += luminanceAt(out, row + w / 2 + 5) > luminanceAt(src, row + w / 2 + 5);
        darker += luminanceAt(out, row + w / 2 - 6) < luminanceAt(src, row + w / 2 - 6);
    }
    EXPECT_EQ(brighter, h - 8);
    EXPECT_EQ(darker, h - 8);
}

TEST_F(LocalContrast, NegativeStrengthMovesTowardTheMean)
{
    const int w = 48, h = 40;
    const Image16 src = randomImage(w, h, 3, 20000, 36000);
    // Strength 0.1 lies below the neutral 0.25, so local deviation must fall by more than 3 %; 0.5
    // lies above it and must raise deviation.
    const Image16 out = runKernel(LC, src, w, h, *localContrastRecord(0.01f, 0.1f));
    EXPECT_LT(localDeviation(out, w, h), 0.97 * localDeviation(src, w, h));
    const Image16 up = runKernel(LC, src, w, h, *localContrastRecord(0.01f, 0.5f));
    EXPECT_GT(localDeviation(up, w, h), localDeviation(src, w, h));
}

TEST_F(LocalContrast, ClosedMaskKeepsPixelsBitExact)
{
    const int w = 160, h = 30; // the flat half reaches past the mask blur
    const Image16 src = halfTextured(w, h);
    auto p = localContrastRecord(0.02f);
    const size_t n = size_t(w) * h;
    std::vector<uint16_t> mask(n), prePass(n * 3);
    Image16 out(src.size(), 7);
    // Run directly with the caller's mask and pre-pass buffers, so the mask can be read after the
    // run.
    ASSERT_EQ(MP_calcPixelLocalContrast_TMiter(w, h, src.data(), out.data(), 6, 6, p.get(), mask.data(), nullptr,
                                               prePass.data()),
              MP_SUCCESS);
    EXPECT_EQ(MP_BlurLastMainPass(), MP_BlurMainPass::Plain);
    size_t closed = 0, open = 0;
    for (size_t i = 0; i < n; ++i) {
        // Mask values up to 255 count as closed, and those pixels must equal the source exactly.
        if (mask[i] <= 255) {
            ++closed;
            ASSERT_TRUE(std::equal(&src[i * 3], &src[i * 3] + 3, &out[i * 3])) << i;
        } else {
            open += !std::equal(&src[i * 3], &src[i * 3] + 3, &out[i * 3]);
        }
    }
    // At least a tenth of the pixels must be closed and a tenth changed, so both branches ran.
    EXPECT_GT(closed, n / 10);
    EXPECT_GT(open, n / 10);
}

TEST_F(LocalContrast, MaskOperatorInvertAndShow)
{
    const int w = 40, h = 30;
    const Image16 src = halfTextured(w, h);
    auto p = localContrastRecord(0.02f, 0.6f, true);
    const Image16 plain = runKernel(MLC, src, w, h, *p);
    EXPECT_NE(plain, src);

    // Slot 5 is the invert threshold: 0.59 still gives the plain result, while 0.6 inverts.
    p->p[5][0] = 0.59f;
    EXPECT_EQ(runKernel(MLC, src, w, h, *p), plain);
    p->p[5][0] = 0.6f;
    const Image16 inverted = runKernel(MLC, src, w, h, *p);
    EXPECT_NE(inverted, plain);
    // The flat half is closed in the plain mask and open in the inverted one.
    const size_t flat = (size_t(15) * w + 5) * 3;
    EXPECT_TRUE(std::equal(&src[flat], &src[flat] + 3, &plain[flat]));
    EXPECT_FALSE(std::equal(&src[flat], &src[flat] + 3, &inverted[flat]));

    p->p[5][0] = 0.0f;
    // Slot 6 shows the mask: 2 / 16384 still gives the plain result, while 1.0 replaces the image
    // with a grey mask where R, G and B agree.
    p->p[6][0] = 2.0f / 16384.0f;
    EXPECT_EQ(runKernel(MLC, src, w, h, *p), plain);
    p->p[6][0] = 1.0f;
    const Image16 shown = runKernel(MLC, src, w, h, *p);
    size_t grey = 0;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        ASSERT_EQ(shown[i * 3], shown[i * 3 + 1]) << i;
        ASSERT_EQ(shown[i * 3], shown[i * 3 + 2]) << i;
        grey += shown[i * 3] > 0;
    }
    EXPECT_GT(grey, 0u);
}

TEST_F(LocalContrast, MaskOperatorReleasesTheScratchBlock)
{
    // Reserves a 1 MiB scratch block first, so the checks see what each operator leaves in it.
    ASSERT_NE(MP_GetBuffer(1 << 20), nullptr);
    const int w = 20, h = 12;
    runKernel(MLC, softStep(w, h), w, h, *localContrastRecord(0.02f, 0.6f, true));
    // The Mask operator releases the block entirely.
    EXPECT_EQ(MP_buffer_size, 0u);
    // The plain operator keeps its pre-pass image there.
    runKernel(LC, softStep(w, h), w, h, *localContrastRecord(0.02f));
    // At least w x h x 6 bytes (20 x 12 x 6 = 1440), the size of one 48-bit image.
    EXPECT_GE(MP_buffer_size, uint64_t(w) * h * 6);
}

TEST_F(LocalContrast, IterativeVariant)
{
    const int w = 36, h = 28;
    const Image16 src = randomImage(w, h, 9, 5000, 60000);
    auto p = localContrastRecord(0.03f, 0.7f);
    const size_t n = size_t(w) * h;
    std::vector<uint16_t> mask(n, 1), prePass(n * 3, 1);
    Image16 out(src.size(), 7);

    // Missing buffers: -1 before any work.
    EXPECT_EQ(MP_calcPixelLocalContrast_TMiter(w, h, src.data(), out.data(), 6, 6, p.get(), nullptr, nullptr,
                                               prePass.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelLocalContrast_TMiter(w, h, src.data(), out.data(), 6, 6, p.get(), mask.data(), nullptr,
                                               nullptr),
              MP_OUTOFMEMORY);
    // Neither failed call wrote to out or to the pre-pass buffer.
    EXPECT_EQ(out, Image16(src.size(), 7));
    EXPECT_EQ(prePass, std::vector<uint16_t>(n * 3, 1));

    // No progress, the stored scale and offset stay.
    MP_SetKernelProgress(6, 0.2f, 0.6f);
    {
        // Records step 6's progress reports; the direct call must make none, for this step or any
        // other.
        StepProgressRecorder rec(6);
        ASSERT_EQ(MP_calcPixelLocalContrast_TMiter(w, h, src.data(), out.data(), 6, 6, p.get(), mask.data(),
                                                   nullptr, prePass.data()),
                  MP_SUCCESS);
        EXPECT_TRUE(rec.fractions.empty());
        EXPECT_EQ(rec.otherSteps, 0);
    }
    EXPECT_EQ(MP_GetKernelProgressStep(), 6);
    EXPECT_EQ(MP_GetKernelProgressOffset(), 0.2f);
    EXPECT_EQ(MP_GetKernelProgressScale(), 0.6f);

    // The driver's result; the caller's buffers hold the mask and the denoised copy.
    EXPECT_EQ(out, runKernel(LC, src, w, h, *p));
    // The caller's mask spans 0 to 65532.
    EXPECT_EQ(*std::max_element(mask.begin(), mask.end()), 65532);
    EXPECT_EQ(*std::min_element(mask.begin(), mask.end()), 0);
    // Settings for the min/max denoise: 0.5 in slot 0, a flat curve at 1 in slot 1, combo 0 / 100
    // in slot 2 and slot 3 zeroed; its output must equal the pre-pass buffer.
    MP_Params q = *p;
    q.p[0][0] = 0.5f;
    flatCurve(q, 1, 1.0f);
    q.p[2][0] = 0.0f;
    q.p[2][1] = 100.0f;
    std::fill(std::begin(q.p[3]), std::end(q.p[3]), 0.0f);
    Image16 denoised(src.size());
    ASSERT_EQ(MP_calcPixelDeNoiseMinMax(w, h, src.data(), denoised.data(), 6, 6, &q), MP_SUCCESS);
    EXPECT_EQ(Image16(prePass.begin(), prePass.end()), denoised);
    EXPECT_NE(denoised, src);
}

TEST_F(LocalContrast, ProgressOfTheDriver)
{
    const int w = 30, h = 20; // one wave
    auto p = localContrastRecord(0.02f);
    const Image16 src = softStep(w, h);
    Image16 out(src.size());
    StepProgressRecorder rec(5);
    ASSERT_EQ(MP_CalcKernelByName(LC, w, h, src.data(), out.data(), 6, 6, p.get(), 5, 0.2f, 0.4f), MP_SUCCESS);
    // The pre-pass under a tenth of the scale, the two fixed reports, one wave
    // in the upper half.
    const std::vector<float> expected = {0.2f + 0.04f, 0.2f + 0.2f * 0.4f, 0.2f + 0.5f * 0.4f, 0.6f};
    ASSERT_EQ(rec.fractions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(rec.fractions[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(MP_GetKernelProgressScale(), 0.2f);
    EXPECT_FLOAT_EQ(MP_GetKernelProgressOffset(), 0.4f);
}

TEST_F(LocalContrast, SameResultForEveryThreadCountAndInPlace)
{
    const int w = 70, h = 150;
    const Image16 src = sceneImage(w, h);
    for (const char* name : {LC, MLC}) {
        auto p = localContrastRecord(0.04f, 0.7f, name == MLC);
        // One thread sets the reference; runs on 3 and 16 threads and an in-place run must match
        // it.
        restartEngine(1);
        const Image16 one = runKernel(name, src, w, h, *p);
        EXPECT_NE(one, src) << name;
        for (int threads : {3, 16}) {
            restartEngine(threads);
            EXPECT_EQ(runKernel(name, src, w, h, *p), one) << name << " " << threads;
        }
        EXPECT_EQ(runKernelInPlace(name, src, w, h, *p), one) << name;
        // The blending worker too.
        p->p[name == MLC ? 8 : 3][1] = 70.0f;
        // The second combo value is 70, in slot 8 for the Mask operator and slot 3 for the plain
        // one; the in-place run must match this blended result.
        const Image16 blended = runKernel(name, src, w, h, *p);
        EXPECT_EQ(runKernelInPlace(name, src, w, h, *p), blended) << name;
    }
}

TEST_F(LocalContrast, PanoramaEdgesSeeEachOther)
{
    // A bright band along the right edge: in panorama mode the left edge's
    // surroundings include it, so the left edge comes out darker; in the
    // middle the two modes agree closely.
    const int w = 60, h = 30;
    Image16 src = randomImage(w, h, 21, 20000, 24000);
    for (int y = 0; y < h; ++y)
        for (int x = w - 4; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = 60000;
    auto p = localContrastRecord(0.02f, 0.8f);
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = runKernel(LC, src, w, h, *p);
    MP_UI_SetPanoramaMode(0);
    const Image16 clipped = runKernel(LC, src, w, h, *p);
    int darker = 0;
    double middle = 0.0, edge = 0.0;
    for (int y = 2; y < h - 2; ++y) {
        const size_t row = size_t(y) * w;
        darker += luminanceAt(wrapped, row) < luminanceAt(clipped, row);
        edge += luminanceAt(wrapped, row) - luminanceAt(clipped, row);
        middle = std::max(middle, double(std::fabs(luminanceAt(wrapped, row + w / 2) - luminanceAt(clipped, row + w / 2))));
    }
    // More than three quarters of the 26 inner rows must be darker at the left edge, with a mean
    // change below -500 there and under 300 in the middle.
    EXPECT_GT(darker, (h - 4) * 3 / 4);
    EXPECT_LT(edge / (h - 4), -500.0);
    EXPECT_LT(middle, 300.0);
}

TEST_F(LocalContrast, VectorWalkEqualsTheScalarWalk)
{
    const int w = 90, h = 70;
    Image16 src = sceneImage(w, h);
    const Image16 noise = randomImage(w, h, 31, 0, 3000);
    // Noise up to 3000 is added with a clamp at 65535, so the image has texture everywhere.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(std::min(65535, src[i] + noise[i]));
    for (const char* name : {LC, MLC})
        for (float opacity : {100.0f, 60.0f}) {
            auto p = localContrastRecord(0.03f, 0.8f, name == MLC);
            p->p[name == MLC ? 8 : 3][1] = opacity;
            // Each combination runs once with the scalar walk and once with the vector walk; the
            // two must be byte-identical and must differ from the source.
            MP_BlurSetVectorWalk(false);
            const Image16 scalar = runKernel(name, src, w, h, *p);
            MP_BlurSetVectorWalk(true);
            EXPECT_EQ(runKernel(name, src, w, h, *p), scalar) << name << " " << opacity;
            EXPECT_NE(scalar, src);
        }
}

} // namespace local_contrast_test
