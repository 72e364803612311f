// Lightning and the starry sky at their defaults at 6000 x 4000 on one and on
// all threads, beside a memcpy of the 144 MB image. Both draw on the calling
// thread: the drawing is timed apart (lightning's streaks into a cleared
// light buffer; the stars as the difference to a sky without stars), the
// rest are the band passes.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/light/MP_LightKernels.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int W = 6000, H = 4000;

void perPixel(benchmark::State& state)
{
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

std::unique_ptr<MP_Params> record()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    return p;
}

std::unique_ptr<MP_Params> flashRecord()
{
    auto p = record();
    p->p[0][0] = 0.25f, p->p[1][0] = 0.75f, p->p[2][0] = 0.2f, p->p[3][0] = 0.5f, p->p[4][0] = 0.5f;
    p->p[6][0] = 0.5f, p->p[6][1] = 0.1f, p->p[6][2] = 0.5f, p->p[6][3] = 0.8f;
    p->p[7][2] = 0.31f, p->p[7][3] = 0.31f, p->p[7][4] = 0.35f, p->p[8][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> starsRecord(float density)
{
    auto p = record();
    p->p[0][0] = density, p->p[1][0] = 0.35f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
    p->p[4][2] = 0.2f, p->p[4][3] = 0.3f, p->p[4][4] = 0.5f, p->p[5][1] = 100.0f;
    return p;
}

void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }

// Arguments: threads (0 = all).
void Lightning(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = benchEdgeImage(W, H);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = flashRecord();
    for (auto _ : state) {
        MP_calcPixelFlash(W, H, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// The main streak and its forks alone, as the driver starts them.
void LightningStreaks(benchmark::State& state)
{
    std::vector<float> light(size_t(W) * H * 3, 0.0f);
    auto p = flashRecord();
    const float len = 0.7f * 1.04f * float(H);
    const float step = 1.0f / std::sqrt(2.0f);
    for (auto _ : state) {
        MP_SetRandomSeed(305419896u);
        MP_calcFlashStreak(light.data(), 1, 1.0f, 4.75f, 0.75f, 0.5f / len, 0.0f,
                           std::pow(0.2f, 1.5f) * 7e-5f, 0.5f * float(W), (0.1f * 1.04f - 0.02f) * float(H), 0.0f,
                           len * step / len, 0.31f, 0.31f, 0.35f, W, H, p.get());
        benchmark::DoNotOptimize(light.data());
    }
}

// Arguments: density (0 or the default 0.15), threads (0 = all).
void Stars(benchmark::State& state)
{
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    const std::vector<uint16_t>& src = benchEdgeImage(W, H);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = starsRecord(state.range(0) == 0 ? 0.0f : 0.15f);
    for (auto _ : state) {
        MP_calcPixelStars(W, H, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond);
BENCHMARK(Lightning)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LightningStreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(Stars)->ArgsProduct({{1, 0}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
