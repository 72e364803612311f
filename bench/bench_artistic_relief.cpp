// The relief kernels and the painting kernels that call them, against a
// 144 MB memcpy in the same run: the wax picture and the foil at 24 MP and
// 1 MP at their default radius with 1 and all threads, the foil also on the
// OpenCL CPU device (PoCL), the baroque painting and the brush strokes (a
// 64 x 64 brush made here) at their defaults.
#include "BenchKernelImage.h"
#include "BenchPocl.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<uint16_t>& output(size_t samples)
{
    static std::vector<uint16_t> out;
    if (out.size() != samples)
        out.assign(samples, 0);
    return out;
}

std::unique_ptr<MP_Params> baseRecord(float radius, int widthsRadius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->p[0][0] = radius;
    MP_calcKernelWidths(widthsRadius, p.get());
    return p;
}

std::unique_ptr<MP_Params> record(int kernel)
{
    switch (kernel) {
    case 0: { // wax picture, radius 0.5: ks 12
        auto p = baseRecord(0.5f, 12);
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.4f;
        p->p[3][1] = 100.0f;
        return p;
    }
    case 1: { // foil
        auto p = baseRecord(0.5f, 12);
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.75f;
        p->p[2][1] = 0.25f;
        p->p[3][1] = 100.0f;
        return p;
    }
    case 2: { // baroque painting: relief 0.2 is ks 5
        auto p = baseRecord(0.2f, 5);
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = p->p[3][1] = 0.2f;
        p->p[4][1] = 100.0f;
        return p;
    }
    default: { // brush strokes: the relief radius 5 x 0.5
        auto p = baseRecord(0.0f, 2);
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.4f;
        p->p[3][0] = 0.6f;
        p->p[4][0] = 0.5f;
        p->p[5][0] = 0.5f;
        p->p[6][0] = 0.6f;
        p->p[6][1] = 0.4f;
        p->p[7][1] = 100.0f;
        return p;
    }
    }
}

const char* const kernels[] = {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics", "MP_calcPixelOelbild",
                               "MP_calcPixelPaintbrush"};

// A round 64 x 64 brush in slot 440.
void putBrush()
{
    if (MP_UI_GetTextureData(440))
        return;
    MP_UI_AllocTexture(440, 64, 64, 6, 0);
    uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(440));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t[(size_t(y) * 64 + size_t(x)) * 3 + 1] =
                uint16_t(std::max(0, 65535 - ((x - 32) * (x - 32) + (y - 32) * (y - 32)) * 64));
}

// Args: kernel, megapixels (24 or 1), threads (0 all).
void Kernel(benchmark::State& state)
{
    const int k = int(state.range(0));
    const int w = state.range(1) == 24 ? 6000 : 1000, h = state.range(1) == 24 ? 4000 : 1000;
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    MP_UI_SetVerbose(0);
    putBrush();
    std::vector<uint16_t>& img = benchImage(w, h);
    std::vector<uint16_t>& out = output(img.size());
    auto p = record(k);
    for (auto _ : state) {
        if (MP_CalcKernelByName(kernels[k], w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kernels[k]);
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void PlasticsPocl(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    auto p = record(1);
    benchOnPocl(state, kernels[1], 6000, 4000, img, output(img.size()), p.get(), "Plastics 24MP PoCL");
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kernel)
    ->ArgsProduct({{0, 1}, {24, 1}, {1, 0}})
    ->Args({2, 24, 0})
    ->Args({3, 24, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(PlasticsPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
