/*
 * Drives CPostProcessing::Process through a recording kernel runner and checks the kernel calls it
 * issues. The checks cover which kernels run for each entry, the parameters and progress share
 * each gets, whether the image moves between host and device around it, and what the result buffer
 * holds afterwards. RunTest installs the recorder and clears the run hooks in SetUp; TearDown
 * removes the recorder and frees the static result buffers. prepare fills the result buffers that
 * Process works on, so it runs first. A pixel rises by one for each pass that reached it, or by
 * g_step where a test sets it, so pixel values count passes.
 */
#include "model/postprocessing/CPostProcessing.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "ModelFixture.h"
#include "PPRunRecorder.h"

#include <algorithm>
#include <string>

namespace pp_run_test {

using namespace pprecord;

namespace {
// Builds an entry with one slot for each element of slider, each slot holding only its first
// value. Name drops the first 12 characters, so MP_calcPixelNegative becomes Negative, the text
// the progress records show.
SPPOperator entry(const char* kernel, std::initializer_list<float> slider = {0.5f})
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromLatin1(kernel).mid(12);
    for (float v : slider)
    {
        SPPParameter s;
        s.pfValues[0] = v;
        e.Params.append(s);
    }
    return e;
}

class RunTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        reset();
        SetExposureKernelRunner(recorder);
        CPostProcessing::setRunHooks({});
    }
    void TearDown() override
    {
        SetExposureKernelRunner(nullptr);
        // Hooks are static and their lambdas capture test locals by reference, so they are cleared
        // after each test as well as before.
        CPostProcessing::setRunHooks({});
        // The result buffers are static and outlive every CPostProcessing object, so they are
        // freed here.
        CPostProcessing::freeResultBuffers();
        ModelTest::TearDown();
    }
    // Fills both result buffers with a constant image.
    void prepare(int w, int h, uint16_t value = 1000)
    {
        source.assign(size_t(w) * size_t(h) * 3, value);
        CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
        // Both the full and the preview buffer are filled, since a test may call Process with
        // preview set.
        CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, true);
    }
    std::vector<uint16_t> source;
};
} // namespace

TEST_F(RunTest, OrderFlagsAndProgressOfAStack)
{
    prepare(200, 150);
    CPostProcessing pp;
    SPPOperator a = entry("MP_calcPixelSharpen");
    a.bActive = false;
    SPPOperator b = entry("MP_calcPixelNegative");
    b.iprecalcSmooth = 95;
    SPPOperator c = entry("MP_calcPixelDeNoiseColor");
    c.bCalcBW = true;
    // a is inactive and skipped. b's iprecalcSmooth puts a MP_calcPixelLocalContrast pass before
    // it. c's bCalcBW adds a MP_calcPixelbwpoint stretch after the last entry.
    pp.operators() = {a, b, c};
    pp.setChanged(true);
    pp.Process(200, 150, false);

    const std::vector<std::string> expected = {"MP_calcPixelLocalContrast", "MP_calcPixelNegative",
                                               "MP_calcPixelDeNoiseColor", "MP_calcPixelbwpoint"};
    ASSERT_EQ(kernels(), expected);
    // Progress: two active entries; pre-smoothing takes the first half of B's share.
    const float offsets[] = {0.0f, 0.25f, 0.5f, 0.0f};
    const float scales[] = {0.25f, 0.25f, 0.5f, 0.0f};
    const int steps[] = {5, 5, 5, -1};
    // Device flags: the CPU-only negative needs host images, the denoise may
    // stay on the device but hands its result to the CPU-only stretch.
    const bool uploads[] = {true, true, true, false};
    const bool downloads[] = {true, false, true, true};
    for (size_t i = 0; i < g_calls.size(); ++i)
    {
        EXPECT_FLOAT_EQ(g_calls[i].offset, offsets[i]) << i;
        EXPECT_FLOAT_EQ(g_calls[i].scale, scales[i]) << i;
        EXPECT_EQ(g_calls[i].step, steps[i]) << i;
        EXPECT_EQ(g_calls[i].upload, uploads[i]) << i;
        EXPECT_EQ(g_calls[i].download, downloads[i]) << i;
        EXPECT_TRUE(g_calls[i].fromImage) << i;
    }
    // An iprecalcSmooth of 95 reaches the pre-smoothing kernel as 0.05.
    EXPECT_FLOAT_EQ(g_calls[0].p00, 0.05f) << "pre-smoothing strength";
    EXPECT_FLOAT_EQ(g_calls[1].p00, 0.5f) << "stored values reach the kernel";
    EXPECT_EQ(g_calls[3].p00, 0.0f) << "the stretch gets cleared rows";
    // Process clears the changed flag set before the run.
    EXPECT_FALSE(pp.changed());

    const QStringList texts = progress.texts();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Negative"), QStringLiteral("DeNoiseColor")}));
    std::vector<float> fractions;
    for (const ProgressRecord& r : progress.records)
        if (r.step == 5)
            fractions.push_back(r.fraction);
    // There are five step-5 reports for three step-5 passes; 0.5 and 1.0 each appear twice.
    const std::vector<float> expectedFractions = {0.25f, 0.5f, 0.5f, 1.0f, 1.0f};
    EXPECT_EQ(fractions, expectedFractions);

    // The picture got the four passes.
    int w = 0, h = 0;
    CPostProcessing::resultSize(&w, &h);
    // 1000 plus one for each of the four recorded passes.
    EXPECT_EQ(CPostProcessing::resultBuffer()[0], 1004);
}

TEST_F(RunTest, DenoiseChainsInFullAndPreviewRuns)
{
    prepare(200, 150);
    struct Case
    {
        const char* kernel;
        float blend;
        bool preview;
        std::vector<std::string> kernels;
        std::vector<float> firstBlend;
    };
    // A full run adds a follow-up pass: HD after HD, HD after UHD and LumHD after LumU2HD. Blend
    // 12 gives mode 0 on the first pass and 12 on the follow-up, while 40 stays on both passes. A
    // preview run makes the first pass only.
    const Case cases[] = {
        {"MP_calcPixelDeNoiseHD", 12.0f, false, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD"}, {0.0f, 12.0f}},
        {"MP_calcPixelDeNoiseHD", 40.0f, false, {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD"}, {40.0f, 40.0f}},
        {"MP_calcPixelDeNoiseHD", 12.0f, true, {"MP_calcPixelDeNoiseHD"}, {12.0f}},
        {"MP_calcPixelDeNoiseUHD", 12.0f, false, {"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD"}, {0.0f, 12.0f}},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, false, {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseLumHD"},
         {0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        g_calls.clear();
        CPostProcessing pp;
        pp.operators() = {entry(c.kernel, {0.9f, 0.6f, 0.0f, c.blend})};
        pp.Process(200, 150, c.preview);
        ASSERT_EQ(kernels(), c.kernels) << c.kernel;
        for (size_t i = 0; i < g_calls.size(); ++i)
            EXPECT_EQ(g_calls[i].p30, c.firstBlend[i]) << c.kernel << " pass " << i;
        if (c.preview)
        {
            EXPECT_FLOAT_EQ(g_calls[0].p00, 0.9f);
            EXPECT_EQ(g_calls[0].step, -1);
            continue;
        }
        EXPECT_FLOAT_EQ(g_calls[0].p00, 0.9f);
        // The follow-up runs at a third of the first strength. Its second value is 0.3 for HD;
        // otherwise it comes from the second slider, 0.6*0.8+0.2 = 0.68.
        EXPECT_FLOAT_EQ(g_calls[1].p00, 0.9f * 0.33333f);
        const bool u2 = std::string(c.kernel).find("U2HD") != std::string::npos;
        const bool hd = std::string(c.kernel) == "MP_calcPixelDeNoiseHD";
        EXPECT_FLOAT_EQ(g_calls[1].p10, hd ? 0.3f : 0.6f * 0.8f + 0.2f);
        // The first pass takes 0.75 of the progress, or 0.85 for LumU2HD, and the follow-up starts
        // there.
        EXPECT_FLOAT_EQ(g_calls[0].scale, u2 ? 0.85f : 0.75f);
        EXPECT_FLOAT_EQ(g_calls[1].offset, u2 ? 0.85f : 0.75f);
        if (hd)
        {
            // HD followed by HD keeps the image on the device between the two passes.
            EXPECT_FALSE(g_calls[0].download);
            EXPECT_FALSE(g_calls[1].upload);
        }
        else
        {
            // The hand-over between the kernel and its follow-up goes through
            // the host only when one of them runs on the CPU path alone.
            const bool T = (MP_isCPUOnlyKernel(c.kernel) != 0) != (MP_isCPUOnlyKernel(c.kernels[1].c_str()) != 0);
            EXPECT_EQ(g_calls[0].download, T);
            EXPECT_EQ(g_calls[1].upload, T);
        }
    }
}

TEST_F(RunTest, IteratedDenoisePassCounts)
{
    prepare(200, 150);
    struct Case
    {
        float strength;
        float iterations;
        size_t passes;
    };
    const Case cases[] = {{0.0005f, 1.0f, 1}, {1.0f, 1.0f, 200}, {0.3f, 1.0f, 165}, {0.3f, 0.05f, 10}};
    for (const Case& c : cases)
    {
        g_calls.clear();
        CPostProcessing pp;
        pp.operators() = {entry("MP_calcPixelDeNoiseLumIterHD", {c.strength, 0.5f, c.iterations, 0.0f, 12.0f})};
        pp.Process(200, 150, false);
        ASSERT_EQ(g_calls.size(), c.passes) << c.strength << " " << c.iterations;
        EXPECT_FLOAT_EQ(g_calls[0].p00, c.strength);
        // Only the last pass uses the entry's blend mode 12; the first of several passes gets 0.
        EXPECT_EQ(g_calls.back().p40, 12.0f) << "the last pass keeps its blend mode";
        if (c.passes > 1)
        {
            EXPECT_EQ(g_calls[0].p40, 0.0f);
            // From the second pass on, the second value is 0.25 rather than the stored 0.5.
            EXPECT_FLOAT_EQ(g_calls[1].p10, 0.25f);
            EXPECT_FALSE(g_calls[0].download);
            EXPECT_FALSE(g_calls[1].upload);
        }
        // The chain uploads before its first pass and downloads after its last.
        EXPECT_TRUE(g_calls.front().upload);
        EXPECT_TRUE(g_calls.back().download);
    }
}

TEST_F(RunTest, ToneMappingChainRestoresOptionBits)
{
    prepare(200, 150);
    MP_UI_SetTM3dValue(2);
    MP_UI_SetTonemappingMultipleMode(1);
    // The option bits are 0x100 for the first fattal pass and the sub passes, cleared for the
    // second fattal pass, and 0x100 again after the run.
    MP_UI_SetOptionBits(0x100);
    CPostProcessing pp;
    pp.operators() = {entry("MP_calcPixelTMfattal", {0.3f, 0.5f, 0.0f, 0.2f, 0.6f})};
    pp.Process(200, 150, false);
    MP_UI_SetTM3dValue(0);
    MP_UI_SetTonemappingMultipleMode(0);

    // TM3d value 2 with multiple mode 1 expands the fattal entry into two fattal passes followed
    // by alternating sub-sharpen and sub-denoise passes, seven calls in all.
    const std::vector<std::string> expected = {
        "MP_calcPixelTMfattal",   "MP_calcPixelTMfattal",          "MP_calcPixelSubSharpen",
        "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage",
        "MP_calcPixelSubSharpen"};
    ASSERT_EQ(kernels(), expected);
    EXPECT_EQ(MP_UI_GetOptionBits(), 0x100);
    const float unit = 1.0f / 25.0f; // N = 2t + 21
    const float x = 0.5f;
    // For x = 0.5 this is 0.5^2.71 * 0.5 + 0.5 * 0.5, about 0.326.
    const float sharpened = std::pow(x, 2.71f) * x + (1.0f - x) * x;
    EXPECT_FLOAT_EQ(g_calls[0].p10, sharpened);
    // The two fattal passes share the first 19 of 25 progress units. The sub passes start at 20,
    // and the checked ones sit at 23 and 24.
    EXPECT_FLOAT_EQ(g_calls[0].scale, 19.0f * unit);
    EXPECT_FALSE(g_calls[0].download);
    EXPECT_EQ(g_calls[0].optionBits, 0x100);
    EXPECT_EQ(g_calls[1].optionBits, 0);
    EXPECT_FLOAT_EQ(g_calls[1].p10, sharpened * 0.5f + 0.25f);
    EXPECT_EQ(g_calls[1].p00, 0.0f);
    EXPECT_EQ(g_calls[1].p30, 0.0f);
    EXPECT_FLOAT_EQ(g_calls[1].offset, 19.0f * unit);
    EXPECT_TRUE(g_calls[1].upload && g_calls[1].download);
    const float s = 1.7f * 2.0f;
    EXPECT_FLOAT_EQ(g_calls[2].p00, 0.6f) << "the larger of rows 3 and 4";
    EXPECT_FLOAT_EQ(g_calls[2].p10, 1.0f / s);
    EXPECT_FLOAT_EQ(g_calls[4].p10, 2.0f / s);
    EXPECT_FLOAT_EQ(g_calls[2].offset, 20.0f * unit);
    EXPECT_FLOAT_EQ(g_calls[5].offset, 23.0f * unit);
    EXPECT_FLOAT_EQ(g_calls[6].offset, 24.0f * unit);
    for (size_t i = 2; i < g_calls.size(); ++i)
        EXPECT_EQ(g_calls[i].optionBits, 0x100) << i;
    // Option bits are global, so they are reset to keep later tests from running with 0x100.
    MP_UI_SetOptionBits(0);
}

TEST_F(RunTest, TallBufferSwitchesPanoramaOffForTheRun)
{
    // A 100 by 2000 buffer runs the kernels with panorama mode off while the UI setting stays 1.
    // The square 200 by 200 run below keeps it on.
    prepare(100, 2000);
    MP_UI_SetPanoramaMode(1);
    CPostProcessing pp;
    pp.operators() = {entry("MP_calcPixelNegative")};
    pp.Process(100, 2000, false);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].panorama, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);

    prepare(200, 200);
    g_calls.clear();
    pp.Process(200, 200, false);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].panorama, 1);
    // Panorama mode is global and is reset for later tests.
    MP_UI_SetPanoramaMode(0);
}

TEST_F(RunTest, AbortKeepsEarlierPassesAndStopsLaterOnes)
{
    prepare(64, 40);
    int aborted = 0;
    SPPRunHooks hooks;
    hooks.fullRunAborted = [&] { ++aborted; };
    CPostProcessing::setRunHooks(hooks);
    // The recorder raises the abort flag during its third call. Rows 0 to 19 got that pass (1003);
    // rows 20 to 39 keep two passes (1002).
    g_abortAtCall = 3;
    CPostProcessing pp;
    for (int k = 0; k < 5; ++k)
        pp.operators().append(entry("MP_calcPixelNegative"));
    pp.Process(64, 40, false);

    EXPECT_EQ(g_calls.size(), 3u);
    const uint16_t* img = CPostProcessing::resultBuffer();
    const size_t row = 64 * 3;
    EXPECT_EQ(img[0], 1003) << "finished rows of the aborted pass";
    EXPECT_EQ(img[19 * row], 1003);
    EXPECT_EQ(img[20 * row], 1002) << "earlier passes stay";
    EXPECT_EQ(img[39 * row + 5], 1002);
    // fullRunAborted fires once, and the abort flag is back at 0 after Process.
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
}

TEST_F(RunTest, MaskOperatorLimitsLaterOperators)
{
    prepare(40, 20);
    // Each pass adds 100, so the two checked pixels show whether the third pass took effect there.
    g_step = 100;
    MP_UI_SetCalcForceMode(0);
    CPostProcessing pp;
    pp.operators() = {entry("MP_calcPixelNegative"), entry("MP_calcPixelMaskChannelB"),
                      entry("MP_calcPixelNegative")};
    pp.Process(40, 20, false);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].forceMode, 0);
    EXPECT_EQ(g_calls[2].forceMode, 1) << "after a mask operator everything runs on the CPU";
    // The force mode is 1 for calls after the mask operator and back at 0 after the run.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetMaskOriginalImage(), nullptr) << "mask buffers are gone after the run";
    const uint16_t* img = CPostProcessing::resultBuffer();
    EXPECT_EQ(img[0], 1100) << "closed mask: the input of the operator comes back";
    EXPECT_EQ(img[(39) * 3], 1200) << "open mask: the operator's result stays";
}

TEST_F(RunTest, OriginalImageKernelsReadTheRunInput)
{
    prepare(30, 30);
    CPostProcessing pp;
    pp.operators() = {entry("MP_calcPixelNegative"), entry("MP_calcPixelOriginalBlend")};
    // MP_calcPixelOriginalBlend reads the run's input copy, not the negative's output. That is why
    // the preview pixel shows 1001 instead of 1002.
    pp.Process(30, 30, true);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_FALSE(g_calls[1].fromImage);
    EXPECT_EQ(CPostProcessing::previewResultBuffer()[0], 1001) << "computed from the input copy";
    EXPECT_TRUE(progress.records.empty()) << "a preview run reports no progress";
}

TEST_F(RunTest, StandInsRunThroughTheEngine)
{
    // With no recorder, the kernels run in the engine. The test checks only that both runs leave
    // the abort flag and force mode at 0.
    SetExposureKernelRunner(nullptr);
    prepare(50, 40, 777);
    CPostProcessing pp;
    pp.operators() = {entry("MP_calcPixelDeNoiseHD", {0.5f, 0.5f}), entry("MP_calcPixelNegative")};
    pp.operators()[1].bCalcBW = true;
    pp.Process(50, 40, false);
    pp.Process(50, 40, true);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

TEST_F(RunTest, ResultBufferReusedAtTheSameSize)
{
    prepare(80, 60);
    const uint16_t* first = CPostProcessing::resultBuffer();
    prepare(80, 60, 5);
    // The same size keeps the buffer address and copies in the new contents.
    EXPECT_EQ(CPostProcessing::resultBuffer(), first);
    EXPECT_EQ(CPostProcessing::resultBuffer()[0], 5);
    std::vector<uint16_t> big(size_t(400) * 300 * 3, 9);
    // Limits of 200 by 200 shrink 400 by 300 to 200 by 150, keeping the aspect ratio.
    CPostProcessing::prepareResultBuffer(big.data(), 400, 300, 200, 200, false);
    int w = 0, h = 0;
    CPostProcessing::resultSize(&w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    EXPECT_EQ(CPostProcessing::resultBuffer()[0], 9);

    // No active entries: progress still ends at 1.
    CPostProcessing empty;
    empty.Process(200, 150, false);
    ASSERT_FALSE(progress.records.empty());
    EXPECT_EQ(progress.records.back().fraction, 1.0f);
}

TEST_F(RunTest, PreSmoothingTakesOpacityAndAreaMasksOfTheEntry)
{
    prepare(200, 150);
    int started = 0;
    double reported = -1.0;
    SPPRunHooks hooks;
    hooks.fullRunStarting = [&] { ++started; };
    hooks.reportCalcTime = [&](double ms) { reported = ms; };
    CPostProcessing::setRunHooks(hooks);
    // Sharpening keeps its area masks in slot 3, its blend slot before them.
    SPPOperator e = entry("MP_calcPixelSharpen", {0.4f, 0.3f, 12.0f, 1.0f});
    e.Params[2].eType = eCOMBO;
    e.Params[2].pfValues[1] = 60.0f;
    e.Params[3].eType = eGEO;
    e.iprecalcSmooth = 95;
    CPostProcessing pp;
    pp.operators() = {e};
    pp.Process(200, 150, false);
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].kernel, "MP_calcPixelLocalContrast");
    // The pre-smoothing pass gets blend mode 0 but the entry's opacity 60 and its area-mask value
    // 1.
    EXPECT_EQ(g_calls[0].p30, 0.0f);
    EXPECT_EQ(g_calls[0].p31, 60.0f);
    EXPECT_EQ(g_calls[0].p40, 1.0f);
    EXPECT_FLOAT_EQ(g_calls[0].p20, 0.0f);
    // fullRunStarting fires once per full run, and reportCalcTime receives a non-negative time.
    EXPECT_EQ(started, 1);
    EXPECT_GE(reported, 0.0);
}

TEST_F(RunTest, NeighbouringStagesDecideTheDeviceFlags)
{
    CPostProcessing pp;
    // With no entries, both neighbours of index 0 count as CPU stages.
    EXPECT_TRUE(pp.previousStageOnCpu(0));
    EXPECT_TRUE(pp.nextStageOnCpu(0));
    SPPOperator device = entry("MP_calcPixelDeNoiseColor");
    SPPOperator cpu = entry("MP_calcPixelNegative");
    SPPOperator off = entry("MP_calcPixelNegative");
    off.bActive = false;
    ASSERT_EQ(MP_isCPUOnlyKernel("MP_calcPixelDeNoiseColor"), 0u);
    pp.operators() = {device, off, cpu, off};
    // Index 2's previous active entry is the device denoise at index 0, since index 1 is inactive.
    // Index 0's next active entry is the CPU-only negative.
    EXPECT_FALSE(pp.previousStageOnCpu(2)) << "inactive entries are passed over";
    EXPECT_TRUE(pp.nextStageOnCpu(0));
    EXPECT_TRUE(pp.nextStageOnCpu(2)) << "nothing follows";
    pp.operators()[0].bCalcBW = true;
    EXPECT_TRUE(pp.previousStageOnCpu(2)) << "the stretch is the last stage";
    // Pre-smoothing on entry 2 makes its first stage the pre-pass, which counts as CPU even though
    // the kernel is now a device denoise.
    pp.operators()[2].iprecalcSmooth = 95;
    pp.operators()[2].Kernel = QStringLiteral("MP_calcPixelDeNoiseColor");
    EXPECT_TRUE(pp.nextStageOnCpu(0)) << "the pre-smoothing is the first stage";
}

} // namespace pp_run_test
