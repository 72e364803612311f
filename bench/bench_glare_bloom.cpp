// Veiling glare, local contour, colour contrast, image bloom and neon light
// at 6000 x 4000 with one and all threads, against the 144 MB memcpy in the
// same run: each at its default and the footprint kernels also at k = 4 with
// loop step 1. Counters: megapixels per second and footprint samples per
// pixel. Neon's plane blur is timed alone beside the whole kernel, so the
// colour-match and main passes are the difference.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
// The 6000 x 4000 size is 24 megapixels, so each timed call counts 24 MP in the MP/s counter, and
// the 6-byte RGB48 image is 144 MB, the size of the memcpy reference.
constexpr int kW = 6000, kH = 4000;

// One timed row: label goes into the report, name is looked up for the kernel's loop-step factor,
// and driver is the call in the timed loop. A negative radius selects the neon branch of the
// record and suppresses the samples counter. stepOne swaps the UI loop-step settings for fixed
// values.
struct GlareCase
{
    const char* label;
    const char* name;
    MP_KernelDriver driver;
    float radius;   // slider position; -1 for neon
    float strength; // p1
    int spline;     // spline slot (-1: none)
    int combo;
    bool stepOne;
};
const GlareCase glareCases[] = {
    {"VeilingGlare defaults", "MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 0.75f, 0.5f, 2, 3, false},
    {"VeilingGlare k 4 step 1", "MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 4.5f / 500.0f, 0.5f, 2, 3, true},
    {"LocalContour defaults", "MP_calcPixelLocalContour", MP_calcPixelLocalContour, 0.2f, 0.75f, 2, 3, false},
    {"LocalContour k 4 step 1", "MP_calcPixelLocalContour", MP_calcPixelLocalContour, 4.5f / 500.0f, 0.75f, 2, 3, true},
    {"ColorContrast defaults", "MP_calcPixelColorContrast", MP_calcPixelColorContrast, 0.5f, 0.5f, 2, 3, false},
    {"ColorContrast k 4 step 1", "MP_calcPixelColorContrast", MP_calcPixelColorContrast, 4.5f / 500.0f, 0.5f, 2, 3,
     true},
    {"ImageBloom defaults", "MP_calcPixelImageBloom", MP_calcPixelImageBloom, 0.5f, 0.5f, 3, 4, false},
    {"ImageBloom k 4 step 1", "MP_calcPixelImageBloom", MP_calcPixelImageBloom, 4.5f / 500.0f, 0.5f, 3, 4, true},
    {"NeonLight defaults", "MP_calcPixelNeonLight", MP_calcPixelNeonLight, -1.0f, 0.5f, -1, 4, false},
};

// Builds the parameter record for one case. The struct is zeroed first, so every slot the case
// does not set reads as zero.
std::unique_ptr<MP_Params> glareBenchRecord(const GlareCase& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    // Rows without stepOne take the UI multiplier, loop step and loop-step multiplier. The
    // multiplier is further scaled by the kernel's own factor and 17.5.
    p->unit_kernel_multiplier = k.stepOne ? 1.0f : MP_UI_GetUnitKernelMultiplier();
    p->loopstep = k.stepOne ? 1 : MP_UI_GetLoopstep();
    p->cpu_loopstep_mulitplier =
        k.stepOne ? 1000.0f : MP_getKernelLoopstepFactor(k.name) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    if (k.radius < 0.0f) { // neon: strength, softness, darkening, tone
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.1f;
        p->p[3][2] = 1.0f, p->p[3][3] = 0.2f, p->p[3][4] = 0.2f;
    } else {
        p->p[0][0] = k.radius;
        p->p[1][0] = k.strength;
        // Only the rows with spline slot 3, the ImageBloom ones, also set p[2][0].
        if (k.spline == 3)
            p->p[2][0] = 0.387097f;
        // The spline slot gets six points at x = 0, 0.2, ... 1.0, each with y = 1.
        for (int i = 0; i < 6; ++i) {
            p->p[k.spline][2 * i] = 0.2f * float(i);
            p->p[k.spline][2 * i + 1] = 1.0f;
        }
        // Widths are computed from the pixel radius, which is at least 1. For VeilingGlare
        // defaults that is 0.75 * 500 * the UI multiplier. For the step-one rows it is int(4.5) =
        // 4.
        MP_calcKernelWidths(std::max(1, int(k.radius * 500.0f * p->unit_kernel_multiplier)), p.get());
    }
    // The combo slot's second entry is set to 100 for every case, neon included.
    p->p[k.combo][1] = 100.0f;
    return p;
}

// Footprint samples per interior pixel: rows -k..k and columns -lx..lx in steps of s.
double footprintSamples(const MP_Params& p)
{
    // The pixel radius is capped at 500, for example int(4.5 / 500 * 500 * 1 * 1) = 4.
    int k = std::min(500, int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int s = std::max(1, MP_calcLoopstep(p.loopstep, k, p.cpu_loopstep_mulitplier));
    // k is rounded down to a multiple of the step and kept at least 1. For example, k = 10 with s
    // = 3 gives 9.
    k = std::max(1, k - k % s);
    double n = 0;
    // lx is indexed with an offset of 500, so ky from -500 to 500 maps to 0 to 1000. Each row adds
    // 2 * (half-width / s) + 1 columns, the half-width clamped to 0..500. If every entry were 4
    // with s = 1, nine rows of nine give 81.
    for (int ky = -k; ky <= k; ky += s)
        n += double(2 * (std::clamp(int(p.lx[ky + 500]), 0, 500) / s) + 1);
    return n;
}

std::vector<uint16_t>& glareOutput(size_t n)
{
    // The static buffer is shared by every case, so the 144 MB output is only reallocated, and
    // zeroed, when the image size changes.
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Arguments: case, threads (0 = all).
void GlareKernels(benchmark::State& state)
{
    const GlareCase& k = glareCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchEdgeImage(kW, kH);
    std::vector<uint16_t>& out = glareOutput(img.size());
    const auto p = glareBenchRecord(k);
    for (auto _ : state) {
        // A nonzero return marks the run as failed, but the loop still runs to its set iteration
        // count.
        if (k.driver(kW, kH, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    // Neon has no footprint radius, so it reports only MP/s.
    if (k.radius >= 0.0f)
        state.counters["samples/px"] = footprintSamples(*p);
}

// Neon's plane blur alone: two passes of the default size on a 16-bit plane.
void NeonPlaneBlur(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    MP_UI_SetVerbose(0);
    std::vector<int16_t> plane(size_t(kW) * kH);
    // Values stay in 0..32767, which fits int16_t.
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = int16_t((i * 7919) % 32768);
    // The blur size is max(6000, 4000) * 0.075 * 0.48 - 1 = 215, never below 2.
    const int v = int(std::max(float(std::max(kW, kH)) * (0.5f * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f));
    for (auto _ : state) {
        // The blur is applied in place, so each iteration blurs the previous iteration's result.
        if (MP_MT_BlurShortBuffer(v, 2, kW, kH, plane.data(), plane.data(), 2, 2) != 0)
            state.SkipWithError("blur failed");
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetLabel("NeonLight plane blur");
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1}) {
        // Each glare case runs exactly one iteration at 24 MP.
        for (int k = 0; k < int(std::size(glareCases)); ++k)
            benchmark::RegisterBenchmark("GlareBloom", GlareKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        benchmark::RegisterBenchmark("NeonPlaneBlur", NeonPlaneBlur)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
    // The memcpy is registered again at the end, so the reference is timed both before and after
    // the kernels in the same run.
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
