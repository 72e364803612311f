#pragma once
// The scene kernels that draw their effect straight into the destination
// (rain, snow, polar light): the unchanged image their final blend needs is
// the caller's source, or in place a scratch copy. Every buffer is had before
// anything is written.

#include "MP_LightGlow.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <cstring>

namespace mp_light {

// One pass of `bands` row bands over [start, stop): band b ends at
// trunc(b / bands x (stop - start)) + start and runs when not empty; waits.
inline void runRowRange(KernelFile& file, MP_TaskFunc worker, int start, int stop, int bands)
{
    TaskFuncParams& task = file.task;
    task.ystart = start;
    for (int b = 1; b <= bands; ++b) {
        task.yend = std::min(stop, int(float(b) / float(bands) * float(stop - start)) + start);
        if (task.yend > task.ystart) {
            MP_MT_RunTask(worker, &task);
            task.ystart = task.yend;
        }
    }
    MP_MT_WaitAll();
}

class DrawnEffect
{
public:
    // Takes the scratch buffer for the copy when blending in place; false
    // when it cannot be had.
    bool acquire(int width, int height, const uint16_t* source, uint16_t* destination, bool blend)
    {
        width_ = width;
        height_ = height;
        source_ = source;
        destination_ = destination;
        bytes_ = glowCount(width, height, 6);
        if (blend && source == destination)
            copy_ = static_cast<uint16_t*>(glowScratch(width, height, 6));
        return bytes_ && (!blend || source != destination || copy_);
    }
    // Once every other buffer is had: keeps the unchanged image and leaves the
    // image to draw on in the destination.
    void begin()
    {
        if (copy_)
            std::memcpy(copy_, source_, bytes_);
        else if (source_ != destination_)
            std::memcpy(destination_, source_, bytes_);
    }
    // The final blend of the drawn destination over the unchanged image.
    int blend(MP_EffectBlendName name, const MP_Params* params, int layerSlot) const
    {
        MP_BlendImages images;
        images.source = copy_ ? copy_ : source_;
        images.effect = destination_;
        images.destination = destination_;
        const int r = name(width_, height_, images, params, layerSlot);
        return MP_UI_GetAbort() ? MP_ABORTED : r;
    }

private:
    int width_ = 0, height_ = 0;
    size_t bytes_ = 0;
    const uint16_t* source_ = nullptr;
    uint16_t* destination_ = nullptr;
    uint16_t* copy_ = nullptr;
};

} // namespace mp_light
