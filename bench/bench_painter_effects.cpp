// The selective painter's effect entry: every paint effect alone over the
// whole image at 1 MP and 24 MP, and a brush-square call (brushRadius 0.05) at
// 24 MP with Details, which is what every dab costs. Held against a banded
// copy of the same image (the memory floor) and, where OpenCV is found, the
// source blur of the Blur effect against OpenCV's box filter.
#include "BandedCopy.h"
#include "BenchEngine.h"

#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstdint>
#include <memory>
#include <vector>

namespace {
struct PainterBenchScene
{
    int w, h, mw, mh;
    std::vector<uint16_t> series, source, result, mask;
    SSePa_EffectJob job;
    PainterBenchScene(int width, int height)
        : w(width), h(height), mw(width / 2), mh(height / 2), series(size_t(w) * size_t(h) * 3),
          source(series.size()), result(series.size()), mask(size_t(mw) * size_t(mh))
    {
        uint32_t x = 12345;
        for (size_t i = 0; i < series.size(); ++i) {
            x = x * 1664525u + 1013904223u;
            series[i] = uint16_t(x >> 16);
            source[i] = uint16_t((series[i] >> 1) + 16384);
        }
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = uint16_t((i * 977) & 0xFFFF);
        job.imageWidth = uint32_t(w);
        job.imageHeight = uint32_t(h);
        job.maskWidth = uint32_t(mw);
        job.maskHeight = uint32_t(mh);
        job.seriesImage = series.data();
        job.sourceImage = source.data();
        job.resultImage = result.data();
    }
    // One composite layer (kind 0) or one texture layer at a quality (kind 1)
    // over the whole mask, every paint effect off.
    void onlyLayer(int kind, int quality)
    {
        only(-1);
        overlay.resize(size_t(mw) * size_t(mh) * 3);
        for (size_t i = 0; i < overlay.size(); ++i)
            overlay[i] = uint16_t((i * 2654435761u) >> 16);
        for (int n = 0; n < MP_SP_COMPOSITE_COUNT; ++n)
            job.compositeActive[n] = 0;
        for (int n = 0; n < MP_SP_TEXTURE_COUNT; ++n)
            job.textureActive[n] = 0;
        if (kind == 0) {
            job.compositeMask[0] = mask.data();
            job.compositeImage[0] = overlay.data();
            job.compositeActive[0] = 1;
            job.compositeOpacity[0] = 0.8f;
            job.compositeZoom[0] = 1.1f;
            job.compositeScrollH[0] = 0.1f;
            job.compositeTiling[0] = 1;
            job.compositeLuminance[0] = 1.2f;
            job.compositeContrast[0] = 0.6f;
            job.compositeSaturation[0] = 0.4f;
            job.compositeAspect[0] = 1.0f;
            return;
        }
        job.textureMask[0] = mask.data();
        job.textureActive[0] = 1;
        job.textureAmount[0] = 0.8f;
        job.textureSlot[0] = benchTextureSlot();
        job.textureQuality[0] = quality;
        job.textureScale[0] = 1.0f;
        job.textureLuminance[0] = 1.0f;
        job.textureGammaR[0] = job.textureGammaG[0] = job.textureGammaB[0] = 0.5f;
        job.textureColorSource[0] = 0.5f;
        job.textureSpecularity[0] = 1.0f;
        job.textureStructure[0] = 0.4f;
    }
    // A 1024 x 1024 8-bit texture in a slot of its own.
    static int benchTextureSlot()
    {
        constexpr int slot = 1200, side = 1024;
        if (!MP_UI_GetTextureData(slot)) {
            MP_UI_AllocTexture(slot, side, side, 3, 0);
            auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
            for (size_t i = 0; t && i < size_t(side) * side * 3; ++i)
                t[i] = uint8_t((i * 7919u) >> 5);
        }
        return slot;
    }
    std::vector<uint16_t> overlay;
    void only(int n)
    {
        for (int k = 0; k < MP_SP_EFFECT_COUNT; ++k) {
            job.effectMask[k] = k == n ? mask.data() : nullptr;
            job.effectActive[k] = k == n ? 1 : 0;
            job.effectAmount[k] = k == n ? 0.8f : 0.0f;
        }
    }
};

// One scene per size, kept for the whole run: faulting in 600 MB per
// benchmark would cost more than the effects.
PainterBenchScene& scene(int megapixels)
{
    static std::unique_ptr<PainterBenchScene> small, large;
    auto& s = megapixels >= 24 ? large : small;
    if (!s)
        s = megapixels >= 24 ? std::make_unique<PainterBenchScene>(6000, 4000)
                             : std::make_unique<PainterBenchScene>(1200, 834);
    return *s;
}

void threadArgs(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 24})
        for (int n = 0; n < MP_SP_EFFECT_COUNT; ++n)
            b->Args({mp, n});
}
} // namespace

static void BM_PainterEffectWhole(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(int(state.range(0)));
    s.only(int(state.range(1)));
    s.job.brushX = s.job.brushY = -1;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_EFFECTS));
    state.SetItemsProcessed(int64_t(state.iterations()) * s.w * s.h);
}
BENCHMARK(BM_PainterEffectWhole)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// A dab: the brush square of half-side trunc(0.05 x 707) = 35 mask pixels.
static void BM_PainterDabDetails24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(24);
    s.only(MP_SP_DETAILS);
    s.job.brushX = s.mw / 2;
    s.job.brushY = s.mh / 2;
    s.job.brushRadius = 0.05f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_EFFECTS));
}
BENCHMARK(BM_PainterDabDetails24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// One composite layer, one texture layer at quality 0 and at quality 4.
static void BM_PainterLayerWhole(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(int(state.range(0)));
    s.onlyLayer(int(state.range(1)), int(state.range(2)));
    s.job.brushX = s.job.brushY = -1;
    const int groups = state.range(1) == 0 ? MP_SP_GROUP_COMPOSITES : MP_SP_GROUP_TEXTURES;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.job, groups));
    state.SetItemsProcessed(int64_t(state.iterations()) * s.w * s.h);
}
BENCHMARK(BM_PainterLayerWhole)
    ->ArgsProduct({{1, 24}, {0}, {0}})
    ->ArgsProduct({{1, 24}, {1}, {0, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A dab with one texture layer: the image relief over the square and the
// texture's relief map, rebuilt on every call.
static void BM_PainterDabTexture24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(24);
    s.onlyLayer(1, 0);
    s.job.brushX = s.mw / 2;
    s.job.brushY = s.mh / 2;
    s.job.brushRadius = 0.05f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES));
}
BENCHMARK(BM_PainterDabTexture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PainterCopyFloor(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(int(state.range(0)));
    for (auto _ : state)
        bandedCopy(s.source.data(), s.result.data(), s.w, s.h, benchAllThreads());
    state.SetItemsProcessed(int64_t(state.iterations()) * s.w * s.h);
}
BENCHMARK(BM_PainterCopyFloor)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Blur effect's source blur alone: kernel size max(W, H) / 10, 2 passes.
static void BM_PainterSourceBlur24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    PainterBenchScene& s = scene(24);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MP_MT_BlurRGB48Buffer(s.w / 10, 2, s.w, s.h, s.source.data(), s.result.data(), 6, 6));
}
BENCHMARK(BM_PainterSourceBlur24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ZR_BENCH_OPENCV
static void BM_PainterSourceBlur24MP_OpenCV(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    cv::setNumThreads(benchAllThreads());
    PainterBenchScene& s = scene(24);
    const cv::Mat src(s.h, s.w, CV_16UC3, s.source.data());
    cv::Mat dst(s.h, s.w, CV_16UC3, s.result.data());
    const int r = s.w / 10 / 2;
    for (auto _ : state) {
        cv::blur(src, dst, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(dst, dst, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    }
}
BENCHMARK(BM_PainterSourceBlur24MP_OpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK_MAIN();
