#pragma once
// Engine look-up tables of 65536 entries indexed by a 16-bit value i that
// stands for i / 65535, and their builders. The tables are global: one kernel
// at a time builds and reads a given table.

#include "engine/core/MP_BandRunner.h"

#include <cstdint>

constexpr int MP_LUT_SIZE = 65536;

extern float MP_PowerLUT[MP_LUT_SIZE];         // 1 - x^power * factor
extern float MP_GammaLUT[MP_LUT_SIZE];         // x^(g * 0.999 + 1.001)
extern int16_t MP_SignedCurveLUT[MP_LUT_SIZE]; // signed response, i stands for (i - 32768) / 32768
extern float MP_CurveLUT[MP_LUT_SIZE];         // the running kernel's spline curve
extern float MP_SplineLUT[MP_LUT_SIZE];        // a mask curve filled through MP_calcSplineLUT
// The table shared by many kernels: each fills it completely for its own use
// just before reading it, so its content never outlives one kernel call.
// Entries 0..65535 hold one-sided tables, 65536 + d a signed difference d.
constexpr int MP_SHARED_LUT_SIZE = 2 * MP_LUT_SIZE;
extern float MP_SharedLUT[MP_SHARED_LUT_SIZE];

// Rebuilds MP_PowerLUT unless (power, factor) equals the last pair; a factor
// below 0.001 leaves the table as it is but still records the pair.
// Returns MP_ABORTED (and forgets the pair) when the abort flag cut the build.
int MP_calcPowerLUT(float power, float factor);
// Rebuilds MP_GammaLUT unless g equals the last argument.
int MP_calcGammaLUT(float g);
// Rebuilds MP_SignedCurveLUT with p = 2x on every call.
int MP_calcSignedCurveLUT(float x);

// Tables of a signed difference d = a - b of two 16-bit values (-65535..65535)
// at index 65536 + d, shared by the blur and denoise families; a table pass
// writes entry 65536 + i and 65536 - i together.
constexpr int MP_DIFF_TABLE_SIZE = 131072;
extern float MP_DiffTableA[MP_DIFF_TABLE_SIZE];
extern float MP_DiffTableB[MP_DIFF_TABLE_SIZE];
// A second curve beside MP_CurveLUT, filled by a kernel's table pass.
extern float MP_AuxCurveTable[MP_LUT_SIZE];
// The iterative tone mapping's local pass: its gain over the neighbourhood
// mean, and its range weights at index 65536 + d for the signed luminance
// difference d (the same values as MP_SharedLUT at |d|).
extern float MP_TMiterGainLUT[MP_LUT_SIZE];
extern float MP_SignedRangeWeightLUT[MP_SHARED_LUT_SIZE];

// Job of MP_calcPowerTableSlice.
struct MP_PowerTableJob
{
    float power = 1.0f;
};
// MP_SharedLUT[i] = (i / 65535)^power for the band's entries [ystart, yend);
// task.context points to an MP_PowerTableJob.
void MP_calcPowerTableSlice(TaskFuncParams task);
// MP_SharedLUT[i] = (i / 65535)^e x (1 + e / 2) with e the job's power: the
// lifted power curve of the light kernels.
void MP_calcPowerTableBoostSlice(TaskFuncParams task);

// The display gamma of the image and compare views: T[v] = trunc((v / 65535)^g
// * 65535). Rebuilt only when g differs from the gamma it was last built for,
// which gives the same table as a rebuild on every call.
extern uint16_t MP_ViewGammaLUT[MP_LUT_SIZE];
void MP_calcViewGammaLUT(float g);

// Two weight tables over the offsets -500..500 (entry 500 + d for offset d):
// a signed and an absolute form. Several kernel families fill the entries
// they need just before each use, so no content outlives one kernel call.
constexpr int MP_DISTANCE_WEIGHTS_CENTRE = MP_MAX_KERNEL_HEIGHT;
constexpr int MP_DISTANCE_WEIGHTS_SIZE = 2 * MP_MAX_KERNEL_HEIGHT + 1;
extern float MP_DistanceWeights[MP_DISTANCE_WEIGHTS_SIZE];
extern float MP_DistanceWeightsAbs[MP_DISTANCE_WEIGHTS_SIZE];
// Further scratch tables of the kernel families, filled and read within one
// kernel call like MP_SharedLUT: a second two-sided float table, a third
// one-sided float table, a fourth one-sided float table, three channel
// tables (red, green, blue) and one integer table.
extern float MP_SharedFloatTable2[MP_SHARED_LUT_SIZE];
extern float MP_SharedFloatTable3[MP_LUT_SIZE];
extern float MP_SharedFloatTable4[MP_LUT_SIZE];
extern int32_t MP_ChannelTables[3][MP_LUT_SIZE];
// The finished 16-bit result of a per-channel kernel for every sample value
// (red, green, blue): a kernel whose result depends on one channel value and
// constants fills it in a table pass and its rows only look up.
extern uint16_t MP_ChannelTables16[3][MP_LUT_SIZE];
extern int32_t MP_SharedIntTable[MP_LUT_SIZE];
// The grain kernels' weight table (65536 32-bit integers); the luminance
// flattening fills its weights into the same storage while it runs.
extern int32_t MP_GrainWeightTable[MP_LUT_SIZE];
