#pragma once
// Area masks: up to 32 soft-edged shapes of one parameter slot limit where an
// operator's effect applies. Positive sets add area, negative sets cut it out.
// The CPU path prepares per-set tables once per kernel call so that the
// opacity of a pixel costs a few integer reads per set.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"

#include <cstdint>

// Values of one set of 8 floats in the geometry slot.
enum MP_GeometrySetValue {
    MP_GEOMETRY_MODE = 0,
    MP_GEOMETRY_WIDTH = 1,
    MP_GEOMETRY_HEIGHT = 2,
    MP_GEOMETRY_SHARPNESS = 3,
    MP_GEOMETRY_EXPONENT = 4,
    MP_GEOMETRY_INTENSITY = 5,
    MP_GEOMETRY_CENTERX = 6,
    MP_GEOMETRY_CENTERY = 7,
};
constexpr int MP_GEOMETRY_SETSIZE = 8;
constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;
constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;
constexpr int MP_GEOMETRY_PROFILESIZE = 16384;
// Weights are distances^t in units of 2^-28; above this a column or row lies
// outside the shape.
constexpr int32_t MP_GEOMETRY_OUTSIDE = 0xfffffff;

// Grows the per-set weight arrays to max(W, H) entries each way and the row
// lists to H rows. Returns MP_OUTOFMEMORY (tables freed) when that fails.
int MP_allocGeometryTables(int width, int height);
// Frees every area-mask table and resets the sizes to 0.
void MP_freeGeometryTables();

// Prepares the sets of slot `slot` for one kernel call at width x height. The
// record is only read: the converted sets, the positive and negative index
// lists and the count of used sets live in the engine's tables. Returns
// MP_SUCCESS, MP_OUTOFMEMORY or MP_ZEROPOINTER.
int MP_prepareGeometry(int width, int height, int slot, const MP_Params* params);
// The number of used sets of the last preparation (0: no masks).
int MP_preparedGeometryNeeded();

// The prepared lists of one image row, for callers that walk a row.
struct MP_GeometryRow
{
    int y = 0;
    const uint8_t* add = nullptr;
    int addCount = 0;
    const uint8_t* sub = nullptr;
    int subCount = 0;
};
MP_GeometryRow MP_geometryRow(int y);
// Area-mask opacity 0..1 of column x of a prepared row.
float MP_geometryOpacity(int x, const MP_GeometryRow& row);
// The same for columns 0..width-1 at once into out; scratch holds width
// floats. Walks each shape's own columns only, for callers that need a whole row.
void MP_geometryRowOpacities(const MP_GeometryRow& row, float* out, float* scratch, int width);

// Area-mask opacity 0..1 of pixel (x, y) from the last preparation. Width,
// height, slot and record are not read on the CPU (the device form uses them).
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, const MP_Params* params);
// color = base * (1 - a) + color * a, per channel.
void MP_calcGeometryMethodBlend(const float base[3], float color[3], float a);

// Job of the mask-overlay row worker. strength is 0..16384 for 0..1.
struct MP_MaskBlendJob
{
    int strength = 0;
    int geometrySlot = -1;
    int width = 0;
    int height = 0;
    uint16_t* image = nullptr;           // RGB48, changed in place
    const uint16_t* luminance = nullptr; // one sample per pixel
    const uint16_t* mask = nullptr;      // one sample per pixel
    const float* curve = nullptr;        // 65536 entries
};
// Mask-overlay rows: task.context points to an MP_MaskBlendJob, task.params to
// the record (its geometry_needed decides whether area masks apply; they must
// have been prepared).
void MP_calcMaskBlendRows(TaskFuncParams task);
