// The local tone-mapping operators and the retinex kernels on the CPU:
// 1 MP and 24 MP images, radius 0.05 and the catalogue default (radius 0,
// the 3 x 3 pass), one thread and all threads. Counters give megapixels per
// second. The 24 MP single-thread runs at radius 0.05 take the longest; they
// run only with ZR_BENCH_FULL=1 so that the default run stays short.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/tonemap/MP_TMIterative.h"
#include "engine/kernels/tonemap/MP_ToneMapping.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Registers Google Benchmark cases for the tone-mapping operator drivers, the two iterative
// variants, a loop that calls their Fattal and soft-detail passes directly, and the two retinex
// kernels. Each case decodes its arguments from state.range, starts the engine with the requested
// thread count and fetches the shared bench image. It builds a parameter record with record(),
// then calls one driver per timed iteration, writing into a separate output buffer. The MP/s
// counter is computed from the image area alone. main runs everything registered by registerAll,
// then releases the UI state that record reads.
struct Operator
{
    // Shown as the benchmark label through SetLabel after the run.
    const char* name;
    // Called as driver(w, h, in, out, 6, 6, params); a nonzero return is treated as failure.
    MP_KernelDriver driver;
};

// The row index is ToneMapping's range(0), and registerAll loops over std::size(operators), so a
// new row adds cases on its own.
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
// The index is the size argument: 0 is 1200 x 850 (about 1.02 MP), 1 is 6000 x 4000 (24 MP).
const Size sizes[] = {{1200, 850}, {6000, 4000}};

// Builds a fresh, fully owned parameter record for one case; RetinexBench and IterativePassesAlone
// overwrite some slots afterwards.
std::unique_ptr<MP_Params> record(float radius)
{
    auto p = std::make_unique<MP_Params>();
    // Zeroes every field first, so any slot not set below reads as 0 in the kernels.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    // Equals 15.75 times the UI loop-step multiplier, since 0.9 * 17.5 = 15.75.
    p->cpu_loopstep_mulitplier = 0.9f * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p->p[0][0] = radius;
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    // Fills p[5] with six pairs: even slots get 0, 0.2, 0.4, 0.6, 0.8, 1.0, and each odd slot gets
    // 1.0.
    for (int k = 0; k < 6; ++k) {
        p->p[5][2 * k] = 0.2f * float(k);
        p->p[5][2 * k + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    // The width count is the radius times 500, truncated and at least 1. Radius 0.05 gives 25, and
    // radius 0 gives 0, which is raised to 1.
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// Arguments: operator, size, radius x 100, threads (0 = all).
void ToneMapping(benchmark::State& state)
{
    const Operator& op = operators[state.range(0)];
    const Size s = sizes[state.range(1)];
    // Argument 5 becomes 0.05, and argument 0 becomes radius 0.
    const float radius = float(state.range(2)) / 100.0f;
    // An argument of 0 selects benchAllThreads(); any other value is used as the thread count.
    const int threads = state.range(3) == 0 ? benchAllThreads() : int(state.range(3));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(radius);
    for (auto _ : state) {
        // A nonzero return marks this case as an error in the report rather than aborting the
        // process.
        if (op.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        // Keeps the writes to the output buffer from being optimised away.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(op.name);
    // kIsIterationInvariantRate multiplies the per-iteration megapixels by the iteration count and
    // divides by time. For example, 24.0 MP over 3 iterations in 0.6 s reports 120 MP/s.
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: luminance form, scales, size, threads (0 = all).
void RetinexBench(benchmark::State& state)
{
    const bool lum = state.range(0) != 0;
    const Size s = sizes[state.range(2)];
    const int threads = state.range(3) == 0 ? benchAllThreads() : int(state.range(3));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    // Starts from the radius-0 record, then replaces the first slots of p[0] to p[2] for retinex.
    auto p = record(0.0f);
    // The scales argument 1, 3 or 5 maps to 0, 0.5 or 1.0.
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

// The iterative tone mapping. Arguments: variant (0 contrast, 1 brilliance),
// size, radius x 100, threads (0 = all).
void IterativeToneMapping(benchmark::State& state)
{
    const bool contrast = state.range(0) == 0;
    const Size s = sizes[state.range(1)];
    const int threads = state.range(3) == 0 ? benchAllThreads() : int(state.range(3));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(float(state.range(2)) / 100.0f);
    for (auto _ : state) {
        if ((contrast ? MP_calcPixelTMitercontrast : MP_calcPixelTMiterbrillance)(s.w, s.h, img.data(), out.data(), 6,
                                                                                   6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(contrast ? "itercontrast" : "iterbrillance");
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The passes of the contrast variant without its driver: four times a Fattal
// pass and a soft-detail pass with the radius of that iteration, on buffers
// made once. Set beside IterativeToneMapping, the difference is the driver's
// own cost (buffers, copies, curve mix, final blend). Arguments as above
// without the variant.
void IterativePassesAlone(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> work(img.size());
    // plane holds one value per pixel; temporary matches the full three-sample image size.
    std::vector<int16_t> plane(size_t(s.w) * s.h), temporary(img.size());
    std::vector<uint16_t> colourMap(img.size());
    const auto p = record(float(state.range(1)) / 100.0f);
    // A second record feeds the soft-detail pass, so its slots never disturb the Fattal parameters
    // in p.
    auto sub = record(0.0f);
    sub->p[1][0] = 0.75f;
    sub->p[3][1] = 100.0f;
    for (int k = 0; k < 6; ++k)
        sub->p[2][2 * k] = 0.2f * float(k);
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            // Only the first pass reads the source image; later passes work in place on work, so
            // each timed iteration restarts from the same input.
            MP_calcPixelTMfattal(s.w, s.h, i == 0 ? img.data() : work.data(), work.data(), 6, 6, p.get());
            // The soft-detail radius grows as 0.75, 1.5, 2.25 and 3.0 over the four passes.
            sub->p[0][0] = 0.75f * float(i + 1);
            MP_calcPixelSoftDetail_TMiter(s.w, s.h, work.data(), work.data(), 6, 6, sub.get(), plane.data(),
                                          colourMap.data(), temporary.data());
        }
        benchmark::DoNotOptimize(work.data());
    }
    state.SetLabel("4 x (fattal + softdetail)");
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void registerAll()
{
    // getenv is checked for null before strcmp, and only the exact value "1" enables the full set.
    const bool full = std::getenv("ZR_BENCH_FULL") && std::strcmp(std::getenv("ZR_BENCH_FULL"), "1") == 0;
    for (int threads : {1, 0})
        for (int size = 0; size < 2; ++size)
            for (int radius : {0, 5})
                for (int op = 0; op < int(std::size(operators)); ++op) {
                    // Leaves out only the 24 MP, one-thread, radius-0.05 combination.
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
            for (int radius : {0, 5}) {
                if (size == 1 && threads == 1 && radius == 5 && !full)
                    continue;
                for (int variant : {0, 1})
                    benchmark::RegisterBenchmark("IterativeToneMapping", IterativeToneMapping)
                        ->Args({variant, size, radius, threads})
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(size == 1 ? 1 : 3)
                        ->UseRealTime();
                benchmark::RegisterBenchmark("IterativePassesAlone", IterativePassesAlone)
                    ->Args({size, radius, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(size == 1 ? 1 : 3)
                    ->UseRealTime();
            }
    for (int threads : {1, 0})
        for (int size = 0; size < 2; ++size)
            for (int lum : {0, 1})
                for (int scales : {1, 3, 5}) {
                    // Unlike the loops above, this skips every 24 MP single-thread retinex case,
                    // because retinex has no radius argument.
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
    // Runs after Shutdown, once no benchmark can still read the UI values used by record.
    MP_UI_Release();
    return 0;
}
