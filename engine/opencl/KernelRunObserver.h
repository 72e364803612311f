#pragma once
// A test seam on the kernel runner: an observer sees every kernel call of
// OpenCLManager::executeKernel as it arrives (name, size, buffers, the record
// and the flags), before anything runs. Empty by default, which costs one
// test of an empty function per call. Set it only while no kernel runs.
#include "engine/core/MP_Params.h"

#include <cstdint>
#include <functional>

struct SKernelRun
{
    const char* name;
    int width;
    int height;
    const uint16_t* source;
    const uint16_t* destination;
    int bytesPerPixelIn;
    int bytesPerPixelOut;
    const MP_Params* params;
    int progressStep;
    bool uploadSource;
    bool downloadResult;
};

using FKernelRunObserver = std::function<void(const SKernelRun& run)>;

// An empty function removes the observer.
void MP_SetKernelRunObserver(FKernelRunObserver observer);
// Called by the runner.
void MP_NotifyKernelRun(const SKernelRun& run);
