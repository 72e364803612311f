// The fixed cost of a post-processing run apart from its kernels: a stack of
// ten operators over a 1 MP and a 24 MP result buffer, with kernel passes
// that do nothing. "Plain" has only the passes; "Scans" adds the black/white
// measure and stretch to every third entry, "Mask" puts a mask operator first
// so that every later entry is blended by the mask and copied into the saved
// input, and "Input" adds an operator that needs the run's input copy. The
// "Engine" rows go through the engine's kernel runner (catalogue checks,
// stand-in drivers) instead of the empty pass.
// The chains: the underwater chain with every slider moved at 1 MP and 24 MP
// and the film chain with all twelve passes at 1920 x 1080 (it runs on every
// video frame with a film type), each with the real kernels and with empty
// passes, whose time is the chains' own cost (records, mask, blend back).
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/IPPPanelValues.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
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

namespace {
// Every underwater slider moved, and a film type that switches every step on.
class EveryStepPanel : public IPPPanelValues
{
public:
    int filmTypeIndex() const override { return 1; }
    float filmIntensity() const override { return 1.0f; }
    float filmGraining() const override { return 0.3f; }
    bool filmTypeRecord(int, float out[FILM_RECORD_SIZE]) const override
    {
        const float record[FILM_RECORD_SIZE] = {0.1f, 0.6f, 0.55f, 0.3f,  0.7f, 0.5f, 0.0f, 0.4f, 0.75f,
                                                0.5f, 0.4f, 0.5f,  0.5f,  0.5f, 0.5f, 0.5f, 0.6f, 0.5f,
                                                0.2f, 0.3f, 0.4f,  0.3f,  0.4f, 0.02f, 0.98f};
        std::copy(record, record + FILM_RECORD_SIZE, out);
        return true;
    }
    void underwaterValues(float* out[UNDERWATER_VALUES]) const override
    {
        const float values[UNDERWATER_VALUES] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.5f, 0.2f, 0.6f, 0.45f,
                                                 0.4f, 0.5f, 0.3f, 0.3f, 0.6f, 0.6f, 0.6f, 0.7f, 0.3f,
                                                 0.3f, 0.6f, 0.55f, 0.45f, 0.5f, 0.6f, 0.5f, 0.4f, 0.5f};
        for (int i = 0; i < UNDERWATER_VALUES; ++i)
            if (out[i])
                *out[i] = values[i];
    }
};

std::vector<uint16_t> photoLike(int w, int h)
{
    std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            uint16_t* px = image.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            const float t = float(y) / float(h);
            px[0] = uint16_t(8000.0f + 40000.0f * t + float((x * 131) % 2000));
            px[1] = uint16_t(20000.0f + 15000.0f * t + float((x * 71 + y * 13) % 2000));
            px[2] = uint16_t(50000.0f - 30000.0f * t + float((y * 37) % 2000));
        }
    return image;
}

void runChain(benchmark::State& state, bool underwater)
{
    static Engine engine;
    static EveryStepPanel panel;
    const bool realKernels = state.range(underwater ? 1 : 0) != 0;
    int w = 1920, h = 1080;
    if (underwater)
    {
        w = state.range(0) == 1 ? 1200 : 6000;
        h = state.range(0) == 1 ? 833 : 4000;
    }
    const std::vector<uint16_t> source = photoLike(w, h);
    std::vector<uint16_t> image = source;
    SetExposureKernelRunner(realKernels ? nullptr : emptyPass);
    CPostProcessing::setPanelValues(&panel);
    CPostProcessing pp;
    pp.readFilmTypeSettings();
    for (auto _ : state)
    {
        if (underwater)
            pp.applyUnderwaterCorrection(w, h, false, image.data(), w, h);
        else
            pp.applyFilmType(w, h, false, image.data(), w, h);
        state.PauseTiming();
        image = source;
        state.ResumeTiming();
    }
    CPostProcessing::setPanelValues(nullptr);
    SetExposureKernelRunner(nullptr);
    state.counters["MP"] = double(w) * h / 1e6;
    if (!underwater)
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UnderwaterChain(benchmark::State& state) { runChain(state, true); }
void BM_FilmChain1080p(benchmark::State& state) { runChain(state, false); }
} // namespace

BENCHMARK(BM_UnderwaterChain)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({24, 1})
    ->Args({24, 0})
    ->ArgNames({"MP", "kernels"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FilmChain1080p)->Arg(1)->Arg(0)->ArgName("kernels")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunFixedCost)->Apply(sizesAndExtras);
BENCHMARK(BM_RunEngineStandIns)->Apply(sizesAndExtras);
BENCHMARK_MAIN();
