// The selection masks beside a memcpy of the 144 MB RGB48 image in the same
// run: the luminance mask at its largest smoothing (24 MP and 1 MP), the
// detail mask and the masked blend that follows every operator of a masked
// run, with one thread and all threads. The yardstick of the luminance mask is
// bench_tonemap's "fattal" at radius 0 (its default), run in the same session.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskBlend.h"
#include "engine/kernels/mask/MP_MaskKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Size
{
    int w, h;
};
const Size sizes[] = {{1200, 850}, {6000, 4000}};

int threadsOf(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }

std::unique_ptr<MP_Params> maskRecord(float smoothing)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = smoothing;
    p->p[2][0] = 0.5f;
    return p;
}

void Memcpy(benchmark::State& state)
{
    const Size s = sizes[1];
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}

// Arguments: kernel (0 luminance, 1 detail), size, threads (0 = all).
void MaskKernel(benchmark::State& state)
{
    const Size s = sizes[state.range(1)];
    benchStartEngine(threadsOf(state.range(2)));
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = maskRecord(1.0f);
    MP_UI_AllocMaskBuffers(s.w, s.h);
    const MP_KernelDriver driver = state.range(0) == 0 ? MP_calcPixelMaskLuminance : MP_calcPixelMaskDetail;
    for (auto _ : state) {
        if (driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(MP_UI_GetMaskBuffer());
    }
    MP_UI_FreeMaskBuffers();
    state.SetLabel(state.range(0) == 0 ? "luminance, smoothing 50 px" : "detail, smoothing 50 px");
}

// Arguments: threads (0 = all).
void MaskBlend(benchmark::State& state)
{
    const Size s = sizes[1];
    benchStartEngine(threadsOf(state.range(0)));
    std::vector<uint16_t>& saved = benchImage(s.w, s.h);
    std::vector<uint16_t> result(saved.size(), 30000);
    std::vector<uint16_t> mask(size_t(s.w) * s.h);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = uint16_t(i * 2654435761u >> 16);
    for (auto _ : state) {
        MP_MT_BlendRGB48ByMask16(s.w, s.h, saved.data(), result.data(), mask.data());
        benchmark::DoNotOptimize(result.data());
    }
}

} // namespace

BENCHMARK(Memcpy)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MaskKernel)
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK(MaskBlend)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
