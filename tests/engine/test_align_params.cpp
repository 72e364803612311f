#include "EngineFixture.h"

#include "engine/kernels/align/MP_AlignParams.h"

using AlignParams = EngineTest;

TEST_F(AlignParams, BitmapSizeKeepsOnlyTwoFourOrSix)
{
    struct Case { int in, stored; } cases[] = {{2, 2}, {6, 6}, {3, 4}, {0, 4}, {4, 4}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        MP_UI_SetAlignMTBSize(c.in);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.stored);
        EXPECT_EQ(log, "MP_UI_SetAlignMTBSize: " + std::to_string(c.stored) + "\r\n");
    }
}

TEST_F(AlignParams, QualityOutsideTheRangeActsAsOneAndKeepsTheBitmapSize)
{
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(6);
    MP_UI_SetVerbose(1);
    for (int q : {-1, 5}) {
        MP_UI_SetAlignQuality(4);
        ::testing::internal::CaptureStdout();
        MP_UI_SetAlignQuality(q);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("Align Quality: 1\r\n"), std::string::npos);
        EXPECT_NE(log.find("MP_align_mtb_size              : 6\r\n"), std::string::npos);
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, 0.1f);
        EXPECT_EQ(MP_align_zoom_steps, 20);
        EXPECT_EQ(MP_align_max_passes, 5);
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);

    MP_UI_SetVerbose(0);
    MP_UI_SetAlignQuality(4);
    EXPECT_EQ(MP_align_zoom_steps, 360);
    EXPECT_EQ(MP_align_rotate_anglesteps, 325);
    EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, 8.0f);
    EXPECT_EQ(MP_align_scroll_nochange_x, 2147483647);
}
