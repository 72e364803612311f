#include "BracketedSeries.h"
#include "ModelFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignParams.h"

#include <cstdlib>

namespace {

// Mean absolute difference of all channels over the 8 x 8 block at (bx, by).
double blockError(const std::vector<uint16_t>& a, const uint16_t* b, int width, int bx, int by)
{
    double sum = 0;
    for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c);
                sum += std::abs(int(a[i]) - int(b[i]));
            }
    return sum / (8 * 8 * 3);
}

} // namespace

using BracketedAlignment = ModelTest;

TEST_F(BracketedAlignment, ShiftAndTurnAreUndoneAndTheMergeHasNoSeam)
{
    BracketedSeries bracket(dir.path());
    ASSERT_TRUE(bracket.loaded());
    CExposureSeries& series = bracket.series;
    ASSERT_EQ(series.m_pMaster, bracket.middle()) << "the 0.5 exposure is the master";

    const BracketedSeries::Outcome r = bracket.align();
    // The dark exposure by its shift, the bright one by its turn.
    EXPECT_EQ(r.shiftCode[0], MP_SUCCESS);
    EXPECT_EQ(r.rotateCode[2], MP_SUCCESS);
    for (int i : {0, 2}) {
        EXPECT_EQ(r.code[i], MP_SUCCESS) << i;
        EXPECT_GT(r.after[i], r.before[i] + MP_align_minimum_improvement) << i;
        EXPECT_GE(r.after[i], MP_def_pic_min_equality) << i;
    }
    ASSERT_EQ(r.resized, MP_SUCCESS);
    // The common area leaves out the shift's strips and the turned corners.
    EXPECT_GE(r.left, BracketedSeries::kShiftX);
    EXPECT_GE(r.top, 6);
    EXPECT_LE(r.right, BracketedSeries::kWidth - 6);
    EXPECT_LE(r.bottom, BracketedSeries::kHeight + BracketedSeries::kShiftY);
    const int w = series.m_iWidth, h = series.m_iHeight;
    EXPECT_EQ(w, r.right - r.left);
    EXPECT_EQ(h, r.bottom - r.top);
    EXPECT_GT(w, BracketedSeries::kWidth - 30);

    // Brought to the master's luminance, each exposure shows the master
    // except where the object moved; there the dark one differs.
    const auto copies = bracket.matchedCopies();
    const uint16_t* master = series.m_pMaster->m_pImage;
    const int indices[2] = {0, 2};
    for (int i : indices) {
        double sum = 0;
        int blocks = 0, strayBlocks = 0, ghostBlocks = 0;
        for (int by = 0; by + 8 <= h; by += 8)
            for (int bx = 0; bx + 8 <= w; bx += 8) {
                const double e = blockError(copies[size_t(i)], master, w, bx, by);
                const bool nearObject = bracket.nearMovedObject(bx, by, 8) || bracket.nearMovedObject(bx + 7, by + 7, 8);
                if (nearObject) {
                    ghostBlocks += e > 6000;
                    continue;
                }
                sum += e;
                ++blocks;
                strayBlocks += e > 3000;
            }
        // Mean error outside the object's places: at most 1.5 % of full scale.
        EXPECT_LT(sum / blocks, 1000.0) << i;
        EXPECT_EQ(strayBlocks, 0) << i;
        if (i == 0)
            EXPECT_GT(ghostBlocks, 20) << "the moved object differs";
        else
            EXPECT_EQ(ghostBlocks, 0);
    }

    // The merge steps from pixel to pixel no more than the scene does, plus 4 %
    // of full scale: no seam along the crop border or the turned corners.
    // The object's places wait for the ghost maps.
    const auto merged = bracket.referenceMerge();
    const int limit = int(0.04 * 65535);
    int seams = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (bracket.nearMovedObject(x, y, 2))
                continue;
            for (const auto& [dx, dy] : {std::pair<int, int>(1, 0), std::pair<int, int>(0, 1)}) {
                if (x + dx >= w || y + dy >= h)
                    continue;
                const size_t a = (size_t(y) * size_t(w) + size_t(x)) * 3;
                const size_t b = (size_t(y + dy) * size_t(w) + size_t(x + dx)) * 3;
                for (int c = 0; c < 3; ++c) {
                    const int step = std::abs(int(merged[a + size_t(c)]) - int(merged[b + size_t(c)]));
                    const int own = std::abs(int(master[a + size_t(c)]) - int(master[b + size_t(c)]));
                    seams += step > own + limit;
                }
            }
        }
    EXPECT_EQ(seams, 0);
}
