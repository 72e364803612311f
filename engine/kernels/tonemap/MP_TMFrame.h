#pragma once
// The frame shared by the ten local tone-mapping kernels (private to this
// folder): the job context, the neighbourhood walks of the three row passes
// and the per-pixel tail. A kernel supplies an operator type with its sums
// and its gain; the driver steps live in MP_TMFrame.cpp.

#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/core/MP_BandRunner.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"
#include "MP_ToneMapping.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace mp_tonemap {

struct TMJobContext
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t radius = 1;   // B
    int32_t loopStep = 1; // L
    float radialScale = 0.0f;
    float strength = 0.0f;
    float microDetail = 0.0f;
    float macroDetail = 0.0f;
    float lightCompression = 0.0f;
    float opacity = 1.0f;
    int32_t blendMode = 0;
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;
    const uint16_t* luminance = nullptr;
    const uint16_t* colourMap = nullptr;
    // Values the row passes read once per call instead of once per pixel.
    int panorama = 0;
    int useColourMap = 0; // the engine option word is above 0
    int geometry = 0;     // area masks apply
    int edgeProtect = 0;  // tmedgeprotectmul >= 0.001
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int widest = 0; // the widest half-width of rows -B..B
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {}; // row half-widths, limited to 0..500
};

// The family's own gain table (the mean-log gain or the mean-gradient power).
extern float TMGainLUT[MP_LUT_SIZE];

// The neighbourhood sums an operator may ask for.
struct Sums
{
    float w = 0.0f;  // sum of weights
    float d = 0.0f;  // sum of w |Y0 - Yn|
    float y = 0.0f;  // sum of w Yn
    float r = 0.0f, g = 0.0f, b = 0.0f; // sums of w x colour (16-bit units)
    float q = 0.0f;  // sum of w sign(Y0 - Yn) sqrt(|Y0 - Yn| / 65535)
    float s = 0.0f;  // sum of w (Y0 - Yn)
};

// What the gain hands to the tail.
struct Gain
{
    float ce[3];
    float lumdist;
    int maskIndex;
};

enum class Pass { General, Rows3x3, Blend };

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline int lutIndex(float v)
{
    // NaN and negatives land on 0.
    return v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0);
}

// One neighbour into the sums.
template <class Op>
inline void addNeighbour(Sums& s, float w, int Y0, int Yn, const uint16_t* colour)
{
    const int diff = Y0 - Yn;
    const int d = diff < 0 ? -diff : diff;
    s.w += w;
    s.d += w * float(d);
    if constexpr (Op::sumsY)
        s.y += w * float(Yn);
    if constexpr (Op::sumsColour) {
        s.r += w * float(colour[0]);
        s.g += w * float(colour[1]);
        s.b += w * float(colour[2]);
    }
    if constexpr (Op::sumsQ)
        s.q += (diff < 0 ? -w : w) * MP_CurveLUT[d];
    if constexpr (Op::sumsSigned)
        s.s += w * float(diff);
}

// Tail steps T1 (tone compression).
#define MP_TM_INLINE __attribute__((always_inline)) inline

MP_TM_INLINE void toneCompress(const float c0[3], float lum0, float lightCompression, float c0b[3])
{
    const float v = lightCompression * 0.99f + 0.01f;
    const float over = lum0 - (1.0f - v);
    if (over > 0.0f) {
        const float t = over / v;
        for (int i = 0; i < 3; ++i)
            c0b[i] = t * MP_GammaLUT[lutIndex(c0[i] * 65535.0f)] + (1.0f - t) * c0[i];
    } else {
        c0b[0] = c0[0];
        c0b[1] = c0[1];
        c0b[2] = c0[2];
    }
}

// Tail steps T3 to T6 on the gain's colour.
MP_TM_INLINE void tail(const TMJobContext& c, const float c0[3], const float c0b[3], float lum0, Gain& g)
{
    float* ce = g.ce;
    const float Lce = clamp01(c.lumr * ce[0] + c.lumg * ce[1] + c.lumb * ce[2]);
    const float S = 1.0f - 0.7f * Lce;
    const float u = (0.5f - lum0) * 2.0f;
    const float u3 = u * u * u;
    const float t6 = u3 * u3;
    const float dc = 1.0f - t6;
    const float keep = (1.0f - S) * dc + t6;
    for (int i = 0; i < 3; ++i)
        ce[i] = S * dc * ce[i] + keep * c0b[i];
    if (c.edgeProtect) {
        const float e = MP_PowerLUT[lutIndex(g.lumdist * c.strength * 65535.0f)];
        for (int i = 0; i < 3; ++i)
            ce[i] = e * ce[i] + (1.0f - e) * c0b[i];
    }
    const float m = MP_SplineLUT[std::clamp(g.maskIndex, 0, 65535)];
    for (int i = 0; i < 3; ++i)
        ce[i] = m * ce[i] + (1.0f - m) * c0[i];
}

// T7: a channel equal to its source value is written as the source sample, so
// a mask, opacity or blend that leaves it keeps it bit for bit; a pixel with a
// channel that is not a number keeps its source value.
MP_TM_INLINE void store(const float ce[3], const float c0[3], const uint16_t* src, uint16_t* out, bool clamp)
{
    if (std::isnan(ce[0]) || std::isnan(ce[1]) || std::isnan(ce[2])) {
        out[0] = src[0];
        out[1] = src[1];
        out[2] = src[2];
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const float v = clamp ? clamp01(ce[i]) : ce[i];
        out[i] = ce[i] == c0[i] ? src[i] : uint16_t(int(v * 65535.0f));
    }
}

// The centre luminance of a pixel: the plane value, or for operators with a
// centre of their own (general and blend passes) what the operator computes.
template <class Op, Pass P>
inline void centre(const TMJobContext& c, size_t i, const float c0[3], int& Y0, float& lum0)
{
    if constexpr (Op::ownCentre && P != Pass::Rows3x3) {
        lum0 = Op::centreLuminance(c, i, c0);
        // The own centre serves as a table index: keep it within the table.
        Y0 = lutIndex(lum0 * 65535.0f);
    } else {
        Y0 = c.luminance[i];
        lum0 = float(Y0) * MP_INV65535;
    }
}

// The 3 x 3 neighbourhood: rows and columns clamped to the image (wrapped
// around in panorama mode), weights from the radial table's centre entries.
template <class Op>
inline void walk3x3(const TMJobContext& c, int x, int y, int Y0, Sums& s)
{
    const int w = c.width;
    const int ys[3] = {std::max(0, y - 1), y, std::min(c.height - 1, y + 1)};
    int xs[3];
    if (c.panorama) {
        xs[0] = x == 0 ? w - 1 : x - 1;
        xs[2] = x == w - 1 ? 0 : x + 1;
    } else {
        xs[0] = std::max(0, x - 1);
        xs[2] = std::min(w - 1, x + 1);
    }
    xs[1] = x;
    const float* rw = MP_RadialWeightTable + size_t(MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
    const float wc = rw[0] * MP_SharedLUT[0];
    const float wo = rw[-MP_RADIAL_TABLE_SIZE];
    const float wd = rw[-MP_RADIAL_TABLE_SIZE - 1];
    for (int j = 0; j < 3; ++j) {
        const size_t row = size_t(ys[j]) * size_t(w);
        for (int k = 0; k < 3; ++k) {
            const size_t n = row + size_t(xs[k]);
            const int Yn = c.luminance[n];
            const int d = std::abs(Y0 - Yn);
            float wt;
            if (j == 1 && k == 1)
                wt = wc;
            else
                wt = ((j == 1 || k == 1) ? wo : wd) * MP_SharedLUT[d];
            addNeighbour<Op>(s, wt, Y0, Yn, c.source + n * 3);
        }
    }
}

// The first offset -r + m L (m >= 0 smallest) that lies at or after -pos.
inline int firstAligned(int r, int pos, int L)
{
    if (pos - r >= 0)
        return -r;
    const int m = (r - pos + L - 1) / L;
    return -r + m * L;
}

// The rows ky of the footprint of row y in normal mode: from the first
// aligned row inside the image to B or the last image row.
struct FootprintRows
{
    int first, last;
};
inline FootprintRows footprintRows(const TMJobContext& c, int y)
{
    const int B = c.radius;
    return {firstAligned(B, y, c.loopStep), (y + B >= c.height - 1) ? c.height - 1 - y : B};
}

// Row ky of the radial weights, indexed by kx.
inline const float* radialRow(int ky)
{
    return MP_RadialWeightTable + size_t(ky + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
}

// The general walk over rows -B..B and half-widths lx in steps of L.
template <class Op>
inline void walkGeneral(const TMJobContext& c, int x, int y, int Y0, Sums& s, const int* wrap)
{
    const int B = c.radius;
    const int L = c.loopStep;
    const int w = c.width;
    const FootprintRows rows = footprintRows(c, y);
    const int y1 = c.panorama ? (y - B < 0 ? -y : -B) : rows.first;
    for (int ky = y1; ky <= rows.last; ky += L) {
        const int lx = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const float* rw = radialRow(ky);
        const size_t row = size_t(y + ky) * size_t(w);
        const uint16_t* lum = c.luminance + row;
        if (c.panorama) {
            // wrap[x + kx + 500] is the column (x + kx) mod width.
            const int* cols = wrap + x + MP_MAX_KERNEL_HEIGHT;
            for (int kx = -lx; kx <= lx; kx += L) {
                const int col = cols[kx];
                const int Yn = lum[col];
                const float wt = MP_SharedLUT[std::abs(Y0 - Yn)] * rw[kx];
                addNeighbour<Op>(s, wt, Y0, Yn, c.source + (row + size_t(col)) * 3);
            }
        } else {
            const int x1 = firstAligned(lx, x, L);
            const int x2 = (x + lx >= w - 1) ? w - 1 - x : lx;
            const uint16_t* ln = lum + x;
            const uint16_t* cn = c.source + (row + size_t(x)) * 3;
            for (int kx = x1; kx <= x2; kx += L) {
                const int Yn = ln[kx];
                const float wt = MP_SharedLUT[std::abs(Y0 - Yn)] * rw[kx];
                addNeighbour<Op>(s, wt, Y0, Yn, cn + ptrdiff_t(kx) * 3);
            }
        }
    }
}

inline void copyPixel(const uint16_t* src, uint16_t* out)
{
    out[0] = src[0];
    out[1] = src[1];
    out[2] = src[2];
}

// Tone compression, gain and tail of one pixel whose sums are complete.
template <class Op, Pass P>
inline void finishPixel(const TMJobContext& c, const uint16_t* src, uint16_t* out, const float* c0, int Y0,
                        float lum0, const Sums& s, float a)
{
    if (!(s.w > 0.0f)) {
        copyPixel(src, out);
        return;
    }
    float c0b[3];
    toneCompress(c0, lum0, c.lightCompression, c0b);
    Gain g;
    Op::gain(c, s, c0, c0b, Y0, lum0, P == Pass::Rows3x3, g);
    tail(c, c0, c0b, lum0, g);
    if constexpr (P == Pass::Blend) {
        MP_calcLayerMethodOpacity(c0, g.ce, c.blendMode, c.opacity);
        if (a < 1.0f)
            MP_calcGeometryMethodBlend(c0, g.ce, a);
        store(g.ce, c0, src, out, false);
    } else {
        store(g.ce, c0, src, out, true);
    }
}

inline void unitColour(const uint16_t* src, float* c0)
{
    c0[0] = float(src[0]) * MP_INV65535;
    c0[1] = float(src[1]) * MP_INV65535;
    c0[2] = float(src[2]) * MP_INV65535;
}

// Eight interior pixels of the general or 3 x 3 pass through the AVX2 walk;
// false where that walk does not exist (machines without AVX2).
template <class Op, Pass P>
bool interiorLanes8(const TMJobContext& c, int x, int y, size_t i);

// The row worker of one pass of one operator.
template <class Op, Pass P>
void rows(TaskFuncParams t)
{
    const TMJobContext& c = *static_cast<const TMJobContext*>(t.context);
    const int w = c.width;
    std::vector<int> wrap;
    if (P != Pass::Rows3x3 && c.panorama) {
        wrap.resize(size_t(w) + 2 * MP_MAX_KERNEL_HEIGHT + 1);
        for (int i = 0; i < int(wrap.size()); ++i)
            wrap[size_t(i)] = ((i - MP_MAX_KERNEL_HEIGHT) % w + w) % w;
    }
    // Pixels whose footprint lies inside the image columns take the lane walk.
    const int interiorFirst = c.widest;
    const int interiorEnd = w - 1 - c.widest; // x + widest < w - 1
    const MP_Params* params = t.params;
    for (int y = t.ystart; y < t.yend; ++y) {
        for (int x = 0; x < w;) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if constexpr (P == Pass::Rows3x3) {
                // The colour gathers read one sample past the last column they use.
                if (x >= 1 && x + 9 <= w - 1 && interiorLanes8<Op, P>(c, x, y, i)) {
                    x += 8;
                    continue;
                }
            }
            if constexpr (P == Pass::General) {
                if (!c.panorama && x >= interiorFirst && x + 8 <= interiorEnd && interiorLanes8<Op, P>(c, x, y, i)) {
                    x += 8;
                    continue;
                }
            }
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            float a = 1.0f;
            if constexpr (P == Pass::Blend) {
                if (c.geometry) {
                    a = MP_calcGeometryMethodOpacity(x, y, w, c.height, 7, params);
                    if (a <= 0.0f) {
                        copyPixel(src, out);
                        ++x;
                        continue;
                    }
                }
            }
            float c0[3];
            unitColour(src, c0);
            int Y0;
            float lum0;
            centre<Op, P>(c, i, c0, Y0, lum0);
            Sums s;
            Op::startSums(s, P == Pass::Rows3x3);
            if constexpr (P == Pass::Rows3x3)
                walk3x3<Op>(c, x, y, Y0, s);
            else
                walkGeneral<Op>(c, x, y, Y0, s, wrap.data());
            finishPixel<Op, P>(c, src, out, c0, Y0, lum0, s, a);
            ++x;
        }
    }
}

// How a kernel plugs into the driver.
enum class Layout { A, B };
enum class TablePass { RangeThenSpline, Common, MeanLog, MeanGrad, Own };
enum class Strength { MeanDiff, Plus, Iterative };
// Caller: the luminance plane and colour map come from the caller, who keeps
// them across several calls (the iterative tone mapping's local passes).
enum class Buffers { ScratchLuminance, ScratchColourMap, Caller };

struct FrameSpec
{
    Layout layout = Layout::B;
    bool gaussian = false; // rs = 65535 / (2 B^2), else 1 / B^2
    Strength strength = Strength::Plus;
    TablePass tables = TablePass::Common;
    bool tableSlicesUpTo16 = false;
    MP_TaskFunc ownTables = nullptr; // the table worker of TablePass::Own
    Buffers buffers = Buffers::ScratchLuminance;
    bool reportsProgress = true; // after each wave of row bands
    MP_TaskFunc rowsBlend = nullptr;
    MP_TaskFunc rowsGeneral = nullptr;
    MP_TaskFunc rows3x3 = nullptr;
};

template <class Op>
constexpr FrameSpec rowWorkers(FrameSpec f)
{
    f.rowsBlend = rows<Op, Pass::Blend>;
    f.rowsGeneral = rows<Op, Pass::General>;
    f.rows3x3 = rows<Op, Pass::Rows3x3>;
    return f;
}

// The caller's luminance plane and colour map of Buffers::Caller.
struct CallerBuffers
{
    uint16_t* luminance = nullptr;
    uint16_t* colourMap = nullptr;
};

// The driver steps of the frame.
int runFrame(const FrameSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
             const CallerBuffers& caller = CallerBuffers{});

// Defaults of the operator hooks.
struct OpBase
{
    static constexpr bool sumsY = true;
    static constexpr bool sumsColour = false;
    static constexpr bool sumsQ = false;
    static constexpr bool sumsSigned = false;
    static constexpr bool ownCentre = false;
    static void startSums(Sums&, bool) {}
    static float centreLuminance(const TMJobContext&, size_t, const float*) { return 0.0f; }
};

inline float lumdistOf(const Sums& s) { return s.d / s.w / 65535.0f; }

// The centre luminance in float from the pixel's own colour (or its
// colour-map weights), not from the 16-bit plane.
inline float colourCentreLuminance(const TMJobContext& c, size_t i, const float* c0)
{
    if (!c.useColourMap)
        return c.lumr * c0[0] + c.lumg * c0[1] + c.lumb * c0[2];
    const uint16_t* m = c.colourMap + i * 3;
    return (float(m[0]) * c0[0] + float(m[1]) * c0[1] + float(m[2]) * c0[2]) / 32767.0f;
}

} // namespace mp_tonemap

#include "MP_TMWalkAvx2.h"
#include "MP_TMFinishAvx2.h"

namespace mp_tonemap {
template <class Op, Pass P>
bool interiorLanes8(const TMJobContext& c, int x, int y, size_t i)
{
#ifdef MP_TM_AVX2_WALK
    {
        if (!cpuHasAvx2())
            return false;
        float c0[8][3];
        int Y0[8];
        float lum0[8];
        Sums s[8];
        for (int k = 0; k < 8; ++k) {
            unitColour(c.source + (i + size_t(k)) * 3, c0[k]);
            centre<Op, P>(c, i + size_t(k), c0[k], Y0[k], lum0[k]);
        }
        if constexpr (P == Pass::Rows3x3)
            walk3x3Interior8<Op>(c, x, y, Y0, s);
        else
            walkInterior8<Op>(c, x, y, Y0, s);
        finishPixels8<Op, P>(c, c.source + i * 3, c.output + i * 3, c0, Y0, lum0, s);
        return true;
    }
#endif
    (void)c, (void)x, (void)y, (void)i;
    return false;
}
} // namespace mp_tonemap

// A kernel driver that runs the frame with the description of its file.
#define MP_TM_FRAME_DRIVER(name, spec)                                                                          \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,         \
             int bytesPerPixelOut, const MP_Params* params)                                                     \
    {                                                                                                           \
        return mp_tonemap::runFrame(spec, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, \
                                    params);                                                                    \
    }
