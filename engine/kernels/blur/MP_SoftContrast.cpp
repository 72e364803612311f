// Soft contrast and soft detail: each pixel is compared with a heavily blurred
// 15-bit grey plane of the image and all three channels are scaled by one
// gain, so local contrast rises or falls without a change of hue.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_SoftGain.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_Spline.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace mp_blur {
namespace {

MP_KernelContext softContext;

enum class SoftKind { Contrast, Detail };

// The 15-bit grey value of pixel i: the record's weights in 14-bit fixed
// point, or the colour map's 15-bit weights while it is used.
MP_BLUR_INLINE int softGrey(const MP_KernelContext& c, const int w[3], size_t i)
{
    const uint16_t* px = c.source + i * 3;
    if (c.colourMap) {
        const uint16_t* m = c.colourMap + i * 3;
        return int((((uint32_t(m[0]) * px[0]) >> 1) + ((uint32_t(m[1]) * px[1]) >> 1)
                    + ((uint32_t(m[2]) * px[2]) >> 1))
                   >> 15);
    }
    return (px[0] * w[0] + px[1] * w[1] + px[2] * w[2]) >> 15;
}

template <SoftKind kind>
void softPlaneRows(TaskFuncParams t)
{
    const MP_KernelContext& c = *static_cast<const MP_KernelContext*>(t.context);
    const int w[3] = {int(t.params->lumr * 16384.0f), int(t.params->lumg * 16384.0f),
                      int(t.params->lumb * 16384.0f)};
    const bool invert = kind == SoftKind::Contrast && c.strength < 0.0f;
    auto* plane = const_cast<int16_t*>(c.softPlane);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const int Y = softGrey(c, w, i);
            plane[i] = int16_t(invert ? 32767 - Y : Y);
        }
}

// The luminance 0..1 of a pixel of unit channels c0.
MP_BLUR_INLINE float softLuminance(const MP_KernelContext& c, const MP_Params& p, size_t i, const float c0[3])
{
    if (c.colourMap) {
        const uint16_t* m = c.colourMap + i * 3;
        constexpr float unit = 1.0f / 32767.0f;
        return float(m[0]) * unit * c0[0] + float(m[1]) * unit * c0[1] + float(m[2]) * unit * c0[2];
    }
    return p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
}

// The gain of pixel i of luminance L (0..1).
template <SoftKind kind>
MP_BLUR_INLINE float softGain(const MP_KernelContext& c, size_t i, float L)
{
    const float P = float(c.softPlane[i]) * (1.0f / 32767.0f);
    if constexpr (kind == SoftKind::Contrast)
        return softOverlayGain(L, P, std::fabs(c.strength));
    else
        return softDetailGain(L, P, c.strength);
}

template <SoftKind kind>
void softPlainRows(TaskFuncParams t)
{
    const MP_KernelContext& c = *static_cast<const MP_KernelContext*>(t.context);
    const MP_Params& p = *t.params;
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.destination + i * 3;
            float L, W;
            if (kind == SoftKind::Detail && !c.colourMap) {
                // The luminance on 0..65535 straight from the 16-bit channels.
                const float L16 = p.lumr * float(src[0]) + p.lumg * float(src[1]) + p.lumb * float(src[2]);
                L = L16 * MP_INV65535;
                W = MP_CurveLUT[int(L16) & 0xffff];
            } else {
                float c0[3];
                unitColour(src, c0);
                L = softLuminance(c, p, i, c0);
                W = softMaskWeight(L);
            }
            const float f = softGain<kind>(c, i, L) * W + 1.0f - W;
            const uint16_t r = uint16_t(int(std::clamp(f * float(src[0]), 0.0f, 65535.0f)));
            const uint16_t g = uint16_t(int(std::clamp(f * float(src[1]), 0.0f, 65535.0f)));
            const uint16_t b = uint16_t(int(std::clamp(f * float(src[2]), 0.0f, 65535.0f)));
            out[0] = r;
            out[1] = g;
            out[2] = b;
        }
}

template <SoftKind kind>
void softBlendRows(TaskFuncParams t)
{
    const MP_KernelContext& c = *static_cast<const MP_KernelContext*>(t.context);
    const MP_Params& p = *t.params;
    effectBlendRows(c, t.ystart, t.yend, [&c, &p](size_t i, const float c0[3], float e[3]) {
        const float L = softLuminance(c, p, i, c0);
        const float W = softMaskWeight(L);
        const float A = softGain<kind>(c, i, L);
        for (int k = 0; k < 3; ++k)
            e[k] = (1.0f - W) * c0[k] + W * std::clamp(A * c0[k], 0.0f, 1.0f);
    });
}

// How one entry point runs.
struct SoftRun
{
    SoftKind kind;
    bool iter;
    int16_t* plane;
    uint16_t* colourMap; // the caller's (variants) or null
    int16_t* temporary;  // the caller's blur temporary (variants)
};

int softBlurSize(SoftKind kind, int width, int height, float p0)
{
    const float share = kind == SoftKind::Contrast ? p0 * 0.25f : p0 * 0.25f + 0.01f;
    return int(float(std::max(width, height)) * share * 0.5f) * 2;
}

// The steps shared by the four entry points once the buffers are checked.
// `image` is what the plane and the main pass read; the main pass writes
// `destination`.
int softSteps(const SoftRun& run, int width, int height, const uint16_t* image, uint16_t* destination,
              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    const bool contrast = run.kind == SoftKind::Contrast;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const bool useMap = MP_UI_GetOptionBits() > 0;

    // The colour map, only while the option word asks for it; a map that
    // cannot be had leaves the kernel without one.
    std::unique_ptr<uint16_t, decltype(&std::free)> ownedMap(nullptr, &std::free);
    uint16_t* map = nullptr;
    if (useMap) {
        if (run.iter) {
            map = run.colourMap;
        } else {
            size_t bytes = 0;
            if (MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
                ownedMap.reset(static_cast<uint16_t*>(std::malloc(bytes)));
            map = ownedMap.get();
        }
        if (map)
            MP_TMcalcColmap(params->p[0][0], image, map, width, height, bytesPerPixelIn, bytesPerPixelOut);
    }

    MP_KernelContext& c = softContext;
    c = MP_KernelContext{};
    c.width = width;
    c.height = height;
    c.blendMode = int(params->p[3][0]);
    c.opacity = params->p[3][1] * 0.01f;
    c.source = image;
    c.destination = destination;
    c.softPlane = run.plane;
    c.colourMap = map;
    c.strength = contrast ? params->p[1][0] * 8.0f - 4.0f : params->p[1][0] * 2.0f - 1.0f;
    c.geometry = MP_preparedGeometryNeeded() != 0;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    const TaskFuncParams job = jobFor(c, params);

    // The mask curve.
    runTableSlices(MP_calcCurveLUTSliceP2, job, contrast && run.iter ? threads : std::min(16, threads));

    // The grey plane.
    TaskFuncParams planeJob = job;
    const MP_TaskFunc planeWorker = contrast ? MP_calcPixelSoftContrast_Plane : MP_calcPixelSoftDetail_Plane;
    if (contrast && !run.iter)
        MP_MT_RunSinglePass(planeWorker, &planeJob, height, sizeCappedBands(width, height));
    else if (contrast)
        MP_MT_RunPasses(planeWorker, &planeJob, height, threads, MP_ProgressCadence::Never);
    else
        MP_MT_RunSinglePass(planeWorker, &planeJob, height, MP_MT_BandCount(threads));

    // Its blur. A blur that fails would leave the plane half blurred, which
    // the main pass must not read.
    const int ks = softBlurSize(run.kind, width, height, params->p[0][0]);
    int r;
    if (c.panorama) {
        std::unique_ptr<MP_Params> blurRecord(new (std::nothrow) MP_Params{});
        if (!blurRecord)
            return MP_OUTOFMEMORY;
        blurRecord->p[0][0] = float(ks);
        blurRecord->p[1][0] = 2.0f;
        r = MP_BlurShortSeamless(width, height, run.plane, run.plane, 2, 2, blurRecord.get());
    } else if (run.iter) {
        r = MP_MT_BlurShortBufferTmp(ks, 2, width, height, run.plane, run.plane, 2, 2, run.temporary);
    } else {
        r = MP_MT_BlurShortBuffer(ks, 2, width, height, run.plane, run.plane, 2, 2);
    }
    if (r != MP_SUCCESS)
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    // The main pass.
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    MP_TaskFunc worker;
    if (contrast)
        worker = blend ? MP_calcPixelSoftContrast_Blend : MP_calcPixelSoftContrast_Plain;
    else
        worker = blend ? MP_calcPixelSoftDetail_Blend : MP_calcPixelSoftDetail_Plain;
    const MP_ProgressCadence cadence =
        contrast || !run.iter ? MP_ProgressCadence::Every8th : MP_ProgressCadence::Never;
    return runWaves(worker, job, height, cadence);
}

bool softArgumentsMissing(const uint16_t* image, uint16_t* destination, const MP_Params* params)
{
    return !image || !destination || !params;
}

// The main kernels: the plane in the scratch buffer; the full step is
// reported on every way out.
int softDriver(SoftKind kind, int width, int height, const uint16_t* image, uint16_t* destination,
               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    if (softArgumentsMissing(image, destination, params))
        return MP_ZEROPOINTER;
    int r = MP_SUCCESS;
    size_t bytes = 0;
    if (width > 0 && height > 0) {
        auto* plane = MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &bytes)
                        ? static_cast<int16_t*>(MP_GetBuffer(bytes))
                        : nullptr;
        r = plane ? softSteps({kind, false, plane, nullptr, nullptr}, width, height, image, destination,
                              bytesPerPixelIn, bytesPerPixelOut, params)
                  : MP_OUTOFMEMORY;
    }
    reportAt(1.0f);
    return r;
}

} // namespace
} // namespace mp_blur

void MP_calcPixelSoftContrast_Plane(TaskFuncParams t) { mp_blur::softPlaneRows<mp_blur::SoftKind::Contrast>(t); }
void MP_calcPixelSoftContrast_Plain(TaskFuncParams t) { mp_blur::softPlainRows<mp_blur::SoftKind::Contrast>(t); }
void MP_calcPixelSoftContrast_Blend(TaskFuncParams t) { mp_blur::softBlendRows<mp_blur::SoftKind::Contrast>(t); }
void MP_calcPixelSoftDetail_Plane(TaskFuncParams t) { mp_blur::softPlaneRows<mp_blur::SoftKind::Detail>(t); }
void MP_calcPixelSoftDetail_Plain(TaskFuncParams t) { mp_blur::softPlainRows<mp_blur::SoftKind::Detail>(t); }
void MP_calcPixelSoftDetail_Blend(TaskFuncParams t) { mp_blur::softBlendRows<mp_blur::SoftKind::Detail>(t); }

int MP_calcPixelSoftContrast(int width, int height, const uint16_t* source, uint16_t* destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_blur::softDriver(mp_blur::SoftKind::Contrast, width, height, source, destination, bytesPerPixelIn,
                               bytesPerPixelOut, params);
}

// Soft detail works on the image in the destination. A caller with separate
// buffers means its source: reading the source and writing the destination
// pixel by pixel gives what a copy followed by the in-place run gives, and
// leaves the destination untouched on every refusal.
int MP_calcPixelSoftDetail(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_blur::softDriver(mp_blur::SoftKind::Detail, width, height, source ? source : destination,
                               destination, bytesPerPixelIn, bytesPerPixelOut, params);
}

int MP_calcPixelSoftContrast_TMiter(int width, int height, const uint16_t*, uint16_t* image, int bytesPerPixelIn,
                                    int bytesPerPixelOut, const MP_Params* params, int16_t* plane,
                                    uint16_t* colourMap, int16_t* temporary)
{
    using namespace mp_blur;
    if (!plane || !colourMap)
        return MP_OUTOFMEMORY;
    if (softArgumentsMissing(image, image, params))
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return softSteps({SoftKind::Contrast, true, plane, colourMap, temporary}, width, height, image, image,
                     bytesPerPixelIn, bytesPerPixelOut, params);
}

int MP_calcPixelSoftDetail_TMiter(int width, int height, const uint16_t*, uint16_t* image, int bytesPerPixelIn,
                                  int bytesPerPixelOut, const MP_Params* params, int16_t* plane,
                                  uint16_t* colourMap, int16_t* temporary)
{
    using namespace mp_blur;
    int r = MP_OUTOFMEMORY;
    if (plane && colourMap && temporary) {
        if (softArgumentsMissing(image, image, params))
            r = MP_ZEROPOINTER;
        else if (width <= 0 || height <= 0)
            r = MP_SUCCESS;
        else
            r = softSteps({SoftKind::Detail, true, plane, colourMap, temporary}, width, height, image, image,
                          bytesPerPixelIn, bytesPerPixelOut, params);
    }
    reportAt(1.0f);
    return r;
}
