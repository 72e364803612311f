/*
 * Tests the global align settings: the bitmap-size setter and the quality presets that fill the
 * MP_align_* and MP_def_pic_* values. The verbose flag decides what the setters print. So the
 * tests set values quietly with verbose 0, switch to 1 and capture stdout around the one call
 * under test. Each captured log is compared exactly, so the "\r\n" endings and the column padding
 * are part of what is checked.
 */
#include "EngineFixture.h"

#include "engine/kernels/align/MP_AlignParams.h"

using AlignParams = EngineTest;

TEST_F(AlignParams, BitmapSizeKeepsOnlyTwoFourOrSix)
{
    // 2 and 6 are stored as given, while 3 and 0 fall back to 4; passing 4 confirms that the
    // fallback value is itself accepted.
    struct Case { int in, stored; } cases[] = {{2, 2}, {6, 6}, {3, 4}, {0, 4}, {4, 4}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        MP_UI_SetAlignMTBSize(c.in);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.stored);
        // The log line carries the stored value, not the input, so passing 3 or 0 logs "4".
        EXPECT_EQ(log, "MP_UI_SetAlignMTBSize: " + std::to_string(c.stored) + "\r\n");
    }
}

TEST_F(AlignParams, QualityOutsideTheRangeActsAsOneAndKeepsTheBitmapSize)
{
    // The bitmap size is set to 6 with logging off, so the quality dumps below must show this kept
    // value rather than one set by the preset.
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(6);
    MP_UI_SetVerbose(1);
    for (int q : {-1, 5}) {
        // Quality 4 is set first on each round so that quality 1's zoom steps and scroll radius
        // differ from what is already stored; a match then shows that the out-of-range call really
        // wrote quality 1's values.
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
    // Quality 4 gives values far from quality 1's, and its scroll_nochange_x is 2147483647, the
    // largest int.
    MP_UI_SetAlignQuality(4);
    EXPECT_EQ(MP_align_zoom_steps, 360);
    EXPECT_EQ(MP_align_rotate_anglesteps, 325);
    EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, 8.0f);
    EXPECT_EQ(MP_align_scroll_nochange_x, 2147483647);
}

TEST_F(AlignParams, QualityThreeDumpsEveryPrintedValueInOrder)
{
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    MP_UI_SetAlignQuality(3);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    // The dump order is fixed: bitmap flags, equality thresholds, prediction, scroll, zoom, then
    // rotate, with blank lines between groups and floats printed with six decimals.
    const std::string expected = "----------------------------------------- \r\n"
                                 "Align Quality: 3\r\n"
                                 "----------------------------------------- \r\n"
                                 "MP_align_mtb_size              : 4\r\n"
                                 "MP_align_skip_on_no_change     : 1\r\n"
                                 "MP_align_use_self_congruence   : 0\r\n"
                                 "MP_align_pass_reduce           : 0\r\n"
                                 "\r\n"
                                 "MP_def_pic_min_equality        : 0.500000\r\n"
                                 "MP_align_minimum_improvement   : 0.001000\r\n"
                                 "MP_def_pic_percentil_for_equal : 0.990000\r\n"
                                 "\r\n"
                                 "MP_align_zoom_predict_direction: 0\r\n"
                                 "\r\n"
                                 "MP_align_scroll_radius         : 0.240000\r\n"
                                 "MP_align_scroll_abtastrate     : 37\r\n"
                                 "\r\n"
                                 "MP_align_zoom_percent          : 0.150000\r\n"
                                 "MP_align_zoom_steps            : 40\r\n"
                                 "MP_align_zoom_centersteps      : 5\r\n"
                                 "MP_align_zoom_abtastrate       : 100\r\n"
                                 "MP_align_zoom_centerspan       : 1.000000\r\n"
                                 "\r\n"
                                 "MP_align_rotate_maxangle       : 7.000000\r\n"
                                 "MP_align_rotate_anglesteps     : 14\r\n"
                                 "MP_align_rotate_centersteps    : 4\r\n"
                                 "MP_align_rotate_abtastrate     : 100\r\n"
                                 "MP_align_rotate_centerspan     : 1.000000\r\n"
                                 "MP_align_rotate_singleskip     : 1\r\n"
                                 "----------------------------------------- \r\n";
    EXPECT_EQ(log, expected);
}
