// The colour kernels' frame and the gradation curve on the CPU, against a
// plain copy of the same image in the same run: the gradation plain and
// blending (layer mode, opacity and two area masks) at 24 MP, 1920 x 1080 and
// 1 MP with one and all threads; and a frame driver whose worker only copies
// its rows, against the engine's banded copy, to show the frame's own cost.
#include "BenchEngine.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Resample.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Size
{
    int w, h;
};
// Index 0 is 24 MP, index 1 is 2,073,600 pixels and index 2 is 1 MP. Every benchmark's size
// argument indexes this array.
const Size sizes[] = {{6000, 4000}, {1920, 1080}, {1000, 1000}};

struct Images
{
    int w = 0, h = 0;
    std::vector<uint16_t> src, dst;
};

Images& images(const Size& s)
{
    // A single buffer pair is shared by all benchmarks. A call with another size rebuilds both,
    // but each benchmark calls images() before its timed loop, so the rebuild is never timed.
    static Images im;
    if (im.w != s.w || im.h != s.h) {
        im.src.assign(size_t(s.w) * size_t(s.h) * 3, 0);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                for (int c = 0; c < 3; ++c)
                    im.src[(size_t(y) * s.w + x) * 3 + c] =
                        uint16_t((x * 40000 / s.w + y * 20000 / s.h + c * 3000 + ((x * 7 + y * 13) % 97) * 50) % 65536);
        // The destination is faulted in once, outside the timed loops.
        im.dst.assign(im.src.size(), 0);
        im.w = s.w;
        im.h = s.h;
    }
    return im;
}



std::unique_ptr<MP_Params> gradationRecord(bool blending)
{
    auto p = std::make_unique<MP_Params>();
    // The record is zeroed first, so every field not set below is 0.
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    // The curve is twelve values in pairs, rising from (0, 0) to (1, 1).
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.85f, 1.0f, 1.0f};
    std::memcpy(p->p[0], curve, sizeof curve);
    p->p[1][1] = 100.0f;
    // The blending record holds 5 and 70 in slot 1 where the plain one holds 0 and 100. It adds
    // the two 8-value sets in slot 2 and sets geometry_needed to 2.
    if (blending) {
        p->p[1][0] = 5.0f;
        p->p[1][1] = 70.0f;
        const float sets[16] = {1, 0.5f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f,
                                2, 0.25f, 0.3f, 0.6f, 0.3f, 0.8f, 0.6f, 0.55f};
        std::memcpy(p->p[2], sets, sizeof sets);
        p->geometry_needed = 2;
    }
    return p;
}

void setPixels(benchmark::State& state, const Size& s)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * s.w * s.h);
    // Bytes count 6 read plus 6 written per pixel, so a 24 MP frame moves 288,000,000 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * s.w * s.h * 6 * 2);
}

// A frame driver without a kernel: its row worker copies source to destination.
void copyRows(TaskFuncParams t)
{
    // The worker copies rows ystart .. yend - 1 of width * 3 values each. At 1920 wide that is
    // 5760 values, or 11,520 bytes per row.
    const mp_colour::MP_KernelJobContext& c = mp_colour::contextOf(t);
    const size_t row = size_t(c.width) * 3;
    std::memcpy(c.destination + size_t(t.ystart) * row, c.source + size_t(t.ystart) * row,
                size_t(t.yend - t.ystart) * row * sizeof(uint16_t));
}

// The driver follows a kernel driver's order: the empty-image check, beginJob, prepareLayer and
// the row passes. The time therefore contains everything but the kernel's arithmetic. An empty
// image returns success without starting a job, and a failing prepareLayer returns its code.
int frameCopyDriver(int w, int h, const uint16_t* src, uint16_t* dst, const MP_Params* params)
{
    if (!mp_colour::hasPixels(w, h))
        return MP_SUCCESS;
    mp_colour::MP_KernelJobContext& c = mp_colour::beginJob(w, h, src, dst, params);
    if (const int r = mp_colour::prepareLayer(c, 1, params); r != MP_SUCCESS)
        return r;
    return mp_colour::runRowPasses(copyRows);
}

// An argument of 0 means all threads; any other value is the thread count.
int threadsOf(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }
} // namespace

// Arguments: size index, threads (0 = all).
static void BM_Memcpy(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    Images& im = images(s);
    for (auto _ : state) {
        // This plain memcpy on one thread is the bandwidth baseline for each size.
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    setPixels(state, s);
}

// Arguments: blending, size index, threads (0 = all).
static void BM_GradationLagrange(benchmark::State& state)
{
    const Size s = sizes[state.range(1)];
    benchStartEngine(threadsOf(state.range(2)));
    Images& im = images(s);
    // The record is built outside the loop and stays alive across every call that reads it.
    const auto p = gradationRecord(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_calcPixelGradationLagrange(s.w, s.h, im.src.data(), im.dst.data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    setPixels(state, s);
}

static void BM_FrameCopy(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(threadsOf(state.range(1)));
    Images& im = images(s);
    const auto p = gradationRecord(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(frameCopyDriver(s.w, s.h, im.src.data(), im.dst.data(), p.get()));
        benchmark::ClobberMemory();
    }
    setPixels(state, s);
}

static void BM_BandedCopy(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(threadsOf(state.range(1)));
    Images& im = images(s);
    for (auto _ : state) {
        // The engine's banded copy is the multi-threaded counterpart of BM_Memcpy, for comparison
        // with BM_FrameCopy.
        MP_MT_CopyRGB48(im.src.data(), im.dst.data(), s.w, s.h);
        benchmark::ClobberMemory();
    }
    setPixels(state, s);
}

static void sizeThreadArgs(benchmark::internal::Benchmark* b)
{
    // Three sizes times two thread settings give six runs, the same for both copies.
    for (int size = 0; size < 3; ++size)
        for (int threads : {1, 0})
            b->Args({size, threads});
}

static void gradationArgs(benchmark::internal::Benchmark* b)
{
    // Two modes times three sizes times two thread settings give twelve runs.
    for (int blending : {0, 1})
        for (int size = 0; size < 3; ++size)
            for (int threads : {1, 0})
                b->Args({blending, size, threads});
}

// Reporting both process CPU time over all threads and real time makes their ratio show how many
// threads actually worked.
BENCHMARK(BM_Memcpy)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_GradationLagrange)->Apply(gradationArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FrameCopy)->Apply(sizeThreadArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BandedCopy)->Apply(sizeThreadArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
