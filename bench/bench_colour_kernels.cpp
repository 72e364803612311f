// Colour kernels at 6000 x 4000 RGB48 (and 1 MP) with one and all threads,
// plain and blending (mode 12 at 60 %), against a memcpy of the same image
// in the same run: the exposure value with and without its statistics scan,
// highlight recovery (also stage by stage: plane, blur, one iteration, final
// blend) and protection, the chroma balance at 1 and 10 iterations, and the
// six hue kernels, and the colour scheme of a reference texture.
#include "BenchColour24MP.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
struct ColourBenchKernel
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot;
    float sliders[8];
};
// Sliders: exposure +0.4 and -0.4 EV-scale; recovery at its defaults;
// protection at 5 repetitions; chroma balance at 1 and 10 iterations.
const ColourBenchKernel colourBenchKernels[] = {
    {"ExposureValue E>=0", MP_calcPixelExposureValue, 2, {0.7f, 0.7f, 0.0f}},
    {"ExposureValue E<0 (with statistics)", MP_calcPixelExposureValue, 2, {0.3f, 0.3f, 0.0f}},
    {"HighlightRecover", MP_calcPixelHighlightRecover, 3, {0.5f, 0.5f, 1.0f}},
    {"HighlightProtect (5 repetitions)", MP_calcPixelHighlightProtect, 3, {0.495f, 0.5f, 0.5f}},
    {"BalanceChroma (1 iteration)", MP_calcPixelBalanceChroma, 3, {0.5f, 0.0f, 0.0f}},
    {"BalanceChroma (10 iterations)", MP_calcPixelBalanceChroma, 3, {0.5f, 0.49f, 0.0f}},
    {"HSL", MP_calcPixelHSL, 4, {0.6f, 0.7f, 0.55f}},
    {"AdjustHSL", MP_calcPixelAdjustHSL, 5, {0.6f, 0.7f, 0.55f, 0.3f}},
    {"HueShift", MP_calcPixelHueShift, 6, {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f}},
    {"HueExpose", MP_calcPixelHueExpose, 6, {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f}},
    {"ColorPalette", MP_calcPixelColorPalette, 8, {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 0.1f}},
    {"ColorSpectrum", MP_calcPixelColorSpectrum, 8, {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 0.1f}},
    {"Vignette", MP_calcPixelVignette, 5, {0.3f, 0.2f, 0.5f}},
    {"CenterLight", MP_calcPixelCenterLight, 4, {0.7f, 0.3f, 0.5f}},
    {"TiltColor", MP_calcPixelTiltColor, 4, {0.5f, 0.5f}},
    {"TiltGamma", MP_calcPixelTiltGamma, 3, {0.25f, 0.5f}},
    {"ChromaticZoom", MP_calcPixelChromaticZoom, 5, {0.7f, 0.3f, 0.6f}},
    {"Farbschema", MP_calcPixelColorHarmonic, 7, {0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f}},
};
constexpr int colourBenchKernelCount = int(sizeof colourBenchKernels / sizeof colourBenchKernels[0]);

std::unique_ptr<MP_Params> colourBenchRecord(const ColourBenchKernel& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    for (int i = 0; i < 8 && i < k.layerSlot; ++i)
        p->p[i][0] = k.sliders[i];
    // The mask curves at 1.
    const int curveSlot = k.driver == MP_calcPixelBalanceChroma ? 2 : (k.driver == MP_calcPixelHSL ? 3 : -1);
    if (curveSlot >= 0)
        for (int j = 0; j < 6; ++j) {
            p->p[curveSlot][2 * j] = 0.2f * float(j);
            p->p[curveSlot][2 * j + 1] = 1.0f;
        }
    // Positions at the centre, the gradients' default lines.
    if (k.driver == MP_calcPixelVignette || k.driver == MP_calcPixelCenterLight)
        p->p[3][0] = p->p[3][1] = 0.5f;
    if (k.driver == MP_calcPixelChromaticZoom)
        p->p[4][0] = p->p[4][1] = 0.5f;
    if (k.driver == MP_calcPixelTiltColor || k.driver == MP_calcPixelTiltGamma) {
        const bool colour = k.driver == MP_calcPixelTiltColor;
        const float line[4] = {0.1f, colour ? 0.4f : 1.0f, 0.9f, colour ? 0.6f : 1.0f};
        std::copy(line, line + 4, p->p[2]);
        if (colour) {
            p->p[3][2] = 0.9f;
            p->p[3][3] = 0.8f;
            p->p[3][4] = 0.45f;
        }
    }
    if (k.driver == MP_calcPixelAdjustHSL) {
        p->p[4][2] = 0.9f;
        p->p[4][3] = 0.4f;
        p->p[4][4] = 0.2f;
    }
    p->p[k.layerSlot][1] = 100.0f;
    return p;
}

std::vector<uint16_t>& smallDestination()
{
    static std::vector<uint16_t> d(size_t(1000) * 1000 * 3, 0);
    return d;
}
} // namespace

// Arguments: kernel index, threads (0 = all), 1 for 1 MP instead of 24 MP,
// 1 for blending (mode 12 at 60 %).
static void BM_ColourKernels(benchmark::State& state)
{
    const ColourBenchKernel& k = colourBenchKernels[state.range(0)];
    const bool small = state.range(2) != 0;
    const int w = small ? 1000 : colourBenchWidth, h = small ? 1000 : colourBenchHeight;
    benchStartEngine(colourBenchThreads(state.range(1)));
    const std::vector<uint16_t>& src = benchImage(w, h);
    uint16_t* dst = small ? smallDestination().data() : colourBenchDestination().data();
    const auto p = colourBenchRecord(k);
    if (k.driver == MP_calcPixelColorHarmonic) {
        // The colour scheme's 50 x 50 reference in slot 950.
        MP_UI_AllocTexture(950, 50, 50, 6, 0);
        if (auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(950)))
            for (int i = 0; i < 50 * 50 * 3; ++i)
                t[i] = uint16_t((i * 7919) % 65536);
    }
    if (state.range(3) != 0) {
        p->p[k.layerSlot][0] = 12.0f;
        p->p[k.layerSlot][1] = 60.0f;
    }
    state.SetLabel(std::string(k.name) + (state.range(3) != 0 ? ", blending" : ""));
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.driver(w, h, src.data(), dst, 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * w * h);
    state.SetBytesProcessed(int64_t(state.iterations()) * w * h * 12);
}

static void colourKernelArgs(benchmark::internal::Benchmark* b)
{
    for (int size : {0, 1})
        for (int k = 0; k < colourBenchKernelCount; ++k)
            for (int threads : {1, 0})
                for (int blending : {0, 1})
                    b->Args({k, threads, size, blending});
}
BENCHMARK(BM_ColourKernels)
    ->Apply(colourKernelArgs)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The recovery's stages at 24 MP. Arguments: stage (0 plane, 1 blur, 2 one
// iteration, 3 final blend), threads (0 = all).
static void BM_HighlightRecoverStages(benchmark::State& state)
{
    using namespace mp_colour;
    const int w = colourBenchWidth, h = colourBenchHeight;
    benchStartEngine(colourBenchThreads(state.range(1)));
    const std::vector<uint16_t>& src = benchImage(w, h);
    std::vector<uint16_t>& dst = colourBenchDestination();
    static std::vector<uint16_t> plane(size_t(w) * h), work(size_t(w) * h * 3);
    ColourBenchKernel k = colourBenchKernels[2];
    const auto p = colourBenchRecord(k);
    p->p[3][0] = 12.0f; // a blend mode, so the final blend pass has work
    // One full run fills the tables the stages read.
    MP_calcPixelHighlightRecover(w, h, src.data(), dst.data(), 6, 6, p.get());
    const int blurSize = 2 * int(float(w) * (0.5f * 0.5f * 0.15f + 0.001f) * 0.5f);
    static const char* names[] = {"plane", "blur (K, 2 passes)", "one iteration", "final blend"};
    state.SetLabel(names[state.range(0)]);
    for (auto _ : state) {
        MP_KernelJobContext& c = beginJob(w, h, src.data(), dst.data(), p.get());
        c.values.recover.strength = 8192;
        c.values.recover.input = src.data();
        c.values.recover.output = work.data();
        c.work = work.data();
        c.further[0] = plane.data();
        switch (state.range(0)) {
        case 0:
            runSingleRound(MP_calcHighlightRecoverLumSlice, roundBands(), false);
            break;
        case 1:
            MP_MT_BlurUnsignedShortBufferKernelSize(blurSize, 2, w, h, plane.data(), plane.data(), 2, 2);
            break;
        case 2:
            runRowPasses(MP_calcHighlightRecoverSlice, MP_ProgressCadence::Never);
            break;
        default:
            prepareLayer(c, 3, p.get());
            MP_calcEffectBlendSlice(c, p.get(), 4);
            break;
        }
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}
BENCHMARK(BM_HighlightRecoverStages)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_MAIN();
