#pragma once
// The recursive Gaussian over n lines side by side (private to this folder):
// line j starts at base + j * lineStride, its samples lie sampleStride
// apart. Each line gets the arithmetic of a single line, so filtering lines
// together or one by one gives the same values. w1 and w2 hold (m + 3) * K
// doubles each; n is at most K.
#include "MP_ToneMapping.h"

#include <cstddef>

namespace mp_tonemap {

template <int K>
void recursiveGaussLines(float* base, int m, ptrdiff_t sampleStride, ptrdiff_t lineStride, int n,
                         const MP_GaussCoefs& c, double* w1, double* w2)
{
    if (m <= 0 || n <= 0)
        return;
    const double B = c.B;
    const double k1 = c.b1 / c.b0, k2 = c.b2 / c.b0, k3 = c.b3 / c.b0;
    for (int j = 0; j < n; ++j)
        w1[j] = w1[K + j] = w1[2 * K + j] = double(base[ptrdiff_t(j) * lineStride]);
    for (int i = 0; i < m; ++i) {
        const float* in = base + ptrdiff_t(i) * sampleStride;
        double* o = w1 + size_t(i + 3) * K;
        for (int j = 0; j < n; ++j)
            o[j] = B * double(in[ptrdiff_t(j) * lineStride]) + (k1 * o[j - K] + k2 * o[j - 2 * K] + k3 * o[j - 3 * K]);
    }
    const size_t mm = size_t(m);
    for (int j = 0; j < n; ++j)
        w2[mm * K + j] = w2[(mm + 1) * K + j] = w2[(mm + 2) * K + j] = w1[(mm + 2) * K + j];
    for (int i = m - 1; i >= 0; --i) {
        float* out = base + ptrdiff_t(i) * sampleStride;
        double* o = w2 + size_t(i) * K;
        const double* in = w1 + size_t(i + 3) * K;
        for (int j = 0; j < n; ++j) {
            o[j] = B * in[j] + (k1 * o[j + K] + k2 * o[j + 2 * K] + k3 * o[j + 3 * K]);
            out[ptrdiff_t(j) * lineStride] = float(o[j]);
        }
    }
}

} // namespace mp_tonemap
