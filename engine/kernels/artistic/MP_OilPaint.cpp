// The oil paint: a vote over a large, sparsely sampled footprint. When most
// samples are darker than the centre, or most are not, the pixel becomes the
// footprint's mean colour; a mixed neighbourhood keeps the pixel, so edges
// survive while flat and noisy areas settle into patches.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_State.h"

#include <algorithm>

namespace {

mp_artistic::KernelJobContext oilContext;
TaskFuncParams oilTask;

enum OilInt { OilRadius, OilStep, OilPanorama };

// Channel sums, sample count n and the count j of samples whose channel sum
// lies below `below`.
struct OilVote
{
    int64_t sum[3] = {};
    int n = 0;
    int j = 0;
};

// The first value of -r, -r + L, -r + 2L, ... that is at least `least`.
MP_ART_INLINE int oilFirstOnGrid(int r, int least, int L)
{
    if (least <= -r)
        return -r;
    return -r + (least + r + L - 1) / L * L;
}

MP_ART_INLINE OilVote oilWalk(const mp_artistic::KernelJobContext& c, int x, int y, int below)
{
    const int K = c.ints[OilRadius], L = c.ints[OilStep], w = c.width;
    const bool panorama = c.ints[OilPanorama] != 0;
    const int16_t* lx = c.params->lx + MP_MAX_KERNEL_HEIGHT;
    const int k0 = panorama ? std::max(-K, -y) : oilFirstOnGrid(K, -y, L);
    const int k1 = std::min(K, c.height - 1 - y);
    OilVote v;
    const auto take = [&](const uint16_t* q) {
        v.sum[0] += q[0];
        v.sum[1] += q[1];
        v.sum[2] += q[2];
        ++v.n;
        if (int(q[0]) + int(q[1]) + int(q[2]) < below)
            ++v.j;
    };
    for (int ky = k0; ky <= k1; ky += L) {
        const int h = std::clamp(int(lx[ky]), 0, MP_MAX_KERNEL_HEIGHT);
        const uint16_t* row = c.source + size_t(y + ky) * size_t(w) * 3;
        if (panorama) {
            for (int kx = -h; kx <= h; kx += L) {
                const int col = mp_artistic::wrapColumn(x + kx, w);
                take(row + size_t(col) * 3);
            }
        } else {
            const int x1 = x + std::min(h, w - 1 - x);
            for (int col = x + oilFirstOnGrid(h, -x, L); col <= x1; col += L)
                take(row + size_t(col) * 3);
        }
    }
    return v;
}

// The mean wins where the vote is clear either way.
MP_ART_INLINE bool oilTakesMean(const OilVote& v) { return !((v.n >> 2) < v.j && v.j < ((3 * v.n) >> 2)); }

void oilPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        const OilVote v = oilWalk(c, x, y, int(src[0]) + int(src[1]) + int(src[2]));
        if (!oilTakesMean(v)) {
            mp_artistic::copyPixel(src, dst);
            return;
        }
        // The mean in integers: a flat area keeps its exact value.
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(v.sum[k] / v.n);
    });
}

void oilBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) {
        const float r0 = float(src[0]) * MP_INV65535, g0 = float(src[1]) * MP_INV65535,
                    b0 = float(src[2]) * MP_INV65535;
        const OilVote v = oilWalk(c, x, y, int((r0 + g0 + b0) * 65535.0f));
        if (!oilTakesMean(v)) {
            E[0] = r0;
            E[1] = g0;
            E[2] = b0;
            return;
        }
        for (int k = 0; k < 3; ++k)
            E[k] = float(v.sum[k]) / 65535.0f / float(v.n);
    });
}

int oilPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams&)
{
    const MP_Params& p = *c.params;
    // The unit multiplier is stored unchecked: the radius stays within the
    // footprint table's 1001 rows. Not a number counts as 0.
    const float k = p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier;
    int K = k > 0.0f ? (k >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(k)) : 0;
    const int L = std::max(1, MP_calcLoopstep(p.loopstep, K, &p));
    K -= K % L;
    c.ints[OilRadius] = std::max(1, K);
    c.ints[OilStep] = L;
    c.ints[OilPanorama] = MP_UI_GetPanoramaMode() ? 1 : 0;
    return MP_SUCCESS;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelOilpaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 1;
    spec.geometrySlot = 2;
    spec.output = mp_artistic::Output::Scratch;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = oilPlain;
    spec.blend = oilBlend;
    spec.prepare = oilPrepare;
    return mp_artistic::runDriver(spec, oilContext, oilTask, width, height, source, destination, params);
}
