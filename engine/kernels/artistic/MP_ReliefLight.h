#pragma once
// The relief light shared by the wax picture, the foil and the soft relief:
// a luminance plane read as a relief, its gradient estimated over the
// window of the record's row half-widths with signed distance weights, and
// the cosine between the surface normal and a point light mapped through the
// boosted power curve in MP_SharedLUT.

#include "MP_ArtFrame.h"

#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mp_artistic {

// The values a relief kernel keeps in its job context.
enum ReliefValue { ReliefLx, ReliefLy, ReliefLz, ReliefLength, ReliefGain, ReliefPower };
enum ReliefInt { ReliefSize, ReliefPanorama };
enum ReliefPointer { ReliefPlane };

// ks from the radius slider: max(1, trunc(slider x 50 x preview scale x unit
// multiplier)), at most 500 so that no window leaves the weight tables.
int reliefKernelSize(const MP_Params& p);
// The light vector ((x - 0.5) s, (y - 0.5) s, 0.1), its length, the gain K and
// the power P into the context; the signed and absolute distance weights for
// every offset the windows reach, the boosted power curve for P. The record's
// lx and lx_max must be filled; each row's half-width is held to 500.
void reliefTables(KernelJobContext& c, TaskFuncParams& task, int ks, float lightX, float lightY, float lightScale,
                  float gain, float power);

inline int reliefColumn(int column, int width)
{
    if (column >= 0 && column < width)
        return column;
    column %= width;
    return column < 0 ? column + width : column;
}

// The light value at (x, y) for the centre luminance Lc: the gradient over
// the window (rows never wrap; columns wrap in panorama mode), the cosine to
// the light, the boosted curve at its magnitude quantised to 1/65535.
MP_ART_INLINE float reliefLight(const KernelJobContext& c, int x, int y, float Lc)
{
    const int ks = c.ints[ReliefSize];
    const bool panorama = c.ints[ReliefPanorama] != 0;
    const float* plane = static_cast<const float*>(c.pointers[ReliefPlane]);
    const float* w = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
    const float* a = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
    const int W = c.width;
    float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
    const int k0 = std::max(-ks, -y), k1 = std::min(ks, c.height - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        const int n = std::clamp(int(c.params->lx[MP_MAX_KERNEL_HEIGHT + ky]), 0, MP_MAX_KERNEL_HEIGHT);
        const float* row = plane + size_t(y + ky) * size_t(W);
        const float wy = w[ky];
        int count = 0;
        if (panorama) {
            for (int kx = -n; kx <= n; ++kx) {
                const float d = Lc - row[reliefColumn(x + kx, W)];
                sx += d * w[kx];
                sy += d * wy;
                ax += a[kx];
            }
            count = 2 * n + 1;
        } else {
            const int x0 = std::max(-n, -x), x1 = std::min(n, W - 1 - x);
            for (int kx = x0; kx <= x1; ++kx) {
                const float d = Lc - row[x + kx];
                sx += d * w[kx];
                sy += d * wy;
                ax += a[kx];
            }
            count = x1 - x0 + 1;
        }
        ay += float(count) * a[ky];
    }
    const float K = c.values[ReliefGain];
    const float gx = ax > 0.0f ? sx * K / ax : sx;
    const float gy = ay > 0.0f ? sy * K / ay : sy;
    const float cosine = (gx * c.values[ReliefLx] + gy * c.values[ReliefLy] + c.values[ReliefLz]) /
                         (sqrtf(gx * gx + gy * gy + 1.0f) * c.values[ReliefLength]);
    const float q = std::fabs(cosine * 65535.0f);
    const int index = q >= 65535.0f ? 65535 : (q > 0.0f ? int(q) : 0);
    return MP_SharedLUT[index];
}

// The float luminance of a source pixel with the record's weights.
MP_ART_INLINE float reliefLuminance(const MP_Params& p, const float c0[3])
{
    return p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
}

} // namespace mp_artistic
