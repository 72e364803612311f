#pragma once
// The alignment engine's routines that the series' jobs call. The shift
// search is complete (MP_AlignScroll.cpp). The other searches,
// the ghost-map stamping, the latitude optimisation and the merge passes are
// not built yet: until they are, each search and stamp leaves its image and
// maps untouched and reports that it found nothing to do (a search:
// MP_NOIMPROVEMENT with both equalities 0; a ghost map: 0 stamps; a latitude
// optimisation: nothing to change). Pointer and memory checks already give
// the codes callers rely on. The grey preview scaling and the false-colour
// luminance map are complete.

#include <cstdint>

// The calculation context of the series' row jobs: the size, the first active
// exposure's RGB48 image and the RGB48 destination.
struct MP_CalcContext
{
    int width = 0;
    int height = 0;
    const uint16_t* image = nullptr;
    uint16_t* output = nullptr;
};

// The shift search: finds the offset (within radiusFactor x
// MP_align_scroll_radius of the mean side) at which the exposure's bitmap best
// matches the master bitmap and shifts the exposure when that raises the
// equality enough. 0 aligned, MP_OUTOFMEMORY (also a null master bitmap),
// MP_ZEROPOINTER, MP_NOINFORMATION, MP_NOALIGNNEEDED or MP_NOIMPROVEMENT; the
// exposure changes only on success. The crop bounds start as the full image
// and on success become the shifted rectangle (it may reach outside).
// scratch: 8 x width x height bytes, or null for an own allocation.
int MP_AlignScroll(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                   float radiusFactor, float* before, float* after, int* left, int* top, int* right, int* bottom,
                   const uint8_t* masterBitmap);
int MP_AlignRotate(int pass, int group, void* scratch, const uint16_t* reference, uint16_t* image, int width,
                   int height, int interpolation, float unused1, float unused2, float unused3, float* before,
                   float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap);
int MP_AlignZoom(int pass, int group, void* scratch, const uint16_t* reference, uint16_t* image, int width,
                 int height, int interpolation, float unused1, float unused2, float unused3, float* before,
                 float* after, int* left, int* top, int* right, int* bottom, const uint8_t* referenceBitmap);
int MP_AlignScrollSearch(int group, void* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                         int interpolation, float quality, float radius, int gridSize, float minEquality,
                         float* before, float* after, const uint8_t* referenceBitmap);
int MP_AlignScrollMicro(int group, void* scratch, const uint16_t* reference, uint16_t* image, int width, int height,
                        int interpolation, float* before, float* after, const uint8_t* referenceBitmap);

// Three-level reference bitmap of the image (0 below, 1 between, 2 above the
// thresholds); until the bitmaps are built every byte reads 1 (undecided) and
// both shares are 0.5.
void MP_CalcDeGhostReferenceMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                float* upper);
void MP_CalcDeGhostReferenceMTBLocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                     float* upper);
// 1 stamped, 0 nothing stamped, -1 no memory (a null buffer).
int MP_CalcDeGhostWeights(int bitmapWidth, int bitmapHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                          const uint8_t* referenceBitmap, uint16_t* previewMap, uint16_t* fullMap, float strength);

// 0, or MP_ZEROPOINTER for a missing image.
int MP_OptimizeLatitudeExposure(int width, int height, int previewWidth, int previewHeight, float luminance,
                                float targetLuminance, uint16_t* image, void* unused1, uint16_t* preview,
                                void* unused2);
int MP_OptimizeLatitudeExposureScan(int width, int height, int previewWidth, int previewHeight, float luminance,
                                    float targetLuminance, uint16_t* image, void* unused1, uint16_t* preview,
                                    void* unused2);

void MP_StampBrushToMask16(int width, int height, float x, float y, uint16_t* map, float radius, float strength);
void MP_SmoothBrushMask16(int width, int height, float x, float y, uint16_t* map, float radius);

// Row passes over a context, rows [first, end).
void MP_CalcMergeRows(MP_CalcContext* context, int first, int end);
void MP_CalcMapRows(MP_CalcContext* context, int first, int end, int flag);
// False colours of the mean of the image's three channels: a 256-step ramp
// magenta, blue, cyan, green, yellow, red, written to the output.
void MP_CalcLuminanceMapRows(MP_CalcContext* context, int first, int end);

// The Grey16 twin of MP_CropAndScaleRGB48 (same argument order): a copy at
// 1:1, a box average otherwise. Single-threaded, so jobs may call it at once.
void MP_CropAndScaleGrey16(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                           float y1, const uint16_t* src, uint16_t* dst);
