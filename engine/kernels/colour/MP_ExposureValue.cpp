// Exposure value: a gain and a gamma through one table into a float image;
// after darkening, a slight stretch of that image between its darkest and
// brightest pixel towards the full range.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The exposure table lives in the shared float table; the exposed image is a
// float image of three channels in the scratch buffer (the context's work).
float* const exposureTable = MP_SharedLUT;

// Per band of the statistics round: the smallest and largest channel sum.
struct ExposureSums
{
    float smallest = 1e9f;
    float largest = 0.0f;
};
ExposureSums exposureBandSums[MP_MT_TASKGROUPS];

const float* exposedRow(const MP_KernelJobContext& c, int y)
{
    return static_cast<const float*>(c.work) + size_t(y) * size_t(c.width) * 3;
}

// The stretch of the exposed image at the samples of a source pixel: the
// exposed value x becomes (x - lo) s / (hi - lo) + x (1 - s).
struct ExposureStretch
{
    float lo, span, strength;
    const float* exposed;
    const uint16_t* source;

    explicit ExposureStretch(const MP_KernelJobContext& c)
        : lo(c.values.exposure.lo), span(c.values.exposure.hi - c.values.exposure.lo),
          strength(c.values.exposure.strength), exposed(static_cast<const float*>(c.work)), source(c.source)
    {
    }
    MP_COLOUR_INLINE void of(const uint16_t* src, float y[3]) const
    {
        const float* x = exposed + (src - source);
        for (int i = 0; i < 3; ++i)
            y[i] = (x[i] - lo) * strength / span + x[i] * (1.0f - strength);
    }
};

void exposureStatisticsSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    ExposureSums sums;
    for (int y = t.ystart; y < t.yend; ++y) {
        const float* row = exposedRow(c, y);
        for (int x = 0; x < c.width; ++x, row += 3) {
            const float sum = row[0] + row[1] + row[2];
            sums.smallest = std::min(sums.smallest, sum);
            sums.largest = std::max(sums.largest, sum);
        }
    }
    exposureBandSums[t.band] = sums;
}

// The stretch levels lo and hi over the whole exposed image, taken in bands
// (minimum and maximum do not depend on the order).
void measureExposureLevels(MP_KernelJobContext& c)
{
    const int bands = std::min(roundBands(), MP_MT_TASKGROUPS);
    std::fill(exposureBandSums, exposureBandSums + MP_MT_TASKGROUPS, ExposureSums{});
    runSingleRound(exposureStatisticsSlice, bands, false);
    ExposureSums all;
    for (int b = 0; b < lastRoundBands(); ++b) {
        all.smallest = std::min(all.smallest, exposureBandSums[b].smallest);
        all.largest = std::max(all.largest, exposureBandSums[b].largest);
    }
    float lo = all.smallest / 3.0f;
    float hi = all.largest / 3.0f;
    if (lo < 0.0f)
        lo = 0.0f;
    if (hi > 1.0f)
        hi = 1.0f;
    if (lo >= hi)
        hi = lo + 0.001f;
    c.values.exposure.lo = lo;
    c.values.exposure.hi = hi;
}

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcExposureValueTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float m = c.values.exposure.gain, k = c.values.exposure.exponent;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i)
        exposureTable[i] = std::pow(m * float(i) / 65535.0f, k);
}

void MP_calcExposureValueFloatSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    float* out = static_cast<float*>(c.work) + size_t(t.ystart) * size_t(c.width) * 3;
    const uint16_t* src = c.source + size_t(t.ystart) * size_t(c.width) * 3;
    const size_t samples = size_t(t.yend - t.ystart) * size_t(c.width) * 3;
    for (size_t i = 0; i < samples; ++i)
        out[i] = exposureTable[src[i]];
}

void MP_calcExposureValueSlice(TaskFuncParams t)
{
    const ExposureStretch stretch(contextOf(t));
    plainRows(t, [&stretch](const uint16_t* src, uint16_t* dst) {
        float y[3];
        stretch.of(src, y);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(y[i], src[i]);
    });
}

void MP_calcExposureValueBlendSlice(TaskFuncParams t)
{
    const ExposureStretch stretch(contextOf(t));
    blendRows(t, [&stretch](const float*, float e[3], const uint16_t* src) { stretch.of(src, e); });
}

// ---- driver --------------------------------------------------------------------

int MP_calcPixelExposureValue(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 12, &bytes))
        return MP_OUTOFMEMORY;
    float* exposed = static_cast<float*>(MP_GetBuffer(bytes));
    if (!exposed)
        return MP_OUTOFMEMORY;

    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float ev = 2.0f * (params->p[0][0] - 0.5f);
    const float adj = 2.0f * (params->p[1][0] - 0.5f);
    const float e = (0.1f * adj + ev) / 1.1f;
    const float magnitude = std::fabs(e);
    const float sign = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
    c.values.exposure.gain = e >= 0.0f ? 1.0f + 5.5f * magnitude : 1.0f / (1.0f + 3.75f * magnitude);
    c.values.exposure.exponent = 1.0f / (1.0f + 0.5f * sign * e * e);
    c.work = exposed;
    runTablePass(MP_calcExposureValueTableSlice, TableBands::PerThread);
    if (const int r = runRowPasses(MP_calcExposureValueFloatSlice); r != MP_SUCCESS)
        return r;

    c.values.exposure.lo = 0.0f;
    c.values.exposure.hi = 1.0f;
    c.values.exposure.strength = 0.0f;
    if (e < 0.0f) {
        c.values.exposure.strength = 0.1f * magnitude;
        measureExposureLevels(c);
    }

    // The area masks are prepared only now, after the first pass.
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    return runRowPasses(workerFor(c, MP_calcExposureValueSlice, MP_calcExposureValueBlendSlice),
                        MP_ProgressCadence::Never);
}
