#pragma once
// Result codes, calculation modes and sizes shared by every engine routine.

#include <cstdint>

// Engine result codes.
constexpr int MP_SUCCESS = 0;
constexpr int MP_OUTOFMEMORY = -1;
constexpr int MP_ZEROPOINTER = -2;
constexpr int MP_NOINFORMATION = -3;
// The stencil search found no admissible source position.
constexpr int MP_NOMATCH = -3;
constexpr int MP_NOALIGNNEEDED = -4;
constexpr int MP_NOIMPROVEMENT = -5;
constexpr int MP_OPENCLFAILED = -6;
// A width or height that is not above 0.
constexpr int MP_NORESOLUTION = -7;
// An empty file name.
constexpr int MP_NOPATH = -8;
// A run stopped by the abort flag: never reported as success.
constexpr int MP_ABORTED = -20;
// A kernel name that the dispatcher does not know.
constexpr int MP_UNKNOWNKERNEL = -21;

// Calculation modes; also the index of the memory-limit table.
constexpr int MP_CALCMODE_NONE = 0;
constexpr int MP_CALCMODE_CPU = 1;
constexpr int MP_CALCMODE_OPENCL_CPU = 2;
constexpr int MP_CALCMODE_OPENCL_GPU = 3;

// Sizes shared with the OpenCL program.
constexpr int MP_MAX_PARAMETER = 11;
constexpr int MP_MAX_PARAMETERSETS = 256;
constexpr int MP_MAX_GEOMETRYSETS = 32;
constexpr int MP_MAX_KERNEL_HEIGHT = 500;
constexpr int MP_KERNELSTRIPE_HEIGHT = 500;

// Most bands (and task groups) the band runner uses.
constexpr int MP_MAX_THREADS = 64;

// Scale of a 16-bit channel value to 0..1: the float nearest 1/65535.
constexpr float MP_INV65535 = 1.5259022e-5f;
