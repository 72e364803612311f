// The photo styles at 6000 x 4000 RGB48 and 1 MP against a 144 MB memcpy in
// the same run: the chain's own overhead (working image, record copies, final
// copy or blend) with no-op drivers in the sub-kernel table, Indian Summer's
// colour pass, and each style with the real sub-kernels, the time of every
// step reported as a counter (step1, step2, ...).
#include "BenchKernelImage.h"
#include "BenchQuietStdout.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/kernels/artistic/MP_PhotoStyles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Style
{
    const char* label;
    const char* kernel;
    int combo;
};
const Style styles[] = {
    {"Aging", "MP_calcPixelAging", 3},           {"Buttercream", "MP_calcPixelStyleButtercream", 4},
    {"Holga", "MP_calcPixelStyleHolga", 4},      {"Orton", "MP_calcPixelStyleOrton", 3},
    {"Lomo", "MP_calcPixelStyleLomo", 4},        {"Virivo", "MP_calcPixelStyleVirivo", 4},
    {"LithPrint", "MP_calcPixelStyleLithPrint", 4}, {"Infrared", "MP_calcPixelStyleInfrared", 3},
    {"HighKey", "MP_calcPixelStyleHighKey", 5},  {"LowKey", "MP_calcPixelStyleLowKey", 4},
    {"Cross", "MP_calcPixelStyleCross", 6},      {"IndianSummer", "MP_calcPixelStyleIndianSummer", 5},
};

// Catalogue-like defaults: every slider at 0.5 with a little grain, colours
// and positions in the middle, kernel widths as the runner fills them.
std::unique_ptr<MP_Params> record(const Style& s)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    for (int k = 0; k < s.combo; ++k) {
        p->p[k][0] = 0.5f;
        p->p[k][1] = 0.5f;
        p->p[k][2] = p->p[k][3] = p->p[k][4] = 0.5f;
    }
    if (std::string(s.label) == "IndianSummer")
        p->p[3][0] = p->p[4][0] = 0.2f;
    p->p[s.combo][1] = 100.0f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

int noOp(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*) { return 0; }

std::vector<double> stepSeconds;
template <int N>
int timed(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    const auto t0 = std::chrono::steady_clock::now();
    const int r = MP_photoStyleDriver(MP_StyleKernel(N))(w, h, s, d, bi, bo, p);
    stepSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    return r;
}
template <size_t... N>
void installTimers(std::index_sequence<N...>)
{
    ((MP_photoStyleDrivers()[N] = timed<int(N)>), ...);
}
void installNoOps()
{
    for (int i = 0; i < int(MP_StyleKernel::Count); ++i)
        MP_photoStyleDrivers()[i] = noOp;
}
void restoreDrivers()
{
    for (int i = 0; i < int(MP_StyleKernel::Count); ++i)
        MP_photoStyleDrivers()[i] = MP_photoStyleDriver(MP_StyleKernel(i));
}

int sideW(int mp) { return mp == 24 ? 6000 : 1200; }
int sideH(int mp) { return mp == 24 ? 4000 : 834; }

// Args: style, threads (0 all), megapixels. No-op sub-kernels: the chain alone.
void ChainOverhead(benchmark::State& state)
{
    const Style& s = styles[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    const int w = sideW(int(state.range(2))), h = sideH(int(state.range(2)));
    std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size());
    auto p = record(s);
    installNoOps();
    for (auto _ : state) {
        MP_CalcKernelByName(s.kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    restoreDrivers();
    state.SetLabel(std::string(s.label) + " chain only");
}

// Args: style, megapixels; all threads, one run with the real sub-kernels.
void RealStyle(benchmark::State& state)
{
    const Style& s = styles[state.range(0)];
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    const int w = sideW(int(state.range(1))), h = sideH(int(state.range(1)));
    std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size());
    auto p = record(s);
    installTimers(std::make_index_sequence<size_t(MP_StyleKernel::Count)>{});
    for (auto _ : state) {
        stepSeconds.clear();
        MP_CalcKernelByName(s.kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    restoreDrivers();
    for (size_t i = 0; i < stepSeconds.size(); ++i)
        state.counters["step" + std::to_string(i + 1)] = stepSeconds[i] * 1000.0;
    state.SetLabel(s.label);
}

void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChainOverhead)->ArgsProduct({{4, 10, 11}, {1, 0}, {1, 24}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RealStyle)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 24}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_MAIN();
