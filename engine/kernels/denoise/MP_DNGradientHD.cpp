// Gradient HD sharpen and soften: the local contrast of the whole image
// (full enhancement, or full reduction for soften) mixed into the source by
// an edge mask: strong luminance gradients for sharpen, weak ones for soften.
#include "MP_DNFrame.h"
#include "MP_DenoiseCompound.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_GradientMagnitude.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace mp_denoise {
namespace {

// The edge mask and the local-contrast image beside the frame's context.
struct GradientHDContext : DNJobContext
{
    const uint16_t* mask = nullptr;
    const uint16_t* contrast = nullptr;
};
const GradientHDContext& gradientContextOf(const TaskFuncParams& t)
{
    return *static_cast<const GradientHDContext*>(t.context);
}

// The three buffers of a call, freed on every road out.
struct GradientHDBuffers
{
    float* plane = nullptr;
    uint16_t* mask = nullptr;
    uint16_t* contrast = nullptr;
    ~GradientHDBuffers()
    {
        std::free(plane);
        std::free(mask);
        std::free(contrast);
    }
    void freePlane()
    {
        std::free(plane);
        plane = nullptr;
    }
    bool take(int width, int height)
    {
        size_t planeBytes = 0, maskBytes = 0, imageBytes = 0;
        if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 4, &planeBytes) ||
            !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &maskBytes) ||
            !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
            return false;
        plane = static_cast<float*>(std::malloc(planeBytes));
        mask = static_cast<uint16_t*>(std::malloc(maskBytes));
        contrast = static_cast<uint16_t*>(std::malloc(imageBytes));
        return plane && mask && contrast;
    }
};

// The record the local-contrast kernel runs with: radius slider 0.1 with its
// footprint, full enhancement (sharpen) or reduction (soften), the caller's
// masking spline, no layer and no area masks.
std::unique_ptr<MP_Params> localContrastRecord(const MP_Params* params, bool sharpen)
{
    std::unique_ptr<MP_Params> lc(new (std::nothrow) MP_Params(*params));
    if (!lc)
        return lc;
    lc->p[0][0] = 0.1f;
    MP_calcKernelWidths(int(params->previewscalingfactor * 50.0f * params->unit_kernel_multiplier), lc.get());
    lc->p[1][0] = sharpen ? 1.0f : 0.0f;
    std::memcpy(lc->p[2], params->p[4], sizeof lc->p[2]);
    lc->p[3][0] = 0.0f;
    lc->p[3][1] = 100.0f;
    std::memset(lc->p[4], 0, sizeof lc->p[4]);
    return lc;
}

int gradientHDDriver(bool sharpen, int width, int height, const uint16_t* source, uint16_t* destination,
                     int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float radius = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The offset tables and the footprint end at 500.
    const int R = radius >= 1.0f ? (radius < float(MP_MAX_KERNEL_HEIGHT) ? int(radius) : MP_MAX_KERNEL_HEIGHT) : 1;
    const float contour = sharpen ? (1.0f - params->p[1][0]) * 0.75f : params->p[1][0] * 0.75f;
    const int threads = std::max(1, MP_UI_GetThreadCount());

    GradientHDBuffers b;
    if (!b.take(width, height))
        return MP_OUTOFMEMORY;
    const std::unique_ptr<MP_Params> lcRecord = localContrastRecord(params, sharpen);
    if (!lcRecord)
        return MP_OUTOFMEMORY;

    // The mask's power curve and the float luminance plane.
    MP_PowerTableJob power;
    power.power = contour * contour * 4.0f + 0.001f;
    TaskFuncParams t;
    t.params = params;
    t.context = &power;
    MP_MT_RunTableBands(MP_calcPowerTableSlice, &t, MP_LUT_SIZE, threads, 64);
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlaneFloat = b.plane;
    t.context = &lum;
    MP_MT_RunSinglePass(MP_calcPixelGradientHDSharpen_LumPlaneFloat, &t, height);

    // Every offset the window reaches: an even radius's footprint rows reach R + 1.
    MP_fillGradientWeights(R, std::max<int>(R, params->lx_max));

    // The mask reports into the first half of the step, the local contrast into the second.
    const int step = MP_GetKernelProgressStep();
    const float offset = MP_GetKernelProgressOffset();
    const float half = MP_GetKernelProgressScale() * 0.5f;
    MP_SetKernelProgress(step, offset, half);
    MP_GradientMagnitudeJob edges;
    edges.width = width;
    edges.height = height;
    edges.radius = R;
    edges.source = source;
    edges.plane = b.plane;
    edges.mask = b.mask;
    t.context = &edges;
    if (MP_MT_RunPasses(sharpen ? MP_calcGradientMagnitudeSlice : MP_calcPixelGradientSoften_MaskRows, &t, height,
                        threads, MP_ProgressCadence::EveryPass) != MP_SUCCESS)
        return MP_ABORTED;
    MP_SetKernelProgress(step, offset + half, half);
    b.freePlane();

    const int lc = MP_calcPixelLocalContrast(width, height, source, b.contrast, bytesPerPixelIn, bytesPerPixelOut,
                                             lcRecord.get());
    if (lc != MP_SUCCESS)
        return lc == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;

    // The local contrast prepared its own (empty) area masks; the mix uses the operator's.
    if (MP_prepareGeometry(width, height, 6, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    GradientHDContext c;
    c.width = width;
    c.height = height;
    c.source = source;
    c.output = destination;
    c.masks = MP_preparedGeometryNeeded() > 0;
    const Layer layer = fillLayer(c, params, 5);
    c.strength = params->p[2][0];
    c.mask = b.mask;
    c.contrast = b.contrast;
    const MP_TaskFunc mix =
        blendCondition(layer, c.masks) ? MP_calcPixelGradientHD_MixRowsBlend : MP_calcPixelGradientHD_MixRows;
    return runRounds(mix, &c, params, height, MP_ProgressCadence::Never);
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelGradientHD_MixRows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const GradientHDContext& c = gradientContextOf(t);
    const int s14 = int(c.strength * 16384.0f);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const int m = ((int(c.mask[i]) >> 2) * s14) >> 14;
            const uint16_t* src = c.source + i * 3;
            const uint16_t* lc = c.contrast + i * 3;
            uint16_t* out = c.output + i * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // A strength beyond the slider's range must not wrap a sample.
                const int v = (int(lc[ch]) * m + int(src[ch]) * (16384 - m)) >> 14;
                out[ch] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
}

void MP_calcPixelGradientHD_MixRowsBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const GradientHDContext& c = gradientContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float s[3], float r[3]) {
        const size_t i = size_t(y) * size_t(c.width) + size_t(x);
        const float k = float(c.mask[i]) * kUnit * c.strength;
        const uint16_t* lc = c.contrast + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = (1.0f - k) * s[ch] + k * toUnit(lc[ch]);
    });
}

int MP_calcPixelGradientHDSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_denoise::gradientHDDriver(true, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut,
                                        params);
}

int MP_calcPixelGradientSoften(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_denoise::gradientHDDriver(false, width, height, source, destination, bytesPerPixelIn,
                                        bytesPerPixelOut, params);
}
