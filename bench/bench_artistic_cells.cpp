// The cell, dot, region and streak kernels at 6000 x 4000 RGB48 against a
// 144 MB memcpy in the same run: C64 and Halftone at their defaults, the
// brush drawing at its defaults and at the largest brush, Warp at the default
// and the longest length on 1 and all threads, and Warp on the OpenCL CPU
// device (PoCL).
#include "BenchKernelImage.h"
#include "BenchPocl.h"
#include "BenchQuietStdout.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/opencl/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

std::vector<uint16_t>& output()
{
    // The function-local static gives every benchmark one shared output buffer, allocated on first
    // use and never inside a timed loop; W * H * 3 samples of 2 bytes is 144,000,000 bytes.
    static std::vector<uint16_t> out(size_t(W) * H * 3);
    return out;
}

std::unique_ptr<MP_Params> blankRecord()
{
    auto p = std::make_unique<MP_Params>();
    // Zeroing the whole record leaves every slot a case function does not set at 0; only the
    // preview scale and the Rec. 601 luma weights are then filled.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

struct Case
{
    const char* label;
    const char* kernel;
    // Builds a fresh record on each call; Kernel calls it once, before timing, and keeps it for
    // all iterations.
    std::unique_ptr<MP_Params> (*record)();
};

std::unique_ptr<MP_Params> c64Defaults()
{
    auto p = blankRecord();
    p->p[0][0] = 0.2222f;
    p->p[1][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> halftoneDefaults()
{
    auto p = blankRecord();
    p->p[0][0] = 0.49f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> painting(float brush)
{
    auto p = blankRecord();
    p->p[0][0] = brush;
    p->p[1][0] = 0.5f;
    p->p[2][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> paintingDefaults() { return painting(0.5f); }
std::unique_ptr<MP_Params> paintingLargest() { return painting(1.0f); }
std::unique_ptr<MP_Params> warp(float length)
{
    auto p = blankRecord();
    p->p[0][0] = length;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    // Twelve floats written into row 3: x runs 0, 0.2 … 1.0, and each x is followed by 1.0, giving
    // a flat curve.
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p->p[3], flat, sizeof flat);
    p->p[4][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> warpDefault() { return warp(0.5f); }
std::unique_ptr<MP_Params> warpLongest() { return warp(1.0f); }

const Case cases[] = {
    {"C64 defaults", "MP_calcPixelC64", c64Defaults},
    {"Halftone defaults", "MP_calcPixelHalftone", halftoneDefaults},
    {"Painting defaults", "MP_calcPixelPainting", paintingDefaults},
    {"Painting brush 1", "MP_calcPixelPainting", paintingLargest},
    {"Warp defaults", "MP_calcPixelWarp", warpDefault},
    {"Warp longest", "MP_calcPixelWarp", warpLongest},
};

// Args: case index, threads (0 all).
void Kernel(benchmark::State& state)
{
    // range(0) indexes cases directly; the registration passes 0 to 5, one per entry, so a larger
    // index would read past the array.
    const Case& k = cases[state.range(0)];
    // range(1) of 0 selects benchAllThreads(); for example, args {4, 0} run Warp defaults on all
    // threads and {4, 1} on one.
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(W, H);
    std::vector<uint16_t>& out = output();
    auto p = k.record();
    // A warm-up call outside the loop, so the first timed iteration does not pay for creating
    // buffers; its return value is ignored.
    MP_CalcKernelByName(k.kernel, W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f); // buffers exist
    for (auto _ : state) {
        if (MP_CalcKernelByName(k.kernel, W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    // The rate counter multiplies 24 MP by the iteration count and divides by elapsed time, so one
    // 120 ms iteration reports 200 MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Args: length 0 (default) or 1 (longest).
void WarpPocl(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchImage(W, H);
    // 0 selects length 0.5; any other value selects 1.0.
    auto p = state.range(0) == 0 ? warpDefault() : warpLongest();
    benchOnPocl(state, "MP_calcPixelWarp", W, H, img, output(), p.get(),
                state.range(0) == 0 ? "Warp defaults PoCL" : "Warp longest PoCL");
}

void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchImage(W, H);
    std::vector<uint16_t>& out = output();
    for (auto _ : state) {
        // Copies img.size() samples into out, which holds W * H * 3, so benchImage(W, H) must not
        // return more samples than that.
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
// Six cases times two thread settings gives twelve runs.
BENCHMARK(Kernel)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
// Each PoCL variant is timed over a single call.
BENCHMARK(WarpPocl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
