// The roofline every per-pixel kernel is held against: a plain copy of a
// 6000 x 4000 RGB48 image into an existing buffer, and an empty banded pass
// over the same image with 1, 2, 4 and all threads.
#include "BandedCopy.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

// Both buffers are filled when they are constructed, so their pages are mapped before any timed
// copy touches them.
struct Images
{
    std::vector<uint16_t> src = std::vector<uint16_t>(size_t(W) * H * 3, 1234);
    std::vector<uint16_t> dst = std::vector<uint16_t>(size_t(W) * H * 3, 0);
};

Images& images()
{
    static Images i;
    return i;
}

// The band function does nothing, so the pass measures only the cost of splitting H rows into
// bands and dispatching them.
void emptyBand(TaskFuncParams t) { benchmark::DoNotOptimize(t.yend); }

void setPixels(benchmark::State& state)
{
    // Bytes count both the read and the write: 6000 x 4000 x 6 bytes x 2 gives 288 MB per
    // iteration.
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
    state.SetBytesProcessed(int64_t(state.iterations()) * W * H * 6 * 2);
}
} // namespace

static void BM_CopyRGB48(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    setPixels(state);
}
BENCHMARK(BM_CopyRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_BandedCopyRGB48(benchmark::State& state)
{
    Images& im = images();
    const int threads = int(state.range(0));
    for (auto _ : state)
        bandedCopy(im.src.data(), im.dst.data(), W, H, threads);
    setPixels(state);
}

static void BM_EmptyBandedPass(benchmark::State& state)
{
    TaskFuncParams task;
    const int threads = int(state.range(0));
    // The task is passed with no fields set because emptyBand reads nothing from it.
    for (auto _ : state)
        MP_MT_RunPasses(emptyBand, &task, H, threads, false);
    state.SetItemsProcessed(int64_t(state.iterations()) * W * H);
}

// The thread counts are 1, 2, 4 and the machine's ideal count. If the ideal count is 1, 2 or 4,
// that count runs twice.
static void threadArgs(benchmark::internal::Benchmark* b)
{
    for (int t : {1, 2, 4})
        b->Arg(t);
    b->Arg(QThread::idealThreadCount());
}
BENCHMARK(BM_EmptyBandedPass)->Apply(threadArgs)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BandedCopyRGB48)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
