// Focus: a shallow depth of field. The image is blurred edge-aware (the
// colours of the footprint weighted by distance and luminance difference),
// and the blur fades out towards a sharp zone around a chosen centre. The
// footprint is clipped at all four edges, also in panorama mode.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_EnhancePixel.h"
#include "MP_LocalContrastWalkAvx2.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_blur {
namespace {

// The single context shared by the focus workers. The driver fills it before the passes, and the
// workers read it through the job's context pointer, so a second focus run started before the
// first ends would overwrite it.
MP_KernelContext focusContext;

const MP_KernelContext& focusContextOf(const TaskFuncParams& t)
{
    // The job's context must point at an MP_KernelContext; no other type is checked.
    return *static_cast<const MP_KernelContext*>(t.context);
}

} // namespace
} // namespace mp_blur

void MP_calcPixelFocus_LUTSlice(TaskFuncParams t)
{
    // Range weight 1 / (|d| / 65535 + 0.25): 4 at d = 0 and 0.8 at |d| = 65535. Luminance
    // differences therefore damp the blur far less than the enhancers' 0.001 or the smoothers'
    // 0.05 offsets.
    const auto R = [](int i) { return 1.0f / (float(i) / 65535.0f + 0.25f); };
    // The same function serves both signs, so the table is symmetric. Here ystart..yend are table
    // indices, not image rows.
    mp_blur::fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, R, R);
}

namespace mp_blur {
namespace {

// Pixel i of the plain pass from its sums: the mix in 16-bit units; an empty
// footprint keeps the pixel.
MP_BLUR_INLINE void focusPlainPixel(const MP_KernelContext& c, size_t i, int x, int y, const SmoothSums& m)
{
    const uint16_t* src = c.source + i * 3;
    uint16_t* out = c.destination + i * 3;
    // The negated test also treats a NaN total as an empty footprint.
    if (!(m.total > 0.0f)) {
        copyPixel(src, out);
        return;
    }
    // a is 1 at the focus centre, which keeps the source. It falls off with distance, so the pixel
    // moves toward its bilateral mean.
    const float a = focusSharpness(c, x, y);
    const float sums[3] = {m.r, m.g, m.b};
    for (int k = 0; k < 3; ++k)
        out[k] = uint16_t(int(std::min(a * float(src[k]) + (1.0f - a) * sums[k] / m.total, 65535.0f)));
}

// Eight interior pixels from x on through the vector walk (the same sums as
// the scalar walk); false where it cannot serve.
MP_BLUR_INLINE bool focusPlain8(const MP_KernelContext& c, int x, int y)
{
#ifdef MP_BLUR_AVX2_WALK
    // All eight footprints must lie inside the row. Example: with width 100 and widest 5, x can
    // run from 5 to 87.
    if (x < c.widest || x + 7 + c.widest > c.width - 1 || !cpuHasAvx2())
        return false;
    const size_t i = size_t(y) * size_t(c.width) + size_t(x);
    int P0[8];
    for (int k = 0; k < 8; ++k)
        P0[k] = c.plane[i + size_t(k)];
    float r[8], g[8], b[8], total[8];
    colourSums8(c, x, y, P0, r, g, b, total);
    for (int k = 0; k < 8; ++k) {
        SmoothSums m;
        m.r = r[k];
        m.g = g[k];
        m.b = b[k];
        m.total = total[k];
        // Each lane goes through the same scalar mix, so vector and scalar pixels match.
        focusPlainPixel(c, i + size_t(k), x + k, y, m);
    }
    return true;
#else
    (void)c, (void)x, (void)y;
    return false;
#endif
}

} // namespace
} // namespace mp_blur

void MP_calcPixelFocus_Plain(TaskFuncParams t)
{
    const auto& c = mp_blur::focusContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width;) {
            // Where the vector walk serves, x advances by 8. Near the row ends and without AVX2,
            // the scalar walk takes one pixel at a time.
            if (mp_blur::focusPlain8(c, x, y)) {
                x += 8;
                continue;
            }
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            mp_blur::focusPlainPixel(c, i, x, y, mp_blur::smoothSums<false>(c, i));
            ++x;
        }
}

void MP_calcPixelFocus_Blend(TaskFuncParams t)
{
    const auto& c = mp_blur::focusContextOf(t);
    mp_blur::effectBlendRows(c, t.ystart, t.yend, [&c](size_t i, const float c0[3], float e[3]) {
        const mp_blur::SmoothSums m = mp_blur::smoothSums<false>(c, i);
        if (!(m.total > 0.0f)) {
            std::copy(c0, c0 + 3, e);
            return;
        }
        const float a = mp_blur::focusSharpness(c, int(i % size_t(c.width)), int(i / size_t(c.width)));
        const float sums[3] = {m.r, m.g, m.b};
        for (int k = 0; k < 3; ++k)
            e[k] = a * c0[k] + (1.0f - a) * (sums[k] / m.total / 65535.0f);
    });
}

int MP_calcPixelFocus(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    // Radial weight scale 65535 / (2k²). Example: k = 4 gives 65535 / 32 ≈ 2048.
    const float n = 65535.0f / (2.0f * float(ks.k) * float(ks.k));
    const int threads = std::max(1, MP_UI_GetThreadCount());
    size_t planeBytes = 0, imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes)
        || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    // The plane is released on every return path. The scratch image comes from the shared buffer
    // pool and is not freed here.
    std::unique_ptr<uint16_t, decltype(&std::free)> plane(static_cast<uint16_t*>(std::malloc(planeBytes)),
                                                          &std::free);
    if (!plane)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch || MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = focusContext;
    beginContext(c, width, height, source, scratch, params, 3);
    // This is set after beginContext and before setFootprint, so the footprint is clipped at all
    // four edges.
    c.panorama = false; // this kernel never wraps
    setFootprint(c, ks, params);
    c.weightScale = n;
    c.plane = plane.get();
    // g = 2 - 1.99·(1 - p)^0.33. At p = 1 g is 2, a wide sharp zone. At p = 0 g is 0.01, so
    // sharpness g⁴ / q² collapses a short way off-centre.
    const float v = std::pow(1.0f - params->p[1][0], 0.33f) * 1.99f;
    c.focusG = 2.0f - std::fabs(v);
    c.focusCentre[0] = params->p[2][0];
    c.focusCentre[1] = params->p[2][1];
    const TaskFuncParams job = jobFor(c, params);

    // Order matters: the plane, the radial weights and the range table must all exist before the
    // walk reads them.
    runPlanePass(MP_calcLumPlane16, params, source, plane.get(), width, height);
    MP_MT_CalcRadialWeightTable(ks.k, n, threads, std::max({ks.k, ks.lxMax, c.widest}));
    runTableSlices(MP_calcPixelFocus_LUTSlice, job, threads);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    const int r = runWaves(blend ? MP_calcPixelFocus_Blend : MP_calcPixelFocus_Plain, job, height,
                           MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    // The workers write only into scratch, so the destination is touched only after a successful
    // run.
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}
