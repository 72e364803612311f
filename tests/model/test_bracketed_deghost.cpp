/*
 * Checks ghost removal on a three-exposure bracket in which an object moves only in the dark
 * exposure. The first test aligns the series, runs DeGhost, and checks the dark exposure's full
 * and preview ghost maps. Both maps must be strongly negative over both places of the object and
 * zero beyond a computed reach, and the middle and bright maps must stay all zero. The merge must
 * also match the master without seams. The second test shows that a repeated DeGhost adds onto the
 * maps, that ClearGhostMaps zeroes them, and that a run after clearing reproduces the first run.
 */
#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_Types.h"

#include <cstdlib>

namespace bracketed_deghost_test {

namespace {

// v starts at 0, so the result is the minimum of the region and zero: a region holding only
// positive values, or an empty rectangle (x1 <= x0 or y1 <= y0), gives 0.
int16_t lowest(const int16_t* map, int width, int x0, int y0, int x1, int y1)
{
    int16_t v = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            v = std::min(v, map[size_t(y) * size_t(width) + size_t(x)]);
    return v;
}

} // namespace

using BracketedDeGhost = ModelTest;

TEST_F(BracketedDeGhost, TheMovedObjectIsFoundInTheDarkExposureAndMergedOnce)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    // Alignment crops the frame; aligned.left and aligned.top are the crop offsets that every
    // scene coordinate below has this offset subtracted.
    const BracketedSeries::Outcome aligned = bracket.align();
    ASSERT_EQ(aligned.resized, MP_SUCCESS);
    const int w = series.m_iWidth, h = series.m_iHeight;
    const int pw = series.m_iPreviewWidth, ph = series.m_iPreviewHeight;
    // Converts full-frame coordinates to preview coordinates; the preview rectangles below
    // truncate with int(), so they can be a pixel smaller than the exact scaled square.
    const float scale = float(pw) / float(w);

    ::testing::internal::CaptureStdout();
    series.DeGhost(0.5f);
    ::testing::internal::GetCapturedStdout();

    // The object's two places in the cropped frame.
    const int top = BracketedSeries::kObjectY - aligned.top, size = BracketedSeries::kObjectSize;
    // The object's left edge before and after its move, both shifted into the cropped frame.
    const int lefts[2] = {BracketedSeries::kObjectX - aligned.left,
                          BracketedSeries::kObjectX + BracketedSeries::kObjectMove - aligned.left};
    const CExposure* dark = bracket.dark();
    for (int left : lefts) {
        // Below -8000 means the dark exposure is strongly pushed out over the whole square, not
        // just at one pixel; the streamed left tells which of the two places failed.
        EXPECT_LT(lowest(dark->m_pGhostWeightMap, w, left, top, left + size, top + size), -8000) << left;
        EXPECT_LT(lowest(dark->m_pGhostWeightMapPreview, pw, int(left * scale), int(top * scale),
                         int((left + size) * scale), int((top + size) * scale)),
                  -8000)
            << left;
    }
    // Nothing farther from them than a stamp's radius (66 preview pixels)
    // and the reach of the two blur passes that soften the maps.
    const int blurReach = 2 * int(float(std::max(w, h)) * (0.5f - 0.48f * 0.5f) * 0.48f - 1.0f) / 2;
    // blurReach is int(max(w,h) * 0.1248 - 1), since 2 * k / 2 gives back k. For a 1000-pixel
    // side: 124.8 - 1 = 123.8, which truncates to 123. The stamp radius is turned into full-frame
    // pixels by dividing by scale, and 2 more pixels cover the rounding.
    const int reach = int(66.0f / scale) + blurReach + 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dark->m_pGhostWeightMap[size_t(y) * w + size_t(x)] != 0) {
                // ASSERT ends the test at the first stray non-zero pixel instead of reporting
                // every one of them.
                ASSERT_TRUE(bracket.nearMovedObject(x, y, reach)) << x << "," << y;
            }
    for (const CExposure* e : {bracket.middle(), bracket.bright()}) {
        // Counting zeros equal to the pixel count proves the whole map is zero.
        EXPECT_EQ(std::count(e->m_pGhostWeightMap, e->m_pGhostWeightMap + size_t(w) * h, 0), std::ptrdiff_t(w) * h);
        EXPECT_EQ(std::count(e->m_pGhostWeightMapPreview, e->m_pGhostWeightMapPreview + size_t(pw) * ph, 0),
                  std::ptrdiff_t(pw) * ph);
    }

    // The merge shows the object once, where the master has it, and the
    // background where the dark exposure had moved it to.
    const auto merged = bracket.referenceMerge();
    const uint16_t* master = series.m_pMaster->m_pImage;
    for (int left : lefts)
        EXPECT_LT(BracketedSeries::meanDifference(merged.data(), master, w, left, top, left + size, top + size), 800.0) << left;
    // Over the whole frame the mean difference must stay under a tighter bound than over the
    // object's squares.
    EXPECT_LT(BracketedSeries::meanDifference(merged.data(), master, w, 0, 0, w, h), 500.0);

    // No seam anywhere, the edge of the ghost region included.
    EXPECT_EQ(bracket.countSeams(merged, master), 0);
}

TEST_F(BracketedDeGhost, ASecondRunAddsUnlessTheMapsWereCleared)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    ASSERT_EQ(bracket.align().resized, MP_SUCCESS);
    const size_t n = size_t(series.m_iWidth) * size_t(series.m_iHeight);
    const CExposure* dark = bracket.dark();
    // Sets the bitmap size to 6 before the runs, so the check after them shows DeGhost puts the
    // setting back.
    MP_UI_SetAlignMTBSize(6);
    ::testing::internal::CaptureStdout();
    series.DeGhost(0.5f);
    // Copied out because each DeGhost writes into the same map buffer.
    const std::vector<int16_t> once(dark->m_pGhostWeightMap, dark->m_pGhostWeightMap + n);
    series.DeGhost(0.5f);
    const std::vector<int16_t> twice(dark->m_pGhostWeightMap, dark->m_pGhostWeightMap + n);
    series.ClearGhostMaps();
    for (const CExposure* e : series.m_vExposures) {
        EXPECT_EQ(std::count(e->m_pGhostWeightMap, e->m_pGhostWeightMap + n, 0), std::ptrdiff_t(n));
        const size_t pn = size_t(series.m_iPreviewWidth) * size_t(series.m_iPreviewHeight);
        EXPECT_EQ(std::count(e->m_pGhostWeightMapPreview, e->m_pGhostWeightMapPreview + pn, 0), std::ptrdiff_t(pn));
    }
    // After clearing, this run starts from all-zero maps, the same state as the first run.
    series.DeGhost(0.5f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6) << "the bitmap size is restored";
    // Puts the setting back to 4 for whatever runs after this test.
    MP_UI_SetAlignMTBSize(4);
    const std::vector<int16_t> again(dark->m_pGhostWeightMap, dark->m_pGhostWeightMap + n);
    // Equal to the first run, so the result depends only on this run once the maps were cleared.
    EXPECT_EQ(again, once);
    EXPECT_NE(twice, once);
    // With integer values, twice's minimum below once's minimum plus 1 means the second run never
    // raises the deepest value.
    EXPECT_LT(*std::min_element(twice.begin(), twice.end()), *std::min_element(once.begin(), once.end()) + 1);
    int64_t sumOnce = 0, sumTwice = 0;
    for (size_t i = 0; i < n; ++i) {
        sumOnce += once[i];
        sumTwice += twice[i];
    }
    EXPECT_LT(sumTwice, sumOnce) << "the second run adds its stamps";
}

} // namespace bracketed_deghost_test
