// A dense float table from a natural cubic spline through control points.
#include "MP_Resample.h"

#include <array>

namespace {
constexpr int MAX_POINTS = 503;
using Column = std::array<float, MAX_POINTS + 2>; // indexed from 1
} // namespace

void MP_calcCurveTable(float x0, float x1, int count, float* table, int n, const float* controlX,
                       const float* controlY)
{
    if (!table || !controlX || !controlY || n < 2 || n > MAX_POINTS || count < 1)
        return;
    Column x{}, a{}, h{}, alpha{}, l{}, mu{}, z{}, c{}, b{}, d{};
    for (int i = 1; i <= n; ++i) {
        x[i] = controlX[i - 1];
        a[i] = controlY[i - 1];
    }
    // Equal knots would divide by zero below: they get a small interval, as
    // the back substitution also gives them.
    for (int i = 1; i <= n - 1; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0f)
            h[i] = 0.001f;
    }
    for (int i = 2; i <= n - 1; ++i)
        alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (x[i + 1] - x[i - 1]) + a[i - 1] * h[i]) / (h[i - 1] * h[i]);
    l[1] = 1.0f;
    mu[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        mu[i] = h[i] * (1.0f / l[i]);
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) * (1.0f / l[i]);
    }
    l[n] = 1.0f;
    z[n] = 0.0f;
    c[n] = 0.0f;
    for (int j = n - 1; j >= 1; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (a[j + 1] - a[j]) * (1.0f / h[j]) - (2.0f * c[j] + c[j + 1]) * h[j] * 0.333333f;
        d[j] = (c[j + 1] - c[j]) * (1.0f / h[j]) * 0.333333f;
    }

    const float step = (x1 - x0) * (1.0f / float(count));
    float p = x0;
    int s = 1;
    for (int k = 0; k <= count; ++k, p += step) {
        float v;
        if (p >= x[n]) {
            // At and beyond the last control point the curve ends at its value
            // (the final sample carries the accumulated rounding of the step).
            v = a[n];
        } else {
            while (s < n - 1 && p >= x[s + 1])
                ++s;
            const float t = p - x[s];
            v = ((d[s] * t + c[s]) * t + b[s]) * t + a[s];
        }
        table[k] = v < 0.0f ? 0.0f : v;
    }
}
