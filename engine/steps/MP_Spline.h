#pragma once
// The natural cubic spline through the six control points of an operator's
// curve: the ends are fixed at -0.01 and 1.01 so that the curve covers 0..1,
// the four inner knots come from the editor in ascending order.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"

// Segments 1..6 of a solved spline (index 0 is unused: zero, xp[0] = -0.02).
struct MP_SplineSegments
{
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
};

// Solves the spline for knots x2..x5 and values y1..y6. A zero knot interval
// is taken as 0.001, so equal knots give finite values.
void MP_solveSpline(const float x[4], const float y[6], MP_SplineSegments* s);
// The curve value at x (no clamp); for x >= 1.01 the last value.
float MP_evalSpline(const MP_SplineSegments& s, float x);

// The curve at x; x1 and x6 are not read. Returns y1 when all six values are
// equal; clamps to 0..1 only when clamp is non-zero.
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clamp);
// Stores the solved segments in the record's a, b, c, d and xp for the device.
void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4,
                               float y5, float y6, MP_Params* params);
// table[i] = curve(i / 65535) clamped to 0..1 for i in [first, end).
void MP_calcSplineLUT(int first, int end, float* table, float x2, float x3, float x4, float x5, float y1,
                      float y2, float y3, float y4, float y5, float y6);
// The curve of a spline slot (x1, y1, ..., x6, y6) into table[first, end).
void MP_calcSplineLUTFromSlot(int first, int end, float* table, const float* slot);
// Band workers: MP_CurveLUT from the control points of p[1], p[2] or p[3] of task.params.
void MP_calcCurveLUTSlice(TaskFuncParams task);
void MP_calcCurveLUTSliceP2(TaskFuncParams task);
void MP_calcCurveLUTSliceP3(TaskFuncParams task);
// Band worker: MP_CurveLUT from the control points of p[5] (the mask curve of
// the iterative tone mapping and of the structure kernels).
void MP_calcSplineLUTWorker(TaskFuncParams task);
// Band worker: MP_SharedLUT's entries [ystart, yend) from the control points of p[3].
void MP_calcSplineTableSliceP3(TaskFuncParams task);
