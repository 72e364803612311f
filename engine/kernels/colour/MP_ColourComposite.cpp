// The colour composites' shared steps: record copies, sub-kernel slots, the
// sub-kernel indirection and the final blend or copy of the work image.
#include "MP_ColourComposite.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_Blend.h"

#include <atomic>
#include <cstring>
#include <new>

namespace {
// Holds the sub-kernel observer; null means no observer is called.
std::atomic<MP_SubKernelRecorder> subKernelRecorder{nullptr};
}

void MP_SetSubKernelRecorder(MP_SubKernelRecorder recorder) { subKernelRecorder = recorder; }

namespace mp_colour {

std::unique_ptr<MP_Params> copyRecord(const MP_Params* params)
{
    // Returns null when allocation fails; otherwise a byte-for-byte copy of the whole record.
    std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params);
    if (copy)
        std::memcpy(copy.get(), params, sizeof(MP_Params));
    return copy;
}

void setSubKernelLayer(MP_Params& record, int layerSlot, float opacityPercent)
{
    record.p[layerSlot][0] = 0.0f;
    record.p[layerSlot][1] = opacityPercent;
    // Also clears the following slot, so layerSlot + 1 must still be a slot of the record.
    std::memset(record.p[layerSlot + 1], 0, sizeof(record.p[layerSlot + 1]));
}

void setCurve(MP_Params& record, int slot, const float points[12])
{
    std::memcpy(record.p[slot], points, 12 * sizeof(float));
}

int runSubKernel(const char* name, MP_KernelDriver driver, int width, int height, const uint16_t* source,
                 uint16_t* destination, const MP_Params& record)
{
    // The observer is loaded once, so the same pointer that is tested is the one called, and it
    // sees each sub-kernel before its driver runs.
    if (const MP_SubKernelRecorder r = subKernelRecorder.load())
        r({name, &record, source, destination});
    return driver(width, height, source, destination, 6, 6, &record);
}

int applyCompositeImage(int width, int height, const uint16_t* source, const uint16_t* image,
                        uint16_t* destination, const MP_Params* params, int g)
{
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    MP_BlendImages images;
    images.source = source;
    images.effect = image;
    images.destination = destination;
    // The blend reads the slot pair g - 1 and g; for example, g = 8 reads slots 7 and 8.
    return MP_calcBlendPass(width, height, images, params, g - 1, g);
}

SubKernelProgress::SubKernelProgress(float divisor)
    : step_(MP_GetKernelProgressStep())
    , offset_(MP_GetKernelProgressOffset())
    , scale_(MP_GetKernelProgressScale() / divisor)
{
    MP_SetKernelProgress(step_, offset_, scale_);
}

// Call this after each sub-kernel, so the offset moves on by one share.
void SubKernelProgress::advance()
{
    offset_ += scale_;
    MP_SetKernelProgress(step_, offset_, scale_);
}

std::unique_ptr<uint16_t[]> allocWorkImage(int width, int height)
{
    const size_t pixels = size_t(width) * size_t(height);
    // Three uint16 samples per pixel take 6 bytes, so this guard keeps pixels * 3 from
    // overflowing.
    if (width <= 0 || height <= 0 || pixels > SIZE_MAX / 6)
        return nullptr;
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[pixels * 3]);
}

} // namespace mp_colour
