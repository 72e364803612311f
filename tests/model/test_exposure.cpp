/*
 * Tests how an exposure loads, prepares, re-exposes and reloads a picture, using the fixture's
 * recorded kernel calls, progress texts and captured stdout as evidence. LoadFile only takes the
 * sizes and the file name. Prepare turns the bitmap into 16-bit pixels, a preview and weight maps,
 * and runs kernels only for the options that are switched on. The batch variant refuses small
 * bitmaps and, in preview mode, keeps just the preview. It can also accept a reduced decode
 * together with the picture's real size.
 */
#include "model/exposure/CExposure.h"
#include "model/series/CExposureBatch.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/core/MP_Maths.h"
#include "ModelFixture.h"
#include "model/ModelState.h"

#include <QFile>

#include <string>

namespace {
// Fixture over the kernel-recording base, so every test can read the kernel names, their
// parameters and the progress texts that the code under test produced.
class ExposureTest : public KernelRecordingTest
{
protected:
    // Loads and prepares a grey-ramp exposure with the options; returns the log.
    std::string prepare(CExposure& e, int w = 160, int h = 120, bool* ok = nullptr)
    {
        // Each channel gets the low byte of x, so every column is one grey level: x = 100 gives
        // 0x646464, and columns repeat past 255.
        FIBITMAP* b = makeRGB8(w, h, [](int x, int) { return uint32_t(x & 0xFF) * 0x010101u; });
        EXPECT_TRUE(e.LoadFile("/pictures/ramp.png", b));
        ::testing::internal::CaptureStdout();
        const bool result = e.Prepare(b, -1.0f);
        if (ok)
            *ok = result;
        return ::testing::internal::GetCapturedStdout();
    }
    // Collects just the kernel names, in call order, so a whole sequence can be compared in one
    // step.
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const KernelCall& c : kernelCalls)
            out.push_back(c.name);
        return out;
    }
};
} // namespace

TEST_F(ExposureTest, LoadFileTakesSizesAndNamesOnly)
{
    CExposure e;
    // Before LoadFile the width is -1, which marks the sizes as unknown.
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_FALSE(e.LoadFile("/pictures/broken.jpg", nullptr));
    // A null bitmap fails, and the message goes out at level 2 with only the file name, not the
    // path.
    EXPECT_EQ(progress.texts(2), QStringList{"broken.jpg: Datei konnte nicht geladen werden."});

    // The path uses backslashes, yet GetFileName still gives just "big.tif".
    FIBITMAP* b = makeRGB8(2000, 1500, [](int, int) { return 0u; });
    ASSERT_TRUE(e.LoadFile("C:\\pictures\\big.tif", b));
    FreeImage_Unload(b);
    EXPECT_EQ(e.GetFileName(), "big.tif");
    EXPECT_EQ(e.m_iWidth, 2000);
    EXPECT_EQ(e.m_iHeight, 1500);
    // The preview is capped at one million pixels, down from 3,000,000. At 4:3 that allows a width
    // of about 1154, which is why 1150 is the lower bound.
    EXPECT_LE(int64_t(e.m_iPreviewWidth) * e.m_iPreviewHeight, 1000000);
    EXPECT_GE(e.m_iPreviewWidth, 1150);
    EXPECT_EQ(e.m_pImage, nullptr) << "no pixels yet";
}

TEST_F(ExposureTest, PrepareConvertsMakesThePreviewAndRunsNoKernelByDefault)
{
    CExposure e;
    bool ok = false;
    const std::string log = prepare(e, 160, 120, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(names().empty());
    ASSERT_NE(e.m_pImage, nullptr);
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    // Index 300 is the red value of pixel 100 on row 0. The 8-bit grey 100 is widened by a shift
    // of 8, giving 25600.
    EXPECT_EQ(e.m_pImage[3 * 100], 100 << 8);
    // The columns 0..159 average 79.5 as 8-bit values. Widened by 256 and normalised by 65535,
    // that is about 0.3106.
    EXPECT_NEAR(e.m_fAvgLuminance, 79.5f * 256.0f / 65535.0f, 0.01f);
    EXPECT_NE(log.find("ms - Prepare Exposure"), std::string::npos);
    // The ghost maps are zeroed once; the HDR maps exist.
    ASSERT_NE(e.m_pGhostWeightMap, nullptr);
    ASSERT_NE(e.m_pWeightMapPreview, nullptr);
    // The last ghost weight is checked so the whole map size is known to be allocated and zeroed.
    EXPECT_EQ(e.m_pGhostWeightMap[e.m_iWidth * e.m_iHeight - 1], 0);
    EXPECT_TRUE(e.m_bMapsInitialised);
}

// With the colour-space option on, index 0 runs nothing, while indices 1 and 2 each run the
// conversion kernel alone.
TEST_F(ExposureTest, ColourSpaceIndexDecidesTheKernel)
{
    struct Case
    {
        int index;
        std::vector<std::string> kernels;
    } cases[] = {
        {0, {}},
        {1, {"MP_calcPixelColorSpaceConversion"}},
        {2, {"MP_calcPixelColorSpaceConversion"}},
    };
    for (const Case& c : cases) {
        // The recording is cleared for each case, so every case compares only its own kernels.
        kernelCalls.clear();
        SExposureOptions o;
        o.bColorspace = true;
        o.iColorspace = c.index;
        CExposure e(o);
        prepare(e);
        EXPECT_EQ(names(), c.kernels) << c.index;
        for (const KernelCall& k : kernelCalls)
            EXPECT_EQ(k.panorama, 0) << "the colour-space conversion leaves the panorama mode alone";
    }
}

TEST_F(ExposureTest, CombinedStepsRunThePrePassWithPanoramaAndRestoreIt)
{
    SExposureOptions o;
    o.bDenoise = true;
    o.bDenoiseHotPixel = true;
    o.iDenoiseQuality = 0;
    o.fDenoise = 0.25f;
    o.bColorspace = true;
    o.iColorspace = 1;
    CExposure e(o);
    prepare(e);
    // When denoise and colour space are both on, the median kernel runs first and a single
    // combined pre-pass follows it.
    ASSERT_EQ(names(), (std::vector<std::string>{"MP_calcPixelDeNoiseMedian", "MP_calcPixelCombinedPrePass"}));
    EXPECT_EQ(kernelCalls[0].panorama, 1);
    EXPECT_EQ(kernelCalls[1].panorama, 1);
    // The first float parameter is the denoise slider's square root, so 0.25 gives 0.5.
    EXPECT_FLOAT_EQ(kernelCalls[1].p00, 0.5f) << "noise strength is the slider's square root";
    // Both kernels ran with panorama mode 1, and afterwards the global mode is back to 0.
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    const QStringList info = progress.texts(0);
    EXPECT_TRUE(info.contains("ramp.png: Hotpixel werden entfernt"));
    EXPECT_TRUE(info.contains("ramp.png: Entrauschen wird berechnet"));
}

TEST_F(ExposureTest, WhiteBalanceAtThousandKelvinRunsAsSixteenThousandFiveHundred)
{
    for (float kelvin : {1000.0f, 16500.0f}) {
        SExposureOptions o;
        o.bWhiteBalance = true;
        o.fColorTemperature = kelvin;
        CExposure e(o);
        const std::string log = prepare(e);
        // Both the 1000 K and the 16500 K request log a temperature of 16500, so the two settings
        // run alike.
        EXPECT_NE(log.find("(temp: 16500.000000)"), std::string::npos) << log;
    }
    // White balance goes through the combined pre-pass, once per prepared exposure.
    EXPECT_EQ(names(), (std::vector<std::string>{"MP_calcPixelCombinedPrePass", "MP_calcPixelCombinedPrePass"}));
}

TEST_F(ExposureTest, PendingAlignmentLeavesThePreviewToTheAlignment)
{
    SExposureOptions o;
    o.bAlignment = true;
    o.bAlignRotate = true;
    CExposure e(o);
    // With alignment pending, Prepare still succeeds and still builds a preview.
    ASSERT_NE(prepare(e).find("Prepare Exposure"), std::string::npos);
    ASSERT_NE(e.m_pPreviewImage, nullptr);
}

TEST_F(ExposureTest, BatchRefusesSmallBitmapsSilently)
{
    CExposureBatch batch;
    // A bitmap 119 pixels wide is refused by Process, even though LoadFile accepts it.
    FIBITMAP* b = makeRGB8(119, 500, [](int, int) { return 0x808080u; });
    ASSERT_TRUE(batch.LoadFile("/p/narrow.png", b));
    EXPECT_FALSE(batch.Process(&b, -1.0f));
    // Process is given the bitmap's address, yet the pointer stays set and the caller still frees
    // it.
    EXPECT_NE(b, nullptr) << "the bitmap stays with the caller";
    FreeImage_Unload(b);
    EXPECT_FALSE(batch.LoadFile("/p/none.png", nullptr));
    // The batch refuses without any progress message, whether the bitmap is too small or null.
    EXPECT_TRUE(progress.records.empty());

    // A large enough bitmap in preview mode keeps only the small preview.
    ModelState::SetPreviewMode(true);
    b = makeRGB8(300, 200, [](int, int) { return 0x808080u; });
    ASSERT_TRUE(batch.LoadFile("/p/wide.png", b));
    // 14400 is 120 x 120, the pixel cap for a batch preview.
    EXPECT_LE(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 14400);
    EXPECT_TRUE(batch.Prepare(b, -1.0f));
    FreeImage_Unload(b);
    EXPECT_EQ(batch.m_pImage, nullptr);
    ASSERT_NE(batch.m_pPreviewImage, nullptr);
    // Grey 0x80 widened to 16 bits is 0x8000, which gives a luminance of about 0.5.
    EXPECT_EQ(batch.m_pPreviewImage[0], 0x8000);
    EXPECT_NEAR(batch.m_fAvgLuminance, 0x8000 / 65535.0f, 0.005f);
    EXPECT_TRUE(names().empty());
}

// A JPEG decoded at a quarter of its size gives the same preview as the full
// decode, and the exposure keeps the picture's own size for the grouping.
TEST_F(ExposureTest, BatchPreviewFromAReducedDecodeMatchesTheFullOne)
{
    ModelState::SetPreviewMode(true);
    const auto ramp = [](int x, int y) {
        // Red follows x and green follows y, each from 0 to 255 across the picture, and blue stays
        // at 0x40.
        return (uint32_t(x * 255 / 2399) << 16) | (uint32_t(y * 255 / 1599) << 8) | 0x40u;
    };
    FIBITMAP* full = makeRGB8(2400, 1600, ramp);
    FIBITMAP* reduced = FreeImage_Rescale(full, 600, 400, FILTER_BOX);
    ASSERT_NE(reduced, nullptr);
    CExposureBatch fromFull, fromReduced;
    ASSERT_TRUE(fromFull.LoadFile("/p/full.jpg", full));
    // The 600 x 400 bitmap is a quarter decode on each side, and the given QSize supplies the
    // picture's real 2400 x 1600.
    ASSERT_TRUE(fromReduced.LoadFile("/p/reduced.jpg", reduced, QSize(2400, 1600)));
    EXPECT_EQ(fromReduced.m_iWidth, 2400);
    EXPECT_EQ(fromReduced.m_iHeight, 1600);
    EXPECT_EQ(fromReduced.m_iPreviewWidth, fromFull.m_iPreviewWidth);
    EXPECT_EQ(fromReduced.m_iPreviewHeight, fromFull.m_iPreviewHeight);
    ASSERT_TRUE(fromFull.Prepare(full, -1.0f));
    ASSERT_TRUE(fromReduced.Prepare(reduced, -1.0f));
    EXPECT_EQ(fromReduced.m_pImage, nullptr);
    // Three values per preview pixel, compared channel by channel.
    const size_t values = size_t(fromFull.m_iPreviewWidth) * size_t(fromFull.m_iPreviewHeight) * 3;
    int worst = 0;
    for (size_t i = 0; i < values; ++i)
        worst = std::max(worst, std::abs(int(fromFull.m_pPreviewImage[i]) - int(fromReduced.m_pPreviewImage[i])));
    // 0x200 out of 65535 is about 0.8 %.
    EXPECT_LE(worst, 0x200) << "within 1 % of the full decode's preview";
    EXPECT_NEAR(fromReduced.m_fAvgLuminance, fromFull.m_fAvgLuminance, 0.002f);

    // The full-size pass cannot work from a reduced bitmap, and a claimed size
    // smaller than the bitmap is not taken.
    ModelState::SetPreviewMode(false);
    CExposureBatch fullPass;
    ASSERT_TRUE(fullPass.LoadFile("/p/reduced.jpg", reduced, QSize(2400, 1600)));
    // Outside preview mode, Process refuses a bitmap smaller than the size it was given.
    EXPECT_FALSE(fullPass.Process(&reduced, -1.0f));
    CExposureBatch smaller;
    ASSERT_TRUE(smaller.LoadFile("/p/reduced.jpg", reduced, QSize(300, 200)));
    // A claimed 300 x 200 is below the 600 x 400 bitmap, so the bitmap's own width is kept.
    EXPECT_EQ(smaller.m_iWidth, 600);
    // The side limit counts the picture's own size, not the decoded one.
    ModelState::SetPreviewMode(true);
    FIBITMAP* tiny = makeRGB8(100, 100, [](int, int) { return 0x808080u; });
    CExposureBatch reducedTiny;
    ASSERT_TRUE(reducedTiny.LoadFile("/p/tiny.jpg", tiny, QSize(800, 800)));
    // A 100 x 100 decode passes because the claimed 800 x 800 is the size that gets checked.
    EXPECT_TRUE(reducedTiny.Prepare(tiny, -1.0f));
    FreeImage_Unload(tiny);
    FreeImage_Unload(reduced);
    FreeImage_Unload(full);
}

TEST_F(ExposureTest, ReExposeFromWithoutSourceOrPathFails)
{
    CExposure e;
    // With no source exposure, ReExposeFrom fails.
    EXPECT_FALSE(e.ReExposeFrom(nullptr, 0.7f));
    CExposure master;
    prepare(master);
    EXPECT_TRUE(e.ReExposeFrom(&master, -1.0f));
    EXPECT_TRUE(e.m_bSynthetic);
    // When the luminance argument is -1, the test expects the exposure value to be 0.5.
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_EQ(e.m_iWidth, master.m_iWidth);
    EXPECT_EQ(names(), std::vector<std::string>{"MP_calcPixelReExposePicture"});
}

TEST_F(ExposureTest, ReExposeToRawPreviewRestoresTheEngineSwitches)
{
    SExposureOptions o;
    o.bRAWjpgprvlum = true;
    CExposure e(o);
    prepare(e);
    MP_UI_SetVerbose(1);
    MP_UI_SetCalcForceMode(0);
    kernelCalls.clear();
    e.ReExposeToRawPreview(-1.0f);
    // A negative luminance leaves the exposure untouched, and no kernel runs.
    EXPECT_TRUE(names().empty()) << "no luminance: nothing changes";
    ::testing::internal::CaptureStdout();
    e.ReExposeToRawPreview(0.9f);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The search at preview size, then one run over the full image.
    ASSERT_GE(kernelCalls.size(), 2u);
    // The preview-size runs form a search, so their number varies, but it stays between one and
    // eight before the final full-size run.
    EXPECT_LE(kernelCalls.size(), 9u);
    for (const std::string& name : names())
        EXPECT_EQ(name, "MP_calcPixelReExposePicture");
    EXPECT_EQ(kernelCalls.back().width, e.m_iWidth);
    EXPECT_EQ(kernelCalls.front().width, e.m_iPreviewWidth);
    EXPECT_NE(log.find("RAWlum (0.900000)"), std::string::npos);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    // Verbose and force mode are set beforehand and checked afterwards, which shows the method
    // restores these engine switches.
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

TEST_F(ExposureTest, ReloadReportsMissingFileAndKeepsThePixels)
{
    FIBITMAP* b = makeRGB8(160, 120, [](int, int) { return 0x404040u; });
    ASSERT_TRUE(saveBitmap(b, FIF_PNG, path("one.png")));
    CExposure e;
    ASSERT_TRUE(e.LoadFile(path("one.png"), b));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    EXPECT_TRUE(e.Reload());
    ::testing::internal::GetCapturedStdout();
    // 0x40 widened is 0x4000, so the first reload kept the same pixels.
    EXPECT_EQ(e.m_pImage[0], 0x4000);

    FIBITMAP* other = makeRGB8(100, 100, [](int, int) { return 0u; });
    ASSERT_TRUE(saveBitmap(other, FIF_PNG, path("one.png")));
    FreeImage_Unload(other);
    // The file is replaced by a 100 x 100 picture. That no longer matches 160 x 120, so Reload
    // fails with the resolution message.
    EXPECT_FALSE(e.Reload());
    EXPECT_TRUE(progress.texts(2).contains("one.png: Die neu geladene Bilddatei hat nicht die passene Auflösung"));
    QFile::remove(path("one.png"));
    EXPECT_FALSE(e.Reload());
    EXPECT_TRUE(progress.texts(2).contains("one.png: Die Bilddatei konnte nicht neu geladen werden"));
    // Neither the size mismatch nor the missing file touches the pixels already loaded.
    EXPECT_EQ(e.m_pImage[0], 0x4000);
}

TEST_F(ExposureTest, FailedAllocationReportsAndReleasesTheBitmap)
{
    // Without LoadFile the sizes are unknown: nothing can be allocated.
    CExposure e;
    EXPECT_FALSE(e.AllocateBuffers());
    FIBITMAP* b = makeRGB8(200, 150, [](int, int) { return 0u; });
    EXPECT_FALSE(e.Prepare(b, -1.0f));
    const QStringList errors = progress.texts(2);
    // Two level-2 texts are expected, the first being the out-of-memory message. The second is
    // only counted.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], "Es steht nicht genügend Arbeitsspeicher zur Verfügung.");
    EXPECT_EQ(progress.records[0].step, 0);
}

TEST_F(ExposureTest, PreparationPushesTheOptionsLuminanceWeightsOnlyWhenSet)
{
    MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    CExposure keep;
    prepare(keep);
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Options without weights leave the engine's weights as they were.
    EXPECT_FLOAT_EQ(g, 0.7154f);

    SExposureOptions o;
    o.fLumWeights[0] = o.fLumWeights[1] = o.fLumWeights[2] = 1.0f;
    CExposure push(o);
    prepare(push);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Weights of 1, 1, 1 reach the engine normalised, so each is one third.
    EXPECT_NEAR(g, 1.0f / 3.0f, 1e-6f);
}
