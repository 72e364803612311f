// De-ghosting, single-threaded as its routines are: the global and the local
// three-level bitmaps, the block comparison of a 1 MP preview with 24 MP full
// maps, a large stamp and the blur brush, beside the 144 MB memcpy.
#include "BenchKernelImage.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignServices.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kFullW = 6000, kFullH = 4000, kPreviewW = 1224, kPreviewH = 816;

void BM_ReferenceMTB24MP(benchmark::State& state)
{
    benchStartEngine(1);
    const auto& img = benchEdgeImage(kFullW, kFullH);
    std::vector<uint8_t> bitmap(size_t(kFullW) * kFullH);
    for (auto _ : state)
        MP_CalcDeGhostReferenceMTB(img.data(), bitmap.data(), kFullW, kFullH, nullptr, nullptr);
}

// Arguments: method, then 1 for 1 MP or 24 for 24 MP.
void BM_LocalMTB(benchmark::State& state)
{
    benchStartEngine(1);
    const int w = state.range(1) == 1 ? kPreviewW : kFullW, h = state.range(1) == 1 ? kPreviewH : kFullH;
    const auto& img = benchEdgeImage(w, h);
    std::vector<uint8_t> bitmap(size_t(w) * h);
    MP_UI_SetDeGhostLocalMethod(int(state.range(0)));
    for (auto _ : state)
        MP_CalcDeGhostReferenceMTBLocal(img.data(), bitmap.data(), w, h, nullptr, nullptr);
    MP_UI_SetDeGhostLocalMethod(0);
}

// The preview against a reference whose classes are turned in a quarter of
// the image, so that many blocks are stamped into both maps.
void BM_DeGhostWeights1MP(benchmark::State& state)
{
    benchStartEngine(1);
    MP_UI_SetDeGhostLocal(0);
    const auto& preview = benchEdgeImage(kPreviewW, kPreviewH);
    std::vector<uint8_t> reference(size_t(kPreviewW) * kPreviewH);
    MP_CalcDeGhostReferenceMTB(preview.data(), reference.data(), kPreviewW, kPreviewH, nullptr, nullptr);
    for (int y = 0; y < kPreviewH / 2; ++y)
        for (int x = 0; x < kPreviewW / 2; ++x) {
            uint8_t& v = reference[size_t(y) * kPreviewW + size_t(x)];
            if (v != 2)
                v = uint8_t(1 - v);
        }
    std::vector<int16_t> previewMap(size_t(kPreviewW) * kPreviewH), fullMap(size_t(kFullW) * kFullH);
    int result = 0;
    for (auto _ : state) {
        QuietStdout quiet;
        result = MP_CalcDeGhostWeights(kPreviewW, kPreviewH, kFullW, kFullH, preview.data(), reference.data(),
                                       previewMap.data(), fullMap.data(), 0.5f);
    }
    state.counters["result"] = result;
    MP_UI_SetDeGhostLocal(1);
}

void BM_Stamp330On24MP(benchmark::State& state)
{
    benchStartEngine(1);
    std::vector<int16_t> map(size_t(kFullW) * kFullH);
    for (auto _ : state)
        MP_StampBrushToMask16(kFullW, kFullH, 3000.5f, 2000.5f, map.data(), 330.0f, -0.01f);
}

void BM_BlurBrush100(benchmark::State& state)
{
    benchStartEngine(1);
    std::vector<int16_t> map(size_t(kFullW) * kFullH);
    MP_StampBrushToMask16(kFullW, kFullH, 3000, 2000, map.data(), 120.0f, -1.0f);
    for (auto _ : state)
        MP_SmoothBrushMask16(kFullW, kFullH, 3000, 2000, map.data(), 100.0f);
}

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceMTB24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalMTB)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LocalMTB)
    ->Args({0, 24})
    ->Args({1, 24})
    ->Args({2, 24})
    ->Args({3, 24})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DeGhostWeights1MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Stamp330On24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlurBrush100)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
