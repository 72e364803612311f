// Variance denoise, iterative denoise and gradient HD sharpen and soften at
// 6000 x 4000 with one and all threads, against a memcpy of the image (144
// MB) in the same run. The variance at o = 4 (a 9 x 9 window) and o = 10,
// and at o = 50 on one megapixel; the iterative denoise and both gradient HD
// kernels at their defaults, with the local contrast they run inside timed
// apart (its share of the gradient kernels). Counters: megapixels per second
// and window samples per pixel.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/denoise/MP_DenoiseCompound.h"
#include "engine/kernels/denoise/MP_DenoiseWindow.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct CompoundBenchCase
{
    const char* label;
    MP_KernelDriver driver;
    int width, height;
    float radius; // slider; x 50 pixels
};
const CompoundBenchCase compoundCases[] = {
    {"Variance o 4", MP_calcPixelDeNoiseVariance, 6000, 4000, 0.08f},
    {"Variance o 10", MP_calcPixelDeNoiseVariance, 6000, 4000, 0.2f},
    {"Variance o 50 1MP", MP_calcPixelDeNoiseVariance, 1000, 1000, 1.0f},
    {"Iterative defaults", MP_calcPixelDeNoiseIterative, 6000, 4000, 0.2f},
    {"GradientHDSharpen defaults", MP_calcPixelGradientHDSharpen, 6000, 4000, 0.125f},
    {"GradientSoften defaults", MP_calcPixelGradientSoften, 6000, 4000, 0.125f},
    {"LocalContrast inside gradient HD", MP_calcPixelLocalContrast, 6000, 4000, 0.1f},
};

std::vector<uint16_t>& compoundOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

void compoundSpline(MP_Params& p, int slot)
{
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * float(i);
        p.p[slot][2 * i + 1] = 1.0f;
    }
}

// The catalogue defaults with the footprint the kernel runner fills.
std::unique_ptr<MP_Params> compoundBenchRecord(const CompoundBenchCase& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->p[0][0] = k.radius;
    MP_calcKernelWidths(std::max(1, int(k.radius * 50.0f)), p.get());
    if (k.driver == MP_calcPixelDeNoiseVariance) {
        p->p[1][0] = 0.25f;
        compoundSpline(*p, 2);
        p->p[3][1] = 100.0f;
    } else if (k.driver == MP_calcPixelDeNoiseIterative) {
        p->p[1][0] = 0.334f;
        p->p[2][0] = 0.25f;
        compoundSpline(*p, 3);
        p->p[4][1] = 100.0f;
    } else if (k.driver == MP_calcPixelLocalContrast) {
        // As the gradient HD kernels hand it over: full enhancement, no layer.
        MP_calcKernelWidths(50, p.get());
        p->p[1][0] = 1.0f;
        compoundSpline(*p, 2);
        p->p[3][1] = 100.0f;
    } else {
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.75f;
        p->p[3][0] = 0.223f;
        compoundSpline(*p, 4);
        p->p[5][1] = 100.0f;
    }
    return p;
}

double compoundSamples(const MP_Params& p)
{
    const int o = std::clamp(int(p.p[0][0] * 50.0f), 1, 500);
    double n = 0;
    for (int ky = -o; ky <= o; ++ky)
        n += double(2 * std::clamp(int(p.lx[ky + 500]), 0, 500) + 1);
    return n;
}

void CompoundKernels(benchmark::State& state)
{
    const CompoundBenchCase& k = compoundCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(k.width, k.height);
    std::vector<uint16_t>& out = compoundOutput(img.size());
    const auto p = compoundBenchRecord(k);
    k.driver(k.width, k.height, img.data(), out.data(), 6, 6, p.get()); // buffers faulted in before the clock
    for (auto _ : state) {
        if (k.driver(k.width, k.height, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] =
        benchmark::Counter(double(k.width) * k.height * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["samples/px"] = compoundSamples(*p);
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int k = 0; k < int(std::size(compoundCases)); ++k)
            benchmark::RegisterBenchmark("CompoundDenoise", CompoundKernels)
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
