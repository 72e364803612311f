// The global tone and channel curves (brightness/contrast/gamma, manual RGB
// points, channel gamma and sigmoid, white balance, colour temperature,
// colour balance, channel exchange) at 6000 x 4000 RGB48 with one and all
// threads, plain and blending (layer mode, opacity and two area masks),
// against a memcpy of the same image in the same run. The channel sigmoid
// also in its per-pixel form, with powf and expf per channel value.
#include "BenchColour24MP.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Kernel
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot;
};
const Kernel kernels[] = {
    {"BasicTools", MP_calcPixelBasicTools, 4},         {"ManualRGBpoint", MP_calcPixelManualRGBpoint, 6},
    {"GammaColor", MP_calcPixelGammaColor, 3},         {"SigmoidColor", MP_calcPixelSigmoidColor, 6},
    {"Whitebalance", MP_calcPixelWhitebalance, 1},     {"ColorTemperature", MP_calcPixelColorTemperature, 2},
    {"ColorBalance", MP_calcPixelColorBalance, 3},     {"ColorExchange", MP_calcPixelColorExchange, 3},
};
constexpr int kernelCount = int(sizeof kernels / sizeof kernels[0]);

// Sliders at 0.3 / 0.7, a rising mask curve where a kernel has one, a warm
// reference colour for the white balance.
std::unique_ptr<MP_Params> curvesRecord(const Kernel& k, bool blending)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    for (int i = 0; i < k.layerSlot; ++i)
        p->p[i][0] = (i & 1) ? 0.7f : 0.3f;
    const float curve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    if (k.driver == MP_calcPixelBasicTools)
        std::memcpy(p->p[3], curve, sizeof curve);
    if (k.driver == MP_calcPixelColorTemperature)
        std::memcpy(p->p[1], curve, sizeof curve);
    if (k.driver == MP_calcPixelWhitebalance) {
        p->p[0][2] = 0.9f;
        p->p[0][3] = 0.8f;
        p->p[0][4] = 0.7f;
    }
    p->p[k.layerSlot][1] = 100.0f;
    if (blending) {
        p->p[k.layerSlot][0] = 5.0f;
        p->p[k.layerSlot][1] = 70.0f;
        const float sets[16] = {1, 0.5f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f,
                                2, 0.25f, 0.3f, 0.6f, 0.3f, 0.8f, 0.6f, 0.55f};
        std::memcpy(p->p[k.layerSlot + 1], sets, sizeof sets);
    }
    return p;
}

// The sigmoid evaluated per channel value, banded like the kernel's rows.
struct PerPixelSigmoid
{
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    float exponent = 1.2f, steepness = 3.1f;
};

void perPixelSigmoidRows(TaskFuncParams t)
{
    const PerPixelSigmoid& j = *static_cast<const PerPixelSigmoid*>(t.context);
    const float lo = 1.0f / (std::exp(j.steepness) + 1.0f), hi = 1.0f / (std::exp(-j.steepness) + 1.0f);
    const size_t first = size_t(t.ystart) * j.width * 3, end = size_t(t.yend) * j.width * 3;
    for (size_t i = first; i < end; ++i) {
        const float y = std::pow(float(j.source[i]) * MP_INV65535, j.exponent);
        const float v = 1.0f / (std::exp(-(y * 2.0f - 1.0f) * j.steepness) + 1.0f);
        const float out = std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f);
        j.destination[i] = uint16_t(int(out * 65535.0f));
    }
}
} // namespace

// Arguments: kernel index, blending, threads (0 = all).
static void BM_ChannelCurves(benchmark::State& state)
{
    const Kernel& k = kernels[state.range(0)];
    benchStartEngine(colourBenchThreads(state.range(2)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    const auto p = curvesRecord(k, state.range(1) != 0);
    state.SetLabel(std::string(k.name) + (state.range(1) ? " blending" : " plain"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.driver(colourBenchWidth, colourBenchHeight, src.data(), dst.data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

// Arguments: threads (0 = all).
static void BM_SigmoidPerPixel(benchmark::State& state)
{
    const int threads = colourBenchThreads(state.range(0));
    benchStartEngine(threads);
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    PerPixelSigmoid job;
    job.width = colourBenchWidth;
    job.source = src.data();
    job.destination = dst.data();
    for (auto _ : state) {
        TaskFuncParams t;
        t.context = &job;
        MP_MT_RunSinglePass(perPixelSigmoidRows, &t, colourBenchHeight, threads * 4);
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

static void curvesArgs(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < kernelCount; ++k)
        for (int blending : {0, 1})
            for (int threads : {1, 0})
                b->Args({k, blending, threads});
}

BENCHMARK(BM_ChannelCurves)->Apply(curvesArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SigmoidPerPixel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
