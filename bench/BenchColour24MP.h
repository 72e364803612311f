#pragma once
// What the colour kernel benchmarks at 6000 x 4000 RGB48 share: the image
// size, a destination faulted in once outside the timed loops, the counters
// and the memcpy of the same image that every figure is read against (each
// program registers it once by including this header).
#include "BenchEngine.h"
#include "BenchKernelImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

constexpr int colourBenchWidth = 6000, colourBenchHeight = 4000;

inline std::vector<uint16_t>& colourBenchDestination()
{
    static std::vector<uint16_t> d(size_t(colourBenchWidth) * colourBenchHeight * 3, 0);
    return d;
}

inline void colourBenchPixels(benchmark::State& state)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * colourBenchWidth * colourBenchHeight);
    state.SetBytesProcessed(int64_t(state.iterations()) * colourBenchWidth * colourBenchHeight * 6 * 2);
}

inline int colourBenchThreads(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }

// Arguments: threads (0 = all).
static void BM_Memcpy(benchmark::State& state)
{
    benchStartEngine(colourBenchThreads(state.range(0)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}
BENCHMARK(BM_Memcpy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
