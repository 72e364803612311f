// Soft contrast and soft detail, their tone-mapping variants, and what all
// kernels of this group share: thread count, in place, abort.
#include "BlurTestSupport.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/steps/MP_AreaMasks.h"

#include <map>

namespace soft_contrast_test {

namespace {
constexpr const char* softContrast = "MP_calcPixelSoftContrast";
constexpr const char* softDetail = "MP_calcPixelSoftDetail";

// The mean contrast across the step edge: the right quarter's mean minus the
// left quarter's, taken near the edge.
float edgeContrast(const Image16& img, int w, int h)
{
    // Sampling uses columns 4 to 11 on each side of the centre column in every row, so n ends up
    // as h x 8. For w = 120 the left mean covers columns 49..56 and the right mean covers 64..71,
    // skipping the steepest part of the edge.
    double left = 0.0, right = 0.0;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int d = 4; d < 12; ++d) {
            left += luminanceAt(img, size_t(y) * w + size_t(w / 2 - d));
            right += luminanceAt(img, size_t(y) * w + size_t(w / 2 + d));
            ++n;
        }
    return float((right - left) / n);
}

struct KernelCase
{
    const char* name;
    std::function<std::unique_ptr<MP_Params>()> record;
};

std::vector<KernelCase> allKernels()
{
    return {
        {"MP_calcPixelGaussSmooth", [] { return gaussSmoothRecord(0.3f); }},
        {"MP_calcPixelGaussAura", [] { return auraRecord(0.3f, 0.7f, 0.3f); }},
        {softContrast, [] { return softRecord(0.5f, 0.8f); }},
        {softDetail, [] { return softRecord(0.4f, 0.9f); }},
    };
}
} // namespace

using SoftKernels = EngineTest;

// A strength of 0.5 must stay within one tone step of the source. A third argument of 0.0 must
// return the source bit for bit. The last check, with strength 0.9, proves the kernel changes
// pixels at all, so the first two checks cannot pass trivially.
TEST_F(SoftKernels, ZeroStrengthReturnsTheSourceAndAZeroSplineBitExact)
{
    const int w = 60, h = 40;
    const Image16 src = sceneImage(w, h);
    for (const char* name : {softContrast, softDetail}) {
        EXPECT_LE(maxDifference(runKernel(name, src, w, h, *softRecord(0.5f, 0.5f)), src), 1) << name;
        EXPECT_EQ(runKernel(name, src, w, h, *softRecord(0.5f, 0.9f, 0.0f)), src) << name;
        EXPECT_NE(runKernel(name, src, w, h, *softRecord(0.5f, 0.9f)), src) << name;
    }
}

TEST_F(SoftKernels, SoftContrastWithoutSmoothingIsAToneCurve)
{
    // Values 0..7 are scaled to the eight levels 3000, 11000, ..., 59000 per channel, which gives
    // at most 512 colours over 4096 pixels.
    const int w = 64, h = 64;
    // Seeded noise with few colours, so colours repeat at many places.
    Image16 src = randomImage(w, h, 31, 0, 7);
    for (uint16_t& v : src)
        v = uint16_t(v * 8000 + 3000);
    const Image16 out = runKernel(softContrast, src, w, h, *softRecord(0.0f, 0.9f));
    // The first output seen for each input colour is recorded. Every later pixel of that colour
    // must give the same output, so the result depends only on the pixel's own colour and not on
    // its neighbours.
    std::map<std::array<uint16_t, 3>, std::array<uint16_t, 3>> seen;
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        const std::array<uint16_t, 3> in{src[i * 3], src[i * 3 + 1], src[i * 3 + 2]};
        const std::array<uint16_t, 3> got{out[i * 3], out[i * 3 + 1], out[i * 3 + 2]};
        auto [it, inserted] = seen.emplace(in, got);
        ASSERT_EQ(it->second, got) << i;
    }
    // A tone curve that is the identity would also pass the loop, so the result must differ from
    // the source.
    EXPECT_NE(out, src);
}

TEST_F(SoftKernels, StrengthSteepensOrFlattensASoftenedEdge)
{
    const int w = 120, h = 20;
    const Image16 src = softStep(w, h, 16000, 44000, 16);
    const float before = edgeContrast(src, w, h);
    // Values of up are above the neutral 0.5 and must raise the edge contrast by over 100. Values
    // of down are below it and must lower the contrast by over 100. Soft contrast is given a
    // narrower pair than soft detail.
    struct Case
    {
        const char* name;
        float up, down;
    } cases[] = {{softDetail, 0.9f, 0.1f}, {softContrast, 0.6f, 0.4f}};
    for (const Case& c : cases) {
        EXPECT_GT(edgeContrast(runKernel(c.name, src, w, h, *softRecord(0.5f, c.up)), w, h), before + 100.0f)
            << c.name;
        EXPECT_LT(edgeContrast(runKernel(c.name, src, w, h, *softRecord(0.5f, c.down)), w, h), before - 100.0f)
            << c.name;
    }
}

TEST_F(SoftKernels, NegativeSoftContrastUsesTheInvertedPlane)
{
    const int w = 60, h = 40;
    const Image16 src = sceneImage(w, h);
    // 0.375 and 0.625 lie 0.125 either side of the neutral 0.5. Both must change the image, and
    // differently.
    const Image16 weak = runKernel(softContrast, src, w, h, *softRecord(0.5f, 0.375f));
    const Image16 strong = runKernel(softContrast, src, w, h, *softRecord(0.5f, 0.625f));
    EXPECT_NE(weak, strong);
    EXPECT_GT(maxDifference(weak, src), 1);
    EXPECT_GT(maxDifference(strong, src), 1);
    // The plane left in the scratch buffer is the inverted, blurred grey.
    const auto* plane = static_cast<const int16_t*>(MP_GetBuffer(size_t(w) * h * 2));
    runKernel(softContrast, flatImage(w, h, 65535), w, h, *softRecord(0.5f, 0.375f));
    // On flat white, the negative setting must leave a centre value near 0, the inverted white.
    // The positive setting must leave one near the int16 top of 32767.
    EXPECT_LE(plane[w * h / 2], 300);
    runKernel(softContrast, flatImage(w, h, 65535), w, h, *softRecord(0.5f, 0.625f));
    EXPECT_GE(plane[w * h / 2], 32400);
}

TEST_F(SoftKernels, VariantsRefuseMissingBuffersBeforeWriting)
{
    const int w = 30, h = 20;
    const Image16 src = sceneImage(w, h);
    std::vector<int16_t> plane(size_t(w) * h), tmp(size_t(w) * h);
    Image16 map(src.size());
    auto p = softRecord(0.5f, 0.9f);
    StepProgressRecorder progress(5);
    MP_SetKernelProgress(5, 0.0f, 1.0f);
    Image16 img = src;
    EXPECT_EQ(MP_calcPixelSoftContrast_TMiter(w, h, nullptr, img.data(), 6, 6, p.get(), nullptr, map.data(),
                                              tmp.data()),
              -1);
    EXPECT_EQ(MP_calcPixelSoftContrast_TMiter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), nullptr,
                                              tmp.data()),
              -1);
    // Neither refused soft contrast call reported progress.
    EXPECT_TRUE(progress.fractions.empty());
    for (int missing = 0; missing < 3; ++missing) {
        EXPECT_EQ(MP_calcPixelSoftDetail_TMiter(w, h, nullptr, img.data(), 6, 6, p.get(),
                                                missing == 0 ? nullptr : plane.data(),
                                                missing == 1 ? nullptr : map.data(),
                                                missing == 2 ? nullptr : tmp.data()),
                  -1);
    }
    // None of the five refused calls wrote to the image.
    EXPECT_EQ(img, src);
    // Soft contrast reported nothing, so these three fractions come from the three refused soft
    // detail calls, one each, ending at the full step.
    ASSERT_EQ(progress.fractions.size(), 3u);
    EXPECT_FLOAT_EQ(progress.fractions.back(), 1.0f);

    // With every buffer the variants equal the drivers in place.
    progress.fractions.clear();
    for (const char* name : {softContrast, softDetail}) {
        Image16 viaVariant = src;
        const bool contrast = std::string(name) == softContrast;
        const int r = contrast ? MP_calcPixelSoftContrast_TMiter(w, h, nullptr, viaVariant.data(), 6, 6, p.get(),
                                                                 plane.data(), map.data(), tmp.data())
                               : MP_calcPixelSoftDetail_TMiter(w, h, nullptr, viaVariant.data(), 6, 6, p.get(),
                                                               plane.data(), map.data(), tmp.data());
        ASSERT_EQ(r, MP_SUCCESS);
        EXPECT_EQ(viaVariant, runKernelInPlace(name, src, w, h, *p)) << name;
    }
}

TEST_F(SoftKernels, SoftDetailWithSeparateBuffersReadsTheSource)
{
    const int w = 50, h = 30;
    const Image16 src = sceneImage(w, h);
    auto p = softRecord(0.4f, 0.9f);
    // Separate buffers and in place must agree. This shows the kernel reads only source pixels and
    // never pixels it has already written.
    EXPECT_EQ(runKernel(softDetail, src, w, h, *p), runKernelInPlace(softDetail, src, w, h, *p));
}

using BlurGroupKernels = EngineTest;

TEST_F(BlurGroupKernels, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    // 97 and 131 are primes, so neither divides by 3 or 16, and uneven row splits between threads
    // are exercised.
    const int w = 97, h = 131;
    const Image16 src = sceneImage(w, h);
    for (const KernelCase& k : allKernels()) {
        auto p = k.record();
        addAreaMask(*p, 4, 0.5f, 0.5f, 0.3f);
        // The Gauss smooth record also gets a mask of kind 2 on top of the kind 4 mask every
        // kernel gets.
        if (std::string(k.name) == "MP_calcPixelGaussSmooth")
            addAreaMask(*p, 2, 0.5f, 0.5f, 0.3f);
        for (bool masks : {false, true}) {
            // The unmasked pass builds a fresh record. The masked pass copies p, which carries the
            // masks added above.
            auto q = masks ? std::make_unique<MP_Params>(*p) : k.record();
            Image16 reference;
            for (int threads : {1, 3, 16}) {
                restartEngine(threads);
                const Image16 separate = runKernel(k.name, src, w, h, *q);
                const Image16 inPlace = runKernelInPlace(k.name, src, w, h, *q);
                EXPECT_EQ(separate, inPlace) << k.name << " threads " << threads;
                // The 1-thread result becomes the reference for 3 and 16 threads.
                if (reference.empty())
                    reference = separate;
                EXPECT_EQ(separate, reference) << k.name << " threads " << threads;
            }
            EXPECT_NE(reference, src) << k.name;
        }
    }
    // Returns the engine to the fixture's thread count so later tests run unchanged.
    restartEngine(threads());
}

TEST_F(BlurGroupKernels, AbortBeforeTheCallLeavesTheDestination)
{
    const int w = 64, h = 64;
    const Image16 src = sceneImage(w, h);
    for (const KernelCase& k : allKernels()) {
        // The abort flag is set before the call starts. It is cleared right after the call, before
        // any expectation, so a failure cannot leave the flag set for the next kernel or test.
        MP_UI_SetAbort(1);
        int r = 0;
        const Image16 out = runKernel(k.name, src, w, h, *k.record(), &r);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << k.name;
        // The expected value 7 in every sample is the destination's starting content, so an
        // aborted kernel must write nothing.
        EXPECT_EQ(out, Image16(src.size(), 7)) << k.name;
    }
}

TEST_F(SoftKernels, VariantProgressCadence)
{
    // 16 rounds of 8 x 64 rows: soft contrast's variant reports after rounds
    // 0 and 8 and not at the end; soft detail's reports the full step once.
    const int w = 4, h = 8 * 64 * 16;
    // The expected fractions assume exactly 16 passes at the current thread count.
    ASSERT_EQ(MP_MT_PassCount(h, MP_UI_GetThreadCount()), 16);
    const Image16 src = randomImage(w, h, 2);
    std::vector<int16_t> plane(size_t(w) * h), tmp(size_t(w) * h);
    Image16 map(src.size());
    auto p = softRecord(0.5f, 0.9f);
    {
        StepProgressRecorder progress(5);
        MP_SetKernelProgress(5, 0.0f, 1.0f);
        Image16 img = src;
        ASSERT_EQ(MP_calcPixelSoftContrast_TMiter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(),
                                                  map.data(), tmp.data()),
                  MP_SUCCESS);
        ASSERT_EQ(progress.fractions.size(), 2u);
        // Reports come after rounds 0 and 8 as (round + 1) / 16, giving 1/16 and 9/16.
        EXPECT_FLOAT_EQ(progress.fractions[0], 1.0f / 16.0f);
        EXPECT_FLOAT_EQ(progress.fractions[1], 9.0f / 16.0f);
    }
    {
        StepProgressRecorder progress(5);
        MP_SetKernelProgress(5, 0.0f, 1.0f);
        Image16 img = src;
        ASSERT_EQ(MP_calcPixelSoftDetail_TMiter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), map.data(),
                                                tmp.data()),
                  MP_SUCCESS);
        ASSERT_EQ(progress.fractions.size(), 1u);
        EXPECT_FLOAT_EQ(progress.fractions[0], 1.0f);
    }
}

} // namespace soft_contrast_test
