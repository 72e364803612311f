#pragma once
// The alignment engine's routines that the series' jobs call. The searches
// (MP_AlignScroll.cpp, MP_AlignRotateZoom.cpp, MP_AlignDetail.cpp), the
// exposure matching (MP_ExposureMatch.cpp) and the merge-record rows and map
// scaling (MP_MergeRows.cpp) are complete. The ghost-map stamping is not built
// yet: until it is, it leaves its maps untouched and reports 0 stamps.
// Pointer and memory checks already give the codes callers rely on.

#include "engine/core/MP_Params.h"

#include <cstdint>
#include <vector>

// The HDR calculation's record of one run. The row routines read its inputs
// and write rows of its outputs; the record lives in the caller's frame.
struct MP_MergePlanes
{
    const uint16_t* image = nullptr;  // RGB48
    const uint16_t* weight = nullptr; // 16-bit weight map
    const int16_t* ghost = nullptr;   // signed 16-bit ghost map
};
struct MP_HDRMergeRecord
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<MP_MergePlanes> planes; // one triple per active exposure, the first exposure first
    const uint16_t* reference = nullptr;
    uint16_t* output = nullptr;
    int16_t* outputPlane = nullptr;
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

// The rotation and zoom searches. Each tries a grid of centres about the
// image centre (MP_align_rotate_* / MP_align_zoom_* presets), warps the
// exposure by the best angle or factor and keeps the warp when it raises the
// bitmap equality enough. Codes and scratch as for the shift search. The
// crop bounds are those the caller set; on success the rotation narrows them
// to the rotated corners, the zoom (only for a factor above 1) to the
// magnified source rectangle. pass counts from 1 and matters only with pass
// reduction; interpolation > 0 samples bilinearly.
int MP_AlignRotate(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                   int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                   int* bottom, const uint8_t* masterBitmap);
int MP_AlignZoom(int pass, int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                 int height, int interpolation, float* before, float* after, int* left, int* top, int* right,
                 int* bottom, const uint8_t* masterBitmap);
// The measures of the two searches: the share of sampled master bitmap
// pixels that equal the exposure bitmap at the rotated (zoomed) position
// about (cx, cy). With a threshold above 0 a measure may stop early once it
// cannot reach the threshold (the rotation's only with
// MP_align_rotate_singleskip). 0 when no sample lands inside the exposure.
float MP_CalcRotationEquality(const uint8_t* masterBitmap, const uint8_t* exposureBitmap, int width, int height,
                              float angle, float cx, float cy, float threshold);
float MP_CalcZoomEquality(const uint8_t* masterBitmap, const uint8_t* exposureBitmap, int width, int height,
                          float zoom, float cx, float cy, float threshold);

// The mesh alignment: n x n control points (n from the block size B, 2..101)
// each moved to where a diamond patch of the master bitmap matches the
// exposure's bitmap best (at least a share f of it), the displacements
// smoothed, and the exposure warped triangle by triangle. q (0..1) sets the
// patch size, rf the search radius. No crop bounds: the border stays put.
// Codes and scratch as for the shift search.
int MP_AlignDetail(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                   int interpolation, float q, float rf, int B, float f, float* before, float* after,
                   const uint8_t* masterBitmap);
// The fine mesh: MP_AlignDetail with q 0, rf 0, B 10 and f 0.9.
int MP_AlignMikro(int group, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                  int interpolation, float* before, float* after, const uint8_t* masterBitmap);

// Values the mesh alignment derives from its arguments.
struct MP_MeshLayout
{
    int points;     // n, control points per side
    int halfSize;   // T, template half size
    int radius;     // search radius in pixels
    float minEqual; // f after clamping
};
MP_MeshLayout MP_CalcMeshLayout(int width, int height, float q, float rf, int B, float f);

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

// Brings the image and its preview to the target weighted mean luminance:
// by a re-exposure found on a quarter-size copy of the preview (at most seven
// halving trials), or by a linear gain found in a scan of steps 1000, 100, 10,
// 1 over k = 0..10000. 0, or -1 (nothing changed) when the work copies cannot
// be allocated; null images give MP_ZEROPOINTER.
int MP_MatchExposureReExpose(int width, int height, int previewWidth, int previewHeight, float current,
                             float target, uint16_t* image, uint16_t* preview);
int MP_MatchExposureGain(int width, int height, int previewWidth, int previewHeight, float current, float target,
                         uint16_t* image, uint16_t* preview);

// Single-threaded exposure routines of the matching (source and destination
// may be the same buffer; only p[0][0] and p[1][0] are read). The
// re-exposure equals MP_calcPixelReExposePicture word for word; the gain is
// 1/11..11 for p[1][0] in 0..1 (0.5 copies). MP_OUTOFMEMORY when the table
// cannot be had.
int MP_ReExposeRGB48(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                     int bytesPerPixelOut, const MP_Params* params);
int MP_ApplyExposureGainRGB48(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// The weighted mean luminance 0..1 the gain of p[1][0] would give.
float MP_GetExposureGainLuminance(int width, int height, const uint16_t* image, const MP_Params* params);

void MP_StampBrushToMask16(int width, int height, float x, float y, uint16_t* map, float radius, float strength);
void MP_SmoothBrushMask16(int width, int height, float x, float y, uint16_t* map, float radius);

// Row routines over the merge record, rows [firstRow, endRow). The blend and
// the luminance map read the first exposure triple only.
// Weighted blend of the exposures into the output (weight floor 32, ghost
// map through the signed curve table).
void MP_BlendMergeRows(MP_HDRMergeRecord* record, int firstRow, int endRow);
// Calls MP_BlendMergeRows only when the record has an output.
void MP_BlendMergeRowsIfOutput(MP_HDRMergeRecord* record, int firstRow, int endRow);
// The weight plane: 0xFFFF in every sample with invert set, 0 without.
void MP_CalcMergeWeightRows(MP_HDRMergeRecord* record, int firstRow, int endRow, int invert);
// False colours of the mean of the first image's three channels: a 256-entry
// ramp magenta, blue, cyan, green, yellow, red, written to the output.
void MP_CalcLuminanceMapRows(MP_HDRMergeRecord* record, int firstRow, int endRow);

// The signed 16-bit twin of MP_CropAndScaleRGB48 (same argument order): the
// mean of the (2hx + 1) x (2hy + 1) source window around every sampled
// position (0 for a window wholly outside the source). Single-threaded, so
// jobs may call it at once; nothing is written for a null pointer or a target
// size not above 0.
void MP_CropAndScaleGrey16(float targetWidth, float targetHeight, float targetStride, float sourceWidth,
                           float sourceHeight, float x0, float y0, float x1, float y1, const int16_t* source,
                           int16_t* target);
