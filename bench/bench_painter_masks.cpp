// The selective painter's mask routines at 6000 x 4000: a colour pick that
// builds its working buffer and one that reuses it, the brush footprint at
// the largest radius (region growth with edges, rays), its application and
// the smoothing brush, and the mask colouring, beside the memory-copy floor
// of the same image size.
#include "BenchEngine.h"

#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

// Holds every buffer the benchmarks share. It is built once, through painterImages, so the fill
// cost stays outside all timing.
struct PainterImages
{
    std::vector<uint16_t> image;
    // One 16-bit value per pixel, read and written by the mask routines.
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(W) * H, 0);
    std::vector<uint32_t> argb = std::vector<uint32_t>(size_t(W) * H, 0);
    // Same size as image, three channels per pixel; it is only the target of the memory-copy
    // floor.
    std::vector<uint16_t> copy = std::vector<uint16_t>(size_t(W) * H * 3, 0);
    PainterImages()
    {
        image.resize(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Interleaved RGB48: pixel (x, y) starts at (y * W + x) * 3.
                uint16_t* p = image.data() + (size_t(y) * W + size_t(x)) * 3;
                // Red ramps and wraps past 65535, e.g. x = 5958 gives 65538, stored as 2.
                p[0] = uint16_t((x * 11) & 0xffff);
                // Green alternates between 5000 and 45000 in 64-pixel squares: x = 64, y = 0 gives
                // (1 + 0) % 2 = 1, so 45000. This gives the colour pick and region growth hard
                // edges.
                p[1] = uint16_t(((x / 64 + y / 64) % 2) * 40000 + 5000);
                // Blue never wraps: the largest value is 3999 * 13 = 51987.
                p[2] = uint16_t((y * 13) & 0xffff);
            }
        // The product is taken in size_t, then shifted and truncated to 16 bits, so the mask
        // starts with scattered values rather than zeros.
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = uint16_t((i * 2654435761u) >> 16);
    }
};

PainterImages& painterImages()
{
    // Built on the first call and shared by every benchmark in the process.
    static PainterImages images;
    return images;
}

void startAllThreads()
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
}

void pixelsOf(benchmark::State& state, int64_t pixels)
{
    // Lets the report show pixels per second, e.g. 10 iterations × 24,000,000 pixels.
    state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
}
} // namespace

static void BM_CopyRGB48Floor(benchmark::State& state)
{
    PainterImages& im = painterImages();
    for (auto _ : state) {
        std::memcpy(im.copy.data(), im.image.data(), im.image.size() * sizeof(uint16_t));
        // Keeps the copy from being treated as unused work.
        benchmark::ClobberMemory();
    }
    pixelsOf(state, int64_t(W) * H);
}
BENCHMARK(BM_CopyRGB48Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ColorizeMask(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    for (auto _ : state) {
        MP_MT_ColorizeGrey16ToARGB32(W, H, 0, 0, W, H, W, H, im.mask.data(), im.argb.data(), 1, 1.0f, 255, 64, 0);
        benchmark::ClobberMemory();
    }
    pixelsOf(state, int64_t(W) * H);
}
BENCHMARK(BM_ColorizeMask)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ColourPickFirst(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    for (auto _ : state) {
        // The buffer release runs while timing is paused, so each timed pick must build its
        // working buffer again; QuietStdout hides the release's output.
        state.PauseTiming();
        {
            QuietStdout quiet;
            MP_UI_ReleaseCreateMaskBuffer();
        }
        state.ResumeTiming();
        MP_UI_CreateMaskAtPosFromColor(1, 3000, 2000, W, H, im.mask.data(), im.image.data(), 0.5f);
    }
    pixelsOf(state, int64_t(W) * H);
}
BENCHMARK(BM_ColourPickFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ColourPickRepeated(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    // An untimed pick runs first, so the buffer already exists when the timed picks reuse it.
    MP_UI_CreateMaskAtPosFromColor(1, 3000, 2000, W, H, im.mask.data(), im.image.data(), 0.5f);
    for (auto _ : state)
        MP_UI_CreateMaskAtPosFromColor(0, 1000, 1000, W, H, im.mask.data(), im.image.data(), 0.5f);
    pixelsOf(state, int64_t(W) * H);
}
BENCHMARK(BM_ColourPickRepeated)->Unit(benchmark::kMillisecond)->UseRealTime();

// Footprint at radius 705: argument 2 region growth at edge 0.5, 1 rays.
static void BM_BrushFootprint(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    // Argument 2 passes edge 0.5; argument 1 passes 0.
    const int type = int(state.range(0));
    for (auto _ : state)
        MP_UI_CalcSPBrush(type, 3000, 2000, W, H, im.image.data(), 1.0f, 1.0f, type == 2 ? 0.5f : 0.0f, 0.0f);
}
BENCHMARK(BM_BrushFootprint)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_BrushApply(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    // The footprint is computed once, untimed; each iteration applies that same footprint at
    // (3000, 2000).
    MP_UI_CalcSPBrush(2, 3000, 2000, W, H, im.image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    for (auto _ : state)
        MP_UI_ApplySPBrushRaise(3000, 2000, W, H, im.mask.data(), 30000);
}
BENCHMARK(BM_BrushApply)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_BrushSmooth(benchmark::State& state)
{
    startAllThreads();
    PainterImages& im = painterImages();
    // As in BM_BrushApply, only the smoothing is timed, not the footprint.
    MP_UI_CalcSPBrush(2, 3000, 2000, W, H, im.image.data(), 1.0f, 1.0f, 0.0f, 0.0f);
    for (auto _ : state)
        MP_UI_ApplySPBrushSmooth(3000, 2000, W, H, im.mask.data());
}
BENCHMARK(BM_BrushSmooth)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
