// Gaussian smoothing and the aura, both on the engine's box blur: four box
// passes approximate a Gaussian; the aura screens the blur over a darkened
// copy of the source and stretches the result to the full range.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace mp_blur {
namespace {

// The blur size follows the shorter side, so a preview and the full image
// look alike.
int gaussBlurSize(int width, int height, float p0)
{
    // t = shorter side · max(p0, 0)^1.3 · 0.48, truncated. Example: 1000×600 with p0 = 0.5 gives
    // 600 · 0.406 · 0.48 ≈ 116.97, so t = 116. Negative p0 gives 0.
    const float t = float(std::min(width, height)) * std::pow(std::max(p0, 0.0f), 1.3f) * 0.48f;
    return int(t);
}

// One context shared by smoothing and the aura; each driver resets it before filling it.
MP_KernelContext gaussContext;

// A box-blur failure (no temporary image) becomes the driver's -1; an abort
// stays an abort.
int gaussBlurResult(int r)
{
    if (r == MP_SUCCESS)
        return MP_SUCCESS;
    // Any status other than success or abort is reported as out of memory.
    return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
}

MP_BLUR_INLINE void gaussAuraEffect(const MP_KernelContext& c, const float D[3], const uint16_t* b, float e[3])
{
    for (int k = 0; k < 3; ++k) {
        const float bk = float(b[k]) * MP_INV65535;
        // A screen of the blur over D, scaled by the intensity and clamped to [0, 1]. Example: D =
        // 0.5, b = 0.8 and intensity 1 give 0.5 + 0.8 · 0.5 = 0.9.
        e[k] = std::clamp(D[k] + c.auraIntensity * bk * (1.0f - D[k]), 0.0f, 1.0f);
    }
}

} // namespace
} // namespace mp_blur

void MP_calcPixelGaussSmooth_Plain(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_blur::MP_KernelContext*>(t.context);
    // Offsets count channels, three per pixel, so a slice covers whole rows.
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3;
    const size_t end = size_t(t.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i)
        c.destination[i] = uint16_t(int(float(c.blurred[i]) * MP_INV65535 * 65535.0f));
}

void MP_calcPixelGaussSmooth_Blend(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_blur::MP_KernelContext*>(t.context);
    mp_blur::effectBlendRows(c, t.ystart, t.yend,
                             [&c](size_t i, const float*, float e[3]) { mp_blur::unitColour(c.blurred + i * 3, e); });
}

void MP_calcPixelGaussAura_Plain(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_blur::MP_KernelContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const uint16_t* src = c.source + i;
            // D is each source channel mapped through MP_SharedLUT, the darkened copy the blur is
            // screened over.
            const float D[3] = {MP_SharedLUT[src[0]], MP_SharedLUT[src[1]], MP_SharedLUT[src[2]]};
            float e[3];
            mp_blur::gaussAuraEffect(c, D, c.blurred + i, e);
            uint16_t* out = c.destination + i;
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(int(e[k] * 65535.0f));
        }
}

void MP_calcPixelGaussAura_Blend(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_blur::MP_KernelContext*>(t.context);
    mp_blur::effectBlendRows(c, t.ystart, t.yend, [&c](size_t i, const float c0[3], float e[3]) {
        // c0 is in unit range, so the table index is its channel scaled back to 16 bits and
        // truncated.
        const float D[3] = {MP_SharedLUT[int(c0[0] * 65535.0f)], MP_SharedLUT[int(c0[1] * 65535.0f)],
                            MP_SharedLUT[int(c0[2] * 65535.0f)]};
        mp_blur::gaussAuraEffect(c, D, c.blurred + i * 3, e);
    });
}

int MP_calcPixelGaussSmooth(int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int blendMode = int(params->p[1][0]);
    // Blend settings come from slot 1; the opacity percentage becomes a fraction, e.g. 50 gives
    // 0.5.
    const float opacity = params->p[1][1] * 0.01f;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    // The blurred image is owned here and freed on every return.
    std::unique_ptr<uint16_t, decltype(&std::free)> blurred(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    if (!blurred)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int t = gaussBlurSize(width, height, params->p[0][0]);
    // Smoothing always runs four box passes. The aura takes its pass count from the caller.
    int r = gaussBlurResult(MP_MT_BlurRGB48Buffer(t, 4, width, height, source, blurred.get(), bytesPerPixelIn,
                                                  bytesPerPixelOut));
    if (r != MP_SUCCESS)
        return r;

    MP_KernelContext& c = gaussContext;
    // The reset clears fields left by an aura run, such as the aura exponent and intensity.
    c = MP_KernelContext{};
    c.width = width;
    c.height = height;
    c.kernelSize = t;
    // A loopstep below 1 is raised to 1.
    c.loopstep = std::max(1, int(params->loopstep));
    c.blendMode = blendMode;
    c.opacity = opacity;
    c.source = source;
    c.destination = destination;
    c.blurred = blurred.get();
    c.geometry = MP_preparedGeometryNeeded() != 0;
    const bool blend = needsBlend(blendMode, opacity, c.geometry ? 1 : 0);
    // Unlike focus, the smoothing workers write straight into the destination.
    return runWaves(blend ? MP_calcPixelGaussSmooth_Blend : MP_calcPixelGaussSmooth_Plain, jobFor(c, params), height,
                    MP_ProgressCadence::EveryPass);
}

int MP_calcPixelGaussAura_TMiterImpl(int passes, int width, int height, const uint16_t* source,
                                     uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                     const MP_Params* params, uint16_t* blurred, uint16_t* temporary)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // If either buffer is given, the caller's buffers are used as they are and the
    // temporary-buffer blur is chosen. A given temporary with a null blurred ends in
    // MP_OUTOFMEMORY below.
    const bool callerBuffers = temporary != nullptr || blurred != nullptr;
    // The aura reads its blend settings from slot 3, not slot 1 as smoothing does.
    const int blendMode = int(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;

    // The final stretch runs on a copy of the record with the user's area
    // masks moved to its slot 1; the caller's record stays as it was.
    std::unique_ptr<MP_Params> stretch(new (std::nothrow) MP_Params(*params));
    if (!stretch)
        return MP_OUTOFMEMORY;
    // The copy's slots are cleared, then slot 0 second value is set to 100 and slot 1 takes the
    // caller's slot 4.
    std::memset(stretch->p, 0, sizeof stretch->p);
    stretch->p[0][1] = 100.0f;
    std::memcpy(stretch->p[1], params->p[4], sizeof stretch->p[1]);

    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    if (!callerBuffers)
        blurred = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!blurred)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = gaussContext;
    c = MP_KernelContext{};
    // Exponent p·3 + 1: p = 0 gives 1 and p = 1 gives 4.
    c.auraExponent = params->p[2][0] * 3.0f + 1.0f;
    c.auraIntensity = params->p[1][0];
    MP_PowerTableJob power;
    power.power = c.auraExponent;
    {
        TaskFuncParams table;
        table.params = params;
        table.context = &power;
        // The power-table pass runs on at most 16 threads. It fills its table before the blur and
        // the workers use it.
        runTableSlices(MP_calcPowerTableSlice, table, std::min(16, std::max(1, MP_UI_GetThreadCount())));
    }

    const int t = gaussBlurSize(width, height, params->p[0][0]);
    // The aura has its own blur size rule and pass count, taken from slot 0.
    const int r = gaussBlurResult(
        callerBuffers ? MP_MT_BlurRGB48BufferTmp(t, passes, width, height, source, blurred, bytesPerPixelIn,
                                                 bytesPerPixelOut, temporary)
                      : MP_MT_BlurRGB48Buffer(t, passes, width, height, source, blurred, bytesPerPixelIn,
                                              bytesPerPixelOut));
    if (r != MP_SUCCESS)
        return r;

    c.width = width;
    c.height = height;
    c.kernelSize = t;
    c.loopstep = std::max(1, int(params->loopstep));
    c.blendMode = blendMode;
    c.opacity = opacity;
    c.source = source;
    c.destination = destination;
    c.blurred = blurred;
    c.geometry = MP_preparedGeometryNeeded() != 0;
    const bool blend = needsBlend(blendMode, opacity, c.geometry ? 1 : 0);
    // Progress is reported on every fourth pass here, against every pass in smoothing.
    const int main = runWaves(blend ? MP_calcPixelGaussAura_Blend : MP_calcPixelGaussAura_Plain, jobFor(c, params),
                              height, MP_ProgressCadence::Every4th);
    if (main != MP_SUCCESS)
        return main;

    // The aura result's luminance range is stored in the stretch record before the stretch reads
    // it.
    MP_MT_GetLuminanceMinMax(float(width), float(height), destination, &stretch->lummin, &stretch->lummax);
    // The stretch's own result is not the aura's: without it the aura result
    // stands unstretched.
    MP_calcPixelautomaticbwpoint(width, height, destination, destination, bytesPerPixelIn, bytesPerPixelOut,
                                 stretch.get());
    // Success is returned whatever the stretch call returns.
    return MP_SUCCESS;
}

int MP_calcPixelGaussAura(int passes, int width, int height, const uint16_t* source, uint16_t* destination,
                          int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    // No caller buffers are passed, so the blurred image comes from the buffer pool.
    return MP_calcPixelGaussAura_TMiterImpl(passes, width, height, source, destination, bytesPerPixelIn,
                                            bytesPerPixelOut, params, nullptr, nullptr);
}

int MP_calcPixelGaussAura_TMiter(int passes, int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                 uint16_t* blurred, uint16_t* temporary)
{
    // This entry needs the caller's blurred buffer; the temporary may be null.
    if (!blurred)
        return MP_OUTOFMEMORY;
    return MP_calcPixelGaussAura_TMiterImpl(passes, width, height, source, destination, bytesPerPixelIn,
                                            bytesPerPixelOut, params, blurred, temporary);
}
