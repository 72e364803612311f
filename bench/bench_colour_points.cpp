// The black and white points, light and shadow, colour intensity and
// vibrance at 6000 x 4000 RGB48 with one and all threads, plain and blending
// (layer mode, opacity and two area masks), against a memcpy of the same
// image in the same run; percentbwpoint's histogram also on its own.
#include "BenchColour24MP.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
int lightShadowIterative(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    static const uint16_t plane[1] = {}, map[3] = {};
    return MP_calcPixelLightShadow_TMiter(w, h, s, d, bi, bo, p, plane, map);
}

struct Kernel
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot; // -1: no layer
};
const Kernel kernels[] = {
    {"bwpoint", MP_calcPixelbwpoint, -1},
    {"bwpointHalf", MP_calcPixelbwpointHalf, -1},
    {"manualbwpoint", MP_calcPixelmanualbwpoint, 2},
    {"automaticbwpoint", MP_calcPixelautomaticbwpoint, 0},
    {"percentbwpoint", MP_calcPixelpercentbwpoint, 3},
    {"LightShadow", MP_calcPixelLightShadow, 4},
    {"LightShadow_TMiter", lightShadowIterative, 4},
    {"ColorLightShadow", MP_calcPixelColorLightShadow, 2},
    {"ColorIntensity", MP_calcPixelColorIntensity, 2},
    {"ColorVibrance", MP_calcPixelColorVibrance, 2},
    {"SmartColorVibrance", MP_calcPixelSmartColorVibrance, 2},
};
constexpr int kernelCount = int(sizeof kernels / sizeof kernels[0]);

// Settings away from neutral for every kernel: sliders at 0.3 / 0.7 (the
// intensity strength 0.7), a mask curve rising from 0.3, lummin 0.1 and
// lummax 0.9.
std::unique_ptr<MP_Params> pointsRecord(const Kernel& k, bool blending)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->lummin = 0.1f;
    p->lummax = 0.9f;
    // Slider slots only: the layer and area-mask slots follow them.
    const int sliders = k.layerSlot < 0 ? 0 : k.layerSlot;
    for (int i = 0; i < sliders; ++i)
        p->p[i][0] = (i & 1) ? 0.7f : 0.3f;
    if (k.driver == MP_calcPixelColorIntensity || k.driver == MP_calcPixelColorVibrance ||
        k.driver == MP_calcPixelSmartColorVibrance) {
        p->p[0][0] = 0.7f;
        const float curve[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::memcpy(p->p[1], curve, sizeof curve);
    }
    if (k.layerSlot >= 0) {
        p->p[k.layerSlot][0] = 0.0f;
        p->p[k.layerSlot][1] = 100.0f;
        if (blending) {
            p->p[k.layerSlot][0] = 5.0f;
            p->p[k.layerSlot][1] = 70.0f;
            const float sets[16] = {1, 0.5f, 0.6f, 0.3f, 0.5f, 1.0f, 0.4f, 0.45f,
                                    2, 0.25f, 0.3f, 0.6f, 0.3f, 0.8f, 0.6f, 0.55f};
            std::memcpy(p->p[k.layerSlot + 1], sets, sizeof sets);
        }
    }
    return p;
}

} // namespace

// Arguments: kernel index, blending, threads (0 = all).
static void BM_PointLightIntensity(benchmark::State& state)
{
    const Kernel& k = kernels[state.range(0)];
    benchStartEngine(colourBenchThreads(state.range(2)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    const auto p = pointsRecord(k, state.range(1) != 0);
    state.SetLabel(std::string(k.name) + (state.range(1) ? " blending" : " plain"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.driver(colourBenchWidth, colourBenchHeight, src.data(), dst.data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

// percentbwpoint's histogram alone. Arguments: threads (0 = all).
static void BM_PercentHistogram(benchmark::State& state)
{
    benchStartEngine(colourBenchThreads(state.range(0)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    const auto p = pointsRecord(kernels[4], false);
    std::vector<uint32_t> counts(65536);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_calcpercentbwpointHistogram(colourBenchWidth, colourBenchHeight, src.data(), p.get(), counts.data()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

static void kernelArgs(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < kernelCount; ++k)
        for (int blending : {0, 1}) {
            if (blending && kernels[k].layerSlot < 0)
                continue;
            for (int threads : {1, 0})
                b->Args({k, blending, threads});
        }
}

BENCHMARK(BM_PointLightIntensity)->Apply(kernelArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PercentHistogram)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
