/*
 * Turns each used shape set of a parameter slot into lookup tables and evaluates pixel opacity
 * from them. MP_prepareGeometry fills, per set, a radial profile (rebuilt only when edge, shape or
 * intensity change), fixed-point column and row weights and the run of inside columns, plus
 * per-row lists of additive and subtractive sets. All of this is file-level state read by the
 * later calls. MP_geometryRow picks a row record, and the opacity functions add column and row
 * weight, look up the profile, and subtract the strongest subtractive value from the strongest
 * additive one.
 */
#include "MP_AreaMasks.h"

#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
// One set as prepared for the current call, in pixel units.
struct PreparedSet
{
    float invWidth = 0.0f;  // 1 / sx
    float invHeight = 0.0f; // 1 / sy
    float edge = 0.0f;      // h
    float shape = 0.0f;     // t
    float intensity = 0.0f;
    float centerX = 0.0f; // cx
    float centerY = 0.0f; // cy
};

// The edge, shape and intensity the set's profile table was last built from; preparation skips the
// rebuild when all three match.
struct ProfileCache
{
    float edge = 0.0f;
    float shape = 0.0f;
    float intensity = 0.0f;
};

// Column weights X at [0, capacity), row weights Y at [capacity, 2 capacity).
int32_t* weights[MP_MAX_GEOMETRYSETS] = {};
// Entries in each half of weights[s]: the larger of width and height at allocation. The row half
// starts at this offset, not at the current width.
int weightCapacity[MP_MAX_GEOMETRYSETS] = {};
float* profiles[MP_MAX_GEOMETRYSETS] = {};
ProfileCache profileCache[MP_MAX_GEOMETRYSETS];

// Per row: 32 positive indices, 32 negative indices, then the two counts.
constexpr int rowRecord = 2 * MP_MAX_GEOMETRYSETS + 2;
uint8_t* rowLists = nullptr;
int rowCapacity = 0;

PreparedSet prepared[MP_MAX_GEOMETRYSETS];
// Per set the columns [first, last] whose weight lies inside the shape; the
// distance grows away from the centre, so they are one run (whole width in
// panorama mode, where the run may wrap).
int spanFirst[MP_MAX_GEOMETRYSETS];
int spanLast[MP_MAX_GEOMETRYSETS];
// Used sets of the last preparation. It stays 0 after any early return, and 0 makes every opacity
// 1.
int preparedNeeded = 0;
// Sets of mode 1 and mode 2. A set with any other nonzero mode counts as used but joins neither
// list, so it never affects opacity.
int addIdx[MP_MAX_GEOMETRYSETS];
int addAm = 0;
int subIdx[MP_MAX_GEOMETRYSETS];
int subAm = 0;
int preparedWidth = 0;
int preparedHeight = 0;

// Context of the table bands: the set being built.
struct SetJob
{
    int set = 0;
    int width = 0;
    int height = 0;
    bool panorama = false;
};

void profileBand(TaskFuncParams task)
{
    const SetJob& job = *static_cast<const SetJob*>(task.context);
    const PreparedSet& s = prepared[job.set];
    float* table = profiles[job.set];
    // Entry k samples the profile at k / (size − 1) in 0..1. Entry 0 holds the full intensity and,
    // for a positive edge, the last entry holds 0.
    const float invR = 1.0f / (s.shape * MP_GEOMETRY_SHARPNESS_EXP + 0.92f);
    for (int k = task.ystart; k < task.yend; ++k) {
        const float len = float(k) / float(MP_GEOMETRY_PROFILESIZE - 1);
        table[k] = std::pow(1.0f - std::pow(len, invR), s.edge) * s.intensity;
    }
}

// Distance^t in fixed point with 1 at 2^28, so distance 0.5 with t 2 gives 67108864. Distances
// above 1, and NaN, which fails the test, map to twice the weight of 1; a sum of two such weights,
// 2^30, still fits in int32.
inline int32_t fixedWeight(float distance, float t)
{
    if (!(distance <= 1.0f))
        return int32_t(2.0f * 268435456.0f);
    return int32_t(std::pow(distance, t) * 268435456.0f);
}

void columnBand(TaskFuncParams task)
{
    const SetJob& job = *static_cast<const SetJob*>(task.context);
    const PreparedSet& s = prepared[job.set];
    int32_t* x = weights[job.set];
    const float w = float(job.width);
    for (int i = task.ystart; i < task.yend; ++i) {
        const float fx = float(i);
        float d = std::fabs(fx - s.centerX);
        // In panorama mode the image wraps horizontally, so the nearest of the centre's three
        // copies counts: width 1000, centre 950, column 10 gives 60 instead of 940.
        if (job.panorama)
            d = std::min(d, std::min(std::fabs(fx - w - s.centerX), std::fabs(fx + w - s.centerX)));
        x[i] = fixedWeight(d * s.invWidth, s.shape);
    }
}

void rowBand(TaskFuncParams task)
{
    const SetJob& job = *static_cast<const SetJob*>(task.context);
    const PreparedSet& s = prepared[job.set];
    int32_t* y = weights[job.set] + weightCapacity[job.set];
    for (int i = task.ystart; i < task.yend; ++i)
        y[i] = fixedWeight(std::fabs(float(i) - s.centerY) * s.invHeight, s.shape);
}

// Runs after every set's row weights exist. A record keeps only the sets whose row weight alone is
// inside, leaving the column test to the opacity calls.
void rowListBand(TaskFuncParams task)
{
    for (int y = task.ystart; y < task.yend; ++y) {
        uint8_t* rec = rowLists + size_t(y) * rowRecord;
        int n = 0;
        for (int i = 0; i < addAm; ++i) {
            const int s = addIdx[i];
            if (weights[s][weightCapacity[s] + y] <= MP_GEOMETRY_OUTSIDE)
                rec[n++] = uint8_t(s);
        }
        rec[2 * MP_MAX_GEOMETRYSETS] = uint8_t(n);
        n = 0;
        for (int i = 0; i < subAm; ++i) {
            const int s = subIdx[i];
            if (weights[s][weightCapacity[s] + y] <= MP_GEOMETRY_OUTSIDE)
                rec[MP_MAX_GEOMETRYSETS + n++] = uint8_t(s);
        }
        rec[2 * MP_MAX_GEOMETRYSETS + 1] = uint8_t(n);
    }
}

// Splits the entries into bands through MP_MT_RunTableBands. Each band reads the job through
// task.context and its range from ystart and yend.
void runTable(MP_TaskFunc worker, SetJob* job, int entries)
{
    TaskFuncParams task;
    task.context = job;
    MP_MT_RunTableBands(worker, &task, entries);
}

// Largest profile value over the listed sets that cover column x of row y; -1 when none.
inline float coverage(const uint8_t* list, int count, int x, int y)
{
    float a = -1.0f;
    for (int i = 0; i < count; ++i) {
        const int s = list[i];
        int32_t v = weights[s][x];
        // The column weight is tested alone first. Only then is the row weight added, and the
        // summed distance, when inside, indexes the profile through its upper bits (2^28 >> 14 =
        // 16384).
        if (v <= MP_GEOMETRY_OUTSIDE) {
            v += weights[s][weightCapacity[s] + y];
            if (v <= MP_GEOMETRY_OUTSIDE)
                a = std::max(a, profiles[s][v >> 14]);
        }
    }
    return a;
}
} // namespace

// Sizes and counts are reset along with the memory, so the next allocation starts from nothing and
// opacity reads 1 until a new preparation succeeds.
void MP_freeGeometryTables()
{
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        std::free(weights[s]);
        weights[s] = nullptr;
        weightCapacity[s] = 0;
        std::free(profiles[s]);
        profiles[s] = nullptr;
        profileCache[s] = ProfileCache();
    }
    std::free(rowLists);
    rowLists = nullptr;
    rowCapacity = 0;
    preparedNeeded = 0;
    addAm = 0;
    subAm = 0;
    preparedWidth = 0;
    preparedHeight = 0;
}

// Buffers only grow. Each set's weights hold 2 · max(width, height) entries (8000 for 4000 ×
// 3000), and the row lists hold height records. Any failed allocation frees everything, and a size
// of zero or less allocates nothing and succeeds.
int MP_allocGeometryTables(int width, int height)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int size = std::max(width, height);
    for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
        if (weightCapacity[s] < size) {
            std::free(weights[s]);
            weightCapacity[s] = 0;
            weights[s] = static_cast<int32_t*>(std::malloc(2 * size_t(size) * sizeof(int32_t)));
            if (!weights[s]) {
                MP_freeGeometryTables();
                return MP_OUTOFMEMORY;
            }
            weightCapacity[s] = size;
        }
        if (!profiles[s]) {
            profiles[s] = static_cast<float*>(std::malloc(MP_GEOMETRY_PROFILESIZE * sizeof(float)));
            if (!profiles[s]) {
                MP_freeGeometryTables();
                return MP_OUTOFMEMORY;
            }
            profileCache[s] = ProfileCache();
        }
    }
    if (rowCapacity < height) {
        std::free(rowLists);
        rowCapacity = 0;
        rowLists = static_cast<uint8_t*>(std::malloc(size_t(height) * rowRecord));
        if (!rowLists) {
            MP_freeGeometryTables();
            return MP_OUTOFMEMORY;
        }
        rowCapacity = height;
    }
    return MP_SUCCESS;
}

int MP_prepareGeometry(int width, int height, int slot, const MP_Params* params)
{
    // Cleared first, so every early return leaves no mask active.
    preparedNeeded = 0;
    addAm = 0;
    subAm = 0;
    if (!params || slot < 0 || slot >= MP_MAX_PARAMETER)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A cleared slot needs no tables, so it cannot fail for want of memory.
    bool anyUsed = false;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS && !anyUsed; ++i)
        anyUsed = params->p[slot][i * MP_GEOMETRY_SETSIZE + MP_GEOMETRY_MODE] != 0.0f;
    if (!anyUsed)
        return MP_SUCCESS;
    if (MP_allocGeometryTables(width, height) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    preparedWidth = width;
    preparedHeight = height;

    const float* sets = params->p[slot];
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    int used = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        const float* v = sets + i * MP_GEOMETRY_SETSIZE;
        const float mode = v[MP_GEOMETRY_MODE];
        if (mode == 0.0f)
            continue;
        ++used;
        if (mode == 1.0f)
            addIdx[addAm++] = i;
        else if (mode == 2.0f)
            subIdx[subAm++] = i;

        PreparedSet& s = prepared[i];
        // The exponent maps to shape t, linearly from about 1 to 2 for f below 0.5, then as 2 +
        // (8(f − 0.5))², which reaches 18 at f = 1.
        const float f = v[MP_GEOMETRY_EXPONENT] * 0.999f + 0.001f;
        const float g = (f - 0.5f) * 8.0f;
        s.shape = f < 0.5f ? 2.0f * f + 1.0f : g * g + 2.0f;
        // Sharpness 0 gives edge 2; sharpness 1 gives 0.001.
        s.edge = (1.0f - v[MP_GEOMETRY_SHARPNESS]) * 1.999f + 0.001f;
        s.intensity = v[MP_GEOMETRY_INTENSITY];
        // Width and height are fractions of the image, lifted by 0.001 so a fraction of 0 does not
        // divide by zero: 0.5 of 2000 pixels gives 1001 pixels.
        s.invWidth = 1.0f / ((v[MP_GEOMETRY_WIDTH] * 0.999f + 0.001f) * float(width));
        s.invHeight = 1.0f / ((v[MP_GEOMETRY_HEIGHT] * 0.999f + 0.001f) * float(height));
        s.centerX = v[MP_GEOMETRY_CENTERX] * float(width);
        s.centerY = v[MP_GEOMETRY_CENTERY] * float(height);

        SetJob job{i, width, height, panorama};
        ProfileCache& cache = profileCache[i];
        if (cache.edge != s.edge || cache.shape != s.shape || cache.intensity != s.intensity) {
            runTable(profileBand, &job, MP_GEOMETRY_PROFILESIZE);
            // A band the abort flag kept from running leaves the table stale.
            cache = MP_UI_GetAbort() ? ProfileCache() : ProfileCache{s.edge, s.shape, s.intensity};
        }
        runTable(columnBand, &job, width);
        runTable(rowBand, &job, height);
        // Outside panorama mode the run starts empty (first = width, last = −1), and the loop
        // below widens it. A set with no inside column is then skipped by coverageOfRow.
        spanFirst[i] = panorama ? 0 : width;
        spanLast[i] = panorama ? width - 1 : -1;
        for (int x = 0; x < width && !panorama; ++x) {
            if (weights[i][x] <= MP_GEOMETRY_OUTSIDE) {
                spanFirst[i] = std::min(spanFirst[i], x);
                spanLast[i] = x;
            }
        }
    }
    preparedNeeded = used;
    if (used == 0)
        return MP_SUCCESS;
    SetJob none;
    runTable(rowListBand, &none, height);
    // Reports an abort that kept any band from running; preparedNeeded has already been set by
    // then.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int MP_preparedGeometryNeeded() { return preparedNeeded; }

// Clamps y into the prepared rows, and with nothing prepared only y is set. The returned pointers
// point into rowLists and hold until it is reallocated or freed.
MP_GeometryRow MP_geometryRow(int y)
{
    MP_GeometryRow row;
    row.y = std::clamp(y, 0, std::max(0, preparedHeight - 1));
    if (!rowLists || preparedNeeded == 0)
        return row;
    const uint8_t* rec = rowLists + size_t(row.y) * rowRecord;
    row.add = rec;
    row.addCount = rec[2 * MP_MAX_GEOMETRYSETS];
    row.sub = rec + MP_MAX_GEOMETRYSETS;
    row.subCount = rec[2 * MP_MAX_GEOMETRYSETS + 1];
    return row;
}

// Strongest additive profile minus strongest subtractive, set to 0 below MP_GEOMETRY_LOW_CLIPPING
// and capped at 1: add 0.8 and sub 0.3 give 0.5. Where no additive set covers, the base is 1 when
// there are no additive sets at all and 0 otherwise.
float MP_geometryOpacity(int x, const MP_GeometryRow& row)
{
    if (preparedNeeded == 0)
        return 1.0f;
    // Columns beyond the prepared width read as its last one.
    x = std::clamp(x, 0, preparedWidth - 1);
    float a = coverage(row.add, row.addCount, x, row.y);
    const float n = coverage(row.sub, row.subCount, x, row.y);
    if (a < 0.0f)
        a = addAm == 0 ? 1.0f : 0.0f;
    if (n >= 0.0f)
        a -= n;
    if (a < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return a > 1.0f ? 1.0f : a;
}

namespace {
// Largest profile value per column over the listed sets, walking each set's
// own columns only; -1 where none covers.
void coverageOfRow(const uint8_t* list, int count, int y, float* out, int width)
{
    std::fill(out, out + width, -1.0f);
    for (int i = 0; i < count; ++i) {
        const int s = list[i];
        const int32_t rowWeight = weights[s][weightCapacity[s] + y];
        const float* profile = profiles[s];
        const int last = std::min(spanLast[s], width - 1);
        for (int x = spanFirst[s]; x <= last; ++x) {
            int32_t v = weights[s][x];
            if (v <= MP_GEOMETRY_OUTSIDE) {
                v += rowWeight;
                if (v <= MP_GEOMETRY_OUTSIDE)
                    out[x] = std::max(out[x], profile[v >> 14]);
            }
        }
    }
}
} // namespace

// Applies the same rule as MP_geometryOpacity to a whole row, but walks each set only across its
// span. scratch must hold at least min(width, preparedWidth) floats.
void MP_geometryRowOpacities(const MP_GeometryRow& row, float* out, float* scratch, int width)
{
    if (preparedNeeded == 0) {
        std::fill(out, out + width, 1.0f);
        return;
    }
    const int inside = std::min(width, preparedWidth);
    coverageOfRow(row.add, row.addCount, row.y, out, inside);
    coverageOfRow(row.sub, row.subCount, row.y, scratch, inside);
    const float uncovered = addAm == 0 ? 1.0f : 0.0f;
    for (int x = 0; x < inside; ++x) {
        float a = out[x] < 0.0f ? uncovered : out[x];
        if (scratch[x] >= 0.0f)
            a -= scratch[x];
        out[x] = a < MP_GEOMETRY_LOW_CLIPPING ? 0.0f : (a > 1.0f ? 1.0f : a);
    }
    // Columns beyond the prepared width read as its last one.
    for (int x = inside; x < width; ++x)
        out[x] = inside > 0 ? out[inside - 1] : MP_geometryOpacity(x, row);
}

// Uses only x and y, against the last preparation.
float MP_calcGeometryMethodOpacity(int x, int y, int /*width*/, int /*height*/, int /*slot*/,
                                   const MP_Params* /*params*/)
{
    return MP_geometryOpacity(x, MP_geometryRow(y));
}

void MP_calcGeometryMethodBlend(const float base[3], float color[3], float a)
{
    for (int c = 0; c < 3; ++c)
        color[c] = base[c] * (1.0f - a) + color[c] * a;
}

// Per pixel, a grey level (the curve value at the pixel's luminance times the mask, in 14-bit
// fixed point) is mixed into each channel with strength b out of 16384. The area opacity then
// blends that mix with the original channel. Pixels with opacity 0, or strength 0, stay as they
// are.
void MP_calcMaskBlendRows(TaskFuncParams task)
{
    const MP_MaskBlendJob& job = *static_cast<const MP_MaskBlendJob*>(task.context);
    const bool masks = task.params && task.params->geometry_needed != 0;
    const int b = std::clamp(job.strength, 0, 16384);
    for (int y = task.ystart; y < task.yend; ++y) {
        MP_GeometryRow row;
        if (masks)
            row = MP_geometryRow(y);
        const size_t first = size_t(y) * size_t(job.width);
        for (int x = 0; x < job.width; ++x) {
            float a = 1.0f;
            if (masks) {
                a = MP_geometryOpacity(x, row);
                if (a <= 0.0f)
                    continue;
            }
            if (b == 0)
                continue; // the overlay leaves the pixel as it is
            const size_t i = first + size_t(x);
            const float curve = std::clamp(job.curve[job.luminance[i]], 0.0f, 1.0f);
            const int level = curve > 0.0f ? int(curve * 16383.0f) : 0;
            // A curve value of 0.5 gives level 8191, and a mask of 16384 keeps it at 8191.
            const int64_t grey = (int64_t(level) * job.mask[i]) >> 14;
            uint16_t* px = job.image + 3 * i;
            for (int c = 0; c < 3; ++c) {
                const int64_t mixed = (int64_t(b) * grey + int64_t(px[c]) * (16384 - b)) >> 14;
                const float over = float(mixed) * MP_INV65535;
                const float value = (1.0f - a) * float(px[c]) * MP_INV65535 + a * over;
                px[c] = uint16_t(value * 65535.0f);
            }
        }
    }
}
