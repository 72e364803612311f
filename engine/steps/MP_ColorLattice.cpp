/*
 * Builds, adjusts and applies the colour lattice described in the header. MP_calcLUTtoImage and
 * MP_calcLUTtoLUTCalc each fill a job struct, hand it over through TaskFuncParams::context and let
 * MP_MT_RunSinglePass split a range into bands: image rows for applyRows, blue planes for
 * calcPlanes. Each band writes only its own rows or nodes, and the job is only read while the
 * bands run. MP_calcLUTtoLUTCalc works out once which adjustments differ from neutral and stores
 * them as bits, so calcNode skips the untouched stages and, when none needs it, the HSV
 * conversion.
 */
#include "MP_ColorLattice.h"

#include "engine/core/MP_BandRunner.h"
#include "MP_Blend.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
// Everything applyRows needs, read by all bands; image points at width x height interleaved RGB48
// samples that are overwritten in place.
struct ApplyJob
{
    int width = 0;
    int n = 0;
    const float* lattice = nullptr;
    int mode = 0;
    uint16_t* image = nullptr;
};

// Both comparisons are false for NaN, so NaN passes through unchanged, which is why applyRows
// tests for NaN after clamping.
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float lerp(float a, float b, float w) { return a * (1.0f - w) + b * w; }

// One channel's position in the lattice: the two neighbouring node indices and the weight of the
// upper one.
struct Axis
{
    int k0;
    int k1;
    float w;
};

// f = (n - 1) * v, and the lower node is its integer part; both indices are clamped to the last
// node. Example n = 17, v = 0.53: f = 8.48, k0 = 8, k1 = 9, w = 0.48. At v = 1, f = 16 gives k0 =
// k1 = 16 and w = 0, so the top node is used alone; n = 1 gives k0 = k1 = 0.
inline Axis axisOf(float v, int n)
{
    const float f = float(n - 1) * v;
    const int t = int(f);
    Axis a;
    a.k0 = t < n - 1 ? t : n - 1;
    a.k1 = a.k0 + 1 < n - 1 ? a.k0 + 1 : n - 1;
    a.w = f - float(t);
    return a;
}

// Handles image rows task.ystart..yend - 1: each sample is normalised to 0..1, its cube cell is
// looked up, interpolated, and the result is written back over the same pixel.
void applyRows(TaskFuncParams task)
{
    const ApplyJob& job = *static_cast<const ApplyJob*>(task.context);
    const int n = job.n;
    const float* lat = job.lattice;
    for (int y = task.ystart; y < task.yend; ++y) {
        uint16_t* px = job.image + size_t(y) * size_t(job.width) * 3;
        for (int x = 0; x < job.width; ++x, px += 3) {
            const float base[3] = {float(px[0]) * MP_INV65535, float(px[1]) * MP_INV65535,
                                   float(px[2]) * MP_INV65535};
            const Axis r = axisOf(base[0], n), g = axisOf(base[1], n), b = axisOf(base[2], n);
            // Offsets of the two blue planes, counted in rows of nodes; node (r, g, b) starts at
            // float ((b * n + g) * n + r) * 3.
            const size_t b0 = size_t(b.k0) * size_t(n), b1 = size_t(b.k1) * size_t(n);
            // The eight corners of the cell; the digits name the red, green and blue index taken
            // (0 = k0, 1 = k1).
            const float* n000 = lat + ((b0 + size_t(g.k0)) * size_t(n) + size_t(r.k0)) * 3;
            const float* n100 = lat + ((b0 + size_t(g.k0)) * size_t(n) + size_t(r.k1)) * 3;
            const float* n010 = lat + ((b0 + size_t(g.k1)) * size_t(n) + size_t(r.k0)) * 3;
            const float* n110 = lat + ((b0 + size_t(g.k1)) * size_t(n) + size_t(r.k1)) * 3;
            const float* n001 = lat + ((b1 + size_t(g.k0)) * size_t(n) + size_t(r.k0)) * 3;
            const float* n101 = lat + ((b1 + size_t(g.k0)) * size_t(n) + size_t(r.k1)) * 3;
            const float* n011 = lat + ((b1 + size_t(g.k1)) * size_t(n) + size_t(r.k0)) * 3;
            const float* n111 = lat + ((b1 + size_t(g.k1)) * size_t(n) + size_t(r.k1)) * 3;
            float out[3];
            // Trilinear interpolation: along red first, then green, then blue, separately for each
            // output channel.
            for (int c = 0; c < 3; ++c) {
                const float c00 = lerp(n000[c], n100[c], r.w);
                const float c10 = lerp(n010[c], n110[c], r.w);
                const float c01 = lerp(n001[c], n101[c], r.w);
                const float c11 = lerp(n011[c], n111[c], r.w);
                out[c] = lerp(lerp(c00, c10, g.w), lerp(c01, c11, g.w), b.w);
            }
            // Modes 0 and below keep the interpolated colour; otherwise MP_calcLayerMethod gets
            // the original pixel as base and the lattice result in out.
            if (job.mode > 0)
                MP_calcLayerMethod(base, out, job.mode);
            // The store truncates: 0.5 becomes 32767, and only 1.0 reaches 65535.
            for (int c = 0; c < 3; ++c) {
                const float v = clamp01(out[c]);
                // A node that is not a number keeps the pixel's sample.
                if (!std::isnan(v))
                    px[c] = uint16_t(v * 65535.0f);
            }
        }
    }
}

// The job of calcPlanes: source and destination lattices of n^3 nodes, the adjustments, the bits
// of the stages that are not neutral and the precomputed saturation multiplier.
struct CalcJob
{
    int n = 0;
    const float* source = nullptr;
    float* destination = nullptr;
    MP_LatticeAdjustments adj;
    unsigned bits = 0;
    float saturationFactor = 1.0f;
};

// One bit per adjustment stage. needsHSV groups the stages that read the node's hue, saturation or
// value; saturation and the channel balances work on X alone, so they need no HSV conversion.
constexpr unsigned bitBrightness = 0x1, bitContrast = 0x2, bitSaturation = 0x4, bitShadows = 0x100,
                   bitHighlights = 0x200, bitRed = 0x400, bitGreen = 0x800, bitBlue = 0x1000,
                   bitValueProt = 0x10000, bitDarkProt = 0x20000, bitSatProt = 0x40000, bitSkinProt = 0x80000,
                   bitSkyProt = 0x100000;
constexpr unsigned needsHSV = bitBrightness | bitContrast | bitShadows | bitHighlights | bitValueProt |
                              bitDarkProt | bitSatProt | bitSkinProt | bitSkyProt;

inline void clamp3(float x[3])
{
    for (int c = 0; c < 3; ++c)
        x[c] = clamp01(x[c]);
}

// Pulls x towards the node's identity colour i by weight m: m = 0 keeps x, m = 1 restores i.
// Successive protections compound.
inline void protect(float x[3], const float i[3], float m)
{
    for (int c = 0; c < 3; ++c)
        x[c] = (1.0f - m) * x[c] + m * i[c];
}

// Computes one destination node. H, S and V come from the node's own input colour I, not from the
// source lattice value, so the tonal weights and protections depend on where the node sits in the
// cube. The stages run in a fixed order, and the first five clamp to 0..1 so that the next one
// sees values in range.
void calcNode(const CalcJob& job, int r, int g, int b)
{
    const int n = job.n;
    const MP_LatticeAdjustments& a = job.adj;
    const unsigned bits = job.bits;
    const size_t idx = ((size_t(b) * size_t(n) + size_t(g)) * size_t(n) + size_t(r)) * 3;
    // With n = 1 the single node stands for black.
    const float inv = n > 1 ? 1.0f / float(n - 1) : 0.0f;
    const float I[3] = {float(r) * inv, float(g) * inv, float(b) * inv};
    // Left at 0 when no HSV stage is on; only stages in needsHSV read them.
    float H = 0.0f, S = 0.0f, V = 0.0f;
    if (bits & needsHSV)
        MP_RGBtoHSV(I[0], I[1], I[2], &H, &S, &V);
    const float* src = job.source + idx;
    float X[3];
    // strength blends from the identity (0) to the source lattice (1); 0.5 lands halfway.
    for (int c = 0; c < 3; ++c)
        X[c] = I[c] + (src[c] - I[c]) * a.strength;

    if (bits & bitBrightness) {
        // Above neutral, values are pulled towards 1 by m, more strongly for bright nodes:
        // brightness 1 at V = 1 gives m = 0.75, so 0.2 becomes 0.8. Below neutral, values are
        // scaled by k, which leaves V = 1 untouched: brightness 0 at V = 0.5 gives k = 0.25.
        if (2.0f * a.brightness > 1.0f) {
            const float m = (2.0f * a.brightness - 1.0f) * 0.75f * V;
            for (float& v : X)
                v = v * (1.0f - m) + m;
        } else {
            const float k = 1.0f - (1.0f - V * V) * (1.0f - 2.0f * a.brightness);
            for (float& v : X)
                v *= k;
        }
        clamp3(X);
    }
    if (bits & bitContrast) {
        // The weight sqrt(1 - 2|V - 0.5|) is 1 at mid value and 0 at black and white; contrast 1
        // at V = 0.5 gives m = 1, so 0.7 becomes 0.9.
        const float m = std::sqrt(1.0f - std::fabs(V - 0.5f) * 2.0f) * (2.0f * a.contrast - 1.0f);
        for (float& v : X)
            v = (v - 0.5f) * m + v;
        clamp3(X);
    }
    if (bits & bitSaturation) {
        // Scales each channel's distance from the channel mean; factor 0 gives grey, 1 keeps the
        // colour.
        const float q = (X[0] + X[1] + X[2]) * 0.333333f;
        for (float& v : X)
            v = (v - q) * job.saturationFactor + q;
        clamp3(X);
    }
    if (bits & bitShadows) {
        // Shadow weight u = (1 - V)^2, so each channel becomes v * (1 + 3u(shadows - 0.5)):
        // shadows 1 at V = 0 multiplies by 2.5.
        const float u = (1.0f - V) * (1.0f - V);
        for (float& v : X)
            v = u * v * (3.0f * (a.shadows - 0.5f) + 1.0f) + v * (1.0f - u);
        clamp3(X);
    }
    if (bits & bitHighlights) {
        // Highlight weight V^2(1 - V) peaks at 4/27 for V = 2/3 and is 0 at V = 1, so pure white
        // does not change.
        const float u = V * V * (1.0f - V);
        for (float& v : X)
            v = u * v * (3.0f * (a.highlights - 0.5f) + 1.0f) + v * (1.0f - u);
        clamp3(X);
    }
    // Balance 1 gives this channel the exponent 0.5 and the others 1.5, so 0.25 becomes 0.5 and
    // 0.125 respectively; balance 0 reverses this.
    if (bits & bitRed) {
        X[0] = std::pow(X[0], 1.5f - a.redBalance);
        X[1] = std::pow(X[1], a.redBalance + 0.5f);
        X[2] = std::pow(X[2], a.redBalance + 0.5f);
    }
    if (bits & bitGreen) {
        X[0] = std::pow(X[0], a.greenBalance + 0.5f);
        X[1] = std::pow(X[1], 1.5f - a.greenBalance);
        X[2] = std::pow(X[2], a.greenBalance + 0.5f);
    }
    if (bits & bitBlue) {
        X[0] = std::pow(X[0], a.blueBalance + 0.5f);
        X[1] = std::pow(X[1], a.blueBalance + 0.5f);
        X[2] = std::pow(X[2], 1.5f - a.blueBalance);
    }
    if (bits & bitValueProt)
        protect(X, I, V * a.valueProtection);
    if (bits & bitDarkProt)
        protect(X, I, (1.0f - V) * a.darknessProtection);
    if (bits & bitSatProt)
        protect(X, I, S * a.saturationProtection);
    if (bits & bitSkinProt)
        protect(X, I, MP_calcSkinToneWeight(H, S, V, a.skinProtection) * a.skinProtection);
    if (bits & bitSkyProt) {
        float m = 0.0f;
        // Only hues within 0.119 of 0.599 count; the weight falls linearly to 0 at both ends, is
        // scaled by S and square-rooted. At H = 0.599, S = 1 the full skyProtection applies.
        if (H >= 0.47999996f && H <= 0.718f)
            m = a.skyProtection * std::sqrt((1.0f - std::fabs(0.599f - H) / 0.119f) * S);
        protect(X, I, m);
    }
    float* dst = job.destination + idx;
    for (int c = 0; c < 3; ++c)
        dst[c] = clamp01(X[c]);
}

// ystart..yend are blue planes; each band writes only the nodes of its own planes.
void calcPlanes(TaskFuncParams task)
{
    const CalcJob& job = *static_cast<const CalcJob*>(task.context);
    for (int b = task.ystart; b < task.yend; ++b)
        for (int g = 0; g < job.n; ++g)
            for (int r = 0; r < job.n; ++r)
                calcNode(job, r, g, b);
}

// off: a centred parameter counts as changed only when it is more than 0.001 away from 0.5. on: a
// protection counts only above 0.001 in magnitude.
inline bool off(float v) { return std::fabs(v - 0.5f) > 0.001f; }
inline bool on(float v) { return std::fabs(v) > 0.001f; }

double elapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// Writes n^3 nodes in the header's order; with n = 17, index 8 of each axis holds 0.5.
void MP_calcIdentityLattice(int n, float* lattice)
{
    const float inv = n > 1 ? 1.0f / float(n - 1) : 0.0f;
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                float* node = lattice + ((size_t(b) * size_t(n) + size_t(g)) * size_t(n) + size_t(r)) * 3;
                node[0] = float(r) * inv;
                node[1] = float(g) * inv;
                node[2] = float(b) * inv;
            }
}

int MP_calcLUTtoImage(int width, int height, int n, const float* lattice, int blendMode, uint16_t* image)
{
    if (!lattice || !image || n < 1)
        return MP_ZEROPOINTER;
    const auto start = std::chrono::steady_clock::now();
    ApplyJob job{width, n, lattice, blendMode, image};
    TaskFuncParams task;
    task.xend = width;
    task.context = &job;
    // A zero or negative width or height skips the pass; the call still returns success or
    // MP_ABORTED.
    if (width > 0 && height > 0)
        MP_MT_RunSinglePass(applyRows, &task, height, std::max(1, MP_UI_GetThreadCount()));
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", elapsedMs(start));
    // The abort flag is read after the pass, so an abort during it is reported as MP_ABORTED.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, const MP_LatticeAdjustments& a)
{
    if (!source || !destination || n < 1)
        return MP_ZEROPOINTER;
    const auto start = std::chrono::steady_clock::now();
    CalcJob job;
    job.n = n;
    job.source = source;
    job.destination = destination;
    job.adj = a;
    unsigned bits = 0;
    bits |= off(a.brightness) ? bitBrightness : 0u;
    bits |= off(a.contrast) ? bitContrast : 0u;
    bits |= off(a.saturation) ? bitSaturation : 0u;
    bits |= off(a.shadows) ? bitShadows : 0u;
    bits |= off(a.highlights) ? bitHighlights : 0u;
    bits |= off(a.redBalance) ? bitRed : 0u;
    bits |= off(a.greenBalance) ? bitGreen : 0u;
    bits |= off(a.blueBalance) ? bitBlue : 0u;
    bits |= on(a.valueProtection) ? bitValueProt : 0u;
    bits |= on(a.darknessProtection) ? bitDarkProt : 0u;
    bits |= on(a.saturationProtection) ? bitSatProt : 0u;
    bits |= on(a.skinProtection) ? bitSkinProt : 0u;
    bits |= on(a.skyProtection) ? bitSkyProt : 0u;
    job.bits = bits;
    // Saturation 0..0.5 maps linearly to factor 0..1; above that 2s is raised to 2.5, so
    // saturation 1 gives 2^2.5, about 5.66.
    job.saturationFactor = 2.0f * a.saturation;
    if (job.saturationFactor > 1.0f)
        job.saturationFactor = std::pow(job.saturationFactor, 2.5f);

    TaskFuncParams task;
    task.context = &job;
    // The n blue planes are split over the bands.
    MP_MT_RunSinglePass(calcPlanes, &task, n, std::max(1, MP_UI_GetThreadCount()));
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", elapsedMs(start));
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// Packs the loose values into MP_LatticeAdjustments and forwards them.
int MP_calcLUTtoLUTCalc(int n, const float* source, float* destination, float strength, float brightness,
                        float contrast, float saturation, float shadows, float highlights, float redBalance,
                        float greenBalance, float blueBalance, float valueProtection, float darknessProtection,
                        float saturationProtection, float skinProtection, float skyProtection)
{
    MP_LatticeAdjustments a;
    a.strength = strength;
    a.brightness = brightness;
    a.contrast = contrast;
    a.saturation = saturation;
    a.shadows = shadows;
    a.highlights = highlights;
    a.redBalance = redBalance;
    a.greenBalance = greenBalance;
    a.blueBalance = blueBalance;
    a.valueProtection = valueProtection;
    a.darknessProtection = darknessProtection;
    a.saturationProtection = saturationProtection;
    a.skinProtection = skinProtection;
    a.skyProtection = skyProtection;
    return MP_calcLUTtoLUTCalc(n, source, destination, a);
}
