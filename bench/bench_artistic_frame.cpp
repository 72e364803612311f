// The artistic driver frame against the roofline: a memcpy of a 6000 x 4000
// RGB48 image and the band runner's banded copy in the same run, the test
// inverter through the frame (scratch and direct form, plain and with four
// area masks, 1 and all threads, 24 MP and 1 MP) and an effect-blend name
// at 24 MP without and with four area masks.
#include "BandedCopy.h"
#include "BenchQuietStdout.h"

#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_EffectBlend.h"
#include "tests/engine/ArtFrameTestKernel.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

std::vector<uint16_t> randomImage(size_t samples, unsigned seed)
{
    std::vector<uint16_t> im(samples);
    std::mt19937 rng(seed);
    for (uint16_t& v : im)
        v = uint16_t(rng() & 0xffff);
    return im;
}

struct Images
{
    std::vector<uint16_t> src = randomImage(size_t(W) * H * 3, 1);
    std::vector<uint16_t> eff = randomImage(size_t(W) * H * 3, 2);
    std::vector<uint16_t> dst = std::vector<uint16_t>(size_t(W) * H * 3, 0);
};

Images& images()
{
    static Images i;
    return i;
}

// threads 0: all the machine has.
void useThreads(int threads)
{
    static int current = -1;
    const int wanted = threads > 0 ? threads : QThread::idealThreadCount();
    if (current == wanted)
        return;
    QuietStdout quiet;
    if (current >= 0)
        MP_UI_Release();
    MP_UI_Init(nullptr, wanted, 1920, 1080);
    MP_UI_SetVerbose(0);
    current = wanted;
}

void setPixels(benchmark::State& state, int w, int h)
{
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

const float maskSets[4][8] = {{1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f},
                              {1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f},
                              {2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f},
                              {1, 0.1f, 0.4f, 0.1f, 0.9f, 1.0f, 0.1f, 0.5f}};

void putMasks(MP_Params& p, int slot)
{
    for (int i = 0; i < 4; ++i)
        std::memcpy(p.p[slot] + 8 * i, maskSets[i], sizeof maskSets[i]);
    p.geometry_needed = 4;
}

void BM_CopyRGB48(benchmark::State& state)
{
    Images& im = images();
    for (auto _ : state) {
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    setPixels(state, W, H);
}

// The foundation's banded copy (passes of the band runner). Args: threads (0 all).
void BM_BandedCopyRGB48(benchmark::State& state)
{
    useThreads(int(state.range(0)));
    Images& im = images();
    for (auto _ : state) {
        bandedCopy(im.src.data(), im.dst.data(), W, H, MP_UI_GetThreadCount());
        benchmark::ClobberMemory();
    }
    setPixels(state, W, H);
}

// The engine's single-pass banded copy, which the scratch form's copy-out uses.
void BM_CopyOutRGB48(benchmark::State& state)
{
    useThreads(0);
    Images& im = images();
    for (auto _ : state) {
        MP_MT_CopyRGB48(im.src.data(), im.dst.data(), W, H);
        benchmark::ClobberMemory();
    }
    setPixels(state, W, H);
}

// Args: megapixels (24 or 1), area masks (0 or 4), threads (0 all), form (0 scratch, 1 direct).
void BM_FrameInverter(benchmark::State& state)
{
    useThreads(int(state.range(2)));
    const int w = state.range(0) == 24 ? W : 1000;
    const int h = state.range(0) == 24 ? H : 1000;
    Images& im = images();
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][1] = 100.0f;
    if (state.range(1) == 4)
        putMasks(p, 1);
    const mp_artistic::Output form = state.range(3) == 0 ? mp_artistic::Output::Scratch : mp_artistic::Output::Direct;
    art_test::invert(form, w, h, im.src.data(), im.dst.data(), &p); // the scratch buffer exists before timing
    for (auto _ : state) {
        art_test::invert(form, w, h, im.src.data(), im.dst.data(), &p);
        benchmark::ClobberMemory();
    }
    setPixels(state, w, h);
}

// The frame alone: a direct-form driver whose plain worker copies its rows,
// against the banded copy. Args: threads (0 all).
void copyRows(TaskFuncParams t)
{
    mp_artistic::plainRowSpans(t, [](const mp_artistic::KernelJobContext& c, int, const uint16_t* s, uint16_t* d) {
        std::memcpy(d, s, size_t(c.width) * 6);
    });
}

void BM_FrameCopy(benchmark::State& state)
{
    useThreads(int(state.range(0)));
    Images& im = images();
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][1] = 100.0f;
    mp_artistic::DriverSpec spec;
    spec.output = mp_artistic::Output::Direct;
    spec.plain = copyRows;
    spec.blend = copyRows;
    for (auto _ : state) {
        mp_artistic::runDriver(spec, art_test::context, art_test::task, W, H, im.src.data(), im.dst.data(), &p);
        benchmark::ClobberMemory();
    }
    setPixels(state, W, H);
}

// Args: area masks (0 or 4), layer mode (0 or 12), threads (0 all), in place
// (1: the target is the source, as callers run kernels); opacity 70 %.
void BM_EffectBlendSlice7(benchmark::State& state)
{
    useThreads(int(state.range(2)));
    const bool inPlace = state.range(3) == 1;
    Images& im = images();
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[6][0] = float(state.range(1));
    p.p[6][1] = 70.0f;
    if (state.range(0) == 4)
        putMasks(p, 7);
    MP_BlendImages images;
    images.source = im.src.data();
    images.effect = im.eff.data();
    images.destination = im.dst.data();
    if (inPlace) {
        im.dst = im.src;
        images.source = im.dst.data();
    }
    for (auto _ : state) {
        MP_calcEffectBlendSlice7(W, H, images, &p, 6);
        benchmark::ClobberMemory();
    }
    setPixels(state, W, H);
}
} // namespace

BENCHMARK(BM_CopyRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandedCopyRGB48)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyOutRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameCopy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameInverter)
    ->ArgsProduct({{24, 1}, {0, 4}, {1, 0}, {0}})
    ->Args({24, 0, 0, 1})
    ->Args({24, 0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_EffectBlendSlice7)
    ->ArgsProduct({{0, 4}, {0, 12}, {0}, {0}})
    ->Args({0, 0, 0, 1})
    ->Args({0, 0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
