// The glow kernels at 1 MP and 6000 x 4000 on one and on all threads: the
// direction pass (footprint radius 12 at full size), the Kirlian glow, the
// soft Kirlian blur and liquify at their defaults, the transposition against
// a copy of the image, and the fixed-point atomic deposits of the tracers
// against plain float adds on one thread, beside a memcpy of the 144 MB image
// in the same run. Counters give megapixels (or deposits) per second.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
struct Size
{
    int w, h;
};
const Size sizes[] = {{1200, 850}, {6000, 4000}};

void perPixel(benchmark::State& state, Size s)
{
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The record as the kernel runner completes it at full size.
std::unique_ptr<MP_Params> glowRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 4.0f;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    MP_calcKernelWidths(12, p.get());
    return p;
}

void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }

// Arguments: size, threads (0 = all).
void DirectionPass(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> field(src.size());
    std::vector<float> lum(size_t(s.w) * s.h);
    auto p = glowRecord();
    mp_light::KernelFile& file = mp_light::glowFile();
    for (auto _ : state) {
        mp_light::beginJob(file, p.get(), s.w, s.h);
        mp_light::glowDirectionField(file, s.w, s.h, src.data(), lum.data(), field.data(), 12, 0, p.get());
        benchmark::DoNotOptimize(field.data());
    }
    perPixel(state, s);
}

// Arguments: kernel (0 Kirlian, 1 soft Kirlian, 2 liquify), size, threads (0 = all).
void GlowKernel(benchmark::State& state)
{
    const Size s = sizes[state.range(1)];
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = glowRecord();
    int (*driver)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*) = nullptr;
    switch (state.range(0)) {
    case 0:
        driver = MP_calcPixelKirlian;
        p->p[0][0] = 0.40f, p->p[1][0] = 0.50f, p->p[2][0] = 0.35f, p->p[3][0] = 1.0f, p->p[4][0] = 1.0f;
        p->p[5][0] = 0.5f, p->p[6][0] = 0.0f;
        p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
        p->p[8][1] = 100.0f;
        break;
    case 1:
        driver = MP_calcPixelSoftKirlian;
        p->p[0][0] = 0.40f, p->p[1][0] = 0.495f, p->p[2][0] = 0.25f, p->p[3][1] = 100.0f;
        break;
    default:
        driver = MP_calcPixelFluidKirlian;
        p->p[0][0] = 0.35f, p->p[1][0] = 0.748f, p->p[2][0] = 0.95f, p->p[3][1] = 100.0f;
        break;
    }
    for (auto _ : state) {
        driver(s.w, s.h, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state, s);
}

// Arguments: 0 transpose, 1 copy; threads (0 = all). At 6000 x 4000.
void Transpose(benchmark::State& state)
{
    const Size s = sizes[1];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    mp_light::KernelFile& file = mp_light::glowFile();
    mp_light::beginJob(file, nullptr, s.w, s.h);
    for (auto _ : state) {
        if (state.range(0) == 0)
            mp_light::glowTranspose(file, s.w, s.h, src.data(), out.data());
        else
            std::memcpy(out.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state, s);
}

// Argument: 0 fixed-point atomic deposits, 1 plain float adds. One thread,
// strokes of 200 steps walking right from random starts over 24 MP x 3.
void Deposits(benchmark::State& state)
{
    constexpr size_t values = size_t(6000) * 4000 * 3;
    constexpr int strokes = 20000, steps = 200;
    std::mt19937 rng(7);
    std::vector<size_t> starts(strokes);
    for (size_t& s : starts)
        s = (rng() % (values / 3 - steps)) * 3;
    mp_light::GlowDeposits fixed;
    std::vector<float> plain;
    if (state.range(0) == 0)
        fixed.allocate(values);
    else
        plain.assign(values, 0.0f);
    for (auto _ : state) {
        for (size_t s : starts) {
            float P = 0.02f;
            for (int k = 0; k < steps; ++k, P *= 0.995f)
                for (size_t c = 0; c < 3; ++c) {
                    const size_t i = s + size_t(k) * 3 + c;
                    if (state.range(0) == 0)
                        fixed.add(i, 0.5f * P);
                    else
                        plain[i] += 0.5f * P;
                }
        }
        benchmark::ClobberMemory();
    }
    state.counters["deposits/s"] =
        benchmark::Counter(double(strokes) * steps * 3, benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectionPass)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GlowKernel)->ArgsProduct({{0, 1, 2}, {0}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GlowKernel)
    ->ArgsProduct({{0, 1, 2}, {1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(Transpose)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Deposits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
