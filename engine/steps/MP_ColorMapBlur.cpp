// The colour map's own box blur, with windows one sample narrower than the
// general box blurs (2r instead of 2r + 1).
#include "MP_BoxBlur.h"
#include "MP_BoxBlurCore.h"
#include "MP_ColorMap.h"

using namespace MP_BoxBlurCore;

namespace {
using MapBlur = Blur<uint16_t, uint32_t, 3, 7u, Edge::Replicate, FixedNorm<uint32_t>, FixedNorm<uint32_t>>;
}

int MP_MT_BoxBlurPasses(int R, int n, int width, int height, const uint16_t* source, uint16_t* destination,
                        uint16_t* tmp)
{
    if (n < 1)
        return MP_EMPTYIMAGE;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (!tmp && std::min(R / n, width - 1) >= 1)
        return MP_OUTOFMEMORY;
    const int r = R / n;
    return MapBlur::run(source, destination, tmp, width, height, n, [r](int) { return r; }, 1,
                        MP_MT_BandCount(MP_UI_GetThreadCount()));
}
