// RAW development on the whole road: the test DNG loaded into a series and
// developed with the real kernels on the CPU.
#include "ModelFixture.h"

#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"
#include "tests/common/RawBlocks.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <vector>

namespace {
using V = SRawModuleData;

class RawDevelopEndToEnd : public ModelTest
{
protected:
    // Before each test the engine is reset to its current thread count, and a 64 by 48 DNG is
    // written to camera.dng in the test directory.
    void SetUp() override
    {
        ModelTest::SetUp();
        useThreads(MP_UI_GetThreadCount());
        ASSERT_TRUE(writeBytes(path("camera.dng"), smallDng(64, 48)));
    }

    // Releases the engine and starts it again with the given thread count while hiding its
    // start-up output, then passes null to SetExposureKernelRunner, turns verbose output off and
    // forces CPU mode, so every run starts from the same engine state.
    static void useThreads(int threads)
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        MP_UI_Init("", threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        SetExposureKernelRunner(nullptr);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }

    // Loads the DNG into a new series; null when it did not load.
    std::unique_ptr<CExposureSeries> load()
    {
        auto series = std::make_unique<CExposureSeries>();
        VecSExp files{SExp{path("camera.dng"), nullptr, -1.0f}};
        ::testing::internal::CaptureStdout();
        series->LoadImageFiles(files);
        ::testing::internal::GetCapturedStdout();
        // A missing master, image or preview gives null, which the tests' ASSERT_TRUE turns into a
        // failure instead of a crash.
        if (!series->m_pMaster || !series->m_pMaster->m_pImage || !series->m_pMaster->m_pPreviewImage)
            return nullptr;
        return series;
    }

    static std::vector<uint16_t> image(const CExposure* e)
    {
        // Copies the full image, width * height * 3 values, so a later development cannot change
        // the copy.
        return std::vector<uint16_t>(e->m_pImage, e->m_pImage + size_t(e->m_iWidth) * e->m_iHeight * 3);
    }
    static float luminance(const CExposure* e) { return MP_GetAverageLuminanceFull(e->m_iWidth, e->m_iHeight, e->m_pImage); }
    static float previewLuminance(const CExposure* e)
    {
        return MP_GetAverageLuminanceFull(e->m_iPreviewWidth, e->m_iPreviewHeight, e->m_pPreviewImage);
    }
    static void develop(CExposureSeries& series, const SRawModuleData& values)
    {
        ::testing::internal::CaptureStdout();
        series.DevelopRaw(values);
        ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(RawDevelopEndToEnd, ExposureRaisesTheMasterAndItsPreview)
{
    auto series = load();
    ASSERT_TRUE(series);
    const CExposure* master = series->m_pMaster;
    const float before = luminance(master), previewBefore = previewLuminance(master);
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_EV) = 0.55f;
    develop(*series, d);
    // Raising EV must lift both averages by more than 0.005, and the preview must stay within 0.03
    // of the full image, which shows it was rebuilt from the developed pixels.
    EXPECT_GT(luminance(master), before + 0.005f);
    EXPECT_GT(previewLuminance(master), previewBefore + 0.005f);
    EXPECT_NEAR(previewLuminance(master), luminance(master), 0.03f);
}

TEST_F(RawDevelopEndToEnd, GammaAndContrastChangeThePictureWithinRange)
{
    auto series = load();
    ASSERT_TRUE(series);
    const std::vector<uint16_t> before = image(series->m_pMaster);
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_GAMMA) = 0.7f;
    *d.ValueFloat(V::eEXPOSE_CONTRAST) = 0.65f;
    develop(*series, d);
    const std::vector<uint16_t> after = image(series->m_pMaster);
    ASSERT_EQ(after.size(), before.size());
    // The picture must change, and its average luminance must stay strictly between 0.01 and 0.99.
    EXPECT_NE(after, before);
    const float l = luminance(series->m_pMaster);
    EXPECT_GT(l, 0.01f);
    EXPECT_LT(l, 0.99f);
}

TEST_F(RawDevelopEndToEnd, ATypicalDevelopmentGivesTheSameBytesOnOneAndAllThreads)
{
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_EV) = 0.56f;
    *d.ValueFloat(V::eEXPOSE_GAMMA) = 0.6f;
    *d.ValueFloat(V::eEXPOSE_CONTRAST) = 0.6f;
    *d.ValueFloat(V::eDETAIL_CLARITY) = 0.5f;
    *d.ValueFloat(V::eCOLOR_DYNAMIC) = 0.7f;
    *d.ValueFloat(V::eEXPOSE_BRILLIANCE) = 0.3f;
    std::vector<std::vector<uint16_t>> results;
    // Each thread count restarts the engine and reloads the file, so both runs start from the same
    // bytes; the two results must then match exactly.
    for (int threads : {1, 8}) {
        useThreads(threads);
        auto series = load();
        ASSERT_TRUE(series);
        const std::vector<uint16_t> before = image(series->m_pMaster);
        develop(*series, d);
        results.push_back(image(series->m_pMaster));
        EXPECT_NE(results.back(), before) << threads;
    }
    EXPECT_TRUE(results[0] == results[1]);
}
} // namespace
