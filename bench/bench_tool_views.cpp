// Speed of the histogram image (1 MP and 24 MP sources: the sampling keeps
// them about equal), the float image of a 6000 x 4000 exposure (two passes
// with a power per channel), the crop and geometry views (24 MP into
// 1920 x 1280; the crop window's update per pointer move, a placement and a
// drawing pass, into 1600 x 900; the painter's canvas from a 1 MP preview into
// 1600 x 900 without and with 32 shapes), the sequence view (into 1920 x 1080) and the text shadow over
// a 1920 x 200 text box; held against a memcpy of the 24 MP image (144 MB) in
// the same run.
#include "BenchEngine.h"

#include "engine/core/MP_Params.h"
#include "engine/pixels/MP_FloatImage.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "engine/pixels/MP_ToolViews.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/steps/MP_LUT.h"

#include <FreeImage.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& Large()
{
    static std::vector<uint16_t> img;
    if (img.empty()) {
        img.resize(size_t(kW) * kH * 3);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t(i * 2654435761u >> 16);
    }
    return img;
}

void Start()
{
    benchStartEngine(benchAllThreads());
    MP_calcSignedCurveLUT(0.6f);
}

void BM_Memcpy_144MB(benchmark::State& state)
{
    const auto& src = Large();
    std::vector<uint16_t> dst(src.size(), 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(dst.data());
    }
}

// range(0): 1 the 1 MP source (1224 x 817), 24 the 24 MP one; into 512 x 256.
void BM_DrawHistogram(benchmark::State& state)
{
    Start();
    const bool large = state.range(0) == 24;
    std::vector<uint16_t> small;
    if (!large)
        small.assign(Large().begin(), Large().begin() + size_t(1224) * 817 * 3);
    const uint16_t* src = large ? Large().data() : small.data();
    std::vector<uint32_t> out(size_t(512) * 256);
    for (auto _ : state)
        MP_DrawHistogram(src, out.data(), 512, large ? kW : 1224, large ? kH : 817, 512, 256, true, true, true, true,
                         false, 1);
}

void BM_FloatImageFromExposure(benchmark::State& state)
{
    Start();
    std::vector<uint16_t> weights(size_t(kW) * kH, 40000);
    std::vector<int16_t> ghosts(size_t(kW) * kH, 0);
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    MP_FloatImageJob job;
    job.width = kW;
    job.height = kH;
    job.image = Large().data();
    job.weightMap = weights.data();
    job.ghostMap = ghosts.data();
    job.output = bitmap;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CreateFloatImageFromExposures(&job, 0, kH, -1));
    FreeImage_Unload(bitmap);
}

void BM_RenderCropView(benchmark::State& state)
{
    Start();
    std::vector<uint32_t> out(size_t(1920) * 1280);
    for (auto _ : state)
        MP_RenderCropView(1920, 1280, out.data(), kW, kH, Large().data(), 0.1f, 0.1f, 0.9f, 0.9f, nullptr, nullptr,
                          nullptr, nullptr);
}

// What the crop window renders on every pointer move: the placement pass that
// only measures, then the drawing pass with the crop.
void BM_CropWindowUpdate(benchmark::State& state)
{
    Start();
    std::vector<uint32_t> out(size_t(1600) * 900);
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    for (auto _ : state) {
        MP_RenderCropView(1600, 900, out.data(), kW, kH, Large().data(), 0.0f, 0.0f, 1.0f, 1.0f, &x0, &y0, &x1, &y1);
        MP_RenderCropView(1600, 900, out.data(), kW, kH, Large().data(), 0.2f, 0.1f, 0.7f, 0.9f, nullptr, nullptr,
                          nullptr, nullptr);
    }
}

void BM_RenderGeometryView(benchmark::State& state)
{
    Start();
    std::vector<uint32_t> out(size_t(1920) * 1280);
    std::vector<float> geometry(MP_MAX_PARAMETERSETS, 0.0f);
    // One soft ellipse in the middle.
    const float set[8] = {1.0f, 0.3f, 0.4f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + 8, geometry.begin());
    for (auto _ : state)
        MP_RenderGeometryView(1920, 1280, out.data(), kW, kH, Large().data(), geometry.data(),
                              int(geometry.size()), 0.5f);
}

// The painter's canvas after a pointer move: a 1 MP preview into 1600 x 900,
// range(0) = the number of used shapes laid over it as a mask (0 or 32).
void BM_RenderGeometryCanvas(benchmark::State& state)
{
    Start();
    const int pw = 1224, ph = 817;
    const std::vector<uint16_t> preview(Large().begin(), Large().begin() + size_t(pw) * ph * 3);
    std::vector<uint32_t> out(size_t(1600) * 900);
    std::vector<float> geometry(MP_MAX_PARAMETERSETS, 0.0f);
    const int shapes = int(state.range(0));
    for (int i = 0; i < shapes; ++i) {
        // A grid of overlapping soft shapes, one in four taking area away.
        const float set[8] = {i % 4 == 3 ? 2.0f : 1.0f, 0.12f, 0.15f, 0.5f, 0.25f + 0.02f * float(i % 8),
                              0.8f, 0.1f + 0.1f * float(i % 8), 0.15f + 0.2f * float(i / 8)};
        std::copy(set, set + 8, geometry.begin() + i * 8);
    }
    for (auto _ : state)
        MP_RenderGeometryView(1600, 900, out.data(), pw, ph, preview.data(), shapes ? geometry.data() : nullptr,
                              shapes ? int(geometry.size()) : 0, 0.5f);
}

void BM_RenderSequenceView(benchmark::State& state)
{
    Start();
    const int w = 1920, h = 1080;
    std::vector<uint16_t> weights(size_t(kW) * kH, 40000);
    std::vector<int16_t> ghosts(size_t(kW) * kH, 0);
    std::vector<uint32_t> out(size_t(w) * h);
    const uint16_t* frame = Large().data();
    for (auto _ : state)
        MP_RenderSequenceView(kW, kH, frame, weights.data(), ghosts.data(), frame, weights.data(), ghosts.data(), w,
                              h, out.data(), 0.3f, 0.5f, 1, 1);
}

void BM_PaintTextShadow(benchmark::State& state)
{
    Start();
    const int w = 1920, h = 200;
    std::vector<uint16_t> image(size_t(w) * h * 3, 30000);
    std::vector<uint16_t> mask(size_t(w) * h * 3, 0);
    // Letters: short strokes every 12 pixels across the middle rows.
    for (int y = 60; y < 140; ++y)
        for (int x = 20; x < w - 20; ++x)
            if (x % 12 < 3 || (y % 40 < 3 && x % 12 < 9))
                mask[(size_t(y) * w + x) * 3] = 1;
    std::vector<uint16_t> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = image;
        state.ResumeTiming();
        MP_PaintTextShadow(work.data(), mask.data(), w, w, h, 20, w - 20, 60, 140, 0, w, 0, h);
    }
}
} // namespace

BENCHMARK(BM_Memcpy_144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawHistogram)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloatImageFromExposure)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RenderCropView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropWindowUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGeometryView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderGeometryCanvas)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSequenceView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintTextShadow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
