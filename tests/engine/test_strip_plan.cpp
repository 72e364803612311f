/*
 * Checks how an image height is cut into strips of 500 output rows. Each strip is uploaded with up
 * to R margin rows on each side, clipped at the image edges, and the strip's compute rows are
 * found at an offset inside that upload. MP_stripCount gives the number of strips, and
 * MP_planStrip describes strip s. MP_chooseCut picks whole-image, strip or CPU processing from the
 * mode, the geometry flag, the size, the margin and a memory limit.
 */
#include "engine/opencl/MP_StripPlan.h"
#include "engine/core/MP_Types.h"

#include <gtest/gtest.h>

TEST(StripPlan, FirstAndSecondStripOfAnImageJustHighEnough)
{
    // With height R + 500 there are exactly two strips. The second outputs only the last R rows.
    // Its upload starts R rows before output row 500, so it uploads 2R rows and computes from
    // offset R.
    for (int R : {1, 40, 250, 500}) {
        const int height = R + 500;
        const MP_Strip s0 = MP_planStrip(0, height, R);
        EXPECT_EQ(s0.uploadRow, 0);
        EXPECT_EQ(s0.uploadRows, R + 500); // rows 0 .. R+499
        EXPECT_EQ(s0.computeRow, 0);
        EXPECT_EQ(s0.computeRows, 500);
        EXPECT_EQ(s0.outputRow, 0);
        const MP_Strip s1 = MP_planStrip(1, height, R);
        EXPECT_EQ(s1.outputRow, 500);
        EXPECT_EQ(s1.uploadRow, 500 - R);
        EXPECT_EQ(s1.computeRow, R);
        EXPECT_EQ(s1.computeRows, R);
        EXPECT_EQ(s1.uploadRow + s1.uploadRows, height); // ends at the last row
    }
}

TEST(StripPlan, MiddleStripsCarryTheMarginOnBothSides)
{
    const int R = 80, height = 2345;
    // 2345 = 4 x 500 + 345, so 5 strips, the last one short.
    ASSERT_EQ(MP_stripCount(height), 5);
    int covered = 0;
    for (int s = 0; s < MP_stripCount(height); ++s) {
        const MP_Strip st = MP_planStrip(s, height, R);
        EXPECT_EQ(st.outputRow, covered);
        // The compute offset inside the upload locates the output row, so the two must add up to
        // it.
        EXPECT_EQ(st.uploadRow + st.computeRow, st.outputRow);
        // The margin above is R, or the whole image above when fewer than R rows lie there.
        EXPECT_GE(st.computeRow, std::min(R, st.outputRow));
        EXPECT_LE(st.uploadRows, 2 * R + 500);
        EXPECT_GE(st.uploadRow + st.uploadRows, std::min(height, st.outputRow + st.computeRows + R));
        if (s > 0 && s < 3) {
            EXPECT_EQ(st.uploadRows, 2 * R + 500);
        }
        covered += st.computeRows;
    }
    EXPECT_EQ(covered, height);
    // Zero height gives zero strips, and a single row past 500 needs a second strip.
    EXPECT_EQ(MP_stripCount(0), 0);
    EXPECT_EQ(MP_stripCount(500), 1);
    EXPECT_EQ(MP_stripCount(501), 2);
}

struct CutCase
{
    int mode;
    bool geometry;
    int width, height, R;
    double limit;
    MP_Cut expected;
};

TEST(StripPlan, CutChoice)
{
    const int R = 10;
    // 12 bytes per pixel: 1000 x 2000 is 24e6 bytes.
    const CutCase cases[] = {
        {MP_CALCMODE_OPENCL_CPU, false, 1000, R + 499, R, 1.0, MP_Cut::Whole},          // too low for strips
        {MP_CALCMODE_OPENCL_CPU, false, 1000, R + 500, R, 1.0, MP_Cut::Strips},
        {MP_CALCMODE_OPENCL_GPU, false, 1000, 2000, R, 24e6 / 0.9 + 1.0, MP_Cut::Whole}, // fits 0.9 of the limit
        {MP_CALCMODE_OPENCL_GPU, false, 1000, 2000, R, 24e6 / 0.9, MP_Cut::Strips},
        {MP_CALCMODE_OPENCL_GPU, true, 1000, 2000, R, 1.0, MP_Cut::Whole},               // moves pixels
        {MP_CALCMODE_CPU, false, 1000, 2000, R, 1.0, MP_Cut::Cpu},
        {MP_CALCMODE_OPENCL_CPU, false, 1000, 2000, 501, 1.0, MP_Cut::Cpu},              // margin too wide
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(MP_chooseCut(c.mode, c.geometry, c.width, c.height, 6, 6, c.R, c.limit), c.expected)
            << c.mode << " " << c.height << " " << c.limit;
}
