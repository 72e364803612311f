#pragma once
// Tables of the layered colour module that the engine builds at start.
#include <cstdint>

constexpr int MP_CM_LEVELS = 128;
// One (hue, saturation, value) triple of 16-bit values per colour cube cell,
// addressed (R level * 128 + G level) * 128 + B level.
extern uint16_t MP_CM_HSVTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS * 3];
void MP_CM_InitHSVTable();
// The selection weight (0..65535) of every cube cell for the window that
// MP_CM_CreateRGBTable built last, addressed like MP_CM_HSVTable.
extern uint16_t MP_CM_RGBTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS];

// The create-mask working buffer of the mask picks: an RGB48 image of the
// picked image's size in one of three forms, box-blurred, kept for the next
// pick on the same image and released with the engine.
constexpr int MP_CREATEMASK_PLAIN = 0;        // a copy of the image
constexpr int MP_CREATEMASK_CHROMATICITY = 1; // squared channels, normalised to length 65535
constexpr int MP_CREATEMASK_DETAIL = 2;       // mean absolute difference to the 8 neighbours
// The buffer in the given form for this image: reused when image, size and
// form equal the cached ones, otherwise rebuilt. Null when it cannot be
// allocated (or blurred), for a null image, an empty size or an unknown form;
// the cache is then released.
uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* image, int form);
void MP_UI_ReleaseCreateMaskBuffer();
int MP_UI_GetCreateMaskBufferWidth();
int MP_UI_GetCreateMaskBufferHeight();
int MP_UI_GetCreateMaskBufferForm();
