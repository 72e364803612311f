#pragma once
// What the light tuner and the photo reflector share: the luminance read as
// a relief, its fall in x and in y over the record's footprint with Gauss
// weights of the offset, and the light vector it is compared with.

#include "MP_ColourFrame.h"
#include "MP_ColourWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>

namespace mp_colour {

// The footprint's rows K from a radius in pixels: at least 1, and at most
// 499 so that the widest row (K + 1) stays inside the 1001-entry tables.
inline int reliefRows(float radius)
{
    return radius >= 1.0f ? (radius < 499.0f ? int(radius) : 499) : 1;
}

// w(a) = sign(a) exp(-a^2 / K^2) / (pi K^2) and |w(a)| for every offset the
// footprint reaches: the rows to K + 1 and the columns to the widest row
// half-width of the record.
inline void fillReliefWeights(int K, const MP_Params* params)
{
    const int reach = std::min(int(MP_MAX_KERNEL_HEIGHT), std::max(K + 1, widestRow(params, K)));
    float* w = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
    float* a = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
    const float k2 = float(K) * float(K);
    const float norm = 1.0f / (3.14159265f * k2);
    w[0] = a[0] = 0.0f;
    for (int d = 1; d <= reach; ++d) {
        const float v = std::exp(-float(d * d) / k2) * norm;
        w[d] = v;
        w[-d] = -v;
        a[d] = a[-d] = v;
    }
}

// The relief's light vector from a direction (offset from the centre,
// halved) and its height, with its length.
inline void reliefLight(MP_KernelJobContext& c, float px, float py, float Lz)
{
    auto& r = c.values.relief;
    r.Lx = (px - 0.5f) * 0.5f;
    r.Ly = (py - 0.5f) * 0.5f;
    r.Lz = Lz;
    r.length = std::sqrt(r.Lx * r.Lx + r.Ly * r.Ly + r.Lz * r.Lz);
}

// The fall of the relief around a pixel: rows clipped to the picture,
// columns clipped or wrapped in panorama mode.
struct ReliefWalk
{
    int height, K;
    WindowWalk walk;
    const float* plane;

    ReliefWalk(const MP_KernelJobContext& c, const MP_Params* p, bool panorama)
        : height(c.height), K(c.values.relief.K), walk{c.width, 1, panorama, p},
          plane(static_cast<const float*>(c.work))
    {
    }

    MP_COLOUR_INLINE float luminance(int x, int y) const { return plane[size_t(y) * size_t(walk.width) + size_t(x)]; }

    // gx and gy of pixel (x, y) with relief height Y0 there.
    MP_COLOUR_INLINE void gradient(int x, int y, float Y0, float& gx, float& gy) const
    {
        const float* w = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
        const float* a = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
        float sx = 0.0f, nx = 0.0f, sy = 0.0f, ny = 0.0f;
        walk(x, y, std::max(-K, -y), std::min(K, height - 1 - y), [&](size_t n, int kx, int ky) {
            const float diff = Y0 - plane[n];
            sx += diff * w[kx];
            nx += a[kx];
            sy += diff * w[ky];
            ny += a[ky];
        });
        gx = nx > 0.0f ? sx / nx : 0.0f;
        gy = ny > 0.0f ? sy / ny : 0.0f;
    }
};

// A relief driver: the float plane of W x H values from the scratch buffer
// (none: MP_OUTOFMEMORY), values(c) stores the kernel's values (K among
// them), the layer of slot layerSlot, the plane in one round by lumWorker,
// the weights, tables() for the kernel's own tables, then the row passes
// with progress after every round.
template <class Values, class Tables>
int runReliefDriver(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                    int layerSlot, MP_TaskFunc lumWorker, MP_TaskFunc plain, MP_TaskFunc blending, Values&& values,
                    Tables&& tables)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 4, &bytes))
        return MP_OUTOFMEMORY;
    auto* plane = static_cast<float*>(MP_GetBuffer(bytes));
    if (!plane)
        return MP_OUTOFMEMORY;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    values(c);
    c.work = plane;
    if (const int r = prepareLayer(c, layerSlot, params); r != MP_SUCCESS)
        return r;
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlaneFloat = plane;
    if (const int r = runPlanePass(lumWorker, &lum); r != MP_SUCCESS)
        return r;
    fillReliefWeights(c.values.relief.K, params);
    tables(c);
    return runRowPasses(workerFor(c, plain, blending), MP_ProgressCadence::EveryPass);
}

} // namespace mp_colour
