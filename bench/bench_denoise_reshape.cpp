// Erosion, Doppler, motion-blur reduction and artefact reduction at 6000 x
// 4000 with one and all threads, against a memcpy of the image (144 MB) in
// the same run: erosion at radius 0.3 (four passes), Doppler at r 3 and 10,
// motion blur with the default line and with 500 samples, artefact reduction
// at "Streuung" 0.3 and 1 with its sequential second pass timed apart (as the
// pass alone: the kernel at "Streuung" 0, whose first pass is one 3 x 3 box,
// is nearly all second pass). Counters: megapixels per second and samples per
// pixel.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseReshape.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int kReshapeW = 6000, kReshapeH = 4000;

struct ReshapeBenchCase
{
    const char* label;
    MP_KernelDriver driver;
    float p0, p1, p2;
    double samples; // per pixel
};
const ReshapeBenchCase reshapeCases[] = {
    {"Erode radius 0.3 (4 passes)", MP_calcPixelErode, 0.3f, 0.75f, 0.0f, 4 * 9.0},
    {"Doppler r 3", MP_calcPixelDoppler, 0.223f, 0.3f, 0.0f, 49.0},
    {"Doppler r 10", MP_calcPixelDoppler, 1.0f, 0.3f, 0.0f, 441.0},
    {"DirSharpen default line", MP_calcPixelDirSharpen, 0.5f, 0.0f, 0.0f, 0.0},
    {"DirSharpen 500 samples", MP_calcPixelDirSharpen, 0.5f, 1.0f, 0.0f, 500.0},
    {"RemoveArtifacts Streuung 0.3", MP_calcPixelRemoveArtifacts, 0.3f, 0.3f, 0.0f, 1 + 9 + 49 + 64.0},
    {"RemoveArtifacts Streuung 1", MP_calcPixelRemoveArtifacts, 0.3f, 1.0f, 0.0f, 1 + 9 + 49 + 64 * 7.0},
    {"RemoveArtifacts Streuung 0 (second pass)", MP_calcPixelRemoveArtifacts, 0.3f, 0.0f, 0.0f, 1 + 9.0},
};

std::vector<uint16_t>& reshapeOutput(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

std::unique_ptr<MP_Params> reshapeBenchRecord(const ReshapeBenchCase& k)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = k.p0;
    p->p[1][0] = k.p1;
    if (k.driver == MP_calcPixelDirSharpen) {
        // The default line, or a horizontal one of 2400 pixels (a 600-pixel segment: n = 500, k = 1).
        p->p[1][0] = k.p1 > 0.5f ? 0.3f : 0.4f;
        p->p[1][1] = k.p1 > 0.5f ? 0.5f : 0.55f;
        p->p[1][2] = k.p1 > 0.5f ? 0.7f : 0.6f;
        p->p[1][3] = k.p1 > 0.5f ? 0.5f : 0.45f;
    }
    if (k.driver == MP_calcPixelRemoveArtifacts) {
        p->p[2][0] = k.p2;
    } else {
        for (int i = 0; i < 6; ++i) {
            p->p[2][2 * i] = 0.2f * float(i);
            p->p[2][2 * i + 1] = 1.0f;
        }
    }
    p->p[3][1] = 100.0f;
    return p;
}

void ReshapeKernels(benchmark::State& state)
{
    const ReshapeBenchCase& k = reshapeCases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(kReshapeW, kReshapeH);
    std::vector<uint16_t>& out = reshapeOutput(img.size());
    const auto p = reshapeBenchRecord(k);
    k.driver(kReshapeW, kReshapeH, img.data(), out.data(), 6, 6, p.get()); // buffers faulted in before the clock
    for (auto _ : state) {
        if (k.driver(kReshapeW, kReshapeH, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    state.counters["MP/s"] =
        benchmark::Counter(double(kReshapeW) * kReshapeH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    double samples = k.samples;
    if (k.driver == MP_calcPixelDirSharpen) {
        const MP_DirSharpenSegment s = MP_dirSharpenSegment(kReshapeW, kReshapeH, p.get());
        samples = double((s.span + s.step - 1) / s.step);
    }
    state.counters["samples/px"] = samples;
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int k = 0; k < int(std::size(reshapeCases)); ++k)
            benchmark::RegisterBenchmark("ReshapeDenoise", ReshapeKernels)
                ->Args({k, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(threads == 1 ? 1 : 3)
                ->UseRealTime();
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
