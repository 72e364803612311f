#pragma once
// The kernel catalogue's value lookups: how far a kernel reads around a pixel,
// which parameter slots hold its spline and its area masks, its share of the
// loopstep, and how many work items one OpenCL launch of it may hold. Names
// are matched exactly; unknown names get the defaults (radius 500, no slots,
// loopstep factor 1, no split count).

#include "engine/core/MP_Params.h"

// Radius in pixels; may be negative or INT_MIN for parameters outside 0..1
// (callers raise it to at least 1).
int MP_getKernelRadius(const char* name, const MP_Params* params);
// Parameter slot of the spline points, or -1.
int MP_getSplineParamIndex(const char* name);
// Parameter slot of the area-mask sets, or -1.
int MP_getGeometryParamIndex(const char* name);
// 0.9 for the iterative tone mappers, else 1.0.
float MP_getKernelLoopstepFactor(const char* name);
// Work items per launch of the large-window denoise and sharpen kernels, as a
// multiple of the pack size: 4..64, or 0 for every other kernel.
int MP_getHDSplitCount(const char* name, const MP_Params* params);
// Work items per launch: the pack size times a factor 2..256.
int MP_getKernelWorkItemBudget(const char* name, const MP_Params* params);

// Truncation toward zero; a value that is not a number or outside the int
// range gives INT_MIN.
int MP_TruncToInt(float value);
