#include "MP_AlignServices.h"

#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
int searchResult(const uint16_t* reference, const uint16_t* image, const uint8_t* referenceBitmap, float* before,
                 float* after)
{
    if (before)
        *before = 0.0f;
    if (after)
        *after = 0.0f;
    if (!reference || !image)
        return MP_ZEROPOINTER;
    if (!referenceBitmap)
        return MP_OUTOFMEMORY;
    return MP_NOIMPROVEMENT;
}

void fullRect(int width, int height, int* left, int* top, int* right, int* bottom)
{
    if (left)
        *left = 0;
    if (top)
        *top = 0;
    if (right)
        *right = width;
    if (bottom)
        *bottom = height;
}
} // namespace

int MP_AlignRotate(int, int, void*, const uint16_t* reference, uint16_t* image, int width, int height, int, float,
                   float, float, float* before, float* after, int* left, int* top, int* right, int* bottom,
                   const uint8_t* referenceBitmap)
{
    fullRect(width, height, left, top, right, bottom);
    return searchResult(reference, image, referenceBitmap, before, after);
}

int MP_AlignZoom(int, int, void*, const uint16_t* reference, uint16_t* image, int width, int height, int, float,
                 float, float, float* before, float* after, int* left, int* top, int* right, int* bottom,
                 const uint8_t* referenceBitmap)
{
    fullRect(width, height, left, top, right, bottom);
    return searchResult(reference, image, referenceBitmap, before, after);
}

int MP_AlignScrollSearch(int, void*, const uint16_t* reference, uint16_t* image, int, int, int, float, float, int,
                         float, float* before, float* after, const uint8_t* referenceBitmap)
{
    return searchResult(reference, image, referenceBitmap, before, after);
}

int MP_AlignScrollMicro(int, void*, const uint16_t* reference, uint16_t* image, int, int, int, float* before,
                        float* after, const uint8_t* referenceBitmap)
{
    return searchResult(reference, image, referenceBitmap, before, after);
}

void MP_CalcDeGhostReferenceMTB(const uint16_t*, uint8_t* bitmap, int width, int height, float* lower, float* upper)
{
    if (bitmap && width > 0 && height > 0)
        std::memset(bitmap, 1, size_t(width) * size_t(height));
    if (lower)
        *lower = 0.5f;
    if (upper)
        *upper = 0.5f;
}

void MP_CalcDeGhostReferenceMTBLocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                     float* upper)
{
    MP_CalcDeGhostReferenceMTB(image, bitmap, width, height, lower, upper);
}

int MP_CalcDeGhostWeights(int, int, int, int, const uint16_t* preview, const uint8_t* referenceBitmap,
                          uint16_t* previewMap, uint16_t* fullMap, float)
{
    if (!preview || !referenceBitmap || !previewMap || !fullMap)
        return -1;
    return 0;
}

int MP_OptimizeLatitudeExposure(int, int, int, int, float, float, uint16_t* image, void*, uint16_t* preview, void*)
{
    return image && preview ? MP_SUCCESS : MP_ZEROPOINTER;
}

int MP_OptimizeLatitudeExposureScan(int width, int height, int previewWidth, int previewHeight, float luminance,
                                    float targetLuminance, uint16_t* image, void* unused1, uint16_t* preview,
                                    void* unused2)
{
    return MP_OptimizeLatitudeExposure(width, height, previewWidth, previewHeight, luminance, targetLuminance, image,
                                       unused1, preview, unused2);
}

void MP_StampBrushToMask16(int, int, float, float, uint16_t*, float, float) {}
void MP_SmoothBrushMask16(int, int, float, float, uint16_t*, float) {}

void MP_CalcMergeRows(MP_CalcContext*, int, int) {}
void MP_CalcMapRows(MP_CalcContext*, int, int, int) {}

void MP_CalcLuminanceMapRows(MP_CalcContext* c, int first, int end)
{
    if (!c || !c->image || !c->output || c->width <= 0)
        return;
    // Six corner colours, 51 steps between neighbours: 5 x 51 + 1 = 256 steps.
    static const int corners[6][3] = {{255, 0, 255}, {0, 0, 255}, {0, 255, 255},
                                      {0, 255, 0},   {255, 255, 0}, {255, 0, 0}};
    first = std::max(0, first);
    end = std::min(c->height, end);
    for (int y = first; y < end; ++y) {
        const size_t row = size_t(y) * size_t(c->width) * 3;
        const uint16_t* s = c->image + row;
        uint16_t* d = c->output + row;
        for (int x = 0; x < c->width; ++x, s += 3, d += 3) {
            const int level = ((int(s[0]) + int(s[1]) + int(s[2])) / 3) >> 8; // 0..255
            const int segment = std::min(4, level / 51);
            const int t = level - segment * 51; // 0..51
            for (int k = 0; k < 3; ++k) {
                const int a = corners[segment][k];
                const int b = corners[segment + 1][k];
                const int v = a + (b - a) * t / 51;
                d[k] = uint16_t(v * 257);
            }
        }
    }
}

void MP_CropAndScaleGrey16(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                           float y1, const uint16_t* src, uint16_t* dst)
{
    const int w = int(tw), h = int(th), pitch = int(tpitch), srcW = int(sw), srcH = int(sh);
    if (!src || !dst || w <= 0 || h <= 0 || pitch < w || srcW <= 0 || srcH <= 0)
        return;
    const float scaleX = (x1 - x0) / tw;
    const float scaleY = (y1 - y0) / th;
    if (scaleX == 1.0f && scaleY == 1.0f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = int(x0) + x, sy = int(y0) + y;
                dst[size_t(y) * size_t(pitch) + size_t(x)] =
                    (sx >= 0 && sx < srcW && sy >= 0 && sy < srcH) ? src[size_t(sy) * size_t(srcW) + size_t(sx)] : 0;
            }
        return;
    }
    for (int y = 0; y < h; ++y) {
        const MP_BoxSpan rows = MP_calcBoxSpan(y, scaleY, y0, srcH);
        for (int x = 0; x < w; ++x) {
            const MP_BoxSpan cols = MP_calcBoxSpan(x, scaleX, x0, srcW);
            double sum = 0.0, weight = 0.0;
            for (int sy = rows.first; sy <= rows.last; ++sy) {
                const float wy = MP_BoxWeight(rows, sy);
                for (int sx = cols.first; sx <= cols.last; ++sx) {
                    const double wxy = double(wy) * double(MP_BoxWeight(cols, sx));
                    sum += wxy * double(src[size_t(sy) * size_t(srcW) + size_t(sx)]);
                    weight += wxy;
                }
            }
            const double v = weight > 0.0 ? sum / weight + 0.5 : 0.0;
            dst[size_t(y) * size_t(pitch) + size_t(x)] = uint16_t(std::clamp(v, 0.0, 65535.0));
        }
    }
}
