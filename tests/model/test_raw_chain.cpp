// The RAW development chain with the recording kernel runner: which passes
// run for which values, their parameter slots and progress shares, the
// brilliance blend, and the engine settings the chain borrows; the series
// utilities of the RAW and batch windows.
#include "ModelFixture.h"

#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"
#include "model/series/RawPasses.h"
#include "tests/common/RawBlocks.h"

#include "engine/catalogue/MP_KernelTable.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace raw_chain_test {

namespace {
using V = SRawModuleData;

// The test image is 8 by 6 pixels with three 16-bit channels, so pattern() and the buffers here
// hold 8 * 6 * 3 = 144 values.
constexpr int kW = 8;
constexpr int kH = 6;

// Fills the image with a fixed, uneven sequence where value i is (i * 7919 + 1234) mod 65536, so
// index 0 holds 1234 and index 1 holds 9153; each call returns the same vector, so a test can
// compare a result against a fresh pattern().
std::vector<uint16_t> pattern()
{
    std::vector<uint16_t> img(size_t(kW) * kH * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i * 7919u + 1234u) % 65536u);
    return img;
}

// Lists the recorded kernel names in call order, which is how the tests state which passes the
// chain ran.
std::vector<std::string> names()
{
    std::vector<std::string> out;
    for (const KernelCall& c : kernelCalls)
        out.push_back(c.name);
    return out;
}

class RawChain : public KernelRecordingTest
{
protected:
    // Runs the chain from a pattern into a separate destination.
    std::vector<uint16_t> run(const SRawModuleData& values, int stepId = -1, float offset = 0.0f, float scale = 1.0f,
                              int count = 1)
    {
        // The destination starts zeroed and separate from the source, so a result equal to
        // pattern() shows the chain copied the source and did not leave the buffer untouched;
        // every run must return 0.
        const std::vector<uint16_t> source = pattern();
        std::vector<uint16_t> destination(source.size(), 0);
        EXPECT_EQ(series.ApplyRawFilterChain(values, kW, kH, source.data(), destination.data(), stepId, offset, scale,
                                             count),
                  0);
        return destination;
    }

    CExposureSeries series;
};

TEST_F(RawChain, ANeutralBlockRunsNoKernelAndCopiesTheSource)
{
    // Progress is set to 0.3 first, so the check below shows the chain forces it to 1 even when no
    // pass runs.
    MP_UI_SetProgress(0.3f);
    EXPECT_EQ(run(NeutralRawBlock()), pattern());
    EXPECT_TRUE(kernelCalls.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);

    // Fog is no pass of this chain, but its weight counts in the total.
    SRawModuleData fog = NeutralRawBlock();
    *fog.ValueFloat(V::eFX_FOG) = 0.4f;
    // Verbose output makes the chain print its progress total and its forced final value to
    // stdout, where the capture collects them for the checks below.
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run(fog), pattern());
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(kernelCalls.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    EXPECT_NE(log.find(" - Progress: 0 / 219.501\n"), std::string::npos) << log;
    EXPECT_NE(log.find("CalcRAWAdjustOnBuffer: "), std::string::npos);
    EXPECT_NE(log.find(" - GlobalCalculationProgress(forced to 1): 1\n"), std::string::npos) << log;
    // The chain leaves the verbosity as it found it; it is switched off again so later tests run
    // quietly.
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    MP_UI_SetVerbose(0);
}

TEST_F(RawChain, LuminanceDenoiseRunsInTwoPartsOfItsQualityWeight)
{
    // The buffer is a quarter of the series' longer side: s = 0.25.
    series.m_iWidth = 4 * kW;
    series.m_iHeight = 4 * kH;
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eDENOISE_NOISE) = 0.6f;
    run(d, 22);
    ASSERT_EQ(names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}));
    // The total is the denoise weight 99.58 plus 0.001, as in the totals of the tests below, so
    // the first call spans 0.75 * 99.58 / 99.581, about 0.74999, of the progress.
    const float total = 99.581f;
    // The strength is 0.6^1.2 * 0.5, about 0.271; the second call gets a third of it, and half the
    // first call's 0.001 in slot 1.
    const float strength = std::pow(0.6f, 1.2f) * 0.5f;
    const KernelCall& first = kernelCalls[0];
    const KernelCall& second = kernelCalls[1];
    EXPECT_EQ(first.stepId, 22);
    EXPECT_EQ(first.width, kW);
    EXPECT_EQ(first.height, kH);
    EXPECT_FLOAT_EQ(first.offset, 0.0f);
    EXPECT_NEAR(first.scale, 0.75f * 99.58f / total, 1e-6);
    EXPECT_NEAR(first.slot(0), strength, 1e-6);
    EXPECT_FLOAT_EQ(first.slot(1), 0.001f);
    EXPECT_FLOAT_EQ(first.params->previewscalingfactor, 0.25f);
    // The second call starts where the first ends and covers the remaining quarter of the pass's
    // share, so the two calls together span 99.58 / 99.581 of the run.
    EXPECT_NEAR(second.offset, 0.75f * 99.58f / total, 1e-6);
    EXPECT_NEAR(second.scale, 0.25f * 99.58f / total, 1e-6);
    EXPECT_NEAR(second.slot(0), strength * 0.33333f, 1e-6);
    EXPECT_FLOAT_EQ(second.slot(1), 0.0005f);
    for (const KernelCall& c : kernelCalls) {
        EXPECT_FLOAT_EQ(c.slot(2, 1), 1.0f); // flat spline
        EXPECT_FLOAT_EQ(c.slot(2, 10), 1.0f);
        EXPECT_FLOAT_EQ(c.slot(3, 1), 100.0f); // layer
    }
}

// Each case sets values on a neutral block, names the passes that must run in order and checks the
// recorded slots; a case with no passes shows a setting that stays below its threshold.
TEST_F(RawChain, ConditionsDecideWhichPassesRunWithWhichSlots)
{
    struct Case
    {
        const char* what;
        std::function<void(SRawModuleData&)> set;
        std::vector<std::string> passes;
        std::function<void()> check;
    };
    // Setting all eight colour filters gives eight calls of one kernel, where filter i runs at hue
    // hues[i] with strength 0.5 * factors[i], which is 0.225 for the first.
    const std::vector<std::string> filters(8, "MP_calcPixelColorFilter");
    const float hues[8] = {0.0f, 1.0f / 12, 1.0f / 6, 0.25f, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6};
    const float factors[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
    const auto geometry = [](SRawModuleData& d, float lens) {
        *d.ValueFloat(V::eDISTORTION_LENS) = lens;
        *d.ValueFloat(V::eDISTORTION_VERTICAL) = 0.51f;
        *d.ValueFloat(V::eDISTORTION_HORIZONTAL) = 0.52f;
        *d.ValueFloat(V::eDISTORTION_ZOOM) = 0.6f;
        *d.ValueFloat(V::eDISTORTION_SCROLLV) = 0.3f;
        *d.ValueFloat(V::eDISTORTION_TRAPEZH) = 0.2f;
        *d.ValueFloat(V::eDISTORTION_STRETCHH) = 0.9f;
        *d.ValueBool(V::eDISTORTION_AUTOFIT) = 1;
    };
    const std::vector<Case> cases = {
        {"equal white balance",
         [](SRawModuleData& d) {
             // All three channels equal, even away from 0.5, run no white balance pass; the next
             // case shows that raising blue to 0.702 is enough to run it.
             for (int id : {V::eWHITEBALANCE_RED, V::eWHITEBALANCE_GREEN, V::eWHITEBALANCE_BLUE})
                 *d.ValueFloat(id) = 0.7f;
         },
         {},
         [] {}},
        {"white balance",
         [](SRawModuleData& d) {
             *d.ValueFloat(V::eWHITEBALANCE_RED) = 0.7f;
             *d.ValueFloat(V::eWHITEBALANCE_GREEN) = 0.7f;
             *d.ValueFloat(V::eWHITEBALANCE_BLUE) = 0.702f;
         },
         {"MP_calcPixelWhitebalance"},
         [] {
             // Positions 2 to 4 of slot 0 carry red, green and blue, and slot 1 carries the layer
             // value 100.
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(0, 2), 0.7f);
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(0, 3), 0.7f);
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(0, 4), 0.702f);
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(1, 1), 100.0f);
         }},
        {"clarity below neutral",
         [](SRawModuleData& d) {
             *d.ValueFloat(V::eDETAIL_CLARITY) = 0.2f;
             *d.ValueFloat(V::eDETAIL_CLARITY_SHADOWS) = 0.9f;
             *d.ValueFloat(V::eDETAIL_CLARITY_MIDTONES) = 0.8f;
             *d.ValueFloat(V::eDETAIL_CLARITY_LIGHTS) = 0.1f;
         },
         {"MP_calcPixelLocalContrast"},
         [] {
             const KernelCall& c = kernelCalls[0];
             // Clarity puts 1.0 in slot 0, where micro detail puts 0.1, and puts 0.2 in slot 1
             // here; 0.75 in the next case gives 1.0.
             EXPECT_FLOAT_EQ(c.slot(0), 1.0f);
             EXPECT_FLOAT_EQ(c.slot(1), 0.2f);
             // Sh, Sh + Mi/4, Sh/4 + Mi, Li/4 + Mi, Li + Mi/4, Li, clamped.
             const float y[6] = {0.9f, 1.0f, 1.0f, 0.825f, 0.3f, 0.1f};
             // With shadows 0.9, midtones 0.8 and lights 0.1, the six points are 0.9, then 1.1 and
             // 1.025 clamped to 1.0, then 0.825, 0.3 and 0.1, at x = 0, 0.2, ..., 1.0.
             for (int i = 0; i < 6; ++i) {
                 EXPECT_FLOAT_EQ(c.slot(2, 2 * i), 0.2f * float(i)) << i;
                 EXPECT_NEAR(c.slot(2, 2 * i + 1), y[i], 1e-6) << i;
             }
         }},
        {"clarity above neutral", [](SRawModuleData& d) { *d.ValueFloat(V::eDETAIL_CLARITY) = 0.75f; },
         {"MP_calcPixelLocalContrast"}, [] { EXPECT_FLOAT_EQ(kernelCalls[0].slot(1), 1.0f); }},
        {"micro detail", [](SRawModuleData& d) { *d.ValueFloat(V::eDETAIL_MICRODETAIL) = 0.5f; },
         {"MP_calcPixelLocalContrast"},
         [] {
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(0), 0.1f);
             EXPECT_FLOAT_EQ(kernelCalls[0].slot(1), 0.5f);
         }},
        {"lens within the geometry tolerance", [&](SRawModuleData& d) { *d.ValueFloat(V::eDISTORTION_LENS) = 0.50005f; },
         {}, [] {}},
        {"geometry", [&](SRawModuleData& d) { geometry(d, 0.5002f); }, {"MP_calcPixelRAWGeometry"},
         [] {
             const KernelCall& c = kernelCalls[0];
             // Lens 0.50005 in the earlier case runs nothing while 0.5002 runs the pass, so the
             // tolerance around 0.5 lies between 0.00005 and 0.0002; the first three slots take
             // lens, vertical and horizontal unchanged.
             EXPECT_FLOAT_EQ(c.slot(0), 0.5002f);
             EXPECT_FLOAT_EQ(c.slot(1), 0.51f);
             EXPECT_FLOAT_EQ(c.slot(2), 0.52f);
             EXPECT_FLOAT_EQ(c.slot(3), 0.5f);
             EXPECT_NEAR(c.slot(4), 0.1f, 1e-6);
             EXPECT_FLOAT_EQ(c.slot(5), 0.5f);
             EXPECT_FLOAT_EQ(c.slot(6, 0), 0.5f);
             EXPECT_FLOAT_EQ(c.slot(6, 1), 0.3f);
             EXPECT_FLOAT_EQ(c.slot(7, 0), 0.5f);
             EXPECT_FLOAT_EQ(c.slot(7, 1), 0.5f);
             // The switch's bits, not the number 1.
             EXPECT_EQ(std::bit_cast<int32_t>(c.slot(8)), 1);
             EXPECT_FLOAT_EQ(c.slot(9, 0), 0.8f);
             EXPECT_FLOAT_EQ(c.slot(9, 1), 0.5f);
             EXPECT_FLOAT_EQ(c.slot(9, 2), 0.5f);
             EXPECT_NEAR(c.slot(9, 3), 0.1f, 1e-6);
         }},
        {"colour filters",
         [](SRawModuleData& d) {
             for (int id = V::eCOLORFILTER_RED; id <= V::eCOLORFILTER_PURPLE; ++id)
                 *d.ValueFloat(id) = 0.5f;
         },
         filters,
         [&] {
             for (int i = 0; i < 8; ++i) {
                 EXPECT_FLOAT_EQ(kernelCalls[size_t(i)].slot(0), hues[i]) << i;
                 EXPECT_FLOAT_EQ(kernelCalls[size_t(i)].slot(1), 0.5f * factors[i]) << i;
                 EXPECT_FLOAT_EQ(kernelCalls[size_t(i)].slot(2), 0.0f) << i;
             }
         }},
        {"vignette", [](SRawModuleData& d) { *d.ValueFloat(V::eDISTORTION_VIGNETTE) = 0.2f; },
         {"MP_calcPixelVignette"},
         [] {
             const KernelCall& c = kernelCalls[0];
             // A vignette of 0.2 gives slot 0 = -0.35 * 0.6^1.5 + 0.5, about 0.337.
             EXPECT_NEAR(c.slot(0), -0.35f * std::pow(0.6f, 1.5f) + 0.5f, 1e-6);
             EXPECT_FLOAT_EQ(c.slot(2), 1.0f);
             EXPECT_FLOAT_EQ(c.slot(3, 1), 0.5f);
             EXPECT_FLOAT_EQ(c.slot(4, 2), 1.0f);
             EXPECT_FLOAT_EQ(c.slot(4, 4), 1.0f);
         }},
        {"record carried from pass to pass",
         [](SRawModuleData& d) {
             *d.ValueFloat(V::eDENOISE_COLOR) = 0.3f;
             *d.ValueFloat(V::eEXPOSE_EV) = 0.7f;
         },
         {"MP_calcPixelDeNoiseColor", "MP_calcPixelExposureValue"},
         [] {
             // The EV pass is the second call and writes only its layer value at (2, 1); the
             // checks on (2, 2) and (2, 11) pass only if the colour denoise pass's values are
             // still in the record.
             const KernelCall& ev = kernelCalls[1];
             EXPECT_FLOAT_EQ(ev.slot(0), 0.7f);
             EXPECT_FLOAT_EQ(ev.slot(1), 0.5f);
             EXPECT_FLOAT_EQ(ev.slot(2, 1), 100.0f);
             // The denoise pass's spline points behind the layer values stay.
             EXPECT_FLOAT_EQ(ev.slot(2, 2), 0.2f);
             EXPECT_FLOAT_EQ(ev.slot(2, 11), 1.0f);
             EXPECT_FLOAT_EQ(ev.slot(4, 1), 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls from earlier cases are cleared so names() and check() see this case only;
        // ASSERT_EQ stops the case before check() indexes calls that never happened.
        kernelCalls.clear();
        SRawModuleData d = NeutralRawBlock();
        c.set(d);
        run(d);
        ASSERT_EQ(names(), c.passes);
        c.check();
    }
}

TEST_F(RawChain, BrillianceBlendsTheProcessedImageWithTheOneBefore)
{
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_BRILLIANCE) = 0.25f;
    // The fake kernel inverts every value, so before plus processed is always 65535, and the
    // expected blend gives (65535 * 8192) >> 14 = 32767 at every position.
    kernelEffect = [](uint16_t* image, int w, int h) {
        for (size_t i = 0; i < size_t(w) * size_t(h) * 3; ++i)
            image[i] = uint16_t(65535 - image[i]);
    };
    const std::vector<uint16_t> before = pattern();
    const std::vector<uint16_t> after = run(d);
    ASSERT_EQ(names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    // Slot 0 is the average luminance of the image before the pass, raised to 1.5 and scaled by
    // the brilliance 0.25.
    const float a = MP_UI_GetAverageLuminance(float(kW), float(kH), before.data());
    EXPECT_NEAR(kernelCalls[0].slot(0), std::pow(a, 1.5f) * 0.25f, 1e-6);
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(after[i], uint16_t((uint32_t(before[i]) * 8192u + uint32_t(65535 - before[i]) * 8192u) >> 14)) << i;
}

TEST_F(RawChain, WorksInPlaceAndBorrowsTheEngineSettingsOnlyDuringTheRun)
{
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_EV) = 0.6f;
    *d.ValueBool(V::ePANORAMA_MODE) = 1;
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetVerbose(1);
    kernelEffect = [](uint16_t* image, int, int) { image[0] = 7; };
    std::vector<uint16_t> image = pattern();
    ::testing::internal::CaptureStdout();
    // Source and destination are one buffer; the kernel's 7 in image[0] is still there afterwards,
    // so no step copies the source back over the result.
    EXPECT_EQ(series.ApplyRawFilterChain(d, kW, kH, image.data(), image.data(), -1, 0.0f, 1.0f, 1), 0);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(kernelCalls.size(), 1u);
    EXPECT_EQ(kernelCalls[0].destination, image.data());
    // The kernel sees the block's panorama mode 1, while the engine setting reads 0 both before
    // and after, so the chain sets it for the run only.
    EXPECT_EQ(kernelCalls[0].panorama, 1);
    EXPECT_EQ(image[0], 7);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    MP_UI_SetVerbose(0);

    // A missing buffer: nothing runs, the progress is reset.
    kernelCalls.clear();
    // A null source or destination still returns 0 but runs no kernel, and the progress drops from
    // 0.6 to 0.
    MP_UI_SetProgress(0.6f);
    EXPECT_EQ(series.ApplyRawFilterChain(d, kW, kH, nullptr, image.data(), -1, 0.0f, 1.0f, 1), 0);
    EXPECT_EQ(series.ApplyRawFilterChain(d, kW, kH, image.data(), nullptr, -1, 0.0f, 1.0f, 1), 0);
    EXPECT_TRUE(kernelCalls.empty());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
    EXPECT_EQ(image[0], 7);
}

// An exposure of the test size with a pattern image and an empty preview.
CExposure* patternExposure(uint16_t seed)
{
    // The image gets 8 * 6 * 6 bytes from malloc, three 16-bit channels, filled with the pattern
    // XOR seed so each exposure differs; calloc zeroes the preview, so a non-zero preview later
    // shows it was rebuilt.
    auto* e = new CExposure;
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kW / 2;
    e->m_iPreviewHeight = kH / 2;
    e->m_pImage = static_cast<uint16_t*>(std::malloc(size_t(kW) * kH * 6));
    e->m_pPreviewImage = static_cast<uint16_t*>(std::calloc(size_t(kW / 2) * (kH / 2) * 3, sizeof(uint16_t)));
    const std::vector<uint16_t> img = pattern();
    for (size_t i = 0; i < img.size(); ++i)
        e->m_pImage[i] = uint16_t(img[i] ^ seed);
    return e;
}

TEST_F(RawChain, DevelopRawDevelopsEveryRealExposureAndRecomputesTheSyntheticOnes)
{
    series.m_iWidth = kW;
    series.m_iHeight = kH;
    series.m_iPreviewWidth = kW / 2;
    series.m_iPreviewHeight = kH / 2;
    CExposure* master = patternExposure(1);
    CExposure* second = patternExposure(2);
    CExposure* synthetic = patternExposure(3);
    synthetic->m_bSynthetic = true;
    CExposure* dark = patternExposure(4);
    dark->m_bDark = true;
    CExposure* flat = patternExposure(5);
    flat->m_bFlat = true;
    // The order master, synthetic, dark, second, flat shows that the 1/2 and 2/2 numbering counts
    // only the two real exposures, wherever they stand.
    series.m_vExposures = {master, synthetic, dark, second, flat};
    series.m_pMaster = master;

    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_EV) = 0.7f;
    ::testing::internal::CaptureStdout();
    series.DevelopRaw(d);
    const std::string log = ::testing::internal::GetCapturedStdout();

    // Only the master and the second exposure run the EV kernel, each into its own image, and one
    // re-expose call follows.
    ASSERT_EQ(names(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelExposureValue",
                                                 "MP_calcPixelReExposePicture"}));
    EXPECT_EQ(kernelCalls[0].destination, master->m_pImage);
    EXPECT_EQ(kernelCalls[1].destination, second->m_pImage);
    // With EV alone the share is 131.2 / 131.201; each real exposure gets half of it, and the
    // second starts at offset 0.5.
    const float share = 131.2f / (131.2f + 0.001f);
    EXPECT_EQ(kernelCalls[0].stepId, 22);
    EXPECT_FLOAT_EQ(kernelCalls[0].offset, 0.0f);
    EXPECT_FLOAT_EQ(kernelCalls[0].scale, share / 2.0f);
    EXPECT_FLOAT_EQ(kernelCalls[1].offset, 0.5f);
    EXPECT_FLOAT_EQ(kernelCalls[1].scale, share / 2.0f);
    EXPECT_EQ(progress.titles, (QStringList{"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2", "RAW-Entwicklung 2/2",
                                            "RAW-Entwicklung 2/2"}));
    std::vector<float> fractions;
    for (const ProgressRecord& r : progress.records)
        if (r.step == 22)
            fractions.push_back(r.fraction);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_NE(log.find("RAW-Adjust 1/2: "), std::string::npos) << log;
    EXPECT_NE(log.find("RAW-Adjust 2/2: "), std::string::npos) << log;
    // Previews rebuilt from the developed images only.
    const auto previewSum = [](const CExposure* e) {
        uint64_t sum = 0;
        for (int i = 0; i < (kW / 2) * (kH / 2) * 3; ++i)
            sum += e->m_pPreviewImage[i];
        return sum;
    };
    EXPECT_GT(previewSum(master), 0u);
    EXPECT_GT(previewSum(second), 0u);
    EXPECT_EQ(previewSum(dark), 0u);
    EXPECT_EQ(previewSum(flat), 0u);
}

TEST_F(RawChain, TheSecondOfThreeExposuresReportsFromAThirdOverAThird)
{
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eDENOISE_NOISE) = 0.6f;
    *d.ValueFloat(V::eEXPOSE_EV) = 0.7f;
    // Offset 1/3, scale 1/3 and count 3 make this run the second of three, so each call's offset
    // and scale must fall inside the middle third.
    run(d, 22, 1.0f / 3.0f, 1.0f / 3.0f, 3);
    ASSERT_EQ(kernelCalls.size(), 3u);
    // With denoise and EV the total is 230.781; the EV call starts after the whole denoise share,
    // at 1/3 + (99.58 / 230.781) / 3, about 0.477, and spans 131.2 / 230.781 / 3, about 0.190.
    const float total = 99.58f + 131.2f + 0.001f;
    EXPECT_FLOAT_EQ(kernelCalls[0].offset, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(kernelCalls[0].scale, 0.75f * 99.58f / total / 3.0f);
    EXPECT_FLOAT_EQ(kernelCalls[2].offset, 1.0f / 3.0f + (99.58f / total) / 3.0f);
    EXPECT_FLOAT_EQ(kernelCalls[2].scale, 131.2f / total / 3.0f);
}

using RawSeriesUtilities = KernelRecordingTest;

TEST_F(RawSeriesUtilities, FitThumbnailSize)
{
    struct Case
    {
        unsigned w, h;
        int fw, fh;
    };
    // 150 by 1000 and 1000 by 100 come back unchanged; the other sizes shrink and keep their
    // ratio, so 1200 by 1600 gives 160 by 213, because 160 * 1600 / 1200 = 213.3.
    const Case cases[] = {
        {150, 1000, 150, 1000}, {1000, 100, 1000, 100}, {1600, 1200, 160, 120},
        {6000, 4000, 180, 120}, {1200, 1600, 160, 213},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        const float height = CExposureSeries::FitThumbnailSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.fh) << c.w << "x" << c.h;
        EXPECT_EQ(int(height), c.fh);
    }
    // The out pointers are optional; without them the call still returns the height, about 120.06
    // for 1600 by 1200.
    EXPECT_NEAR(CExposureSeries::FitThumbnailSize(1600, 1200), 120.06f, 0.01f);
}

TEST_F(RawSeriesUtilities, HasRawGeometryCorrection)
{
    struct Case
    {
        int id;
        float value;
        bool expected;
    };
    // Lens at 0.5 and vignette at any value count as no geometry; a zoom 0.0005 off 0.5 is not
    // enough but 0.002 is, while rotation counts at 0.0002.
    const Case cases[] = {
        {V::eDISTORTION_LENS, 0.5f, false},       {V::eDISTORTION_ROTATE, 0.5002f, true},
        {V::eDISTORTION_ZOOM, 0.5005f, false},    {V::eDISTORTION_ZOOM, 0.502f, true},
        {V::eDISTORTION_STRETCHV, 0.498f, true},  {V::eDISTORTION_LENS, 0.50005f, false},
        {V::eDISTORTION_VIGNETTE, 0.9f, false},   {V::eDISTORTION_SCROLLV, 0.4f, true},
    };
    for (const Case& c : cases) {
        SRawModuleData d = NeutralRawBlock();
        *d.ValueFloat(c.id) = c.value;
        EXPECT_EQ(CExposureSeries::HasRawGeometryCorrection(d), c.expected)
            << V::ValueFloatName(c.id).toStdString() << " " << c.value;
    }
}

TEST_F(RawSeriesUtilities, ReleaseFullImageInPreview)
{
    CExposureSeries series;
    // The image is released only in preview mode; a second call, with the image already null,
    // leaves it null.
    series.m_pImage = static_cast<uint16_t*>(std::malloc(64));
    ModelState::SetPreviewMode(false);
    series.ReleaseFullImageInPreview();
    EXPECT_NE(series.m_pImage, nullptr);
    ModelState::SetPreviewMode(true);
    series.ReleaseFullImageInPreview();
    EXPECT_EQ(series.m_pImage, nullptr);
    series.ReleaseFullImageInPreview();
    EXPECT_EQ(series.m_pImage, nullptr);
}
} // namespace

namespace {
TEST_F(RawSeriesUtilities, EveryPassOfTheChainIsAKernelOfTheEngine)
{
    // The chain's pass table has 44 entries, and each kernel name must be found in the engine's
    // kernel catalogue.
    ASSERT_EQ(RawPasses::Table().size(), 44u);
    for (const RawPasses::Pass& pass : RawPasses::Table())
        EXPECT_NE(MP_FindKernelInfo(pass.kernel), nullptr) << pass.kernel;
}
} // namespace

} // namespace raw_chain_test
