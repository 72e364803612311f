// The light overlays: the light frame and the glow whole at 1 MP and
// 6000 x 4000 on one and on all threads, and their steps apart (the stretch
// of a 1000 x 1000 texture, the plain and the blending overlay pass, the
// stage blur at growing kernels), beside the 144 MB memcpy in the same run.
// Where OpenCV is found, its bilinear resize of the same texture to the same
// size runs as the stretch's peer.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/kernels/light/MP_LightTexture.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"

#include <benchmark/benchmark.h>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Size
{
    int w, h;
};
// Indexed by the first argument: 0 is the 1200 x 850 preview, 1 the full 6000 x 4000.
const Size sizes[] = {{1200, 850}, {6000, 4000}};
constexpr Size big = {6000, 4000};
// Side length of the square 8-bit texture that fillTextures writes.
constexpr int texSize = 1000;

void perPixel(benchmark::State& state, Size s)
{
    // Megapixels per iteration as an iteration-invariant rate, reported as megapixels per second.
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// A frame of light, 8-bit, in the first slot of the light frame and the glow.
void fillTextures()
{
    for (int slot : {630, 600}) {
        // A slot that already holds data is left as it is, so every benchmark can call this and
        // the textures are still allocated once.
        if (MP_UI_GetTextureData(slot))
            continue;
        MP_UI_AllocTexture(slot, texSize, texSize, 3, 0);
        auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
        for (int y = 0; y < texSize; ++y)
            for (int x = 0; x < texSize; ++x) {
                // edge is the distance to the nearest border. v = 255 - 2 * edge, clamped at 0, so
                // edge 0 gives 255, edge 100 gives 55, and from 128 pixels inward the value is 0.
                // The blue channel gets half of v.
                const int edge = std::min(std::min(x, texSize - 1 - x), std::min(y, texSize - 1 - y));
                const int v = std::max(0, 255 - edge * 2);
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * texSize + size_t(x)) * 3 + size_t(c)] = uint8_t(c == 2 ? v / 2 : v);
            }
    }
}

// Six x, y pairs copied into p[7] as a curve.
const float curve[12] = {0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};

// Builds the record for either kernel. glow changes p[1][0], p[2][0] and p[6][1]. masks (0 to 4)
// copies that many eight-float sets into p[9] at a stride of 8 and sets p[8][1] to 70 instead of
// 100.
std::unique_ptr<MP_Params> record(bool glow, int masks)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[1][0] = glow ? 0.3f : 0.2f;
    p->p[2][0] = glow ? 0.5f : 0.0f;
    p->p[3][0] = 0.75f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    if (glow)
        p->p[6][1] = 0.5f;
    std::memcpy(p->p[7], curve, sizeof curve);
    p->p[8][1] = masks ? 70.0f : 100.0f;
    const float sets[4][8] = {{1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f},
                              {1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f},
                              {2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f},
                              {1, 0.1f, 0.4f, 0.1f, 0.9f, 1.0f, 0.1f, 0.5f}};
    for (int i = 0; i < masks; ++i)
        std::memcpy(p->p[9] + 8 * i, sets[i], sizeof sets[i]);
    p->geometry_needed = masks;
    return p;
}

// Arguments: size, threads (0 = all).
void runKernel(benchmark::State& state, MP_KernelDriver driver, bool glow)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    // The textures are filled before the kernel runs, since the kernel draws on these slots.
    fillTextures();
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    // The whole-kernel runs use no area masks and the 100 % blend.
    const auto p = record(glow, 0);
    for (auto _ : state) {
        if (driver(s.w, s.h, src.data(), out.data(), 6, 6, p.get()) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    perPixel(state, s);
}

void LightBorder(benchmark::State& state) { runKernel(state, MP_calcPixelLightBorder, false); }
void StructureGlow(benchmark::State& state) { runKernel(state, MP_calcPixelStructureGlow, true); }

// The prepared 1000 x 1000 texture.
const std::vector<uint16_t>& preparedTexture()
{
    static std::vector<uint16_t> tex;
    // Built once, on the first call. Later calls return the same vector.
    if (tex.empty()) {
        fillTextures();
        mp_light::TextureView v;
        mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelLightBorder"), 0.0f, v);
        mp_light::HeapImage t;
        mp_light::prepareTexture(v, 0.5f, t);
        // The prepared pixels are copied out of the HeapImage, so they outlive t: texSize *
        // texSize * 3 values.
        tex.assign(t.get(), t.get() + size_t(texSize) * texSize * 3);
    }
    return tex;
}

// Arguments: size, threads (0 = all). The texture stretched over the image.
void Stretch(benchmark::State& state)
{
    const Size s = sizes[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t>& tex = preparedTexture();
    std::vector<uint16_t> effect(size_t(s.w) * s.h * 3, 0);
    const auto p = record(false, 0);
    mp_light::KernelFile& file = mp_light::structureFile();
    for (auto _ : state) {
        // The job is begun anew and the rectangle placed in every iteration, so the timed stretch
        // includes that setup. The texture and destination pointers are set afterwards, before the
        // rows run.
        mp_light::beginJob(file, p.get(), s.w, s.h);
        int r0 = 0, r1 = 0;
        // The rectangle covers the whole image; placeRectangle returns the row range that
        // runClippedRows walks.
        mp_light::placeRectangle(file.context, 0, s.w, 0, s.h, r0, r1);
        file.context.texwidth = file.context.texheight = texSize;
        file.context.texture = tex.data();
        file.context.dest = effect.data();
        mp_light::runClippedRows(file, MP_calcTextureStretchSlice, r0, r1);
        benchmark::ClobberMemory();
    }
    perPixel(state, s);
}

#ifdef ZR_BENCH_OPENCV
// The peer: OpenCV's bilinear resize of the same 16-bit texture to 6000 x 4000.
void StretchOpenCVResize(benchmark::State& state)
{
    // An argument of 0 means all threads, matching the engine benchmarks.
    cv::setNumThreads(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    // A mutable copy, because wrapping data in cv::Mat takes a non-const pointer.
    std::vector<uint16_t> tex = preparedTexture();
    // This cv::Mat wraps tex's buffer without copying it.
    const cv::Mat src(texSize, texSize, CV_16UC3, tex.data());
    // The destination is allocated at the target size and type beforehand, so resize can reuse it
    // inside the loop.
    cv::Mat dst(big.h, big.w, CV_16UC3);
    for (auto _ : state) {
        cv::resize(src, dst, cv::Size(big.w, big.h), 0.0, 0.0, cv::INTER_LINEAR);
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}
#endif

// Argument: area-mask sets (0 plain, 4 blending at 70 %); all threads, 24 MP.
void OverlayRows24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    const std::vector<uint16_t> src = benchEdgeImage(big.w, big.h);
    const std::vector<uint16_t>& eff = benchImage(big.w, big.h);
    std::vector<uint16_t> dst(src.size(), 1);
    const int masks = int(state.range(0));
    const auto p = record(false, masks);
    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, p.get(), big.w, big.h);
    file.context.power = 1.9f;
    file.context.hue = 0.1f;
    file.context.saturation = 0.2f;
    file.context.intensity = 0.75f;
    // The lookup table is built once, before the loop, so the timed part is only the row passes.
    mp_light::runTablePass(file, MP_calcTextureOverlayLUTSlice);
    file.context.source = src.data();
    file.context.dest = dst.data();
    file.context.effect = eff.data();
    bool blend = false;
    // Reads record slots 8 and 9, where record put the blend percent and the mask sets, and sets
    // blend. blend chooses between the blending and the plain slice below.
    mp_light::prepareBlend(file.context, p.get(), 8, 9, blend);
    for (auto _ : state) {
        mp_light::runRowPasses(file, blend ? MP_calcTextureOverlayBlendSlice : MP_calcTextureOverlaySlice,
                               MP_ProgressCadence::Never);
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}

// Arguments: kernel in percent of the shorter side, passes; all threads, 24 MP.
void StageBlur24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    // A copy, because the blur works in place (the same pointer is used as input and output). Each
    // iteration blurs the previous result further while the cached image stays untouched.
    std::vector<uint16_t> img = benchEdgeImage(big.w, big.h);
    // The kernel is a percentage of the shorter side, 4000, truncated to int: 1 % gives 40, 48 %
    // about 1920.
    const int kernel = int(float(big.h) * float(state.range(0)) * 0.01f);
    const int passes = int(state.range(1));
    for (auto _ : state) {
        MP_MT_BlurRGB48Buffer(kernel, passes, big.w, big.h, img.data(), img.data(), 6, 6);
        benchmark::ClobberMemory();
    }
    // Reports the pixel width actually used, next to the percentage argument.
    state.counters["kernel"] = kernel;
    perPixel(state, big);
}

void Memcpy144MB(benchmark::State& state)
{
    benchMemcpy144MB(state);
    // Adds the megapixel rate, so the copy compares directly with the 24 MP passes.
    perPixel(state, big);
}

} // namespace

// Run first and again last, so any change in bandwidth across the run is visible.
BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LightBorder)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(StructureGlow)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Arguments are {size index, threads}: one thread and all threads at each size.
BENCHMARK(Stretch)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef ZR_BENCH_OPENCV
// The thread count is the argument: 1, then 0 for all threads.
BENCHMARK(StretchOpenCVResize)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(OverlayRows24MP)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
// Arguments are {percent of the shorter side, passes}: from a small kernel to nearly half the
// side, the last case with three passes.
BENCHMARK(StageBlur24MP)
    ->Args({1, 4})
    ->Args({15, 4})
    ->Args({45, 4})
    ->Args({48, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Memcpy144MB)->Name("Memcpy144MB/again")->Unit(benchmark::kMillisecond)->UseRealTime();

// A custom main so that MP_UI_Release runs once, after all benchmarks, releasing the textures
// allocated in fillTextures among the engine's state.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
