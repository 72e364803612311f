// Local contrast: each pixel's luminance moves away from (or, with a negative
// strength, toward) an edge-aware mean of its surroundings where a detail
// mask finds structure. Neighbourhood, luminance and mask come from a copy the
// min-max denoise has cleaned first, so noise is neither measured as detail
// nor amplified. Three entry points share the steps below.
#include "MP_BlurKernels.h"
#include "MP_LocalContrastPixel.h"
#include "MP_LocalContrastWalkAvx2.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_Spline.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace mp_blur {
namespace {

MP_KernelContext context;
MP_BlurMainPass lastMainPass = MP_BlurMainPass::None;

enum class Entry { Driver, TMiter, Mask };

// The table slice: the masking curve of the context's spline slot, the
// contrast curve and the range weights.
void lutSlice(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_KernelContext*>(t.context);
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[c.splineSlot]);
    for (int i = t.ystart; i < t.yend; ++i) {
        MP_AuxCurveTable[i] = contrastCurve(i);
        const float r = rangeWeight(i);
        MP_DiffTableA[65536 + i] = r;
        MP_DiffTableA[65536 - i] = r;
    }
}

} // namespace

void MP_calcPixelLocalContrast_LUTSlice(TaskFuncParams t) { lutSlice(t); }
void MP_calcPixelMaskLocalContrast_LUTSlice(TaskFuncParams t) { lutSlice(t); }

namespace {

// The plain worker's pixel i once its bilateral mean is known (ok false: no
// mean, the pixel stays).
MP_BLUR_INLINE void plainPixel(const MP_KernelContext& c, size_t i, bool ok, float avg)
{
    const uint16_t* src = c.source + i * 3;
    uint16_t* out = c.destination + i * 3;
    const int M = c.mask[i];
    if (M <= 255 || !ok) {
        copyPixel(src, out);
        return;
    }
    const int P0 = c.plane[i];
    const float f = plainFactor(P0, avg, c.strength, maskWeight(M, MP_CurveLUT[P0]));
    const uint16_t r = plainChannel(src[0], f), g = plainChannel(src[1], f), b = plainChannel(src[2], f);
    out[0] = r;
    out[1] = g;
    out[2] = b;
}

// The blending worker's pixel i at column x.
MP_BLUR_INLINE void blendPixel(const MP_KernelContext& c, size_t i, int x, const MP_GeometryRow& areas, bool ok,
                               float avg)
{
    const uint16_t* src = c.source + i * 3;
    uint16_t* out = c.destination + i * 3;
    float o = 1.0f;
    if (c.geometry) {
        o = MP_geometryOpacity(x, areas);
        if (o <= 0.0f) {
            copyPixel(src, out);
            return;
        }
    }
    float c0[3];
    unitColour(src, c0);
    float e[3] = {c0[0], c0[1], c0[2]};
    const int M = c.mask[i];
    if (M > 255 && ok) {
        const int P0 = c.plane[i];
        blendEffect(c0, blendRatio(P0, avg, c.strength), maskWeight(M, MP_CurveLUT[P0]), e);
    }
    blendTail(c, c0, e, o, src, out);
}

// Eight interior pixels from x on through the vector walk; false where it
// cannot serve (no AVX2, or a footprint reaching past a column edge).
template <class Finish>
MP_BLUR_INLINE bool lanes8(const MP_KernelContext& c, int x, size_t i, int y, Finish&& finish)
{
#ifdef MP_BLUR_AVX2_WALK
    if (x < c.widest || x + 7 + c.widest > c.width - 1 || !cpuHasAvx2())
        return false;
    int P0[8];
    bool open = false;
    for (int k = 0; k < 8; ++k) {
        P0[k] = c.plane[i + size_t(k)];
        open |= c.mask[i + size_t(k)] > 255;
    }
    float sum[8] = {}, total[8] = {};
    if (open)
        bilateralSums8(c, x, y, P0, sum, total);
    for (int k = 0; k < 8; ++k) {
        const bool ok = total[k] > 0.0f;
        finish(i + size_t(k), x + k, ok, ok ? sum[k] / total[k] : 0.0f);
    }
    return true;
#else
    (void)c, (void)x, (void)i, (void)y, (void)finish;
    return false;
#endif
}

} // namespace

namespace {
// Row y of a main pass: eight interior pixels at a time through the vector
// walk where it serves, the others one by one; finish(i, x, ok, avg) writes a
// pixel once its mean is known.
template <class Finish>
MP_BLUR_INLINE void mainPassRow(const MP_KernelContext& c, int y, Finish&& finish)
{
    const size_t row = size_t(y) * size_t(c.width);
    for (int x = 0; x < c.width;) {
        const size_t i = row + size_t(x);
        if (lanes8(c, x, i, y, finish)) {
            x += 8;
            continue;
        }
        float avg = 0.0f;
        const bool ok = c.mask[i] > 255 && bilateralMean(c, x, y, c.plane[i], avg);
        finish(i, x, ok, avg);
        ++x;
    }
}

// The blending worker of either operator (the area masks were prepared from
// its geometry slot).
void blendRows(TaskFuncParams t)
{
    const MP_KernelContext& c = *static_cast<const MP_KernelContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        MP_GeometryRow areas;
        if (c.geometry)
            areas = MP_geometryRow(y);
        mainPassRow(c, y, [&c, &areas](size_t i, int x, bool ok, float avg) { blendPixel(c, i, x, areas, ok, avg); });
    }
}
} // namespace

void MP_calcPixelLocalContrast_Plain(TaskFuncParams t)
{
    const MP_KernelContext& c = *static_cast<const MP_KernelContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y)
        mainPassRow(c, y, [&c](size_t i, int, bool ok, float avg) { plainPixel(c, i, ok, avg); });
}

void MP_calcPixelLocalContrast_Blend(TaskFuncParams t) { blendRows(t); }
void MP_calcPixelMaskLocalContrast_Blend(TaskFuncParams t) { blendRows(t); }

namespace {

// What differs between the entry points.
struct EntrySpec
{
    Entry entry;
    int splineSlot, combSlot, geometrySlot;
};

// The buffers of one run: owned ones are freed on every way out.
struct RunBuffers
{
    uint16_t* mask = nullptr;
    uint16_t* prePass = nullptr;
    uint16_t* colourMap = nullptr;
    uint16_t* plane = nullptr;
    void* owned[4] = {};

    uint16_t* own(size_t bytes, int slot)
    {
        owned[slot] = std::malloc(bytes);
        return static_cast<uint16_t*>(owned[slot]);
    }
    void freePrePass()
    {
        if (owned[1] && owned[1] == prePass) {
            std::free(owned[1]);
            owned[1] = nullptr;
            prePass = nullptr;
        }
    }
    ~RunBuffers()
    {
        for (void* p : owned)
            std::free(p);
    }
};

// The pre-pass record: the caller's with the denoise's slots set (strength
// 0.5, a flat masking spline at 1, no blend, no area masks).
void setPrePassSlots(MP_Params& r)
{
    r.p[0][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        r.p[1][2 * k] = 0.2f * float(k);
        r.p[1][2 * k + 1] = 1.0f;
    }
    r.p[2][0] = 0.0f;
    r.p[2][1] = 100.0f;
    std::memset(r.p[3], 0, sizeof r.p[3]);
}

// The detail mask's values that the Mask operator takes from its sliders.
struct MaskSettings
{
    float curve, luminance, sign, blur;
    int invert;
};

MaskSettings maskSettings(const EntrySpec& spec, const MP_Params* p, float S)
{
    const float psf = p->previewscalingfactor;
    if (spec.entry != Entry::Mask)
        return {0.8f, 0.0f, S, psf * 20.0f, 0};
    const float u = p->p[4][0] - 0.5f;
    const float term = u * 2.0f * (u * 2.0f);
    const float luminance = u > 0.0f ? term : (u < 0.0f ? -term : 0.0f);
    return {p->p[2][0], luminance, 1.0f, p->p[3][0] * 50.0f * psf, int(p->p[5][0] + 0.4f)};
}

int run(const EntrySpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, uint16_t* callerMask,
        uint16_t* callerColourMap, uint16_t* callerPrePass)
{
    const bool iter = spec.entry == Entry::TMiter;
    if (iter && (!callerMask || !callerPrePass))
        return MP_OUTOFMEMORY;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    lastMainPass = MP_BlurMainPass::None;

    // Step 1: slots, sizes and the pre-pass record.
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    const float n = 65535.0f / (2.0f * float(ks.k) * float(ks.k));
    const float S = localContrastStrength(params->p[1][0]);
    const int blendMode = int(params->p[spec.combSlot][0]);
    const float opacity = params->p[spec.combSlot][1] * 0.01f;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int optionWord = MP_UI_GetOptionBits();
    size_t planeBytes = 0, imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes)
        || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<MP_Params> prePassRecord(new (std::nothrow) MP_Params(*params));
    if (!prePassRecord)
        return MP_OUTOFMEMORY;
    setPrePassSlots(*prePassRecord);

    // Step 2: buffers.
    RunBuffers b;
    if (iter) {
        b.mask = callerMask;
        b.prePass = callerPrePass;
        b.colourMap = callerColourMap;
    } else {
        b.mask = b.own(planeBytes, 0);
        if (!b.mask)
            return MP_OUTOFMEMORY;
        b.prePass = spec.entry == Entry::Mask ? b.own(imageBytes, 1) : static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
        if (!b.prePass)
            return MP_OUTOFMEMORY;
        if (optionWord > 0)
            b.colourMap = b.own(imageBytes, 2);
    }

    // Step 3: the noise pre-pass. Its failure leaves the pre-pass image with
    // an earlier kernel's data, which the main pass must not read.
    int r;
    if (iter) {
        ProgressSilenced quiet;
        r = MP_calcPixelDeNoiseMinMax(width, height, source, b.prePass, bytesPerPixelIn, bytesPerPixelOut,
                                      prePassRecord.get());
    } else {
        ProgressScaleDivided tenth(10.0f);
        r = MP_calcPixelDeNoiseMinMax(width, height, source, b.prePass, bytesPerPixelIn, bytesPerPixelOut,
                                      prePassRecord.get());
    }
    if (r == MP_SUCCESS && MP_UI_GetAbort())
        r = MP_ABORTED;
    if (r != MP_SUCCESS)
        return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    if (spec.entry == Entry::Mask)
        MP_ClearBuffer();

    // Step 4: the plane.
    b.plane = b.own(planeBytes, 3);
    if (!b.plane)
        return MP_OUTOFMEMORY;

    // Step 5: the colour map, only while the option word asks for it.
    if (b.colourMap && optionWord > 0)
        MP_TMcalcColmap(params->p[0][0], b.prePass, b.colourMap, width, height, bytesPerPixelIn, bytesPerPixelOut);

    MP_KernelContext& c = context;
    c = MP_KernelContext{};
    c.width = width;
    c.height = height;
    setFootprint(c, ks, params);
    c.weightScale = n;
    c.blendMode = blendMode;
    c.opacity = opacity;
    c.destination = destination;
    c.plane = b.plane;
    c.strength = S;
    c.mask = b.mask;
    c.colourMap = b.colourMap;
    c.splineSlot = spec.splineSlot;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    const TaskFuncParams job = jobFor(c, params);

    // Step 6: tables.
    runTableSlices(spec.entry == Entry::Mask ? MP_calcPixelMaskLocalContrast_LUTSlice
                                             : MP_calcPixelLocalContrast_LUTSlice,
                   job, spec.entry == Entry::Mask ? threads : std::min(16, threads));

    // Step 7: the weighted luminance plane of the pre-pass image.
    {
        MP_LumPlaneContext lc;
        lc.width = width;
        lc.source = b.prePass;
        lc.lumPlane16 = b.plane;
        lc.colorMap = b.colourMap;
        TaskFuncParams t;
        t.params = params;
        t.context = &lc;
        MP_MT_RunSinglePass(MP_calcLumPlane16Weighted, &t, height);
    }
    if (!iter)
        reportAt(0.2f);
    b.freePrePass();

    // Steps 8 and 9: the detail mask, smoothed.
    const MaskSettings ms = maskSettings(spec, params, S);
    MP_MT_CalcDetailMask(ms.curve, ms.luminance, ms.sign, 1, MP_MT_BandCount(threads), width, height, b.plane,
                         b.mask, params);
    if (ms.blur >= 0.001f) {
        MP_MT_NormalizeMask(b.mask, width, height, params);
        MP_BlurMask(b.mask, width, height, ms.blur);
    }
    MP_MT_NormalizeMask(b.mask, width, height, params);
    MP_MT_InvertMask(b.mask, width, height, ms.invert, params);

    // Step 10: radial weights over every column the footprint reaches.
    MP_MT_CalcRadialWeightTable(ks.k, n, spec.entry == Entry::TMiter ? std::min(16, threads) : threads,
                                std::max({ks.k, ks.lxMax, c.widest}));
    if (!iter)
        reportAt(0.5f);

    // Step 11: area masks. Masks that cannot be prepared cannot be honoured.
    if (MP_prepareGeometry(width, height, spec.geometrySlot, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.geometry = MP_preparedGeometryNeeded() != 0;

    // Step 12: the main pass takes the upper half of the span.
    if (!iter)
        narrowProgressTo(0.5f);

    // Step 13: the main pass, from the caller's source.
    c.source = source;
    const bool blend = needsBlend(blendMode, opacity, c.geometry ? 1 : 0);
    lastMainPass = blend ? MP_BlurMainPass::Blend : MP_BlurMainPass::Plain;
    MP_TaskFunc worker = MP_calcPixelLocalContrast_Plain;
    if (blend)
        worker = spec.entry == Entry::Mask ? MP_calcPixelMaskLocalContrast_Blend : MP_calcPixelLocalContrast_Blend;
    r = runWaves(worker, job, height, iter ? MP_ProgressCadence::Never : MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;

    // The Mask operator's display of the mask over the result.
    const int show = spec.entry == Entry::Mask ? int(params->p[6][0] * 16384.0f) : 0;
    if (show >= 3) {
        MP_MaskBlendJob mb;
        mb.strength = show;
        mb.geometrySlot = spec.geometrySlot;
        mb.width = width;
        mb.height = height;
        mb.image = destination;
        mb.luminance = b.plane;
        mb.mask = b.mask;
        mb.curve = MP_CurveLUT;
        // The display reads whether masks apply from the record; the caller's
        // record may not say so, the preparation does.
        std::unique_ptr<MP_Params> shown(new (std::nothrow) MP_Params(*params));
        if (!shown)
            return MP_OUTOFMEMORY;
        shown->geometry_needed = MP_preparedGeometryNeeded();
        TaskFuncParams t;
        t.params = shown.get();
        t.context = &mb;
        MP_MT_RunSinglePass(MP_calcMaskBlendRows, &t, height);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

} // namespace
} // namespace mp_blur

int MP_calcPixelLocalContrast(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_blur::run({mp_blur::Entry::Driver, 2, 3, 4}, width, height, source, destination, bytesPerPixelIn,
                        bytesPerPixelOut, params, nullptr, nullptr, nullptr);
}

int MP_calcPixelLocalContrast_TMiter(int width, int height, const uint16_t* source, uint16_t* destination,
                                     int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                     uint16_t* mask, uint16_t* colourMap, uint16_t* prePass)
{
    return mp_blur::run({mp_blur::Entry::TMiter, 2, 3, 4}, width, height, source, destination, bytesPerPixelIn,
                        bytesPerPixelOut, params, mask, colourMap, prePass);
}

int MP_calcPixelMaskLocalContrast(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return mp_blur::run({mp_blur::Entry::Mask, 7, 8, 9}, width, height, source, destination, bytesPerPixelIn,
                        bytesPerPixelOut, params, nullptr, nullptr, nullptr);
}

MP_BlurMainPass MP_BlurLastMainPass() { return mp_blur::lastMainPass; }

void MP_BlurSetVectorWalk(bool on)
{
#ifdef MP_BLUR_AVX2_WALK
    mp_blur::vectorWalkEnabled = on;
#else
    (void)on;
#endif
}
