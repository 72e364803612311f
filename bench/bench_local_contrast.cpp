// Local contrast on the CPU: 6000 x 4000, 1920 x 1080 and 1 MP images at the
// catalogue radius (0.5) and at 0.05, one thread and all threads, with the
// time split into the noise pre-pass, plane and tables, detail mask and
// radial weights, and the main pass (taken from the driver's fixed progress
// reports), beside a memcpy of the 144 MB image in the same run. The 24 MP
// single-thread run at the catalogue radius runs only with ZR_BENCH_FULL=1.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Size
{
    int w, h;
};
const Size sizes[] = {{6000, 4000}, {1920, 1080}, {1000, 1000}};

std::unique_ptr<MP_Params> record(float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * float(k);
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}


// The times of the driver's fixed reports (0.2 after the plane, 0.5 after the
// mask and the radial weights) under step 1.
struct SplitClock : IProgressTarget
{
    Clock::time_point at02, at05;
    void ProgressSendMessage(int, const QString&, int, float fraction) override
    {
        if (fraction == 0.2f)
            at02 = Clock::now();
        else if (fraction == 0.5f)
            at05 = Clock::now();
    }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Arguments: size, radius x 100, threads (0 = all).
void LocalContrast(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    const float radius = float(state.range(1)) / 100.0f;
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(radius);
    // The pre-pass alone, as the driver runs it.
    MP_Params pre = *p;
    pre.p[0][0] = 0.5f;
    pre.p[2][0] = 0.0f;
    pre.p[2][1] = 100.0f;
    std::memset(pre.p[3], 0, sizeof pre.p[3]);
    for (int k = 0; k < 6; ++k) {
        pre.p[1][2 * k] = 0.2f * float(k);
        pre.p[1][2 * k + 1] = 1.0f;
    }
    SplitClock split;
    ProgressSetCurrent(&split);
    double prePass = 0.0, planeTables = 0.0, mask = 0.0, mainPass = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::time_point p0 = Clock::now();
        MP_calcPixelDeNoiseMinMax(s.w, s.h, img.data(), out.data(), 6, 6, &pre);
        prePass += ms(Clock::now() - p0);
        MP_SetKernelProgress(1, 0.0f, 1.0f);
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        if (MP_calcPixelLocalContrast(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(out.data());
        planeTables += ms(split.at02 - t0);
        mask += ms(split.at05 - split.at02);
        mainPass += ms(t1 - split.at05);
    }
    ProgressSetCurrent(nullptr);
    const double n = double(state.iterations());
    // The driver's start up to its 0.2 report holds its own pre-pass, the
    // tables and the plane; the pre-pass alone is timed beside it.
    state.counters["prepass_alone_ms"] = prePass / n;
    state.counters["prepass_plane_tables_ms"] = planeTables / n;
    state.counters["mask_radial_ms"] = mask / n;
    state.counters["main_ms"] = mainPass / n;
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The 144 MB copy of the 6000 x 4000 image, for scale.
void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchEdgeImage(6000, 4000);
    std::vector<uint16_t> out(img.size(), 1);
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * 2);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
}

void registerAll()
{
    const bool full = std::getenv("ZR_BENCH_FULL") && std::strcmp(std::getenv("ZR_BENCH_FULL"), "1") == 0;
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {1, 0})
        for (int size = 0; size < 3; ++size)
            for (int radius : {50, 5}) {
                if (size == 0 && threads == 1 && radius == 50 && !full)
                    continue;
                benchmark::RegisterBenchmark("LocalContrast", LocalContrast)
                    ->Args({size, radius, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(size == 0 ? 1 : 3)
                    ->UseRealTime();
            }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
