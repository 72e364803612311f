// Veiling glare, local contour and colour contrast: three edge-aware
// (bilateral) kernels. Veiling glare pushes each channel away from its
// bilateral mean with a power curve that enlarges small differences; local
// contour lights up or darkens pixels by how far their luminance lies from
// the bilateral luminance mean; colour contrast rebuilds each channel from
// its own luminance, the channel mean and a signed contrast curve.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_EnhancePixel.h"
#include "MP_LocalContrastPixel.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_blur {
namespace {

// The single context shared by the veiling glare, local contour and colour contrast workers; each
// run overwrites it.
MP_KernelContext glareContext;

const MP_KernelContext& glareContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

// The range weight of the three kernels: 1 / (|d| / 65535 + 0.01).
inline float glareRange(int i) { return 1.0f / (float(i) / 65535.0f + 0.01f); }

// The bilateral sums of pixel i: channels (16-bit units) or the plane.
struct ChannelSums
{
    float r = 0.0f, g = 0.0f, b = 0.0f, total = 0.0f;
};
// Sums the source channels over the footprint. Weights come from rangeTable at the luminance
// difference to pixel i's plane value, and total is the weight sum the walk returns.
MP_BLUR_INLINE ChannelSums channelSums(const MP_KernelContext& c, size_t i, const float* rangeTable)
{
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    ChannelSums m;
    // The neighbour's luminance feeds only the weight, so the lambda ignores it.
    m.total = rangeWeightedWalk(c, x, y, c.plane[i], rangeTable, [&](size_t j, int, float wt) {
        const uint16_t* px = c.source + j * 3;
        m.r += float(px[0]) * wt;
        m.g += float(px[1]) * wt;
        m.b += float(px[2]) * wt;
    });
    return m;
}

// ---- veiling glare ------------------------------------------------------------

// The plain worker in 16-bit units; an empty footprint keeps the pixel.
void glarePlainRows(const MP_KernelContext& c, int ystart, int yend)
{
    const float a = c.strength;
    // A flat pixel index runs across whole rows, from row ystart to row yend.
    for (size_t i = size_t(ystart) * size_t(c.width); i < size_t(yend) * size_t(c.width); ++i) {
        const uint16_t* src = c.source + i * 3;
        uint16_t* out = c.destination + i * 3;
        const ChannelSums m = channelSums(c, i, MP_DiffTableA);
        if (!(m.total > 0.0f)) {
            copyPixel(src, out);
            continue;
        }
        const float inv = 1.0f / m.total;
        const float mean[3] = {m.r * inv, m.g * inv, m.b * inv};
        // J is the masking curve at this pixel's luminance: 0 keeps the source and 1 applies the
        // full effect.
        const float J = MP_CurveLUT[c.plane[i]];
        for (int k = 0; k < 3; ++k) {
            const float v = float(src[k]);
            // Pushes v away from its mean by 65535 · (|v − mean| / 65535)^(1 − a/2). With an
            // exponent below 1 small gaps grow. Example: a = 1 and a gap of 655 (0.01) give a push
            // of 0.1 · 65535 = 6553.
            const float q = mean[k] > v ? v - 65535.0f * MP_SharedLUT[tableIndex(mean[k] - v)]
                                        : v + 65535.0f * MP_SharedLUT[tableIndex(v - mean[k])];
            // The strength mixes the push with the source, and the result is clamped to the 16-bit
            // range.
            const float qm = std::clamp((1.0f - a) * v + a * q, 0.0f, 65535.0f);
            out[k] = uint16_t(int(J * qm + (1.0f - J) * v));
        }
    }
}

// The blending worker in units of 1/65535.
void glareBlendRows(const MP_KernelContext& c, int ystart, int yend)
{
    const float a = c.strength;
    // Pixels are handed over with their mix weight o, which only blendTail uses.
    maskedPixelRows<true>(c, ystart, yend, [&](size_t i, const uint16_t* src, uint16_t* out, float o) {
        const ChannelSums m = channelSums(c, i, MP_DiffTableA);
        if (!(m.total > 0.0f)) {
            copyPixel(src, out);
            return;
        }
        float c0[3], e[3];
        unitColour(src, c0);
        const float inv = 1.0f / m.total;
        // The mean is taken in unit range, so the differences are scaled back to 16 bits for the
        // table index.
        const float mean[3] = {m.r * inv * MP_INV65535, m.g * inv * MP_INV65535, m.b * inv * MP_INV65535};
        const float J = MP_CurveLUT[c.plane[i]];
        for (int k = 0; k < 3; ++k) {
            const float v = c0[k];
            const float q = mean[k] > v ? v - MP_SharedLUT[tableIndex((mean[k] - v) * 65535.0f)]
                                        : v + MP_SharedLUT[tableIndex((v - mean[k]) * 65535.0f)];
            const float qm = std::clamp((1.0f - a) * v + a * q, 0.0f, 1.0f);
            e[k] = J * qm + (1.0f - J) * v;
        }
        blendTail(c, c0, e, o, src, out);
    });
}

// ---- local contour --------------------------------------------------------------

// The contour colour e of pixel i (unit channels); false for an empty footprint.
MP_BLUR_INLINE bool contourEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const int P0 = c.plane[i];
    float avg = 0.0f;
    // bilateralMean reports false for an empty footprint, and the caller then keeps the pixel.
    if (!bilateralMean(c, x, y, P0, avg))
        return false;
    const float A = avg * MP_INV65535;
    // D is the absolute gap between the pixel's luminance and the bilateral luminance mean, in
    // unit range.
    const float D = std::fabs(float(P0) * MP_INV65535 - A);
    const float J = MP_CurveLUT[P0];
    for (int k = 0; k < 3; ++k) {
        // Example with c = 0.5 and S = 1.5: D = 0.02 gives 0.5 + 0.02 · 20 · 1.5 · 0.25 = 0.65. A
        // negative S darkens instead.
        e[k] = J * MP_localContourChannel(c0[k], D, c.strength) + (1.0f - J) * c0[k];
    }
    return true;
}

// ---- colour contrast ---------------------------------------------------------------

MP_BLUR_INLINE bool colourContrastEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    // Range weights come from table B, because table A holds the signed contrast curve.
    const ChannelSums m = channelSums(c, i, MP_DiffTableB);
    if (!(m.total > 0.0f))
        return false;
    const float L0 = float(c.plane[i]) * MP_INV65535;
    const float S7 = c.strength / 7.0f;
    const float J = MP_CurveLUT[c.plane[i]];
    const float sums[3] = {m.r, m.g, m.b};
    for (int k = 0; k < 3; ++k) {
        const float mean = sums[k] / m.total / 65535.0f;
        const float g = c0[k] - mean;
        // Start from the luminance moved toward the channel mean by S/7. Then add or subtract the
        // contrast curve at |channel − mean|, which table A holds from index 0 up.
        float t = L0 * (1.0f - S7) + mean * S7;
        if (g >= 0.0f)
            t += MP_DiffTableA[tableIndex(g * 65535.0f)];
        else
            t -= MP_DiffTableA[tableIndex(-g * 65535.0f)];
        // Rescales the channel by t / L0. The 0.001 keeps black pixels from dividing by zero.
        e[k] = J * std::clamp(c0[k] * t / (L0 + 0.001f), 0.0f, 1.0f) + (1.0f - J) * c0[k];
    }
    return true;
}

// The contour and colour-contrast walks: the plain store mixes by the masking
// curve J and truncates; the blending store mixes by J and continues with the
// blending tail. An empty footprint keeps the pixel.
template <bool Blend, class Effect>
void curveMixedRows(const MP_KernelContext& c, int ystart, int yend, Effect&& effect)
{
    maskedPixelRows<Blend>(c, ystart, yend, [&](size_t i, const uint16_t* src, uint16_t* out, float o) {
        float c0[3], e[3];
        unitColour(src, c0);
        // An empty footprint keeps the pixel unchanged in both paths; the blending tail is
        // skipped.
        if (!effect(c, i, c0, e)) {
            copyPixel(src, out);
        } else if constexpr (Blend) {
            blendTail(c, c0, e, o, src, out);
        } else {
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(int(e[k] * 65535.0f));
        }
    });
}

// ---- drivers ---------------------------------------------------------------------------

struct GlareSpec
{
    MP_TaskFunc plain, blend, tables;
    // With planeInScratch the plane takes the pool buffer, no scratch image is made, and the
    // workers write the destination directly.
    bool planeInScratch; // local contour: the plane is the scratch block, the destination is written
    // With tablesFirst the radial and table passes run before the plane pass.
    bool tablesFirst;    // colour contrast: radial and table passes before the plane pass
    float strength;
};

int runGlare(const GlareSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
             const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // The abort check comes after the null checks and before any allocation.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    const float n = 65535.0f / (2.0f * float(ks.k) * float(ks.k));
    const int threads = std::max(1, MP_UI_GetThreadCount());

    size_t planeBytes = 0, imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, decltype(&std::free)> owned(nullptr, &std::free);
    uint16_t* plane = nullptr;
    uint16_t* scratch = nullptr;
    if (spec.planeInScratch) {
        plane = static_cast<uint16_t*>(MP_GetBuffer(planeBytes));
        if (!plane)
            return MP_OUTOFMEMORY;
    } else {
        // The plane is malloc'd and owned here. Scratch is requested only if the plane allocation
        // succeeded.
        owned.reset(static_cast<uint16_t*>(std::malloc(planeBytes)));
        plane = owned.get();
        scratch = plane ? static_cast<uint16_t*>(MP_GetBuffer(imageBytes)) : nullptr;
        if (!scratch)
            return MP_OUTOFMEMORY;
    }
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = glareContext;
    beginContext(c, width, height, source, spec.planeInScratch ? destination : scratch, params, 3);
    setFootprint(c, ks, params);
    c.weightScale = n;
    c.plane = plane;
    c.strength = spec.strength;
    const TaskFuncParams job = jobFor(c, params);
    const int columns = std::max({ks.k, ks.lxMax, c.widest});
    // The plane pass runs first here unless tablesFirst is set.
    if (!spec.tablesFirst)
        runPlanePass(MP_calcLumPlane16, params, source, plane, width, height);
    MP_MT_CalcRadialWeightTable(ks.k, n, threads, columns);
    // The table pass fills the spline masking curve and the kernel's range and power tables, one
    // slice per thread.
    runTableSlices(spec.tables, job, threads);
    if (spec.tablesFirst) {
        TaskFuncParams planeJob;
        planeJob.params = params;
        MP_LumPlaneContext lum;
        lum.width = width;
        lum.source = source;
        lum.lumPlane16 = plane;
        planeJob.context = &lum;
        // Here the plane is built through a one-pass job with its own context rather than
        // runPlanePass.
        MP_MT_RunSinglePass(MP_calcLumPlane16, &planeJob, height, threads);
    }
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    const int r = runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::EveryPass);
    // With planeInScratch the destination already holds the result, so no copy is made.
    if (r != MP_SUCCESS || spec.planeInScratch)
        return r;
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}

} // namespace
} // namespace mp_blur

using namespace mp_blur;

// c + 20·D·S·c², clamped to [0, 1]. The c² term makes bright channels react more than dark ones.
float MP_localContourChannel(float c, float D, float S) { return std::clamp(c + D * 20.0f * S * c * c, 0.0f, 1.0f); }

void MP_calcPixelVeilingGlare_LUTSlice(TaskFuncParams t)
{
    const float a = glareContextOf(t).strength;
    // Exponent x = 1 − a/2. At a = 0, x = 1, so the push equals the difference and q = 2v − mean.
    const float x = 1.0f - a * 0.5f;
    // Here ystart..yend are table indices, not image rows.
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * MP_INV65535, x);
    fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, glareRange, glareRange);
}

void MP_calcPixelVeilingGlare_Plain(TaskFuncParams t) { glarePlainRows(glareContextOf(t), t.ystart, t.yend); }
void MP_calcPixelVeilingGlare_Blend(TaskFuncParams t) { glareBlendRows(glareContextOf(t), t.ystart, t.yend); }

void MP_calcPixelLocalContour_LUTSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, glareRange, glareRange);
}

void MP_calcPixelLocalContour_Plain(TaskFuncParams t)
{
    curveMixedRows<false>(glareContextOf(t), t.ystart, t.yend, contourEffect);
}
void MP_calcPixelLocalContour_Blend(TaskFuncParams t)
{
    curveMixedRows<true>(glareContextOf(t), t.ystart, t.yend, contourEffect);
}

void MP_calcPixelColorContrast_LUTSlice(TaskFuncParams t)
{
    const float S = glareContextOf(t).strength;
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    fillDifferenceSlice(MP_DiffTableB, t.ystart, t.yend, glareRange, glareRange);
    // Table A is written at plain indices 0..65535, not in the two-sided layout, and it is indexed
    // by |g|.
    for (int i = t.ystart; i < t.yend; ++i)
        MP_DiffTableA[i] = contrastCurve(i) * S;
}

void MP_calcPixelColorContrast_Plain(TaskFuncParams t)
{
    curveMixedRows<false>(glareContextOf(t), t.ystart, t.yend, colourContrastEffect);
}
void MP_calcPixelColorContrast_Blend(TaskFuncParams t)
{
    curveMixedRows<true>(glareContextOf(t), t.ystart, t.yend, colourContrastEffect);
}

int MP_calcPixelVeilingGlare(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    // The raw value of slot 1 is the glare strength. A null params record gives 0, and runGlare
    // then returns MP_ZEROPOINTER.
    return runGlare({MP_calcPixelVeilingGlare_Plain, MP_calcPixelVeilingGlare_Blend, MP_calcPixelVeilingGlare_LUTSlice,
                     false, false, params ? params->p[1][0] : 0.0f},
                    width, height, source, destination, params);
}

int MP_calcPixelLocalContour(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    // Strength (p − 0.5) · 3: p = 1 gives 1.5, p = 0.5 gives none, and p = 0 gives −1.5, which
    // darkens.
    return runGlare({MP_calcPixelLocalContour_Plain, MP_calcPixelLocalContour_Blend, MP_calcPixelLocalContour_LUTSlice,
                     true, false, params ? (params->p[1][0] - 0.5f) * 3.0f : 0.0f},
                    width, height, source, destination, params);
}

int MP_calcPixelColorContrast(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    // Strength (p − 0.25) · 8. At p = 0.25 it is 0, so table A is zero and t = L0, which leaves
    // each channel at c0 · L0 / (L0 + 0.001) ≈ c0.
    return runGlare({MP_calcPixelColorContrast_Plain, MP_calcPixelColorContrast_Blend,
                     MP_calcPixelColorContrast_LUTSlice, false, true, params ? (params->p[1][0] - 0.25f) * 8.0f : 0.0f},
                    width, height, source, destination, params);
}
