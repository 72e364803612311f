// Chroma balance: an iteration pulls each channel down in proportion to its
// square and restores the luminance after every step, a logarithmic tone
// curve reshapes the channels at the channel sum the iteration left, and a
// mask curve of the source luminance mixes the result in. Dark pixels take
// less of each step.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

namespace {

// The tone table lives in the shared float table, the mask curve in the
// shared curve table.
float* const chromaToneTable = MP_SharedLUT;
float* const chromaMaskCurve = MP_CurveLUT;

struct ChromaWeights
{
    float r, g, b;
    // Summed green, red, blue, in this order.
    MP_COLOUR_INLINE float of(const float v[3]) const { return v[1] * g + v[0] * r + v[2] * b; }
};

// The balanced pixel of x (channels on 0..1) into o; false where the
// luminance weights sum above 1 and a step would need the root of a negative
// value: that pixel passes through.
MP_COLOUR_INLINE bool balancedPixel(const float x[3], float o[3], const ChromaWeights& w, float k0, int iterations)
{
    const float l = w.of(x);
    const float f = std::min(1.0f, l * 15.0f);
    float c[3] = {x[0], x[1], x[2]};
    for (int it = 0; it < iterations; ++it) {
        const float t = w.of(c);
        const float room = 1.0f - t;
        if (room < 0.0f)
            return false;
        const float sq[3] = {c[0] * c[0] + 0.001f, c[1] * c[1] + 0.001f, c[2] * c[2] + 0.001f};
        const float k = std::sqrt(room / (sq[1] * sq[1] + sq[0] * sq[0] + sq[2] * sq[2])) * k0;
        float n[3];
        for (int i = 0; i < 3; ++i)
            n[i] = std::max(0.001f, c[i] - k * sq[i]);
        const float q = (t * f) / w.of(n);
        for (int i = 0; i < 3; ++i)
            c[i] = std::min(1.0f, n[i] * q + (1.0f - f) * c[i]);
    }
    float y[3];
    for (int i = 0; i < 3; ++i)
        y[i] = chromaToneTable[clampedIndex(c[i] * 65535.0f)];
    const float sum = y[1] + y[0] + y[2];
    const float v = sum > 0.0f ? (c[1] + c[0] + c[2]) / sum : 1.0f;
    const float u = chromaMaskCurve[clampedIndex(l * 65535.0f)];
    for (int i = 0; i < 3; ++i)
        o[i] = (1.0f - u) * x[i] + u * std::min(1.0f, y[i] * v);
    return true;
}

ChromaWeights chromaWeightsOf(const MP_Params* p) { return {p->lumr, p->lumg, p->lumb}; }

} // namespace

// ---- workers -------------------------------------------------------------------

void MP_calcBalanceChromaTableSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const float e = c.values.chroma.exponent, factor = c.values.chroma.factor;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i)
        chromaToneTable[i] = std::pow(std::log(float(i) * MP_INV65535 + 1.0f), e) * factor;
    MP_calcSplineLUTFromSlot(t.ystart, end, chromaMaskCurve, t.params->p[2]);
}

void MP_calcBalanceChromaSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ChromaWeights w = chromaWeightsOf(t.params);
    const float k0 = c.values.chroma.strength;
    const int iterations = c.values.chroma.iterations;
    plainRows(t, [&](const uint16_t* src, uint16_t* dst) {
        float x[3], o[3];
        unitPixel(src, x);
        if (!balancedPixel(x, o, w, k0, iterations)) {
            copyPixel(src, dst);
            return;
        }
        for (int i = 0; i < 3; ++i)
            dst[i] = o[i] == x[i] ? src[i] : storeUnit(o[i], src[i]);
    });
}

void MP_calcBalanceChromaBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const ChromaWeights w = chromaWeightsOf(t.params);
    const float k0 = c.values.chroma.strength;
    const int iterations = c.values.chroma.iterations;
    blendRows(t, [&](const float x[3], float e[3]) {
        if (!balancedPixel(x, e, w, k0, iterations))
            std::copy(x, x + 3, e);
    });
}

// ---- driver --------------------------------------------------------------------

int MP_calcPixelBalanceChroma(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float k0 = params->p[0][0] * 0.1f;
    // (int)(p1 x 19 + 0.1) + 1, kept to the slider's 1..20.
    const float steps = params->p[1][0] * 19.0f + 0.1f;
    const int n = steps > 0.0f ? int(std::min(steps, 19.0f)) + 1 : 1;
    const float e = ((k0 * 1.5f * float(n)) / 20.0f + 0.5f - 0.375f) * 10.0f;
    c.values.chroma.strength = k0;
    c.values.chroma.iterations = n;
    c.values.chroma.exponent = e;
    c.values.chroma.factor = 1.0f / std::pow(std::log(2.0f), e);
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcBalanceChromaTableSlice, TableBands::PerThread);
    return runRowPasses(workerFor(c, MP_calcBalanceChromaSlice, MP_calcBalanceChromaBlendSlice),
                        MP_ProgressCadence::EveryPass);
}
