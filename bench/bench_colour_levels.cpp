// The per-channel level corrections at 6000 x 4000 RGB48 with one and all
// threads against a memcpy of the same image in the same run: the RGB
// transform, the weighed channels (three histograms and three band passes)
// the two normalisations (sampled statistics, table pass, row pass), pastel
// colours and the automatic RGB transform.
#include "BenchColour24MP.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <cstring>
#include <memory>

namespace {
struct LevelKernel
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot;
};
const LevelKernel levelKernels[] = {
    {"RGBTransform", MP_calcPixelRGBTransform, 9},
    {"WeighedRGB", MP_calcPixelWeighedRGB, 3},
    {"BalanceShadowLight", MP_calcPixelBalanceShadowLight, 2},
    {"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, 6},
    {"Pastell", MP_calcPixelPastell, 3},
    {"AutoRGBTransform (8 runs)", MP_calcPixelAutoRGBTransform, 2},
};
constexpr int levelKernelCount = int(sizeof levelKernels / sizeof levelKernels[0]);

// Every slider slot at 0.3 / 0.6 / 0.9 in turn, the layer at mode 0 and 100 %.
std::unique_ptr<MP_Params> levelRecord(const LevelKernel& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    for (int i = 0; i < k.layerSlot; ++i)
        p->p[i][0] = 0.3f * float(i % 3 + 1);
    p->p[k.layerSlot][1] = 100.0f;
    return p;
}
} // namespace

// Arguments: kernel index, threads (0 = all).
static void BM_Levels(benchmark::State& state)
{
    const LevelKernel& k = levelKernels[state.range(0)];
    benchStartEngine(colourBenchThreads(state.range(1)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    const auto p = levelRecord(k);
    state.SetLabel(k.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            k.driver(colourBenchWidth, colourBenchHeight, src.data(), colourBenchDestination().data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

static void levelArgs(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < levelKernelCount; ++k)
        for (int threads : {1, 0})
            b->Args({k, threads});
}

BENCHMARK(BM_Levels)->Apply(levelArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
