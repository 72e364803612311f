// The line blurs: the directional blur averages the image along a path given
// by a line, the horizontal and vertical blurs along rows or columns with a
// box blur of one eighth of the line's extent; each mixes a glow of the mean
// and the pixel in by a luminance mask curve.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_LineBlurPath.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstring>

namespace mp_blur {
namespace {

// One context shared by the three line blurs; startLineBlur refills it on every run.
MP_KernelContext lineContext;

const MP_KernelContext& lineContextOf(const TaskFuncParams& t)
{
    // Valid only for jobs whose context points at an MP_KernelContext.
    return *static_cast<const MP_KernelContext*>(t.context);
}

// The glow mix of the mean colour a (unit) with the source colour c0 by the
// mask curve at c0's float luminance.
MP_BLUR_INLINE void glowMix(const MP_KernelContext& c, const MP_Params& p, const float a[3], const float c0[3],
                            float e[3])
{
    // The mask index is the unit luminance scaled to 0..65535 and clamped at both ends: lum 0.5
    // reads entry 32767.
    const float lum = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
    const float v = lum * 65535.0f;
    const float m = MP_SharedLUT[v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0)];
    for (int k = 0; k < 3; ++k) {
        // The glow term is capped at 1: a = c0 = 0.6 gives 0.72 × 0.707 ≈ 0.509. The mask m mixes
        // the source with a glow-weighted blend of the mean and that term.
        const float glow = std::min((a[k] * a[k] + c0[k] * c0[k]) * 0.707f, 1.0f);
        e[k] = (1.0f - m) * c0[k] + m * ((1.0f - c.glow) * a[k] + c.glow * glow);
    }
}

// The mean along the directional path of pixel (x, y), unit scale.
MP_BLUR_INLINE void pathMean(const MP_KernelContext& c, const DirBlurPath& path, int x, int y, float a[3])
{
    // The path runs over N samples from the start offset; its end is N-1 steps of (incX, incY)
    // further.
    const float x0 = float(x) + path.startX, y0 = float(y) + path.startY;
    const float xe = x0 + float(path.N - 1) * path.incX, ye = y0 + float(path.N - 1) * path.incY;
    // Paths inside 2 .. size-3 need no clamping; the result is the same.
    const bool inside = std::min(x0, xe) >= 2.0f && std::max(x0, xe) <= float(c.width - 3)
                     && std::min(y0, ye) >= 2.0f && std::max(y0, ye) <= float(c.height - 3);
    // Unsigned sums take N samples of up to 65535 each.
    uint32_t sum[3] = {0, 0, 0};
    for (int j = 0; j < path.N; ++j) {
        // int() truncates toward zero, so a coordinate of -0.5 becomes 0 before any clamping.
        int sx = int(x0 + float(j) * path.incX);
        int sy = int(y0 + float(j) * path.incY);
        if (!inside) {
            if (c.panorama) {
                // In panorama mode x wraps once by the width; anything still outside is clamped. y
                // is always clamped.
                if (sx < 0)
                    sx += c.width;
                else if (sx >= c.width)
                    sx -= c.width;
                sx = std::clamp(sx, 0, c.width - 1);
            } else {
                sx = std::clamp(sx, 0, c.width - 1);
            }
            sy = std::clamp(sy, 0, c.height - 1);
        }
        const uint16_t* px = c.source + (size_t(sy) * size_t(c.width) + size_t(sx)) * 3;
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
    }
    // The sum is scaled by path.q / path.l and brought to unit scale.
    for (int k = 0; k < 3; ++k)
        a[k] = float(sum[k]) * float(path.q) / float(path.l) * MP_INV65535;
}

template <bool blend>
void dirBlurRows(const TaskFuncParams& t)
{
    const MP_KernelContext& c = lineContextOf(t);
    const MP_Params& p = *t.params;
    // The path depends only on the line's direction and the preview scale, so it is built once per
    // worker call.
    const DirBlurPath path = dirBlurPath(c.line[2] - c.line[0], c.line[3] - c.line[1], p.previewscalingfactor);
    const auto effect = [&](size_t i, const float c0[3], float e[3]) {
        float a[3];
        // The flat index gives the pixel's column and row.
        pathMean(c, path, int(i % size_t(c.width)), int(i / size_t(c.width)), a);
        glowMix(c, p, a, c0, e);
    };
    if constexpr (blend)
        effectBlendRows(c, t.ystart, t.yend, effect);
    else
        effectPlainRows(c, t.ystart, t.yend, effect);
}

template <bool blend>
void lineBlurRows(const TaskFuncParams& t)
{
    const MP_KernelContext& c = lineContextOf(t);
    const MP_Params& p = *t.params;
    const auto effect = [&](size_t i, const float c0[3], float e[3]) {
        float a[3];
        // The mean is the box-blurred pixel from the scratch image.
        unitColour(c.blurred + i * 3, a);
        glowMix(c, p, a, c0, e);
    };
    if constexpr (blend)
        effectBlendRows(c, t.ystart, t.yend, effect);
    else
        effectPlainRows(c, t.ystart, t.yend, effect);
}

// A box-blur failure becomes the driver's -1; an abort stays an abort.
int lineStepResult(int r)
{
    // A success is still turned into MP_ABORTED if the user aborted meanwhile; other failures are
    // reported as MP_OUTOFMEMORY.
    if (r == MP_SUCCESS)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
}

// The common start of the three line blurs: the scratch image, the area
// masks of slot 4, the context and the mask curve of slot 2.
uint16_t* startLineBlur(int width, int height, const uint16_t* source, uint16_t* destination,
                        const MP_Params* params, int* result)
{
    *result = MP_OUTOFMEMORY;
    // The result is preset to MP_OUTOFMEMORY, so every null return reports it; the scratch holds
    // one image of 6 bytes per pixel.
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return nullptr;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch || MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return nullptr;
    MP_KernelContext& c = lineContext;
    beginContext(c, width, height, source, destination, params, 3);
    c.glow = params->p[0][0];
    // The mask curve from slot p[2] is built in slices across threads before any pixel worker
    // reads MP_SharedLUT.
    runTableSlices(MP_calcSplineTableSliceP2, jobFor(c, params), std::max(1, MP_UI_GetThreadCount()));
    *result = MP_SUCCESS;
    return scratch;
}

int runAxisBlur(bool horizontal, int width, int height, const uint16_t* source, uint16_t* destination,
                const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    int r = MP_SUCCESS;
    uint16_t* blurred = startLineBlur(width, height, source, destination, params, &r);
    if (!blurred)
        return r;
    MP_KernelContext& c = lineContext;
    // The extent is the line's span along the axis, e.g. width 1000 with p[1][0] = 0.2 and p[1][2]
    // = 0.6 gives 400, so R = 50; fabs makes a reversed line blur the same.
    const float extent = horizontal ? float(width) * params->p[1][2] - float(width) * params->p[1][0]
                                    : float(height) * params->p[1][3] - float(height) * params->p[1][1];
    const int R = int(std::fabs(extent) * 0.125f);
    r = lineStepResult(horizontal ? MP_MT_BlurRGB48Horizontal(R, width, height, source, blurred)
                                  : MP_MT_BlurRGB48Vertical(R, width, height, source, blurred));
    if (r != MP_SUCCESS)
        return r;
    // Set only after the blur succeeds; the row workers read their mean from it.
    c.blurred = blurred;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? MP_calcPixelLineBlur_Blend : MP_calcPixelLineBlur_Plain, jobFor(c, params), height,
                    MP_ProgressCadence::EveryPass);
}

} // namespace
} // namespace mp_blur

void MP_calcSplineTableSliceP2(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SharedLUT, t.params->p[2]);
}

void MP_calcPixelDirBlur_Plain(TaskFuncParams t) { mp_blur::dirBlurRows<false>(t); }
void MP_calcPixelDirBlur_Blend(TaskFuncParams t) { mp_blur::dirBlurRows<true>(t); }
void MP_calcPixelLineBlur_Plain(TaskFuncParams t) { mp_blur::lineBlurRows<false>(t); }
void MP_calcPixelLineBlur_Blend(TaskFuncParams t) { mp_blur::lineBlurRows<true>(t); }

int MP_calcPixelDirBlur(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    int r = MP_SUCCESS;
    uint16_t* scratch = startLineBlur(width, height, source, destination, params, &r);
    if (!scratch)
        return r;
    MP_KernelContext& c = lineContext;
    // The rows are written to the scratch image, so the path keeps sampling unchanged source
    // pixels even when source and destination are the same buffer.
    c.destination = scratch;
    // The line's endpoints in pixels, from the fractions in slot p[1].
    c.line[0] = float(width) * params->p[1][0];
    c.line[1] = float(height) * params->p[1][1];
    c.line[2] = float(width) * params->p[1][2];
    c.line[3] = float(height) * params->p[1][3];
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    r = runWaves(blend ? MP_calcPixelDirBlur_Blend : MP_calcPixelDirBlur_Plain, jobFor(c, params), height,
                 MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    // The destination is written only after every row has finished without error or abort.
    std::memcpy(destination, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}

// Blurs along rows over the line's horizontal extent.
int MP_calcPixelHorBlur(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    return mp_blur::runAxisBlur(true, width, height, source, destination, params);
}

// Blurs along columns over the line's vertical extent.
int MP_calcPixelVerBlur(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    return mp_blur::runAxisBlur(false, width, height, source, destination, params);
}
