// Hue smoothing, sky denoise, surface flattening and detail recovery at 6000
// x 4000 with one and all threads, against a memcpy of the image (144 MB) in
// the same run: hue smoothing and sky denoise at their default radii with the
// engine's loop step and at r = 4 with loop step 1 (a 9-pixel-wide window),
// flattening and detail recovery at their defaults. Counters: megapixels per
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
constexpr int kHueW = 6000, kHueH = 4000;

// Each case pairs a driver with its catalogue name, which is passed to MP_getKernelLoopstepFactor
// when stepOne is false. radius goes into p[0][0] and p1 into p[1][0].
struct HueBenchCase
{
    const char* label;
    const char* name;
    MP_KernelDriver driver;
    float radius, p1;
    bool stepOne; // loop step 1 instead of the engine's
};
// The index of each entry is the first benchmark argument, so reordering the cases renames the
// runs. For the r 4 cases, 0.0081 x 500 x a multiplier of 1 gives a span of 4.05, which truncates
// to 4.
const HueBenchCase hueCases[] = {
    {"ColorSmooth defaults", "MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, 0.5f, 0.5f, false},
    {"SkySmooth defaults", "MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, 0.25f, 0.5f, false},
    {"ColorSmooth r 4 step 1", "MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, 0.0081f, 0.5f, true},
    {"SkySmooth r 4 step 1", "MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, 0.0081f, 0.5f, true},
    {"DeNoiseFlatten defaults", "MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 1.0f, 0.75f, false},
    {"DeNoiseRecover defaults", "MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover, 1.0f, 0.5f, false},
};

// One static buffer serves every case. It is reassigned and zeroed only when the requested size
// changes, so at a fixed 6000 x 4000 it is allocated once.
std::vector<uint16_t>& hueOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Separates the two hue-smoothing drivers from flatten and recover. It picks the span scale, the
// p[2] layout and the window-size function.
bool hueKernel(const HueBenchCase& k) { return k.driver == MP_calcPixelColorSmooth || k.driver == MP_calcPixelSkySmooth; }

// Zeroing the whole record first leaves every field the code below does not set at 0.
std::unique_ptr<MP_Params> hueBenchRecord(const HueBenchCase& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    // With stepOne the loop-step fields are pinned to 1, 1 and 1000; otherwise they are read back
    // from the engine, which HueKernels has started before calling this.
    p->unit_kernel_multiplier = k.stepOne ? 1.0f : MP_UI_GetUnitKernelMultiplier();
    p->loopstep = k.stepOne ? 1 : MP_UI_GetLoopstep();
    p->cpu_loopstep_mulitplier =
        k.stepOne ? 1000.0f : MP_getKernelLoopstepFactor(k.name) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = k.radius;
    p->p[1][0] = k.p1;
    if (hueKernel(k)) {
        const bool sky = k.driver == MP_calcPixelSkySmooth;
        p->p[2][2] = sky ? 0.39f : 1.0f, p->p[2][3] = sky ? 0.5f : 1.0f, p->p[2][4] = sky ? 0.74f : 1.0f;
    } else {
        // Flatten and recover get a flat spline in slot 2: six points at x = 0, 0.2, ..., 1.0, all
        // at y = 1.
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * float(i);
            p->p[2][2 * i + 1] = 1.0f;
        }
    }
    p->p[3][1] = 100.0f;
    // Hue kernels scale the slider by 500 and the others by 50: ColorSmooth at 0.5 gives 250 times
    // the unit multiplier, while flatten at 1.0 gives 50. The std::max keeps the width at least 1
    // when the span truncates to 0.
    const float span = k.radius * (hueKernel(k) ? 500.0f : 50.0f) * p->unit_kernel_multiplier;
    MP_calcKernelWidths(std::max(1, int(span)), p.get());
    return p;
}

// Counts the samples in one pixel's window. Rows run from -size to size in steps of s.step, and
// each row's half-width comes from lx, offset by 500 and clamped to 0..500. If every half-width
// were 4 with step 1, this would give 9 rows x 9 = 81.
double hueSamples(const HueBenchCase& k, const MP_Params& p)
{
    const MP_WindowSizes s = hueKernel(k) ? MP_colorCloudSizes(&p)
                             : (k.driver == MP_calcPixelDeNoiseFlatten ? MP_deNoiseFlattenSizes(&p) : MP_deNoiseRecoverSizes(&p));
    double n = 0;
    for (int ky = -s.size; ky <= s.size; ky += s.step)
        n += double((2 * std::clamp(int(p.lx[ky + 500]), 0, 500)) / s.step + 1);
    return n;
}

void HueKernels(benchmark::State& state)
{
    const HueBenchCase& k = hueCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(kHueW, kHueH);
    std::vector<uint16_t>& out = hueOutput(img.size());
    const auto p = hueBenchRecord(k);
    // The untimed first call's result is ignored. A failing kernel inside the loop is flagged but
    // does not stop the loop.
    k.driver(kHueW, kHueH, img.data(), out.data(), 6, 6, p.get()); // buffers faulted in before the clock
    for (auto _ : state) {
        if (k.driver(kHueW, kHueH, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    // An iteration-invariant rate multiplies the value by the iterations and divides by the time,
    // which gives megapixels per second.
    state.counters["MP/s"] =
        benchmark::Counter(double(kHueW) * kHueH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["samples/px"] = hueSamples(k, *p);
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    // Threads 0 means all threads, and those runs take three iterations; single-thread runs take
    // one. The two memcpy runs bracket every case.
    for (int threads : {0, 1})
        for (int k = 0; k < int(std::size(hueCases)); ++k)
            benchmark::RegisterBenchmark("HueDenoise", HueKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(threads == 1 ? 1 : 3)
                ->UseRealTime();
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
