// Gaussian smoothing, the aura, soft contrast and soft detail on the CPU at
// 6000 x 4000, 1920 x 1080 and 1 MP, one thread and all threads. Gaussian
// smoothing runs at the sizes whose box radius t / 4 stands for sigma 2
// (r = 2) and sigma 20 (r = 17); the soft kernels add their plane blur alone,
// so the split into blur and plane-plus-main pass can be read off.
#include "BenchKernelImage.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Size
{
    int w, h;
};
const Size benchSizes[] = {{6000, 4000}, {1920, 1080}, {1000, 1000}};

std::unique_ptr<MP_Params> benchRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

int threadsOf(const benchmark::State& state) { return state.range(1) ? QThread::idealThreadCount() : 1; }

// p0 whose blur size t = min(w, h) p0^1.3 0.48 lies in the middle of the
// sizes with t / 4 = r.
float radiusFor(int w, int h, int r)
{
    const float t = float(4 * r) + 1.5f;
    return std::pow(t / (float(std::min(w, h)) * 0.48f), 1.0f / 1.3f);
}

void BM_GaussSmooth(benchmark::State& state, int boxRadius)
{
    const Size s = benchSizes[state.range(0)];
    benchStartEngine(threadsOf(state));
    auto& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> dst(src.size());
    auto p = benchRecord();
    p->p[0][0] = radiusFor(s.w, s.h, boxRadius);
    p->p[1][1] = 100.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_calcPixelGaussSmooth(s.w, s.h, src.data(), dst.data(), 6, 6, p.get()));
}

void BM_GaussAura(benchmark::State& state)
{
    const Size s = benchSizes[state.range(0)];
    benchStartEngine(threadsOf(state));
    auto& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> dst(src.size());
    auto p = benchRecord();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[3][1] = 100.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_calcPixelGaussAura(4, s.w, s.h, src.data(), dst.data(), 6, 6, p.get()));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Soft(benchmark::State& state, bool contrast)
{
    const Size s = benchSizes[state.range(0)];
    benchStartEngine(threadsOf(state));
    auto& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> dst(src.size());
    auto p = benchRecord();
    p->p[0][0] = contrast ? 0.75f : 0.4f;
    p->p[1][0] = contrast ? 0.375f : 0.75f;
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * float(k);
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(contrast ? MP_calcPixelSoftContrast(s.w, s.h, src.data(), dst.data(), 6, 6, p.get())
                                          : MP_calcPixelSoftDetail(s.w, s.h, src.data(), dst.data(), 6, 6, p.get()));
}

// The plane blur of a soft kernel alone (two passes of ks / 2).
void BM_SoftPlaneBlur(benchmark::State& state, bool contrast)
{
    const Size s = benchSizes[state.range(0)];
    benchStartEngine(threadsOf(state));
    std::vector<int16_t> plane(size_t(s.w) * s.h, 12000);
    const float p0 = contrast ? 0.75f : 0.4f;
    const float share = contrast ? p0 * 0.25f : p0 * 0.25f + 0.01f;
    const int ks = int(float(std::max(s.w, s.h)) * share * 0.5f) * 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_MT_BlurShortBuffer(ks, 2, s.w, s.h, plane.data(), plane.data(), 2, 2));
}

void sizesAndThreads(benchmark::internal::Benchmark* b)
{
    for (int size = 0; size < 3; ++size)
        for (int all = 0; all < 2; ++all)
            b->Args({size, all});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

BENCHMARK_CAPTURE(BM_GaussSmooth, sigma2, 2)->Apply(sizesAndThreads);
BENCHMARK_CAPTURE(BM_GaussSmooth, sigma20, 17)->Apply(sizesAndThreads);
BENCHMARK(BM_GaussAura)->Apply(sizesAndThreads);
BENCHMARK_CAPTURE(BM_Soft, contrast, true)->Apply(sizesAndThreads);
BENCHMARK_CAPTURE(BM_Soft, detail, false)->Apply(sizesAndThreads);
BENCHMARK_CAPTURE(BM_SoftPlaneBlur, contrast, true)->Apply(sizesAndThreads);
BENCHMARK_CAPTURE(BM_SoftPlaneBlur, detail, false)->Apply(sizesAndThreads);

BENCHMARK_MAIN();
