#pragma once
// The band plan of the video routines: one band per engine thread, band i
// (1..T) ending at trunc(i * h / T) computed in single precision.
#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"

#include <algorithm>

template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_VideoBandTask(TaskFuncParams t)
{
    Rows(*static_cast<const Job*>(t.context), t.ystart, t.yend);
}

// Runs Rows(job, first, end) over the bands and waits; the band runner starts
// no band while the engine's abort flag is set.
template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_RunVideoBands(const Job& job, int height)
{
    const int threads = std::clamp(MP_UI_GetThreadCount(), 1, MP_MT_TASKGROUPS);
    int begin = 0;
    for (int i = 1; i <= threads; ++i) {
        const int end = i == threads ? height : std::min(height, int(float(i) * float(height) / float(threads)));
        if (end <= begin)
            continue;
        TaskFuncParams task;
        task.context = const_cast<Job*>(&job);
        task.ystart = begin;
        task.yend = end;
        MP_MT_RunTask(MP_VideoBandTask<Job, Rows>, &task);
        begin = end;
    }
    MP_MT_WaitAll();
}
