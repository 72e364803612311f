#pragma once
// The record the kernel runner fills for a colour kernel at full size with
// the usual unit multiplier 0.5: engine luminance weights, loop step and
// its divisor, the kernel exponent; every slot cleared.
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"

#include <cstring>
#include <memory>

inline std::unique_ptr<MP_Params> colourBenchRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    return p;
}
