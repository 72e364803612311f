// The frame of the light, scene and structure kernels: its band passes and
// progress, the effect-blend pass its drivers end with, and the engine
// services the family relies on.
#include "KernelRecordBuilder.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"
#include "ProgressRecorder.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/kernels/light/MP_LightFrame.h"
#include "engine/steps/MP_EffectBlend.h"
#include "engine/steps/MP_LUT.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace light_frame_test {

namespace {

// What the band workers of one run saw.
struct BandLog
{
    // One atomic counter per row, because band workers run on several threads at once. The band
    // list is guarded by the mutex instead.
    std::vector<std::atomic<int>> rows;
    std::mutex lock;
    std::vector<std::pair<int, int>> bands;
    explicit BandLog(int height) : rows(size_t(height)) {}
};
// recordBand reaches the log through this pointer. Each test sets it before a run and clears it
// afterwards.
BandLog* bandLog = nullptr;

// Counts every row of the band, then appends the band's range under the lock.
void recordBand(TaskFuncParams t)
{
    for (int y = t.ystart; y < t.yend; ++y)
        bandLog->rows[size_t(y)]++;
    std::lock_guard<std::mutex> g(bandLog->lock);
    bandLog->bands.emplace_back(t.ystart, t.yend);
}

} // namespace

class LightFrame : public PixelEngineTest
{
};

TEST_F(LightFrame, EveryRowExactlyOnceAndNoEmptyBand)
{
    // Heights of 1 and 63 give fewer rows than some thread counts, which is where empty bands
    // could arise.
    for (int threads : {1, 3, 16}) {
        restartEngineWithThreads(threads);
        for (int height : {1, 63, 64, 385, 4000}) {
            BandLog log(height);
            bandLog = &log;
            mp_light::KernelFile& file = mp_light::glowFile();
            // Width 8 and no record; only the height decides the band split.
            mp_light::beginJob(file, nullptr, 8, height);
            EXPECT_EQ(mp_light::runRowPasses(file, recordBand, MP_ProgressCadence::Never), MP_SUCCESS);
            bandLog = nullptr;
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(log.rows[size_t(y)].load(), 1) << "row " << y << ", height " << height << ", " << threads;
            for (const auto& b : log.bands)
                EXPECT_LT(b.first, b.second) << "height " << height << ", " << threads << " threads";
        }
    }
}

TEST_F(LightFrame, ProgressAfterEveryEighthPassAtTheDispatchersSpan)
{
    // With one thread and 4000 rows the dispatcher makes 62 passes, each a single band.
    restartEngineWithThreads(1);
    const int height = 4000;
    const int passes = MP_MT_PassCount(height, 1);
    ASSERT_EQ(passes, 62);
    BandLog log(height);
    bandLog = &log;
    ProgressRecorder recorder;
    // Step 7, mapped into the span 0.2 to 0.7: each report is the band end over the height, times
    // 0.5, plus 0.2.
    MP_SetKernelProgress(7, 0.2f, 0.5f);
    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, nullptr, 4, height);
    ASSERT_EQ(mp_light::runRowPasses(file, recordBand, MP_ProgressCadence::Every8th), MP_SUCCESS);
    bandLog = nullptr;
    // The run leaves the global progress at its last report, so it is set back to 0 for later
    // tests.
    MP_UI_SetProgress(0.0f);
    EXPECT_EQ(log.bands.size(), size_t(passes));
    std::vector<float> expected;
    for (int k = 0; k < passes; k += 8)
        expected.push_back(float(MP_MT_BandEnd(k, 1, 1, passes, height)) / float(height) * 0.5f + 0.2f);
    ASSERT_EQ(expected.size(), 8u); // passes 0, 8, ..., 56
    ASSERT_EQ(recorder.reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.reports[i].step, 7);
        EXPECT_FLOAT_EQ(recorder.reports[i].fraction, expected[i]) << i;
    }
}

// The table pass covers all 65536 entries independently of the job's size, and gives each thread
// exactly one band, even at 64 threads.
TEST_F(LightFrame, TablePassCoversEveryEntryOnceWithOneBandPerThread)
{
    for (int threads : {1, 3, 16, 64}) {
        restartEngineWithThreads(threads);
        BandLog log(65536);
        bandLog = &log;
        mp_light::KernelFile& file = mp_light::structureFile();
        // A 1 × 1 job: the table pass does not depend on the picture.
        mp_light::beginJob(file, nullptr, 1, 1);
        EXPECT_EQ(mp_light::runTablePass(file, recordBand), MP_SUCCESS);
        bandLog = nullptr;
        EXPECT_EQ(log.bands.size(), size_t(threads));
        for (int j = 0; j < 65536; ++j)
            ASSERT_EQ(log.rows[size_t(j)].load(), 1) << j;
    }
}

// ---- the effect-blend pass -------------------------------------------------------

namespace {
constexpr int W = 40, H = 24;

// The output is prefilled with 0x5A5A so that unwritten pixels stand out. Passing target lets the
// blend write over the source or the effect itself, and the target's content is returned.
Image blend(const Image& source, const Image& effect, const MP_Params& p, Image* target = nullptr)
{
    Image out(source.size(), 0x5A5A);
    if (!target)
        target = &out;
    MP_BlendImages im;
    im.source = source.data();
    im.effect = effect.data();
    im.destination = target->data();
    // The last argument names the layer entry p[1] that the cases fill with b.combo(1, …); masks
    // follow at p[2].
    EXPECT_EQ(MP_calcEffectBlendSlice2(W, H, im, &p, 1), MP_SUCCESS);
    return *target;
}

// A hard-edged set over the left half at half strength, centred on pixel
// (10, 12), where its opacity is exactly 0.5.
MaskSetValues leftHalfAtHalf()
{
    // Sharpness 1 gives a hard edge. Width 0.5 around centre x 0.25 covers the left half, and on
    // 40 columns pixel 10 lies at 0.25.
    MaskSetValues m;
    m.width = 0.5f;
    m.height = 1.0f;
    m.sharpness = 1.0f;
    m.intensity = 0.5f;
    m.centerX = 0.25f;
    m.centerY = 0.5f;
    return m;
}
} // namespace

TEST_F(LightFrame, EffectBlendCases)
{
    const Image source = noiseRGB48(W, H, 11);
    const Image effect = noiseRGB48(W, H, 12);
    struct Case
    {
        const char* what;
        float mode, opacity;
        bool masks;
    };
    // Mode 9 at opacity 0 must still keep the source. A negative mode behaves like mode 0. Mode 16
    // adds with clamping. The soft-light case is only checked for its masked-out pixels.
    const Case cases[] = {
        {"plain", 0.0f, 100.0f, false},       {"opacity 0", 9.0f, 0.0f, false},
        {"negative mode", -3.0f, 100.0f, false}, {"half mask", 0.0f, 100.0f, true},
        {"add clamps", 16.0f, 100.0f, false}, {"soft light at 60 %", 12.0f, 60.0f, true},
    };
    for (const Case& c : cases) {
        RecordBuilder b;
        b.combo(1, c.mode, c.opacity);
        if (c.masks)
            b.maskSet(2, 0, leftHalfAtHalf());
        const MP_Params& p = b.record();
        const Image out = blend(source, effect, p);
        if (c.masks) {
            // Must run before MP_calcGeometryMethodOpacity, which reads the geometry this call
            // prepares.
            ASSERT_EQ(MP_prepareGeometry(W, H, 2, &p), MP_SUCCESS);
        }
        int halfMaskPixels = 0, untouched = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t* s = pixelAt(source, W, x, y);
                const uint16_t* e = pixelAt(effect, W, x, y);
                const uint16_t* o = pixelAt(out, W, x, y);
                const float h = c.masks ? MP_calcGeometryMethodOpacity(x, y, W, H, 2, &p) : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const std::string at = std::string(c.what) + " at " + std::to_string(x) + "," +
                                           std::to_string(y);
                    // The branches are ordered: zero mask or zero opacity wins over any mode, so
                    // even mode 9 keeps the source.
                    if (h <= 0.0f || c.opacity == 0.0f) {
                        ASSERT_EQ(o[ch], s[ch]) << at; // bit for bit
                        ++untouched;
                    } else if (c.mode <= 0.0f && h >= 1.0f) {
                        ASSERT_EQ(o[ch], e[ch]) << at;
                    } else if (c.mode == 16.0f) {
                        // For the add mode, a sum of 1 or more must saturate at 65535 rather than
                        // wrap around.
                        const float sum = float(s[ch]) * MP_INV65535 + float(e[ch]) * MP_INV65535;
                        if (sum >= 1.0f) {
                            ASSERT_EQ(o[ch], 65535) << at; // clamped, not wrapped
                        }
                    } else if (c.mode <= 0.0f) {
                        // Inside the half-strength mask: the mix of source and effect.
                        const float mix = (1.0f - h) * float(s[ch]) + h * float(e[ch]);
                        ASSERT_NEAR(o[ch], mix, 1.0f) << at;
                        // At the mask's centre the result is the average of source and effect,
                        // within one step of rounding.
                        if (h == 0.5f) {
                            ASSERT_NEAR(o[ch], (int(s[ch]) + int(e[ch])) / 2, 1) << at;
                            ++halfMaskPixels;
                        }
                    }
                }
            }
        if (c.masks) {
            // The masks must leave some pixels untouched, and the replace modes must also hit the
            // half-strength region.
            EXPECT_GT(untouched, 0) << c.what;
            if (c.mode <= 0.0f) {
                EXPECT_GT(halfMaskPixels, 0) << c.what;
            }
        }
        // The target may be the effect or the source image itself.
        Image inEffect = effect;
        // Blending in place into the effect, or into the source, must give the same bytes as a
        // separate target.
        EXPECT_EQ(blend(source, inEffect, p, &inEffect), out) << c.what << ", into the effect";
        Image inSource = source;
        EXPECT_EQ(blend(inSource, effect, p, &inSource), out) << c.what << ", into the source";
    }
}

// ---- engine services ------------------------------------------------------------

TEST_F(LightFrame, RandomStepKeepsItsOutputAsSeedAndLogarithmToABase)
{
    // (1 x 214013 + 2531011) >> 16 & 0x7fff = 41 becomes the seed.
    MP_SetRandomSeed(1);
    // Reseeding takes one step of the generator from seed 1, whose output of 41 becomes the new
    // seed. The next number therefore equals the first one after seeding 41.
    MP_ReseedRandom();
    const int next = MP_Random();
    MP_SetRandomSeed(41);
    EXPECT_EQ(next, MP_Random());
    MP_SetRandomSeed(42);
    EXPECT_NE(next, MP_Random());
    // log base 2 of 8 is 3, within a relative error of 1.2e-7.
    EXPECT_NEAR(MP_logbf(8.0f, 2.0f), 3.0f, 3.0f * 1.2e-7f);
    // log base 1.35 of 63.5 must match the float ratio of natural logarithms exactly.
    EXPECT_FLOAT_EQ(MP_logbf(1000.0f / 16.0f + 1.0f, 1.35f),
                    float(std::log(1000.0f / 16.0f + 1.0f)) / float(std::log(1.35f)));
}

TEST_F(LightFrame, DistanceWeightTablesCoverOffsetsMinus500To500)
{
    // 1001 entries with the centre at index 500 cover offsets −500 to 500.
    EXPECT_EQ(MP_DISTANCE_WEIGHTS_SIZE, 1001);
    EXPECT_EQ(MP_DISTANCE_WEIGHTS_CENTRE, 500);
    for (int d = -500; d <= 500; ++d) {
        MP_DistanceWeights[MP_DISTANCE_WEIGHTS_CENTRE + d] = float(d);
        MP_DistanceWeightsAbs[MP_DISTANCE_WEIGHTS_CENTRE + d] = float(std::abs(d));
    }
    // Index 0 holds offset −500, and index 1000 of the absolute table holds 500.
    EXPECT_EQ(MP_DistanceWeights[0], -500.0f);
    EXPECT_EQ(MP_DistanceWeightsAbs[1000], 500.0f);
}

} // namespace light_frame_test
