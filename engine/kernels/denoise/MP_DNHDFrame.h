#pragma once
// The frame of the non-local-means kernels (private to this folder): their
// job context, the diamond patch with its spatial weights, the clipped window
// of the general road, the driver's start (float copy, one distance array per
// band, area masks, tables, float copy filled) and the weight lookup.

#include "MP_DNFrame.h"
#include "MP_DenoiseHD.h"

#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstddef>

namespace mp_denoise {

// Eight neighbouring candidates of one window row for the vector distance
// sweep: their first candidate's offset from the pixel in the luminance plane
// and its position in the distance array.
struct HDVectorJob
{
    long offset;
    int k;
    int count; // candidates of the run, 1..8
};

// The record one HD driver call hands to its workers.
struct HDJobContext
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr; // RGB48, read by the conversion pass and for pixels the masks leave
    uint16_t* output = nullptr;       // RGB48 destination
    float* copy = nullptr;            // float copy: 3 (channels) or 4 (luminance) floats per pixel
    float* lumPlane = nullptr;        // luminance kernels: the L of the copy once more, row after row
    float h = 0.0f;                   // filter strength
    float a = 1.0f;                   // spatial scale of the patch weights
    int K = 1, L = 1;                 // patch and search radius
    int blendMode = 0;
    float opacity = 1.0f;
    int maskSlot = 4;
    int splineSlot = 2;
    bool masks = false;               // area masks were prepared for this call
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float* distances = nullptr;       // one array of distanceStride floats per band
    size_t distanceStride = 0;
    const HDVectorJob* vectorJobs = nullptr; // the window in runs of eight (luminance kernels)
    int vectorJobCount = 0;
    uint16_t* extra = nullptr;        // the scratch block's part after the float copy (HDCallSetup::extraBytes)
};

inline const HDJobContext& hdContextOf(const TaskFuncParams& t) { return *static_cast<const HDJobContext*>(t.context); }

// ---- the patch --------------------------------------------------------------------------------

constexpr int kHDMaxK = 5;
constexpr int kHDMaxLumL = 100;
constexpr int kHDMaxChromaRadius = 20;

// The spatial weight exp(-(u^2 + v^2) / a^2) of every offset of the square
// (2K + 1)^2 around the centre; the diamond |u| + |v| <= K is the patch.
struct HDPatchWeights
{
    int K = 0;
    float w[2 * kHDMaxK + 1][2 * kHDMaxK + 1] = {};
    float at(int u, int v) const { return w[v + K][u + K]; }
};
HDPatchWeights hdPatchWeights(int K, float a);

// The diamond's offsets in row order (v ascending, then u ascending) with
// their weights divided by the weight sum of the whole diamond and times
// 65535: the interior road's pre-normalised patch.
template <int K>
struct HDUnrolledPatch
{
    static constexpr int count = 2 * K * (K + 1) + 1;
    int du[count];
    int dv[count];
    float wn[count];
    explicit HDUnrolledPatch(const HDPatchWeights& g)
    {
        float sum = 0.0f;
        for (int v = -K; v <= K; ++v)
            for (int u = -K; u <= K; ++u)
                if (std::abs(u) + std::abs(v) <= K)
                    sum += g.at(u, v);
        int n = 0;
        for (int v = -K; v <= K; ++v)
            for (int u = -K; u <= K; ++u)
                if (std::abs(u) + std::abs(v) <= K) {
                    du[n] = u;
                    dv[n] = v;
                    wn[n] = g.at(u, v) / sum * 65535.0f;
                    ++n;
                }
    }
};

// ---- the general road's clipped patch and window ------------------------------------------------------

// The patch of pixel (x, y) clipped to the image (offsets kx0..kx1, ky0..ky1)
// and the window rows dy0..dy1 whose candidates keep that patch inside.
struct HDClip
{
    int kx0, kx1, ky0, ky1;
    int dy0, dy1;
};
inline HDClip hdClip(int x, int y, int W, int H, int K, int L)
{
    HDClip c;
    c.kx0 = std::max(0, x - K) - x;
    c.kx1 = std::min(W - 1, x + K) - x;
    c.ky0 = std::max(0, y - K) - y;
    c.ky1 = std::min(H - 1, y + K) - y;
    c.dy0 = std::max(0, y + c.ky0 - L) - (y + c.ky0);
    c.dy1 = std::min(H - 1, y + c.ky1 + L) - (y + c.ky1);
    return c;
}
// The candidate columns of window row dy (r = L - |dy|).
inline int hdFirstColumn(const HDClip& c, int x, int r) { return std::max(-r, -(x + c.kx0)); }
inline int hdLastColumn(const HDClip& c, int x, int W, int r) { return std::min(r, W - 1 - x - c.kx1); }

// Whether pixel (x, y) is far enough from every border that neither its
// patch nor any candidate's patch is clipped.
inline bool hdInterior(int x, int y, int W, int H, int reach)
{
    return x - reach >= 0 && x + reach < W && y - reach >= 0 && y + reach < H;
}

// The weight table entry of a scaled distance, truncated; the index is
// clamped to the table (weights beyond a sum of 1 could push it past).
MP_DN_INLINE float hdWeight(float scaled)
{
    const int i = scaled < 65535.0f ? int(scaled) : 65535;
    return MP_SharedLUT[i < 0 ? 0 : i];
}

// The curve at a luminance: its 16-bit index truncated, clamped to the table.
MP_DN_INLINE float hdCurve(float lum)
{
    const float v = lum * 65535.0f;
    const int i = v < 65535.0f ? (v > 0.0f ? int(v) : 0) : 65535;
    return MP_CurveLUT[i];
}

// A plain worker's store: a channel the filter left at its source value
// keeps its source sample verbatim, the others are truncated.
MP_DN_INLINE void hdStore(const float M[3], const float S[3], const uint16_t* src, uint16_t* out)
{
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = M[ch] == S[ch] ? src[ch] : fromUnit(M[ch]);
}

// A row worker's walk over rows [ystart, yend) and columns x0, x0 + step,
// ...: a pixel outside the area masks keeps its source samples; the others
// get the filter's result M from effect(x, y, S, M), S the pixel's floats in
// the copy (`stride` floats per pixel; false: the weights were not numbers
// and the pixel keeps its source), then the blending tail or the plain store.
template <bool Blend, class Effect>
MP_DN_INLINE void hdRows(const HDJobContext& c, int stride, int ystart, int yend, int x0, int step, Effect&& effect)
{
    for (int y = ystart; y < yend; ++y) {
        const MP_GeometryRow maskRow = (Blend && c.masks) ? MP_geometryRow(y) : MP_GeometryRow{};
        for (int x = x0; x < c.width; x += step) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            float m = 1.0f;
            if (Blend && c.masks) {
                m = MP_geometryOpacity(x, maskRow);
                if (!(m > 0.0f)) {
                    copyPixel(src, out);
                    continue;
                }
            }
            const float* S = c.copy + i * size_t(stride);
            float M[3];
            if (!effect(x, y, S, M))
                copyPixel(src, out);
            else if (Blend)
                blendTail(S, M, c.blendMode, c.opacity, m, out);
            else
                hdStore(M, S, src, out);
        }
    }
}

// Whether the workers take the interior road (MP_HDSetInteriorRoad), and
// whether its distance sweep may take AVX2 lanes (MP_HDSetVectorLanes).
bool hdInteriorRoad();
bool hdVectorLanes();

// ---- the drivers ------------------------------------------------------------------------------------------

// How a driver starts: floats per pixel of the float copy, whether a
// contiguous luminance plane follows it (the interior road's distance sweep
// reads eight candidates at once from it), floats per candidate in a distance
// array, slots, radii and the filter strength.
struct HDCallSetup
{
    int floatsPerPixel = 4;
    bool lumPlane = false;
    int distancesPerCandidate = 1;
    int layerSlot = 3;
    int maskSlot = 4;
    int splineSlot = 2;
    int K = 1;
    int L = 1;
    float h = 0.0f;
    MP_TaskFunc tableWorker = nullptr;
    MP_TaskFunc copyWorker = nullptr;
    // Bytes per pixel of the scratch block after the float copy (an RGB48
    // image of the driver's own: 6), reached through HDJobContext::extra.
    int extraBytes = 0;
};

// Room after a row of distances or the luminance plane for the last vector's lanes.
constexpr int kHDVectorSlack = 8;

// The HD driver's start, in this order: the float copy, the distance arrays
// (one per band of (2L + 1)^2 candidates and the slack), the area masks, the weight and
// curve tables, the float copy filled. MP_OUTOFMEMORY when any of the first
// three cannot be had: nothing is prepared or written then, and nothing is
// left allocated. Otherwise the context is filled and *blend tells the row
// workers' variant. The caller frees c.distances with std::free.
int beginHDCall(HDJobContext& c, bool* blend, const HDCallSetup& setup, int width, int height,
                const uint16_t* source, uint16_t* destination, const MP_Params* params);

// The luminance kernels' row pass: `rounds` rounds over the rows, every band
// of a round on the round's rows with interleaved columns (band index and
// count in the task), a report after every round.
void runInterleavedRounds(MP_TaskFunc worker, const HDJobContext* c, const MP_Params* params, int rounds);

// The channel kernels' row pass: rounds of threads x 16 rows, each cut into
// the band count's bands; a report after every round or every 4th.
void runShortRounds(MP_TaskFunc worker, const HDJobContext* c, const MP_Params* params, bool everyRound);

// The driver's end: frees the distance arrays and says whether the abort flag stopped it.
int endHDCall(HDJobContext& c);

} // namespace mp_denoise
