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
    // A pass count below one is an error. A zero-sized image succeeds with nothing to do.
    if (n < 1)
        return MP_EMPTYIMAGE;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!source || !destination)
        return MP_ZEROPOINTER;
    // Each pass gets radius R / n, capped at width - 1. The window left r - 1 plus right r plus
    // one is 2r samples: R = 10 and n = 3 give r = 3 and windows of 6.
    const int r = std::min(R / n, width - 1);
    // Here a radius of zero only copies, so tmp is not needed.
    if (r <= 0) {
        MapBlur::copy(source, destination, width, height);
        return MP_SUCCESS;
    }
    if (!tmp)
        return MP_OUTOFMEMORY;
    // One row of three column sums serves every vertical band, since each band uses its own column
    // range.
    Buffer<uint32_t> sums(width, 1, 3);
    if (!sums.data)
        return MP_OUTOFMEMORY;
    const int bands = MP_MT_BandCount(MP_UI_GetThreadCount());
    // Later passes blur the destination again through tmp. An abort returns at once and leaves the
    // destination partly blurred.
    for (int i = 0; i < n; ++i)
        if (!MapBlur::pass(i == 0 ? source : destination, tmp, destination, sums.data, width, height, r - 1, r,
                           bands))
            return MP_ABORTED;
    return MP_SUCCESS;
}
