#pragma once
// The engine's view renderers of the result preview and the conventions every
// view renderer shares: the 0xAARRGGBB display pixel, the fitted (letterboxed)
// view rectangle and the return codes (MP_SUCCESS, MP_ZEROPOINTER).

#include <cstdint>

// The display pixel of 16-bit channels: their high bytes, alpha 255.
inline uint32_t MP_DisplayPixel(uint32_t red, uint32_t green, uint32_t blue)
{
    return 0xFF000000u | ((red >> 8) << 16) | ((green >> 8) << 8) | (blue >> 8);
}
// The display pixel of a grey level 0..255, alpha 255.
inline uint32_t MP_DisplayGrey(uint32_t grey) { return 0xFF000000u | grey * 0x010101u; }

// Columns left..right-1 and rows top..bottom-1 of a view hold the image.
struct MP_ViewRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The rectangle of a whole w x h image centred in a W x H view with its aspect
// ratio kept. An image without pixels (w or h <= 0) or an empty view gives an
// empty rectangle.
MP_ViewRect MP_CalcFittedViewRect(int viewWidth, int viewHeight, int imageWidth, int imageHeight);

// The image view: the source rectangle (x0, y0)-(x1, y1) of an RGB48 image of
// width Ws, nearest-sampled (14-bit fixed point across, float down) into a
// W x H view whose rows are S pixels apart. Show limits (MP_UI_SetShowLimits)
// marks clipped pixels and wins over applyGamma, which applies the conversion
// gamma (MP_UI_GetGamma). Nothing is written when a buffer is null, W or H is
// not positive, S is below W or Ws is not positive.
void MP_RenderRGB48View(float W, float H, float S, float Ws, float x0, float y0, float x1, float y1,
                        const uint16_t* source, uint32_t* output, int applyGamma);
// The weight-map view: grey (weight + 2 * K[ghost]) >> 8 clamped to 0..255,
// with K the signed curve table (MP_SignedCurveLUT, built by
// MP_calcSignedCurveLUT). Same sampling and refusals as the image view.
void MP_RenderWeightMapView(float W, float H, float S, float Ws, float x0, float y0, float x1, float y1,
                            const uint16_t* weights, const int16_t* ghosts, uint32_t* output);
// The magnifier: the nx x ny display pixels of `block` as a grid of cells of
// (W / nx) x (H / ny) with grey 46 borders, the centre cell's border and the
// outer frame white. The output has a stride of W pixels.
void MP_RenderMagnifierView(int W, int H, int nx, int ny, const uint32_t* block, uint32_t* output);

// The translucent round brush overlay, w x h, kept in an engine-owned buffer
// and rebuilt only when an argument changes. A size of 0 or less draws
// nothing; when the buffer cannot be allocated no image is kept.
void MP_RenderBrushImage(int w, int h, int red, int green, int blue, float opacity);
// The brush image of the last successful MP_RenderBrushImage (w x h pixels,
// stride w), null when there is none.
const uint32_t* MP_GetBrushImage();

// ---- the histogram image ----------------------------------------------------

// The red, green, blue and luminance histograms of a w x h RGB48 image drawn
// with a dotted grid into a W x H ARGB32 image of row stride S (W bins): the
// grid of fifths when fullGrid is 1, only the frame lines otherwise. Returns
// MP_SUCCESS when drawn, MP_ZEROPOINTER when the output (nothing drawn) or the
// source (background and grid drawn) is null, MP_OUTOFMEMORY when a work array
// cannot be had (after the grid). A width or height of 0 or less, or a stride
// below W, draws nothing.
int MP_DrawHistogram(const uint16_t* source, uint32_t* output, int stride, int sourceWidth, int sourceHeight,
                     int width, int height, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                     bool cumulative, int fullGrid);
// One curve segment: min(H, length) opaque pixels from (x0, y0) towards
// (x1, y1); positions outside W x H are skipped. MP_ZEROPOINTER on a null output.
int MP_DrawLineARGB32(uint32_t* output, int stride, int width, int height, float x0, float y0, float x1, float y1,
                      int red, int green, int blue);

// The histogram's steps on arrays of W + 1 bins, for the drawing above and
// its tests. Counting samples every max(4, h / 150)-th row and max(4, w / 150)-th
// column into the four arrays (they are not cleared); returns the number of
// sampled pixels.
int MP_CountHistogram(const uint16_t* source, int sourceWidth, int sourceHeight, int width, int32_t* red,
                      int32_t* green, int32_t* blue, int32_t* luminance);
// The smoothing radius of W bins: 0 below 50, else max(1, W / 150).
int MP_HistogramSmoothingRadius(int width);
// Box average of 64 x count over 2r + 1 bins, ends clamped; work holds W entries.
void MP_SmoothHistogram(int32_t* bins, int32_t* work, int width, int radius);
// Running sum over bins 0..W-1.
void MP_CumulateHistogram(int32_t* bins, int width);
