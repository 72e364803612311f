// The iterative tone mapping: a local pass of the frame with a flat mask
// curve, then a soft-detail or soft-contrast pass whose radius grows with the
// iteration; at the end the operator's own mask curve and layer blend.
#include "MP_TMIterative.h"
#include "MP_TMFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_EffectBlend.h"
#include "engine/steps/MP_Spline.h"

#include <cstring>
#include <memory>

namespace mp_tonemap {
namespace iterative {

// The local pass: the gain is read from a table over the weighted
// neighbourhood mean, the centre luminance comes from the pixel's colour.
struct LocalOp : OpBase
{
    static constexpr bool ownCentre = true;
    static float centreLuminance(const TMJobContext& c, size_t i, const float* c0)
    {
        return colourCentreLuminance(c, i, c0);
    }
    static void gain(const TMJobContext&, const Sums& s, const float*, const float* c0b, int Y0, float, bool,
                     Gain& g)
    {
        // The mean ls stays in 16-bit units (s.y / s.w, not scaled to 0..1) because it indexes
        // MP_TMiterGainLUT, whose entry i holds the gain for luminance i / 65535.
        const float ls = s.y / s.w;
        g.lumdist = lumdistOf(s);
        const float G = MP_TMiterGainLUT[lutIndex(ls)];
        for (int i = 0; i < 3; ++i)
            g.ce[i] = c0b[i] * G;
        g.maskIndex = Y0;
    }
};

FrameSpec localSpec()
{
    FrameSpec f;
    f.strength = Strength::Iterative;
    f.tables = TablePass::Own;
    f.ownTables = MP_calcPixelTMiter_LocalTables;
    // The caller's grey plane and colour map are used, so the driver allocates them once and every
    // iteration's local pass reuses them.
    f.buffers = Buffers::Caller;
    f.reportsProgress = false;
    f.rowsBlend = MP_calcPixelTMiter_LocalRowsBlend;
    f.rowsGeneral = MP_calcPixelTMiter_LocalRows;
    f.rows3x3 = MP_calcPixelTMiter_LocalRows3x3;
    return f;
}

const MP_TMiterSubPasses realSubPasses{MP_calcPixelSoftDetail_TMiter, MP_calcPixelSoftContrast_TMiter};
// The driver reads this copy on each call; the test hook overwrites it, and passing null restores
// realSubPasses.
MP_TMiterSubPasses subPasses = realSubPasses;

struct CurveMixJob
{
    const uint16_t* source = nullptr;
    uint16_t* working = nullptr;
    int width = 0;
    // Luminance weights in 14-bit fixed point (weight times 16383), shifted back by 14 in the row
    // worker.
    int64_t kr = 0, kg = 0, kb = 0;
};

// Writes six (x, y) control points interleaved into twelve floats with x = 0, 0.2, ..., 1.0; six
// equal y values make a flat curve.
void setSpline(float* slot, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = 0.2f * float(k);
        slot[2 * k + 1] = y[k];
    }
}

// The mallocs are chained, so after a failure the later pointers stay null; the destructor frees
// whatever was obtained, also on the early MP_OUTOFMEMORY return.
struct OwnedBuffers
{
    void* working = nullptr;
    void* plane = nullptr;
    void* colourMap = nullptr;
    void* temporary = nullptr;
    ~OwnedBuffers()
    {
        std::free(working);
        std::free(plane);
        std::free(colourMap);
        std::free(temporary);
    }
    bool allocate(int width, int height, int bytesPerPixelOut)
    {
        size_t workingBytes = 0, planeBytes = 0, colourBytes = 0;
        // The working image gets at least 6 bytes per pixel because the driver copies 6 bytes per
        // pixel out of it at the end.
        if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(std::max(6, bytesPerPixelOut)),
                               &workingBytes) ||
            !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes) ||
            !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &colourBytes))
            return false;
        working = std::malloc(workingBytes);
        plane = working ? std::malloc(planeBytes) : nullptr;
        colourMap = plane ? std::malloc(colourBytes) : nullptr;
        temporary = colourMap ? std::malloc(colourBytes) : nullptr;
        return temporary != nullptr;
    }
};

} // namespace iterative
} // namespace mp_tonemap

using namespace mp_tonemap;

void MP_calcPixelTMiter_LocalRowsBlend(TaskFuncParams t) { rows<iterative::LocalOp, Pass::Blend>(t); }
void MP_calcPixelTMiter_LocalRows(TaskFuncParams t) { rows<iterative::LocalOp, Pass::General>(t); }
void MP_calcPixelTMiter_LocalRows3x3(TaskFuncParams t) { rows<iterative::LocalOp, Pass::Rows3x3>(t); }

void MP_calcPixelTMiter_LocalTables(TaskFuncParams t)
{
    const float a = static_cast<const TMJobContext*>(t.context)->strength;
    const float keep = 1.0f - a;
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) * (1.0f / 65535.0f);
        // w runs from 1000 at i = 0 down to about 0.999 at i = 65535; the signed table gets it at
        // both MP_LUT_SIZE + i and MP_LUT_SIZE - i, so a negative difference finds the same
        // weight.
        const float w = 1.0f / (x + 0.001f);
        MP_SharedLUT[i] = w;
        MP_SignedRangeWeightLUT[MP_LUT_SIZE + i] = w;
        MP_SignedRangeWeightLUT[MP_LUT_SIZE - i] = w;
        MP_CurveLUT[i] = std::sqrt(x);
        // Index 0 takes keep alone because x = 0 would divide by zero; for a = 0.5 at x = 0.5 the
        // entry is 0.5 + 1 * 0.25 / 0.5 = 1.0.
        MP_TMiterGainLUT[i] = i == 0 ? keep : keep + std::pow(x / a, 0.0625f) * a * a / x;
    }
    // The spline table comes from p[5], which the driver has set to a flat curve at its level for
    // the local pass.
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SplineLUT, t.params->p[5]);
}

int MP_calcPixelTMiter_LocalPass(int width, int height, const uint16_t* input, uint16_t* output,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                 uint16_t* luminance, uint16_t* colourMap)
{
    static const FrameSpec spec = iterative::localSpec();
    return runFrame(spec, width, height, input, output, bytesPerPixelIn, bytesPerPixelOut, params,
                    CallerBuffers{luminance, colourMap});
}

void MP_calcPixelTMiter_CurveMixRows(TaskFuncParams t)
{
    const auto& job = *static_cast<const iterative::CurveMixJob*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t first = size_t(y) * size_t(job.width) * 3;
        const uint16_t* s = job.source + first;
        uint16_t* w = job.working + first;
        for (int x = 0; x < job.width; ++x, s += 3, w += 3) {
            // L is the source pixel's weighted luminance; if the weights sum to one a white pixel
            // gives about 65531, and the clamp keeps every other case inside the table.
            const int64_t L = (job.kr * s[0] + job.kg * s[1] + job.kb * s[2]) >> 14;
            const int k = int(MP_CurveLUT[std::clamp<int64_t>(L, 0, 65535)] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                // k is the curve value in 14 bits, so the result is k / 16384 of working plus the
                // rest of source; k = 8192 with working 40000 and source 20000 gives 30000.
                const int64_t v = (int64_t(k) * w[c] + int64_t(16384 - k) * s[c]) >> 14;
                w[c] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
            }
        }
    }
}

void MP_calcPixelTMiter_CurveMix(int width, int height, const uint16_t* source, uint16_t* working,
                                 const MP_Params* params)
{
    bool flatAtOne = true;
    for (int k = 0; k < 6; ++k)
        flatAtOne = flatAtOne && params->p[5][2 * k + 1] > 0.999f;
    if (flatAtOne || width <= 0 || height <= 0)
        return;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams t;
    t.params = params;
    // The table built from p[5] must be complete before the row pass below starts reading it.
    MP_MT_RunTableBands(MP_calcSplineLUTWorker, &t, MP_LUT_SIZE, threads, MP_MT_TASKGROUPS);

    iterative::CurveMixJob job;
    job.source = source;
    job.working = working;
    job.width = width;
    job.kr = int64_t(params->lumr * 16383.0f);
    job.kg = int64_t(params->lumg * 16383.0f);
    job.kb = int64_t(params->lumb * 16383.0f);
    TaskFuncParams rowsTask;
    rowsTask.params = params;
    rowsTask.context = &job;
    MP_MT_RunSinglePass(MP_calcPixelTMiter_CurveMixRows, &rowsTask, height);
}

void MP_TMiterSetSubPassesForTest(const MP_TMiterSubPasses* passes)
{
    iterative::subPasses = passes ? *passes : iterative::realSubPasses;
}

int MP_calcPixelTMiter(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                       int bytesPerPixelOut, const MP_Params* params, MP_TMiterVariant variant)
{
    int count = 0;
    float f[12];
    MP_UI_GetIterativeTMSettings(&count, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                                 &f[10], &f[11]);
    // At least one iteration, even when the settings report zero.
    const int N = std::max(1, count);
    const float radiusFactor = f[0];
    const float radiusExponent = f[1];
    // b = N / 4 divides the per-iteration level and strengths below, so more iterations each do
    // less; N = 4 gives b = 1.
    const float b = float(N) * 0.25f;
    const float s = params->p[1][0] * 0.99f + 0.01f;
    const bool contrast = variant == MP_TMiterVariant::Contrast;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    iterative::OwnedBuffers buffers;
    auto local = std::make_unique<MP_Params>();
    if (!buffers.allocate(width, height, bytesPerPixelOut))
        return MP_OUTOFMEMORY;
    auto* working = static_cast<uint16_t*>(buffers.working);
    auto* plane = static_cast<uint16_t*>(buffers.plane);
    auto* colourMap = static_cast<uint16_t*>(buffers.colourMap);
    auto* temporary = static_cast<int16_t*>(buffers.temporary);

    // Every iteration owns two equal pieces of the call's progress span: the
    // local pass reports nothing, the sub-pass reports inside its piece.
    const int step = MP_GetKernelProgressStep();
    const float offset0 = MP_GetKernelProgressOffset();
    const float scale0 = MP_GetKernelProgressScale();
    // With N = 2 and scale0 = 1 each piece is 0.25, and the four pieces fill the call's span.
    const float piece = scale0 / float(2 * N);
    float offset = offset0;
    // N = 4 gives a level of 0.4 for contrast or 0.25 for brilliance; N = 1 would give 1.6 or 1.0,
    // capped at 1.
    const float level = std::min(1.0f, (contrast ? 0.4f : 0.25f) / b);
    const MP_TMiterSubPass subPass = contrast ? iterative::subPasses.softDetail : iterative::subPasses.softContrast;

    for (int i = 0; i < N; ++i) {
        // Starting each iteration from the caller's record keeps the previous sub-pass's edits out
        // of the next local pass.
        std::memcpy(local.get(), params, sizeof(MP_Params));
        iterative::setSpline(local->p[5], {level, level, level, level, level, level});
        // p[6][0] = 0 and p[6][1] = 100 are values that this driver's own blend test below reads
        // as needing no blend.
        local->p[6][0] = 0.0f;
        local->p[6][1] = 100.0f;
        std::fill(std::begin(local->p[7]), std::end(local->p[7]), 0.0f);
        // The first iteration reads the source; later ones work in place on working, which the
        // local pass allows.
        const int r = MP_calcPixelTMiter_LocalPass(width, height, i == 0 ? source : working, working,
                                                   bytesPerPixelIn, bytesPerPixelOut, local.get(), plane, colourMap);
        offset += piece;
        if (r == MP_ABORTED || MP_UI_GetAbort())
            break;

        // The radius grows with the iteration: factor 10, exponent 2 and N = 4 give 0.625, 2.5,
        // 5.625 and 10.
        local->p[0][0] = radiusFactor * std::pow(float(i + 1) / float(N), radiusExponent);
        local->p[3][0] = 0.0f;
        local->p[3][1] = 100.0f;
        std::fill(std::begin(local->p[4]), std::end(local->p[4]), 0.0f);
        if (contrast) {
            // Contrast strength lies in 0.5..1.0: s = 1 with N = 4 gives 1.0, and with N = 8 gives
            // 0.75.
            local->p[1][0] = 0.5f + std::min(0.5f, s * 0.5f / b);
            iterative::setSpline(local->p[2], {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
        } else {
            // Brilliance strength falls below 0.5: s = 1 with N = 4 gives 0.4.
            local->p[1][0] = 0.5f - std::min(0.5f, s * 0.1f / b);
            iterative::setSpline(local->p[2], {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        }
        MP_SetKernelProgress(step, offset, piece);
        subPass(width, height, working, working, bytesPerPixelOut, bytesPerPixelOut, local.get(),
                reinterpret_cast<int16_t*>(plane), colourMap, temporary);
        offset += piece;
        if (MP_UI_GetAbort())
            break;
    }
    // Restores the caller's progress span whether the loop ran out or broke, so later steps report
    // inside it.
    MP_SetKernelProgress(step, offset0, scale0);
    // An aborted run never passes its unfinished image on as a result.
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    // Uses the caller's params, so the operator's own mask curve in p[5] applies here rather than
    // the flat local level.
    MP_calcPixelTMiter_CurveMix(width, height, source, working, params);

    // Blend when p[6][0] is positive, when p[6][1] is below 100, or when geometry is needed;
    // otherwise working is copied out unchanged.
    const bool blend = int(params->p[6][0]) > 0 || params->p[6][1] * 0.01f < 1.0f || params->geometry_needed != 0;
    if (blend) {
        MP_BlendImages images;
        images.source = source;
        images.effect = working;
        images.destination = destination;
        return MP_calcEffectBlendSlice7(width, height, images, params, 6);
    }
    std::memcpy(destination, working, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}

int MP_calcPixelTMitercontrast(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return MP_calcPixelTMiter(width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                              MP_TMiterVariant::Contrast);
}

int MP_calcPixelTMiterbrillance(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    return MP_calcPixelTMiter(width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                              MP_TMiterVariant::Brilliance);
}
