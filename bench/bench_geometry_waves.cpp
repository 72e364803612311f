// Wave distortion, structured glass and dissolve beside a memcpy of the
// 144 MB RGB48 image in the same run, one thread and all threads: the waves
// and the glass at 1920 x 1080 (they run on every video frame) and at
// 6000 x 4000, the dissolve at its default radius (25 passes) at 1 MP and at
// 6000 x 4000 with the time per pass. The rotation by 30 degrees (one
// bilinear sample per pixel) runs beside them for scale.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Size
{
    int w, h;
};
const Size sizes[] = {{1920, 1080}, {6000, 4000}, {1224, 817}};

int threadsOf(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }

// A rippled 256 x 256 glass in slot 2.
void putGlass()
{
    MP_UI_AllocTexture(2, 256, 256, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(2));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint16_t* px = t + (size_t(y) * 256 + size_t(x)) * 3;
            px[0] = uint16_t(32768 + 12000 * std::sin(x * 0.1 + y * 0.03));
            px[1] = 30000;
            px[2] = uint16_t(32768 + 12000 * std::cos(y * 0.12 - x * 0.05));
        }
}

// Catalogue defaults: 0 waves, 1 glass, 2 dissolve; 3 the rotation by 30 degrees.
std::unique_ptr<MP_Params> record(int kernel)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    if (kernel == 0) {
        for (int i = 0; i < 4; ++i)
            p->p[i][0] = 0.3f;
        for (int i = 0; i < 6; ++i) {
            p->p[5][2 * i] = 0.2f * float(i);
            p->p[5][2 * i + 1] = 1.0f;
        }
        p->p[6][1] = 100.0f;
    } else if (kernel == 1) {
        p->p[0][0] = 0.2f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.9f;
        p->p[2][1] = 0.1f;
        p->p[3][1] = 100.0f;
    } else if (kernel == 3) {
        p->p[0][0] = 0.5f - 1.0f / 12.0f;
        p->p[1][0] = 0.5f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
    } else {
        p->p[0][0] = 0.505f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.25f;
        p->p[3][1] = 100.0f;
    }
    return p;
}

const MP_KernelDriver drivers[] = {MP_calcPixelWaveDistort, MP_calcPixelGlasStruct, MP_calcPixelDissolve,
                                   MP_calcPixelRotate};
const char* const names[] = {"WaveDistort", "GlasStruct", "Dissolve", "Rotate"};

// Arguments: kernel, size, threads (0 = all).
void Waves(benchmark::State& state)
{
    const int kernel = int(state.range(0));
    const Size s = sizes[state.range(1)];
    benchStartEngine(threadsOf(state.range(2)));
    putGlass();
    std::vector<uint16_t>& img = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(img.size());
    const auto p = record(kernel);
    for (auto _ : state) {
        if (drivers[kernel](s.w, s.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(names[kernel]);
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    if (kernel == 2) {
        const int passes = int(p->p[0][0] * 49.0f * p->previewscalingfactor + 1.0f);
        state.counters["passes"] = passes;
        state.counters["ms/pass"] = benchmark::Counter(double(passes) * 1e-3,
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
    }
}

void registerAll()
{
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1}) {
        for (int kernel : {0, 1, 3})
            for (int size : {0, 1})
                benchmark::RegisterBenchmark("Waves", Waves)
                    ->Args({kernel, size, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(size == 0 ? 5 : 2)
                    ->UseRealTime();
        for (int size : {2, 1})
            benchmark::RegisterBenchmark("Waves", Waves)
                ->Args({2, size, threads})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(size == 2 ? 3 : 1)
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
