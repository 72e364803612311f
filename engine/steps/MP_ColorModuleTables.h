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

// The colour module's create-mask buffer; released with the engine.
void MP_UI_ReleaseCreateMaskBuffer();
int MP_UI_GetCreateMaskBufferWidth();
int MP_UI_GetCreateMaskBufferHeight();
