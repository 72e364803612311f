// The exposure pre-passes and matching routines at 24 MP against a memcpy of
// the same image in the same run: the combined pre-pass (1 and all threads),
// the RAW geometry with and without automatic zoom beside the rotate-zoom
// transform, the re-exposure matching on a 1 MP preview with its 24 MP apply
// beside the re-exposure kernel on one engine thread, and the signed map
// scaling from 24 MP to 1 MP.
#include "BenchEngine.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/kernels/exposure/MP_ReExpose.h"
#include "engine/pixels/MP_Resample.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
// The preview is 1224 x 816, about 1 MP (998,784 pixels).
constexpr int W = 6000, H = 4000, PW = 1224, PH = 816;

const std::vector<uint16_t>& benchSource()
{
    // Built once and shared by every benchmark: 72 million values, 144 MB. Each value is a column
    // ramp times 10, plus 900 per channel, plus a scrambled term from the index, all wrapped to 16
    // bits; e.g. index 4 (column 1, channel 1) gives 10 + 900 + 39 = 949.
    static const std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(size_t(W) * H * 3);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = uint16_t(((i / 3) % W) * 10 + (i % 3) * 900 + ((i * 2654435761u) >> 28));
        return v;
    }();
    return img;
}

MP_Params benchRecord()
{
    MP_Params p;
    // Every field starts at zero; only the luminance weights and what each caller sets differ from
    // it.
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

MP_Params prePassRecord()
{
    MP_Params p = benchRecord();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    // Indices 0, 4 and 8 of slots 3 and 4 become 1, the other six stay 0.
    for (int i = 0; i < 9; ++i)
        p.p[3][i] = p.p[4][i] = i % 4 == 0 ? 1.0f : 0.0f;
    return p;
}

MP_Params geometryRecord(bool automatic)
{
    MP_Params p = benchRecord();
    // Slots 0 to 9, values 0 to 3, start at 0.5 before the three overrides below.
    for (int s = 0; s < 10; ++s)
        for (int k = 0; k < 4; ++k)
            p.p[s][k] = 0.5f;
    p.p[3][0] = 0.55f;
    p.p[4][0] = 0.0f;
    // The benchmark argument chooses this value: 0 without automatic zoom, 1 with it.
    p.p[8][0] = automatic ? 1.0f : 0.0f;
    return p;
}

void BM_Memcpy24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const auto& src = benchSource();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // Copies 144,000,000 bytes, the reference the other runs are read against.
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(dst.data());
    }
}

void BM_CombinedPrePass24MP(benchmark::State& state)
{
    // Argument 0 runs on one engine thread, 1 on all threads.
    benchStartEngine(state.range(0) ? benchAllThreads() : 1);
    const auto& src = benchSource();
    std::vector<uint16_t> dst(src.size());
    const MP_Params p = prePassRecord();
    for (auto _ : state)
        MP_CalcKernelByName("MP_calcPixelCombinedPrePass", W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

void BM_RAWGeometry24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const auto& src = benchSource();
    std::vector<uint16_t> dst(src.size());
    const MP_Params p = geometryRecord(state.range(0) != 0);
    for (auto _ : state)
        MP_CalcKernelByName("MP_calcPixelRAWGeometry", W, H, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

void BM_RotateZoom24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const auto& src = benchSource();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state)
        MP_MT_RotateZoomRGB48(W, H, src.data(), dst.data(), 0.55f, 0.5f, 0.1f, 0.5f, 0.5f, 0);
}

void BM_MatchExposureReExpose(benchmark::State& state)
{
    benchStartEngine(1);
    const auto& src = benchSource();
    std::vector<uint16_t> image(src.size()), preview(size_t(PW) * PH * 3);
    // The preview is scaled from the whole image once, outside the timing.
    MP_CropAndScaleRGB48(PW, PH, PW, W, H, 0, 0, W, H, src.data(), preview.data());
    for (auto _ : state) {
        state.PauseTiming();
        // The call is given image.data() to write into, so each iteration restores the source with
        // the timer paused and every timed run starts from the same pixels.
        std::memcpy(image.data(), src.data(), src.size() * 2);
        state.ResumeTiming();
        MP_MatchExposureReExpose(W, H, PW, PH, 0.45f, 0.62f, image.data(), preview.data());
    }
}

void BM_ReExposeKernelOneThread(benchmark::State& state)
{
    benchStartEngine(1);
    const auto& src = benchSource();
    std::vector<uint16_t> image(src.size());
    MP_Params p = benchRecord();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.7f;
    for (auto _ : state)
        MP_calcPixelReExposePicture(W, H, src.data(), image.data(), 6, 6, &p);
}

void BM_CropAndScaleGrey16(benchmark::State& state)
{
    std::vector<int16_t> map(size_t(W) * H), small(size_t(PW) * PH);
    // The product is truncated to 16 signed bits, giving values of both signs; e.g. index 1 gives
    // 40503, stored as -25033.
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = int16_t(i * 40503u);
    for (auto _ : state)
        MP_CropAndScaleGrey16(PW, PH, PW, W, H, 0, 0, W, H, map.data(), small.data());
}
} // namespace

BENCHMARK(BM_Memcpy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CombinedPrePass24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RAWGeometry24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateZoom24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatchExposureReExpose)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReExposeKernelOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropAndScaleGrey16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
