// Speed of the pixel utilities on a 24 MP (6000 x 4000) RGB48 image; the plain
// copy of the same image in bench_roofline is the memory roofline they are
// held against.
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;
// 6000 × 4000 = 24,000,000 pixels.
constexpr size_t PIXELS = size_t(W) * H;

const std::vector<uint16_t>& source()
{
    // The image is built once, on the first call, and shared by all four benchmarks. Each sample
    // takes bits 16 to 31 of the 64-bit product of its index and the constant, truncated to 16
    // bits.
    static const std::vector<uint16_t> image = [] {
        std::vector<uint16_t> img(PIXELS * 3);
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t(i * 2654435761u >> 16);
        return img;
    }();
    return image;
}

// Pixels per second (items_per_second reads as MP/s in millions).
void megapixels(benchmark::State& state, size_t pixels)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pixels));
}

void BM_CopyRGB48_banded(benchmark::State& state)
{
    const auto& src = source();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // This is the engine's banded copy of the whole image, timed with the same unit and
        // real-time setting as the other utilities.
        MP_MT_CopyRGB48(src.data(), dst.data(), W, H);
        benchmark::DoNotOptimize(dst.data());
    }
    megapixels(state, PIXELS);
}

void BM_PreviewScale_24MP_to_1MP(benchmark::State& state)
{
    const auto& src = source();
    float pw, ph;
    // The preview size comes back as floats, and the destination is sized from their truncated
    // values.
    MP_UI_CalcPreviewSize(W, H, 1.0f, &pw, &ph, nullptr);
    std::vector<uint16_t> dst(size_t(pw) * size_t(ph) * 3);
    for (auto _ : state) {
        // The crop rectangle 0, 0, W, H is the whole source, so every iteration scales all 24 MP.
        MP_MT_CropAndScaleRGB48(pw, ph, pw, W, H, 0, 0, W, H, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    // Counting source pixels rather than the far fewer output pixels keeps this figure comparable
    // with the full-image benchmarks.
    megapixels(state, PIXELS); // source pixels read
}

void BM_ConvertRGB48ToARGB32(benchmark::State& state)
{
    const auto& src = source();
    // One 32-bit word per pixel, so the output is 96 MB against the 144 MB read.
    std::vector<uint32_t> dst(PIXELS);
    for (auto _ : state) {
        MP_MT_ConvertRGB48ToARGB32(W, H, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    megapixels(state, PIXELS);
}

void BM_RotateZoomRGB48(benchmark::State& state)
{
    const auto& src = source();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // Only the last argument varies; it comes from the registered 0 and 1.
        MP_MT_RotateZoomRGB48(W, H, src.data(), dst.data(), 0.55f, 0.5f, 0.1f, 0.5f, 0.5f, int(state.range(0)));
        benchmark::DoNotOptimize(dst.data());
    }
    megapixels(state, PIXELS);
}
} // namespace

BENCHMARK(BM_CopyRGB48_banded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewScale_24MP_to_1MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRGB48ToARGB32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateZoomRGB48)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    MP_UI_Init(nullptr, int(std::thread::hardware_concurrency()), 1920, 1080);
    MP_UI_SetVerbose(0);
    benchmark::Initialize(&argc, argv);
    // Flags the library did not recognise end the program with 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The engine is released after every benchmark has finished.
    MP_UI_Release();
    return 0;
}
