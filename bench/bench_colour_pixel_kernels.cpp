// The small per-pixel colour kernels (grey conversion, colour filter, bleach
// bypass, sepia, negative, original blend, colour mix, grey tint, red eyes)
// at 6000 x 4000 RGB48 with one and all threads, plain and blending (layer
// mode, opacity and two area masks), against a memcpy of the same image in
// the same run.
#include "BenchColour24MP.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourPixelKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
struct PixelKernel
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot;
    int curveSlot; // -1: none
};
const PixelKernel pixelKernels[] = {
    {"Greyscale", MP_calcPixelGreyscale, 6, -1},   {"ColorFilter", MP_calcPixelColorFilter, 3, -1},
    {"BleachBypass", MP_calcPixelBleachBypass, 3, 2}, {"Sepia", MP_calcPixelSepia, 2, 0},
    {"Negative", MP_calcPixelNegative, 0, -1},     {"OriginalBlend", MP_calcPixelOriginalBlend, 2, 1},
    {"ColorMix", MP_calcPixelColorMix, 2, -1},     {"ColorTint", MP_calcPixelColorTint, 2, 1},
    {"RedEyes", MP_calcPixelRedEyes, 1, -1},
};
constexpr int pixelKernelCount = int(sizeof pixelKernels / sizeof pixelKernels[0]);

// Sliders at 0.3 / 0.7, a colour (0.9, 0.7, 0.3) in the colour slots, a mask
// curve rising from 0.3.
std::unique_ptr<MP_Params> pixelKernelRecord(const PixelKernel& k, bool blending)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    for (int i = 0; i < k.layerSlot; ++i) {
        p->p[i][0] = (i & 1) ? 0.7f : 0.3f;
        p->p[i][2] = 0.9f;
        p->p[i][3] = 0.7f;
        p->p[i][4] = 0.3f;
    }
    if (k.curveSlot >= 0) {
        const float curve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::memcpy(p->p[k.curveSlot], curve, sizeof curve);
    }
    p->p[k.layerSlot][0] = 0.0f;
    p->p[k.layerSlot][1] = 100.0f;
    if (blending) {
        p->p[k.layerSlot][0] = 5.0f;
        p->p[k.layerSlot][1] = 70.0f;
        const float sets[16] = {1, 0.5f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f, 2, 0.25f, 0.3f, 0.6f, 0.3f, 0.8f, 0.6f, 0.55f};
        std::memcpy(p->p[k.layerSlot + 1], sets, sizeof sets);
    }
    return p;
}
} // namespace

// Arguments: kernel index, blending, threads (0 = all).
static void BM_PixelColourKernel(benchmark::State& state)
{
    const PixelKernel& k = pixelKernels[state.range(0)];
    benchStartEngine(colourBenchThreads(state.range(2)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    const auto p = pixelKernelRecord(k, state.range(1) != 0);
    state.SetLabel(std::string(k.name) + (state.range(1) ? " blending" : " plain"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.driver(colourBenchWidth, colourBenchHeight, src.data(), dst.data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

static void pixelKernelArgs(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < pixelKernelCount; ++k)
        for (int blending : {0, 1})
            for (int threads : {1, 0})
                b->Args({k, blending, threads});
}

BENCHMARK(BM_PixelColourKernel)->Apply(pixelKernelArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
