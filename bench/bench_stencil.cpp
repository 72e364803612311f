// The stencil search on a 6000 x 4000 photo-like image (one search runs on
// every click and release of the painter), beside OpenCV's template matching
// of a patch of the same diameter over the same image where OpenCV is
// installed, and the variation view and the painter's display rebuild
// (200 stencils) at 24 MP beside a memcpy of the image.
#include "BenchEngine.h"

#include "engine/core/MP_State.h"
#include "engine/stencil/MP_Stencil.h"
#include "tools/stencil/StencilDisplayImage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {
constexpr int W = 6000;
constexpr int H = 4000;
constexpr size_t kSamples = size_t(W) * H * 3;

// Smooth structure with fine noise, so that candidates differ as in a photo.
const std::vector<uint16_t>& Photo()
{
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> im(kSamples);
        std::mt19937 random(11);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = 28000.0f + 9000.0f * std::sin(float(x) * 0.013f + float(c)) +
                                    7000.0f * std::cos(float(y) * 0.021f - float(c)) + float(random() % 2000);
                    im[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] = uint16_t(v);
                }
        return im;
    }();
    return image;
}

void BM_StencilFindBestMatch(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const float radius = float(state.range(0)) / 1000.0f;
    const int quality = int(state.range(1));
    const float tx = 0.37f, ty = 0.61f;
    const std::vector<uint16_t>& image = Photo();
    for (auto _ : state) {
        MP_StencilSetSearchPreset(quality);
        float x = 0.0f, y = 0.0f;
        benchmark::DoNotOptimize(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &radius, W, H, image.data(), &x, &y));
    }
}

#ifdef ZR_BENCH_OPENCV
// The peer: squared differences of a patch of the stencil's diameter over
// the whole image (16-bit colour converted to float once, outside the loop).
void BM_MatchTemplateOpenCV(benchmark::State& state)
{
    const int diameter = 2 * int(float(state.range(0)) / 1000.0f * float(std::min(W, H))) + 1;
    cv::Mat image16(H, W, CV_16UC3, const_cast<uint16_t*>(Photo().data()));
    cv::Mat image;
    image16.convertTo(image, CV_32FC3);
    const cv::Mat patch = image(cv::Rect(int(0.37f * W), int(0.61f * H), diameter, diameter)).clone();
    cv::Mat result;
    for (auto _ : state) {
        cv::matchTemplate(image, patch, result, cv::TM_SQDIFF);
        benchmark::DoNotOptimize(result.data);
    }
}
BENCHMARK(BM_MatchTemplateOpenCV)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

void BM_CopyImage(benchmark::State& state)
{
    std::vector<uint16_t> out(kSamples);
    for (auto _ : state) {
        std::memcpy(out.data(), Photo().data(), kSamples * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
}

void BM_StencilShowVariation(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t> out(kSamples);
    for (auto _ : state) {
        MP_StencilShowVariation(1.0f, W, H, Photo().data(), out.data());
        benchmark::ClobberMemory();
    }
}

// One rebuild of the painter's corrected display image after a stencil
// change: copy, 200 stencils applied, ARGB32 conversion; argument 1 adds the
// variation view.
void BM_StencilDisplayRebuild(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    SStencilArrays stencils;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> position(0.08f, 0.92f);
    std::uniform_real_distribution<float> size(0.009f, 0.05f);
    stencils.count = MP_STENCIL_MAX;
    for (int i = 0; i < MP_STENCIL_MAX; ++i) {
        stencils.targetX[i] = position(random);
        stencils.targetY[i] = position(random);
        stencils.sourceX[i] = position(random);
        stencils.sourceY[i] = position(random);
        stencils.radius[i] = size(random);
    }
    std::vector<uint16_t> work(kSamples);
    std::vector<uint32_t> display(size_t(W) * H);
    const bool variation = state.range(0) != 0;
    for (auto _ : state) {
        StencilRenderDisplay({Photo().data(), W, H}, &stencils, variation, 0.5f, work.data(), display.data());
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_StencilFindBestMatch)
    ->ArgsProduct({{10, 50}, {0, 1, 4}})
    ->ArgNames({"radius_permille", "quality"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_CopyImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilShowVariation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StencilDisplayRebuild)->ArgName("variation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
