/*
 * Routes exposure kernels through a replaceable runner held in one file-level pointer, and
 * prepares the parameters each run needs.
 */
#include "ExposureKernelRunner.h"

#include "MP_Maths.h"
#include "MP_State.h"

#include <cstring>

namespace {
// Until the engine's kernel runner is linked in, no kernel is known.
int noKernelRunner(const char*, int, int, uint16_t*, uint16_t*, int, int, MP_Params*, int, float, float, bool, bool)
{
    return MP_UNKNOWNKERNEL;
}

ExposureKernelRunner currentRunner = noKernelRunner;
} // namespace

// Null restores the fallback that reports an unknown kernel.
void SetExposureKernelRunner(ExposureKernelRunner runner) { currentRunner = runner ? runner : noKernelRunner; }

int RunExposureKernel(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination,
                      MP_Params* params)
{
    return currentRunner(kernel, width, height, source, destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
}

void PrepareExposureParams(MP_Params* params)
{
    // Every field starts at zero; only the ones below get other values.
    std::memset(params, 0, sizeof *params);
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
}
