// The fixed cost of a post-processing run apart from its kernels: a stack of
// ten operators over a 1 MP and a 24 MP result buffer, with kernel passes
// that do nothing. "Plain" has only the passes; "Scans" adds the black/white
// measure and stretch to every third entry, "Mask" puts a mask operator first
// so that every later entry is blended by the mask and copied into the saved
// input, and "Input" adds an operator that needs the run's input copy. The
// "Engine" rows go through the engine's kernel runner (catalogue checks,
// stand-in drivers) instead of the empty pass.
#include "model/postprocessing/CPostProcessing.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {
int emptyPass(const char*, int, int, uint16_t*, uint16_t*, int, int, MP_Params*, int, float, float, bool, bool)
{
    return 0;
}

enum Extra { Plain = 0, Scans = 1, Mask = 2, Input = 4 };

SPPOperator entry(const char* kernel)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    SPPParameter slider;
    slider.pfValues[0] = 0.5f;
    e.Params.append(slider);
    SPPParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[1] = 100.0f;
    e.Params.append(combo);
    return e;
}

void buildStack(CPostProcessing& pp, int extras)
{
    const char* const cheap[] = {"MP_calcPixelNegative", "MP_calcPixelSepia",      "MP_calcPixelGreyscale",
                                 "MP_calcPixelGammaColor", "MP_calcPixelColorFilter", "MP_calcPixelAdjustLuminance",
                                 "MP_calcPixelBleachBypass", "MP_calcPixelLightTuner", "MP_calcPixelSigmoidColor",
                                 "MP_calcPixelDeNoiseColor"};
    pp.operators().clear();
    for (int i = 0; i < 10; ++i)
    {
        SPPOperator e = entry(cheap[i]);
        if ((extras & Scans) && i % 3 == 0)
            e.bReadBWPoint = e.bCalcBW = true;
        pp.operators().append(e);
    }
    if (extras & Mask)
        pp.operators()[0] = entry("MP_calcPixelMaskChannelB");
    if (extras & Input)
        pp.operators()[5] = entry("MP_calcPixelOriginalBlend");
}

struct Engine
{
    Engine()
    {
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

void runStack(benchmark::State& state, bool engineRunner)
{
    static Engine engine;
    const int megapixels = int(state.range(0));
    const int extras = int(state.range(1));
    const int w = megapixels == 1 ? 1200 : 6000;
    const int h = megapixels == 1 ? 833 : 4000;
    std::vector<uint16_t> source(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t((i * 2654435761u) >> 16);
    CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
    SetExposureKernelRunner(engineRunner ? nullptr : emptyPass);
    CPostProcessing pp;
    buildStack(pp, extras);
    for (auto _ : state)
        pp.Process(w, h, false);
    SetExposureKernelRunner(nullptr);
    CPostProcessing::freeResultBuffers();
    state.counters["MP"] = double(w) * h / 1e6;
}

void BM_RunFixedCost(benchmark::State& state) { runStack(state, false); }
void BM_RunEngineStandIns(benchmark::State& state) { runStack(state, true); }

void sizesAndExtras(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 24})
        for (int extras : {int(Plain), int(Scans), int(Mask), Scans | Mask | Input})
            b->Args({mp, extras});
    b->ArgNames({"MP", "extras"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK(BM_RunFixedCost)->Apply(sizesAndExtras);
BENCHMARK(BM_RunEngineStandIns)->Apply(sizesAndExtras);
BENCHMARK_MAIN();
