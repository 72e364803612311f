// The HDR weight maps that weigh a pixel by its neighbourhood: gradient
// energy, luminance, log-luminance, saturation and entropy differences summed
// over a footprint (or the four direct neighbours at radius 1), each through
// tables of the signed difference of two 16-bit values.

#include "MP_HDRWeightMaps.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

// Named rather than anonymous: the engine builds in unity batches.
namespace hdr_neighbourhood_maps {

// The Q table has 2^19 entries. Entry j stands for a log2 difference of j / 524287, so the last
// entry, 524287, stands for a difference of exactly 1.
constexpr int kQSize = 524288;
constexpr float kInvQ = 1.9073523e-6f; // the float 1/524287

// ---- tables -------------------------------------------------------------------------
// D: the difference weight 1 / (|d| / 65535 + 0.001) over signed d.
float* const kD = MP_DiffTableA + MP_LUT_SIZE;
// The kernel's second signed table (Pw, Q4, Y or X).
float* const kSigned = MP_DiffTableB + MP_LUT_SIZE;
// The day/night table (factor per kernel).
float* const kDayNight = MP_AuxCurveTable;

// The footprint of a run. r0 is the raw radius, ls the loop step, r1 the radius lowered to a
// multiple of ls, and r the radius the loops use, at least 1. wide selects the footprint path;
// when r1 is 0 or 1 the kernels take their four-neighbour path instead.
struct Hood
{
    int r0 = 0, ls = 1, r1 = 0, r = 1;
    bool wide = false;
};

// Context of one run. runKernel fills it before any pass, and every table, prep and final band
// reads it through the namespace-level job below.
struct HoodJob
{
    int width = 0, height = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    const MP_Params* params = nullptr;
    Hood hood;
    float weight = 0.0f, daynight = 0.0f, bilateralpower = 1.0f, globalev = 1.0f;
    float lumr = 0, lumg = 0, lumb = 0;
    // With weights summing to 1, x16383 keeps lum14 below 65535: a white pixel gives 65535 x 16383
    // >> 14 = 65531. lum16 can reach 65535 and relies on its std::min instead.
    int wr14 = 0, wg14 = 0, wb14 = 0; // trunc(w x 16383)
    int wr16 = 0, wg16 = 0, wb16 = 0; // trunc(w x 16384)
    // Multiplies every kDayNight entry; each kernel passes its own value through
    // Kernel::dayNightFactor.
    float dayNightFactor = 1.0f;
    // planes
    void* planeA = nullptr;
    // The second work plane: the upper half of the scratch for kernels with 8 bytes per pixel,
    // satlig's heap luminance plane, or null.
    void* planeB = nullptr;
    float* q = nullptr; // loglinear's Q table
    // Spatial weights of the centre and of a direct neighbour, used by the radius-1 formulas of
    // satlig and lumentropy; spatialWeights overwrites both.
    float g00 = 1.0f, g01 = 0.36787945f;
};
HoodJob job;

Hood makeHood(const MP_Params* p)
{
    Hood h;
    // The radial weight table and lx reach 500: a larger radius would read past both.
    h.r0 = std::clamp(int(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier), 0,
                      MP_MAX_KERNEL_HEIGHT);
    // Held at 1 or more so that the modulo below and the loop steps of footprint never divide or
    // step by zero.
    h.ls = std::max(1, MP_calcLoopstep(p->loopstep, h.r0, p));
    // Example: r0 = 25 with ls = 4 gives r1 = 24, so stepping from -24 by 4 lands on dy = 0.
    h.r1 = h.r0 - h.r0 % h.ls;
    h.r = std::max(h.r1, 1);
    // r0 = 3 with ls = 2 gives r1 = 2 and the footprint path. r0 of 0 or 1 gives r = 1 and the
    // four-neighbour path.
    h.wide = h.r1 > 1;
    return h;
}

inline float unit(int i)
{
    // Maps a 16-bit value 0 .. 65535 onto 0 .. 1.
    return float(i) * MP_INV65535;
}

inline int lum14(const uint16_t* s)
{
    // Fixed-point luminance from the x16383 weights, shifted back by 14 bits and cut to 16 bits.
    return uint16_t((int(s[0]) * job.wr14 + int(s[1]) * job.wg14 + int(s[2]) * job.wb14) >> 14);
}

inline int lum16(const uint16_t* s)
{
    // The same sum with the x16384 weights, capped at 65535 so the result indexes a 65536-entry
    // table.
    return std::min(65535, (int(s[0]) * job.wr16 + int(s[1]) * job.wg16 + int(s[2]) * job.wb16) >> 14);
}

// Entries j and -j of a signed table from one value.
inline void putSigned(float* table, int j, float v)
{
    // The table pointer sits at the middle of its array, so table[-j] lands in the lower half.
    // Both halves hold the same value, which makes a lookup depend on |d| only.
    table[j] = v;
    table[-j] = v;
}

void runTable(MP_TaskFunc fill, int entries = MP_LUT_SIZE)
{
    TaskFuncParams task;
    task.context = &job;
    // Splits the table indices 0 .. entries-1 into bands; each fill function treats ystart .. yend
    // as table indices, not rows.
    MP_MT_RunTableBands(fill, &task, entries, std::max(1, MP_UI_GetThreadCount()), 64);
}

void runPrep(MP_TaskFunc rows)
{
    TaskFuncParams task;
    task.context = &job;
    // Runs the prep rows once and returns nothing, so the caller checks the abort flag itself
    // afterwards.
    MP_MT_RunSinglePass(rows, &task, job.height, MP_MT_BandCount(std::max(1, MP_UI_GetThreadCount())));
}

int runFinal(MP_TaskFunc rows)
{
    TaskFuncParams task;
    task.context = &job;
    // Its return value is the kernel's result, which runKernel passes out unchanged.
    return MP_MT_RunPasses(rows, &task, job.height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
}

// D and the day/night table with the kernel's factor.
void commonTables(TaskFuncParams t)
{
    for (int j = t.ystart; j < t.yend; ++j) {
        // D peaks for equal values: d = 0 gives 1 / 0.001 = 1000, while d = ±65535 gives 1 /
        // 1.001, about 0.999.
        putSigned(kD, j, 1.0f / (unit(j) + 0.001f));
        // Peaks where the value matches daynight. With daynight 0.5, entries 0 and 65535 both get
        // 0.5 x weight x factor, while entry 32768 gets almost the full weight x factor.
        kDayNight[j] = (1.0f - std::fabs(job.daynight - unit(j))) * job.weight * job.dayNightFactor;
    }
}

// Spatial weights e^-((dx^2 + dy^2) / r^2) of the square of radius r, on the
// calling thread; G(0, 0) and G(0, 1) kept for the radius-1 passes.
void spatialWeights(int r)
{
    // Scales the squared distance so that r^2 maps to index 65535. With r = 2 the scale is
    // 16383.75: (1, 0) reads index 16383, and (2, 0) or (2, 2) clamp to 65535, so every point at
    // distance r or beyond shares the last weight.
    const float scale = 65535.0f / float(r * r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int i = std::min(int(float(dx * dx + dy * dy) * scale), 65535);
            // Rows hold MP_RADIAL_TABLE_SIZE entries, and both offsets are shifted by
            // MP_MAX_KERNEL_HEIGHT so that negative dx and dy index inside the table.
            MP_RadialWeightTable[size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE +
                                 size_t(dx + MP_MAX_KERNEL_HEIGHT)] = MP_ExpTable[i];
        }
    job.g00 = MP_ExpTable[0];
    // At radius 1 the scale is 65535, so G(0, 1) is the last exp entry.
    job.g01 = MP_ExpTable[std::min(int(1.0f * scale), 65535)];
}

inline float spatial(int dy, int dx)
{
    return MP_RadialWeightTable[size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE +
                                size_t(dx + MP_MAX_KERNEL_HEIGHT)];
}

// Calls f(dy, dx, index of the sample) for the footprint of (x, y).
template <typename F>
inline void footprint(int x, int y, int step, F f)
{
    // lx gives the half-width of each row dy and is offset so that lx[-r] .. lx[r] are valid.
    const int w = job.width, h = job.height, r = job.hood.r;
    const int16_t* lx = job.params->lx + MP_MAX_KERNEL_HEIGHT;
    // Clips the bottom to the last row: with h = 100, y = 98 and r = 5, dyEnd is 1. The top is
    // clipped likewise by max(-r, -y).
    const int dyEnd = y + r >= h - 1 ? h - 1 - y : r;
    for (int dy = std::max(-r, -y); dy <= dyEnd; dy += step) {
        const int hw = lx[dy];
        // The same clip against the right edge, per row. Rows and columns both advance by step, so
        // with ls > 1 only every ls-th pixel is sampled.
        const int dxEnd = x + hw >= w - 1 ? w - 1 - x : hw;
        const size_t row = size_t(y + dy) * size_t(w);
        for (int dx = std::max(-hw, -x); dx <= dxEnd; dx += step)
            f(dy, dx, row + size_t(x + dx));
    }
}

// The four direct neighbours of (x, y), clamped into the image.
struct Neighbours
{
    // Left, right, up and down, in that order. At a border the clamped index is the pixel itself,
    // so that side compares the centre with itself and contributes a difference of 0.
    size_t at[4];
};

inline Neighbours neighbours(int x, int y)
{
    const size_t w = size_t(job.width);
    const size_t row = size_t(y) * w;
    return {{row + size_t(std::max(x - 1, 0)), row + size_t(std::min(x + 1, job.width - 1)),
             size_t(std::max(y - 1, 0)) * w + size_t(x), size_t(std::min(y + 1, job.height - 1)) * w + size_t(x)}};
}

// Runs a final pass: value(x, y, index) -> encoded map value.
template <typename Value>
void finalRows(const TaskFuncParams& t, Value value)
{
    // Each output pixel is one 16-bit value. i indexes the planes directly, and i x 3 indexes the
    // RGB source.
    for (int y = t.ystart; y < t.yend; ++y) {
        uint16_t* d = job.destination + size_t(y) * size_t(job.width);
        for (int x = 0; x < job.width; ++x)
            d[x] = value(x, y, size_t(y) * size_t(job.width) + size_t(x));
    }
}

inline uint16_t encodeRoot(float v, int roots)
{
    // Clamps to 0 .. 1 before the roots; roots = 2 takes a fourth root and 3 an eighth. Example: v
    // = 0.0625 with roots 2 becomes 0.25, then 0.5, stored as 0.5 x 65534 + 1 = 32768. Input 0
    // maps to 1 and 1 maps to 65535.
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    for (int i = 0; i < roots; ++i)
        v = std::sqrt(v);
    return uint16_t(int(v * 65534.0f + 1.0f));
}

// ---- detail and rgbdetail ---------------------------------------------------------

void detailTables(TaskFuncParams t)
{
    // A gamma curve with exponent sqrt(globalev): globalev 4 gives exponent 2, so entry 32768
    // holds about 16384.
    const float e = std::sqrt(job.globalev);
    for (int j = t.ystart; j < t.yend; ++j)
        MP_SharedLUT[j] = std::pow(unit(j), e) * 65535.0f;
}

void rgbDetailTables(TaskFuncParams t)
{
    // rgbdetail's integer curve uses the exponent globalev^1.5 instead.
    const float e = std::pow(job.globalev, 1.5f);
    for (int j = t.ystart; j < t.yend; ++j)
        MP_SharedIntTable[j] = int(std::pow(unit(j), e) * 65535.0f);
}

template <bool Rgb>
void detailPrep(TaskFuncParams t)
{
    // energy holds each pixel's gradient energy. sums, the scratch's upper half, holds the energy
    // of four consecutive pixels so that the final pass can add four at a time.
    auto* energy = static_cast<float*>(job.planeA);
    auto* sums = static_cast<float*>(job.planeB);
    const uint16_t* src = job.source;
    for (int y = t.ystart; y < t.yend; ++y) {
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            const Neighbours n = neighbours(x, y);
            float e = 0.0f;
            // rgbdetail takes, for each neighbour, the largest of the three curved channel
            // differences; detail takes the squared difference of the curved luminances.
            if (Rgb) {
                const int32_t* I3 = MP_SharedIntTable;
                const uint16_t* c = src + i * 3;
                for (size_t k : n.at) {
                    const uint16_t* o = src + k * 3;
                    e += float(std::max({std::abs(I3[o[0]] - I3[c[0]]), std::abs(I3[o[1]] - I3[c[1]]),
                                         std::abs(I3[o[2]] - I3[c[2]])}));
                }
            } else {
                const float s0 = MP_SharedLUT[lum14(src + i * 3)];
                for (size_t k : n.at) {
                    const float d = MP_SharedLUT[lum14(src + k * 3)] - s0;
                    e += d * d;
                }
            }
            energy[i] = e;
        }
        // A row's 4-sums are built right after that row's energy. The final pass reads other rows
        // too, so the whole prep pass must finish first. The last three columns of sums are left
        // unwritten, and detailFinal never reads them.
        if (job.hood.wide) {
            const size_t row = size_t(y) * size_t(job.width);
            for (int x = 0; x + 3 < job.width; ++x)
                sums[row + size_t(x)] = energy[row + size_t(x)] + energy[row + size_t(x) + 1] +
                                        energy[row + size_t(x) + 2] + energy[row + size_t(x) + 3];
        }
    }
}

inline uint16_t detailValue(float s, const uint16_t* pixel)
{
    // Channel mean in fixed point, since 5461 / 16384 is close to 1/3. White gives 65531, which
    // stays inside the day/night table.
    const int m = ((int(pixel[0]) + int(pixel[1]) + int(pixel[2])) * 5461) >> 14;
    // Takes sqrt(s) / 65535, weights it by the day/night entry of that mean and caps it at 1.
    return MP_encodeHDRWeight(std::min(std::sqrt(s * MP_INV65535 * MP_INV65535) * kDayNight[m], 1.0f));
}

void detailFinal(TaskFuncParams t)
{
    const auto* energy = static_cast<const float*>(job.planeA);
    const auto* sums = static_cast<const float*>(job.planeB);
    finalRows(t, [&](int x, int y, size_t i) {
        float s = 0.0f;
        // Unlike footprint(), this walks every row and column of the footprint and ignores ls.
        if (job.hood.wide) {
            const int w = job.width, h = job.height, r = job.hood.r;
            const int16_t* lx = job.params->lx + MP_MAX_KERNEL_HEIGHT;
            const int dyEnd = y + r >= h - 1 ? h - 1 - y : r;
            for (int dy = std::max(-r, -y); dy <= dyEnd; ++dy) {
                const int hw = lx[dy];
                const int dxEnd = x + hw >= w - 1 ? w - 1 - x : hw;
                const size_t row = size_t(y + dy) * size_t(w);
                int dx = std::max(-hw, -x);
                // Four pixels at a time through the 4-sums, then the rest.
                for (; dx + 3 <= dxEnd; dx += 4)
                    s += sums[row + size_t(x + dx)];
                // Covers the remaining 0 .. 3 pixels. The loop above reads only sums whose four
                // pixels end at or before dxEnd, which keeps it off the unwritten last three
                // columns.
                for (; dx <= dxEnd; ++dx)
                    s += energy[row + size_t(x + dx)];
            }
        } else {
            const Neighbours n = neighbours(x, y);
            // At radius 1 the centre and its four neighbours are added unweighted; at a border the
            // centre's energy enters again through the clamped indices.
            s = energy[i] + energy[n.at[0]] + energy[n.at[1]] + energy[n.at[2]] + energy[n.at[3]];
        }
        return detailValue(s, job.source + i * 3);
    });
}

// ---- linear ----------------------------------------------------------------------------

void linearTables(TaskFuncParams t)
{
    for (int j = t.ystart; j < t.yend; ++j) {
        // kSigned[±j] holds the powered difference truncated to an integer, and pg is the globalev
        // curve.
        putSigned(kSigned, j, float(int(std::pow(unit(j), job.bilateralpower) * 65535.0f)));
        const int pg = int(std::pow(unit(j), job.globalev) * 65535.0f);
        MP_SharedIntTable[j] = pg;
        // The day/night factor of the powered value times weight, indexed by raw luminance. The
        // radius-1 path reads it with l[i] and gets the factor the wide path computes inline.
        MP_CurveLUT[j] = (1.0f - std::fabs(job.daynight - float(pg) * MP_INV65535)) * job.weight;
    }
}

void linearPrep(TaskFuncParams t)
{
    auto* l = static_cast<uint16_t*>(job.planeA);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            // Linear uses 2 bytes per pixel, so its planeB stays null.
            l[i] = uint16_t(lum14(job.source + i * 3));
        }
}

void linearFinal(TaskFuncParams t)
{
    const auto* l = static_cast<const uint16_t*>(job.planeA);
    const int32_t* pg = MP_SharedIntTable;
    finalRows(t, [&](int x, int y, size_t i) {
        // Both powered values lie in 0 .. 65535, so pg[l[s]] - o stays within the signed table.
        const int o = pg[l[i]];
        if (job.hood.wide) {
            int64_t sum = 0;
            int n = 0;
            footprint(x, y, job.hood.ls, [&](int, int, size_t s) {
                // Summed in 64 bits after truncation to integers.
                sum += int64_t(kSigned[pg[l[s]] - o]);
                ++n;
            });
            // The mean signed entry over the sampled pixels, scaled to 0 .. 1, times the centre's
            // day/night factor and the weight.
            const float v = float(sum) * MP_INV65535 * (1.0f - std::fabs(job.daynight - float(o) * MP_INV65535)) /
                            float(n) * job.weight;
            return MP_encodeHDRWeight(std::min(v, 1.0f));
        }
        const Neighbours nb = neighbours(x, y);
        const float sum = kSigned[pg[l[nb.at[1]]] - o] + kSigned[pg[l[nb.at[0]]] - o] + kSigned[pg[l[nb.at[2]]] - o] +
                          kSigned[pg[l[nb.at[3]]] - o];
        return MP_encodeHDRWeight(std::min(sum * 6.1038882e-5f * MP_CurveLUT[l[i]], 1.0f));
    });
}

// ---- lumrgb ----------------------------------------------------------------------------

void lumRgbTables(TaskFuncParams t)
{
    // A covers chroma-to-luminance ratios 0 .. 4: index j stands for 4j / 65535.
    for (int j = t.ystart; j < t.yend; ++j)
        MP_SharedLUT[j] = std::pow(unit(j) * 4.0f, job.bilateralpower);
}

void lumRgbPrep(TaskFuncParams t)
{
    auto* l = static_cast<int32_t*>(job.planeA);
    auto* c = static_cast<float*>(job.planeB);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            const uint16_t* p = job.source + i * 3;
            const int lv = lum16(p);
            l[i] = lv;
            // Chroma is the summed distance of the channels from the luminance, divided by 4; a
            // grey pixel whose weights sum to 1 gives about 0.
            c[i] = float((std::abs(int(p[0]) - lv) + std::abs(int(p[1]) - lv) + std::abs(int(p[2]) - lv)) >> 2);
        }
}

void lumRgbFinal(TaskFuncParams t)
{
    const auto* l = static_cast<const int32_t*>(job.planeA);
    const auto* c = static_cast<const float*>(job.planeB);
    const float* A = MP_SharedLUT;
    finalRows(t, [&](int x, int y, size_t i) {
        if (job.hood.wide) {
            const uint16_t* p = job.source + i * 3;
            // The centre's luminance is recomputed with the float weights rather than read from
            // the fixed-point plane.
            const float lum0 = float(p[1]) * MP_INV65535 * job.lumg + float(p[0]) * MP_INV65535 * job.lumr +
                               float(p[2]) * MP_INV65535 * job.lumb;
            const int centre = int(lum0 * 65535.0f);
            // inv turns a neighbour's chroma into a ratio to the centre's luminance. The 0.001
            // keeps a black centre finite, and the index is capped at A's last entry.
            const float inv = 1.0f / (lum0 + 0.001f);
            float s1 = 0.0f, s2 = 0.0f;
            footprint(x, y, job.hood.ls, [&](int dy, int dx, size_t s) {
                // Each sample is weighted by luminance closeness through D and by spatial
                // distance, so s2 / s1 is the weighted mean of A.
                const float w = kD[centre - l[s]] * spatial(dy, dx);
                s1 += w;
                s2 += w * A[std::min(int(c[s] * inv), 65535)];
            });
            return MP_encodeHDRWeight((1.0f - std::fabs(job.daynight - lum0)) * s2 / s1 * job.weight);
        }
        const Neighbours nb = neighbours(x, y);
        // At radius 1, D of the centre's own luminance serves as the 1 / (L + 0.001) factor, read
        // from the fixed-point plane. The centre itself is not summed.
        const float a = kD[l[i]];
        float sb = 0.0f, sba = 0.0f;
        for (size_t n : nb.at) {
            const float b = kD[l[i] - l[n]];
            sb += b;
            sba += b * A[std::min(int(a * c[n]), 65535)];
        }
        // kDayNight already carries the weight and the factor 1.0.
        return MP_encodeHDRWeight(std::min(kDayNight[l[i]] / sb * sba, 1.0f));
    });
}

// ---- loglinear -------------------------------------------------------------------------

void logLinearTables(TaskFuncParams t)
{
    for (int j = t.ystart; j < t.yend; ++j) {
        // Index 0 (log2 of 0) takes the values of index 1.
        const float p = std::pow(unit(std::max(j, 1)), job.globalev);
        MP_CurveLUT[j] = p;
        // log2 of a value in (0, 1] is at most 0; with globalev 1, index 1 gives about -16.
        MP_SharedFloatTable3[j] = std::log2(p);
    }
}

void logLinearQ(TaskFuncParams t)
{
    // Skips pow when bilateralpower is within 0.001 of 1. For example, p[1][0] = 0.5 with span
    // 1.999 gives 1.0005, which takes the plain u^2.
    const bool square = std::fabs(1.0f - job.bilateralpower) <= 0.001f;
    for (int j = t.ystart; j < t.yend; ++j) {
        const float u = float(j) * kInvQ;
        // q[j] = (u^2)^bilateralpower for u = j / 524287, so q runs from 0 to 1.
        job.q[j] = square ? u * u : std::pow(u * u, job.bilateralpower);
    }
}

void logLinearPrep(TaskFuncParams t)
{
    auto* p = static_cast<float*>(job.planeA);
    auto* lg = static_cast<float*>(job.planeB);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            const int l = lum14(job.source + i * 3);
            p[i] = MP_CurveLUT[l];
            lg[i] = MP_SharedFloatTable3[l];
        }
}

// Q of a log2 difference; differences of magnitude 1 or more take the last entry.
inline float logQ(float d)
{
    // Example: a log2 difference of 0.5 gives index 262143 and about 0.25^bilateralpower.
    const float a = std::fabs(d) * 524287.0f;
    return job.q[a < float(kQSize - 1) ? int(a) : kQSize - 1];
}

void logLinearFinal(TaskFuncParams t)
{
    const auto* p = static_cast<const float*>(job.planeA);
    const auto* lg = static_cast<const float*>(job.planeB);
    finalRows(t, [&](int x, int y, size_t i) {
        const float day = 1.0f - std::fabs(job.daynight - p[i]);
        float s1 = 0.0f, s2 = 0.0f;
        if (job.hood.wide) {
            footprint(x, y, job.hood.ls, [&](int dy, int dx, size_t s) {
                // The difference of two log2 values is the log of the ratio of the two powered
                // luminances.
                const float q = lg[s] - lg[i];
                // The difference weight follows the two log2 values, as at radius 1.
                const float w = spatial(dy, dx) / (std::fabs(q) + 0.001f);
                s1 += w;
                s2 += w * logQ(q);
            });
            // The product is scaled by 150, then taken to a fourth root; encodeRoot's clamp caps
            // it at 1.
            return encodeRoot(day * s2 / s1 * job.weight * 150.0f, 2);
        }
        // At radius 1 only the four neighbours are summed, without spatial weights.
        for (size_t n : neighbours(x, y).at) {
            const float d = std::fabs(lg[n] - lg[i]);
            const float w = 1.0f / (d + 0.001f);
            s1 += w;
            s2 += w * logQ(d);
        }
        return encodeRoot(std::min(s2 * day * job.weight * 150.0f / s1, 1.0f), 2);
    });
}

// ---- quadriclinear and lumentropy share the powered luminance ---------------------------

void poweredLuminanceTable(int j)
{
    // The same curve as linear's pg: entry j = trunc((j / 65535)^globalev x 65535).
    MP_SharedIntTable[j] = int(std::pow(unit(j), job.globalev) * 65535.0f);
}

void poweredPrep(TaskFuncParams t)
{
    auto* lp = static_cast<uint16_t*>(job.planeA);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            // Powered luminance stored in 16 bits; quadriclinear and lumentropy need only this one
            // 2-byte plane.
            lp[i] = uint16_t(MP_SharedIntTable[lum16(job.source + i * 3)]);
        }
}

void quadricTables(TaskFuncParams t)
{
    for (int j = t.ystart; j < t.yend; ++j) {
        // kSigned[±j] = u^(4 x bilateralpower) x D(u), so s2 / s1 below is the D-weighted mean of
        // |d|^(4 x bilateralpower). With bilateralpower 1, j = 65535 gives 1 / 1.001 and j = 0
        // gives 0.
        putSigned(kSigned, j, std::pow(unit(j), job.bilateralpower * 4.0f) * (1.0f / (unit(j) + 0.001f)));
        poweredLuminanceTable(j);
    }
}

void quadricFinal(TaskFuncParams t)
{
    const auto* lp = static_cast<const uint16_t*>(job.planeA);
    finalRows(t, [&](int x, int y, size_t i) {
        const int c = lp[i];
        float s1 = 0.0f, s2 = 0.0f;
        if (job.hood.wide) {
            footprint(x, y, job.hood.ls, [&](int dy, int dx, size_t s) {
                const int d = c - lp[s];
                const float g = spatial(dy, dx);
                // The centre has d = 0, which adds D(0) = 1000 to s1 and 0 to s2.
                s1 += g * kD[d];
                s2 += g * kSigned[d];
            });
            // Here kDayNight carries weight x 150, and the eighth root lifts small means.
            return encodeRoot(std::min(s2 * kDayNight[c] / s1, 1.0f), 3);
        }
        for (size_t n : neighbours(x, y).at) {
            const int d = c - lp[n];
            s1 += kD[d];
            s2 += kSigned[d];
        }
        return encodeRoot(std::min(kDayNight[c] / s1 * s2, 1.0f), 3);
    });
}

// ---- satlig ----------------------------------------------------------------------------

void satLigTables(TaskFuncParams t)
{
    // kSigned[±j] = (j / 65535)^bilateralpower.
    for (int j = t.ystart; j < t.yend; ++j)
        putSigned(kSigned, j, std::pow(unit(j), job.bilateralpower));
}

void satLigPrep(TaskFuncParams t)
{
    auto* v = static_cast<int32_t*>(job.planeA);
    // v and s are two int32 planes that fill the 8-byte scratch, so the luminance plane l lives in
    // the heap plane planeB.
    auto* s = v + size_t(job.width) * size_t(job.height);
    auto* l = static_cast<uint16_t*>(job.planeB);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            const uint16_t* p = job.source + i * 3;
            l[i] = uint16_t(lum16(p));
            const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
            v[i] = mx;
            // min over max, scaled to 65535. A black pixel (max 0) gets 0 instead of a division by
            // zero.
            s[i] = mx == 0 ? 0 : int(float(mn) / float(mx) * 65535.0f);
        }
}

void satLigFinal(TaskFuncParams t)
{
    const auto* v = static_cast<const int32_t*>(job.planeA);
    const auto* s = v + size_t(job.width) * size_t(job.height);
    const auto* l = static_cast<const uint16_t*>(job.planeB);
    finalRows(t, [&](int x, int y, size_t i) {
        float s1 = 0.0f, s2 = 0.0f;
        if (job.hood.wide) {
            footprint(x, y, job.hood.ls, [&](int dy, int dx, size_t k) {
                // Each sample is weighted by spatial distance and luminance closeness. Its term
                // adds the powered differences of the min/max ratio and of the max, each at most
                // 1.
                const float w = spatial(dy, dx) * kD[l[i] - l[k]];
                s1 += w;
                s2 += w * (kSigned[s[k] - s[i]] + kSigned[v[k] - v[i]]);
            });
            return encodeRoot(std::min(s2 * kDayNight[l[i]] / s1, 1.0f), 1);
        }
        for (size_t n : neighbours(x, y).at) {
            const float b = kD[l[i] - l[n]];
            s1 += b;
            s2 += b * (kSigned[s[n] - s[i]] + kSigned[v[n] - v[i]]);
        }
        // The centre enters only the denominator, with weight G(0, 0) x D(0), while the neighbours
        // carry G(0, 1) in both sums.
        return encodeRoot(std::min(job.g01 * s2 * kDayNight[l[i]] / (job.g01 * s1 + job.g00 * kD[0]), 1.0f), 1);
    });
}

// ---- lumentropy ------------------------------------------------------------------------

void lumEntropyTables(TaskFuncParams t)
{
    for (int j = t.ystart; j < t.yend; ++j) {
        // kSigned[±j] = u^0.1 lifts small luminance differences sharply: u = 0.01 already gives
        // about 0.63.
        putSigned(kSigned, j, std::pow(unit(j), 0.1f));
        // H is an entropy term, -u log2(0.999u + 0.001). It is 0 at u = 0 and at u = 1 and
        // positive in between.
        MP_CurveLUT[j] = -unit(j) * std::log2(unit(j) * 0.999f + 0.001f);
        // A spans 0 .. 2: index j stands for 2j / 65535, which is what entropyZ relies on.
        MP_SharedLUT[j] = std::pow(unit(j) * 2.0f, job.bilateralpower);
        poweredLuminanceTable(j);
    }
}

inline float entropyZ(float e)
{
    // Maps e in 0 .. 2 onto 0 .. 65535: e = 1 reads index 32767 and e = 2 reads 65535. Both terms
    // that feed it are non-negative, so only the top needs capping.
    return MP_SharedLUT[int(std::min(e, 2.0f) * 32767.5f)];
}

void lumEntropyFinal(TaskFuncParams t)
{
    const auto* lp = static_cast<const uint16_t*>(job.planeA);
    const float* H = MP_CurveLUT;
    finalRows(t, [&](int x, int y, size_t i) {
        const int c = lp[i];
        if (job.hood.wide) {
            float s1 = 0.0f, s2 = 0.0f;
            footprint(x, y, job.hood.ls, [&](int dy, int dx, size_t k) {
                const int d = c - lp[k];
                // The neighbour's entropy plus the lifted luminance difference, held to 0 .. 2.
                const float e = std::clamp(H[lp[k]] + kSigned[d], 0.0f, 2.0f);
                const float w = spatial(dy, dx) * kD[d];
                s1 += w;
                s2 += w * entropyZ(e);
            });
            // This day/night factor compares daynight with the powered luminance c rather than
            // reading kDayNight.
            const float day = 1.0f - float(std::abs(int(job.daynight * 65535.0f) - c)) * MP_INV65535;
            return MP_encodeHDRWeight(std::min(day * s2 / s1 * job.weight, 1.0f));
        }
        float sd = 0.0f, sz = 0.0f;
        for (size_t n : neighbours(x, y).at) {
            const int d = c - lp[n];
            sd += kD[d];
            sz += kD[d] * entropyZ(H[lp[n]] + kSigned[d]);
        }
        // The centre enters with G(0, 0) x D(0) and its own entropy; the neighbours enter with
        // G(0, 1).
        const float centre = job.g00 * kD[0];
        const float v = (job.g01 * sz + centre * entropyZ(H[c] + kSigned[0])) * kDayNight[c] / (job.g01 * sd + centre);
        return MP_encodeHDRWeight(std::min(v, 1.0f));
    });
}

// ---- the common driver ---------------------------------------------------------------

struct Kernel
{
    MP_TaskFunc tables;
    MP_TaskFunc prep;
    MP_TaskFunc final;
    float dayNightFactor;
    // A value of 8 gives two 4-byte planes, with planeB at the upper half of the scratch. A value
    // of 2 gives one 16-bit plane and a null planeB unless lumPlane is set.
    size_t scratchBytesPerPixel;
    bool spatial;    // fills the spatial weights
    bool lumPlane;   // satlig's heap plane of L
    bool qTable;     // loglinear's heap Q table
    // bilateralpower = (1 - p[1][0]) x powerSpan + 0.001. With a span of 1.99, p[1][0] = 0 gives
    // 1.991 and p[1][0] = 1 gives 0.001.
    float powerSpan; // 1.99, or 1.999 for loglinear
};

int runKernel(const Kernel& k, int width, int height, const uint16_t* source, uint16_t* destination,
              const MP_Params* p)
{
    const size_t pixels = size_t(width) * size_t(height);
    // The destination is not written before the final pass, so each early return leaves it as it
    // was.
    void* scratch = MP_GetBuffer(uint64_t(pixels) * k.scratchBytesPerPixel);
    if (!scratch)
        return MP_OUTOFMEMORY;
    // new (std::nothrow) yields null on failure instead of throwing; the unique_ptrs free both
    // allocations on every return.
    std::unique_ptr<uint16_t[]> lumPlane(k.lumPlane ? new (std::nothrow) uint16_t[pixels] : nullptr);
    std::unique_ptr<float[]> q(k.qTable ? new (std::nothrow) float[kQSize] : nullptr);
    if ((k.lumPlane && !lumPlane) || (k.qTable && !q))
        return MP_OUTOFMEMORY;

    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.params = p;
    job.hood = makeHood(p);
    // weight = (2 p[2][0])^3: p[2][0] = 0.5 gives 1 and p[2][0] = 1 gives 8.
    const float w = p->p[2][0] * 2.0f;
    job.weight = w * w * w;
    job.daynight = p->p[3][0];
    job.bilateralpower = (1.0f - p->p[1][0]) * k.powerSpan + 0.001f;
    job.globalev = p->p[5][0];
    job.lumr = p->lumr;
    job.lumg = p->lumg;
    job.lumb = p->lumb;
    job.wr14 = int(p->lumr * 16383.0f);
    job.wg14 = int(p->lumg * 16383.0f);
    job.wb14 = int(p->lumb * 16383.0f);
    job.wr16 = int(p->lumr * 16384.0f);
    job.wg16 = int(p->lumg * 16384.0f);
    job.wb16 = int(p->lumb * 16384.0f);
    job.dayNightFactor = k.dayNightFactor;
    job.planeA = scratch;
    // The second plane: satlig's heap plane, else the scratch's upper half.
    job.planeB = k.lumPlane ? static_cast<void*>(lumPlane.get())
                 : k.scratchBytesPerPixel >= 8 ? static_cast<void*>(static_cast<uint8_t*>(scratch) + pixels * 4)
                                               : nullptr;
    job.q = q.get();

    // Every table must be complete before prep reads it (poweredPrep reads MP_SharedIntTable,
    // logLinearPrep reads MP_CurveLUT), and the abort check below keeps a half-filled table out of
    // the planes.
    runTable(commonTables);
    runTable(k.tables);
    if (k.qTable)
        runTable(logLinearQ, kQSize);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    // Prep fills whole planes before the final pass, which reads neighbouring rows written by
    // other bands.
    runPrep(k.prep);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    // Filled on the calling thread between the passes, for the radius the footprint uses; this
    // also sets G(0, 0) and G(0, 1) for the radius-1 formulas.
    if (k.spatial)
        spatialWeights(job.hood.r);
    const int result = runFinal(k.final);
    // Cleared before the unique_ptr frees the Q table on return.
    job.q = nullptr;
    return result;
}

} // namespace hdr_neighbourhood_maps


int MP_calcPixelHDRdetail(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    // The fields in order: tables, prep, final, day/night factor, scratch bytes per pixel, spatial
    // weights, heap luminance plane, Q table, power span. detail and rgbdetail sum energy
    // unweighted, so they need no spatial table.
    return runKernel({detailTables, detailPrep<false>, detailFinal, 0.2f, 8, false, false, false, 1.99f}, width,
                     height, source, destination, params);
}

int MP_calcPixelHDRrgbdetail(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    return runKernel({rgbDetailTables, detailPrep<true>, detailFinal, 0.2f, 8, false, false, false, 1.99f}, width,
                     height, source, destination, params);
}

int MP_calcPixelHDRlinear(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    return runKernel({linearTables, linearPrep, linearFinal, 1.0f, 2, false, false, false, 1.99f}, width, height,
                     source, destination, params);
}

int MP_calcPixelHDRlumrgb(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    return runKernel({lumRgbTables, lumRgbPrep, lumRgbFinal, 1.0f, 8, true, false, false, 1.99f}, width, height,
                     source, destination, params);
}

int MP_calcPixelHDRloglinear(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    // Of the kernels here, only loglinear asks for the heap Q table and the wider power span of
    // 1.999.
    return runKernel({logLinearTables, logLinearPrep, logLinearFinal, 1.0f, 8, true, false, true, 1.999f}, width,
                     height, source, destination, params);
}

int MP_calcPixelHDRquadriclinear(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    return runKernel({quadricTables, poweredPrep, quadricFinal, 150.0f, 2, true, false, false, 1.99f}, width, height,
                     source, destination, params);
}

int MP_calcPixelHDRsatlig(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    // Only satlig needs the heap luminance plane, because its two int32 planes fill the scratch.
    return runKernel({satLigTables, satLigPrep, satLigFinal, 10.0f, 8, true, true, false, 1.99f}, width, height,
                     source, destination, params);
}

int MP_calcPixelHDRlumentropy(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    using namespace hdr_neighbourhood_maps;
    return runKernel({lumEntropyTables, poweredPrep, lumEntropyFinal, 1.0f, 2, true, false, false, 1.99f}, width,
                     height, source, destination, params);
}
