/*
 * Declares the alignment settings defined in MP_AlignParams.cpp and the call that fills them. They
 * are plain globals that the searches share without locking, and they stay zero until
 * MP_UI_SetAlignQuality has run.
 */
#pragma once
// The alignment searches' global settings, written from five quality presets.

extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern int MP_align_scroll_nochange_y;
extern int MP_align_scroll_nochange_x;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrate_centered;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrate_centered;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
// MP_AlignDetail's point search stops after this many rows without gain plus one, for example 60
// at quality 2.
extern int MP_align_detail_nochange;
extern int MP_align_max_passes;
extern float MP_align_pass_min_improvement;

// Quality 0 (fastest) .. 4 (most thorough); anything else counts as 1.
void MP_UI_SetAlignQuality(int quality);
