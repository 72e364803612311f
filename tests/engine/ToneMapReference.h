#pragma once
// The local tone-mapping frame written plainly for the reference checks:
// the fixed-point luminance plane, the footprint walk in normal mode with
// weights from the exponent and quotient themselves, and the per-pixel tail
// (tone compression, brightness damping, dark compression, edge protection,
// mask curve, store).
#include "engine/core/MP_Params.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct RefSums
{
    double w = 0, d = 0, y = 0, s = 0; // weights, w |Y0 - Yn|, w Yn, w (Y0 - Yn)
};

inline std::vector<int> referencePlane(const std::vector<uint16_t>& src, const MP_Params& p)
{
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<int> plane(src.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14;
    return plane;
}

inline double referenceWeight(int kx, int ky, int d, double rs)
{
    const double idx = std::min(65535, int((kx * kx + ky * ky) * rs));
    return std::exp(-idx / 65535.0) / (d / 65535.0 + 0.001);
}

// Rows -B..B and half-widths lx in steps of L, inside the image.
inline RefSums referenceWalk(const std::vector<int>& plane, int W, int H, int x, int y, int Y0, int B, int L,
                             const MP_Params& p, double rs)
{
    RefSums s;
    int y1 = -B;
    while (y + y1 < 0)
        y1 += L;
    const int y2 = y + B >= H - 1 ? H - 1 - y : B;
    for (int ky = y1; ky <= y2; ky += L) {
        const int lx = p.lx[500 + ky];
        int x1 = -lx;
        while (x + x1 < 0)
            x1 += L;
        const int x2 = x + lx >= W - 1 ? W - 1 - x : lx;
        for (int kx = x1; kx <= x2; kx += L) {
            const int Yn = plane[size_t(y + ky) * size_t(W) + size_t(x + kx)];
            const int d = std::abs(Y0 - Yn);
            const double wt = referenceWeight(kx, ky, d, rs);
            s.w += wt;
            s.d += wt * d;
            s.y += wt * Yn;
            s.s += wt * (Y0 - Yn);
        }
    }
    return s;
}

// T1: the colour after tone compression.
inline void referenceToneCompress(const MP_Params& p, double lum0, const double c0[3], double c0b[3])
{
    const double light = p.p[2][0];
    const double vv = light * 0.99 + 0.01;
    for (int k = 0; k < 3; ++k)
        c0b[k] = c0[k];
    if (lum0 - (1 - vv) > 0) {
        const double t = (lum0 - (1 - vv)) / vv;
        for (int k = 0; k < 3; ++k)
            c0b[k] = t * std::pow(int(c0[k] * 65535.0) / 65535.0, light * 0.999 + 1.001) + (1 - t) * c0[k];
    }
}

// T3 to T7 on the gain's colour ce, stored into out.
inline void referenceTail(const MP_Params& p, double strength, const double c0[3], const double c0b[3],
                          const double ce[3], double lum0, double lumdist, int Y0, uint16_t* out)
{
    const float* m5 = p.p[5];
    const double S = 1 - 0.7 * std::clamp(p.lumr * ce[0] + p.lumg * ce[1] + p.lumb * ce[2], 0.0, 1.0);
    const double t6 = std::pow((0.5 - lum0) * 2, 6);
    const double e = 1 - std::pow(std::min(65535, int(lumdist * strength * 65535)) / 65535.0, p.tmedgeprotectexp) *
                             p.tmedgeprotectmul;
    const double m = MP_cubicSpline(float(Y0 / 65535.0), m5[0], m5[2], m5[4], m5[6], m5[8], m5[10], m5[1], m5[3],
                                    m5[5], m5[7], m5[9], m5[11], 1);
    for (int k = 0; k < 3; ++k) {
        double c = S * (1 - t6) * ce[k] + ((1 - S) * (1 - t6) + t6) * c0b[k];
        c = e * c + (1 - e) * c0b[k];
        c = m * c + (1 - m) * c0[k];
        out[k] = uint16_t(std::floor(std::clamp(c, 0.0, 1.0) * 65535.0));
    }
}
