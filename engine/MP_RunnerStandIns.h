#pragma once
// Minimal local forms of the kernel catalogue, the CPU dispatcher, the spline
// coefficients and the shared table, so that the kernel runner builds and is
// tested on its own. Delete this file and its .cpp once the real ones are in.

#include "MP_Params.h"

#include <cstdint>

int MP_isKernelEffective(const char* name, const MP_Params* params);
int MP_isGeometryKernel(const char* name);
unsigned int MP_isCPUOnlyKernel(const char* name);
bool MP_SetKernelForceCPU(const char* name, int value);
int MP_GetKernelForceCPU(const char* name);
int MP_getKernelRadius(const char* name, const MP_Params* params);
int MP_getSplineParamIndex(const char* name);
int MP_getGeometryParamIndex(const char* name);
float MP_getKernelLoopstepFactor(const char* name);
int MP_getKernelWorkItemBudget(const char* name, const MP_Params* params);
int MP_CalcKernelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, int progressStepId,
                        float progressOffset, float progressScale);
void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4,
                               float y5, float y6, MP_Params* params);
extern float MP_SharedLUT[65536];
