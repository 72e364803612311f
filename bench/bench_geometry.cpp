// The geometry kernels beside a memcpy of the 144 MB RGB48 image in the same
// run: all fifteen at 6000 x 4000 (Rotate turned by 30 degrees), Rotate,
// Perspective and LensCorrection also at 1920 x 1080, and the engine's
// rotate-zoom transform for comparison; one thread and all threads.
#include "BenchKernelImage.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/pixels/MP_Resample.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
// One row per geometry kernel, turned into a parameter record by record().
struct Kernel
{
    const char* name;
    MP_KernelDriver driver;
    int combo;      // combo slot (area masks follow it, left empty)
    // Copied into value 0 of slots 0 to 3.
    float sliders[4];
    int position;   // slot of the centre, -1 none
};

// Settings that move pixels; Rotate at 30 degrees.
const Kernel kernels[] = {
    {"Offset", MP_calcPixelOffset, 2, {0.3f, 0.6f, 0, 0}, -1},
    {"Trapez", MP_calcPixelTrapez, 4, {0.3f, 0.6f, 0.4f, 0.7f}, -1},
    {"HorMirror", MP_calcPixelHorMirror, 2, {0.0f, 0, 0, 0}, 1},
    {"VerMirror", MP_calcPixelVerMirror, 2, {1.0f, 0, 0, 0}, 1},
    {"Horizon", MP_calcPixelHorizon, 3, {0.3f, 0.1f, 0, 0}, 2},
    {"Rotate", MP_calcPixelRotate, 4, {0.5f - 1.0f / 12.0f, 0.5f, 0.0f, 0}, 3},
    {"AddFrame", MP_calcPixelAddFrame, 2, {0.8f, 0, 0, 0}, 1},
    {"Perspective", MP_calcPixelPerspective, 4, {0.3f, 0.6f, 0.1f, 0}, 3},
    {"Scissor", MP_calcPixelScissor, 4, {0.3f, 0.6f, 0.1f, 0}, 3},
    {"Stretch", MP_calcPixelStretch, 4, {0.3f, 0.6f, 0.1f, 0}, 3},
    {"Magnet", MP_calcPixelMagnet, 4, {0.8f, 0.6f, 0.0f, 0}, 3},
    {"LensCorrection", MP_calcPixelLensCorrection, 2, {0.3f, 0, 0, 0}, 1},
    {"ChromaticMove", MP_calcPixelChromaticMove, 5, {0.3f, 1.0f, 0.0f, 0.0f}, 4},
    {"Airbag", MP_calcPixelAirbag, 3, {0.25f, 0.0f, 0, 0}, 2},
    {"Twirl", MP_calcPixelTwirl, 4, {0.5f, 0.7f, 0.0f, 0}, 3},
};

struct Size
{
    int w, h;
};
// Index 0 is 1920 x 1080 and index 1 is 6000 x 4000.
const Size sizes[] = {{1920, 1080}, {6000, 4000}};

// 0 selects all threads; any other value is the thread count.
int threadsOf(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }

std::unique_ptr<MP_Params> record(const Kernel& k)
{
    auto p = std::make_unique<MP_Params>();
    // Every other field stays zero.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    for (int i = 0; i < 4; ++i)
        p->p[i][0] = k.sliders[i];
    // Written after the sliders, so the centre wins where the slots meet: Rotate's slot 3 ends at
    // 0.5, not its fourth slider 0.
    if (k.position >= 0) {
        p->p[k.position][0] = 0.5f;
        p->p[k.position][1] = 0.5f;
    }
    // Written last, so it holds even where the slider loop touched the same slot.
    p->p[k.combo][1] = 100.0f;
    return p;
}

// Arguments: kernel, size, threads (0 = all).
void Geometry(benchmark::State& state)
{
    const Kernel& k = kernels[state.range(0)];
    const Size s = sizes[state.range(1)];
    benchStartEngine(threadsOf(state.range(2)));
    // A shared source image; only the output buffer belongs to this run.
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(k);
    for (auto _ : state) {
        // A non-zero return from the driver marks the run as failed.
        if (k.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.name);
    // Pixels per iteration in millions, reported as a rate.
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The engine's rotate-zoom transform by 30 degrees. Arguments: threads (0 = all).
void RotateZoom(benchmark::State& state)
{
    benchStartEngine(threadsOf(state.range(0)));
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    std::vector<uint16_t> out(img.size());
    for (auto _ : state) {
        // Uses the same first value as Rotate's table row, at 6000 x 4000 only.
        if (MP_MT_RotateZoomRGB48(6000, 4000, img.data(), out.data(), 0.5f - 1.0f / 12.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0)
            != 0)
            state.SkipWithError("transform failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void registerAll()
{
    // Registered first, so the memory bandwidth is measured in the same run as the kernels.
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    // One thread first, then all threads.
    for (int threads : {1, 0}) {
        // All fifteen kernels at size index 1, 6000 x 4000, with two iterations each.
        for (int k = 0; k < int(std::size(kernels)); ++k)
            benchmark::RegisterBenchmark("Geometry", Geometry)
                ->Args({k, 1, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2)
                ->UseRealTime();
        // Table rows 5, 7 and 11 are Rotate, Perspective and LensCorrection, at size index 0, 1920
        // x 1080, with the iteration count left to the library.
        for (int k : {5, 7, 11})
            benchmark::RegisterBenchmark("Geometry", Geometry)
                ->Args({k, 0, threads})
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark("RotateZoom", RotateZoom)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2)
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
    // Runs once, after every registered benchmark has finished.
    MP_UI_Release();
    return 0;
}
