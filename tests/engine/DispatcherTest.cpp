/*
 * Checks MP_CalcKernelByName on a 5x3 ramp image: which driver a name reaches, what it returns,
 * and what progress it reports. The Dispatcher fixture resets the engine's global progress and
 * installs a Recorder as the progress target before each test. It removes that target again in
 * TearDown, so no message can reach a destroyed recorder. Every call goes through run(), which
 * passes one shared zero record together with a step id, an offset and a scale; the progress tests
 * read those three values back.
 */
#include "KernelTestSupport.h"
#include "TextureSlotFixture.h"
#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dispatcher_test {

namespace {

// Fifteen pixels, so each ramp holds 45 samples.
constexpr int W = 5;
constexpr int H = 3;

// Sample i is start + 97·i, truncated to 16 bits; ramp(100) gives 100, 197, 294 … 4368. For the
// starts used here nothing wraps, and two ramps with different starts differ at every sample.
std::vector<uint16_t> ramp(uint16_t start)
{
    std::vector<uint16_t> v(W * H * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint16_t(start + i * 97);
    return v;
}

class Recorder : public IProgressTarget
{
public:
    // Each (step id, fraction) pair, in the order the engine sent it; the message text and the
    // other int are dropped.
    std::vector<std::pair<int, float>> messages;
    void ProgressSendMessage(int stepId, const QString&, int, float fraction) override
    {
        messages.emplace_back(stepId, fraction);
    }
};

class Dispatcher : public ::testing::Test
{
protected:
    // Each run starts from no progress, as the window resets it before a run
    // (the engine's progress only grows until it is reset).
    void SetUp() override
    {
        // The reset comes first, so the recorder sees only this test's messages.
        MP_UI_ResetProgress();
        ProgressSetDisplayEnabled(true);
        ProgressSetCurrent(&recorder);
    }
    void TearDown() override
    {
        // The recorder is a member and dies with the fixture, so the engine must stop pointing at
        // it first.
        ProgressSetCurrent(nullptr);
        MP_UI_ResetProgress();
    }

    int run(const char* name, const uint16_t* src, uint16_t* dst, int step = 7, float offset = 0.2f,
            float scale = 0.5f)
    {
        // The defaults (step 7, offset 0.2, scale 0.5) are the values the progress test checks its
        // scaled fractions against.
        return MP_CalcKernelByName(name, W, H, src, dst, 6, 6, record.get(), step, offset, scale);
    }

    Recorder recorder;
    // A single record is shared by every run() call within one test.
    std::unique_ptr<MP_Params> record = zeroRecord();
};

TEST_F(Dispatcher, RunsExactlyOneDriverAndReportsScaledProgress)
{
    const auto src = ramp(100);
    auto dst = ramp(5000);
    // The colour scheme reports .01, .1, .2, .6 and 1 of its step: one driver
    // gives exactly these five, scaled by 0.5 and moved by 0.2.
    TestTextureSlot reference(950, 8, 8, 6);
    EXPECT_EQ(run("MP_calcPixelColorHarmonic", src.data(), dst.data()), MP_SUCCESS);
    // Each reported fraction becomes offset + scale·fraction: 0.2 + 0.5·0.01 = 0.205, 0.2 +
    // 0.5·0.1 = 0.25, then 0.3, 0.5 and 0.7. A second driver would add more messages, so the exact
    // count of five is the check for exactly one driver.
    const float expected[] = {0.205f, 0.25f, 0.3f, 0.5f, 0.7f};
    ASSERT_EQ(recorder.messages.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(recorder.messages[i].first, 7);
        EXPECT_FLOAT_EQ(recorder.messages[i].second, expected[i]);
    }
    // The global progress holds the last scaled value, not the sum of all of them.
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);
}

TEST_F(Dispatcher, NullImageReturnsZeroPointerButStoresProgress)
{
    const auto src = ramp(100);
    const auto before = src;
    // With a null destination the step, offset and scale are still stored before the code is
    // returned, yet nothing is sent and the source stays unchanged.
    EXPECT_EQ(run("MP_calcPixelColorSpectrum", src.data(), nullptr, 11, 0.3f, 0.25f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_GetKernelProgressStep(), 11);
    EXPECT_EQ(MP_GetKernelProgressOffset(), 0.3f);
    EXPECT_EQ(MP_GetKernelProgressScale(), 0.25f);
    EXPECT_EQ(src, before);
    EXPECT_TRUE(recorder.messages.empty());
    auto dst = ramp(0);
    EXPECT_EQ(run("MP_calcPixelColorSpectrum", nullptr, dst.data(), 12), MP_ZEROPOINTER);
    EXPECT_EQ(MP_GetKernelProgressStep(), 12);
}

// These names return success and change neither an in-place image nor a separate destination.
TEST_F(Dispatcher, ThreeDEffectNamesPassThrough)
{
    for (const char* n : {"MP_calcPixel3draytrace", "MP_calcPixel3dlight", "MP_calcPixel3dfocallength",
                          "MP_calcPixel3dstereo", "MP_calcPixel3drotation"}) {
        auto image = ramp(300);
        const auto before = image;
        EXPECT_EQ(run(n, image.data(), image.data()), MP_SUCCESS) << n;
        EXPECT_EQ(image, before) << n;
        const auto src = ramp(1);
        auto dst = ramp(2);
        const auto dstBefore = dst;
        EXPECT_EQ(run(n, src.data(), dst.data()), MP_SUCCESS) << n;
        EXPECT_EQ(dst, dstBefore) << n;
    }
}

TEST_F(Dispatcher, UnknownNamesReturnTheirOwnCodeAndLogTheName)
{
    // Near misses of real names: a missing suffix, different case, the bare prefix and the empty
    // string.
    const char* names[] = {"MP_calcPixel3ddof", "MP_calcPixelSep", "", "MP_calcPixel", "MP_calcPixelsepia"};
    for (const char* n : names) {
        const auto src = ramp(1);
        auto dst = ramp(2);
        const auto dstBefore = dst;
        // The unknown name is logged to stdout; the check wants exactly one line containing the
        // quoted name.
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(n, src.data(), dst.data()), MP_UNKNOWNKERNEL) << n;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(dst, dstBefore) << n;
        EXPECT_NE(log.find(std::string("\"") + n + "\""), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
    // Callers can tell an unknown name apart from every other outcome only if its code differs
    // from the others.
    static_assert(MP_UNKNOWNKERNEL != MP_SUCCESS && MP_UNKNOWNKERNEL != MP_OUTOFMEMORY
                  && MP_UNKNOWNKERNEL != MP_ZEROPOINTER);
}

// MaskRemove frees the mask buffers (width back to 0, pointer null) and leaves the image alone.
TEST_F(Dispatcher, MaskRemoveReleasesTheMaskBuffers)
{
    MP_UI_AllocMaskBuffers(8, 4);
    ASSERT_EQ(MP_UI_GetMaskBufferWidth(), 8);
    const auto src = ramp(1);
    auto dst = ramp(2);
    const auto dstBefore = dst;
    EXPECT_EQ(run("MP_calcPixelMaskRemove", src.data(), dst.data()), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(dst, dstBefore);
}

// Step -1 with offset 0 and scale 1 runs every catalogue name once.
TEST_F(Dispatcher, EveryTableNameReachesADriver)
{
    for (const auto& n : dispatchNames()) {
        const auto src = ramp(10);
        auto dst = ramp(20);
        // Mask kernels refuse to run outside a masked section.
        if (MP_isMaskKernel(n.c_str()))
            MP_UI_AllocMaskBuffers(W, H);
        const int code = run(n.c_str(), src.data(), dst.data(), -1, 0.0f, 1.0f);
        // The buffers are freed after every name, so the next name starts without mask buffers.
        MP_UI_FreeMaskBuffers();
        EXPECT_NE(code, MP_UNKNOWNKERNEL) << n;
        EXPECT_NE(code, MP_ZEROPOINTER) << n;
    }
}

} // namespace

} // namespace dispatcher_test
