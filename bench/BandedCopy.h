#pragma once
// The foundation's banded copy, the roofline of banded kernels: an RGB48
// image copied row band by row band through the band runner's passes.

#include "engine/core/MP_BandRunner.h"

#include <cstdint>
#include <cstring>

struct BandedCopyContext
{
    const uint16_t* src;
    uint16_t* dst;
    int width;
};

inline void bandedCopyBand(TaskFuncParams t)
{
    const auto* c = static_cast<const BandedCopyContext*>(t.context);
    const size_t row = size_t(c->width) * 3;
    std::memcpy(c->dst + size_t(t.ystart) * row, c->src + size_t(t.ystart) * row,
                size_t(t.yend - t.ystart) * row * sizeof(uint16_t));
}

// One banded copy of width x height pixels with `threads` bands per pass.
inline void bandedCopy(const uint16_t* src, uint16_t* dst, int width, int height, int threads)
{
    BandedCopyContext ctx{src, dst, width};
    TaskFuncParams task;
    task.context = &ctx;
    MP_MT_RunPasses(bandedCopyBand, &task, height, threads, false);
}
