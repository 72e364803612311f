/*
 * Re-exposes RGB48 images in two ways. The power-curve kernel fills a 65536-entry table in thread
 * bands and then maps every channel value through it. The synthetic kernel first runs a
 * power-table pass with power vex - 1. It then reads a per-pixel gain from MP_SharedLUT, indexed
 * by luminance, and adds or subtracts an offset. Both kernels fill one file-level job that the row
 * workers read, and each table pass completes before the single row pass starts.
 */
#include "MP_ReExpose.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/steps/MP_LUT.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Job context of this file's kernels; one of them runs at a time.
struct ReExposeJob
{
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* table = nullptr;
    float exponent = 1.0f;
    // synthetic exposure
    MP_SyntheticExposeConstants k{};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};
// Both kernels fill this one job before starting their workers; an overlapping second call would
// overwrite it.
ReExposeJob job;

// The table pass cuts the 65536 entries into one band per thread.
void runTableBands(MP_TaskFunc worker, void* context)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams task;
    task.context = context;
    for (int i = 1; i <= threads; ++i) {
        // Band i ends at trunc(i x 65536 / threads); with 3 threads the ends are 21845, 43690 and
        // 65536. The final wait makes the whole table ready before the caller reads it.
        task.yend = std::min(int(double(i) * 65536.0 / double(threads)), 65536);
        if (task.yend > task.ystart)
            MP_MT_RunTask(worker, &task);
        task.ystart = task.yend;
    }
    MP_MT_WaitAll();
}

void reExposeTable(TaskFuncParams t)
{
    auto* j = static_cast<ReExposeJob*>(t.context);
    for (int i = t.ystart; i < t.yend; ++i)
        j->table[i] = uint16_t(int(std::pow(float(i) * MP_INV65535, j->exponent) * 65535.0f));
}

void reExposeRows(TaskFuncParams t)
{
    auto* j = static_cast<ReExposeJob*>(t.context);
    const size_t n = size_t(j->width) * 3;
    const uint16_t* table = j->table;
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* s = j->source + size_t(y) * n;
        uint16_t* d = j->destination + size_t(y) * n;
        size_t i = 0;
        // Values go in groups of four, with a tail loop for the rest. Width 5 gives n = 15: 12
        // values in groups and 3 in the tail.
        for (; i + 4 <= n; i += 4) {
            const uint16_t a = table[s[i]], b = table[s[i + 1]], c = table[s[i + 2]], e = table[s[i + 3]];
            d[i] = a;
            d[i + 1] = b;
            d[i + 2] = c;
            d[i + 3] = e;
        }
        for (; i < n; ++i)
            d[i] = table[s[i]];
    }
}

inline uint16_t syntheticStore(float c) { return uint16_t(int(c * 65535.0f)); }

template <bool Brighten>
void syntheticRows(TaskFuncParams t)
{
    const auto* j = static_cast<const ReExposeJob*>(t.context);
    const float vadd = j->k.vadd;
    const float lumr = j->lumr, lumg = j->lumg, lumb = j->lumb;
    const int width = j->width;
    const float* table = MP_SharedLUT;
    // Brighten is fixed at compile time. Brightening adds vadd and clips at 1; darkening subtracts
    // it and clips at 0.
    auto channel = [vadd](float gain, float c) {
        return Brighten ? std::min(gain * c + vadd, 1.0f) : std::max(gain * c - vadd, 0.0f);
    };
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * size_t(width) * 3;
        const uint16_t* s = j->source + row;
        uint16_t* d = j->destination + row;
        for (int x = 0; x < width; ++x, s += 3, d += 3) {
            const float r = float(s[0]) * MP_INV65535;
            const float g = float(s[1]) * MP_INV65535;
            const float b = float(s[2]) * MP_INV65535;
            // The 0.001 lifts the luminance, so a black pixel reads entry 65 rather than 0.
            const float lum = g * lumg + r * lumr + b * lumb + 0.001f;
            const float scaled = lum * 65535.0f;
            // Also catches a not-a-number luminance, which reads entry 0.
            const int index = scaled >= 65535.0f ? 65535 : (scaled >= 0.0f ? int(scaled) : 0);
            const float gain = table[index];
            d[0] = syntheticStore(channel(gain, r));
            d[1] = syntheticStore(channel(gain, g));
            d[2] = syntheticStore(channel(gain, b));
        }
    }
}

int runRows(MP_TaskFunc worker, int height)
{
    TaskFuncParams task;
    task.context = &job;
    MP_MT_RunSinglePass(worker, &task, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
} // namespace

float MP_reExposeExponent(float a, float b)
{
    // Example a = 0.5 gives e = 1. Then b = 0 gives 1.5^1.3, about 1.69, an exponent above 1 that
    // darkens. a = b gives 1.
    const float e = std::pow((1.0f - a) + 0.5f, 1.3f);
    const float f = std::pow((1.0f - b) + 0.5f, 1.3f);
    return (1.0f / e) * f;
}

MP_SyntheticExposeConstants MP_syntheticExposeConstants(float s)
{
    MP_SyntheticExposeConstants k{};
    // s = 0.75 gives v0 0.5, vex 0.5, vadd 0.25. s = 0.25 gives v0 0.5, vex 2, vadd 0.0625. s =
    // 0.5 takes the darkening branch with v0 0, vex 1, vadd 0.
    if (s > 0.5f) {
        k.brighten = true;
        k.v0 = (s - 0.5f) * 2.0f;
        k.vex = 1.0f / (k.v0 * 2.0f + 1.0f);
        k.vadd = k.v0 * 0.5f;
    } else {
        k.brighten = false;
        k.v0 = (0.5f - s) * 2.0f;
        k.vex = k.v0 * 2.0f + 1.0f;
        k.vadd = k.v0 * 0.125f;
    }
    return k;
}

int MP_calcPixelReExposePicture(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    auto* table = static_cast<uint16_t*>(std::malloc(65536 * sizeof(uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    job.width = width;
    job.source = source;
    job.destination = destination;
    job.table = table;
    job.exponent = MP_reExposeExponent(params->p[0][0], params->p[1][0]);
    runTableBands(reExposeTable, &job);
    // An abort during the table pass leaves unfilled entries: write nothing.
    int result = MP_UI_GetAbort() ? MP_ABORTED : runRows(reExposeRows, height);
    std::free(table);
    // Cleared so the shared job keeps no pointer to the freed table.
    job.table = nullptr;
    return result;
}

int MP_calcPixelSyntheticExposePicture(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                       int, const MP_Params* params)
{
    job.width = width;
    job.source = source;
    job.destination = destination;
    job.k = MP_syntheticExposeConstants(params->p[0][0]);
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    MP_PowerTableJob table;
    // vex - 1 is -0.5 for s = 0.75, 1 for s = 0.25 and 0 for s = 0.5.
    table.power = job.k.vex - 1.0f;
    runTableBands(MP_calcPowerTableSlice, &table);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    return runRows(job.k.brighten ? syntheticRows<true> : syntheticRows<false>, height);
}
