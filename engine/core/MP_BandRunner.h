#pragma once
// The band runner: banded routines cut their rows (or columns, or table
// entries) into bands and run one worker per band on Qt's global thread pool.

#include "MP_Params.h"

#include <cstdint>

// The value handed to one band worker, passed by value.
struct TaskFuncParams
{
    int32_t xstart = 0;
    int32_t xend = 0;
    int32_t ystart = 0;
    int32_t yend = 0;
    int32_t band = 0;
    int32_t bandcount = 0;
    float* buffer1 = nullptr;
    float* buffer2 = nullptr;
    const MP_Params* params = nullptr;
    void* context = nullptr;
};

using MP_TaskFunc = void (*)(TaskFuncParams);

constexpr int MP_MT_TASKGROUPS = 64;

// The groups are the calling thread's own: a thread waits only for the bands
// it started, so several threads may run banded routines at the same time.
// Starts worker(copy of *task) in group 0; does nothing while the abort flag is set.
void MP_MT_RunTask(MP_TaskFunc worker, const TaskFuncParams* task);
// Waits for every task of group 0 in start order, then empties the group.
void MP_MT_WaitAll();
// As MP_MT_RunTask in group n; refuses (returns false, starts nothing) a group
// outside 0..63.
bool MP_MT_RunTaskInGroup(MP_TaskFunc worker, const TaskFuncParams* task, int n);
void MP_MT_WaitGroup(int n);

// ---- the shared band plan of banded routines ---------------------------------

// Bands per pass: the jobs-per-thread factor times the thread count.
int MP_MT_BandCount(int threads);
// Passes of a routine with progress: max(1, h / (threads x 64)).
int MP_MT_PassCount(int height, int threads);
// End row of band l (1..bands) of pass k (0..passes-1): (k·N + l)·h / (N·P),
// exact in 64-bit integers so the last band of the last pass ends at h.
int MP_MT_BandEnd(int k, int l, int bands, int passes, int height);

// One pass of `bands` bands over 0..height; empty bands are not started. Waits.
// The started bands get band = 0, 1, ... (for per-band result slots) and
// bandcount = bands; afterwards task->band is the number of started bands.
void MP_MT_RunSinglePass(MP_TaskFunc worker, TaskFuncParams* task, int height, int bands);
void MP_MT_RunSinglePass(MP_TaskFunc worker, TaskFuncParams* task, int height);
// The passes of a routine with progress: after passes 0, 8, 16, ... it reports
// yend / height through the running kernel's progress settings when
// reportProgress is set. Returns MP_ABORTED when the abort flag stopped it,
// MP_SUCCESS otherwise.
int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads,
                    bool reportProgress);
int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, bool reportProgress);
// How often the passes report progress: after passes 0, 8, 16, ... (the
// usual), after passes 0, 4, 8, ..., after every pass, or never.
enum class MP_ProgressCadence { Never, Every8th, Every4th, EveryPass };
int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads,
                    MP_ProgressCadence cadence);
// The same with a pass count of the routine's own (at least 1).
int MP_MT_RunPassesOf(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads, int passes,
                      MP_ProgressCadence cadence);
// A table of `entries` entries cut into min(16, threads) bands, each started.
void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries, int threads);
void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries = 65536);
// As above with min(maxBands, threads) bands (at most 64): maxBands 64 gives
// one band per thread.
void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries, int threads, int maxBands);

// Runs worker once per task record on the global pool (the last record on the
// calling thread) and waits for all of them. The futures belong to the call,
// so callers on different threads (a view drawn on the GUI thread while a
// kernel runs its bands) never share a task group. Views must always be drawn
// whole, so the abort flag is not read.
void MP_MT_RunOwnTasks(MP_TaskFunc worker, const TaskFuncParams* tasks, int count);
