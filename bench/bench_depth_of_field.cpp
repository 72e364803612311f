// The depth-of-field blurs on the CPU beside a memcpy of the 144 MB image in
// the same run, with one thread and all threads:
//  - focus and tilt-shift at their catalogue defaults at 6000 x 4000 and at
//    1 MP, with the footprint samples per pixel;
//  - focus at k = 4 (a 9 x 9 footprint) at 24 MP;
//  - bokeh blur and bokeh light at 6000 x 4000 with "Präzision" 0 and 1
//    (working scales 0.3 and 0.5) and a 64-texel disc: the whole call, the
//    turn of the shape with the reduction of the image, and the convolution
//    and final pass split by the progress reports of the call. Each run
//    reports the shape cells per reduced pixel.
// The single-thread runs at 24 MP run only with ZR_BENCH_FULL=1.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

int threadsOf(int64_t arg) { return arg == 0 ? benchAllThreads() : int(arg); }

std::unique_ptr<MP_Params> baseRecord(float radius)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// Samples of the footprint of an interior pixel.
double samplesPerPixel(const MP_Params& p, float radius)
{
    int k = int(radius * 500.0f);
    const int s = std::max(1, MP_calcLoopstep(p.loopstep, k, &p));
    k -= k % s;
    k = std::max(1, k);
    double n = 0.0;
    for (int ky = -k; ky <= k; ky += s)
        n += double(2 * (p.lx[500 + ky] / s) + 1);
    return n;
}

struct Size
{
    int w, h;
};
const Size sizes[] = {{6000, 4000}, {1224, 817}};

// Arguments: kernel (0 focus, 1 tilt-shift, 2 focus at k = 4), size, threads (0 = all).
void FootprintBlur(benchmark::State& state)
{
    const int kernel = int(state.range(0));
    const Size size = sizes[state.range(1)];
    const int threads = threadsOf(state.range(2));
    benchStartEngine(threads);
    std::vector<uint16_t>& img = benchEdgeImage(size.w, size.h);
    static std::vector<uint16_t> out;
    out.resize(img.size());
    const float radius = kernel == 0 ? 0.75f : (kernel == 1 ? 0.35f : 0.008f);
    auto p = baseRecord(radius);
    p->p[0][0] = radius;
    if (kernel == 1) {
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.5f;
        const float line[4] = {0.1f, 0.4f, 0.9f, 0.6f};
        std::copy(line, line + 4, p->p[3]);
        p->p[4][1] = 100.0f;
    } else {
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.5f;
        p->p[3][1] = 100.0f;
        if (kernel == 2)
            p->cpu_loopstep_mulitplier = 1000.0f; // loop step 1
    }
    const auto driver = kernel == 1 ? MP_calcPixelTiltShift : MP_calcPixelFocus;
    for (auto _ : state) {
        if (driver(size.w, size.h, img.data(), out.data(), 6, 6, p.get()) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["samples/px"] = samplesPerPixel(*p, radius);
    state.counters["MP/s"] =
        benchmark::Counter(double(size.w) * size.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(kernel == 1 ? "TiltShift" : (kernel == 0 ? "Focus" : "Focus k=4"));
}

// ---- bokeh ----------------------------------------------------------------------

constexpr int SHAPE = 64;

void putDisc(int slot)
{
    MP_UI_AllocTexture(slot, SHAPE, SHAPE, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
    for (int y = 0; y < SHAPE; ++y)
        for (int x = 0; x < SHAPE; ++x) {
            const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            const uint16_t v = dx * dx + dy * dy <= 29.0f * 29.0f ? 65535 : 0;
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * SHAPE + size_t(x)) * 3 + size_t(c)] = v;
        }
}

// The time at which the first report of a whole step arrived: the
// convolution's last round.
struct FirstFullReport : IProgressTarget
{
    void ProgressSendMessage(int, const QString&, int, float fraction) override
    {
        if (fraction >= 0.9999f && !seen) {
            seen = true;
            at = Clock::now();
        }
    }
    bool seen = false;
    Clock::time_point at;
};

// Arguments: light (0 blur, 1 light), precision (0 or 1), threads (0 = all).
void BokehPhases(benchmark::State& state)
{
    const bool light = state.range(0) == 1;
    const float precision = float(state.range(1));
    const int threads = threadsOf(state.range(2));
    benchStartEngine(threads);
    const int W = 6000, H = 4000;
    std::vector<uint16_t>& img = benchEdgeImage(W, H);
    static std::vector<uint16_t> out;
    out.resize(img.size());
    putDisc(light ? 660 : 68);
    auto p = baseRecord(256.0f / 500.0f);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = light ? 0.625f : 0.25f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = precision;
    p->p[6][1] = 100.0f;
    const float q = precision * 0.2f + 0.3f;
    const int w = int(float(W) * q), h = int(float(H) * q);
    std::vector<uint16_t> turned(size_t(SHAPE) * SHAPE * 3), reduced(size_t(w) * h * 3);

    double prepare = 0.0, convolve = 0.0, finish = 0.0;
    for (auto _ : state) {
        // The turn of the shape and the reduction, as the call runs them.
        const auto t0 = Clock::now();
        MP_MT_RotateZoomRGB48(SHAPE, SHAPE, static_cast<const uint16_t*>(MP_UI_GetTextureData(light ? 660 : 68)),
                              turned.data(), 0.4834f, 0.0f, 0.0f, 0.5f, 0.5f, 0);
        MP_MT_CropAndScaleRGB48(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f, float(W), float(H),
                                img.data(), reduced.data());
        const auto t1 = Clock::now();
        FirstFullReport marks;
        ProgressSetCurrent(&marks);
        const int r = MP_CalcKernelByName(light ? "MP_calcPixelBokehLight" : "MP_calcPixelBokehBlur", W, H, img.data(),
                                          out.data(), 6, 6, p.get(), 1, 0.0f, 1.0f);
        const auto t3 = Clock::now();
        ProgressSetCurrent(nullptr);
        if (r != 0 || !marks.seen)
            state.SkipWithError("kernel failed");
        const double turnAndScale = std::chrono::duration<double>(t1 - t0).count();
        prepare += turnAndScale;
        convolve += std::chrono::duration<double>(marks.at - t1).count() - turnAndScale;
        finish += std::chrono::duration<double>(t3 - marks.at).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t1).count());
        benchmark::DoNotOptimize(out.data());
    }
    const double n = double(state.iterations());
    state.counters["turn+scale ms"] = prepare / n * 1e3;
    state.counters["convolve ms"] = convolve / n * 1e3;
    state.counters["final ms"] = finish / n * 1e3;
    // D = (int)(64 x z), z = 0.5 x 5 x q; the disc covers pi x 29^2 / 64^2 of it.
    const int D = int(float(SHAPE) * 0.5f * 5.0f * q) / 2 * 2;
    state.counters["cells/px"] = double(D) * D * 3.14159 * 29.0 * 29.0 / (64.0 * 64.0);
    state.SetLabel(light ? "BokehLight" : "BokehBlur");
    MP_UI_FreeTexture(light ? 660 : 68);
}

void registerAll()
{
    const bool full = std::getenv("ZR_BENCH_FULL") && std::strcmp(std::getenv("ZR_BENCH_FULL"), "1") == 0;
    benchmark::RegisterBenchmark("Memcpy144MB", benchMemcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int threads : {0, 1})
        for (int kernel : {2, 0, 1})
            for (int size : {0, 1}) {
                if (kernel == 2 && size == 1)
                    continue;
                if (threads == 1 && size == 0 && kernel != 2 && !full)
                    continue;
                benchmark::RegisterBenchmark("FootprintBlur", FootprintBlur)
                    ->Args({kernel, size, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(threads == 1 ? 1 : 2)
                    ->UseRealTime();
            }
    for (int threads : {0, 1})
        for (int light : {0, 1})
            for (int precision : {0, 1}) {
                if (threads == 1 && precision == 1 && !full)
                    continue;
                benchmark::RegisterBenchmark("Bokeh", BokehPhases)
                    ->Args({light, precision, threads})
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(threads == 1 ? 1 : 2)
                    ->UseManualTime();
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
