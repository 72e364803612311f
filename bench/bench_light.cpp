// The time of day kernel at the 1 MP preview and at 6000 x 4000, the water
// reflection, the rainbow and the lens flare and glow at 1920 x 1080 and
// 6000 x 4000, on one and on all threads, and the effect-blend pass the scene
// kernels end with at 24 MP without and with four area masks, beside a memcpy
// of the 144 MB image in the same run. Counters give megapixels per second.
#include "BenchEngine.h"

#include "engine/core/MP_Kernel.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/steps/MP_EffectBlend.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {
// Width and height of a benchmark image, in pixels.
struct Size
{
    int w, h;
};
// Indexed by the first benchmark argument: 0 is the 1200 x 850 preview, 1 the full 6000 x 4000.
const Size sizes[] = {{1200, 850}, {6000, 4000}};
constexpr Size big = {6000, 4000};

// Returns a cached interleaved RGB image of 16-bit values. There are two slots, chosen by seed &
// 1, so seeds 0 and 1 can be held side by side, as source and effect in EffectBlend24MP. A slot is
// rebuilt only when the requested size differs from the size it last made. Asking slot 0 for 1200
// x 850 after 6000 x 4000 refills the same vector.
const std::vector<uint16_t>& photo(int seed, int w, int h)
{
    static std::vector<uint16_t> images[2];
    static Size made[2] = {};
    std::vector<uint16_t>& img = images[seed & 1];
    if (made[seed & 1].w != w || made[seed & 1].h != h) {
        img.resize(size_t(w) * size_t(h) * 3);
        // Seeded with seed + 1, so each slot's noise is the same from run to run; seed 0 uses 1.
        std::mt19937 rng(unsigned(seed) + 1u);
        // Each value is a horizontal ramp below 30000, plus a vertical ramp below 25000, plus 4000
        // per channel, plus noise of 0 to 2047. The largest sum is 29999 + 24999 + 8000 + 2047 =
        // 65045, so the 16-bit mask never wraps a value.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * w + x) * 3 + c] =
                        uint16_t((x * 30000 / w + y * 25000 / h + c * 4000 + int(rng() & 2047)) & 0xffff);
        // Recording the size after filling lets the next call at the same size return at once.
        made[seed & 1] = {w, h};
    }
    return img;
}

// The counter holds megapixels per iteration and is marked as an iteration-invariant rate, so the
// report is megapixels per second; 24 MP in 100 ms shows 240 MP/s.
void perPixel(benchmark::State& state, Size s)
{
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The bandwidth baseline: 6000 x 4000 x 3 values of 2 bytes is 144,000,000 bytes per copy.
void Memcpy144MB(benchmark::State& state)
{
    const std::vector<uint16_t>& src = photo(0, big.w, big.h);
    // Filling with 1 touches every page before timing, so first-touch faults stay out of the first
    // iteration.
    std::vector<uint16_t> dst(src.size(), 1);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}

// Arguments: size, threads (0 = all).
void Daytime(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = photo(0, s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = std::make_unique<MP_Params>();
    // The whole record is zeroed, so every field the kernel reads but this code does not set is 0.
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = 0.3f;
    // Six x, y pairs, with x from 0 to 1 in steps of 0.2, copied into p[1] as a curve.
    const float spline[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.4f};
    std::memcpy(p->p[1], spline, sizeof spline);
    p->p[2][1] = 100.0f;
    for (auto _ : state) {
        // On a failed call SkipWithError marks the run as failed, so its time is not reported as a
        // result.
        if (MP_calcPixelDaytime(s.w, s.h, src.data(), out.data(), 6, 6, p.get()) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    perPixel(state, s);
}

// The video-sized scene kernels: 1920 x 1080 and 6000 x 4000.
const Size videoSizes[] = {{1920, 1080}, {6000, 4000}};

// Arguments: size, threads (0 = all); the kernel at its catalogue defaults.
void runSceneKernel(benchmark::State& state, MP_KernelDriver driver, void (*defaults)(MP_Params&))
{
    const Size s = videoSizes[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = photo(0, s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    // The record is zeroed first; the callback then sets only the kernel's own parameters.
    defaults(*p);
    for (auto _ : state) {
        if (driver(s.w, s.h, src.data(), out.data(), 6, 6, p.get()) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    perPixel(state, s);
}

void Reflection(benchmark::State& state)
{
    // A lambda with no captures converts to the plain function pointer that runSceneKernel takes.
    runSceneKernel(state, MP_calcPixelReflection, [](MP_Params& p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.25f;
        p.p[2][0] = 0.25f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][1] = 100.0f;
    });
}

void Rainbow(benchmark::State& state)
{
    runSceneKernel(state, MP_calcPixelRegenbogen, [](MP_Params& p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.4f;
        p.p[3][0] = 0.1f;
        p.p[4][0] = 0.9f;
        p.p[5][0] = 0.5f;
        p.p[5][1] = 0.5f;
        p.p[6][1] = 100.0f;
    });
}

// Shared by the flare and the glow, which differ only in the seven values passed in.
void lensDefaults(MP_Params& p, float rays, float strength, float x, float y, float r, float g, float b)
{
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = rays;
    p.p[4][0] = strength;
    p.p[5][0] = x;
    p.p[5][1] = y;
    p.p[6][2] = r;
    p.p[6][3] = g;
    p.p[6][4] = b;
    p.p[7][1] = 100.0f;
}

void LensFlare(benchmark::State& state)
{
    runSceneKernel(state, MP_calcPixelLensFlare,
                   [](MP_Params& p) { lensDefaults(p, 0.15f, 0.2f, 0.75f, 0.35f, 1.0f, 1.0f, 1.0f); });
}

void LensGlow(benchmark::State& state)
{
    runSceneKernel(state, MP_calcPixelLensGlow,
                   [](MP_Params& p) { lensDefaults(p, 0.2f, 0.3f, 0.5f, 0.5f, 0.9f, 0.9f, 0.7f); });
}

// Argument: area-mask sets (0 or 4); mode 0 at 70 %, all threads.
void EffectBlend24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = photo(0, big.w, big.h);
    const std::vector<uint16_t>& eff = photo(1, big.w, big.h);
    std::vector<uint16_t> dst(src.size(), 1);
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    // The blend amount: mode 0 at 70 %, as the comment above the function states.
    p->p[1][1] = 70.0f;
    // Four area-mask sets of eight floats each. Set i is copied to p[2] + 8 * i, so an argument of
    // 4 fills 32 floats.
    const float sets[4][8] = {{1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f},
                              {1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f},
                              {2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f},
                              {1, 0.1f, 0.4f, 0.1f, 0.9f, 1.0f, 0.1f, 0.5f}};
    const int masks = int(state.range(0));
    for (int i = 0; i < masks; ++i)
        std::memcpy(p->p[2] + 8 * i, sets[i], sizeof sets[i]);
    // The mask count; 0 runs the pass with no area masks.
    p->geometry_needed = masks;
    MP_BlendImages im;
    im.source = src.data();
    im.effect = eff.data();
    im.destination = dst.data();
    for (auto _ : state) {
        if (MP_calcEffectBlendSlice2(big.w, big.h, im, p.get(), 1) != MP_SUCCESS)
            state.SkipWithError("blend failed");
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}
} // namespace

// The copy runs first and again last, so drift in memory bandwidth over the run shows against the
// kernels.
BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
// Arguments are {size index, threads}: one thread and all threads at each size.
BENCHMARK(Daytime)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Reflection)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Rainbow)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LensFlare)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LensGlow)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(EffectBlend24MP)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Memcpy144MB)->Name("Memcpy144MB/again")->Unit(benchmark::kMillisecond)->UseRealTime();

// A custom main is used so that MP_UI_Release runs once, after every benchmark has finished.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
