/*
 * Holds the engine's global tables and builds several of them. The power and gamma tables are
 * filled in bands through runTable and cached on their last arguments in file-scope variables, so
 * repeated calls with the same values return at once. If the abort flag is set after a build, the
 * cache is reset so that the next call rebuilds. The signed curve is rebuilt on every call in
 * thread-count bands, the slice workers fill MP_SharedLUT from an MP_PowerTableJob, and the view
 * gamma table is rebuilt serially only when its gamma changes.
 */
#include "MP_LUT.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cmath>

float MP_PowerLUT[MP_LUT_SIZE];
float MP_GammaLUT[MP_LUT_SIZE];
int16_t MP_SignedCurveLUT[MP_LUT_SIZE];
float MP_CurveLUT[MP_LUT_SIZE];
float MP_SplineLUT[MP_LUT_SIZE];
float MP_DistanceWeights[MP_DISTANCE_WEIGHTS_SIZE];
float MP_DistanceWeightsAbs[MP_DISTANCE_WEIGHTS_SIZE];
float MP_SharedLUT[MP_SHARED_LUT_SIZE];
float MP_SharedFloatTable2[MP_SHARED_LUT_SIZE];
float MP_SharedFloatTable3[MP_LUT_SIZE];
float MP_SharedFloatTable4[MP_LUT_SIZE];
int32_t MP_ChannelTables[3][MP_LUT_SIZE];
uint16_t MP_ChannelTables16[3][MP_LUT_SIZE];
int32_t MP_SharedIntTable[MP_LUT_SIZE];
int32_t MP_GrainWeightTable[MP_LUT_SIZE];

namespace {
// -1 means not built yet, so the first call with any other argument builds.
float cachedPower = -1.0f;
float cachedFactor = -1.0f;
float cachedGamma = -1.0f;

// The constants a band worker reads: a is the exponent or curve parameter, and b is a factor.
struct TableJob
{
    float a = 0.0f;
    float b = 0.0f;
};

void powerBand(TaskFuncParams task)
{
    const TableJob& job = *static_cast<const TableJob*>(task.context);
    for (int i = task.ystart; i < task.yend; ++i)
        MP_PowerLUT[i] = 1.0f - std::pow(float(i) * MP_INV65535, job.a) * job.b;
}

void gammaBand(TaskFuncParams task)
{
    const TableJob& job = *static_cast<const TableJob*>(task.context);
    for (int i = task.ystart; i < task.yend; ++i)
        MP_GammaLUT[i] = std::pow(float(i) * MP_INV65535, job.a);
}

// Returns 0 both for 0 and for NaN, because both comparisons fail for NaN.
float signf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

void signedCurveBand(TaskFuncParams task)
{
    const float p = static_cast<const TableJob*>(task.context)->a;
    for (int i = task.ystart; i < task.yend; ++i) {
        // i = 0 stands for -1, i = 32768 for 0, and i = 65535 for about 0.99997.
        const float v = float(i - 32768) * (1.0f / 32768.0f);
        float r;
        // Below 1 the curve is a power curve with exponent 0.5p + 0.5, scaled by p. For p = 0.5
        // and v = 0.25 this gives 0.3536 * 0.5 * 32767, which is about 5793.
        if (p < 1.0f) {
            r = std::pow(std::fabs(v), 0.5f * p + 0.5f) * signf(v) * p * 32767.0f;
        } else {
            // From p = 1 upward the curve is linear gain clipped to -1..1. For p = 2 and v = 0.75,
            // 1.5 clips to 1 and the entry is 32767.
            float c = v * p;
            c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
            r = c * 32767.0f;
        }
        // Non-finite results are stored as 0, so a NaN or infinite parameter cannot reach the
        // int16 conversion.
        MP_SignedCurveLUT[i] = std::isfinite(r) ? int16_t(r) : int16_t(0);
    }
}

// Fills all 65536 entries in bands and then reports whether the abort flag is set.
int runTable(MP_TaskFunc worker, TableJob* job, int threads)
{
    TaskFuncParams task;
    task.context = job;
    MP_MT_RunTableBands(worker, &task, MP_LUT_SIZE, threads);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
} // namespace

int MP_calcPowerLUT(float power, float factor)
{
    if (power == cachedPower && factor == cachedFactor)
        return MP_SUCCESS;
    cachedPower = power;
    cachedFactor = factor;
    // The pair is already recorded, so a repeated call with the same tiny factor also returns at
    // once and leaves the table untouched.
    if (factor < 0.001f)
        return MP_SUCCESS;
    TableJob job{power, factor};
    const int r = runTable(powerBand, &job, MP_UI_GetThreadCount());
    if (r != MP_SUCCESS)
        cachedPower = cachedFactor = -1.0f;
    return r;
}

int MP_calcGammaLUT(float g)
{
    if (g == cachedGamma)
        return MP_SUCCESS;
    cachedGamma = g;
    // The exponent is g * 0.999 + 1.001, so g = 0 gives 1.001 and g = 1 gives 2.0.
    TableJob job{(g * 0.999f + 1.0f) + 0.001f, 0.0f};
    const int r = runTable(gammaBand, &job, MP_UI_GetThreadCount());
    if (r != MP_SUCCESS)
        cachedGamma = -1.0f;
    return r;
}

int MP_calcSignedCurveLUT(float x)
{
    TableJob job{2.0f * x, 0.0f};
    // Thread-count bands rather than the table runner's sixteen at most.
    const int threads = MP_UI_GetThreadCount();
    TaskFuncParams task;
    task.context = &job;
    // A thread count below 1 still gives one band covering the whole table.
    const int bands = threads < 1 ? 1 : threads;
    task.ystart = 0;
    for (int k = 1; k <= bands; ++k) {
        // The end is computed in 64 bits, and the last band ends exactly at 65536. With 3 bands
        // the ends are 21845, 43690 and 65536.
        task.yend = int(int64_t(k) * MP_LUT_SIZE / bands);
        MP_MT_RunTask(signedCurveBand, &task);
        task.ystart = task.yend;
    }
    // The workers are joined before the abort flag is read.
    MP_MT_WaitAll();
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

void MP_calcPowerTableSlice(TaskFuncParams task)
{
    const float power = static_cast<const MP_PowerTableJob*>(task.context)->power;
    for (int i = task.ystart; i < task.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * MP_INV65535, power);
}

void MP_calcPowerTableBoostSlice(TaskFuncParams task)
{
    const float power = static_cast<const MP_PowerTableJob*>(task.context)->power;
    // The boost grows with the exponent. With power 2 the factor is 2, so entry 0.5 holds 0.25 * 2
    // = 0.5.
    const float boost = 1.0f + power / 2.0f;
    for (int i = task.ystart; i < task.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * MP_INV65535, power) * boost;
}

uint16_t MP_ViewGammaLUT[MP_LUT_SIZE];

void MP_calcViewGammaLUT(float g)
{
    // -1 starts as the "not built" mark. It is set only after a full fill.
    static float builtFor = -1.0f;
    if (g == builtFor)
        return;
    for (int v = 0; v < MP_LUT_SIZE; ++v)
        MP_ViewGammaLUT[v] = uint16_t(std::pow(float(v) / 65535.0f, g) * 65535.0f);
    builtFor = g;
}

float MP_DiffTableA[MP_DIFF_TABLE_SIZE];
float MP_DiffTableB[MP_DIFF_TABLE_SIZE];
float MP_AuxCurveTable[MP_LUT_SIZE];
float MP_TMiterGainLUT[MP_LUT_SIZE];
float MP_SignedRangeWeightLUT[MP_SHARED_LUT_SIZE];
