// The per-pixel HDR weight-map kernels at 24 MP with one thread and with all,
// beside the 144 MB memcpy: a table pass of 65536 entries, then one table
// read per pixel.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// A 24-megapixel frame; map holds one uint16_t per pixel.
constexpr int W = 6000, H = 4000;
// Names are dispatched through MP_CalcKernelByName; range(0) indexes this list.
const char* const kKernels[] = {"MP_calcPixelHDRaverage",        "MP_calcPixelFastHDRentropy",
                                "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
                                "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
                                "MP_calcPixelFastHDRrgrbgb"};

// Arguments: kernel index, threads (0 = all).
void BM_WeightMap24MP(benchmark::State& state)
{
    const int threads = state.range(1) == 0 ? benchAllThreads() : int(state.range(1));
    benchStartEngine(threads);
    const char* kernel = kKernels[state.range(0)];
    state.SetLabel(kernel);
    const auto& img = benchImage(W, H);
    std::vector<uint16_t> map(size_t(W) * H);
    // The record is zeroed, so p[0][0] stays 0 for these per-pixel kernels.
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    // The status returned by MP_CalcKernelByName is not checked; every iteration rewrites the
    // whole map.
    for (auto _ : state)
        MP_CalcKernelByName(kernel, W, H, img.data(), map.data(), 6, 2, &p, -1, 0.0f, 1.0f);
}

// Kernels that read a neighbourhood, timed with the record the kernel runner would complete.
const char* const kHoodKernels[] = {"MP_calcPixelHDRdetail",    "MP_calcPixelHDRrgbdetail",  "MP_calcPixelHDRlinear",
                                    "MP_calcPixelHDRlumrgb",    "MP_calcPixelHDRloglinear",  "MP_calcPixelHDRquadriclinear",
                                    "MP_calcPixelHDRsatlig",    "MP_calcPixelHDRlumentropy"};

// Arguments: kernel index, p[0][0] in hundredths, threads (0 = all). The
// record as the kernel runner completes it: the default loop step, the
// footprint of the catalogue radius.
void BM_HoodMap24MP(benchmark::State& state)
{
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    const char* kernel = kHoodKernels[state.range(0)];
    state.SetLabel(kernel);
    const auto& img = benchImage(W, H);
    std::vector<uint16_t> map(size_t(W) * H);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    // The argument in hundredths gives 10 → 0.1 and 50 → 0.5.
    p.p[0][0] = float(state.range(1)) / 100.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[5][0] = 1.0f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = MP_getKernelLoopstepFactor(kernel) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p.kernel_exponent = 2.0f;
    // The radius is p[0][0] * 50, giving 5 for 0.1 and 25 for 0.5.
    const int r0 = int(p.p[0][0] * 50.0f);
    MP_calcKernelWidths(r0, &p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    // The step is computed once, outside the timed loop, only to be reported.
    const int ls = MP_calcLoopstep(p.loopstep, r0, &p);
    for (auto _ : state)
        MP_CalcKernelByName(kernel, W, H, img.data(), map.data(), 6, 2, &p, -1, 0.0f, 1.0f);
    state.counters["radius"] = r0;
    state.counters["step"] = ls;
}

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
// 7 kernels × thread counts {1, 0} gives 14 runs, with single-threaded listed first for each
// kernel.
BENCHMARK(BM_WeightMap24MP)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 8 kernels × 2 radii × 2 thread counts gives 32 runs of one iteration each.
BENCHMARK(BM_HoodMap24MP)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {10, 50}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
