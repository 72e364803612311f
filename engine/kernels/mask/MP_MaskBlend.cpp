#include "MP_MaskBlend.h"

#include "engine/core/MP_BandRunner.h"

#include <cstddef>

namespace {
struct BlendJob
{
    int width;
    const uint16_t* saved;
    uint16_t* result;
    const uint16_t* mask;
};

void blendRows(TaskFuncParams task)
{
    const auto* job = static_cast<const BlendJob*>(task.context);
    const size_t w = size_t(job->width);
    for (int y = task.ystart; y < task.yend; ++y)
    {
        const size_t row = size_t(y) * w;
        const uint16_t* m = job->mask + row;
        const uint16_t* s = job->saved + row * 3;
        uint16_t* r = job->result + row * 3;
        for (size_t x = 0; x < w; ++x)
        {
            // A fully open mask keeps the result verbatim: the 14-bit weight
            // alone would mix in one part of the input.
            if (m[x] == 0xFFFF)
                continue;
            const uint32_t open = uint32_t(m[x]) >> 2;
            const uint32_t closed = 16384u - open;
            for (size_t c = 0; c < 3; ++c)
                r[x * 3 + c] = uint16_t((open * r[x * 3 + c] + closed * s[x * 3 + c]) >> 14);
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
