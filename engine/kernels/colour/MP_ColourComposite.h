#pragma once
// What the colour composites share: the private record copy that their
// sub-kernels run on, the sub-kernel slot writer (layer at mode 0 and 100 %,
// area masks cleared), one indirection through which every sub-kernel runs
// (a test can watch it), and the final step that lays the work image over
// the source. A sub-kernel that fails or is aborted ends the composite.
#include "engine/core/MP_Kernel.h"
#include "engine/core/MP_Params.h"

#include <cstdint>
#include <memory>

namespace mp_colour {

// A full copy of the caller's record on the heap (null without memory).
std::unique_ptr<MP_Params> copyRecord(const MP_Params* params);
// Writes a sub-kernel's layer slot (mode 0, opacity 100) and clears its
// area-mask slot layerSlot + 1, so the sub-kernel runs plain over the image.
void setSubKernelLayer(MP_Params& record, int layerSlot, float opacityPercent = 100.0f);
// Writes six control points (x, y) into a spline slot.
void setCurve(MP_Params& record, int slot, const float points[12]);

// Runs a sub-kernel on the composite's record copy. Returns its result.
int runSubKernel(const char* name, MP_KernelDriver driver, int width, int height, const uint16_t* source,
                 uint16_t* destination, const MP_Params& record);
// Whether a sub-kernel's result ends the composite (no memory, aborted).
inline bool endsComposite(int result) { return result == MP_OUTOFMEMORY || result == MP_ABORTED; }

// The composite's last step: the image over the source into the destination
// by the layer of slot g - 1 and the area masks of slot g of the caller's
// record, or a copy of the image where nothing blends. MP_ABORTED (nothing
// written) when the abort flag is set.
int applyCompositeImage(int width, int height, const uint16_t* source, const uint16_t* image,
                        uint16_t* destination, const MP_Params* params, int g);

// The progress share of a composite's sub-kernels: the running call's scale
// divided once (it stays divided), the offset advanced by that scale after
// each sub-kernel. The share is set again from its own values at each step,
// so a sub-kernel that narrows the progress for itself changes nothing here.
class SubKernelProgress
{
public:
    explicit SubKernelProgress(float divisor);
    void advance();

private:
    int step_;
    float offset_;
    float scale_;
};

// A work image of width x height RGB48 pixels (null without memory).
std::unique_ptr<uint16_t[]> allocWorkImage(int width, int height);

} // namespace mp_colour

// Each sub-kernel call of a composite, before it runs: its name, the record
// copy it gets, its source and destination. For tests; null stops it.
struct MP_SubKernelCall
{
    const char* name;
    const MP_Params* record;
    const uint16_t* source;
    const uint16_t* destination;
};
using MP_SubKernelRecorder = void (*)(const MP_SubKernelCall& call);
void MP_SetSubKernelRecorder(MP_SubKernelRecorder recorder);
