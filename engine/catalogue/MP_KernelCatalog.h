#pragma once
// The kernel catalogue's yes/no questions about a kernel, asked by full kernel
// name (MP_calcPixel<Name>). Names are matched exactly; a name the catalogue
// does not know is effective and answers no to every other question.

#include "engine/core/MP_Params.h"

// 0 when the record's parameters leave the image unchanged (the kernel need
// not run), else 1. A not-a-number in a tested slot, and a null record,
// count as effective.
int MP_isKernelEffective(const char* name, const MP_Params* params);
// 1 when the kernel must see the whole image at once.
int MP_isGeometryKernel(const char* name);
// Non-zero when the kernel must never run on an OpenCL device: 1, or the
// kernel's force-CPU flag for the kernels the speed measurement decides.
unsigned int MP_isCPUOnlyKernel(const char* name);
int MP_isMaskKernel(const char* name);
int MP_isToneMappingKernel(const char* name);
int MP_needsOriginalImage(const char* name);
// True for the kernels that write a target apart from their source directly
// (every pixel), while a call in place makes them work in the scratch buffer
// and copy it out afterwards: a caller that can take the result in another
// buffer saves that copy.
bool MP_writesTargetApart(const char* name);

// The force-CPU flags of the speed measurement, by full kernel name. All are 0
// until start-up sets them. The setter returns false for a name without a flag.
bool MP_SetKernelForceCPU(const char* name, int value);
int MP_GetKernelForceCPU(const char* name);
