#pragma once
// The selective painter's brush: the footprint at an image position, computed
// into one brush plane of a fixed 1414 x 1414 window centred on the position
// (window pixel (707, 707) lies on it), and its application to a mask towards
// a target value or towards the local mean. The cost of every call is bounded
// by the window, whatever the image size.
#include <cstdint>

constexpr int MP_SPBRUSH_SIZE = 1414;
constexpr int MP_SPBRUSH_CENTRE = 707;
constexpr int MP_SPBRUSH_MAXRADIUS = 705;

constexpr int MP_SPBRUSH_RAYS = 1;
constexpr int MP_SPBRUSH_REGION = 2;

// The brush strength of every window pixel, 0..65535; engine-owned.
extern uint16_t MP_SPBrushBuffer[MP_SPBRUSH_SIZE * MP_SPBRUSH_SIZE];

// Fills MP_SPBrushBuffer with the footprint of brush type 1 (rays) or 2
// (region growth) at (x, y) of the RGB48 image; size, opacity, edge detection
// and softness are fractions 0..1 (clamped; NaN counts as 0). Other types
// leave the brush plane as it was; a null image or an empty size does nothing.
void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const uint16_t* image, float size,
                       float opacity, float edge, float softness);
uint16_t* MP_UI_GetSPBrushBuffer();
// Edge steepness f = edge^0.166 (0 below an edge of 0.001) and the edge value
// E from which growth stops: 65536 (never) for f below 0.001, else
// trunc((1 - f) x 16384 + (1 - 0.99 f) x 2048); an edge of 1 gives 20.
float MP_SPBrushEdgeSteepness(float edge);
int MP_SPBrushEdgeThreshold(float edge);

// Blends the mask under the footprint (computed at the same position) towards
// the target, twice: direction +1 only raises pixels below the target, -1 only
// lowers pixels above it; other directions change nothing. Only mask pixels
// inside the image are touched.
void MP_UI_ApplySPBrush(int x, int y, int width, int height, uint16_t* mask, uint16_t target, int direction);
void MP_UI_ApplySPBrushAdd(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_ApplySPBrushErase(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_ApplySPBrushRaise(int x, int y, int width, int height, uint16_t* mask, int value);
void MP_UI_ApplySPBrushLower(int x, int y, int width, int height, uint16_t* mask, int value);
// Blends the mask under the footprint towards its box mean (half-size 4, 5 or
// 6 by megapixels), the means taken from an unchanged copy; nothing when the
// mask or the scratch buffer is missing.
void MP_UI_ApplySPBrushSmooth(int x, int y, int width, int height, uint16_t* mask);
