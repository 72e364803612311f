#pragma once
// The frame shared by the denoise and sharpen kernels (private to this
// folder): the job context, the passes (tables, one single round, rounds
// with a progress cadence), the blend decision with the per-pixel blending
// tail, the 3 x 3 border and panorama rule and the channel conversions. A
// kernel supplies its workers' per-pixel steps; everything else lives here.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace mp_denoise {

// The record one driver call hands to its workers through
// TaskFuncParams::context. Every call fills its own, so kernels of the main,
// HD and sharpen files never share a context between calls.
struct DNJobContext
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr; // RGB48
    uint16_t* output = nullptr;       // RGB48: the scratch buffer or the destination
    const uint16_t* plane = nullptr;  // Grey16 luminance plane
    const uint16_t* result = nullptr; // RGB48: an earlier pass's result that a final pass blends
    int blendMode = 0;                // (int)p[k][0]
    float opacity = 1.0f;             // p[k][1] x 0.01
    bool masks = false;               // area masks were prepared for this call
    bool panorama = false;            // columns wrap around
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int wr = 0, wg = 0, wb = 0;       // 14-bit weights, truncated from lum x 16383
    int pr = 0, pg = 0, pb = 0;       // 14-bit weights, truncated from lum x 16384
    float strength = 0.0f;            // S (average denoise), s (sharpen)
    float pull = 0.0f;                // P (sub-step denoise) or J (sub-step sharpen)
    float amount = 0.0f;              // A (sub-step denoise)
    bool curveIsOne = false;          // every entry of MP_CurveLUT is 1 (the curve takes nothing back)
    int radius = 0;                   // window kernels: kernel size g (f)
    int loopStep = 1;                 // window kernels: step of the row and column grids
    const int16_t* lx = nullptr;      // window kernels: the record's row half-widths, offsets -500..500
};

// The family context a band runs with.
inline const DNJobContext& dnContextOf(const TaskFuncParams& t) { return *static_cast<const DNJobContext*>(t.context); }

// ---- channel conversions ---------------------------------------------------

// The single-precision number nearest 1/65535.
constexpr float kUnit = 1.5259022e-5f;

inline float toUnit(uint16_t v) { return float(v) * kUnit; }
// (int)(f x 65535), truncated toward zero; f must lie in 0..1.
inline uint16_t fromUnit(float f) { return uint16_t(int(f * 65535.0f)); }
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A raw 16-bit value of the integer paths, clamped to the channel range (an
// extrapolating weight must not wrap into the low 16 bits) and truncated.
inline uint16_t toSample16(float v) { return uint16_t(int(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f)); }

inline void copyPixel(const uint16_t* src, uint16_t* out)
{
    out[0] = src[0];
    out[1] = src[1];
    out[2] = src[2];
}

// ---- the 3 x 3 border and panorama rule ----------------------------------------

// The columns left and right of x: clamped to the image, or wrapped around in
// panorama mode. Rows never wrap: see rowsAround.
struct Columns3
{
    int left, right;
};
inline Columns3 columnsAround(int x, int width, bool panorama)
{
    if (panorama)
        return {x == 0 ? width - 1 : x - 1, x + 1 >= width ? 0 : x + 1};
    return {std::max(0, x - 1), std::min(width - 1, x + 1)};
}

struct Rows3
{
    int above, below;
};
inline Rows3 rowsAround(int y, int height) { return {std::max(0, y - 1), std::min(height - 1, y + 1)}; }

// ---- the layer parameter and the blend decision --------------------------------

struct Layer
{
    int mode = 0;
    float opacity = 1.0f;
};
inline Layer layerOf(const MP_Params* params, int slot)
{
    return {int(params->p[slot][0]), params->p[slot][1] * 0.01f};
}

// The blending worker runs for a blend mode above 0, an opacity below 1 or
// prepared area masks; otherwise the plain worker.
inline bool blendCondition(const Layer& layer, bool masks)
{
    return float(layer.mode) > 0.0f || 1.0f > layer.opacity || masks;
}

// Takes the blend mode and opacity of the layer slot into the context.
inline Layer fillLayer(DNJobContext& c, const MP_Params* params, int slot)
{
    const Layer layer = layerOf(params, slot);
    c.blendMode = layer.mode;
    c.opacity = layer.opacity;
    return layer;
}

// ---- the blending tail ------------------------------------------------------------

#define MP_DN_INLINE __attribute__((always_inline)) inline

// Steps 2 to 6 of a blending worker: blend mode over the source s, opacity
// mix, clamp, area-mask mix with opacity m, 16-bit store.
MP_DN_INLINE void blendTail(const float s[3], float r[3], int mode, float opacity, float m, uint16_t* out)
{
    MP_calcLayerMethodOpacity(s, r, mode, opacity);
    if (m < 1.0f)
        MP_calcGeometryMethodBlend(s, r, m);
    out[0] = fromUnit(r[0]);
    out[1] = fromUnit(r[1]);
    out[2] = fromUnit(r[2]);
}

// Step 1 and the tail for one pixel of a blending worker: a pixel outside
// every area mask is copied verbatim (the kernel's own steps are skipped for
// it); the others get the kernel's result r of the source s through
// effect(s, r), then the tail. `row` is the pixel's prepared mask row.
template <class Effect>
MP_DN_INLINE void blendPixel(const DNJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* src,
                             uint16_t* out, Effect&& effect)
{
    float m = 1.0f;
    if (c.masks) {
        m = MP_geometryOpacity(x, row);
        if (!(m > 0.0f)) {
            copyPixel(src, out);
            return;
        }
    }
    const float s[3] = {toUnit(src[0]), toUnit(src[1]), toUnit(src[2])};
    float r[3];
    // An effect that answers false leaves the pixel as it is (an empty window).
    if constexpr (std::is_same_v<std::invoke_result_t<Effect&, const float*, float*>, bool>) {
        if (!effect(s, r)) {
            copyPixel(src, out);
            return;
        }
    } else {
        effect(s, r);
    }
    blendTail(s, r, c.blendMode, c.opacity, m, out);
}

// A blending worker's walk over rows [ystart, yend) through blendPixel, with
// the kernel's result from effect(x, y, s, r).
template <class Effect>
MP_DN_INLINE void blendRows(const DNJobContext& c, int ystart, int yend, Effect&& effect)
{
    for (int y = ystart; y < yend; ++y) {
        const MP_GeometryRow row = c.masks ? MP_geometryRow(y) : MP_GeometryRow{};
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x)
            blendPixel(c, row, x, c.source + (base + size_t(x)) * 3, c.output + (base + size_t(x)) * 3,
                       [&](const float s[3], float r[3]) { return effect(x, y, s, r); });
    }
}

// The masked walk of an integer sub-step (area masks, no layer): a pixel
// outside every mask is copied, the others get effect(x, y, i, src, v) with
// i the pixel index and v the new raw values, mixed with the source by the
// mask opacity, clamped and truncated.
template <class Effect>
MP_DN_INLINE void maskedRows(const DNJobContext& c, int ystart, int yend, Effect&& effect)
{
    for (int y = ystart; y < yend; ++y) {
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            const float m = MP_geometryOpacity(x, row);
            if (!(m > 0.0f)) {
                copyPixel(src, out);
                continue;
            }
            float v[3];
            effect(x, y, i, src, v);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = toSample16(m < 1.0f ? (1.0f - m) * float(src[ch]) + m * v[ch] : v[ch]);
        }
    }
}

// ---- the passes ------------------------------------------------------------------------

// A 65536-entry table cut into `slices` slices, run and joined.
void runTablePass(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int slices);
// One round of T x J bands over all rows, joined.
void runSingleRound(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height);
// The row pass in rounds of about T x 64 rows with the driver's progress
// cadence. MP_ABORTED when the abort flag stopped it, else MP_SUCCESS.
// `columns` above 0 gives every band the column range 0 .. columns.
// `bandFactor` multiplies the bands and the rows of a round: fewer joins and
// finer bands for a kernel so light that waiting on a late band dominates.
int runRounds(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height,
              MP_ProgressCadence cadence, int columns = 0, int bandFactor = 1);

// As runRounds with rounds of about T x rowsPerThread rows (the frame's 64;
// 16 keeps the bands of the large-window kernels short).
int runRoundsOf(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height, int rowsPerThread,
                MP_ProgressCadence cadence);

// The luminance plane (lum x 16384 weights) of the context's source into
// `plane`, in one round.
void runLuminancePlane(const DNJobContext& c, uint16_t* plane, const MP_Params* params);

// How a driver starts: its buffer in the scratch buffer (bytes per pixel; 6
// for an image the workers write, 2 for a luminance plane), its area-mask
// slot, whether the masks are prepared before the buffer is taken, and
// whether the workers write the buffer (else the destination).
struct CallSetup
{
    int bufferBytesPerPixel = 6;
    int maskSlot = 3;
    bool masksFirst = false;
    bool writeBuffer = true;
};
// Takes the buffer and prepares the masks in the driver's order, then fills
// the context's image, weights, panorama flag, masks and output (the plane
// pointer when the buffer is a plane). MP_OUTOFMEMORY when either cannot be
// had: nothing is written to the destination then.
int beginCall(DNJobContext& c, uint16_t** buffer, const CallSetup& setup, int width, int height,
              const uint16_t* source, uint16_t* destination, const MP_Params* params);

} // namespace mp_denoise
