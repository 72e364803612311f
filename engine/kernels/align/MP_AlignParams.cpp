/*
 * Holds the alignment searches' global settings and fills them from one of five quality levels.
 * Every setting is zero until MP_UI_SetAlignQuality runs. That call then writes all of them, some
 * from per-quality tables and the rest with one value at every level. With verbose output on, it
 * also prints them as a table to stdout.
 */
#include "MP_AlignParams.h"

#include "engine/core/MP_State.h"

#include <cstdio>

// Zero-initialised definitions: a search that reads them before MP_UI_SetAlignQuality sees zeros.
int MP_align_skip_on_no_change = 0;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.0f;
float MP_align_minimum_improvement = 0.0f;
float MP_def_pic_percentil_for_equal = 0.0f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.0f;
int MP_align_scroll_abtastrate = 0;
int MP_align_scroll_nochange_y = 0;
int MP_align_scroll_nochange_x = 0;
float MP_align_zoom_percent = 0.0f;
int MP_align_zoom_steps = 0;
int MP_align_zoom_centersteps = 0;
int MP_align_zoom_abtastrate = 0;
int MP_align_zoom_abtastrate_centered = 0;
float MP_align_zoom_centerspan = 0.0f;
float MP_align_rotate_maxangle = 0.0f;
int MP_align_rotate_anglesteps = 0;
int MP_align_rotate_centersteps = 0;
int MP_align_rotate_abtastrate = 0;
int MP_align_rotate_abtastrate_centered = 0;
float MP_align_rotate_centerspan = 0.0f;
int MP_align_rotate_singleskip = 0;
int MP_align_detail_nochange = 0;
int MP_align_max_passes = 0;
float MP_align_pass_min_improvement = 0.0f;

void MP_UI_SetAlignQuality(int quality)
{
    // An out-of-range quality falls back to 1, so every table index lies in 0..4.
    if (quality < 0 || quality > 4)
        quality = 1;
    // One entry per quality. Quality 2 gives scroll radius 0.16, 30 zoom steps, 12 rotation steps,
    // 60 detail rows without change and 6 passes. Quality 4 jumps to 360 zoom steps and 325
    // rotation steps.
    static const float scrollRadius[5] = {0.06f, 0.1f, 0.16f, 0.24f, 0.3f};
    static const int scrollNoChangeY[5] = {20, 30, 40, 50, 70};
    static const float zoomPercent[5] = {0.08f, 0.1f, 0.12f, 0.15f, 0.2f};
    static const int zoomSteps[5] = {10, 20, 30, 40, 360};
    static const int zoomCenterSteps[5] = {2, 3, 4, 5, 7};
    // One sample-rate table serves zoom and rotation, both plain and centred.
    static const int sampleRate[5] = {80, 100, 100, 100, 200};
    static const float rotateMaxAngle[5] = {4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
    static const int rotateAngleSteps[5] = {8, 10, 12, 14, 325};
    static const int rotateCenterSteps[5] = {1, 2, 3, 4, 7};
    static const int detailNoChange[5] = {20, 30, 60, 90, 120};
    static const int maxPasses[5] = {4, 5, 6, 7, 7};

    // The following values are the same at every quality.
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_scroll_radius = scrollRadius[quality];
    MP_align_scroll_abtastrate = 37;
    MP_align_scroll_nochange_y = scrollNoChangeY[quality];
    // The largest int.
    MP_align_scroll_nochange_x = 2147483647;
    MP_align_zoom_percent = zoomPercent[quality];
    MP_align_zoom_steps = zoomSteps[quality];
    MP_align_zoom_centersteps = zoomCenterSteps[quality];
    MP_align_zoom_abtastrate = sampleRate[quality];
    MP_align_zoom_abtastrate_centered = sampleRate[quality];
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_maxangle = rotateMaxAngle[quality];
    MP_align_rotate_anglesteps = rotateAngleSteps[quality];
    MP_align_rotate_centersteps = rotateCenterSteps[quality];
    MP_align_rotate_abtastrate = sampleRate[quality];
    MP_align_rotate_abtastrate_centered = sampleRate[quality];
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    // MP_AlignDetail uses this as the number of offset rows without improvement after which a
    // point's search stops.
    MP_align_detail_nochange = detailNoChange[quality];
    MP_align_max_passes = maxPasses[quality];
    MP_align_pass_min_improvement = 0.002f;

    // Only verbose mode prints. The dump also shows the current MTB size, which this call does not
    // set.
    if (!MP_UI_GetVerbose())
        return;
    // Each printed line ends with a carriage return and a line feed.
    const char* rule = "----------------------------------------- \r\n";
    std::printf("%s", rule);
    std::printf("Align Quality: %d\r\n", quality);
    std::printf("%s", rule);
    std::printf("MP_align_mtb_size              : %d\r\n", MP_UI_GetAlignMTBSize());
    std::printf("MP_align_skip_on_no_change     : %d\r\n", MP_align_skip_on_no_change);
    std::printf("MP_align_use_self_congruence   : %d\r\n", MP_align_use_self_congruence);
    std::printf("MP_align_pass_reduce           : %d\r\n", MP_align_pass_reduce);
    std::printf("\r\n");
    std::printf("MP_def_pic_min_equality        : %f\r\n", MP_def_pic_min_equality);
    std::printf("MP_align_minimum_improvement   : %f\r\n", MP_align_minimum_improvement);
    std::printf("MP_def_pic_percentil_for_equal : %f\r\n", MP_def_pic_percentil_for_equal);
    std::printf("\r\n");
    std::printf("MP_align_zoom_predict_direction: %d\r\n", MP_align_zoom_predict_direction);
    std::printf("\r\n");
    std::printf("MP_align_scroll_radius         : %f\r\n", MP_align_scroll_radius);
    std::printf("MP_align_scroll_abtastrate     : %d\r\n", MP_align_scroll_abtastrate);
    std::printf("\r\n");
    std::printf("MP_align_zoom_percent          : %f\r\n", MP_align_zoom_percent);
    std::printf("MP_align_zoom_steps            : %d\r\n", MP_align_zoom_steps);
    std::printf("MP_align_zoom_centersteps      : %d\r\n", MP_align_zoom_centersteps);
    std::printf("MP_align_zoom_abtastrate       : %d\r\n", MP_align_zoom_abtastrate);
    std::printf("MP_align_zoom_centerspan       : %f\r\n", MP_align_zoom_centerspan);
    std::printf("\r\n");
    std::printf("MP_align_rotate_maxangle       : %f\r\n", MP_align_rotate_maxangle);
    std::printf("MP_align_rotate_anglesteps     : %d\r\n", MP_align_rotate_anglesteps);
    std::printf("MP_align_rotate_centersteps    : %d\r\n", MP_align_rotate_centersteps);
    std::printf("MP_align_rotate_abtastrate     : %d\r\n", MP_align_rotate_abtastrate);
    std::printf("MP_align_rotate_centerspan     : %f\r\n", MP_align_rotate_centerspan);
    std::printf("MP_align_rotate_singleskip     : %d\r\n", MP_align_rotate_singleskip);
    std::printf("%s", rule);
}
