#include "MP_MaskBlend.h"

#include "engine/core/MP_BandRunner.h"

#include <algorithm>
#include <cstddef>

namespace {
struct BlendJob
{
    int width;
    const uint16_t* saved;
    uint16_t* result;
    const uint16_t* mask;
};

// A row in chunks: the weights spread to one per sample first, so that the
// mixing loop runs over plain sample arrays and vectorises.
void blendRows(TaskFuncParams task)
{
    constexpr size_t CHUNK = 512;
    const auto* job = static_cast<const BlendJob*>(task.context);
    const size_t w = size_t(job->width);
    uint32_t open[CHUNK * 3];
    for (int y = task.ystart; y < task.yend; ++y)
    {
        const size_t row = size_t(y) * w;
        for (size_t x0 = 0; x0 < w; x0 += CHUNK)
        {
            const size_t n = std::min(CHUNK, w - x0);
            const uint16_t* m = job->mask + row + x0;
            const uint16_t* s = job->saved + (row + x0) * 3;
            uint16_t* r = job->result + (row + x0) * 3;
            // A fully open mask keeps the result verbatim (weight 16384): the
            // 14-bit weight m >> 2 alone would mix in one part of the input.
            for (size_t x = 0; x < n; ++x)
            {
                const uint32_t o = m[x] == 0xFFFF ? 16384u : uint32_t(m[x]) >> 2;
                open[x * 3] = o;
                open[x * 3 + 1] = o;
                open[x * 3 + 2] = o;
            }
            for (size_t i = 0; i < n * 3; ++i)
                r[i] = uint16_t((open[i] * r[i] + (16384u - open[i]) * s[i]) >> 14);
        }
    }
}
} // namespace

void MP_MT_BlendRGB48ByMask16(int width, int height, const uint16_t* saved, uint16_t* result, const uint16_t* mask)
{
    if (!saved || !result || !mask || width <= 0 || height <= 0)
        return;
    BlendJob job{width, saved, result, mask};
    TaskFuncParams task;
    task.xend = width;
    task.context = &job;
    MP_MT_RunSinglePass(blendRows, &task, height);
}
