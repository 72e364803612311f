// Iterative denoise: one variance denoise, then N passes of the 3 x 3
// min-max filter whose strength falls from 0.99 t to 0.99 t / N, each on the
// previous pass's result, and a final blend with the source. Both images and
// the plane of the iterations live in one work buffer of the call.
#include "MP_DNFrame.h"
#include "MP_DeNoiseMinMax.h"
#include "MP_DenoiseCompound.h"
#include "MP_DenoiseWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

void MP_calcPixelDeNoiseIterative_Rows(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    const MP_MinMaxShaping sh = MP_minMaxShaping(c.strength);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const MP_MinMaxWindow win = MP_minMaxWindow3x3(c.plane, c.width, c.height, c.panorama, x, y);
            // The mean over the centre is computed directly, not read from a table.
            const float f = MP_deNoiseMinMaxMix(win, float(win.sum) * 0.111111f / (float(win.centre) + 0.001f), sh);
            const float m = MP_CurveLUT[win.centre];
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(c.source[i + size_t(ch)]);
                c.output[i + size_t(ch)] = toSample16((1.0f - m) * v + m * (f * v));
            }
        }
}

void MP_calcPixelDeNoiseIterative_FinalBlend(TaskFuncParams t)
{
    using namespace mp_denoise;
    const DNJobContext& c = dnContextOf(t);
    blendRows(c, t.ystart, t.yend, [&](int x, int y, const float*, float F[3]) {
        const uint16_t* filtered = c.result + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        for (int ch = 0; ch < 3; ++ch)
            F[ch] = toUnit(filtered[ch]);
    });
}

namespace mp_denoise {
namespace {

// The variance pre-pass's record: the caller's with the radius, the
// sharpness as its "Schärfe", the spline in slot 2, no layer and no masks.
std::unique_ptr<MP_Params> iterativePrePassRecord(const MP_Params* params)
{
    std::unique_ptr<MP_Params> pre(new (std::nothrow) MP_Params(*params));
    if (!pre)
        return pre;
    pre->p[1][0] = params->p[2][0];
    std::memcpy(pre->p[2], params->p[3], sizeof pre->p[2]);
    pre->p[3][0] = 0.0f;
    pre->p[3][1] = 100.0f;
    std::memset(pre->p[4], 0, sizeof pre->p[4]);
    return pre;
}

// Frees the work buffer on every road out of the driver.
struct FreeOnReturn
{
    void* block;
    ~FreeOnReturn() { std::free(block); }
};

} // namespace
} // namespace mp_denoise

int MP_calcPixelDeNoiseIterative(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    using namespace mp_denoise;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // A damaged record's count (NaN, huge) stays within what the slider gives and a little more.
    const float count = params->p[1][0] * 9.0f + 1.0f;
    const int iterations = count >= 1.0f ? (count < 1000.0f ? int(count) : 1000) : 1;
    const float q0 = 0.99f * std::pow(params->p[2][0], 1.0f);
    const int threads = std::max(1, MP_UI_GetThreadCount());

    // Images A and B and the plane: (6 + 1) x 2 bytes per pixel.
    const int bpp = std::max(6, bytesPerPixelOut);
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(bpp + 1) * 2, &bytes))
        return MP_OUTOFMEMORY;
    const std::unique_ptr<MP_Params> pre = iterativePrePassRecord(params);
    if (!pre)
        return MP_OUTOFMEMORY;
    const FreeOnReturn work{std::malloc(bytes)};
    if (!work.block)
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    uint16_t* imageA = static_cast<uint16_t*>(work.block);
    uint16_t* imageB = imageA + pixels * 3;
    uint16_t* plane = imageB + pixels * 3;

    // The pre-pass reports into the first half of the step, the iterations
    // into the second.
    const int step = MP_GetKernelProgressStep();
    const float offset = MP_GetKernelProgressOffset();
    const float half = MP_GetKernelProgressScale() * 0.5f;
    MP_SetKernelProgress(step, offset, half);
    const int prePass = MP_calcPixelDeNoiseVariance(width, height, source, imageA, bytesPerPixelIn, bytesPerPixelOut,
                                                    pre.get());
    // Without its result the iterations would run on undefined memory.
    if (prePass != MP_SUCCESS)
        return prePass;
    MP_SetKernelProgress(step, offset + half, half);

    DNJobContext c;
    c.width = width;
    c.height = height;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    bool masks = false;
    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    masks = MP_preparedGeometryNeeded() > 0;
    runTablePass(MP_calcCurveLUTSliceP3, &c, params, threads);

    c.plane = plane;
    for (int j = 0; j < iterations; ++j) {
        c.source = imageA;
        runLuminancePlane(c, plane, params);
        c.strength = q0 - q0 * float(j) / float(iterations);
        c.output = imageB;
        if (runRounds(MP_calcPixelDeNoiseIterative_Rows, &c, params, height, MP_ProgressCadence::Never) !=
            MP_SUCCESS)
            return MP_ABORTED;
        std::swap(imageA, imageB);
        MP_ReportKernelProgress(float(j + 1) / float(iterations));
    }

    // The final blend always runs: it re-quantises the filtered image through 0..1.
    fillLayer(c, params, 4);
    c.masks = masks;
    c.source = source;
    c.result = imageA;
    c.output = destination;
    return runRounds(MP_calcPixelDeNoiseIterative_FinalBlend, &c, params, height, MP_ProgressCadence::Never);
}
