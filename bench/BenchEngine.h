#pragma once
// Starts the engine for a benchmark with the given thread count (restarting
// it only when the count changes, with its start-up report silenced) and
// sizes Qt's pool to match.

#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

inline int benchAllThreads() { return std::max(1, QThread::idealThreadCount()); }

inline void benchStartEngine(int threads)
{
    static int running = 0;
    if (running == threads)
        return;
    QuietStdout quiet;
    if (running)
        MP_UI_Release();
    MP_UI_Init(nullptr, threads, 1920, 1080);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    running = threads;
}
