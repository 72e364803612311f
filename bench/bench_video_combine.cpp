// The frame combination of a video save over 1920 x 1080 RGB48 frames with
// 10 and 100 slots, and the side-by-side split view, beside a memcpy of one
// 12.4 MB frame as the roofline. The 100-slot history points at ten distinct
// frames in turn: it reads as many bytes as ten times the frames would, with a
// tenth of the memory.
#include "BenchEngine.h"

#include "engine/video/MP_CombineVideoFrames.h"
#include "engine/video/MP_VideoSplitView.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr int W = 1920;
constexpr int H = 1080;
constexpr size_t kSamples = size_t(W) * H * 3;

using Frame = std::vector<uint16_t>;

const std::vector<Frame>& tenFrames()
{
    static const std::vector<Frame> frames = [] {
        std::vector<Frame> list(10, Frame(kSamples));
        std::mt19937 random(3);
        for (Frame& f : list)
            for (uint16_t& v : f)
                v = uint16_t(random() & 0xffff);
        return list;
    }();
    return frames;
}

void BM_CopyOneFrame(benchmark::State& state)
{
    const Frame& src = tenFrames()[0];
    Frame dst(kSamples);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kSamples * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSamples * sizeof(uint16_t)));
}

void BM_CombineVideoFrames(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const int slotCount = int(state.range(0));
    const int method = int(state.range(1));
    std::vector<const uint16_t*> history;
    for (int k = 0; k < slotCount; ++k)
        history.push_back(tenFrames()[size_t(k % 10)].data());
    Frame destination(kSamples);
    for (auto _ : state) {
        MP_MT_CombineVideoFrames(history.data(), destination.data(), W, H, slotCount - 1, slotCount, method);
        benchmark::ClobberMemory();
    }
    state.SetLabel(method == 1 ? "mean" : method == 8 ? "median" : "kurtosis");
}

void BM_VideoSplitSideBySide(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    Frame after = tenFrames()[1];
    for (auto _ : state) {
        MP_MT_VideoSplitView(tenFrames()[0].data(), after.data(), W, H, 2);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_CopyOneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombineVideoFrames)
    ->ArgsProduct({{10, 100}, {1, 8, 11}})
    ->ArgNames({"N", "method"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_VideoSplitSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
