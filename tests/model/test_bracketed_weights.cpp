/*
 * Runs two weighting kernels over an aligned, deghosted bracket and checks the resulting weight
 * maps. For the entropy kernel the mean weight falls from dark to bright; for the linear kernel
 * the means only have to differ. No kernel may leave a zero weight anywhere. The reference merge
 * must then show the moved object once, where the master has it, and have no seam. A second test
 * compares global HDR weights before and after alignment: dark and bright must gain more than 0.1,
 * and the middle exposure stays at exactly 1.
 */
#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"

#include <cstdlib>
#include <cstring>

namespace {

// n must be non-zero; with n == 0 the division is 0/0.
double meanOf(const uint16_t* map, size_t n)
{
    double s = 0;
    for (size_t i = 0; i < n; ++i)
        s += map[i];
    return s / double(n);
}

// Builds a parameter record for a weighting kernel; only p0, the first value of slot 0, differs
// between the kernels.
MP_Params weightRecord(float p0)
{
    MP_Params p;
    // Zeroing the whole record leaves every slot and field not set below at 0.
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = p0;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.loopstep = 1;
    // The luminance weights come from the engine's current UI setting rather than fixed numbers.
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

} // namespace

using BracketedWeights = ModelTest;

TEST_F(BracketedWeights, WeightMapsFollowTheExposuresAndTheMergeShowsTheSceneOnce)
{
    const struct
    {
        const char* kernel;
        float p0;
    } cases[] = {{"MP_calcPixelFastHDRentropy", 0.0f}, {"MP_calcPixelHDRlinear", 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        BracketedSeries bracket(dir.path());
        ASSERT_TRUE(bracket.loaded());
        CExposureSeries& series = bracket.series;
        const BracketedSeries::Outcome aligned = bracket.align();
        ASSERT_EQ(aligned.resized, MP_SUCCESS);
        ::testing::internal::CaptureStdout();
        // DeGhost runs before the weighing so that the ghost maps exist when the merge reads them.
        series.DeGhost(0.5f);
        ASSERT_TRUE(bracket.weighExposures(c.kernel, weightRecord(c.p0)));
        ::testing::internal::GetCapturedStdout();
        const int w = series.m_iWidth, h = series.m_iHeight;
        const size_t n = size_t(w) * size_t(h);

        const double dark = meanOf(bracket.dark()->m_pWeightMap, n);
        const double middle = meanOf(bracket.middle()->m_pWeightMap, n);
        const double bright = meanOf(bracket.bright()->m_pWeightMap, n);
        // Compared as std::string because kernel is a C string and == on two pointers would
        // compare addresses.
        if (std::string(c.kernel) == "MP_calcPixelFastHDRentropy") {
            // Distance from white: the darker the exposure, the more it weighs.
            EXPECT_GT(dark, middle);
            EXPECT_GT(middle, bright);
        } else {
            // For the linear kernel only a difference between neighbours is required, not a
            // direction.
            EXPECT_NE(dark, middle);
            EXPECT_NE(middle, bright);
        }
        // A zero weight anywhere would make that pixel drop out of its exposure entirely.
        for (const CExposure* e : {bracket.dark(), bracket.middle(), bracket.bright()})
            EXPECT_EQ(std::count(e->m_pWeightMap, e->m_pWeightMap + n, 0), 0);

        // The merge with these maps and the ghost maps: the object once,
        // where the master has it, the scene elsewhere, and no seam.
        const auto merged = bracket.referenceMerge();
        const uint16_t* master = series.m_pMaster->m_pImage;
        const int top = BracketedSeries::kObjectY - aligned.top, size = BracketedSeries::kObjectSize;
        for (int left : {BracketedSeries::kObjectX - aligned.left,
                         BracketedSeries::kObjectX + BracketedSeries::kObjectMove - aligned.left})
            EXPECT_LT(BracketedSeries::meanDifference(merged.data(), master, w, left, top, left + size, top + size), 800.0) << left;
        EXPECT_LT(BracketedSeries::meanDifference(merged.data(), master, w, 0, 0, w, h), 500.0);
        EXPECT_EQ(bracket.countSeams(merged, master), 0);
    }
}

TEST_F(BracketedWeights, CongruenceWeightsRiseWithTheAlignment)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    ::testing::internal::CaptureStdout();
    // The first call measures the weights before alignment, as the baseline.
    series.CalcGlobalHDRWeights(3);
    const float darkBefore = bracket.dark()->m_fGlobalWeight, brightBefore = bracket.bright()->m_fGlobalWeight;
    // The middle exposure's weight is exactly 1 even before alignment.
    EXPECT_EQ(bracket.middle()->m_fGlobalWeight, 1.0f);
    ASSERT_EQ(bracket.align().resized, MP_SUCCESS);
    // Recomputed after alignment, over the same exposures now brought into register.
    series.CalcGlobalHDRWeights(3);
    ::testing::internal::GetCapturedStdout();
    EXPECT_GT(bracket.dark()->m_fGlobalWeight, darkBefore + 0.1f);
    EXPECT_GT(bracket.bright()->m_fGlobalWeight, brightBefore + 0.1f);
    EXPECT_EQ(bracket.middle()->m_fGlobalWeight, 1.0f);
}
