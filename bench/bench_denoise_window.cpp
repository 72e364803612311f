// Colour-cloud removal, banding removal and colour denoise at 6000 x 4000
// with one and all threads, against a memcpy of the image (144 MB) in the
// same run: at the catalogue defaults with the engine's default loop-step
// settings (as the kernel runner fills the record), and at the peer's
// window (colour clouds and banding at g = 4, loop step 1, a 9 x 9 window;
// colour denoise at f = 16, 81 samples). The counters give megapixels per
// second and window samples per pixel.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseWindow.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kWinW = 6000, kWinH = 4000;

struct WindowBenchCase
{
    const char* label;
    const char* name;
    MP_KernelDriver driver;
    float radius, strength;
    bool peer; // the peer's window instead of the defaults
};
const WindowBenchCase windowCases[] = {
    {"ColorClouds defaults", "MP_calcPixelColorClouds", MP_calcPixelColorClouds, 0.5f, 0.5f, false},
    {"Banding defaults", "MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, 1.0f, 0.5f, false},
    {"Colour defaults", "MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, 1.0f, 1.0f, false},
    {"ColorClouds g 4 step 1", "MP_calcPixelColorClouds", MP_calcPixelColorClouds, 0.0081f, 0.5f, true},
    {"Banding g 4 step 1", "MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, 0.0081f, 0.5f, true},
    {"Colour f 16", "MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, 0.97f, 1.0f, true},
};

std::vector<uint16_t>& windowOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// The record as the kernel runner completes it: footprint, loop-step settings.
std::unique_ptr<MP_Params> windowRecord(const WindowBenchCase& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->unit_kernel_multiplier = k.peer ? 1.0f : MP_UI_GetUnitKernelMultiplier();
    p->loopstep = k.peer ? 1 : MP_UI_GetLoopstep();
    p->cpu_loopstep_mulitplier =
        k.peer ? 1000.0f : MP_getKernelLoopstepFactor(k.name) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = k.radius;
    p->p[1][0] = k.strength;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * float(i);
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    const bool colour = k.driver == MP_calcPixelDeNoiseColor;
    const float span = k.radius * (colour ? 50.0f / 3.0f : 500.0f) * p->unit_kernel_multiplier;
    MP_calcKernelWidths(std::max(1, int(span)), p.get());
    return p;
}

// Samples of the window of an interior pixel.
double windowSamples(const MP_Params& p, bool colour)
{
    const MP_WindowSizes s = colour ? MP_deNoiseColorSizes(&p) : MP_colorCloudSizes(&p);
    double n = 0;
    for (int ky = -s.size; ky <= s.size; ky += s.step) {
        const int L = std::clamp(int(p.lx[ky + 500]), 0, 500);
        n += double((2 * L) / s.step + 1);
    }
    return n;
}

void WindowKernels(benchmark::State& state)
{
    const WindowBenchCase& k = windowCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(kWinW, kWinH);
    std::vector<uint16_t>& out = windowOutput(img.size());
    const auto p = windowRecord(k);
    k.driver(kWinW, kWinH, img.data(), out.data(), 6, 6, p.get()); // buffers faulted in before the clock
    for (auto _ : state) {
        if (k.driver(kWinW, kWinH, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] = benchmark::Counter(double(kWinW) * kWinH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["samples/px"] = windowSamples(*p, k.driver == MP_calcPixelDeNoiseColor);
}

// What a RAW load pays: the three at their defaults one after another.
void WindowSumOfThree(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(kWinW, kWinH);
    std::vector<uint16_t>& out = windowOutput(img.size());
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) {
            const auto p = windowRecord(windowCases[i]);
            if (windowCases[i].driver(kWinW, kWinH, img.data(), out.data(), 6, 6, p.get()) != 0)
                state.SkipWithError("kernel failed");
        }
}

void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchImage(kWinW, kWinH);
    std::vector<uint16_t>& out = windowOutput(img.size());
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int k = 0; k < int(std::size(windowCases)); ++k)
            benchmark::RegisterBenchmark("WindowDenoise", WindowKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5)
                ->UseRealTime();
    benchmark::RegisterBenchmark("WindowSumOfThree", WindowSumOfThree)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
