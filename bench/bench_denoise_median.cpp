// The 3 x 3 median at 6000 x 4000 on the CPU with one and all threads and on
// the OpenCL CPU device (PoCL), gap-fill at three passes and min-max at 1 MP
// and 24 MP, against a memcpy of the 24 MP image (144 MB) in the same run.
// The median removes hot pixels on every exposure's preparation.
#include "BenchKernelImage.h"
#include "BenchPocl.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"
#include "engine/kernels/denoise/MP_DenoiseMedian.h"
#include "engine/opencl/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
struct MedianBenchCase
{
    const char* name;
    MP_KernelDriver driver;
    int w, h;
    int threads; // 0: all
};
const MedianBenchCase medianCases[] = {
    {"Median 24MP 1 thread", MP_calcPixelDeNoiseMedian, 6000, 4000, 1},
    {"Median 24MP", MP_calcPixelDeNoiseMedian, 6000, 4000, 0},
    {"Gapfill 3 passes 1MP", MP_calcPixelDeNoiseGapfill, 1200, 850, 0},
    {"Gapfill 3 passes 24MP", MP_calcPixelDeNoiseGapfill, 6000, 4000, 0},
    {"MinMax 1MP", MP_calcPixelDeNoiseMinMax, 1200, 850, 0},
    {"MinMax 24MP", MP_calcPixelDeNoiseMinMax, 6000, 4000, 0},
};

std::vector<uint16_t>& medianOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

// Median and min-max: strength .5, the spline at 1, layer 0 at 100 %;
// gap-fill: threshold .25, three passes, smoothing .5.
std::unique_ptr<MP_Params> medianRecord(bool gapfill)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    const int spline = gapfill ? 3 : 1;
    for (int k = 0; k < 6; ++k) {
        p->p[spline][2 * k] = 0.2f * float(k);
        p->p[spline][2 * k + 1] = 1.0f;
    }
    if (gapfill) {
        p->p[0][0] = 0.25f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.5f;
        p->p[4][1] = 100.0f;
    } else {
        p->p[0][0] = 0.5f;
        p->p[2][1] = 100.0f;
    }
    return p;
}

void MedianFamily(benchmark::State& state)
{
    const MedianBenchCase& k = medianCases[state.range(0)];
    benchStartEngine(k.threads == 0 ? benchAllThreads() : k.threads);
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(k.w, k.h);
    std::vector<uint16_t>& out = medianOutput(img.size());
    const auto p = medianRecord(k.driver == MP_calcPixelDeNoiseGapfill);
    // One call first: the scratch buffer and the output are faulted in
    // before the clock runs, as they are for every call after an image's first.
    k.driver(k.w, k.h, img.data(), out.data(), 6, 6, p.get());
    for (auto _ : state) {
        if (k.driver(k.w, k.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.name);
    state.counters["MP/s"] =
        benchmark::Counter(double(k.w) * k.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void MedianPocl(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    auto p = medianRecord(false);
    benchOnPocl(state, "MP_calcPixelDeNoiseMedian", 6000, 4000, img, medianOutput(img.size()), p.get(),
                "Median 24MP PoCL");
}

void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    std::vector<uint16_t>& out = medianOutput(img.size());
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int k = 0; k < int(std::size(medianCases)); ++k)
        benchmark::RegisterBenchmark("MedianFamily", MedianFamily)
            ->Arg(k)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0)
            ->UseRealTime();
    benchmark::RegisterBenchmark("MedianPocl", MedianPocl)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
