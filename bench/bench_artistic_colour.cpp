// The per-pixel colour and tone kernels of the artistic family (Posterize,
// Pop-Art, Psychedelic, under water, solarize, Sin City, the border) at 6000 x
// 4000 RGB48 on 1 and all threads against a 144 MB memcpy in the same run, and
// the black-and-white kernel at its default radius (125 px at full size with
// the kernel multiplier 0.5) at 24 MP and 1 MP.
#include "BenchKernelImage.h"
#include "BenchQuietStdout.h"

#include "engine/catalogue/MP_Dispatcher.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

std::unique_ptr<MP_Params> blankRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

void curve(MP_Params& p, int k, float y0, float y5)
{
    for (int i = 0; i < 6; ++i) {
        p.p[k][2 * i] = 0.2f * float(i);
        p.p[k][2 * i + 1] = y0 + float(i) * (y5 - y0) / 5.0f;
    }
}

std::unique_ptr<MP_Params> posterize()
{
    auto p = blankRecord();
    p->p[0][0] = 0.48f;
    p->p[1][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> popart()
{
    auto p = blankRecord();
    p->p[0][0] = 0.12f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[4][0] = 1.0f;
    p->p[5][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> psycho()
{
    auto p = blankRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.25f;
    curve(*p, 3, 1.0f, 1.0f);
    p->p[4][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> underWater()
{
    auto p = blankRecord();
    p->p[0][0] = 0.3f;
    p->p[1][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> solarize()
{
    auto p = blankRecord();
    p->p[0][0] = 0.2f;
    p->p[1][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> sinCity()
{
    auto p = blankRecord();
    curve(*p, 0, 0.0f, 1.0f);
    p->p[1][2] = 0.43f;
    p->p[1][3] = 0.2f;
    p->p[1][4] = 0.2f;
    p->p[2][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> border()
{
    auto p = blankRecord();
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.05f;
    p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
    p->p[3][1] = 100.0f;
    return p;
}
// The default radius slider 0.5 at full size; the quality step as the kernel
// runner sets it at the default multiplier (17.5), so q = 1 + 125 / 17 = 8.
std::unique_ptr<MP_Params> blackWhite()
{
    auto p = blankRecord();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    curve(*p, 2, 1.0f, 1.0f);
    p->p[3][1] = 100.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(125, p.get());
    return p;
}

struct Case
{
    const char* label;
    const char* kernel;
    std::unique_ptr<MP_Params> (*record)();
};

const Case cases[] = {
    {"Posterize", "MP_calcPixelPosterize", posterize},   {"Pop-Art", "MP_calcPixelPopart", popart},
    {"Psychedelic", "MP_calcPixelPsycho", psycho},       {"UnderWater", "MP_calcPixelUnderWater", underWater},
    {"Solarize", "MP_calcPixelColorSolarize", solarize}, {"SinCity", "MP_calcPixelSinCity", sinCity},
    {"Border", "MP_calcPixelBorder", border},            {"BlackWhite r 125", "MP_calcPixelBlackWhite", blackWhite},
};

std::vector<uint16_t>& output(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Args: case index, threads (0 all), megapixels (24 or 1).
void Kernel(benchmark::State& state)
{
    const Case& k = cases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    const int w = state.range(2) == 24 ? W : 1200, h = state.range(2) == 24 ? H : 834;
    std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t>& out = output(img.size());
    auto p = k.record();
    MP_CalcKernelByName(k.kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f); // buffers exist
    for (auto _ : state) {
        if (MP_CalcKernelByName(k.kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kernel)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {1, 0}, {24}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kernel)->Args({7, 1, 1})->Args({7, 0, 1})->Args({7, 0, 24})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
