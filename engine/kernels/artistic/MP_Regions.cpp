// The label plane, the region means and the output workers of the region painters.
#include "MP_Regions.h"

#include "engine/core/MP_State.h"

#include <algorithm>
#include <climits>
#include <new>

namespace mp_artistic {

// More pixels than INT32_MAX are refused, since each pixel may become its own int32 region; the
// means take 6 bytes per pixel, three uint16 channels for up to one region per pixel. On either
// failure the labels are released, so the caller holds nothing.
int regionBuffers(KernelJobContext& c, std::unique_ptr<int32_t[]>& labels)
{
    const size_t pixels = size_t(c.width) * size_t(c.height);
    if (pixels > size_t(INT32_MAX))
        return MP_OUTOFMEMORY;
    labels.reset(new (std::nothrow) int32_t[pixels]);
    uint16_t* means = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(pixels) * 6));
    if (!labels || !means) {
        labels.reset();
        return MP_OUTOFMEMORY;
    }
    // -1 marks a pixel no region has claimed yet.
    std::fill_n(labels.get(), pixels, -1);
    c.pointers[RegionLabels] = labels.get();
    c.pointers[RegionMeans] = means;
    return MP_SUCCESS;
}

namespace {
inline const uint16_t* meanOfPixel(const KernelJobContext& c, int x, int y)
{
    const int32_t* labels = static_cast<const int32_t*>(c.pointers[RegionLabels]);
    const uint16_t* means = static_cast<const uint16_t*>(c.pointers[RegionMeans]);
    // The pixel's label picks its three-channel mean, so every label must be 0 or more before the
    // output workers run.
    return means + size_t(labels[size_t(y) * size_t(c.width) + size_t(x)]) * 3;
}
} // namespace

void regionPlain(TaskFuncParams t)
{
    plainRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, uint16_t* dst) {
        copyPixel(meanOfPixel(c, x, y), dst);
    });
}

void regionBlend(TaskFuncParams t)
{
    blendRows(t, [](const KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        const uint16_t* m = meanOfPixel(c, x, y);
        E[0] = float(m[0]) * MP_INV65535;
        E[1] = float(m[1]) * MP_INV65535;
        E[2] = float(m[2]) * MP_INV65535;
    });
}

} // namespace mp_artistic
