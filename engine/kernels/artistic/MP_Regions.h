#pragma once
// What the region painters share: a label plane and a list of region mean
// colours (in the scratch buffer, room for one region per pixel), and the
// output workers that paint every pixel in its region's mean colour, plainly
// or through the blend step.

#include "MP_ArtFrame.h"

#include <cstdint>
#include <memory>

namespace mp_artistic {

enum RegionPointer { RegionLabels, RegionMeans };

// The labels (all -1) and the means of one call. MP_OUTOFMEMORY when either
// cannot be had; the labels belong to `labels` until the caller resets it.
int regionBuffers(KernelJobContext& c, std::unique_ptr<int32_t[]>& labels);

// The mean of a region's 64-bit channel sums, truncated: exact for any size.
inline void regionMean(const int64_t sum[3], int64_t count, uint16_t* mean)
{
    for (int k = 0; k < 3; ++k)
        mean[k] = uint16_t(sum[k] / count);
}

void regionPlain(TaskFuncParams t);
void regionBlend(TaskFuncParams t);

} // namespace mp_artistic
