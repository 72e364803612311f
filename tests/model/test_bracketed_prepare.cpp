#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Statistics.h"

#include <cmath>
#include <cstdlib>

using BracketedPrepare = ModelTest;

// The whole preparation a loaded bracket goes through, in the order the
// program runs it, followed by the series' own result.
TEST_F(BracketedPrepare, LatitudeDeGhostingWeightsAndResultInOneSequence)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    ::testing::internal::CaptureStdout();
    series.CalcGlobalHDRWeights(3);
    ::testing::internal::GetCapturedStdout();
    const float darkBefore = bracket.dark()->m_fGlobalWeight, brightBefore = bracket.bright()->m_fGlobalWeight;
    const BracketedSeries::Outcome aligned = bracket.align();
    ASSERT_EQ(aligned.resized, MP_SUCCESS);
    const int w = series.m_iWidth, h = series.m_iHeight;
    const int pw = series.m_iPreviewWidth, ph = series.m_iPreviewHeight;
    const auto luminance = [&](const CExposure* e) {
        return MP_GetWeightedAverageLuminance(float(pw), float(ph), e->m_pPreviewImage);
    };

    // The targets the latitude step aims at, from the luminances it finds.
    std::vector<float> before;
    float lmin = 1.0f, lmax = 0.0f;
    for (const CExposure* e : series.m_vExposures) {
        before.push_back(luminance(e));
        lmin = std::min(lmin, before.back());
        lmax = std::max(lmax, before.back());
    }
    if (lmax - lmin < 0.1f) {
        lmin = std::pow(lmin, 1.6666666f);
        lmax = std::pow(lmax, 0.6f);
    }
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    const size_t n = series.m_vExposures.size();
    ASSERT_EQ(n, 3u);

    ::testing::internal::CaptureStdout();
    series.OptimizeLatitude();
    series.DeGhost(0.5f);
    series.CalcGlobalHDRWeights(3);
    const bool calculated = series.CalcHDR(true, false);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(calculated);

    // Each exposure reached its target, the order kept.
    for (size_t i = 0; i < n; ++i) {
        const float target = lmin + (lmax - lmin) * std::pow(float(i) / float(n - 1), exponent);
        EXPECT_NEAR(luminance(series.m_vExposures[i]), target, 0.01f) << i;
    }
    EXPECT_LT(luminance(bracket.dark()), luminance(bracket.middle()));
    EXPECT_LT(luminance(bracket.middle()), luminance(bracket.bright()));

    // Only the exposure in which the object moved has ghost maps, negative
    // over both of the object's places.
    const CExposure* dark = bracket.dark();
    const int top = BracketedSeries::kObjectY - aligned.top, size = BracketedSeries::kObjectSize;
    for (int left : {BracketedSeries::kObjectX - aligned.left,
                     BracketedSeries::kObjectX + BracketedSeries::kObjectMove - aligned.left}) {
        const int cx = left + size / 2, cy = top + size / 2;
        EXPECT_LT(dark->m_pGhostWeightMap[size_t(cy) * size_t(w) + size_t(cx)], -8000) << left;
    }
    for (const CExposure* e : {bracket.middle(), bracket.bright()}) {
        EXPECT_EQ(std::count(e->m_pGhostWeightMap, e->m_pGhostWeightMap + size_t(w) * h, 0), std::ptrdiff_t(w) * h);
        EXPECT_EQ(std::count(e->m_pGhostWeightMapPreview, e->m_pGhostWeightMapPreview + size_t(pw) * ph, 0),
                  std::ptrdiff_t(pw) * ph);
    }

    // Alignment made the other exposures agree with the master.
    EXPECT_GT(bracket.dark()->m_fGlobalWeight, darkBefore + 0.1f);
    EXPECT_GT(bracket.bright()->m_fGlobalWeight, brightBefore + 0.1f);
    EXPECT_EQ(bracket.middle()->m_fGlobalWeight, 1.0f);

    // The series' result is the prepared master, and so has no seam.
    const uint16_t* master = series.m_pMaster->m_pImage;
    ASSERT_NE(series.m_pImage, nullptr);
    const std::vector<uint16_t> result(series.m_pImage, series.m_pImage + size_t(w) * h * 3);
    EXPECT_TRUE(std::equal(result.begin(), result.end(), master));
    EXPECT_EQ(bracket.countSeams(result, master), 0);

    // The merge of the prepared exposures with their ghost maps shows the
    // object once, where the master has it, and no seam.
    const auto merged = bracket.referenceMerge();
    for (int left : {BracketedSeries::kObjectX - aligned.left,
                     BracketedSeries::kObjectX + BracketedSeries::kObjectMove - aligned.left})
        EXPECT_LT(BracketedSeries::meanDifference(merged.data(), master, w, left, top, left + size, top + size), 800.0)
            << left;
    EXPECT_EQ(bracket.countSeams(merged, master), 0);
}
