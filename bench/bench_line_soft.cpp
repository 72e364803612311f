// The line, radial and soft blurs on the CPU beside a memcpy of the 144 MB
// image in the same run, one thread and all threads: the horizontal and
// vertical blur at 6000 x 4000 with R = 50, the directional blur at its
// 500-sample maximum, the radial blur at its defaults, and the three soft
// kernels at 24 MP and 1 MP at their defaults, with their plane blur alone.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurFrame.h"
#include "engine/kernels/blur/MP_BlurKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

struct Row
{
    const char* name;
    Driver driver;
    int splineSlot, comboSlot;
    float p[4][4]; // slots 0..3 as the catalogue defaults them (or as the bench needs)
};

// Horizontal and vertical: a line of 400 pixels (R = 50); directional: a line
// of 2000 pixels (500 samples).
const Row rows[] = {
    {"HorBlur", MP_calcPixelHorBlur, 2, 3, {{0.0f}, {0.4f, 0.5f, 0.4f + 400.0f / 6000.0f, 0.5f}}},
    {"VerBlur", MP_calcPixelVerBlur, 2, 3, {{0.0f}, {0.5f, 0.4f, 0.5f, 0.4f + 400.0f / 4000.0f}}},
    {"DirBlur", MP_calcPixelDirBlur, 2, 3, {{0.8f}, {0.4f, 0.5f, 0.4f + 2000.0f / 6000.0f, 0.5f}}},
    {"RadialBlur", MP_calcPixelRadialBlur, -1, 2, {{0.3f}, {0.55f}}},
    {"SoftContour", MP_calcPixelSoftContour, 2, 3, {{0.498f}, {0.25f}}},
    {"SoftRGBContrast", MP_calcPixelSoftRGBContrast, 2, 3, {{0.5f}, {0.5f}}},
    {"SoftBorderlight", MP_calcPixelSoftBorderlight, 6, 7, {{0.75f}, {0.05f}, {0.25f}, {0.25f}}},
};

struct Size
{
    int w, h;
};
const Size sizes[] = {{6000, 4000}, {1000, 1000}};

std::unique_ptr<MP_Params> record(const Row& r)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 4; ++k)
            p->p[s][k] = r.p[s][k];
    if (r.driver == MP_calcPixelSoftBorderlight)
        p->p[4][0] = p->p[5][0] = 0.25f;
    if (r.splineSlot >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[r.splineSlot][2 * i] = 0.2f * float(i);
            p->p[r.splineSlot][2 * i + 1] = 1.0f;
        }
    std::memset(p->p[r.comboSlot], 0, sizeof p->p[r.comboSlot]);
    p->p[r.comboSlot][1] = 100.0f;
    return p;
}

// Arguments: kernel, size, threads (0 = all).
void Kernel(benchmark::State& state)
{
    const Row& r = rows[state.range(0)];
    const Size s = sizes[state.range(1)];
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    std::vector<uint16_t>& img = benchEdgeImage(s.w, s.h);
    static std::vector<uint16_t> out;
    out.resize(img.size());
    const auto p = record(r);
    for (auto _ : state) {
        if (r.driver(s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(r.name);
}

// The soft kernels' plane blur alone (argument: share f of the kernel's
// default, size; threads).
void PlaneBlur(benchmark::State& state)
{
    const float shares[] = {0.498f * 0.05f + 0.05f, 0.5f * 0.025f + 0.005f, 0.75f * 0.25f + 0.05f};
    const Size s = sizes[state.range(1)];
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    std::vector<int16_t> plane(size_t(s.w) * s.h, 16384);
    const int ks = int(float(std::max(s.w, s.h)) * shares[state.range(0)] * 0.5f) * 2;
    for (auto _ : state) {
        mp_blur::blurPlane16(plane.data(), s.w, s.h, ks, 2, false);
        benchmark::DoNotOptimize(plane.data());
    }
    static const char* names[] = {"SoftContour blur", "SoftRGBContrast blur (one of three)", "SoftBorderlight blur"};
    state.SetLabel(names[state.range(0)]);
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int kernel = 0; kernel < 7; ++kernel)
            for (int size = 0; size < 2; ++size) {
                if (size == 1 && kernel < 4)
                    continue;
                benchmark::RegisterBenchmark("LineSoft", Kernel)
                    ->Args({kernel, size, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(size == 0 ? 2 : 5)
                    ->UseRealTime();
                if (kernel >= 4)
                    benchmark::RegisterBenchmark("PlaneBlur", PlaneBlur)
                        ->Args({kernel - 4, size, threads})
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(size == 0 ? 2 : 5)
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
    MP_UI_Release();
    return 0;
}
