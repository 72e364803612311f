// The RAW development chain: its own fixed cost at 24 MP (the copy into the
// destination and the brilliance blend, with a kernel runner that does
// nothing) against a plain 144 MB copy, and a typical development (exposure,
// gamma, contrast, clarity, vibrance) with the real kernels on the CPU at
// 24 MP and at the 1 MP of a RAW preview, on one and on all threads.
#include "BenchEngine.h"
#include "BenchKernelImage.h"
#include "BenchQuietStdout.h"

#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"
#include "tests/common/RawBlocks.h"

#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
using V = SRawModuleData;

int noKernel(const char*, int, int, uint16_t*, uint16_t*, int, int, MP_Params*, int, float, float, bool, bool)
{
    return 0;
}

void RawChainFixedCost24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& source = benchEdgeImage(6000, 4000);
    std::vector<uint16_t> destination(source.size());
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_BRILLIANCE) = 0.3f;
    CExposureSeries series;
    SetExposureKernelRunner(noKernel);
    for (auto _ : state) {
        series.ApplyRawFilterChain(d, 6000, 4000, source.data(), destination.data(), -1, 0.0f, 1.0f, 1);
        benchmark::DoNotOptimize(destination.data());
    }
    SetExposureKernelRunner(nullptr);
}

void TypicalDevelopment(benchmark::State& state)
{
    const int threads = state.range(0) ? benchAllThreads() : 1;
    const int w = int(state.range(1)), h = int(state.range(2));
    benchStartEngine(threads);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& source = benchEdgeImage(w, h);
    std::vector<uint16_t> destination(source.size());
    SRawModuleData d = NeutralRawBlock();
    *d.ValueFloat(V::eEXPOSE_EV) = 0.56f;
    *d.ValueFloat(V::eEXPOSE_GAMMA) = 0.6f;
    *d.ValueFloat(V::eEXPOSE_CONTRAST) = 0.6f;
    *d.ValueFloat(V::eDETAIL_CLARITY) = 0.5f;
    *d.ValueFloat(V::eCOLOR_DYNAMIC) = 0.7f;
    CExposureSeries series;
    series.m_iWidth = w;
    series.m_iHeight = h;
    for (auto _ : state) {
        QuietStdout quiet;
        series.ApplyRawFilterChain(d, w, h, source.data(), destination.data(), -1, 0.0f, 1.0f, 1);
        benchmark::DoNotOptimize(destination.data());
    }
    state.counters["threads"] = threads;
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawChainFixedCost24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TypicalDevelopment)
    ->ArgNames({"all", "w", "h"})
    ->Args({0, 1224, 816})
    ->Args({1, 1224, 816})
    ->Args({0, 6000, 4000})
    ->Args({1, 6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

BENCHMARK_MAIN();
