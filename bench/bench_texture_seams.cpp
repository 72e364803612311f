// The edge-matching methods of a user texture at 1024 x 1024 on all threads:
// the mirror blend, the radial cross-fade, and the stencil seam repair at the
// coarsest and the finest structure size (50 searches, the slowest choice).
// BM_CopyTexture is the memcpy of one working image for scale.
#include "BenchEngine.h"

#include "mainwindow/TextureSeams.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr size_t kBenchSeamValues = size_t(kTextureSeamEdge) * kTextureSeamEdge * 3;

std::vector<uint16_t> seamPattern()
{
    std::vector<uint16_t> v(kBenchSeamValues);
    uint32_t x = 777;
    for (size_t i = 0; i < v.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        v[i] = uint16_t(((i / 3) % kTextureSeamEdge) * 50 + (x >> 22));
    }
    return v;
}

template <typename Method> void runSeam(benchmark::State& state, Method method)
{
    benchStartEngine(benchAllThreads());
    const std::vector<uint16_t> source = seamPattern();
    std::vector<uint16_t> image(kBenchSeamValues);
    std::vector<uint16_t> work(kBenchSeamValues);
    for (auto _ : state) {
        std::memcpy(image.data(), source.data(), kBenchSeamValues * 2);
        method(image.data(), work.data());
        benchmark::DoNotOptimize(image.data());
    }
}

void BM_SeamSymmetric(benchmark::State& state) { runSeam(state, TextureSeamSymmetric); }
void BM_SeamRadial(benchmark::State& state) { runSeam(state, TextureSeamRadial); }
void BM_SeamStencilCoarse(benchmark::State& state)
{
    runSeam(state, [](uint16_t* i, uint16_t* w) { TextureSeamStencil(i, w, 0.1f, [](float) {}); });
}
void BM_SeamStencilVeryFine(benchmark::State& state)
{
    runSeam(state, [](uint16_t* i, uint16_t* w) { TextureSeamStencil(i, w, 0.03f, [](float) {}); });
}
void BM_CopyTexture(benchmark::State& state)
{
    const std::vector<uint16_t> source = seamPattern();
    std::vector<uint16_t> image(kBenchSeamValues);
    for (auto _ : state) {
        std::memcpy(image.data(), source.data(), kBenchSeamValues * 2);
        benchmark::DoNotOptimize(image.data());
    }
}
} // namespace

BENCHMARK(BM_SeamSymmetric)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeamRadial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeamStencilCoarse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SeamStencilVeryFine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CopyTexture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
