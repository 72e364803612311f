#pragma once
// Small maths and colour-space helpers shared by the engine and every kernel
// family. All but MP_UI_SetLuminanceWeights are pure and safe in band workers.

#include <cstdint>

struct MP_Float3
{
    float x, y, z;
};

// ---- luminance weights --------------------------------------------------------
void MP_UI_GetLuminancePreset(int preset, float* red, float* green, float* blue);
void MP_UI_SetLuminanceWeights(float red, float green, float blue);
void MP_UI_GetLuminanceWeights(float* red, float* green, float* blue);
// MP_UI_Init's start-up weights (0.3333, 0.3334, 0.3333).
void MP_ResetLuminanceWeights();

// ---- float and int wrappers -----------------------------------------------------
float MP_absf(float x);
float MP_logf(float x);
float MP_log2f(float x);
float MP_logbf(float x, float b);
float MP_expf(float x);
float MP_sqrtf(float x);
float MP_powf(float x, float y);
inline float MP_minf(float a, float b) { return a <= b ? a : b; }
inline float MP_maxf(float a, float b) { return a >= b ? a : b; }
inline int MP_min(int a, int b) { return a <= b ? a : b; }
inline int MP_max(int a, int b) { return a >= b ? a : b; }
float MP_signf(float x);
inline float MP_clampf(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
inline int MP_clamp(int x, int lo, int hi) { return x < lo ? lo : (x > hi ? hi : x); }

MP_Float3* MP_normalize3(MP_Float3* result, MP_Float3* v);

// ---- sorting of 16-bit values ----------------------------------------------------
void MP_QuickSortUShort(uint16_t* values, int first, int last);
void MP_InsertionSortUShort(uint16_t* values, int first, int end);

// ---- colour models (hue 0..1 for the full circle) ---------------------------------
void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
// MP_HSVtoRGB for a hue already in [0, 1), inline for per-pixel loops.
inline void MP_HSVtoRGBInRange(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = v;
        return;
    }
    const float h6 = 6.0f * h;
    const int i = int(h6); // h6 >= 0: truncation is the floor
    const float f = h6 - float(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_hue2rgb(float p, float q, float t);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);

// ---- tone weights ---------------------------------------------------------------
float MP_calcSkinToneWeight(float h, float s, float v, float t);
float MP_calcSkyToneWeight(float h, float s, float v, float t);
float MP_calcGrassToneWeight(float h, float s, float v, float t);

// ---- pixel fetches from interleaved RGB images -------------------------------------
void MP_fetchRGB8Clamped(float x, float y, int width, int height, const uint8_t* pixels, int* r, int* g, int* b);
void MP_fetchRGB16Clamped(float x, float y, int width, int height, const uint16_t* pixels, int* r, int* g, int* b);
MP_Float3 MP_fetchRGB16Wrapped(float x, float y, int width, int height, const uint16_t* pixels);
