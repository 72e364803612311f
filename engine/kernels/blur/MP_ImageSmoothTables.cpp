// Fills the edge-preserving smoothing's tables in one call, for families (the
// variance denoise) that share them with their own power.
#include "MP_BlurKernels.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

void MP_calcImageSmoothTables(float power, const MP_Params* params, int slices)
{
    MP_ImageSmoothTableJob job;
    job.power = power;
    TaskFuncParams t;
    t.params = params;
    t.context = &job;
    MP_MT_RunTableBands(MP_calcPixelImageSmooth_LUTSlice, &t, MP_LUT_SIZE, std::max(1, slices), 64);
}
