// The tables of the relief light: distance weights and the boosted power curve.
#include "MP_ReliefLight.h"

#include "engine/core/MP_State.h"

namespace mp_artistic {

int reliefKernelSize(const MP_Params& p)
{
    const float k = p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    if (!(k >= 1.0f))
        return 1;
    return k >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(k);
}

void reliefTables(KernelJobContext& c, TaskFuncParams& task, int ks, float lightX, float lightY, float lightScale,
                  float gain, float power)
{
    const float Lx = (lightX - 0.5f) * lightScale, Ly = (lightY - 0.5f) * lightScale, Lz = 0.1f;
    c.values[ReliefLx] = Lx;
    c.values[ReliefLy] = Ly;
    c.values[ReliefLz] = Lz;
    c.values[ReliefLength] = sqrtf(Lx * Lx + Ly * Ly + Lz * Lz);
    c.values[ReliefGain] = gain;
    c.values[ReliefPower] = power;
    c.ints[ReliefSize] = ks;
    c.ints[ReliefPanorama] = MP_UI_GetPanoramaMode() != 0;

    // Every offset a window reaches: the rows to ks, the columns to the widest
    // row half-width (odd, so one past an even ks).
    const int m = std::min(MP_MAX_KERNEL_HEIGHT, std::max(ks, int(c.params->lx_max)));
    float* w = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
    float* a = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
    w[0] = a[0] = 0.0f;
    for (int j = 1; j <= m; ++j) {
        const float v = float(ks) / float(j + 1);
        w[j] = v;
        w[-j] = -v;
        a[j] = a[-j] = v;
    }

    MP_PowerTableJob job;
    job.power = power;
    TaskFuncParams table = task;
    table.context = &job;
    MP_MT_RunTableBands(MP_calcPowerTableBoostSlice, &table, MP_LUT_SIZE, MP_UI_GetThreadCount(), 64);
}

} // namespace mp_artistic
