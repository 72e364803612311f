#pragma once
// The sample path of the directional blur (private to this folder): a line of
// the image gives a path of one quarter of its vector centred on each pixel,
// sampled at most 500 x preview scale times.
#include <algorithm>
#include <cmath>

namespace mp_blur {

struct DirBlurPath
{
    int n = 0;         // the path length in pixels
    int q = 1;         // the step basis: samples are weighted by q / l
    int l = 1;         // the sample count basis
    int N = 1;         // the number of samples, the smallest with N q >= l
    float startX = 0.0f, startY = 0.0f; // the first sample's offset from the pixel
    float incX = 0.0f, incY = 0.0f;     // the offset between samples
};

inline DirBlurPath dirBlurPath(float dx, float dy, float previewScale)
{
    DirBlurPath p;
    const float vx = dx / 4.0f, vy = dy / 4.0f;
    p.n = int(std::sqrt(vx * vx + vy * vy));
    p.q = std::max(1, int(std::pow(float(std::max(p.n - 1000, 0)), 0.125f)));
    p.l = std::max(1, std::min(p.n, int(500.0f * previewScale)));
    p.N = (p.l + p.q - 1) / p.q;
    p.startX = -dx / 8.0f;
    p.startY = -dy / 8.0f;
    p.incX = vx * float(p.q) / float(p.l);
    p.incY = vy * float(p.q) / float(p.l);
    return p;
}

} // namespace mp_blur
