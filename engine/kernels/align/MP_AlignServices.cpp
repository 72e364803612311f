#include "MP_AlignServices.h"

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

void MP_StampBrushToMask16(int, int, float, float, uint16_t*, float, float) {}
void MP_SmoothBrushMask16(int, int, float, float, uint16_t*, float) {}

