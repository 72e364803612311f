/*
 * Replaces the alignment thread's shift, zoom and detail searches with scripted functions, so
 * Align on synthetic 2000×1500 exposures can be steered to chosen result codes, common rectangles
 * and improvements without real matching. The scripted searches read the shared `g_script`, which
 * the fixtures point at their own Script in SetUp and clear in TearDown, after putting the
 * engine's searches back; the searches may therefore only run between the two. ScriptedAlign
 * checks logs, progress texts, sizes, pass counts and restored pixels; RecordedAlign also records
 * kernel calls so the re-exposure settings Align uses can be read back.
 */
#include "ModelFixture.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/series/CAlignmentThread.h"
#include "model/series/CExposureSeries.h"
#include "tests/engine/AddressSpaceLimit.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace series_align_scripted_test {

namespace {

// Size of every synthetic exposure, and the default common rectangle, which then covers the whole
// image so nothing is cropped.
constexpr int W = 2000, H = 1500;

// What the scripted shift search answers, and how often zoom was asked.
struct Script
{
    // Result code every scripted shift search returns.
    int shiftCode = MP_SUCCESS;
    float gain = 0.1f; // after - before of the shift search
    // Common rectangle the shift search reports; a narrower one makes Align crop.
    int left = 0, top = 0, right = W, bottom = H;
    // Atomic so the count read after Align is well defined whichever thread ran the search.
    std::atomic<int> zoomCalls{0};
};
// Only valid between SetUp and TearDown; the scripted searches dereference it unchecked.
Script* g_script = nullptr;

// Ignores the images and reports a score going from 0.5 to 0.5 + gain, the scripted rectangle and
// the scripted code.
int scriptedShift(int, uint8_t*, const uint16_t*, uint16_t*, int, int, float, float* before, float* after, int* l,
                  int* t, int* r, int* b, const uint8_t*)
{
    *before = 0.5f;
    *after = 0.5f + g_script->gain;
    *l = g_script->left;
    *t = g_script->top;
    *r = g_script->right;
    *b = g_script->bottom;
    return g_script->shiftCode;
}

// Counts the call and always reports no improvement, so zoom never changes the result.
int scriptedZoom(int, int, uint8_t*, const uint16_t*, uint16_t*, int, int, int, float*, float*, int*, int*, int*,
                 int*, const uint8_t*)
{
    ++g_script->zoomCalls;
    return MP_NOIMPROVEMENT;
}

// Builds one exposure with malloc/calloc buffers and pushes nothing itself; `fill` and the tests
// hand it to a series.
CExposure* exposure(const QString& name, bool master)
{
    auto* e = new CExposure;
    e->m_iWidth = W;
    e->m_iHeight = H;
    e->m_iPreviewWidth = 200;
    e->m_iPreviewHeight = 150;
    // Six bytes per pixel: three uint16 channels.
    e->m_pImage = static_cast<uint16_t*>(std::malloc(size_t(W) * H * 6));
    // Gives every channel value a pixel-dependent, non-uniform content so restored or cropped
    // pixels can be told apart.
    for (size_t i = 0; i < size_t(W) * H * 3; ++i)
        e->m_pImage[i] = uint16_t((i * 2654435761u) >> 16);
    // Preview and ghost maps are zeroed: 200×150 preview with three 2-byte channels, one int16
    // weight per pixel.
    e->m_pPreviewImage = static_cast<uint16_t*>(std::calloc(size_t(200) * 150 * 3, 2));
    e->m_pGhostWeightMap = static_cast<int16_t*>(std::calloc(size_t(W) * H, 2));
    e->m_pGhostWeightMapPreview = static_cast<int16_t*>(std::calloc(size_t(200) * 150, 2));
    e->m_sFileName = name;
    e->m_bMaster = master;
    return e;
}

class ScriptedAlign : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Set before the searches are installed, since they read it on every call.
        g_script = &script;
        CAlignmentThread::searches().shift = scriptedShift;
        CAlignmentThread::searches().zoom = scriptedZoom;
    }
    void TearDown() override
    {
        // Puts the engine's searches back so later tests do not run the scripted ones.
        CAlignmentThread::searches() = CAlignmentThread::engineSearches();
        g_script = nullptr;
        ModelTest::TearDown();
    }
    // A series of the master and one more exposure.
    void fill(CExposureSeries& series, bool withSecond = true)
    {
        series.m_vExposures.push_back(exposure("master.tif", true));
        if (withSecond)
            series.m_vExposures.push_back(exposure("second.tif", false));
        series.m_pMaster = series.m_vExposures.front();
        series.m_iWidth = W;
        series.m_iHeight = H;
        series.m_iPreviewWidth = 200;
        series.m_iPreviewHeight = 150;
    }
    // One pass with the shift search on and zoom on request; the captured log is returned for the
    // tests to search.
    std::string align(CExposureSeries& series, bool zoom = false)
    {
        ::testing::internal::CaptureStdout();
        series.Align(2, true, false, zoom, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
        return ::testing::internal::GetCapturedStdout();
    }
    Script script;
};

} // namespace

TEST_F(ScriptedAlign, ANarrowCommonAreaIsWidenedTo120Pixels)
{
    // Each common area is 120 pixels wide after the crop: a 100-pixel area centred at 1000 grows
    // 10 on each side (940..1060); one at the left edge can only grow right (0..120); one 40 wide
    // at the right edge grows 80 to the left (1880..2000).
    const struct
    {
        int left, right, expectLeft, expectRight;
    } cases[] = {{950, 1050, 940, 1060}, {0, 50, 0, 120}, {1960, 2000, 1880, 2000}};
    for (const auto& c : cases) {
        CExposureSeries series;
        fill(series);
        script.left = c.left;
        script.right = c.right;
        script.top = 600;
        script.bottom = 900;
        const std::string log = align(series);
        EXPECT_NE(log.find("Planned Size: " + std::to_string(c.left) + ",600 - " + std::to_string(c.right) + ",900"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Cropped Size: " + std::to_string(c.expectLeft) + ",600 - " +
                           std::to_string(c.expectRight) + ",900"),
                  std::string::npos)
            << log;
        EXPECT_EQ(series.m_iWidth, c.expectRight - c.expectLeft) << c.left;
        // The height, 900 - 600 = 300, is already above 120 and stays as planned.
        EXPECT_EQ(series.m_iHeight, 300);
        EXPECT_NE(log.find("New size: " + std::to_string(c.expectRight - c.expectLeft) + "/300"), std::string::npos);
    }
}

TEST_F(ScriptedAlign, TooLittleInformationExcludesFromTheLaterSteps)
{
    CExposureSeries series;
    fill(series);
    // No information from the shift search must keep the exposure out of zoom even though zoom is
    // on.
    script.shiftCode = MP_NOINFORMATION;
    align(series, true);
    EXPECT_EQ(script.zoomCalls.load(), 0);
    EXPECT_TRUE(progress.texts(1).contains("second.tif enthält zu wenig Information"));
    // An excluded exposure's rectangle is not applied, so no crop happens.
    EXPECT_EQ(series.m_iWidth, W) << "no rectangle narrowed";
}

TEST_F(ScriptedAlign, OtherCodesPostTheirTexts)
{
    // Each code maps to its own text and message type: 0 for success, 1 for codes that leave the
    // exposure as it was, 2 for errors.
    const struct
    {
        int code;
        const char* text;
        int type;
    } cases[] = {{MP_SUCCESS, "second.tif wurde erfolgreich ausgerichtet", 0},
                 {MP_OUTOFMEMORY, "second.tif nicht genug freier Speicher verfügbar", 2},
                 {MP_ZEROPOINTER, "second.tif enthält einen Leerzeiger", 2},
                 {MP_NOALIGNNEEDED, "second.tif benötigt keine Ausrichtung", 1},
                 {MP_NOIMPROVEMENT, "second.tif erreichte keine Verbesserung", 1}};
    for (const auto& c : cases) {
        // Cleared so each case only sees the messages of its own run.
        progress.records.clear();
        CExposureSeries series;
        fill(series);
        script.shiftCode = c.code;
        align(series);
        EXPECT_TRUE(progress.texts(c.type).contains(QString::fromUtf8(c.text))) << c.text;
    }
    progress.records.clear();
    CExposureSeries series;
    fill(series);
    // A code with no known meaning posts no message for the exposure at all.
    script.shiftCode = 7;
    align(series);
    for (const QString& t : progress.texts())
        EXPECT_FALSE(t.startsWith("second.tif")) << t.toStdString();
}

TEST_F(ScriptedAlign, AMasterAloneIsReExposedRestoredAndPreviewed)
{
    CExposureSeries series;
    // Without a second exposure there is nothing to search, yet the master still goes through
    // re-exposure and restoring.
    fill(series, false);
    const std::vector<uint16_t> before(series.m_pMaster->m_pImage, series.m_pMaster->m_pImage + size_t(W) * H * 3);
    const std::string log = align(series);
    EXPECT_NE(log.find("0 Pictures found for alignment"), std::string::npos);
    EXPECT_NE(log.find("build Preview exposure"), std::string::npos);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series.m_pMaster->m_pImage)) << "restored bit for bit";
    EXPECT_TRUE(progress.texts(0).contains("Masterbild wird wieder hergestellt"));
    EXPECT_NE(log.find("Alignment Pass 1"), std::string::npos);
    EXPECT_EQ(log.find("Alignment Pass 2"), std::string::npos) << "one pass";

    // With multi-pass the steps run empty twice: nothing improves after the
    // minimum passes.
    ::testing::internal::CaptureStdout();
    // Same call with multi-pass on: the minimum of two passes runs, but nothing improves, so no
    // third.
    series.Align(2, true, false, false, false, false, 1.0f, 1.0f, true, 1, true, nullptr, false);
    const std::string twice = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(twice.find("Alignment Pass 2"), std::string::npos) << twice;
    EXPECT_EQ(twice.find("Alignment Pass 3"), std::string::npos);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series.m_pMaster->m_pImage));
}

namespace {
// Records the kernel calls of each run; only the shift search is scripted, always reporting no
// improvement.
class RecordedAlign : public KernelRecordingTest
{
protected:
    void SetUp() override
    {
        KernelRecordingTest::SetUp();
        g_script = &script;
        script.shiftCode = MP_NOIMPROVEMENT;
        CAlignmentThread::searches().shift = scriptedShift;
    }
    void TearDown() override
    {
        CAlignmentThread::searches() = CAlignmentThread::engineSearches();
        g_script = nullptr;
        KernelRecordingTest::TearDown();
    }
    Script script;
};

// The re-exposure calls the run made: the first parameter of each.
std::vector<float> reExposures()
{
    std::vector<float> firsts;
    for (const KernelCall& c : kernelCalls)
        if (c.name == "MP_calcPixelReExposePicture")
            firsts.push_back(c.p00);
    return firsts;
}
} // namespace

TEST_F(RecordedAlign, OnlyTheMasterIsReExposedWithAllSearchesOff)
{
    CExposureSeries series;
    series.m_vExposures.push_back(exposure("master.tif", true));
    series.m_vExposures.push_back(exposure("second.tif", false));
    // The second exposure is almost black: it would be lifted if a search ran.
    std::memset(series.m_vExposures[1]->m_pImage, 0, size_t(W) * H * 6);
    series.m_pMaster = series.m_vExposures.front();
    series.m_iWidth = W;
    series.m_iHeight = H;
    series.m_iPreviewWidth = 200;
    series.m_iPreviewHeight = 150;
    ::testing::internal::CaptureStdout();
    // With every search off, only the master is re-exposed forward (0.5) and restored from its
    // copy, so no reverse call is made.
    series.Align(2, false, false, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The master's forward re-exposure only: it comes back from its copy.
    EXPECT_EQ(reExposures(), std::vector<float>{0.5f});
    EXPECT_NE(log.find("build Preview exposure"), std::string::npos);

    // With the shift search on, the dark exposure (luminance 0) is lifted with
    // (0.5, 1) and put back with (1, 0.5).
    kernelCalls.clear();
    ::testing::internal::CaptureStdout();
    // Shift on: the master's forward call (0.5), then the dark exposure forward with 0.5 and back
    // with 1.0.
    series.Align(2, true, false, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
    const std::string second = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(reExposures(), (std::vector<float>{0.5f, 0.5f, 1.0f}));
    EXPECT_NE(second.find("Umbelichtung von 0 auf 1"), std::string::npos) << second;
    EXPECT_TRUE(progress.texts(0).contains("second.tif wird temporär umbelichtet"));
}

namespace {
// Atomic for the same reason as `zoomCalls`; reset by the test before each run.
std::atomic<int> g_detailCalls{0};
std::atomic<int> g_detailCode{MP_NOIMPROVEMENT};
// Reports an improvement from 0.5 to 0.6 and returns the chosen code.
int scriptedDetail(int, uint8_t*, const uint16_t*, uint16_t*, int, int, int, float, float, int, float, float* before,
                   float* after, const uint8_t*)
{
    ++g_detailCalls;
    *before = 0.5f;
    *after = 0.6f;
    return g_detailCode.load();
}
} // namespace

TEST_F(ScriptedAlign, DetailStaysOpenOnlyWhileItAlignsSomething)
{
    CAlignmentThread::searches().detail = scriptedDetail;
    // The shift keeps improving, so every pass up to the preset's maximum runs.
    const int maxPasses = 5; // quality 1
    // With no improvement the detail search runs once, in pass 2, and is dropped; with success it
    // runs in every pass from 2 to 5, i.e. maxPasses - 1 = 4 times.
    for (const auto& [code, calls] : {std::pair{MP_NOIMPROVEMENT, 1}, std::pair{MP_SUCCESS, maxPasses - 1}}) {
        g_detailCalls = 0;
        g_detailCode = code;
        CExposureSeries series;
        fill(series);
        series.SetOptions([] {
            SSeriesOptions o;
            o.iAlignQuality = 1;
            return o;
        }());
        ::testing::internal::CaptureStdout();
        series.Align(2, true, false, false, true, false, 1.0f, 1.0f, false, 1, true, nullptr, false);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(g_detailCalls.load(), calls) << code;
        EXPECT_NE(log.find("Alignment Pass " + std::to_string(maxPasses)), std::string::npos) << log;
        // The repeat setting is 1 after a multi-pass run and 0 after a single pass.
        EXPECT_EQ(MP_UI_GetAlignRepeat(), 1);
    }
    // Without multi-pass only pass 1 runs, below the detail's minimum pass.
    g_detailCalls = 0;
    CExposureSeries series;
    fill(series);
    ::testing::internal::CaptureStdout();
    series.Align(2, true, false, false, true, false, 1.0f, 1.0f, false, 1, false, nullptr, false);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_detailCalls.load(), 0);
    EXPECT_EQ(MP_UI_GetAlignRepeat(), 0);
}

TEST_F(ScriptedAlign, PassesEndAtTheMinimumOnceTheImprovementIsSmall)
{
    // A gain of 0.001 per pass is below the 0.002 a further pass needs.
    script.gain = 0.001f;
    CExposureSeries series;
    fill(series);
    ::testing::internal::CaptureStdout();
    series.Align(2, true, false, false, false, false, 1.0f, 1.0f, false, 1, true, nullptr, false);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Alignment Pass 2 - avg.Improvement S:0.0010"), std::string::npos) << log;
    EXPECT_EQ(log.find("Alignment Pass 3"), std::string::npos);
    EXPECT_NE(log.find("Overall Improvement: 0.00200"), std::string::npos) << log;
}

TEST_F(ScriptedAlign, WithoutAMasterNothingChanges)
{
    CExposureSeries series;
    fill(series);
    // No exposure carries the master flag, so Align finds nothing to align, although a narrow
    // rectangle is scripted.
    for (CExposure* e : series.m_vExposures)
        e->m_bMaster = false;
    const std::vector<uint16_t> before(series.m_vExposures[1]->m_pImage,
                                       series.m_vExposures[1]->m_pImage + size_t(W) * H * 3);
    script.left = 900;
    script.right = 1000;
    const std::string log = align(series);
    EXPECT_EQ(log.find("Pictures found for alignment"), std::string::npos);
    EXPECT_EQ(series.m_iWidth, W);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series.m_vExposures[1]->m_pImage));
}

namespace {
// The bare fractions of step 6, in the order reported.
std::vector<float> stepFractions(const RecordingProgress& p)
{
    std::vector<float> out;
    for (const ProgressRecord& r : p.records)
        if (r.step == 6 && r.text.isEmpty())
            out.push_back(r.fraction);
    return out;
}
} // namespace

TEST_F(ScriptedAlign, ProgressAdvancesByStepAndCropAndEndsAtOne)
{
    const struct
    {
        bool zoom, narrow;
        std::vector<float> fractions;
    } cases[] = {
        // Shift alone: s = 0.85; no crop.
        {false, false, {0.85f, 1.0f}},
        // Shift and zoom: s = 0.425 each, then 0.1 for the crop.
        {true, true, {0.425f, 0.85f, 0.95f, 1.0f}},
    };
    for (const auto& c : cases) {
        progress.records.clear();
        CExposureSeries series;
        fill(series);
        // A left edge of 500 narrows the area and so triggers a crop; 0 keeps the whole image.
        script.left = c.narrow ? 500 : 0;
        align(series, c.zoom);
        const std::vector<float> got = stepFractions(progress);
        ASSERT_EQ(got.size(), c.fractions.size()) << c.zoom;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.fractions[i], 1e-5f) << c.zoom << " report " << i;
    }
    // Multi-pass: each step advances by s / max passes; the result messages
    // carry the progress reached before their step ended.
    progress.records.clear();
    script.gain = 0.001f;
    CExposureSeries series;
    fill(series);
    ::testing::internal::CaptureStdout();
    series.Align(2, true, false, false, false, false, 1.0f, 1.0f, false, 1, true, nullptr, false);
    ::testing::internal::GetCapturedStdout();
    // With two passes run, fractions are step, 2 × step, then 1.0; each success message carries
    // the fraction reached before its pass advanced, 0 then step.
    const float step = 0.85f / float(MP_align_max_passes);
    const std::vector<float> got = stepFractions(progress);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0], step, 1e-5f);
    EXPECT_NEAR(got[1], 2 * step, 1e-5f);
    EXPECT_EQ(got[2], 1.0f);
    std::vector<float> posted;
    for (const ProgressRecord& r : progress.records)
        if (r.text == "second.tif wurde erfolgreich ausgerichtet")
            posted.push_back(r.fraction);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], 0.0f);
    EXPECT_NEAR(posted[1], step, 1e-5f);
}

TEST_F(ScriptedAlign, AFailingResizeKeepsTheSizesAndThePassesGoOn)
{
    // A common area with its sides crossed far beyond the image cannot be
    // widened into it: the crop is refused.
    script.left = 5000;
    script.right = 0;
    CExposureSeries series;
    fill(series);
    const std::vector<uint16_t> before(series.m_pMaster->m_pImage, series.m_pMaster->m_pImage + size_t(W) * H * 3);
    ::testing::internal::CaptureStdout();
    series.Align(2, true, false, false, false, false, 1.0f, 1.0f, true, 1, true, nullptr, false);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Count: 1000 Cropped Size: 4000,0 - 1000,1500"), std::string::npos) << log;
    EXPECT_EQ(log.find("New size: "), std::string::npos);
    EXPECT_EQ(series.m_iWidth, W);
    EXPECT_EQ(series.m_iHeight, H);
    EXPECT_EQ(series.m_vExposures[1]->m_iWidth, W);
    EXPECT_NE(log.find("Alignment Pass " + std::to_string(MP_align_max_passes)), std::string::npos) << log;
    // The master is still restored from its copy after the refused crop.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), series.m_pMaster->m_pImage)) << "restored bit for bit";
}

TEST_F(ScriptedAlign, AfterwardsVerboseIsAsBeforeAndPresetAndRepeatAreSet)
{
    for (const int verbose : {0, 1}) {
        for (const bool multiPass : {false, true}) {
            // Reset first so only the verbose value under test and the series' quality 3 decide
            // the outcome.
            MP_UI_SetVerbose(0);
            MP_UI_SetAlignQuality(0);
            MP_UI_SetVerbose(verbose);
            CExposureSeries series;
            fill(series);
            series.SetOptions([] {
                SSeriesOptions o;
                o.iAlignQuality = 3;
                return o;
            }());
            ::testing::internal::CaptureStdout();
            series.Align(2, true, false, false, false, false, 1.0f, 1.0f, false, 1, multiPass, nullptr, false);
            ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(MP_UI_GetVerbose(), verbose);
            // Quality 3 sets 7 passes and a scroll radius of 0.24, with or without multi-pass.
            EXPECT_EQ(MP_align_max_passes, 7) << "the preset of level 3";
            EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.24f);
            EXPECT_EQ(MP_UI_GetAlignRepeat(), multiPass ? 1 : 0);
        }
    }
    // Back to the values the other tests expect.
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignQuality(1);
}

TEST_F(ScriptedAlign, ACropThatFailsPartWayLeavesTheMasterCroppedFromItsCopy)
{
    // The second exposure's own size disagrees with the series, so its crop
    // fails after the series and the master were cropped (as when an
    // exposure's larger preview cannot be had).
    script.left = 500;
    script.right = 1700;
    script.top = 100;
    script.bottom = 1400;
    CExposureSeries series;
    fill(series);
    // A width of 1000 against the series' 2000 makes this exposure's crop fail after the series
    // and the master were already cropped.
    series.m_vExposures[1]->m_iWidth = 1000;
    const std::vector<uint16_t> before(series.m_pMaster->m_pImage, series.m_pMaster->m_pImage + size_t(W) * H * 3);
    const std::string log = align(series);
    EXPECT_EQ(log.find("New size: "), std::string::npos) << "the crop reported its failure";
    ASSERT_EQ(series.m_iWidth, 1200);
    ASSERT_EQ(series.m_iHeight, 1300);
    ASSERT_EQ(series.m_pMaster->m_iWidth, 1200);
    // The master is the 1200×1300 area from (500, 100) of its pre-run pixels, i.e. cropped from
    // its restored copy: 1700 - 500 by 1400 - 100.
    for (int y = 0; y < 1300; ++y)
        ASSERT_EQ(std::memcmp(series.m_pMaster->m_pImage + size_t(y) * 1200 * 3,
                              before.data() + (size_t(y + 100) * W + 500) * 3, size_t(1200) * 6),
                  0)
            << "row " << y;
}

TEST_F(RecordedAlign, WithoutTheBitmapBuffersTheMasterIsRestoredAndNothingAligned)
{
    CExposureSeries series;
    series.m_vExposures.push_back(exposure("master.tif", true));
    series.m_vExposures.push_back(exposure("second.tif", false));
    series.m_pMaster = series.m_vExposures.front();
    series.m_iWidth = W;
    series.m_iHeight = H;
    series.m_iPreviewWidth = 200;
    series.m_iPreviewHeight = 150;
    const std::vector<uint16_t> second(series.m_vExposures[1]->m_pImage,
                                       series.m_vExposures[1]->m_pImage + size_t(W) * H * 3);
    script.left = 900;
    script.right = 1000;
    ::testing::internal::CaptureStdout();
    bool limited = false;
    std::vector<void*> held;
    // Reserved before the limit so the push_back calls below never reallocate while memory is
    // capped.
    held.reserve(size_t(1) << 16);
    {
        // Every free block the heap still has is taken up, then 1 MB given
        // back: room for the run's small things, none for the copy of the
        // master or the two bitmaps.
        malloc_trim(0);
        // 64 KB blocks are taken until allocation fails or the reserved 65536 slots are full, then
        // 16 are freed, returning 1 MB.
        AddressSpaceLimit limit(size_t(1) << 20);
        limited = limit.active();
        while (limited && held.size() < held.capacity()) {
            void* block = std::malloc(size_t(64) << 10);
            if (!block)
                break;
            held.push_back(block);
        }
        for (int i = 0; i < 16 && !held.empty(); ++i) {
            std::free(held.back());
            held.pop_back();
        }
        if (limited)
            series.Align(2, true, false, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
    }
    // The held blocks are freed once the limit's scope has ended, before stdout is read, so a skip
    // still leaves the capture closed and nothing held.
    for (void* block : held)
        std::free(block);
    const std::string log = ::testing::internal::GetCapturedStdout();
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    // Forward, then back by the reverse re-exposure (no room for the copy).
    const std::vector<float> calls = reExposures();
    // Without room for the master's copy, it is put back by a reverse re-exposure with a setting
    // other than 0.5.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], 0.5f);
    EXPECT_NE(calls[1], 0.5f);
    EXPECT_TRUE(progress.texts(0).contains("Masterbild wird temporär umbelichtet"));
    EXPECT_EQ(log.find("Pictures found for alignment"), std::string::npos) << log;
    for (const QString& t : progress.texts())
        EXPECT_FALSE(t.startsWith("second.tif")) << t.toStdString();
    EXPECT_EQ(series.m_iWidth, W);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), series.m_vExposures[1]->m_pImage));
}

TEST_F(RecordedAlign, ExtremeExposuresAreLiftedByTheSquareOfTheirDistanceFromWhite)
{
    const struct
    {
        uint16_t grey;
        bool lifted;
        float setting; // (1 - l)^2 at l = grey / 65535
    } cases[] = {{655, true, 0.9801f}, {64880, true, 0.0001f}, {32768, false, 0.0f}};
    for (const auto& c : cases) {
        kernelCalls.clear();
        CExposureSeries series;
        series.m_vExposures.push_back(exposure("master.tif", true));
        series.m_vExposures.push_back(exposure("second.tif", false));
        std::fill(series.m_vExposures[1]->m_pImage, series.m_vExposures[1]->m_pImage + size_t(W) * H * 3, c.grey);
        series.m_pMaster = series.m_vExposures.front();
        series.m_iWidth = W;
        series.m_iHeight = H;
        series.m_iPreviewWidth = 200;
        series.m_iPreviewHeight = 150;
        // Measured before Align, since the lift and the reverse re-exposure rewrite this
        // exposure's pixels.
        const float l = MP_UI_GetAverageLuminance(float(W), float(H), series.m_vExposures[1]->m_pImage);
        ::testing::internal::CaptureStdout();
        series.Align(2, true, false, false, false, false, 1.0f, 1.0f, true, 1, false, nullptr, false);
        const std::string log = ::testing::internal::GetCapturedStdout();
        const std::vector<float> calls = reExposures();
        if (!c.lifted) {
            // Not lifted: only the master's forward call remains, and no re-exposure line is
            // logged.
            EXPECT_EQ(calls, std::vector<float>{0.5f}) << c.grey;
            EXPECT_EQ(log.find("Umbelichtung von"), std::string::npos);
            continue;
        }
        // Forward (0.5, f) before the searches, back (f, 0.5) after them.
        ASSERT_EQ(calls.size(), 3u) << c.grey;
        // Calls are the master's forward, then this exposure's forward with 0.5, then back with (1
        // - l)².
        EXPECT_EQ(calls[1], 0.5f);
        EXPECT_FLOAT_EQ(calls[2], (1.0f - l) * (1.0f - l)) << c.grey;
        EXPECT_NEAR(calls[2], c.setting, 2e-3f) << c.grey;
        EXPECT_NE(log.find("Umbelichtung von "), std::string::npos) << log;
    }
}

} // namespace series_align_scripted_test
