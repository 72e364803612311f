#pragma once
// Row bands over a job record: the banded utility routines keep their
// arguments in a record of their own and hand it to every band through
// TaskFuncParams::context, so calls from different threads cannot disturb
// each other's arguments.

#include "MP_BandRunner.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_RowBandTask(TaskFuncParams t)
{
    Rows(*static_cast<const Job*>(t.context), t.ystart, t.yend);
}

// Runs Rows(job, first, end) over `bands` bands of 0..height and waits.
template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_RunRowBands(const Job& job, int height, int bands)
{
    TaskFuncParams task;
    task.context = const_cast<Job*>(&job);
    MP_MT_RunSinglePass(MP_RowBandTask<Job, Rows>, &task, height, bands);
}

// The passes of a kernel driver (MP_MT_RunPasses); MP_ABORTED when stopped.
template <typename Job, void (*Rows)(const Job&, int, int)>
int MP_RunRowPasses(const Job& job, int height)
{
    TaskFuncParams task;
    task.context = const_cast<Job*>(&job);
    return MP_MT_RunPasses(MP_RowBandTask<Job, Rows>, &task, height, false);
}

// Fewer bands for small images: the first step whose band count is below the
// thread count and whose pixel limit the image stays under sets the count.
struct MP_BandStep
{
    int bands;
    double pixels;
};

inline int MP_LimitBands(int threads, double pixels, std::initializer_list<MP_BandStep> steps)
{
    for (const MP_BandStep& s : steps)
        if (threads > s.bands && pixels < s.pixels)
            return s.bands;
    return std::max(1, threads);
}

// ---- the row bands of the view renderers ------------------------------------

// End row of band i (1..n) of [r0, r1): min(r1, r0 + i * (r1 - r0) / n) in
// 64-bit integers, so no product overflows and the last band ends at r1.
inline int MP_ViewBandEnd(int i, int n, int r0, int r1)
{
    const int64_t span = int64_t(r1) - int64_t(r0);
    return int(std::min<int64_t>(r1, int64_t(r0) + int64_t(i) * span / std::max(1, n)));
}

// Runs Rows(job, first, end) over the non-empty bands of [r0, r1) cut into
// `bands` (1..64) bands and waits. The job record belongs to the call: two
// renderers on different threads share nothing.
template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_RunViewBands(const Job& job, int r0, int r1, int bands)
{
    if (r1 <= r0)
        return;
    const int n = std::clamp(bands, 1, MP_MT_TASKGROUPS);
    TaskFuncParams tasks[MP_MT_TASKGROUPS];
    int count = 0;
    int begin = r0;
    for (int i = 1; i <= n; ++i) {
        const int end = MP_ViewBandEnd(i, n, r0, r1);
        if (end <= begin)
            continue;
        tasks[count].context = const_cast<Job*>(&job);
        tasks[count].ystart = begin;
        tasks[count].yend = end;
        tasks[count].band = count;
        ++count;
        begin = end;
    }
    for (int i = 0; i < count; ++i)
        tasks[i].bandcount = count;
    MP_MT_RunOwnTasks(MP_RowBandTask<Job, Rows>, tasks, count);
}
