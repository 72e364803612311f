// Average denoise, sharpen and the two detail-iteration sub-steps on the CPU
// at the 1 MP preview (1200 x 850) and at 6000 x 4000, with one thread and all
// threads, against a memcpy of the 24 MP image (144 MB) in the same run.
// Sharpen runs on every preview result, so its 1 MP time matters most.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DenoiseSharpen.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Kernel
{
    const char* name;
    MP_KernelDriver driver;
    bool subStep;
};
const Kernel kernels[] = {
    {"Sharpen", MP_calcPixelSharpen, false},
    {"DeNoiseAverage", MP_calcPixelDeNoiseAverage, false},
    {"SubSharpen", MP_calcPixelSubSharpen, true},
    {"SubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, true},
};

struct Size
{
    int w, h;
};
const Size sizes[] = {{1200, 850}, {6000, 4000}};

// The output buffer is kept between runs, as the callers keep theirs.
std::vector<uint16_t>& output(size_t n)
{
    static std::vector<uint16_t> out;
    if (out.size() != n)
        out.assign(n, 0);
    return out;
}

std::unique_ptr<MP_Params> record(bool subStep)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = 0.5f;
    if (subStep) {
        p->p[1][0] = 0.5f;
    } else {
        for (int k = 0; k < 6; ++k) {
            p->p[1][2 * k] = 0.2f * float(k);
            p->p[1][2 * k + 1] = 1.0f;
        }
        p->p[2][1] = 100.0f;
    }
    return p;
}

// Arguments: kernel, size, threads (0 = all).
void Kernels(benchmark::State& state)
{
    const Kernel& k = kernels[state.range(0)];
    const Size s = sizes[state.range(1)];
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(s.w, s.h);
    std::vector<uint16_t>& out = output(img.size());
    const auto p = record(k.subStep);
    for (auto _ : state) {
        if (k.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.name);
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void Memcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchImage(6000, 4000);
    std::vector<uint16_t>& out = output(img.size());
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(out.data());
    }
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {1, 0})
        for (int size = 0; size < 2; ++size)
            for (int k = 0; k < int(std::size(kernels)); ++k)
                benchmark::RegisterBenchmark("DenoiseSharpen", Kernels)
                    ->Args({k, size, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(size == 1 ? 3.0 : 0.5)
                    ->UseRealTime();
    benchmark::RegisterBenchmark("Memcpy144MB", Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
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
