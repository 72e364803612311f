#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"

#include <cstring>

namespace {

double gradientEnergy(const uint16_t* img, int w, int h)
{
    double e = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3 + 1;
            const double dx = double(img[i + 3]) - img[i], dy = double(img[i + size_t(w) * 3]) - img[i];
            e += dx * dx + dy * dy;
        }
    return e;
}

double meanIn(const uint16_t* map, int w, int h, int x0, int x1)
{
    double s = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            s += map[size_t(y) * w + size_t(x)];
    return s / double((x1 - x0) * h);
}

} // namespace

using BracketedFocus = ModelTest;

TEST_F(BracketedFocus, SharpThirdsOutweighTheBlurredOneAndTheMergeIsSharper)
{
    for (const char* kernel : {"MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackpyramidmce"}) {
        SCOPED_TRACE(kernel);
        BracketedSeries bracket(dir.path(), true);
        ASSERT_TRUE(bracket.loaded());
        CExposureSeries& series = bracket.series;
        const BracketedSeries::Outcome aligned = bracket.align();
        ASSERT_EQ(aligned.resized, MP_SUCCESS);
        EXPECT_EQ(aligned.code[0], MP_SUCCESS);
        EXPECT_EQ(aligned.code[2], MP_SUCCESS);
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 0.1f;
        // Full weight (W = 8) and full threshold: sharp detail saturates,
        // blurred detail stays near the floor.
        p.p[2][0] = 1.0f;
        p.p[3][0] = 1.0f;
        p.previewscalingfactor = 1.0f;
        p.loopstep = 1;
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        ::testing::internal::CaptureStdout();
        series.DeGhost(0.5f);
        ASSERT_TRUE(bracket.weighExposures(kernel, p));
        ::testing::internal::GetCapturedStdout();
        const int w = series.m_iWidth, h = series.m_iHeight;

        // In every third (away from its borders) the blurred exposure weighs
        // least. Thirds are those of the uncropped frame.
        const CExposure* byThird[3] = {bracket.dark(), bracket.middle(), bracket.bright()};
        for (int t = 0; t < 3; ++t) {
            const int x0 = std::max(0, t * BracketedSeries::kWidth / 3 - aligned.left + 12);
            const int x1 = std::min(w, (t + 1) * BracketedSeries::kWidth / 3 - aligned.left - 12);
            const double blurred = meanIn(byThird[t]->m_pWeightMap, w, h, x0, x1);
            for (int o = 0; o < 3; ++o)
                if (o != t) {
                    EXPECT_GT(meanIn(byThird[o]->m_pWeightMap, w, h, x0, x1), blurred) << "third " << t;
                }
        }

        // The merge: the moved object shows at most faintly where the dark
        // exposure had it (a full copy would differ by about 20000 there: a
        // saturated focus weight outweighs part of the ghost map), and the
        // merge holds more detail than any single exposure.
        const auto merged = bracket.referenceMerge();
        const auto scene = bracket.scene();
        const int top = BracketedSeries::kObjectY - aligned.top, size = BracketedSeries::kObjectSize;
        const int moved = BracketedSeries::kObjectX + BracketedSeries::kObjectMove - aligned.left;
        EXPECT_LT(BracketedSeries::meanDifference(merged.data(), scene.data(), w, moved + 8, top, moved + size, top + size),
                  4000.0);
        const double energy = gradientEnergy(merged.data(), w, h);
        for (const auto& copy : bracket.matchedCopies())
            EXPECT_GT(energy, gradientEnergy(copy.data(), w, h));
    }
}
