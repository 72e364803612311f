#pragma once
// The OpenCL CPU device (PoCL) for a benchmark: the library loaded and the
// kernel program built once per run. Its allocation limit, or 0 when no
// device can be had.

#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"

inline double benchPoclLimit()
{
    static double limit = -1.0;
    if (limit < 0.0) {
        QuietStdout quiet;
        OpenCLManager* m = OpenCLManager::instance();
        limit = 0.0;
        if (m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
            m->init(MP_CALCMODE_OPENCL_CPU) == 0)
            limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    }
    return limit;
}
