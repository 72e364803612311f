#include "MP_StackSum.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cstddef>

namespace {
struct StackSumJob
{
    uint32_t* sum = nullptr;
    const uint16_t* image = nullptr;
    size_t rowValues = 0;
};

void stackSumRows(const StackSumJob& job, int first, int end)
{
    uint32_t* __restrict s = job.sum + size_t(first) * job.rowValues;
    const uint16_t* __restrict v = job.image + size_t(first) * job.rowValues;
    const size_t n = size_t(end - first) * job.rowValues;
    for (size_t i = 0; i < n; ++i)
        s[i] += v[i];
}
} // namespace

int MP_MT_AddRGB48ToSum(int width, int height, uint32_t* sum, const uint16_t* image)
{
    if (!sum || !image)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_RunRowBands<StackSumJob, stackSumRows>({sum, image, size_t(width) * 3}, height, MP_UI_GetThreadCount());
    return MP_SUCCESS;
}
