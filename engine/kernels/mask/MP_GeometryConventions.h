#pragma once
// What the geometry kernels share beyond the driver frame: the inside test,
// the zoom factors, positions in pixels, the sine-table look-up, and the row
// workers of kernels whose pixel is one bilinear sample at a mapped position.
// All mapping arithmetic is single precision in the order written. Private to
// the geometry sources.

#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/pixels/MP_SamplerSpan.h"
#include "engine/pixels/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace mp_geometry {

using mp_artistic::KernelJobContext;

// A source position is inside when 0 <= sx < W and 0 <= sy < H.
inline bool inside(float sx, float sy, float w, float h) { return sx >= 0.0f && sx < w && sy >= 0.0f && sy < h; }
// The lens correction keeps one more pixel clear: 0 <= sx < W - 1, 0 <= sy < H - 1.
inline bool insideLens(float sx, float sy, float w, float h)
{
    return sx >= 0.0f && sx < w - 1.0f && sy >= 0.0f && sy < h - 1.0f;
}

// Distances from the centre scale by 0.9995 / z in the rotation-like kernels
// (Horizon, Rotate, AddFrame, Twirl), so they enlarge slightly even at zoom 1,
// and by 1 / z in the others.
inline float rotationZoom(float z) { return (1.0f / z) * 0.9995f; }
inline float plainZoom(float z) { return 1.0f / z; }
// A position fraction of a side in pixels.
inline float toPixels(float fraction, float size) { return size * fraction; }

// The sine table holds sin(2 pi i / 65535); an angle is looked up at
// int(theta x 10430.378), sine at the low 16 bits of the index and cosine
// 16384 entries on (two's complement for negative indices).
// A table index is taken as the low 16 bits of a 64-bit conversion, which
// equals the low bits of int(...) wherever that is defined (also far outside
// the int range); a value that is not a number looks up entry 0.
inline int tableIndex16(float v)
{
    if (!(std::fabs(v) < 9.0e18f))
        return 0;
    return int(int64_t(v) & 0xFFFF);
}
inline int angleIndex(float theta) { return tableIndex16(theta * 10430.378f); }
inline float sineAt(const float* table, int index) { return table[index & 0xFFFF]; }
inline float cosineAt(const float* table, int index) { return table[(index + 16384) & 0xFFFF]; }

inline void black(uint16_t* dst) { dst[0] = dst[1] = dst[2] = 0; }

// Samples outside the image: black (the usual rule) or wrapped round both
// edges without an inside test (Offset).
enum class Outside { Black, Wrap };

// Rows of a kernel whose pixel is the bilinear sample at map(x, sx, sy); Map
// is built once per row (Map(context, y)) and returns false for a pixel that
// is black whatever the position. A map that can place a run of pixels at
// once (never black) says so with positions(x0, n, sx, sy), giving the floats
// of map(x, ...) for x0 .. x0 + n - 1. The plain worker stores the integer
// sample, the blend worker hands the float sample to the frame's blend step.
//
// The plain worker walks its band in tiles of mappedTile x mappedTile output
// pixels, so that the source rows a turned or sheared tile reads stay in the
// cache, and samples each tile row as one span (MP_SamplerSpan.h). Every
// pixel is computed on its own, so the tiles change no result.
constexpr int mappedTile = 64;

// Whether the walk may take tiles and spans: every source offset fits the
// span's 32-bit arithmetic.
inline bool mappedSpans(const KernelJobContext& c)
{
    return int64_t(c.width) * int64_t(c.height) * 3 < (int64_t(1) << 31);
}

// A map that carries a running value from one column to the next (built at
// column 0, called for 0, 1, 2, ... in order) says so with
// `static constexpr bool runsAlongRow = true`; its rows are walked whole, in
// spans of mappedTile pixels, instead of in tiles.
template <class Map>
constexpr bool runsAlongRow()
{
    if constexpr (requires { Map::runsAlongRow; })
        return Map::runsAlongRow;
    else
        return false;
}

// Output pixels tx .. tx + n - 1 of row y (n <= mappedTile) as one span.
template <class Map>
MP_ART_INLINE void mappedSpan(const KernelJobContext& c, const Map& map, int y, int tx, int n)
{
    float sx[mappedTile], sy[mappedTile];
    if constexpr (requires { map.positions(tx, n, sx, sy); })
        map.positions(tx, n, sx, sy);
    else
        for (int k = 0; k < n; ++k)
            if (!map(tx + k, sx[k], sy[k]))
                sx[k] = std::numeric_limits<float>::quiet_NaN();
    MP_sampleBilinearSpanRGB16(sx, sy, n, c.width, c.height, c.source,
                               c.target + (size_t(y) * size_t(c.width) + size_t(tx)) * 3);
}

template <class Map>
void mappedRowSpans(const KernelJobContext& c, int ystart, int yend)
{
    for (int y = ystart; y < yend; ++y) {
        const Map map(c, y);
        for (int tx = 0; tx < c.width; tx += mappedTile)
            mappedSpan(c, map, y, tx, std::min(mappedTile, c.width - tx));
    }
}

// A map whose source column depends on the output column alone, and whose
// source row and answer (black or not) on the output row alone, says so with
// `static constexpr bool separable = true`. Its rows blend the two source
// rows once along the whole row and then each output pixel across its two
// columns: the blend order of the samplers (down the columns, then across),
// with the same integer arithmetic, so the results are the same.
template <class Map>
constexpr bool separableMap()
{
    if constexpr (requires { Map::separable; })
        return Map::separable;
    else
        return false;
}

// A run of output columns of a separable map that lie all inside the source
// or all outside it.
struct SeparableRun
{
    int start, end;
    bool inside;
};

// The row buffers of a band of a separable map, kept by each worker thread
// between bands and calls: freeing them after every band made the allocator
// hand their pages back to the system and fault them in again, and each such
// hand-back stalls every thread of the program for a moment.
struct SeparableBuffers
{
    std::vector<MP_ColumnPair> cols;
    // One int beyond the last pixel for the across step's four-sample reads.
    std::vector<int32_t> blended;
    // At most one run per column.
    std::vector<SeparableRun> runs;

    // False when they cannot grow to `width` pixels.
    bool fit(int width)
    {
        const size_t n = size_t(width);
        try {
            if (cols.size() < n)
                cols.resize(n);
            if (blended.size() < n * 3 + 1)
                blended.resize(n * 3 + 1);
            if (runs.size() < n)
                runs.resize(n);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
};

inline SeparableBuffers& separableBuffers()
{
    static thread_local SeparableBuffers buffers;
    return buffers;
}

// Returns false when its buffers cannot be had (the caller walks the tiles).
template <class Map>
bool mappedSeparable(const KernelJobContext& c, int ystart, int yend)
{
    const int width = c.width, height = c.height;
    SeparableBuffers& buffers = separableBuffers();
    if (!buffers.fit(width))
        return false;
    MP_ColumnPair* cols = buffers.cols.data();
    int32_t* blended = buffers.blended.data();
    SeparableRun* runs = buffers.runs.data();
    int runCount = 0;
    const float w = float(width), h = float(height);
    {
        const Map map(c, ystart);
        for (int x = 0; x < width; ++x) {
            float sx, sy;
            map(x, sx, sy);
            const bool in = sx >= 0.0f && sx < w;
            if (in) {
                const mp_sampler::Axis ax = mp_sampler::clampAxis(sx, width);
                cols[x] = {ax.i0 * 3, ax.i1 * 3, mp_sampler::fractionWeight(ax.frac)};
            }
            if (runCount == 0 || runs[runCount - 1].inside != in)
                runs[runCount++] = {x, x + 1, in};
            else
                runs[runCount - 1].end = x + 1;
        }
    }
    blended[size_t(width) * 3] = 0;
    for (int y = ystart; y < yend; ++y) {
        uint16_t* dst = c.target + size_t(y) * size_t(width) * 3;
        const Map map(c, y);
        float sx, sy;
        if (!map(0, sx, sy) || !(sy >= 0.0f && sy < h)) {
            std::memset(dst, 0, size_t(width) * 6);
            continue;
        }
        const mp_sampler::Axis ay = mp_sampler::clampAxis(sy, height);
        MP_blendSourceRows(c.source + size_t(ay.i0) * size_t(width) * 3,
                           c.source + size_t(ay.i1) * size_t(width) * 3, width * 3,
                           mp_sampler::fractionWeight(ay.frac), blended);
        for (int r = 0; r < runCount; ++r) {
            const SeparableRun& run = runs[r];
            uint16_t* out = dst + size_t(run.start) * 3;
            if (run.inside)
                MP_blendAcrossRGB16(blended, cols + run.start, run.end - run.start, out);
            else
                std::memset(out, 0, size_t(run.end - run.start) * 6);
        }
    }
    return true;
}

template <class Map>
void mappedTiles(const KernelJobContext& c, int ystart, int yend)
{
    if constexpr (runsAlongRow<Map>()) {
        mappedRowSpans<Map>(c, ystart, yend);
        return;
    }
    if constexpr (separableMap<Map>()) {
        if (mappedSeparable<Map>(c, ystart, yend))
            return;
    }
    for (int ty = ystart; ty < yend; ty += mappedTile) {
        const int tyEnd = std::min(yend, ty + mappedTile);
        for (int tx = 0; tx < c.width; tx += mappedTile) {
            const int n = std::min(mappedTile, c.width - tx);
            for (int y = ty; y < tyEnd; ++y)
                mappedSpan(c, Map(c, y), y, tx, n);
        }
    }
}

// The untiled per-pixel walk (Offset's wrapped form, and images too large for
// the span's offsets).
template <class Map, Outside O>
void mappedPixels(const KernelJobContext& c, int ystart, int yend)
{
    const float w = float(c.width), h = float(c.height);
    for (int y = ystart; y < yend; ++y) {
        const Map map(c, y);
        uint16_t* dst = c.target + size_t(y) * size_t(c.width) * 3;
        for (int x = 0; x < c.width; ++x, dst += 3) {
            float sx, sy;
            if constexpr (O == Outside::Wrap) {
                map(x, sx, sy);
                int r, g, b;
                MP_sampleBilinearRGB16SeamlessToInt(sx, sy, c.width, c.height, c.source, &r, &g, &b);
                dst[0] = uint16_t(r);
                dst[1] = uint16_t(g);
                dst[2] = uint16_t(b);
            } else if (map(x, sx, sy) && inside(sx, sy, w, h)) {
                MP_sampleBilinearRGB16ToShort(sx, sy, c.width, c.height, c.source, dst);
            } else {
                black(dst);
            }
        }
    }
}

// Off only for comparisons of the tiled walk with the per-pixel one.
inline bool mappedTilesEnabled = true;

template <class Map, Outside O = Outside::Black>
void mappedPlain(TaskFuncParams t)
{
    const auto& c = *static_cast<const KernelJobContext*>(t.context);
    if (O == Outside::Black && mappedTilesEnabled && mappedSpans(c))
        mappedTiles<Map>(c, t.ystart, t.yend);
    else
        mappedPixels<Map, O>(c, t.ystart, t.yend);
}

template <class Map, Outside O = Outside::Black>
void mappedBlend(TaskFuncParams t)
{
    const auto& c = *static_cast<const KernelJobContext*>(t.context);
    const float w = float(c.width), h = float(c.height);
    for (int y = t.ystart; y < t.yend; ++y) {
        const Map map(c, y);
        const MP_GeometryRow lists = mp_artistic::maskRow(c, y);
        const size_t row = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + row;
        uint16_t* dst = c.target + row;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            mp_artistic::blendStep(c, lists, x, src, dst, [&](float E[3]) {
                float sx, sy;
                if constexpr (O == Outside::Wrap) {
                    map(x, sx, sy);
                    MP_sampleBilinearRGB16SeamlessFloat(sx, sy, c.width, c.height, c.source, &E[0], &E[1], &E[2]);
                } else if (map(x, sx, sy) && inside(sx, sy, w, h)) {
                    MP_sampleBilinearRGB16Float(sx, sy, c.width, c.height, c.source, &E[0], &E[1], &E[2]);
                } else {
                    E[0] = E[1] = E[2] = 0.0f;
                }
            });
    }
}

// Fills MP_SharedLUT with the sine table in `bands` bands of the table range.
void fillSineTable(MP_TaskFunc slice, int bands);

// The driver description of a geometry kernel whose area masks sit in the
// slot after its combo slot.
inline mp_artistic::DriverSpec geometrySpec(int combo, int (*prepare)(KernelJobContext&, TaskFuncParams&),
                                            MP_TaskFunc plain, MP_TaskFunc blend,
                                            MP_ProgressCadence cadence = MP_ProgressCadence::Every8th)
{
    mp_artistic::DriverSpec spec;
    // The geometry workers read only the source.
    spec.directWhenApart = true;
    spec.comboSlot = combo;
    spec.geometrySlot = combo + 1;
    spec.plain = plain;
    spec.blend = blend;
    spec.prepare = prepare;
    spec.cadence = cadence;
    return spec;
}

} // namespace mp_geometry
