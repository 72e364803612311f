// Shake reduction, its per-channel form, the local shake reduction and the
// adaptive gradient sharpen at 6000 x 4000 with one and all threads, against
// the 144 MB memcpy in the same run. The shake reduction at its defaults is
// also timed without its sharpen passes (plane, detail mask and estimation of
// every level), and its counters give the kept kernel taps per pixel of each
// level. The local shake at r 10 runs on a 600 x 400 crop: its patch
// comparison costs (2r + 1)^4 x 3 / 4 operations per pixel.
#include "BenchKernelImage.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseShake.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kW = 6000, kH = 4000;

std::unique_ptr<MP_Params> shakeBenchRecord(int kind, float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    if (kind == 0) { // "Verwacklungen reduzieren" defaults
        const float v[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
        for (int i = 0; i < 7; ++i)
            p->p[i][0] = v[i];
        p->p[7][1] = 100.0f;
    } else if (kind == 1) { // the underwater chain
        const float v[7] = {0.2f, 0.0f, 0.5f, 0.35f, 0.5f, 0.75f, 0.9f};
        for (int i = 0; i < 7; ++i)
            p->p[i][0] = v[i];
        p->p[7][1] = 100.0f;
    } else if (kind == 2) { // local shake
        p->p[0][0] = radius;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.75f;
        p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
    } else { // "adaptive Bildschärfe" defaults
        const float v[6] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
        for (int i = 0; i < 6; ++i)
            p->p[i][0] = v[i];
        p->p[6][1] = 100.0f;
    }
    return p;
}

struct ShakeCase
{
    const char* label;
    MP_KernelDriver driver;
    int kind;
    float radius;
    int w, h;
};
const ShakeCase shakeCases[] = {
    {"KernelSharpen defaults", MP_calcPixelKernelSharpen, 0, 0.0f, kW, kH},
    {"KernelRGBSharpen underwater", MP_calcPixelKernelRGBSharpen, 1, 0.0f, kW, kH},
    {"LocalKernelSharpen r 1", MP_calcPixelLocalKernelSharpen, 2, 0.0f, kW, kH},
    {"LocalKernelSharpen r 10 (600 x 400)", MP_calcPixelLocalKernelSharpen, 2, 1.0f, 600, 400},
    {"GradientSharpen defaults", MP_calcPixelGradientSharpen, 3, 0.0f, kW, kH},
};

std::vector<uint16_t>& shakeOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Arguments: case, threads (0 = all).
void ShakeKernels(benchmark::State& state)
{
    const ShakeCase& k = shakeCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchEdgeImage(k.w, k.h);
    std::vector<uint16_t>& out = shakeOutput(img.size());
    const auto p = shakeBenchRecord(k.kind, k.radius);
    for (auto _ : state) {
        if (k.driver(k.w, k.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] =
        benchmark::Counter(double(k.w) * k.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The estimation side of the shake reduction at its defaults: per level the
// luminance plane, the detail mask and the kernel rows in thread bands, then
// the shaping. Counters: kept taps per pixel of each level.
void ShakeEstimation(benchmark::State& state)
{
    const int threads = state.range(0) == 0 ? benchAllThreads() : int(state.range(0));
    benchStartEngine(threads);
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchEdgeImage(kW, kH);
    const auto p = shakeBenchRecord(0, 0.0f);
    std::vector<uint16_t> plane(size_t(kW) * kH), mask(size_t(kW) * kH);
    std::vector<float> grid(101 * 101);
    auto kernel = std::make_unique<MP_ShakeKernel>();
    const MP_ShakeLevels levels = MP_shakeLevelSchedule(kW, kH, p.get());
    std::vector<int> taps(levels.radii.size(), 0);
    for (auto _ : state) {
        for (size_t l = 0; l < levels.radii.size(); ++l) {
            const int v = levels.radii[l];
            MP_LumPlaneContext lum;
            lum.width = kW;
            lum.source = img.data();
            lum.lumPlane16 = plane.data();
            TaskFuncParams t;
            t.params = p.get();
            t.context = &lum;
            MP_MT_RunSinglePass(MP_calcPixelKernelSharpen_LumPlane, &t, kH, threads);
            MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, l == 0, threads, kW, kH, plane.data(), mask.data(), p.get());
            std::fill(grid.begin(), grid.end(), 0.0f);
            MP_ShakeJob job;
            job.width = kW;
            job.height = kH;
            job.radius = v;
            job.sampleStep = std::max(1, std::min(kW, kH) / MP_ShakeReductionConstants.divisor);
            job.plane = plane.data();
            job.mask = mask.data();
            job.estimate = grid.data();
            t.context = &job;
            for (int dy = -v; dy <= v; ++dy) {
                t.ystart = t.yend = dy;
                MP_MT_RunTask(MP_calcPixelKernelSharpen_KernelRows, &t);
            }
            MP_MT_WaitAll();
            MP_shapeShakeKernel(grid.data(), v, 4.0f, 0.2f * 0.4975f * 0.4975f + 0.05f, kernel.get());
            int n = 0;
            for (int i = 0; i < MP_ShakeKernel::N * MP_ShakeKernel::N; ++i)
                n += kernel->weights[i] > 0 ? 1 : 0;
            taps[l] = n;
        }
        benchmark::DoNotOptimize(grid.data());
    }
    state.SetLabel("KernelSharpen estimation only");
    for (size_t l = 0; l < taps.size(); ++l)
        state.counters["taps r" + std::to_string(levels.radii[l])] = taps[l];
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {1, 0}) {
        for (int k = 0; k < int(std::size(shakeCases)); ++k)
            benchmark::RegisterBenchmark("DenoiseShake", ShakeKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        benchmark::RegisterBenchmark("DenoiseShakeEstimation", ShakeEstimation)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
