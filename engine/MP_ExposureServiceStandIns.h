#pragma once
// Statistics, scaling and display renderers that the exposures call, in plain
// single-threaded forms. They stand in until the engine's statistics,
// resampling and view-rendering families arrive; those replace this file.

#include <cstdint>

// Average luminance 0..1 with the engine's luminance weights, sampled on every
// 4th row and column; 0 for an empty image.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image);
// The same over all pixels.
float MP_GetAverageLuminanceFull(float width, float height, const uint16_t* image);
// Shrinks the scale in steps of 0.0001 until the preview has at most
// megapixel x 1e6 pixels; stores the scale as the preview scaling factor.
void MP_UI_CalcPreviewSize(float width, float height, float megapixel, float* previewWidth,
                           float* previewHeight, float* scale);
// Ten times the noise standard deviation of the channel mean (Laplacian mask),
// every step-th pixel; 0 when the image is too small.
float MP_EstimateNoise(int width, int height, const uint16_t* image, int step);
// White-balance multipliers for a colour temperature (neutral here).
void MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* image, float* r, float* g,
                      float* b);
// Copies the source rectangle into the whole target by area sampling.
void MP_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                          float y1, const uint16_t* src, uint16_t* dst);
void MP_MT_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                             float y1, const uint16_t* src, uint16_t* dst);
// Mean colour of the border strips (size/25 deep, at most 10, every 4th pixel).
void MP_UI_GetBorderAverageColor(int width, int height, const uint32_t* image, uint8_t* r, uint8_t* g,
                                 uint8_t* b);
// Nearest sampling of a source rectangle into an ARGB32 target.
void MP_RenderRGB48ToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                             const uint16_t* src, uint32_t* dst, int gamma);
// The weight map plus twice the ghost value as a grey image.
void MP_RenderWeightMapsToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                                  const uint16_t* weights, const uint16_t* ghosts, uint32_t* dst);
// R, G, B and luminance histogram of the source into the target; -2 on a null buffer.
int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool s1,
                     bool s2, bool s3, bool s4, bool s5, int one);
