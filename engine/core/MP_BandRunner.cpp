#include "MP_BandRunner.h"

#include "MP_HandOver.h"
#include "MP_Progress.h"
#include "MP_State.h"

#include <QFuture>
#include <QFutureInterface>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {
// Each group holds its pending futures in place for up to 256 bands and grows
// on the heap beyond that; a wait empties it and keeps the capacity.
using TaskGroup = QVarLengthArray<QFuture<void>, 256>;
using TaskGroups = std::array<TaskGroup, MP_MT_TASKGROUPS>;

// The groups belong to the thread that starts the bands: two threads running
// kernels at the same time (a job thread and the main run, the preset
// previews) each wait for their own bands only, and no group is ever touched
// by two threads. Made on a thread's first band, freed when the thread ends.
TaskGroup& taskGroup(int n)
{
    thread_local std::unique_ptr<TaskGroups> groups;
    if (!groups)
        groups = std::make_unique<TaskGroups>();
    return (*groups)[size_t(n)];
}

// The hand-over tokens of the bands: one for every band's start (a band
// reads nothing of its task before it has taken that one over), one per
// group for its bands' end.
[[maybe_unused]] const char bandStartToken = 0;
const void* endToken(const TaskGroup& group) { return &group; }

void launch(TaskGroup& group, MP_TaskFunc worker, const TaskFuncParams* task)
{
#if defined(__SANITIZE_THREAD__)
    // The pool's hand-over, made under Qt's own locks, is declared to the
    // race checker: the band's buffers and parameters were written before the
    // pool takes it, and what it wrote is read once its future has ended. The
    // band's future is made here, so that no task object of Qt's is written
    // on this thread and read on the pool's.
    QFutureInterface<void> done;
    done.reportStarted();
    group.append(done.future());
    std::function<void()> band = [worker, params = *task, done, &group]() mutable {
        MP_HandOverTo(&bandStartToken);
        worker(params);
        MP_HandOverFrom(endToken(group));
        done.reportFinished();
    };
    MP_HandOverFrom(&bandStartToken);
    QThreadPool::globalInstance()->start(std::move(band));
#else
    group.append(QtConcurrent::run(QThreadPool::globalInstance(), worker, *task));
#endif
}

void startIn(TaskGroup& group, MP_TaskFunc worker, const TaskFuncParams* task)
{
    if (MP_UI_GetAbort())
        return;
    launch(group, worker, task);
}

void waitFor(TaskGroup& group)
{
    for (QFuture<void>& f : group)
        f.waitForFinished();
    group.clear();
    MP_HandOverTo(endToken(group));
}
} // namespace

void MP_MT_RunTask(MP_TaskFunc worker, const TaskFuncParams* task) { startIn(taskGroup(0), worker, task); }
void MP_MT_WaitAll() { waitFor(taskGroup(0)); }

bool MP_MT_RunTaskInGroup(MP_TaskFunc worker, const TaskFuncParams* task, int n)
{
    if (n < 0 || n >= MP_MT_TASKGROUPS)
        return false;
    startIn(taskGroup(n), worker, task);
    return true;
}

void MP_MT_WaitGroup(int n)
{
    if (n >= 0 && n < MP_MT_TASKGROUPS)
        waitFor(taskGroup(n));
}

int MP_MT_BandCount(int threads) { return std::max(1, MP_UI_GetJobsPerThread() * threads); }

int MP_MT_PassCount(int height, int threads)
{
    return std::max(1, height / (std::max(1, threads) * 64));
}

int MP_MT_BandEnd(int k, int l, int bands, int passes, int height)
{
    const int64_t n = bands;
    const int64_t p = passes;
    return int((int64_t(k) * n + l) * int64_t(height) / (n * p));
}

void MP_MT_RunSinglePass(MP_TaskFunc worker, TaskFuncParams* task, int height, int bands)
{
    task->ystart = 0;
    task->band = 0;
    task->bandcount = bands;
    for (int i = 1; i <= bands; ++i) {
        const int end = std::min(height, MP_MT_BandEnd(0, i, bands, 1, height));
        if (end > task->ystart) {
            task->yend = end;
            MP_MT_RunTask(worker, task);
            task->ystart = end;
            ++task->band;
        }
    }
    MP_MT_WaitAll();
}

void MP_MT_RunSinglePass(MP_TaskFunc worker, TaskFuncParams* task, int height)
{
    MP_MT_RunSinglePass(worker, task, height, MP_MT_BandCount(MP_UI_GetThreadCount()));
}

int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads, bool reportProgress)
{
    return MP_MT_RunPasses(worker, task, height, threads,
                           reportProgress ? MP_ProgressCadence::Every8th : MP_ProgressCadence::Never);
}

namespace {
bool reportsAfter(MP_ProgressCadence cadence, int pass)
{
    switch (cadence) {
    case MP_ProgressCadence::Every8th:
        return (pass & 7) == 0;
    case MP_ProgressCadence::Every4th:
        return (pass & 3) == 0;
    case MP_ProgressCadence::EveryPass:
        return true;
    case MP_ProgressCadence::Never:
        break;
    }
    return false;
}
} // namespace

int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads, MP_ProgressCadence cadence)
{
    return MP_MT_RunPassesOf(worker, task, height, threads, MP_MT_PassCount(height, threads), cadence);
}

int MP_MT_RunPassesOf(MP_TaskFunc worker, TaskFuncParams* task, int height, int threads, int passes,
                      MP_ProgressCadence cadence)
{
    const int bands = MP_MT_BandCount(threads);
    passes = std::max(1, passes);
    task->ystart = 0;
    task->yend = 0;
    if (height <= 0)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    for (int k = 0; k < passes; ++k) {
        for (int l = 1; l <= bands; ++l) {
            const int end = std::min(height, MP_MT_BandEnd(k, l, bands, passes, height));
            if (end > task->ystart) {
                task->yend = end;
                MP_MT_RunTask(worker, task);
                task->ystart = end;
            }
        }
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        if (reportsAfter(cadence, k))
            MP_ReportKernelProgress(float(task->yend) / float(height));
    }
    return MP_SUCCESS;
}

int MP_MT_RunPasses(MP_TaskFunc worker, TaskFuncParams* task, int height, bool reportProgress)
{
    return MP_MT_RunPasses(worker, task, height, MP_UI_GetThreadCount(), reportProgress);
}

void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries, int threads)
{
    MP_MT_RunTableBands(worker, task, entries, threads, 16);
}

void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries, int threads, int maxBands)
{
    const int bands = std::clamp(std::min(threads, maxBands), 1, 64);
    task->ystart = 0;
    for (int j = 1; j <= bands; ++j) {
        task->yend = std::min(entries, int(int64_t(j) * entries / bands));
        MP_MT_RunTask(worker, task);
        task->ystart = task->yend;
    }
    MP_MT_WaitAll();
}

void MP_MT_RunTableBands(MP_TaskFunc worker, TaskFuncParams* task, int entries)
{
    MP_MT_RunTableBands(worker, task, entries, MP_UI_GetThreadCount());
}

void MP_MT_RunOwnTasks(MP_TaskFunc worker, const TaskFuncParams* tasks, int count)
{
    if (!worker || !tasks || count <= 0)
        return;
    // Launched whatever the abort switch says: views are drawn whole.
    TaskGroup started;
    for (int i = 0; i + 1 < count; ++i)
        launch(started, worker, &tasks[i]);
    worker(tasks[count - 1]);
    waitFor(started);
}
