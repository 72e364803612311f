/*
 * Fits a cubic spline through seven knots and evaluates it. The knots are a fixed point (-0.02,
 * 0), a knot at -0.01, four caller positions and a knot at 1.01, carrying y1..y6. MP_solveSpline
 * computes the per-segment coefficients and MP_evalSpline applies them. The wrappers either
 * evaluate a single x, copy the coefficients into the record, or fill a table range clamped to
 * 0..1. The band workers read a record slot's twelve floats, with x positions at entries 2, 4, 6,
 * 8 and y values at 1, 3, .., 11.
 */
#include "MP_Spline.h"

#include "MP_LUT.h"
#include "engine/core/MP_Types.h"

#include <algorithm>

namespace {
constexpr float firstKnot = -0.01f;
constexpr float lastKnot = 1.01f;
constexpr float smallestStep = 0.001f;

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
} // namespace

void MP_solveSpline(const float x[4], const float y[6], MP_SplineSegments* s)
{
    float* a = s->a;
    float* xp = s->xp;
    xp[0] = -0.02f;
    xp[1] = firstKnot;
    for (int i = 0; i < 4; ++i)
        xp[i + 2] = x[i];
    xp[6] = lastKnot;
    // Segment j starts at (xp[j], a[j]). Segment 0 carries the fixed value 0 at -0.02.
    a[0] = 0.0f;
    for (int i = 0; i < 6; ++i)
        a[i + 1] = y[i];

    // Equal knots would divide by zero in the first solve already.
    float h[6] = {};
    // Widths are taken for segments 1..5 only. A zero width is replaced by 0.001, so duplicate
    // knots do not divide by zero.
    for (int i = 1; i <= 5; ++i) {
        h[i] = xp[i + 1] - xp[i];
        if (h[i] == 0.0f)
            h[i] = smallestStep;
    }
    float alpha[6] = {};
    for (int i = 2; i <= 5; ++i)
        alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * h[i]) /
                   (h[i] * h[i - 1]);
    float l[6] = {}, mu[6] = {}, z[6] = {};
    // With l[1] = 1 and mu[1] = z[1] = 0, the backward pass gives c[1] = 0. Together with c[6] = 0
    // this makes the curvature zero at both end knots.
    l[1] = 1.0f;
    for (int i = 2; i <= 5; ++i) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - h[i - 1] * mu[i - 1];
        // A zero pivot is replaced by 0.001 so that mu and z stay finite.
        if (l[i] == 0.0f)
            l[i] = smallestStep;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    s->b[0] = s->c[0] = s->d[0] = 0.0f;
    // Segment 6 has only a constant term, so every x from 1.01 up returns y6.
    s->b[6] = s->c[6] = s->d[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        s->c[j] = z[j] - mu[j] * s->c[j + 1];
        s->b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (s->c[j + 1] + 2.0f * s->c[j]) / 3.0f;
        s->d[j] = (s->c[j + 1] - s->c[j]) / (3.0f * h[j]);
    }
}

float MP_evalSpline(const MP_SplineSegments& s, float x)
{
    int idx = 1;
    // The search finds the highest knot at or below x. Anything below xp[2], including NaN, uses
    // segment 1, so segment 0 is never evaluated.
    for (int i = 6; i >= 2; --i)
        if (x >= s.xp[i]) {
            idx = i;
            break;
        }
    const float t = x - s.xp[idx];
    // Evaluates a + b t + c t^2 + d t^3 with t measured from the segment's start, in Horner form.
    return ((s.d[idx] * t + s.c[idx]) * t + s.b[idx]) * t + s.a[idx];
}

float MP_cubicSpline(float x, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/, float y1,
                     float y2, float y3, float y4, float y5, float y6, int clamp)
{
    // If all six y values are equal, that value is returned without solving or clamping.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const float xs[4] = {x2, x3, x4, x5};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    MP_SplineSegments s;
    MP_solveSpline(xs, ys, &s);
    const float v = MP_evalSpline(s, x);
    // A non-zero clamp limits the result to 0..1.
    return clamp ? clamp01(v) : v;
}

void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4,
                               float y5, float y6, MP_Params* params)
{
    if (!params)
        return;
    const float xs[4] = {x2, x3, x4, x5};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    MP_SplineSegments s;
    MP_solveSpline(xs, ys, &s);
    // All seven knots' coefficients and positions are copied into the record.
    std::copy(s.a, s.a + 7, params->a);
    std::copy(s.b, s.b + 7, params->b);
    std::copy(s.c, s.c + 7, params->c);
    std::copy(s.d, s.d + 7, params->d);
    std::copy(s.xp, s.xp + 7, params->xp);
}

void MP_calcSplineLUT(int first, int end, float* table, float x2, float x3, float x4, float x5, float y1,
                      float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return;
    // The range is clipped to the table's 65536 entries. An empty or inverted range writes
    // nothing.
    first = std::max(first, 0);
    end = std::min(end, MP_LUT_SIZE);
    const float xs[4] = {x2, x3, x4, x5};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    MP_SplineSegments s;
    MP_solveSpline(xs, ys, &s);
    for (int i = first; i < end; ++i)
        table[i] = clamp01(MP_evalSpline(s, float(i) * MP_INV65535));
}

void MP_calcSplineLUTFromSlot(int first, int end, float* table, const float* p)
{
    // The slot's even entries give the four x positions, and its odd entries 1..11 give the six y
    // values.
    MP_calcSplineLUT(first, end, table, p[2], p[4], p[6], p[8], p[1], p[3], p[5], p[7], p[9], p[11]);
}

void MP_calcCurveLUTSlice(TaskFuncParams task)
{
    // Slot 1 fills MP_CurveLUT. The other workers differ only in slot (5, 2, 3) and, for the last
    // one, in target (MP_SharedLUT).
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_CurveLUT, task.params->p[1]);
}

void MP_calcSplineLUTWorker(TaskFuncParams task)
{
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_CurveLUT, task.params->p[5]);
}

void MP_calcCurveLUTSliceP2(TaskFuncParams task)
{
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_CurveLUT, task.params->p[2]);
}

void MP_calcCurveLUTSliceP3(TaskFuncParams task)
{
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_CurveLUT, task.params->p[3]);
}

void MP_calcSplineTableSliceP3(TaskFuncParams task)
{
    MP_calcSplineLUTFromSlot(task.ystart, task.yend, MP_SharedLUT, task.params->p[3]);
}
