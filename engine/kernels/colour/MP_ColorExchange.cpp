// Channel exchange: red with green, red with blue, then green with blue mixed
// into each other, each step reading the results of the ones before.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Types.h"

using namespace mp_colour;

namespace {

// The three mixing steps in their order; x holds (R, G, B) on any scale.
MP_COLOUR_INLINE void exchangeChannels(const MP_KernelJobContext& c, const float x[3], float out[3])
{
    const float a = c.values.exchange.a, b = c.values.exchange.b, k = c.values.exchange.c;
    const float r1 = (1.0f - a) * x[0] + a * x[1];
    const float g1 = (1.0f - a) * x[1] + a * x[0];
    const float r2 = (1.0f - b) * r1 + b * x[2];
    const float b2 = (1.0f - b) * x[2] + b * r1;
    const float g3 = (1.0f - k) * g1 + k * b2;
    const float b3 = (1.0f - k) * b2 + k * g1;
    out[0] = r2;
    out[1] = g3;
    out[2] = b3;
}

} // namespace

void MP_calcColorExchangeSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    plainRows(t, [&c](const uint16_t* src, uint16_t* dst) {
        const float x[3] = {float(src[0]), float(src[1]), float(src[2])};
        float out[3];
        exchangeChannels(c, x, out);
        // Amounts outside 0..1 leave the convex mix: the store clamps.
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(out[i], src[i]);
    });
}

void MP_calcColorExchangeBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    blendRows(t, [&c](const float s[3], float e[3]) { exchangeChannels(c, s, e); });
}

int MP_calcPixelColorExchange(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    c.values.exchange.a = params->p[0][0];
    c.values.exchange.b = params->p[1][0];
    c.values.exchange.c = params->p[2][0];
    return runRowPasses(workerFor(c, MP_calcColorExchangeSlice, MP_calcColorExchangeBlendSlice));
}
