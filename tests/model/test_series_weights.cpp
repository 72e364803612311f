/*
 * Checks CExposureSeries::CalcGlobalHDRWeights and Similarity against values recomputed in the
 * test from hand-built exposures. Each exposure gets a rendered alignment scene as its preview,
 * scaled by a gain and optionally shifted, and a cached average luminance. Before each weighting
 * case every weight is reset, so each method must write every exposure's weight. The expected
 * bitmap terms are computed at MTB size 4 even while the setting is 6. The series therefore has to
 * use its own size and then put the caller's setting back.
 */
#include "ModelFixture.h"
#include "tests/engine/AlignTestImages.h"

#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace series_weights_test {

namespace {

// Preview and full size are the same, so each preview buffer holds PW*PH RGB triples of uint16_t.
constexpr int PW = 120, PH = 90;

// An exposure whose preview shows the scene at map, brightened by gain.
CExposure* exposure(float gain, const QString& name, int64_t time = -1, float shiftX = 0.0f)
{
    auto* e = new CExposure;
    e->m_iWidth = PW;
    e->m_iHeight = PH;
    e->m_iPreviewWidth = PW;
    e->m_iPreviewHeight = PH;
    // The scene is sampled at (x - shiftX, y), so a positive shiftX moves the content toward
    // larger x.
    const auto img = alignRender(PW, PH, [=](float x, float y) { return std::pair<float, float>(x - shiftX, y); });
    // Allocated with malloc; the Similarity test releases one such buffer with std::free.
    e->m_pPreviewImage = static_cast<uint16_t*>(std::malloc(img.size() * 2));
    // Each sample is scaled by gain and clamped at 65535, so gain 1.4 saturates bright samples
    // instead of wrapping.
    for (size_t i = 0; i < img.size(); ++i)
        e->m_pPreviewImage[i] = uint16_t(std::min(65535.0f, float(img[i]) * gain));
    e->m_fAvgLuminance = MP_MT_GetAverageLuminance(float(PW), float(PH), e->m_pPreviewImage);
    e->m_sFileName = name;
    e->m_iCaptureTime = time;
    return e;
}

float equalityWithMaster(const CExposure* master, const CExposure* e)
{
    // Copies the whole PW*PH*3 preview of each side because alignBitmap takes a vector.
    const std::vector<uint16_t> a(master->m_pPreviewImage, master->m_pPreviewImage + PW * PH * 3);
    const std::vector<uint16_t> b(e->m_pPreviewImage, e->m_pPreviewImage + PW * PH * 3);
    const int saved = MP_UI_GetAlignMTBSize();
    // Size 4 is what the expected weights of methods 3 and 4 need; the saved size is put back so
    // the caller's 6 survives.
    MP_UI_SetAlignMTBSize(4);
    const float q = MP_CalcBitmapEquality(alignBitmap(a, PW, PH).data(), alignBitmap(b, PW, PH).data(), PW, PH);
    MP_UI_SetAlignMTBSize(saved);
    return q;
}

} // namespace

using SeriesWeights = ModelTest;

TEST_F(SeriesWeights, EveryMethodOfTheIndex)
{
    CExposureSeries series;
    // Gains 0.5, 1.0 and 1.4 with shifts of +3, 0 and -2 pixels; method 5 later shows that the
    // middle one is the master.
    series.AppendExposure(exposure(0.5f, "a.tif", -1, 3.0f));
    series.AppendExposure(exposure(1.0f, "b.tif"));
    series.AppendExposure(exposure(1.4f, "c.tif", -1, -2.0f));
    // The assertion below guards the master dereferences made in cases 3 and 4.
    series.UpdateMaster();
    CExposure* master = series.m_pMaster;
    ASSERT_NE(master, nullptr);
    std::vector<float> l;
    for (const CExposure* e : series.m_vExposures)
        l.push_back(MP_MT_GetAverageLuminance(float(PW), float(PH), e->m_pPreviewImage));
    // A size other than 4 shows whether CalcGlobalHDRWeights restores the setting after using its
    // own.
    MP_UI_SetAlignMTBSize(6);
    const struct
    {
        int method;
        // For method 2, l = 0.15 gives 1 - sqrt(0.25) = 0.5 and l = 0.4 gives 1; method 1 is a
        // flat 0.5.
        std::function<float(size_t)> expected;
    } cases[] = {
        {1, [](size_t) { return 0.5f; }},
        {2, [&](size_t i) { return std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l[i])), 0.0f, 1.0f); }},
        {3, [&](size_t i) {
             const CExposure* e = series.m_vExposures[i];
             const float q = equalityWithMaster(master, e);
             // The master is fixed at 1; any other exposure gets the squared equality, so q = 0.8
             // gives 0.64.
             return e == master ? 1.0f : q * q;
         }},
        {4, [&](size_t i) {
             const CExposure* e = series.m_vExposures[i];
             const float q = equalityWithMaster(master, e);
             // The luminance factor runs from 0.5 at l = 0.5 (0^0.25 = 0) to 1 at l = 0 or 1, so
             // exposures far from mid-grey keep more weight.
             return e == master ? 1.0f : q * q * (0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l[i]), 0.25f));
         }},
    };
    for (const auto& c : cases) {
        // A -1 left over shows that a case failed to write a weight, rather than letting it
        // inherit the previous case's value.
        for (CExposure* e : series.m_vExposures)
            e->m_fGlobalWeight = -1.0f;
        series.CalcGlobalHDRWeights(c.method);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6) << c.method;
        for (size_t i = 0; i < series.m_vExposures.size(); ++i)
            EXPECT_NEAR(series.m_vExposures[i]->m_fGlobalWeight, c.expected(i), 1e-5f) << c.method << " " << i;
    }
    // The congruence of the shifted exposures is below 1.
    series.CalcGlobalHDRWeights(3);
    // Exposure 0 is shifted by 3 pixels, so its bitmap congruence with the master is clearly below
    // a perfect match.
    EXPECT_LT(series.m_vExposures[0]->m_fGlobalWeight, 0.9f);
    // Position: the master in the middle of three.
    series.CalcGlobalHDRWeights(5);
    // Exposure 0 is one step from the master in the middle of three: 1 - (1/3)^0.75 ≈ 1 - 0.439 =
    // 0.561.
    EXPECT_NEAR(series.m_vExposures[0]->m_fGlobalWeight, 1.0f - std::pow(1.0f / 3.0f, 0.75f), 1e-6f);
    EXPECT_EQ(series.m_vExposures[1]->m_fGlobalWeight, 1.0f);
    // 0 and 9 change nothing but keep the bitmap size.
    for (int method : {0, 9}) {
        for (CExposure* e : series.m_vExposures)
            e->m_fGlobalWeight = 0.25f;
        // Methods 0 and 9 must leave every preset weight of 0.25 untouched.
        series.CalcGlobalHDRWeights(method);
        for (const CExposure* e : series.m_vExposures)
            EXPECT_EQ(e->m_fGlobalWeight, 0.25f);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    }
    MP_UI_SetAlignMTBSize(4);
}

TEST_F(SeriesWeights, BitmapMethodsWithoutAMasterChangeNothing)
{
    CExposureSeries series;
    series.AppendExposure(exposure(0.5f, "a.tif"));
    series.AppendExposure(exposure(1.0f, "b.tif"));
    for (CExposure* e : series.m_vExposures) {
        // With no exposure flagged as master, method 3 has nothing to compare with.
        e->m_bMaster = false;
        e->m_fGlobalWeight = 0.3f;
    }
    ::testing::internal::CaptureStdout();
    series.CalcGlobalHDRWeights(3);
    const std::string log = ::testing::internal::GetCapturedStdout();
    for (const CExposure* e : series.m_vExposures)
        EXPECT_EQ(e->m_fGlobalWeight, 0.3f);
    EXPECT_NE(log.find("no master exposure"), std::string::npos);
}

TEST_F(SeriesWeights, SimilarityOfACandidate)
{
    CExposureSeries series;
    // Capture times are 10 apart; the later candidates are placed relative to the last one at t0 +
    // 20.
    const int64_t t0 = 1000000;
    series.AppendExposure(exposure(0.6f, "b.tif", t0));
    series.AppendExposure(exposure(1.0f, "c.tif", t0 + 10));
    series.AppendExposure(exposure(1.3f, "d.tif", t0 + 20));
    series.UpdateMaster();
    const int saved = MP_UI_GetAlignMTBSize();
    // A size of 2 lets the test see that Similarity restores the setting.
    MP_UI_SetAlignMTBSize(2);

    // Same gain and no shift as the middle exposure, and no capture time, so only the bitmap term
    // counts.
    std::unique_ptr<CExposure> same(exposure(1.0f, "e.tif"));
    const float term = series.Similarity(same.get());
    EXPECT_GT(term, 0.95f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2) << "the bitmap size is restored";

    std::unique_ptr<CExposure> later(exposure(1.0f, "e.tif", t0 + 20 + 600));
    // 600 past the last capture multiplies the term by sqrt(0.5) ≈ 0.707.
    EXPECT_NEAR(series.Similarity(later.get()), term * std::sqrt(0.5f), 1e-5f);
    std::unique_ptr<CExposure> tooLate(exposure(1.0f, "e.tif", t0 + 20 + 1200));
    // Twice that gap, 1200, drops the similarity to 0.
    EXPECT_EQ(series.Similarity(tooLate.get()), 0.0f);
    std::unique_ptr<CExposure> within(exposure(1.0f, "e.tif", t0 + 5));
    // A time inside the series' span, t0 .. t0 + 20, leaves the term unchanged.
    EXPECT_EQ(series.Similarity(within.get()), term);

    std::unique_ptr<CExposure> otherCase(exposure(1.0f, "e.TIF"));
    // The name differs only in the case of its extension, and that alone gives 0.
    EXPECT_EQ(series.Similarity(otherCase.get()), 0.0f);
    std::unique_ptr<CExposure> wider(exposure(1.0f, "e.tif"));
    wider->m_iWidth = PW + 1;
    // A width one pixel off gives 0.
    EXPECT_EQ(series.Similarity(wider.get()), 0.0f);
    std::unique_ptr<CExposure> noPreview(exposure(1.0f, "e.tif"));
    // Freed to match the malloc in exposure(); a null preview must give 0.
    std::free(noPreview->m_pPreviewImage);
    noPreview->m_pPreviewImage = nullptr;
    EXPECT_EQ(series.Similarity(noPreview.get()), 0.0f);
    CExposureSeries empty;
    // A series without exposures gives 0.
    EXPECT_EQ(empty.Similarity(same.get()), 0.0f);
    MP_UI_SetAlignMTBSize(saved);
}

} // namespace series_weights_test
