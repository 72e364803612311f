// The luminance contrast and the two relief kernels (light tuner, photo
// reflector) on the CPU at 6000 x 4000 RGB48 and at 1 MP, one thread and all
// threads, beside the 144 MB memcpy of the same run. The contrast is also
// given in its three parts: the plane pass, the box blur (three passes of
// its "Details" box) and the per-pixel result pass. The relief runs report
// the footprint samples a pixel visits. No peer library is linked here.
#include "BenchColourRecord.h"
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The contrast at its defaults: strength, details and brightness 0.5, a
// mask curve of 1, layer at 100 %.
std::unique_ptr<MP_Params> contrastRecord()
{
    auto p = colourBenchRecord();
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * float(i);
        p->p[3][2 * i + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    return p;
}

void pixels(benchmark::State& state, int w, int h)
{
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: width, height, threads (0 = all); part 0 whole, 1 plane, 2 blur, 3 result.
void LuminanceContrast(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    const std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size(), 1);
    std::vector<int16_t> plane(size_t(w) * h);
    auto p = contrastRecord();
    // One whole run fills the tables the result pass reads.
    MP_calcPixelLuminanceContrast(w, h, img.data(), out.data(), 6, 6, p.get());
    const int kb = 2 * int(float(std::max(w, h)) * (0.5f + 0.001f) * 0.125f);
    const int part = int(state.range(3));
    for (auto _ : state) {
        if (part == 0) {
            MP_calcPixelLuminanceContrast(w, h, img.data(), out.data(), 6, 6, p.get());
        } else if (part == 2) {
            MP_MT_BlurShortBuffer(kb, 3, w, h, plane.data(), plane.data(), 2, 2);
        } else {
            mp_colour::MP_KernelJobContext& c = mp_colour::beginJob(w, h, out.data(), out.data(), p.get());
            c.values.lumContrast.strength = 0.5f;
            c.values.lumContrast.screen = 0.70710677f;
            c.values.lumContrast.inverted = 1;
            c.work = plane.data();
            mp_colour::runRowPasses(part == 1 ? MP_calcLuminanceContrastPlaneSlice : MP_calcLuminanceContrastSlice,
                                    MP_ProgressCadence::Never);
        }
        benchmark::DoNotOptimize(out.data());
    }
    static const char* const labels[] = {"whole", "plane", "blur", "result pass"};
    state.SetLabel(labels[part]);
    pixels(state, w, h);
}

// Arguments: width, height, threads (0 = all), K; kernel 0 light tuner, 1 reflector.
void Relief(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1)), K = int(state.range(3));
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    const std::vector<uint16_t>& img = benchEdgeImage(w, h);
    std::vector<uint16_t> out(img.size(), 1);
    auto p = colourBenchRecord();
    const bool tuner = state.range(4) == 0;
    if (tuner) {
        p->unit_kernel_multiplier = 1.0f;
        p->p[0][0] = (float(K) + 0.5f) / 50.0f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.4f;
        p->p[3][1] = 100.0f;
    } else {
        p->unit_kernel_multiplier = (float(K) + 0.5f) / 25.0f;
        p->p[0][0] = p->p[0][1] = 0.25f;
        p->p[1][2] = p->p[1][3] = 0.9f;
        p->p[1][4] = 0.6f;
        p->p[2][1] = 100.0f;
    }
    MP_calcKernelWidths(K, p.get());
    double samples = 0.0;
    for (int ky = -K; ky <= K; ++ky)
        samples += 2.0 * p->lx[500 + ky] + 1.0;
    const auto driver = tuner ? MP_calcPixelLightTuner : MP_calcPixelAddReflector;
    for (auto _ : state) {
        driver(w, h, img.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(tuner ? "light tuner" : "reflector");
    state.counters["samples/px"] = samples;
    pixels(state, w, h);
}

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LuminanceContrast)
    ->ArgsProduct({{6000}, {4000}, {1, 0}, {0, 1, 2, 3}})
    ->Args({1000, 1000, 1, 0})
    ->Args({1000, 1000, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Relief)
    ->Args({1000, 1000, 1, 12, 0})
    ->Args({1000, 1000, 0, 12, 0})
    ->Args({6000, 4000, 0, 12, 0})
    ->Args({6000, 4000, 0, 25, 0})
    ->Args({1000, 1000, 1, 12, 1})
    ->Args({1000, 1000, 0, 12, 1})
    ->Args({6000, 4000, 0, 12, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Relief)
    ->Args({6000, 4000, 1, 12, 0})
    ->Args({6000, 4000, 1, 25, 0})
    ->Args({6000, 4000, 1, 12, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
