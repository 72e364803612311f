#pragma once
// The colour module's image passes: N bands (N the engine's thread count),
// band n taking rows n, n + N, n + 2N, ...

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"

#include <cstddef>

template <typename Job, void (*Row)(const Job&, int)>
void MP_CM_InterleavedBand(TaskFuncParams t)
{
    const Job& job = *static_cast<const Job*>(t.context);
    for (int y = t.band; y < t.yend; y += t.bandcount)
        Row(job, y);
}

// Runs Row(job, y) for every row 0..height-1 over interleaved bands and waits.
template <typename Job, void (*Row)(const Job&, int)>
void MP_CM_RunInterleavedRows(const Job& job, int height)
{
    const int n = MP_UI_GetThreadCount();
    TaskFuncParams task;
    task.context = const_cast<Job*>(&job);
    task.ystart = 0;
    task.yend = height;
    task.bandcount = n;
    for (int band = 0; band < n; ++band) {
        task.band = band;
        MP_MT_RunTask(MP_CM_InterleavedBand<Job, Row>, &task);
    }
    MP_MT_WaitAll();
}
