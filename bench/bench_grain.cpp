// The grain kernels and dithering on the CPU beside a memcpy of the 144 MB
// image in the same run: the seven grain kernels at their catalogue defaults
// (fractal grain with N = 25) at 6000 x 4000, AddGrain, FractalGrain and
// AnalogGrain also at 1920 x 1080 (frames per second), one thread and all
// threads; AddGrain's noise pass, plane blur and plain main pass timed alone;
// DitherFS (single-threaded by nature) at 6000 x 4000.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurFrame.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/blur/MP_GrainPixel.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

// One grain kernel: splineSlot receives a flat curve and comboSlot's second entry is set to 100 by
// record.
struct GrainRow
{
    const char* name;
    Driver driver;
    int splineSlot, comboSlot;
};
// Only indices 0, 1 and 4 (AddGrain, FractalGrain, AnalogGrain) are also registered at 1920 x
// 1080.
const GrainRow grains[] = {
    {"AddGrain", MP_calcPixelAddGrain, 2, 3},
    {"FractalGrain", MP_calcPixelFractalGrain, 3, 4},
    {"FractalHSVGrain", MP_calcPixelFractalHSVGrain, 3, 4},
    {"FractalHSLGrain", MP_calcPixelFractalHSLGrain, 3, 4},
    {"AnalogGrain", MP_calcPixelAnalogGrain, 4, 6},
    {"AnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 4, 6},
    {"AnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 4, 6},
};

struct Size
{
    int w, h;
};
const Size sizes[] = {{6000, 4000}, {1920, 1080}};

// Builds the zeroed record for one grain row. The branch is chosen by driver for AddGrain, by
// spline slot 3 for the three fractal rows, and otherwise for the analog rows.
std::unique_ptr<MP_Params> record(const GrainRow& g)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    // Catalogue defaults: AddGrain 0.5 / 0.1; fractal ISO 0.125, Zufall 0.5,
    // N = 25; analog slot 900, ISO 0.125, size 0.251, Zufall 0.5, white tint.
    if (g.driver == MP_calcPixelAddGrain) {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.1f;
    } else if (g.splineSlot == 3) {
        p->p[0][0] = 0.125f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
    } else {
        p->p[1][0] = 0.125f;
        p->p[2][0] = 0.251f;
        p->p[3][0] = 0.5f;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
    }
    // The curve runs through x = 0, 0.2, ... 1.0 with y = 1 at each point.
    for (int i = 0; i < 6; ++i) {
        p->p[g.splineSlot][2 * i] = 0.2f * float(i);
        p->p[g.splineSlot][2 * i + 1] = 1.0f;
    }
    p->p[g.comboSlot][1] = 100.0f;
    return p;
}

// A 64 x 64 RGB48 grain texture in slot 900.
void ensureTexture()
{
    // Grain calls this before every run, so the texture is allocated and filled only the first
    // time.
    if (MP_UI_GetTextureData(900))
        return;
    MP_UI_AllocTexture(900, 64, 64, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(900));
    for (int i = 0; i < 64 * 64 * 3; ++i)
        t[i] = uint16_t((i * 7919) % 65536);
}

// Arguments: kernel, size, threads (0 = all).
void Grain(benchmark::State& state)
{
    const GrainRow& g = grains[state.range(0)];
    const Size s = sizes[state.range(1)];
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    ensureTexture();
    std::vector<uint16_t>& img = benchEdgeImage(s.w, s.h);
    // The static output buffer is shared by all runs and resized to the current image, so the 144
    // MB buffer is not rebuilt per run.
    static std::vector<uint16_t> out;
    out.resize(img.size());
    const auto p = record(g);
    for (auto _ : state) {
        if (g.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    // A value of 1 per iteration, reported as a rate, gives iterations per second, that is, whole
    // images per second.
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(g.name);
}

// AddGrain's passes alone at 6000 x 4000 (argument: 0 noise, 1 blur, 2 plain main pass; threads).
void AddGrainPass(benchmark::State& state)
{
    const int W = 6000, H = 4000;
    const int threads = state.range(1) == 0 ? benchAllThreads() : int(state.range(1));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchEdgeImage(W, H);
    static std::vector<uint16_t> out;
    out.resize(img.size());
    std::vector<int16_t> noise(size_t(W) * H);
    const auto p = record(grains[0]);
    // One full AddGrain call runs untimed before the context is built, so that first call stays
    // out of the timed passes.
    MP_calcPixelAddGrain(W, H, img.data(), out.data(), 6, 6, p.get()); // the tables
    mp_blur::MP_KernelContext c;
    c.width = W;
    c.height = H;
    c.source = img.data();
    c.destination = out.data();
    // The amplitude uses the same 0.5 that record stores in p[0][0] for AddGrain.
    c.amplitude = mp_blur::addGrainAmplitude(W, H, 0.5f);
    c.seed = MP_RANDOM_KERNEL_SEED;
    c.noise = noise.data();
    mp_blur::grainWeights(p.get(), c.grainWeights);
    TaskFuncParams job = mp_blur::jobFor(c, p.get());
    // The blur size is 6000 * 0.005 * 0.48 - 1 = 13.4, truncated to 13 when passed, never below 1.
    const float ks = std::max(float(W) * (0.1f * 0.05f) * 0.48f - 1.0f, 1.0f);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            // The noise rows run over all H rows on the benchmark's thread count, with no progress
            // reports.
            MP_MT_RunPasses(MP_calcPixelAddGrain_NoiseRows, &job, H, threads, MP_ProgressCadence::Never);
            break;
        case 1:
            // The noise plane is blurred in place with three passes, so later iterations blur
            // already blurred noise.
            MP_MT_BlurShortBuffer(int(ks), 3, W, H, noise.data(), noise.data(), 2, 2);
            break;
        default:
            MP_MT_RunPasses(MP_calcPixelAddGrain_Plain, &job, H, threads, MP_ProgressCadence::Never);
        }
        benchmark::DoNotOptimize(out.data());
    }
    // The label array is indexed by the pass argument, 0 to 2.
    static const char* names[] = {"noise", "blur", "plain main pass"};
    state.SetLabel(names[state.range(0)]);
}

// DitherFS on the 6000 x 4000 image, starting from AddGrain's record with its spline and combo
// slots left in place.
void Dither(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchEdgeImage(6000, 4000);
    static std::vector<uint16_t> out;
    auto p = record(grains[0]);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f;
    // p[1][0] is zeroed and p[1][1] is set to 100, on top of the values AddGrain's record already
    // set.
    p->p[1][1] = 100.0f;
    for (auto _ : state) {
        // The kernel writes in place into out, so the input is copied back with timing paused, and
        // every iteration starts from the same picture.
        state.PauseTiming();
        out = img;
        state.ResumeTiming();
        if (MP_calcPixelDitherFS(6000, 4000, out.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1}) {
        for (int kernel = 0; kernel < 7; ++kernel)
            for (int size = 0; size < 2; ++size) {
                // The 1920 x 1080 size is skipped for every kernel except 0, 1 and 4.
                if (size == 1 && kernel != 0 && kernel != 1 && kernel != 4)
                    continue;
                benchmark::RegisterBenchmark("Grain", Grain)
                    ->Args({kernel, size, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(size == 0 ? 2 : 5)
                    ->UseRealTime();
            }
        for (int pass = 0; pass < 3; ++pass)
            benchmark::RegisterBenchmark("AddGrainPass", AddGrainPass)
                ->Args({pass, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3)
                ->UseRealTime();
    }
    // Registered once, outside the thread loop, since the engine is always started with all
    // threads here.
    benchmark::RegisterBenchmark("DitherFS", Dither)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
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
