// The box blurs that half the kernels lean on, on a 6000 x 4000 image: the
// RGB48 blur at radius 50 with 3 passes, the 16-bit plane blur with the same
// size, and the colour map's blur. Items are pixel passes, so items/s is the
// per-pass rate to hold against BM_CopyRGB48 of bench_roofline.
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;
constexpr int PASSES = 3;
constexpr int RADIUS = 50;

std::vector<uint16_t> pattern(size_t n)
{
    std::vector<uint16_t> v(n);
    uint32_t x = 12345;
    for (auto& e : v) {
        x = x * 1664525u + 1013904223u;
        e = uint16_t(x >> 16);
    }
    return v;
}

// Starts the engine without its start-up log lines on standard output.
void startEngine(int threads)
{
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, 1);
    MP_UI_Init("", threads, 1920, 1080);
    std::fflush(stdout);
    if (saved >= 0)
        dup2(saved, 1);
    for (int fd : {saved, null})
        if (fd >= 0)
            close(fd);
}

// CPU time of all threads of the process, in ms: the work a blur costs,
// whatever else the machine runs at the same time.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Items are pixel passes; cpu_ms_per_pass is the process CPU time of one pass.
void setPixelPasses(benchmark::State& state, double cpuStartMs)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H * PASSES);
    state.counters["cpu_ms_per_pass"] = (processCpuMs() - cpuStartMs) / double(state.iterations() * PASSES);
}

void threadArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(1);
    b->Arg(QThread::idealThreadCount());
}
} // namespace

static void BM_BlurRGB48_R50_P3(benchmark::State& state)
{
    startEngine(int(state.range(0)));
    const auto src = pattern(size_t(W) * H * 3);
    std::vector<uint16_t> dst(src.size());
    MP_MT_BlurRGB48Buffer(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), 6, 6); // warm the buffers
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        MP_MT_BlurRGB48Buffer(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), 6, 6);
        benchmark::ClobberMemory();
    }
    setPixelPasses(state, cpuStart);
}
BENCHMARK(BM_BlurRGB48_R50_P3)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_BlurPlane16_R50_P3(benchmark::State& state)
{
    startEngine(int(state.range(0)));
    const auto src = pattern(size_t(W) * H);
    std::vector<uint16_t> dst(src.size());
    MP_MT_BlurUnsignedShortBufferKernelSize(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), 2, 2);
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        MP_MT_BlurUnsignedShortBufferKernelSize(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), 2, 2);
        benchmark::ClobberMemory();
    }
    setPixelPasses(state, cpuStart);
}
BENCHMARK(BM_BlurPlane16_R50_P3)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ColorMapBlur_R50_P3(benchmark::State& state)
{
    startEngine(int(state.range(0)));
    const auto src = pattern(size_t(W) * H * 3);
    std::vector<uint16_t> dst(src.size()), tmp(src.size());
    MP_MT_BoxBlurPasses(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), tmp.data());
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        MP_MT_BoxBlurPasses(RADIUS * PASSES, PASSES, W, H, src.data(), dst.data(), tmp.data());
        benchmark::ClobberMemory();
    }
    setPixelPasses(state, cpuStart);
}
BENCHMARK(BM_ColorMapBlur_R50_P3)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
