// Channel gradation, tonal adjustment, the automatic black and white
// corrections and the luminance composites at 6000 x 4000 RGB48 with one and
// all threads, against a memcpy of the same image in the same run; beside
// them the sub-kernels the composites chain (their bound), FlattenLuminance's
// mask pass and HalfWeighedBW's 8-band histogram on their own.
#include "BenchColour24MP.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/colour/MP_ColourFrame.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
// Each entry pairs a report label and a driver with a function that writes the kernel's own values
// into a record already zeroed and defaulted by compositeRecord.
struct Kernel
{
    const char* name;
    MP_KernelDriver driver;
    void (*settings)(MP_Params&);
};

// Both ends of the curve stay at (0, 0) and (1, 1), and the four middle values are raised by lift.
// For example, lift 0.05 turns 0.2 into 0.25.
void setCurve(MP_Params& p, int slot, float lift)
{
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f + lift, 0.4f, 0.4f + lift, 0.6f, 0.6f + lift, 0.8f, 0.8f + lift,
                             1.0f, 1.0f};
    std::memcpy(p.p[slot], curve, sizeof curve);
}
// This writes the same 0 / 100 pair the plain records of the other colour benchmarks use. Each
// settings function calls it on the slot right after its own parameters, such as slot 3 after
// three curves.
void layer(MP_Params& p, int slot)
{
    p.p[slot][0] = 0.0f;
    p.p[slot][1] = 100.0f;
}
void channels(MP_Params& p)
{
    setCurve(p, 0, 0.05f);
    setCurve(p, 1, -0.03f);
    setCurve(p, 2, 0.02f);
    layer(p, 3);
}
void adjust(MP_Params& p)
{
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = float(i + 1) / 9.0f + (i == 3 ? 0.05f : 0.0f);
    layer(p, 8);
}
void spread(MP_Params& p)
{
    p.p[0][0] = 0.4f;
    layer(p, 1);
}
void correction(MP_Params& p)
{
    for (int i = 0; i < 8; ++i)
        p.p[i][0] = 0.5f;
    p.p[0][0] = 0.7f;
    p.p[2][0] = 0.3f;
    p.p[4][0] = 0.4f;
    p.p[6][0] = 0.6f;
    layer(p, 8);
}
void dynamic(MP_Params& p)
{
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.2f;
    layer(p, 2);
}
void flatten(MP_Params& p)
{
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.5f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
    layer(p, 4);
}
void gradation(MP_Params& p)
{
    setCurve(p, 0, 0.05f);
    layer(p, 1);
}
void stretch(MP_Params& p)
{
    // This overrides compositeRecord's lummax of 1.0. No layer slot is set here.
    p.lummin = 0.1f;
    p.lummax = 0.9f;
}
void lightShadow(MP_Params& p)
{
    p.p[0][0] = 1.0f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f;
    layer(p, 4);
}
void localContrast(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    // The kernel widths are computed from fields compositeRecord sets before calling the settings
    // function. That is why those fields come first there.
    MP_calcKernelWidths(250, &p);
    p.p[1][0] = 0.5f;
    setCurve(p, 2, 0.0f);
    layer(p, 3);
}
void intensity(MP_Params& p)
{
    p.p[0][0] = 0.0625f;
    // A flat curve at 1 over all six points.
    const float one[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(p.p[1], one, sizeof one);
    layer(p, 2);
}
void softDetail(MP_Params& p)
{
    p.p[0][0] = 0.2f;
    const float one[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(p.p[2], one, sizeof one);
    layer(p, 3);
}

// The order is relied on: BM_FlattenMaskPass uses index 9 (FlattenLuminance) and
// BM_HalfWeighedHistogram uses index 4 (HalfWeighedBW). Inserting or moving entries changes which
// record those benchmarks build.
const Kernel kernels[] = {
    {"ColorGradation", MP_calcPixelColorGradation, channels},
    {"LogColorGradation", MP_calcPixelLogColorGradation, channels},
    {"AdjustLuminance", MP_calcPixelAdjustLuminance, adjust},
    {"WeighedBW", MP_calcPixelWeighedBW, spread},
    {"HalfWeighedBW", MP_calcPixelHalfWeighedBW, spread},
    {"BWcorrection", MP_calcPixelBWcorrection, correction},
    {"ReduceFog", MP_calcPixelReduceFog, spread},
    {"DynamicLuminance", MP_calcPixelDynamicLuminance, dynamic},
    {"DoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, dynamic},
    {"FlattenLuminance", MP_calcPixelFlattenLuminance, flatten},
    {"HistogramEqualize", MP_calcPixelHistogramEqualize, spread},
    // The sub-kernels the composites chain.
    {"sub GradationLagrange", MP_calcPixelGradationLagrange, gradation},
    {"sub bwpoint", MP_calcPixelbwpoint, stretch},
    {"sub LightShadow", MP_calcPixelLightShadow, lightShadow},
    {"sub LocalContrast", MP_calcPixelLocalContrast, localContrast},
    {"sub ColorIntensity", MP_calcPixelColorIntensity, intensity},
    {"sub SoftDetail", MP_calcPixelSoftDetail, softDetail},
};
// There are 17 entries, so compositeArgs registers 34 runs.
constexpr int kernelCount = int(sizeof kernels / sizeof kernels[0]);

std::unique_ptr<MP_Params> compositeRecord(const Kernel& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->lummax = 1.0f;
    // The settings run last, so a kernel's values override the defaults above, as stretch does
    // with lummax.
    k.settings(*p);
    return p;
}

} // namespace

// Arguments: kernel index, threads (0 = all).
static void BM_Composite(benchmark::State& state)
{
    const Kernel& k = kernels[state.range(0)];
    benchStartEngine(colourBenchThreads(state.range(1)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    std::vector<uint16_t>& dst = colourBenchDestination();
    const auto p = compositeRecord(k);
    state.SetLabel(k.name);
    for (auto _ : state) {
        // Each driver runs on the shared 24 MP source and destination with the record built once
        // before the loop.
        benchmark::DoNotOptimize(k.driver(colourBenchWidth, colourBenchHeight, src.data(), dst.data(), 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

// FlattenLuminance's mask pass (49 reads per pixel) alone. Arguments: threads.
static void BM_FlattenMaskPass(benchmark::State& state)
{
    benchStartEngine(colourBenchThreads(state.range(0)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    const auto p = compositeRecord(kernels[9]);
    std::vector<uint16_t> flatness(size_t(colourBenchWidth) * colourBenchHeight), grey(flatness.size());
    for (auto _ : state) {
        // Each iteration starts a job as a driver would and hangs two one-value-per-pixel planes
        // on it. It then runs only the mask slice. Progress reporting is off, so no report is
        // timed.
        mp_colour::MP_KernelJobContext& c =
            mp_colour::beginJob(colourBenchWidth, colourBenchHeight, src.data(), colourBenchDestination().data(), p.get());
        c.further[0] = flatness.data();
        c.further[1] = grey.data();
        benchmark::DoNotOptimize(mp_colour::runRowPasses(MP_calcFlattenLuminanceMaskSlice, MP_ProgressCadence::Never));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

// HalfWeighedBW's histogram in its 8 bands alone. Arguments: threads.
static void BM_HalfWeighedHistogram(benchmark::State& state)
{
    benchStartEngine(colourBenchThreads(state.range(0)));
    const std::vector<uint16_t>& src = benchImage(colourBenchWidth, colourBenchHeight);
    const auto p = compositeRecord(kernels[4]);
    // There are 8 bands of 65536 uint32 bins, 2 MB in all. They are cleared inside the timed loop,
    // so the clearing counts as part of the histogram's cost.
    std::vector<uint32_t> histograms(size_t(8) * 65536);
    for (auto _ : state) {
        std::fill(histograms.begin(), histograms.end(), 0u);
        mp_colour::MP_KernelJobContext& c =
            mp_colour::beginJob(colourBenchWidth, colourBenchHeight, src.data(), colourBenchDestination().data(), p.get());
        c.work = histograms.data();
        // The 8 here matches the 8 bands allocated above.
        benchmark::DoNotOptimize(mp_colour::runSingleRound(MP_calcWeighedBWHistogramSlice, 8, false));
        benchmark::ClobberMemory();
    }
    colourBenchPixels(state);
}

static void compositeArgs(benchmark::internal::Benchmark* b)
{
    // Every kernel runs with one thread and with all threads, one run per pair.
    for (int k = 0; k < kernelCount; ++k)
        for (int threads : {1, 0})
            b->Args({k, threads});
}

BENCHMARK(BM_Composite)->Apply(compositeArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FlattenMaskPass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_HalfWeighedHistogram)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
