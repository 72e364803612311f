/*
 * Fills the superquadric kernel-width table of a parameter record and derives the CPU drivers'
 * loop steps.
 */
#include "MP_Params.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void MP_calcKernelWidths(int radius, MP_Params* params)
{
    std::memset(params->lx, 0, sizeof(params->lx));
    if (radius > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float r = float(radius);
    const float inv = 1.0f / std::max(r, 1.0f);
    const float e = params->kernel_exponent;
    const float s = 2.0f / e;
    const float t = e * 0.5f;
    int widest = 0;
    for (int i = 0; i <= radius; ++i) {
        // Row i's width is h * radius, forced odd so each row centres on its pixel. With exponent
        // 2 and radius 4: i = 0 gives 4, made 5; i = 2 gives 2, made 3; i = 4 gives 0, made 1.
        const float h = std::pow(1.0f - std::pow(float(i) * inv, s), t);
        int w = int(h * r);
        if (w % 2 == 0)
            w += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = int16_t(w);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = int16_t(w);
        widest = std::max(widest, w);
    }
    params->lx_max = int16_t(widest);
}

int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    // A cleared record holds 0 here; NaN also lands on 1.
    int d = (divisor >= 1.0f && divisor < 2147483520.0f) ? int(divisor) : 1;
    return loopstep + kernelsize / d;
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params)
{
    return MP_calcLoopstep(loopstep, kernelsize, params->cpu_loopstep_mulitplier);
}
