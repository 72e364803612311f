// The texture overlays at 24 MP (6000 x 4000 RGB48) with 1 and all threads,
// against a 144 MB memcpy in the same run: the flag (1024 x 768) and the
// football motif (1024 x 768) at their defaults, from synthetic 8-bit
// pictures put into their first slots.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;

void putPicture(int slot, int w, int h)
{
    if (MP_UI_GetTextureData(slot))
        return;
    MP_UI_AllocTexture(slot, w, h, 3, 0);
    uint8_t* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
    for (size_t i = 0; i < size_t(w) * h * 3; ++i)
        t[i] = uint8_t((i * 2654435761u) >> 24);
}

const char* const names[] = {"MP_calcPixelFlags", "MP_calcPixelMotiv"};

// Args: kernel, threads (0 all).
void Overlay(benchmark::State& state)
{
    const int k = int(state.range(0));
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    putPicture(360, 1024, 768);
    putPicture(420, 1024, 768);
    std::vector<uint16_t>& img = benchImage(W, H);
    static std::vector<uint16_t> out(img.size());
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->p[1][0] = 0.25f;
    p->p[2][1] = 100.0f;
    for (auto _ : state) {
        if (MP_CalcKernelByName(names[k], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(names[k]);
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Overlay)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_MAIN();
