// The tables of the edge-preserving smoothing: its curve, the range weight of
// a luminance difference and the difference's power. Other families (the
// variance denoise) fill them through the same worker with their own power.
#include "MP_BlurKernels.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

void MP_calcPixelImageSmooth_LUTSlice(TaskFuncParams t)
{
    const float power = static_cast<const MP_ImageSmoothTableJob*>(t.context)->power;
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) * MP_INV65535;
        const float range = 1.0f / (x + 0.05f);
        const float shaped = std::pow(x, power);
        MP_DiffTableA[65536 + i] = range;
        MP_DiffTableA[65536 - i] = range;
        MP_DiffTableB[65536 + i] = shaped;
        MP_DiffTableB[65536 - i] = shaped;
    }
}

void MP_calcImageSmoothTables(float power, const MP_Params* params, int slices)
{
    MP_ImageSmoothTableJob job;
    job.power = power;
    TaskFuncParams t;
    t.params = params;
    t.context = &job;
    MP_MT_RunTableBands(MP_calcPixelImageSmooth_LUTSlice, &t, MP_LUT_SIZE, std::max(1, slices), 64);
}
