/*
 * Runs a named kernel on the CPU by looking up its table entry and calling its driver in the form
 * that entry declares.
 */
#include "MP_Dispatcher.h"

#include "MP_KernelStandIns.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/mask/MP_MaskKernels.h"
#include "MP_KernelTable.h"
#include "engine/core/MP_Progress.h"

#include <cstdio>

namespace {
// The mode the aura driver gets from the dispatcher.
constexpr int gaussAuraMode = 4;
} // namespace

int MP_CalcKernelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, int progressStepId,
                        float progressOffset, float progressScale)
{
    MP_SetKernelProgress(progressStepId, progressOffset, progressScale);
    if (!source || !destination)
        return MP_ZEROPOINTER;

    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    // A name the table lacks maps to None, which falls out of the switch to the log line and
    // MP_UNKNOWNKERNEL.
    switch (info ? info->form : MP_DriverForm::None) {
    case MP_DriverForm::Common:
        return info->driver(width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params);
    case MP_DriverForm::MaskRemove:
        // This driver gets only the size and the two images; pixel sizes and the record are not
        // passed.
        return MP_calcPixelMaskRemove(width, height, source, destination);
    case MP_DriverForm::GaussAura:
        return MP_calcPixelGaussAura(gaussAuraMode, width, height, source, destination, bytesPerPixelIn,
                                     bytesPerPixelOut, params);
    case MP_DriverForm::PassThrough:
        // Nothing is written, so a separate destination keeps its earlier contents.
        return MP_SUCCESS;
    case MP_DriverForm::None:
        break;
    }
    std::printf("MP_CalcKernelByName: unknown kernel \"%s\"\r\n", name ? name : "(null)");
    return MP_UNKNOWNKERNEL;
}
