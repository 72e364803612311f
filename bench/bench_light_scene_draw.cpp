// Lightning and the starry sky at their defaults at 6000 x 4000 on one and on
// all threads, beside a memcpy of the 144 MB image. Both draw on the calling
// thread: the drawing is timed apart (lightning's streaks into a cleared
// light buffer; the stars as the difference to a sky without stars), the
// rest are the band passes. Then fog, moon, rain, snow and polar light at
// their defaults at 1920 x 1080 and 6000 x 4000 with synthetic textures, and
// snow's 19.2 MB flake-table allocation alone.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <memory>
#include <vector>

namespace {
constexpr int W = 6000, H = 4000;

void perPixel(benchmark::State& state)
{
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

std::unique_ptr<MP_Params> record()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    return p;
}

std::unique_ptr<MP_Params> flashRecord()
{
    auto p = record();
    p->p[0][0] = 0.25f, p->p[1][0] = 0.75f, p->p[2][0] = 0.2f, p->p[3][0] = 0.5f, p->p[4][0] = 0.5f;
    p->p[6][0] = 0.5f, p->p[6][1] = 0.1f, p->p[6][2] = 0.5f, p->p[6][3] = 0.8f;
    p->p[7][2] = 0.31f, p->p[7][3] = 0.31f, p->p[7][4] = 0.35f, p->p[8][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> starsRecord(float density)
{
    auto p = record();
    p->p[0][0] = density, p->p[1][0] = 0.35f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
    p->p[4][2] = 0.2f, p->p[4][3] = 0.3f, p->p[4][4] = 0.5f, p->p[5][1] = 100.0f;
    return p;
}

void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }

// Arguments: threads (0 = all).
void Lightning(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& src = benchEdgeImage(W, H);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = flashRecord();
    for (auto _ : state) {
        MP_calcPixelFlash(W, H, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}

// The main streak and its forks alone, as the driver starts them.
void LightningStreaks(benchmark::State& state)
{
    std::vector<float> light(size_t(W) * H * 3, 0.0f);
    auto p = flashRecord();
    const float len = 0.7f * 1.04f * float(H);
    const float step = 1.0f / std::sqrt(2.0f);
    for (auto _ : state) {
        MP_SetRandomSeed(305419896u);
        MP_calcFlashStreak(light.data(), 1, 1.0f, 4.75f, 0.75f, 0.5f / len, 0.0f,
                           std::pow(0.2f, 1.5f) * 7e-5f, 0.5f * float(W), (0.1f * 1.04f - 0.02f) * float(H), 0.0f,
                           len * step / len, 0.31f, 0.31f, 0.35f, W, H, p.get());
        benchmark::DoNotOptimize(light.data());
    }
}

// Arguments: density (0 or the default 0.15), threads (0 = all).
void Stars(benchmark::State& state)
{
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    const std::vector<uint16_t>& src = benchEdgeImage(W, H);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = starsRecord(state.range(0) == 0 ? 0.0f : 0.15f);
    for (auto _ : state) {
        MP_calcPixelStars(W, H, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    perPixel(state);
}
struct Size
{
    int w, h;
};
const Size sceneSizes[] = {{1920, 1080}, {6000, 4000}};

// Synthetic textures of the loader's forms: 8-bit fog (520) and moon (1),
// the RGB48 flake atlas (32). An engine restart empties the slots.
void putTextures()
{
    for (auto [slot, size] : {std::pair{520, 512}, std::pair{1, 1000}}) {
        MP_UI_AllocTexture(slot, size, size, 3, 0);
        auto* p = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
        for (int i = 0; i < size * size * 3; ++i)
            p[i] = uint8_t(80 + (i * 13) % 170);
    }
    MP_UI_AllocTexture(32, 576, 640, 6, 0);
    auto* a = static_cast<uint16_t*>(MP_UI_GetTextureData(32));
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 576; ++x) {
            const int cx = x % 64 - 32, cy = y % 64 - 32;
            const uint16_t v = x >= 512 ? 60000 : (cx * cx + cy * cy < 28 * 28 ? 65535 : 0);
            for (int c = 0; c < 3; ++c)
                a[(size_t(y) * 576 + x) * 3 + c] = v;
        }
}

// Arguments: kernel (0 fog, 1 moon, 2 rain, 3 snow, 4 polar light), size, threads (0 = all).
void SceneKernel(benchmark::State& state)
{
    const Size s = sceneSizes[state.range(1)];
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    putTextures();
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    auto p = record();
    MP_KernelDriver driver = nullptr;
    switch (state.range(0)) {
    case 0:
        driver = MP_calcPixelTiltFog;
        p->p[1][0] = 0.5f, p->p[2][0] = 0.8f, p->p[3][0] = 0.5f;
        p->p[4][0] = 0.1f, p->p[4][1] = 0.85f, p->p[4][2] = 0.9f, p->p[4][3] = 0.85f;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.9f, p->p[6][1] = 100.0f;
        break;
    case 1:
        driver = MP_calcPixelMoon;
        p->p[0][0] = 0.2f, p->p[1][0] = 0.5f, p->p[2][0] = 0.8f, p->p[3][0] = 0.25f, p->p[4][0] = 0.2f;
        p->p[5][0] = 0.5f, p->p[5][1] = 0.2f, p->p[6][1] = 100.0f;
        break;
    case 2:
        driver = MP_calcPixelRain;
        p->p[0][0] = 0.495f, p->p[1][0] = 0.4f, p->p[2][0] = 0.39f, p->p[3][0] = 0.5f, p->p[4][1] = 100.0f;
        break;
    case 3:
        driver = MP_calcPixelSnow;
        p->p[0][0] = 0.495f, p->p[1][0] = 0.495f, p->p[2][0] = 0.75f, p->p[3][1] = 100.0f;
        break;
    default:
        driver = MP_calcPixelPolarLight;
        p->p[0][0] = 0.5f, p->p[1][0] = 0.25f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f;
        p->p[4][0] = 0.1f, p->p[4][1] = 0.15f, p->p[4][2] = 0.9f, p->p[4][3] = 0.35f;
        p->p[5][2] = 0.55f, p->p[5][3] = 0.98f, p->p[5][4] = 0.69f, p->p[6][1] = 100.0f;
        break;
    }
    for (auto _ : state) {
        driver(s.w, s.h, src.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Snow's flake table: 10 layers x 40000 flakes x 12 int32, had and freed.
void SnowFlakeTable(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<int32_t[]> table(new int32_t[size_t(10) * 40000 * 12]);
        table[0] = 1;
        benchmark::DoNotOptimize(table.get());
    }
}
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond);
BENCHMARK(Lightning)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LightningStreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(Stars)->ArgsProduct({{1, 0}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SceneKernel)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SnowFlakeTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
