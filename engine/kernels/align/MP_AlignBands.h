#pragma once
// Row bands in one task group for the alignment family. Every group index has
// its own job context per job type, so calls on different groups may run side
// by side from different threads; two calls on the same group must not.
// Group -1 (and any index outside 0..63) runs the rows in the calling thread.

#include "engine/core/MP_BandRunner.h"

template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_AlignBandTask(TaskFuncParams t)
{
    Rows(*static_cast<const Job*>(t.context), t.ystart, t.yend);
}

// Band i (1..threads) ends at min(height, trunc(i x height / threads)) in single
// precision; bands are posted to the group and awaited.
template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_AlignRunBands(int group, int threads, const Job& job, int height)
{
    if (height <= 0)
        return;
    if (group < 0 || group >= MP_MT_TASKGROUPS || threads <= 1) {
        Rows(job, 0, height);
        return;
    }
    static Job contexts[MP_MT_TASKGROUPS];
    static TaskFuncParams templates[MP_MT_TASKGROUPS];
    contexts[group] = job;
    TaskFuncParams& task = templates[group];
    task = TaskFuncParams();
    task.context = &contexts[group];
    task.bandcount = threads;
    int start = 0;
    for (int i = 1; i <= threads; ++i) {
        int end = int(float(i) * float(height) / float(threads));
        if (end > height)
            end = height;
        if (i == threads)
            end = height;
        if (end <= start)
            continue;
        task.ystart = start;
        task.yend = end;
        task.band = i - 1;
        if (!MP_MT_RunTaskInGroup(MP_AlignBandTask<Job, Rows>, &task, group))
            Rows(job, start, end);
        start = end;
    }
    MP_MT_WaitGroup(group);
}
