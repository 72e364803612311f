/*
 * Routes every exposure and model kernel call through one replaceable function pointer, which
 * starts as a forward to the OpenCL manager's executeKernel. The two run helpers differ only in
 * which runner arguments they fix.
 */
#include "ExposureKernelRunner.h"

#include "engine/core/MP_Maths.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/core/MP_State.h"

#include <cstring>

namespace {
int engineKernelRunner(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination, int bppIn,
                       int bppOut, MP_Params* params, int stepId, float offset, float scale, bool upload,
                       bool download)
{
    return OpenCLManager::instance()->executeKernel(kernel, width, height, source, destination, bppIn, bppOut, params,
                                                     stepId, offset, scale, upload, download);
}

ExposureKernelRunner currentRunner = engineKernelRunner;
} // namespace

// Null puts the engine forward back, so currentRunner is never null.
void SetExposureKernelRunner(ExposureKernelRunner runner) { currentRunner = runner ? runner : engineKernelRunner; }

int RunExposureKernel(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination,
                      MP_Params* params)
{
    // Uses six bytes per pixel in and out, no step id, zero offset and scale, and both upload and
    // download, so each call moves the whole image there and back.
    return currentRunner(kernel, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
}

int RunModelKernel(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination,
                   MP_Params* params, int stepId, float offset, float scale, bool upload, bool download)
{
    return currentRunner(kernel, width, height, source, destination, 6, 6, params, stepId, offset, scale, upload,
                         download);
}

void PrepareExposureParams(MP_Params* params)
{
    // Zeroing first leaves every field not set below at 0.
    std::memset(params, 0, sizeof *params);
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
}
