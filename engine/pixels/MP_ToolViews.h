#pragma once
// The display images of the editing tools: the crop view, the geometry
// painter's view with its area-mask overlay, texture thumbnails, the
// super-resolution compare view and the shadow under subtitle text. They
// follow the view renderers' conventions (MP_ViewRender.h): display pixels
// from the high bytes, the fitted rectangle with bars in the background
// colour, row bands over the thread count with a job record per call.
#include <cstdint>

// The crop view of a w x h image in a W x H view: inside the crop rectangle
// (x0, y0)-(x1, y1), fractions of the image, the colour, outside the dimmed
// grey 16..143. The given outputs receive the fitted rectangle as view
// fractions. With left, top and right all given it only measures. Returns 1;
// 0 with every given output -1 when a buffer is missing or a size is not
// positive.
int MP_RenderCropView(int W, int H, uint32_t* output, int w, int h, const uint16_t* source, float x0, float y0,
                      float x1, float y1, float* left, float* top, float* right, float* bottom);

// The fitted rectangle of a w x h image in a W x H view, computed in float,
// as view fractions. Returns 1; 0 (outputs untouched) for a size not positive.
int MP_CalcGeometryViewRect(int W, int H, int w, int h, float* left, float* top, float* right, float* bottom);

// The geometry painter's view: the image bilinearly fitted into the view; with
// geometry data (copied into parameter slot 0) shown at half brightness with
// the area mask of its active shapes added in white at the overlay opacity
// 0..1. Returns 1; 0 while a calculation runs, or for a missing buffer or a
// size not positive.
int MP_RenderGeometryView(int W, int H, uint32_t* output, int w, int h, const uint16_t* source,
                          const float* geometry, int geometryCount, float opacity);

// The thumbnail of texture slot `slot` (0..1279) by its type: 0 grey from the
// green channel, 1 colour with the magenta key shown as a checkerboard, 2
// colour pressed into 63..191, 3 grey from red and green. Returns 1; 0 for a
// slot outside the table, an empty slot, a missing output or an empty view.
int MP_DrawTextureThumbnail(int W, int H, uint32_t* output, int slot);

// The super-resolution compare window's record, filled by the window.
struct MP_SRCompareRecord
{
    const uint16_t* first = nullptr; // RGB48
    int firstWidth = 0;
    int firstHeight = 0;
    const uint16_t* second = nullptr; // RGB48
    int secondWidth = 0;
    int secondHeight = 0;
    uint32_t* output = nullptr; // ARGB32
    int outputWidth = 0;
    int outputHeight = 0;
    int split = 0; // the split column
    // The source window as fractions of the image; x0 and x1 already doubled
    // in the side-by-side modes.
    float y0 = 0.0f;
    float x0 = 0.0f;
    float y1 = 1.0f;
    float x1 = 1.0f;
    int mode = 0;          // 0, 1 split; 2, 3 side by side
    int interpolation = 0; // 1 bilinear, otherwise nearest
};
// Returns MP_SUCCESS; MP_ZEROPOINTER when the record, its output or either
// image is missing or a size is not positive.
int MP_RenderSRCompareView(const MP_SRCompareRecord* record);

// Darkens the image around the text of a mask that covers the area [areaLeft,
// areaRight) x [areaTop, areaBottom) (mask pixel (x - areaLeft, y - areaTop)
// belongs to image pixel (x, y); a non-zero first channel is text): every
// pixel within 5 pixels of the text box keeps the share of non-text pixels of
// its 11 x 11 mask window. Text pixels are unchanged. Nothing happens without
// the image or the mask.
void MP_PaintTextShadow(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                        int textLeft, int textRight, int textTop, int textBottom, int areaLeft, int areaRight,
                        int areaTop, int areaBottom);
