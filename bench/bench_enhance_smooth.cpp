// The three edge enhancers and the two bilateral smoothers on the CPU at
// 6000 x 4000: at their catalogue radius and at k = 4 with loop step 1 (a
// 9-pixel-wide footprint), one thread and all threads, beside a memcpy of the
// 144 MB image in the same run. Each run reports the footprint samples per
// pixel and the nanoseconds per sample and thread. The single-thread runs at
// the catalogue radius run only with ZR_BENCH_FULL=1.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int W = 6000, H = 4000;

struct KernelRow
{
    const char* name;
    int (*driver)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);
    float defaultRadius;
    int comboSlot;
    int splineSlot; // -1: none
};
const KernelRow kernels[] = {
    {"Enhance", MP_calcPixelEnhance, 0.7f, 4, 3},
    {"ColorEnhance", MP_calcPixelColorEnhance, 0.7f, 4, -1},
    {"ArtworkEnhance", MP_calcPixelArtworkEnhance, 0.5f, 2, -1},
    {"ChannelSmooth", MP_calcPixelChannelSmooth, 0.5f, 4, -1},
    {"ImageSmooth", MP_calcPixelImageSmooth, 0.5f, 3, 2},
};

std::unique_ptr<MP_Params> record(const KernelRow& k, float radius, bool loopstepOne)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = loopstepOne ? 1000.0f : MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    // ColorEnhance's tone colour: white.
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
    if (k.splineSlot >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[k.splineSlot][2 * i] = 0.2f * float(i);
            p->p[k.splineSlot][2 * i + 1] = 1.0f;
        }
    std::memset(p->p[k.comboSlot], 0, sizeof p->p[k.comboSlot]);
    p->p[k.comboSlot][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// Samples of the footprint of an interior pixel.
double samplesPerPixel(const MP_Params& p, float radius)
{
    int k = int(radius * 500.0f);
    const int s = std::max(1, MP_calcLoopstep(p.loopstep, k, &p));
    k -= k % s;
    k = std::max(1, k);
    double n = 0.0;
    for (int ky = -k; ky <= k; ky += s) {
        const int l = p.lx[500 + ky];
        n += double(2 * (l / s) + 1);
    }
    return n;
}

// Arguments: kernel, radius mode (0 catalogue, 1 k = 4 with loop step 1), threads (0 = all).
void Kernel(benchmark::State& state)
{
    const KernelRow& k = kernels[state.range(0)];
    const bool small = state.range(1) == 1;
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchEdgeImage(W, H);
    static std::vector<uint16_t> out;
    out.resize(img.size());
    const float radius = small ? 4.5f / 500.0f : k.defaultRadius;
    const auto p = record(k, radius, small);
    for (auto _ : state) {
        if (k.driver(W, H, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    const double samples = samplesPerPixel(*p, radius);
    state.counters["samples/px"] = samples;
    state.counters["ns/sample/thread"] = benchmark::Counter(
        double(W) * H * samples * 1e-9 / double(threads), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(k.name);
}

void registerAll()
{
    const bool full = std::getenv("ZR_BENCH_FULL") && std::strcmp(std::getenv("ZR_BENCH_FULL"), "1") == 0;
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int mode : {1, 0})
            for (int kernel = 0; kernel < 5; ++kernel) {
                if (threads == 1 && mode == 0 && !full)
                    continue;
                benchmark::RegisterBenchmark("EnhanceSmooth", Kernel)
                    ->Args({kernel, mode, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(threads == 1 ? 1 : 2)
                    ->UseRealTime();
            }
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
