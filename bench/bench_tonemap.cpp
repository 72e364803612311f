// The local tone-mapping operators and the retinex kernels on the CPU:
// 1 MP and 24 MP images, radius 0.05 and the catalogue default (radius 0,
// the 3 x 3 pass), one thread and all threads. Counters give megapixels per
// second. The 24 MP single-thread runs at radius 0.05 take the longest; they
// run only with ZR_BENCH_FULL=1 so that the default run stays short.
#include "BenchEngine.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/tonemap/MP_ToneMapping.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Operator
{
    const char* name;
    MP_KernelDriver driver;
};

const Operator operators[] = {
    {"fattal", MP_calcPixelTMfattal},         {"meanlog", MP_calcPixelTMmeanlog},
    {"meanexp", MP_calcPixelTMmeanexp},       {"sigmoid", MP_calcPixelTMsigmoid},
    {"meandiff", MP_calcPixelTMmeandiff},     {"meanlin", MP_calcPixelTMmeanlin},
    {"gradlum", MP_calcPixelTMgradlum},       {"constgradlum", MP_calcPixelTMconstgradlum},
    {"lummeangrad", MP_calcPixelTMlummeangrad}, {"intense", MP_calcPixelTMintense},
};

struct Size
{
    int w, h;
};
const Size sizes[] = {{1200, 850}, {6000, 4000}};

std::vector<uint16_t>& image(int w, int h)
{
    static std::vector<uint16_t> img;
    static int iw = 0, ih = 0;
    if (iw != w || ih != h) {
        img.assign(size_t(w) * size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * w + x) * 3 + c] =
                        uint16_t((x * 40000 / w + y * 20000 / h + c * 3000 + ((x * 7 + y * 13) % 97) * 50) % 65536);
        iw = w;
        ih = h;
    }
    return img;
}


std::unique_ptr<MP_Params> record(float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = 0.9f * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = radius;
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * float(k);
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}


// Arguments: operator, size, radius x 100, threads (0 = all).
void ToneMapping(benchmark::State& state)
{
    const Operator& op = operators[state.range(0)];
    const Size s = sizes[state.range(1)];
    const float radius = float(state.range(2)) / 100.0f;
    const int threads = state.range(3) == 0 ? allThreads() : int(state.range(3));
    startEngine(threads);
    std::vector<uint16_t>& img = image(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(radius);
    for (auto _ : state) {
        if (op.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(op.name);
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: luminance form, scales, size, threads (0 = all).
void RetinexBench(benchmark::State& state)
{
    const bool lum = state.range(0) != 0;
    const Size s = sizes[state.range(2)];
    const int threads = state.range(3) == 0 ? allThreads() : int(state.range(3));
    startEngine(threads);
    std::vector<uint16_t>& img = image(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    auto p = record(0.0f);
    p->p[0][0] = float(state.range(1) - 1) / 4.0f;
    p->p[1][0] = 0.35f;
    p->p[2][0] = 0.5f;
    for (auto _ : state) {
        if ((lum ? MP_calcPixelLumRetinex : MP_calcPixelRetinex)(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(lum ? "LumRetinex" : "Retinex");
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void registerAll()
{
    const bool full = std::getenv("ZR_BENCH_FULL") && std::strcmp(std::getenv("ZR_BENCH_FULL"), "1") == 0;
    for (int threads : {1, 0})
        for (int size = 0; size < 2; ++size)
            for (int radius : {0, 5})
                for (int op = 0; op < int(std::size(operators)); ++op) {
                    if (size == 1 && threads == 1 && radius == 5 && !full)
                        continue;
                    benchmark::RegisterBenchmark("ToneMapping", ToneMapping)
                        ->Args({op, size, radius, threads})
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(size == 1 ? 1 : 3)
                        ->UseRealTime();
                }
    for (int threads : {1, 0})
        for (int size = 0; size < 2; ++size)
            for (int lum : {0, 1})
                for (int scales : {1, 3, 5}) {
                    if (size == 1 && threads == 1 && !full)
                        continue;
                    benchmark::RegisterBenchmark("Retinex", RetinexBench)
                        ->Args({lum, scales, size, threads})
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(size == 1 ? 1 : 3)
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
