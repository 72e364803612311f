#pragma once
// The colour module's engine: a layer selects a window of hue and saturation
// (softened at its edges, faded below a value threshold) through a weight per
// colour cube cell, and moves the selected colours towards a destination.
// Up to six layers apply in order; the dialog's view asks for two masks.

#include <cstdint>

constexpr int MP_CM_MAXLAYERS = 6;

// The calculation record of MP_UI_CalcCMEffects. Layers whose active is 0
// are skipped; the engine reads every field but the mode.
struct MP_CMParams
{
    uint32_t width = 0;
    uint32_t height = 0;
    const uint16_t* source = nullptr; // RGB48, read by the first active layer
    uint16_t* destination = nullptr;  // RGB48, written by every layer; may equal source
    int32_t active[MP_CM_MAXLAYERS] = {};
    float hueMin[MP_CM_MAXLAYERS] = {}; // above hueMax: the window wraps through red
    float hueMax[MP_CM_MAXLAYERS] = {};
    float satMin[MP_CM_MAXLAYERS] = {};
    float satMax[MP_CM_MAXLAYERS] = {};
    float srcValue[MP_CM_MAXLAYERS] = {}; // darker colours are attenuated
    float softness[MP_CM_MAXLAYERS] = {};
    int32_t inverted[MP_CM_MAXLAYERS] = {};
    float dstHue[MP_CM_MAXLAYERS] = {};
    float dstSat[MP_CM_MAXLAYERS] = {};
    float dstValue[MP_CM_MAXLAYERS] = {};
    float dstSatContrast[MP_CM_MAXLAYERS] = {}; // 0.5 neutral
    float dstValContrast[MP_CM_MAXLAYERS] = {}; // 0.5 neutral
    int32_t mode = 0; // the dialog's own: 2 result, 3 modified mask
};

// Equal layer values (floats compared as numbers, so NaN never matches),
// pointers and sizes; the mode is not compared.
bool MP_CM_IsSameParams(const MP_CMParams& a, const MP_CMParams& b);

// MP_SharedLUT[i] = 1 - c^4, c = (threshold - x) / max(0.001, threshold)
// for x = i / 65535 below the threshold, else 1.
void MP_CM_CreateValueTable(float threshold);
// MP_CM_RGBTable from MP_CM_HSVTable and the value weights, which must have
// been built for the same source value.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float srcValue,
                          float softness, int inverted);
// The selection weight 0..1 of one colour, computed directly.
float MP_CM_GetColorWeight(float r, float g, float b, float hueMin, float hueMax, float satMin,
                           float satMax, float threshold, float softness, int inverted, int debug);

// The layer's selection weight per pixel (its cube cell's table entry).
// MP_ZEROPOINTER for a null buffer, MP_NORESOLUTION for a size not above 0,
// MP_ABORTED when the stop request kept the pass from running.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax,
                                      float srcValue, float softness, int inverted,
                                      const uint16_t* source, uint16_t* destination, int32_t width,
                                      int32_t height);
// 0 where a pixel's saturation and value lie inside both ranges, else 65535.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const uint16_t* source, uint16_t* destination,
                                        int32_t width, int32_t height);

// Applies every active layer in order. MP_ZEROPOINTER for a null record,
// source or destination, MP_NORESOLUTION for a size that is not positive,
// MP_ABORTED while the stop request is set (the destination keeps what the
// finished layers wrote; with the request set on entry nothing is written).
int MP_UI_CalcCMEffects(const MP_CMParams* params);
