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

// How much of (input - scene) the merge carries over a square: the least
// squares share, 0 when the merge shows the scene there, 1 when it shows the
// input.
double shareOf(const std::vector<uint16_t>& merged, const std::vector<uint16_t>& scene,
               const std::vector<uint16_t>& input, int width, int x0, int y0, int size)
{
    double along = 0, norm = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c);
                const double d = double(input[i]) - scene[i];
                along += (double(merged[i]) - scene[i]) * d;
                norm += d * d;
            }
    return along / norm;
}

} // namespace

using BracketedFocus = ModelTest;

TEST_F(BracketedFocus, SharpThirdsOutweighTheBlurredOneAndTheMergeIsSharperWithoutSeams)
{
    // Full weight (W = 8) for both; each kernel at a threshold where its
    // maps rank sharp detail far above blurred detail yet change smoothly:
    // the single-scale measure saturates sooner, the pyramid's mean of three
    // levels later.
    const struct
    {
        const char* kernel;
        float threshold;
    } runs[] = {{"MP_calcPixelHDRfocusstackmce", 0.25f}, {"MP_calcPixelHDRfocusstackpyramidmce", 1.0f}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.kernel);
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
        p.p[2][0] = 1.0f;
        p.p[3][0] = run.threshold;
        p.previewscalingfactor = 1.0f;
        p.loopstep = 1;
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        ::testing::internal::CaptureStdout();
        series.DeGhost(0.5f);
        ASSERT_TRUE(bracket.weighExposures(run.kernel, p));
        ::testing::internal::GetCapturedStdout();
        const int w = series.m_iWidth, h = series.m_iHeight;

        // In every third (away from its borders and the blur's ramps) the
        // blurred exposure weighs least. Thirds are those of the uncropped frame.
        const CExposure* byThird[3] = {bracket.dark(), bracket.middle(), bracket.bright()};
        const int inset = BracketedSeries::kBlurRamp + 12;
        for (int t = 0; t < 3; ++t) {
            const int x0 = std::max(0, t * BracketedSeries::kWidth / 3 - aligned.left + inset);
            const int x1 = std::min(w, (t + 1) * BracketedSeries::kWidth / 3 - aligned.left - inset);
            const double blurred = meanIn(byThird[t]->m_pWeightMap, w, h, x0, x1);
            for (int o = 0; o < 3; ++o)
                if (o != t) {
                    EXPECT_GT(meanIn(byThird[o]->m_pWeightMap, w, h, x0, x1), blurred) << "third " << t;
                }
        }

        const auto merged = bracket.referenceMerge();
        const auto scene = bracket.scene();
        const auto copies = bracket.matchedCopies();
        // No seam where one third's focus hands over to the next: there the
        // merge steps no further than the scene itself.
        for (int border : {BracketedSeries::kWidth / 3, 2 * BracketedSeries::kWidth / 3}) {
            const int x = border - aligned.left, band = BracketedSeries::kBlurRamp + 8;
            EXPECT_EQ(bracket.countSeams(merged, scene.data(), {}, x - band, x + band), 0) << "border " << border;
        }
        // Nor anywhere else: every step of the merge is one the scene or an
        // exposure has (the turned exposure's resampling and the blur make
        // steps of their own that a weighted merge may pass on).
        EXPECT_EQ(bracket.countSeams(merged, scene.data(), copies, 0, w), 0);

        // The moved object shows once: where the dark exposure has it the
        // merge shows the background, where the others have it the merge
        // shows it and not the dark exposure's background.
        const int top = BracketedSeries::kObjectY - aligned.top + 4, size = BracketedSeries::kObjectSize - 8;
        for (const int left : {BracketedSeries::kObjectX, BracketedSeries::kObjectX + BracketedSeries::kObjectMove})
            EXPECT_LT(shareOf(merged, scene, copies[0], w, left - aligned.left + 4, top, size), 0.1) << left;

        // And the merge holds more detail than any single exposure.
        const double energy = gradientEnergy(merged.data(), w, h);
        for (const auto& copy : copies)
            EXPECT_GT(energy, gradientEnergy(copy.data(), w, h));
    }
}
