// The min-max denoise driver: a luminance plane, the curve and reciprocal
// tables, then the 3 x 3 window statistics per pixel, written straight into
// the destination (each output pixel reads only its own source pixel and the
// plane, so source and destination may be one buffer).
#include "MP_DeNoiseMinMax.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Job context shared read-only by both row workers; `plane` holds the luminance samples that the 3
// x 3 window statistics read, and `q` is the strength fed to MP_minMaxShaping.
struct MinMaxContext
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    const uint16_t* plane = nullptr;
    float q = 0.0f;
    int blendMode = 0;
    float opacity = 1.0f;
    bool geometry = false;
    bool panorama = false;
};

// The window statistics of pixel (x, y) and its factor.
struct Window
{
    int centre;
    float f;
};

// The window mean over the centre comes from sum x MP_SharedLUT[centre], the reciprocal table
// 0.111111 / (centre + 0.001) filled by the LUT slice, so no division runs per pixel.
inline Window window(const MinMaxContext& c, int x, int y, const MP_MinMaxShaping& sh)
{
    const MP_MinMaxWindow win = MP_minMaxWindow3x3(c.plane, c.width, c.height, c.panorama, x, y);
    return {win.centre, MP_deNoiseMinMaxFactor(win, sh, MP_SharedLUT[win.centre])};
}
} // namespace

// Example: q = 0.99 gives k = (1 - 0.9606) x 10 + 1 ≈ 1.39 and s ≈ 0.9975. q = 0 gives s = 0, so
// every factor becomes 1 and the image is unchanged.
MP_MinMaxShaping MP_minMaxShaping(float q) { return {(1.0f - q * q * q * q) * 10.0f + 1.0f, std::pow(q, 0.25f)}; }

// Each band fills only its own index range, ystart..yend, of the curve table (spline of slot p[1])
// and of the reciprocal table. Both tables must be complete before any row worker runs.
void MP_calcPixelDeNoiseMinMax_LUTSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[1]);
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = 0.111111f / (float(i) + 0.001f);
}

void MP_calcPixelDeNoiseMinMax_Rows(TaskFuncParams t)
{
    const MinMaxContext& c = *static_cast<const MinMaxContext*>(t.context);
    const MP_MinMaxShaping sh = MP_minMaxShaping(c.q);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const Window win = window(c, x, y, sh);
            const float m = MP_CurveLUT[win.centre];
            // The curve entry m of the centre luminance blends the factor with 1: m = 0 keeps the
            // pixel, and m = 1 applies f in full.
            const float g = m * win.f + (1.0f - m);
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // f can exceed 1, so the product is clamped to 0..65535 before it is truncated to
                // 16 bits.
                const float v = std::clamp(float(c.source[i + size_t(ch)]) * g, 0.0f, 65535.0f);
                c.destination[i + size_t(ch)] = uint16_t(int(v));
            }
        }
}

void MP_calcPixelDeNoiseMinMax_RowsBlend(TaskFuncParams t)
{
    const MinMaxContext& c = *static_cast<const MinMaxContext*>(t.context);
    const MP_MinMaxShaping sh = MP_minMaxShaping(c.q);
    for (int y = t.ystart; y < t.yend; ++y) {
        MP_GeometryRow row;
        if (c.geometry)
            row = MP_geometryRow(y);
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const uint16_t* src = c.source + i;
            uint16_t* out = c.destination + i;
            float a = 1.0f;
            if (c.geometry) {
                a = MP_geometryOpacity(x, row);
                if (a <= 0.0f) {
                    // Outside the area masks: the source samples as they are.
                    out[0] = src[0], out[1] = src[1], out[2] = src[2];
                    continue;
                }
            }
            // The blend helpers work on 0..1 values, so each channel is scaled by MP_INV65535.
            const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                float(src[2]) * MP_INV65535};
            const Window win = window(c, x, y, sh);
            const float m = MP_CurveLUT[win.centre];
            float M[3];
            for (int ch = 0; ch < 3; ++ch)
                M[ch] = (1.0f - m) * S[ch] + m * (win.f * S[ch]);
            MP_calcLayerMethodOpacity(S, M, c.blendMode, c.opacity);
            if (a < 1.0f)
                MP_calcGeometryMethodBlend(S, M, a);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = M[ch] == S[ch] ? src[ch] : uint16_t(int(M[ch] * 65535.0f));
        }
    }
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // An empty image succeeds without allocating or writing anything.
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float t = params->p[0][0];
    MinMaxContext c;
    c.width = width;
    c.height = height;
    c.source = source;
    c.destination = destination;
    c.blendMode = int(params->p[2][0]);
    c.opacity = params->p[2][1] * 0.01f;
    // Negative strengths clamp to 0. Example: t = 1 gives q = 0.99.
    c.q = 0.99f * std::pow(std::max(t, 0.0f), 0.25f);
    c.panorama = MP_UI_GetPanoramaMode() != 0;

    size_t planeBytes = 0;
    // The plane needs 2 bytes per pixel, and the size check rejects width x height products that
    // overflow.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    auto* plane = static_cast<uint16_t*>(std::malloc(planeBytes));
    if (!plane)
        return MP_OUTOFMEMORY;
    c.plane = plane;
    // Area masks that cannot be prepared cannot be honoured: nothing is written.
    if (MP_prepareGeometry(width, height, 3, params) != MP_SUCCESS) {
        // The plane is freed before returning, so a failed mask preparation leaves nothing
        // allocated and the destination unwritten.
        std::free(plane);
        return MP_OUTOFMEMORY;
    }
    c.geometry = MP_preparedGeometryNeeded() != 0;
    // The slower blend worker runs only when a blend mode, an opacity under 1 or area masks need
    // it.
    const bool blend = c.blendMode > 0 || c.opacity < 1.0f || c.geometry;

    const int threads = std::max(1, MP_UI_GetThreadCount());
    MP_LumPlaneContext lc;
    lc.width = width;
    lc.source = source;
    lc.lumPlane16 = plane;
    TaskFuncParams task;
    task.params = params;
    task.context = &lc;
    // The plane must be complete before the row pass: with source and destination as one buffer, a
    // pixel written early would otherwise corrupt its neighbours' window statistics.
    MP_MT_RunSinglePass(MP_calcLumPlane16, &task, height);

    task.context = &c;
    MP_MT_RunTableBands(MP_calcPixelDeNoiseMinMax_LUTSlice, &task, MP_LUT_SIZE, threads);

    // The runner's result, including an abort, is returned as it comes, and the plane is freed in
    // every case.
    const int r = MP_MT_RunPasses(blend ? MP_calcPixelDeNoiseMinMax_RowsBlend : MP_calcPixelDeNoiseMinMax_Rows,
                                  &task, height, threads, MP_ProgressCadence::Every8th);
    std::free(plane);
    return r;
}
