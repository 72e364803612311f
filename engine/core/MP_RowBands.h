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
