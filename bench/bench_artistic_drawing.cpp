// The drawing and painting kernels against a 144 MB memcpy in the same run:
// pencil, coloured pencil, comic, oil paint, abstract painting and light
// drawing at their catalogue defaults on 1 MP and 24 MP (6000 x 4000 RGB48)
// with 1 and all threads; the pencil also on the OpenCL CPU device (PoCL) at
// 1 MP, whole and in strips; the light drawing's blurs timed apart. Counters give
// the footprint: samples per pixel, and the oil paint's K and L.
#include "BenchKernelImage.h"
#include "BenchPocl.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_Spline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

const char* const kernels[] = {"MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint", "MP_calcPixelComicPaint",
                               "MP_calcPixelOilpaint",    "MP_calcPixelPointilize",       "MP_calcPixelLightPaint"};

// The record at the catalogue defaults, the footprint filled as the runner
// fills it (unit multiplier 0.5, loop-step multiplier 1).
std::unique_ptr<MP_Params> record(int kernel)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    int R = 0;
    switch (kernel) {
    case 0:
    case 1: // lines 0.75, hardness 0.5, masking curve 1
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.5f;
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * float(i);
            p->p[2][2 * i + 1] = 1.0f;
        }
        p->p[3][1] = 100.0f;
        R = 25;
        break;
    case 2:
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.15f;
        p->p[3][0] = 0.48f;
        p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.01f;
        p->p[5][1] = 100.0f;
        R = 25;
        break;
    case 3:
        p->p[0][0] = 0.25f;
        p->p[1][1] = 100.0f;
        R = 125;
        break;
    case 4:
        p->p[0][0] = 0.505f;
        p->p[2][1] = 100.0f;
        break;
    default:
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.25f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.223f;
        p->p[5][1] = 100.0f;
        break;
    }
    MP_calcKernelWidths(std::max(1, int(float(std::max(1, R)) * p->unit_kernel_multiplier)), p.get());
    return p;
}

// Samples per interior pixel of the footprint walk with radius K, step L and
// the row half-widths of the record (every L-th row and column).
double samplesPerPixel(const MP_Params& p, int K, int L)
{
    double n = 0.0;
    for (int ky = -K; ky <= K; ky += L)
        n += double(2 * std::clamp(int(p.lx[MP_MAX_KERNEL_HEIGHT + ky]), 0, 500) / L + 1);
    return n;
}

void footprintCounters(benchmark::State& state, int kernel, const MP_Params& p)
{
    const float u = p.unit_kernel_multiplier;
    if (kernel <= 1) {
        state.counters["samples/px"] = samplesPerPixel(p, std::max(2, int(25.0f * u)), 1);
    } else if (kernel == 2) {
        state.counters["samples/px"] = samplesPerPixel(p, std::max(1, int(p.p[0][0] * 50.0f * u)), 2);
    } else if (kernel == 3) {
        int K = std::min(500, int(p.p[0][0] * 500.0f * u));
        const int L = std::max(1, MP_calcLoopstep(p.loopstep, K, p.cpu_loopstep_mulitplier));
        K = std::max(1, K - K % L);
        state.counters["K"] = K;
        state.counters["L"] = L;
        state.counters["samples/px"] = samplesPerPixel(p, K, L);
    }
}

// Args: kernel, megapixels (24 or 1), threads (0 all).
void Kernel(benchmark::State& state)
{
    const int k = int(state.range(0));
    const int w = state.range(1) == 24 ? 6000 : 1000, h = state.range(1) == 24 ? 4000 : 1000;
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(w, h);
    std::vector<uint16_t>& out = output(img.size());
    auto p = record(k);
    for (auto _ : state) {
        if (MP_CalcKernelByName(kernels[k], w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kernels[k]);
    footprintCounters(state, k, *p);
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void PencilPocl(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchImage(1000, 1000);
    auto p = record(0);
    benchOnPocl(state, kernels[0], 1000, 1000, img, output(img.size()), p.get(), "Pencil 1MP PoCL whole");
}

void PencilPoclStrips(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchImage(1000, 1000);
    std::vector<uint16_t>& out = output(img.size());
    auto p = record(0);
    const double limit = benchPoclLimit();
    if (!(limit > 0.0)) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
    // What the kernel runner fills before a whole-image call: the image size
    // and the masking curve's coefficients for the device.
    p->width = 1000;
    p->height = 1000;
    const float* q = p->p[2];
    MP_calcSplineCoefficients(q[2], q[4], q[6], q[8], q[1], q[3], q[5], q[7], q[9], q[11], p.get());
    OpenCLManager* m = OpenCLManager::instance();
    for (auto _ : state) {
        std::copy(img.begin(), img.end(), out.begin());
        if (m->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, kernels[0], 1000, 1000, out.data(), out.data(), 6, 6, p.get(),
                                 12, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    state.SetLabel("Pencil 1MP PoCL strips");
}

// The light drawing's blur between two accumulations: size 30 in 2 passes.
void LightBlur(benchmark::State& state)
{
    const int w = state.range(0) == 24 ? 6000 : 1000, h = state.range(0) == 24 ? 4000 : 1000;
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    std::vector<uint16_t>& img = benchImage(w, h);
    std::vector<uint16_t>& out = output(img.size());
    for (auto _ : state) {
        if (MP_MT_BlurRGB48Buffer(30, 2, w, h, img.data(), out.data(), 6, 6) != 0)
            state.SkipWithError("blur failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("light drawing blur");
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kernel)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 24}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(LightBlur)->ArgsProduct({{1, 24}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PencilPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PencilPoclStrips)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
