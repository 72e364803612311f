#pragma once
// The OpenCL CPU device (PoCL) for a benchmark: the library loaded and the
// kernel program built once per run. Its allocation limit, or 0 when no
// device can be had.

#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

// Times one kernel on the device, the whole image at the device's limit.
inline void benchOnPocl(benchmark::State& state, const char* kernel, int w, int h, const std::vector<uint16_t>& img,
                        std::vector<uint16_t>& out, MP_Params* params, const char* label)
{
    const double limit = benchPoclLimit();
    if (!(limit > 0.0)) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    for (auto _ : state) {
        if (OpenCLManager::instance()->executeKernel(kernel, w, h, img.data(), out.data(), 6, 6, params, -1, 0.0f,
                                                     1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    state.SetLabel(label);
}
