/*
 * Tests CExposureSeries: loading files or bitmaps as SExp entries, choosing the master exposure,
 * rescaling small or mis-sized pictures, refusing extra pictures, and building the full-size and
 * preview results. A snapshot made by StoreHDRState lets HasHDRStateChanged and CalcHDR skip one
 * recalculation when nothing has changed. Further tests cover master removal, sorting, names and
 * camera captions, reloads, alignment previews, optimisation and preview mode. The fixture derives
 * from KernelRecordingTest; the tests read its kernelCalls and its progress texts, which are
 * grouped by level. The constructor registers the series in the global g_pExposureSeries, while
 * ModelState and the series host are global too.
 */
#include "model/series/CExposureSeries.h"
#include "model/series/CExposureSeriesHost.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "ModelFixture.h"
#include "model/ModelState.h"
#include "engine/pixels/MP_Resample.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
class SeriesTest : public KernelRecordingTest
{
protected:
    // Writes an 8-bit PNG made from f into the test directory and returns its path.
    QString png(const QString& name, int w, int h, uint32_t (*f)(int, int))
    {
        FIBITMAP* b = makeRGB8(w, h, f);
        EXPECT_TRUE(saveBitmap(b, FIF_PNG, path(name)));
        FreeImage_Unload(b);
        return path(name);
    }
    // Loads the files quietly into the series.
    void load(CExposureSeries& series, const QStringList& files)
    {
        // Each entry starts with no bitmap and -1.0f. The list is passed by reference, and
        // afterwards every pBitmap must be null, whether the picture was taken or refused.
        VecSExp list;
        for (const QString& f : files)
            list.push_back(SExp{f, nullptr, -1.0f});
        ::testing::internal::CaptureStdout();
        series.LoadImageFiles(list);
        ::testing::internal::GetCapturedStdout();
        for (const SExp& e : list)
            EXPECT_EQ(e.pBitmap, nullptr) << "every bitmap is consumed or unloaded";
    }
    // The ramp v = (3x + y) & 0xFF is multiplied by 0x010203, giving 0x102030 for v = 16; from v =
    // 86 on, 3v no longer fits its byte and carries into green.
    static uint32_t pattern(int x, int y) { return uint32_t((x * 3 + y) & 0xFF) * 0x010203u; }
};
} // namespace

TEST_F(SeriesTest, OnePictureBecomesTheMasterAndTheResultCopiesIt)
{
    CExposureSeries series;
    EXPECT_EQ(g_pExposureSeries, &series);
    load(series, {png("one.png", 200, 150, pattern)});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    CExposure* e = series.m_vExposures[0];
    EXPECT_EQ(series.m_pMaster, e);
    EXPECT_TRUE(e->m_bMaster);
    EXPECT_EQ(series.m_iWidth, 200);
    EXPECT_EQ(series.m_iHeight, 150);
    ASSERT_NE(series.m_pImage, nullptr);
    // 200 x 150 pixels at 3 channels of 2 bytes is 200 x 150 x 6 bytes; with one picture the
    // result equals the exposure byte for byte.
    EXPECT_EQ(std::memcmp(series.m_pImage, e->m_pImage, 200 * 150 * 6), 0);
    ASSERT_NE(series.m_pPreviewImage, nullptr);
    EXPECT_TRUE(progress.texts(2).isEmpty()) << progress.texts(2).join("; ").toStdString();
    EXPECT_TRUE(progress.texts(1).isEmpty()) << "one picture offered: no 'series full' warning";
    // The preview pass alone sharpens, with strength 0.4.
    ASSERT_EQ(kernelCalls.size(), 1u);
    EXPECT_EQ(kernelCalls[0].name, "MP_calcPixelSharpen");
    EXPECT_EQ(kernelCalls[0].width, series.m_iPreviewWidth);
    EXPECT_FLOAT_EQ(kernelCalls[0].p00, 0.4f);
    EXPECT_TRUE(progress.texts(0).contains("HDR-Berechnung abgeschlossen"));
    EXPECT_FALSE(ModelState::PreviewMode()) << "the full-size pass runs last";
}

TEST_F(SeriesTest, ADarkPictureStillBecomesTheMaster)
{
    CExposureSeries series;
    load(series, {png("dark.png", 160, 160, [](int, int) { return 0x0D0D0Du; })});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    // A level of 13 out of 255 is about 0.051, so the average luminance tracks the 8-bit level.
    EXPECT_NEAR(series.m_vExposures[0]->m_fAvgLuminance, 0.05f, 0.005f);
    EXPECT_EQ(series.m_pMaster, series.m_vExposures[0]);
}

TEST_F(SeriesTest, ASecondPictureIsDroppedWithBothMessages)
{
    CExposureSeries series;
    // The empty path in the middle and the second picture do not enter the series; the level-1
    // 'maximum reached' note and the level-2 'not all pictures loaded' note are both expected.
    load(series, {png("a.png", 200, 150, pattern), QString(), png("b.png", 200, 150, pattern)});
    EXPECT_EQ(series.m_vExposures.size(), 1u);
    EXPECT_EQ(series.m_vExposures[0]->m_sFileName, "a.png");
    EXPECT_TRUE(progress.texts(1).contains("Die maximale Anzahl ladbarer Bilddateien ist erreicht."));
    EXPECT_EQ(progress.texts(2), QStringList{"Es konnten nicht alle Bilder geladen werden."});
}

TEST_F(SeriesTest, ASmallPictureIsEnlargedToTheLeastAcceptedSize)
{
    CExposureSeries series;
    load(series, {png("small.png", 100, 100, pattern)});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    // The smaller side is raised to 120; a square picture becomes 120 x 120.
    EXPECT_EQ(series.m_iWidth, 120);
    EXPECT_EQ(series.m_iHeight, 120);
    EXPECT_TRUE(progress.texts(2).isEmpty());
}

TEST_F(SeriesTest, AddExposureRefusesASmallBitmapAndUnloadsIt)
{
    CExposureSeries series;
    // A height of 119 is one below the least accepted side. The refusal unloads the bitmap and
    // clears pBitmap, and the message names only the file, not its folder.
    SExp entry{"/pictures/tiny.png", makeRGB8(100, 119, pattern), -1.0f};
    EXPECT_FALSE(series.AddExposure(entry));
    EXPECT_EQ(entry.pBitmap, nullptr);
    EXPECT_TRUE(series.m_vExposures.empty());
    EXPECT_EQ(progress.texts(2), QStringList{"tiny.png: Die geladene Bilddatei hat eine zu geringe Auflösung."});
}

TEST_F(SeriesTest, AddExposureRefusesASecondExposure)
{
    CExposureSeries series;
    SExp first{"/pictures/first.png", makeRGB8(130, 130, pattern), -1.0f};
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(series.AddExposure(first));
    ::testing::internal::GetCapturedStdout();
    SExp second{"/pictures/second.png", makeRGB8(130, 130, pattern), -1.0f};
    // The series already holds one exposure, so the second is unloaded and the call still returns
    // true: a full series counts as handled, with only the level-1 note.
    EXPECT_TRUE(series.AddExposure(second));
    EXPECT_EQ(second.pBitmap, nullptr);
    EXPECT_EQ(series.m_vExposures.size(), 1u);
    EXPECT_EQ(progress.texts(1), QStringList{"Die maximale Anzahl ladbarer Bilddateien ist erreicht."});
}

TEST_F(SeriesTest, RescaleImageFollowsTheScaleOptionAndTheTarget)
{
    struct Case
    {
        int w, h, percent, targetW, targetH, expectW, expectH;
        bool same;
    };
    // Each row gives the input size, the scale percent, the target (-1 for none), the expected
    // size, and whether the very same bitmap comes back.
    const Case cases[] = {
        {600, 400, 100, -1, -1, 600, 400, true},  // nothing to do
        {600, 400, 50, -1, -1, 420, 280, false},  // f = 0.7071, p = 70
        {100, 50, 100, -1, -1, 240, 120, false},  // raised to 240.5 x 120.25
        {100, 100, 100, -1, -1, 120, 120, false}, // the smaller side becomes 120
        {600, 400, 50, 300, 200, 300, 200, false}, // a target wins over the option
    };
    for (const Case& c : cases) {
        SSeriesOptions options;
        options.iScalePercent = c.percent;
        FIBITMAP* b = makeRGB8(c.w, c.h, pattern);
        ::testing::internal::CaptureStdout();
        FIBITMAP* r = CExposureSeries::RescaleImage(b, options, c.targetW, c.targetH);
        ::testing::internal::GetCapturedStdout();
        ASSERT_NE(r, nullptr);
        // r == b tells whether RescaleImage returned its input untouched; the test unloads only r.
        EXPECT_EQ(r == b, c.same) << c.w << "x" << c.h << " at " << c.percent;
        EXPECT_EQ(int(FreeImage_GetWidth(r)), c.expectW) << c.w << "x" << c.h << " at " << c.percent;
        EXPECT_EQ(int(FreeImage_GetHeight(r)), c.expectH) << c.w << "x" << c.h << " at " << c.percent;
        FreeImage_Unload(r);
    }
    // A null bitmap gives null, whatever the options.
    EXPECT_EQ(CExposureSeries::RescaleImage(nullptr, SSeriesOptions(), -1, -1), nullptr);
}

TEST_F(SeriesTest, AnUnchangedStateSkipsOneRecalculation)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    series.StoreHDRState();
    // Right after a snapshot nothing has changed.
    EXPECT_FALSE(series.HasHDRStateChanged(false));
    ::testing::internal::CaptureStdout();
    // The first call sees the snapshot unchanged and returns false without recalculating; it also
    // drops the snapshot, so the second call runs. A call whose first argument is true runs
    // regardless.
    EXPECT_FALSE(series.CalcHDR(false, true));
    EXPECT_TRUE(series.CalcHDR(false, true)) << "the first call cleared the snapshot";
    EXPECT_TRUE(series.CalcHDR(true, true));
    ::testing::internal::GetCapturedStdout();
}

TEST_F(SeriesTest, AnyChangedValueChangesTheState)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    CExposure* e = series.m_vExposures[0];
    // Each lambda changes one input of the HDR state. Even -0.0001 against 0, or a NaN luminance,
    // which never compares equal to anything, must count as a change.
    const std::vector<std::function<void()>> changes = {
        [&] { series.m_sHDRKernel = "MP_calcPixelHDRaverage"; },
        [&] { series.m_fHDRParams[10][255] = 0.25f; },
        [&] { series.m_fHDRParams[0][0] = -0.0001f; },
        [&] { e->m_fAvgLuminance += 0.001f; },
        [&] { e->m_fAvgLuminance = std::nanf(""); },
        [&] { e->m_fGlobalWeight = 0.6f; },
        [&] { e->m_bActive = false; },
        [&] { e->m_bMaster = false; },
        [&] { e->m_bSynthetic = true; },
        [&] { e->m_fExposureValue = 0.7f; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        const QString kernel = series.m_sHDRKernel;
        // The copy has the shape 11 x 256, and sizeof params is used for both memcpy calls, so it
        // must match m_fHDRParams exactly.
        float params[11][256];
        std::memcpy(params, series.m_fHDRParams, sizeof params);
        const float lum = e->m_fAvgLuminance, weight = e->m_fGlobalWeight, value = e->m_fExposureValue;
        const bool active = e->m_bActive, master = e->m_bMaster, synthetic = e->m_bSynthetic;
        series.StoreHDRState();
        changes[i]();
        // Calling with true also clears the snapshot, so the next call with false still reports a
        // change.
        EXPECT_TRUE(series.HasHDRStateChanged(true)) << "change " << i;
        EXPECT_TRUE(series.HasHDRStateChanged(false)) << "cleared snapshot after reset, change " << i;
        // Every field is restored after each case, so the changes never add up and each one is
        // tested alone.
        series.m_sHDRKernel = kernel;
        std::memcpy(series.m_fHDRParams, params, sizeof params);
        e->m_fAvgLuminance = lum;
        e->m_fGlobalWeight = weight;
        e->m_fExposureValue = value;
        e->m_bActive = active;
        e->m_bMaster = master;
        e->m_bSynthetic = synthetic;
    }
}

TEST_F(SeriesTest, RemovingTheMasterNeedsForce)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    CExposure* master = series.m_pMaster;
    // Without force the master stays in the series; with force it goes, and m_pMaster becomes
    // null.
    series.RemoveExposure(master, true, false);
    EXPECT_EQ(series.m_vExposures.size(), 1u);
    series.RemoveExposure(master, true, true);
    EXPECT_TRUE(series.m_vExposures.empty());
    EXPECT_EQ(series.m_pMaster, nullptr);
}

TEST_F(SeriesTest, AppendedExposuresAreSortedAndLimitedToThree)
{
    CExposureSeries series;
    // Appended out of order; the series keeps them sorted by luminance, holds at most three, and
    // leaves the fourth, 0.1, untaken.
    const float luminances[] = {0.6f, 0.2f, 0.4f, 0.1f};
    std::vector<CExposure*> made;
    for (float l : luminances) {
        auto* e = new CExposure;
        e->m_iWidth = 130;
        e->m_iHeight = 130;
        e->m_fAvgLuminance = l;
        made.push_back(e);
        series.AppendExposure(e);
    }
    ASSERT_EQ(series.m_vExposures.size(), 3u);
    EXPECT_EQ(series.m_vExposures[0]->m_fAvgLuminance, 0.2f);
    EXPECT_EQ(series.m_vExposures[2]->m_fAvgLuminance, 0.6f);
    // Only the three taken exposures belong to the series, so the test deletes the one left over
    // itself.
    delete made[3]; // not taken
    series.UpdateMaster();
    // In range 0.2..0.6: BaseLum = 0.7 x 0.2 + 0.3 x 0.6 = 0.32, nearest 0.4.
    EXPECT_EQ(series.m_pMaster->m_fAvgLuminance, 0.4f);
}

TEST_F(SeriesTest, TheDestructorClearsTheCurrentSeriesOnlyWhenItIsCurrent)
{
    auto* first = new CExposureSeries;
    auto* second = new CExposureSeries;
    // Each new series becomes the current one, and deleting a series that is not current leaves
    // the pointer alone.
    EXPECT_EQ(g_pExposureSeries, second);
    delete first;
    EXPECT_EQ(g_pExposureSeries, second);
    delete second;
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(SeriesTest, SeriesNamesAndCameraCaptions)
{
    CExposureSeries series;
    // The names are added unsorted; the series owns the CExposure objects pushed here.
    for (const char* name : {"IMG_0002.CR2", "IMG_0001.CR2", "IMG_0003.CR2"}) {
        auto* e = new CExposure;
        e->m_sFileName = name;
        series.m_vExposures.push_back(e);
    }
    // With 8 and with 100 the expected names differ only in the separators between the numbers.
    EXPECT_EQ(series.GetSeriesName(8), "IMG_0001_2___3");
    EXPECT_EQ(series.GetSeriesName(100), "IMG_0001_2_3");
    // A host whose importApplication reports that name turns the numbering around, 0003 first;
    // afterwards the host is cleared so later tests see none.
    struct Lightroom : ISeriesHost
    {
        QString importApplication() const override { return "Lightroom"; }
    } host;
    SetSeriesHost(&host);
    EXPECT_EQ(series.GetSeriesName(100), "IMG_0003_2_1");
    SetSeriesHost(nullptr);

    struct Caption
    {
        const char* make;
        const char* model;
        int iso;
        bool withIso;
        const char* caption;
        const char* sanitised;
    };
    // Each row: make, model, ISO (-1 for none), whether ISO is asked for, the caption, and the
    // camera name. A make in upper case gives a title-case brand, a brand already in the model is
    // not doubled, ISO -1 adds nothing, '/' becomes '_' in the camera name, and an empty make and
    // model give an empty caption but the name Unknown.
    const Caption cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 100, true, "Nikon D800 - ISO 100", "Nikon D800 - ISO 100"},
        {"FUJIFILM", "X-T2", -1, false, "Fujifilm X-T2", "Fujifilm X-T2"},
        {"Canon", "Canon EOS 5D Mark III/IV", -1, true, "Canon EOS 5D Mark III/IV", "Canon EOS 5D Mark III_IV"},
        {"", "", 200, true, "", "Unknown"},
    };
    // The captions are read from the exposure flagged as master, here the second one.
    CExposure* master = series.m_vExposures[1];
    master->m_bMaster = true;
    for (const Caption& c : cases) {
        master->m_sMake = c.make;
        master->m_sModel = c.model;
        master->m_iIso = c.iso;
        EXPECT_EQ(series.CameraCaption(c.withIso), c.caption);
        // The camera name is checked only for rows that ask for ISO.
        if (c.withIso) {
            EXPECT_EQ(series.GetCameraName(true), c.sanitised);
        }
    }
}

TEST_F(SeriesTest, AReloadIsResizedAsTheLoadWas)
{
    CExposureSeries series;
    load(series, {png("small.png", 100, 100, pattern)});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    CExposure* e = series.m_vExposures[0];
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(e->Reload());
    ::testing::internal::GetCapturedStdout();
    // The reload applies the same enlargement as the first load, so the width is again 120, not
    // 100.
    EXPECT_EQ(e->m_iWidth, 120);
    EXPECT_TRUE(progress.texts(2).isEmpty()) << progress.texts(2).join("; ").toStdString();
}

TEST_F(SeriesTest, AnUnreadableFirstFileLetsTheNextOneIn)
{
    QFile bad(path("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file holds text, so it fails to load and takes no place in the series.
    bad.write("not a picture");
    bad.close();
    CExposureSeries series;
    load(series, {path("bad.png"), png("good.png", 200, 150, pattern)});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    EXPECT_EQ(series.m_vExposures[0]->m_sFileName, "good.png");
    EXPECT_EQ(series.m_iWidth, 200);
    // The failed file does not count as a dropped picture, so the 'not all pictures loaded' note
    // is absent.
    EXPECT_FALSE(progress.texts(2).contains("Es konnten nicht alle Bilder geladen werden."));
}

TEST_F(SeriesTest, APendingAlignmentBuildsThePreviewsAfterwards)
{
    CExposureSeries series;
    SSeriesOptions options;
    // With displacement alignment switched on, the previews are built only after the alignment
    // step.
    options.exposure.bAlignment = true;
    options.exposure.bAlignDisplacement = true;
    series.SetOptions(options);
    load(series, {png("one.png", 400, 300, pattern)});
    ASSERT_EQ(series.m_vExposures.size(), 1u);
    const CExposure* e = series.m_vExposures[0];
    std::vector<uint16_t> expected(size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3);
    // The expected preview scales the whole 400 x 300 image to the preview size; sizes are in
    // samples, so memcmp compares twice as many bytes.
    MP_CropAndScaleRGB48(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth), 400.0f,
                         300.0f, 0.0f, 0.0f, 400.0f, 300.0f, e->m_pImage, expected.data());
    EXPECT_EQ(std::memcmp(expected.data(), e->m_pPreviewImage, expected.size() * 2), 0);
    EXPECT_EQ(std::memcmp(expected.data(), series.m_pPreviewImage, expected.size() * 2), 0)
        << "the preview result copies the preview (the sharpen is recorded, not run)";
}

TEST_F(SeriesTest, PreparationOfALoneExposureChangesNoPixel)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    CExposure* e = series.m_vExposures[0];
    // Both ghost weight maps, full size and preview, must exist before deghosting.
    for (int16_t* map : {e->m_pGhostWeightMap, e->m_pGhostWeightMapPreview})
        ASSERT_NE(map, nullptr);
    const std::vector<uint16_t> image(e->m_pImage, e->m_pImage + 200 * 150 * 3);
    // The MTB size is saved so the test can show that the optimisation leaves it unchanged.
    const int mtb = MP_UI_GetAlignMTBSize();
    ::testing::internal::CaptureStdout();
    series.OptimizeLatitude();
    series.DeGhost(0.5f);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The optimisation log reports one picture.
    EXPECT_NE(log.find("Bilder:1"), std::string::npos);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), mtb);
    // With a single exposure, neither the optimisation nor the deghosting changes a pixel, and the
    // first ghost weight is 0.
    EXPECT_EQ(std::vector<uint16_t>(e->m_pImage, e->m_pImage + 200 * 150 * 3), image);
    EXPECT_EQ(e->m_pGhostWeightMap[0], 0);
    EXPECT_TRUE(progress.texts(0).contains("Belichtungsreihen Optimierung abgeschlossen"));
}

TEST_F(SeriesTest, PreviewModeRunsThePreviewPassAlone)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    // The calls made during loading are cleared, so only those of this CalcHDR are counted.
    kernelCalls.clear();
    ModelState::SetPreviewMode(true);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(series.CalcHDR(true, true));
    ::testing::internal::GetCapturedStdout();
    // In preview mode only the preview kernel runs, the mode stays on, and the processing flag is
    // back to 0 afterwards.
    EXPECT_EQ(kernelCalls.size(), 1u);
    EXPECT_TRUE(ModelState::PreviewMode());
    EXPECT_EQ(MP_UI_GetProcessingActive(), 0);
}

TEST_F(SeriesTest, AFullSeriesTakesNoSyntheticExposure)
{
    CExposureSeries series;
    load(series, {png("one.png", 200, 150, pattern)});
    // A series with one exposure is full, so the call returns true but adds nothing.
    EXPECT_TRUE(series.ToggleSyntheticExposure(nullptr, -1.0f, true, true));
    EXPECT_EQ(series.m_vExposures.size(), 1u);
    // Toggling the master does not unload it or mark it synthetic.
    EXPECT_TRUE(series.ToggleSyntheticExposure(series.m_pMaster, -1.0f, true, true)) << "the master stays loaded";
    EXPECT_FALSE(series.m_pMaster->m_bSynthetic);
}

TEST_F(SeriesTest, AddExposureRefusesAnotherSizeAndUnloadsTheBitmap)
{
    CExposureSeries series;
    // Two 130 x 130 exposures are appended directly, so the series is not in its one-exposure full
    // state.
    for (float l : {0.2f, 0.4f}) {
        auto* e = new CExposure;
        e->m_iWidth = 130;
        e->m_iHeight = 130;
        e->m_fAvgLuminance = l;
        series.AppendExposure(e);
    }
    // 140 x 130 does not match 130 x 130: the call returns false, unloads the bitmap and reports
    // the size mismatch at level 2.
    SExp entry{"/pictures/other.png", makeRGB8(140, 130, pattern), -1.0f};
    EXPECT_FALSE(series.AddExposure(entry)) << "two exposures: not the one-exposure 'full'";
    EXPECT_EQ(entry.pBitmap, nullptr);
    EXPECT_EQ(series.m_vExposures.size(), 2u);
    EXPECT_EQ(progress.texts(2), QStringList{"other.png: Die geladene Bilddatei hat nicht die passene Auflösung."});
}
