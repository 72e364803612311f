// The synthetic exposure over a 6000 x 4000 RGB48 image on the CPU and on the
// OpenCL CPU device (PoCL), whole and in strips of 500 rows. The program build
// happens once, before the first device run, and is reported as a counter.
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/kernels/exposure/MP_ReExpose.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <vector>

namespace {
// The image is 6000 x 4000 RGB48, three uint16_t channels per pixel, so one buffer holds 144 MB.
constexpr int W = 6000;
constexpr int H = 4000;
// The device path runs the kernel under this name through executeKernel, and the CPU benchmark
// calls the function of the same name directly.
const char* const kernel = "MP_calcPixelSyntheticExposePicture";

// Built once by setup() on its first call, which happens before any timed loop. It holds the
// engine set-up, the test image, the kernel parameters and the result of the OpenCL CPU device
// start.
struct Setup
{
    // Every run uses the same pointer for source and destination, so each iteration works in place
    // on the previous iteration's output.
    std::vector<uint16_t> image = std::vector<uint16_t>(size_t(W) * H * 3);
    MP_Params params;
    bool device = false;
    double buildMs = 0.0;
    // The device's allocation limit as set during construction. The whole-image benchmark puts it
    // back; the strip benchmark overrides it.
    double limit = 0.0;

    Setup()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t((i * 2654435761u) >> 16);
        // The parameters are zeroed so that only p[0][0] and the luminance weights are non-zero.
        std::memset(&params, 0, sizeof params);
        params.p[0][0] = 0.4f;
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);

        OpenCLManager* m = OpenCLManager::instance();
        // The set-up log goes nowhere; the benchmark table stays readable.
        std::fflush(stdout);
        // Standard output is flushed first so earlier text still reaches the terminal. File
        // descriptor 1 is then pointed at /dev/null while the device starts. If opening /dev/null
        // fails, the set-up log stays on the terminal.
        const int saved = dup(1);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0)
            dup2(devnull, 1);
        // The device counts as present only when the library loads, setting the limit returns 0,
        // and init returns 0. Otherwise the device benchmarks skip with an error. The timed init
        // includes the program build that is later reported as build_ms.
        if (m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0) {
            limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
            const double stamp = MP_GetTimeStamp();
            device = m->init(MP_CALCMODE_OPENCL_CPU) == 0;
            buildMs = MP_GetElapsedMs(stamp);
        }
        // This second flush sends the buffered set-up log to /dev/null before descriptor 1 is
        // restored.
        std::fflush(stdout);
        if (saved >= 0)
            dup2(saved, 1);
        if (devnull >= 0)
            close(devnull);
        if (saved >= 0)
            close(saved);
        MP_UI_SetVerbose(0);
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

void runOnDevice(benchmark::State& state, double limit)
{
    Setup& s = setup();
    if (!s.device) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    // The limit is applied on every benchmark run because the two device benchmarks share one
    // engine state.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    for (auto _ : state) {
        OpenCLManager::instance()->executeKernel(kernel, W, H, s.image.data(), s.image.data(), 6, 6, &s.params, -1,
                                                 0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    // The forced mode is cleared after the loop so it does not persist past this benchmark.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // This counter is iteration-invariant: 24 million pixels times the iteration count, divided by
    // the elapsed time, gives megapixels per second.
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["build_ms"] = s.buildMs;
}
} // namespace

static void SyntheticExposeCpu(benchmark::State& state)
{
    Setup& s = setup();
    for (auto _ : state) {
        MP_calcPixelSyntheticExposePicture(W, H, s.image.data(), s.image.data(), 6, 6, &s.params);
        benchmark::ClobberMemory();
    }
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(SyntheticExposeCpu)->Unit(benchmark::kMillisecond)->UseRealTime();

static void SyntheticExposePoclWhole(benchmark::State& state) { runOnDevice(state, setup().limit); }
BENCHMARK(SyntheticExposePoclWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// A limit below the image (288 MB) but above a strip: 500-row strips.
static void SyntheticExposePoclStrips(benchmark::State& state) { runOnDevice(state, 100e6); }
BENCHMARK(SyntheticExposePoclStrips)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
