// The colour family's two bilateral windows (local white balance, chromatic
// aberration) at 6000 x 4000 RGB48 and at 1 MP, at their default radii at
// full size (unit multiplier 0.5), one thread and all threads; the colour
// space conversion at 24 MP; and the aberration and conversion twins on the
// OpenCL CPU device (PoCL): whole with and without the transfers, and in
// strips of 500 rows. Everything beside the 144 MB memcpy of the same run.
// Each window run reports its samples per pixel. No peer library is linked
// here: the figures are given for themselves.
#include "BenchKernelImage.h"
#include "BenchPocl.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/opencl/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

std::unique_ptr<MP_Params> record(float radius, float strength)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][1] = 100.0f;
    return p;
}

// The window's footprint as the kernel runner fills it: lx for the radius
// before the driver rounds it; the samples a pixel visits.
double footprint(MP_Params& p, int runnerRadius, int rows, int step)
{
    MP_calcKernelWidths(runnerRadius, &p);
    double n = 0.0;
    for (int dy = -rows; dy <= rows; dy += step)
        n += double(2 * (p.lx[500 + dy] / step) + 1);
    return n;
}

std::unique_ptr<MP_Params> conversionRecord()
{
    auto p = record(0.0f, 0.0f);
    const float adobe[9] = {.6097559f, .2052401f, .1492240f, .3111242f, .6256560f,
                            .0632197f, .0194811f, .0608902f, .7448387f};
    const float toSrgb[9] = {3.1338561f, -1.6168667f, -.4906146f, -.9787684f, 1.9161415f,
                             .0334540f, .0719453f, -.2289914f, 1.4052427f};
    std::copy(adobe, adobe + 9, p->p[3]);
    std::copy(toSrgb, toSrgb + 9, p->p[4]);
    return p;
}

// Arguments: width, height, threads (0 = all).
void runCpu(benchmark::State& state, Driver driver, bool whitebalance)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    const std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size(), 1);
    auto p = whitebalance ? record(0.5f, 0.5f) : record(0.4f, 0.5f);
    double samples = 0.0;
    if (whitebalance) {
        const MP_WhitebalanceSize s = MP_localWhitebalanceSize(p.get());
        samples = footprint(*p, int(0.5f * 500.0f * 0.5f), s.ks, s.step);
    } else {
        const int r = MP_chromaticAberrationRadius(p.get());
        samples = footprint(*p, r, r, 1);
    }
    for (auto _ : state) {
        driver(w, h, img.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["samples/px"] = samples;
}

void LocalWhitebalance(benchmark::State& state) { runCpu(state, MP_calcPixelLocalWhitebalance, true); }
void ChromaticAberration(benchmark::State& state) { runCpu(state, MP_calcPixelChromaticAberration, false); }

void ColorSpaceConversion(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    std::vector<uint16_t>& img = benchEdgeImage(6000, 4000);
    std::vector<uint16_t> out(img.size(), 1);
    auto p = conversionRecord();
    for (auto _ : state) {
        MP_calcPixelColorSpaceConversion(6000, 4000, img.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
}

// The twins on PoCL at 6000 x 4000. Argument: 0 whole with upload and
// read-back, 1 whole on the image the device already holds (the kernel
// alone), 2 strips of 500 rows.
void onPocl(benchmark::State& state, const char* kernel, std::unique_ptr<MP_Params> p)
{
    benchStartEngine(benchAllThreads());
    const double limit = benchPoclLimit();
    if (!(limit > 0.0)) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    const int w = 6000, h = 4000;
    std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size(), 1);
    MP_UI_SetVerbose(0);
    // Strips: a limit that holds a strip but not the image.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, state.range(0) == 2 ? 100e6 : limit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    OpenCLManager* m = OpenCLManager::instance();
    const bool resident = state.range(0) == 1;
    if (resident)
        m->executeKernel(kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f, true, false);
    for (auto _ : state) {
        if (m->executeKernel(kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f, !resident,
                             !resident) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    if (resident)
        m->releaseDeviceImages();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    static const char* const labels[] = {"whole, with transfers", "whole, kernel alone", "strips"};
    state.SetLabel(labels[state.range(0)]);
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
}

void AberrationPocl(benchmark::State& state)
{
    onPocl(state, "MP_calcPixelChromaticAberration", record(0.4f, 0.5f));
}
void ConversionPocl(benchmark::State& state)
{
    onPocl(state, "MP_calcPixelColorSpaceConversion", conversionRecord());
}

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LocalWhitebalance)
    ->Args({1000, 1000, 1})
    ->Args({1000, 1000, 0})
    ->Args({6000, 4000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LocalWhitebalance)->Args({6000, 4000, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChromaticAberration)
    ->Args({1000, 1000, 1})
    ->Args({1000, 1000, 0})
    ->Args({6000, 4000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ChromaticAberration)->Args({6000, 4000, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ColorSpaceConversion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AberrationPocl)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ConversionPocl)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
