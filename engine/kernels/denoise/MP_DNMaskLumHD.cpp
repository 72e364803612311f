// The masked luminance non-local-means kernels: the whole image is denoised
// (or sharpened) first, then a mask built from the source's luminance (its
// local detail, or the 8 x 8 block pattern) decides how far each source pixel
// moves toward that result; a display slider overlays the mask in grey.
// Where the mask is 0 the source stays bit for bit.
#include "MP_DNHDFrame.h"
#include "MP_DenoiseHD.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
// One row of the mix with the gain's 8-bit factor kk. Below kk = 512 every
// product fits in 32 bits (|result - src| x g < 65536 x 32768), which lets
// the compiler take the row in vector lanes; larger gains (beyond the
// slider's range) take 64-bit products.
template <class Int>
void mixRow(const MP_HDMaskMixJob& j, size_t first, size_t end, Int kk)
{
    for (size_t i = first; i < end; ++i) {
        // The blend weight g is 256 * gain times the mask, shifted right by 10. For example, gain
        // 1 gives kk = 256, and a mask of 65535 gives g = 16383; a mask of 0 gives g = 0, so the
        // source passes through unchanged.
        const Int g = (kk * Int(j.mask[i])) >> 10;
        for (size_t c = 0; c < 3; ++c) {
            const Int src = Int(j.source[i * 3 + c]);
            // With g = 16383 and result - src = 1000, the step is 16383000 >> 14 = 999. An
            // arithmetic right shift rounds negative differences down, not toward zero.
            const Int v = src + (((Int(j.result[i * 3 + c]) - src) * g) >> 14);
            // A gain above 1 pushes g past 16384, which carries v beyond the result. The clamp
            // keeps such overshoots inside the 16-bit range.
            j.destination[i * 3 + c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}
} // namespace

void MP_calcHDMaskMixRows(TaskFuncParams t)
{
    const auto& j = *static_cast<const MP_HDMaskMixJob*>(t.context);
    // The float gain becomes an 8-bit fixed-point factor, so gain 1 gives 256.
    const float k = j.gain * 256.0f;
    // k is clamped to ±1e9 before the integer conversion, so a huge or infinite gain cannot
    // overflow int64. Negative factors always take the 64-bit row.
    const int64_t kk = k > 0.0f ? (k < 1.0e9f ? int64_t(k) : int64_t(1000000000)) : int64_t(k > -1.0e9f ? k : -1.0e9f);
    // The band's rows [ystart, yend) become a range of pixel indices, because all buffers are
    // width pixels wide.
    const size_t first = size_t(t.ystart) * size_t(j.width), end = size_t(t.yend) * size_t(j.width);
    if (kk >= 0 && kk < 512)
        mixRow<int32_t>(j, first, end, int32_t(kk));
    else
        mixRow<int64_t>(j, first, end, kk);
}

// Each setting is read from the first value of its parameter slot.
MP_HDMaskSettings MP_HDMaskSettingsOf(const MP_Params* params)
{
    MP_HDMaskSettings s;
    s.strength = params->p[0][0];
    s.detail = params->p[2][0];
    // The blur radius scales with the preview factor, so a scaled preview blurs in proportion to
    // the full image.
    s.radius = params->p[3][0] * 50.0f * params->previewscalingfactor;
    const float l = params->p[4][0] - 0.5f;
    const float m = 2.0f * std::fabs(l);
    // The luminance slider becomes a signed square around 0.5. For example, 0.75 gives l = 0.25, m
    // = 0.5 and 0.25, while 0.25 gives -0.25.
    s.luminance = (l > 0.0f ? 1.0f : (l < 0.0f ? -1.0f : 0.0f)) * m * m;
    // The + 0.4 bias switches inversion on from a slider value of 0.6.
    s.invert = int(params->p[5][0] + 0.4f);
    // The overlay strength is fixed point with 16384 as full. Values up to 2 are treated as off at
    // the check below.
    s.overlay = int(params->p[6][0] * 16384.0f);
    return s;
}

namespace mp_denoise {
namespace {

enum class MaskKind { Detail, Artifacts, DetailSharpen };

int maskedDriver(MaskKind kind, int width, int height, const uint16_t* source, uint16_t* destination,
                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    size_t imageBytes = 0;
    // An empty image, or one whose byte size overflows, returns success without writing the
    // destination.
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_SUCCESS;
    const MP_HDMaskSettings s = MP_HDMaskSettingsOf(params);
    const MP_HDRadii radii = MP_HDLumRadii(MP_HDSize::HD, params->p[1][0]);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = MP_MT_BandCount(threads);
    const size_t n = size_t(width) * size_t(height);

    // The artefact kernel's result lives on the heap, the others' after the float copy.
    std::unique_ptr<uint16_t, decltype(&std::free)> ownResult(nullptr, &std::free);
    // The artefact kind asks beginHDCall for no extra bytes, so it needs its own full RGB48 buffer
    // for the result.
    if (kind == MaskKind::Artifacts) {
        ownResult.reset(static_cast<uint16_t*>(std::malloc(imageBytes)));
        if (!ownResult)
            return MP_OUTOFMEMORY;
    }
    HDCallSetup setup;
    setup.floatsPerPixel = 4;
    setup.lumPlane = true;
    setup.layerSlot = 8;
    setup.maskSlot = 9;
    setup.splineSlot = 7;
    setup.K = radii.K;
    setup.L = std::min(radii.L, kHDMaxLumL);
    setup.h = MP_HDLumStrength(s.strength, params->previewscalingfactor);
    setup.tableWorker = MP_calcHDWeightTableSliceSlot;
    setup.copyWorker = MP_calcHDFloatRGBLRows;
    // The other kinds get 6 extra bytes per pixel, which c.extra exposes as their result image.
    setup.extraBytes = kind == MaskKind::Artifacts ? 0 : 6;
    HDJobContext c;
    bool blend = false;
    const int begun = beginHDCall(c, &blend, setup, width, height, source, destination, params);
    if (begun != MP_SUCCESS)
        return begun;
    uint16_t* result = kind == MaskKind::Artifacts ? ownResult.get() : c.extra;
    c.output = result;

    // The whole image denoised (or sharpened); an abort stops before the destination is touched.
    const bool sharpen = kind == MaskKind::DetailSharpen;
    // The row worker is chosen by the kernel size (K of 1 or more), whether beginHDCall asked for
    // area-mask blending, and whether the kind sharpens.
    const MP_TaskFunc worker = radii.K == 1
        ? (blend ? (sharpen ? MP_calcHDLumSharpenRowsBlend1 : MP_calcHDLumDenoiseRowsBlend1)
                 : (sharpen ? MP_calcHDLumSharpenRows1 : MP_calcHDLumDenoiseRows1))
        : (blend ? (sharpen ? MP_calcHDLumSharpenRowsBlend2 : MP_calcHDLumDenoiseRowsBlend2)
                 : (sharpen ? MP_calcHDLumSharpenRows2 : MP_calcHDLumDenoiseRows2));
    runInterleavedRounds(worker, &c, params, MP_HDLumRounds(width, height, threads, radii.roundFactor));
    // A failed end counts as an abort, and at that point the destination has not been written.
    if (endHDCall(c) != MP_SUCCESS)
        return MP_ABORTED;

    // The colour map is optional: without it the plane is the plain luminance.
    std::unique_ptr<uint16_t, decltype(&std::free)> colourMap(nullptr, &std::free);
    if (MP_UI_GetOptionBits() > 0) {
        colourMap.reset(static_cast<uint16_t*>(std::malloc(imageBytes)));
        // If the allocation fails, colourMap stays null, and the call falls back to the plain
        // plane instead of failing.
        if (colourMap)
            MP_TMcalcColmap(s.strength, source, colourMap.get(), width, height, bytesPerPixelIn, bytesPerPixelOut);
    }
    // The plane and the mask take the place of the float copy.
    auto* plane = reinterpret_cast<uint16_t*>(c.copy);
    uint16_t* mask = plane + n;
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = plane;
    lum.colorMap = colourMap.get();
    TaskFuncParams t;
    t.params = params;
    t.context = &lum;
    // The mask kernels below read this plane, so it must be complete before they run.
    MP_MT_RunSinglePass(MP_calcLumPlane16Weighted, &t, height, bands);

    if (kind == MaskKind::Artifacts) {
        // The artefact mask is blurred and then normalised once. The detail mask is normalised
        // before the blur, if there is one, and always after it.
        MP_MT_CalcArtifactMask(s.detail, s.luminance, 1.0f, bands, width, height, plane, mask, params);
        if (s.radius >= 0.001f) {
            MP_BlurMask(mask, width, height, s.radius);
            MP_MT_NormalizeMask(mask, width, height, params);
        }
    } else {
        MP_MT_CalcDetailMask(s.detail, s.luminance, 1.0f, 1, bands, width, height, plane, mask, params);
        if (s.radius >= 0.001f) {
            MP_MT_NormalizeMask(mask, width, height, params);
            MP_BlurMask(mask, width, height, s.radius);
        }
        MP_MT_NormalizeMask(mask, width, height, params);
    }
    // Inversion comes last, so it applies to the final normalised mask and not to an intermediate
    // one.
    MP_MT_InvertMask(mask, width, height, s.invert, params);
    // This is the last abort point before the mix overwrites the destination.
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    MP_HDMaskMixJob mix;
    mix.width = width;
    mix.source = source;
    mix.destination = destination;
    mix.result = result;
    mix.mask = mask;
    // Strength raises the gain of the detail kinds. Strength 1 gives 1.75, so kk = 448, which
    // still takes the 32-bit row.
    mix.gain = kind == MaskKind::Artifacts ? 1.0f : 1.0f + 0.75f * s.strength;
    t.context = &mix;
    // The mix reads only source, result and mask, so the bands are independent of one another.
    if (MP_MT_RunPasses(MP_calcHDMaskMixRows, &t, height, threads, MP_ProgressCadence::Never) != MP_SUCCESS)
        return MP_ABORTED;

    // The grey overlay uses the same plane and mask that drove the mix, and only the destination
    // shows it.
    if (s.overlay > 2) {
        MP_MaskBlendJob overlay;
        overlay.strength = s.overlay;
        overlay.geometrySlot = 9;
        overlay.width = width;
        overlay.height = height;
        overlay.image = destination;
        overlay.luminance = plane;
        overlay.mask = mask;
        overlay.curve = MP_CurveLUT;
        t.context = &overlay;
        MP_MT_RunSinglePass(MP_calcMaskBlendRows, &t, height, bands);
    }
    // An abort during the overlay is still reported, even though the destination has already been
    // written.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace
} // namespace mp_denoise

// This entry point uses the detail mask with the denoise worker.
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_denoise::maskedDriver(mp_denoise::MaskKind::Detail, width, height, source, destination,
                                    bytesPerPixelIn, bytesPerPixelOut, params);
}

// This entry point uses the 8 x 8 artefact mask at a fixed gain of 1.
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, const uint16_t* source, uint16_t* destination,
                                          int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_denoise::maskedDriver(mp_denoise::MaskKind::Artifacts, width, height, source, destination,
                                    bytesPerPixelIn, bytesPerPixelOut, params);
}

// This entry point uses the detail mask with the sharpen worker.
int MP_calcPixelMaskHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_denoise::maskedDriver(mp_denoise::MaskKind::DetailSharpen, width, height, source, destination,
                                    bytesPerPixelIn, bytesPerPixelOut, params);
}
