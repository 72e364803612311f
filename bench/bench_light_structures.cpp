// The structure kernels at 1 MP and 6000 x 4000 on one and on all threads:
// spot light, firework, toning, light, double exposure, dust (128 particles
// at full size), cloth, stone, metal, waves, vignette, film frame and the
// micro-structure; the firework's steps apart (displaced stretch, composite
// rows, the two windowed blurs); beside the 144 MB memcpy in the same run.
// Where OpenCV is found, its 16-bit bilinear remap with a precomputed map
// runs as the peer of cloth's displaced read.
#include "BenchKernelImage.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/kernels/light/MP_LightTexture.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <benchmark/benchmark.h>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Times the structure kernels and the firework's separate steps with Google Benchmark, beside a
// plain memcpy. Each Structure run starts the engine with the chosen thread count, fills any
// texture slot that comes back empty with a synthetic pattern, builds a zeroed parameter record
// holding that kernel's settings, and calls the kernel's driver once per iteration on a fresh copy
// of the record. FireworkStep sets up one job context by hand (beginJob, a power table, a placed
// rectangle, texture and displacement buffers) and then times a single step of it. Where OpenCV is
// compiled in, a remap with a precomputed map runs as a peer. The custom main releases the engine
// only after every benchmark has finished.
struct Size
{
    int w, h;
};
// Indexed by Structure's second argument: 0 gives 1200 x 850 (about 1 MP), 1 gives 24 MP.
const Size sizes[] = {{1200, 850}, {6000, 4000}};
constexpr Size big = {6000, 4000};

// With kIsIterationInvariantRate, the per-iteration megapixels are multiplied by the iteration
// count and divided by the elapsed time, so 24 MP at 100 ms per iteration reads as 240 MP/s.
void perPixel(benchmark::State& state, Size s)
{
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// Returns early when the slot already holds data, so repeated runs on one engine keep their
// textures. The texel callback's int is narrowed to uint16_t when bpp is 6 and to uint8_t
// otherwise. Three channels are always written, interleaved.
void fill(int slot, int w, int h, int bpp, const std::function<int(int, int, int)>& texel)
{
    if (MP_UI_GetTextureData(slot))
        return;
    MP_UI_AllocTexture(slot, w, h, bpp, 0);
    void* data = MP_UI_GetTextureData(slot);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Example with w = 512: x = 2, y = 1, c = 1 gives (512 + 2) * 3 + 1 = 1543.
                const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                if (bpp == 6)
                    static_cast<uint16_t*>(data)[i] = uint16_t(texel(x, y, c));
                else
                    static_cast<uint8_t*>(data)[i] = uint8_t(texel(x, y, c));
            }
}

int disc(int x, int y, int n)
{
    // Maps x and y to -1..1 around the centre. With n = 600, the centre (300, 300) gives 255,
    // while (0, 300) gives dx = -1 and therefore 0.
    const float dx = (float(x) - n * 0.5f) / (n * 0.5f), dy = (float(y) - n * 0.5f) / (n * 0.5f);
    return int(std::max(0.0f, 1.0f - (dx * dx + dy * dy)) * 255.0f);
}

void textures()
{
    fill(740, 600, 600, 3, [](int x, int y, int) { return disc(x, y, 600); });
    fill(720, 512, 512, 3, [](int x, int y, int) { return (x % 9 == 0 || y % 9 == 0) ? disc(x, y, 512) : 0; });
    // A 16-bit ramp that wraps modulo 65536, with each channel offset by 9000.
    fill(140, 128, 128, 6, [](int x, int y, int c) { return (x * 300 + y * 200 + c * 9000) % 65536; });
    // The peak is 255 * 250 = 63750, which fits in uint16_t. Channel 2 scales the disc by 170
    // instead.
    fill(110, 512, 512, 6, [](int x, int y, int c) { return disc(x, y, 512) * (250 - c * 40); });
    fill(281, 768, 768, 3, [](int x, int y, int c) { return (x + y * 2 + c * 50) & 255; });
    // 128-pixel tiles, each with a dark disc of radius 40 (40² = 1600) at 2000 on a 65535 ground.
    fill(61, 512, 512, 6, [](int x, int y, int) {
        const int tx = x % 128 - 64, ty = y % 128 - 64;
        return tx * tx + ty * ty < 1600 ? 2000 : 65535;
    });
    // sin times cos lies in [-1, 1], so the values stay within 28..228 and fit the 8-bit slots.
    auto bumps = [](int x, int y, int c) {
        return 128 + int(100.0 * std::sin(x * 0.37 + c) * std::cos(y * 0.29 - c));
    };
    fill(4, 512, 512, 3, bumps);
    fill(200, 512, 512, 3, bumps);
    fill(25, 512, 512, 3, bumps);
    fill(400, 1024, 1024, 3, bumps);
    fill(240, 320, 320, 3, [](int x, int y, int) { return disc(x, y, 320); });
    // A 60-pixel border at 20 around an interior of 255.
    fill(300, 1024, 1024, 3, [](int x, int y, int) { return (x < 60 || y < 60 || x > 964 || y > 964) ? 20 : 255; });
    for (int i = 0; i < 7; ++i)
        fill(1000 + i, 512, 512, 3, [i](int x, int y, int) { return (x * 37 + y * 91 + i * 13 + (x * y) % 17) & 255; });
}

// Twelve floats copied whole into one parameter slot by the toning, light and double-exposure
// records.
const float curve[12] = {0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};

// slider writes value 0 of a slot and pos writes values 0 and 1. Every case ends by writing 100
// into value 1 of the slot after its last setting.
std::unique_ptr<MP_Params> record(int kernel)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    auto slider = [&](int k, float v) { p->p[k][0] = v; };
    auto pos = [&](int k, float x, float y) { p->p[k][0] = x, p->p[k][1] = y; };
    switch (kernel) {
    case 0: // spot
        slider(1, 0.5f), slider(2, 0.5f), slider(3, 0.5f), slider(4, 0.5f), pos(5, 0.5f, 0.25f);
        p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
        p->p[7][1] = 100.0f;
        break;
    case 1: // firework
        slider(1, 0.5f), slider(2, 0.5f), slider(3, 0.5f), slider(4, 0.5f), slider(5, 0.5f), slider(6, 0.5f);
        pos(7, 0.5f, 0.25f);
        p->p[8][1] = 100.0f;
        break;
    case 2: // toning
        slider(1, 0.5f), slider(2, 0.6f), slider(3, 0.5f), slider(4, 0.5f), slider(5, 0.1f), slider(6, 0.1f);
        std::memcpy(p->p[7], curve, sizeof curve);
        p->p[8][1] = 100.0f;
        break;
    case 3: // light
        slider(1, 0.5f), slider(2, 0.5f), slider(3, 0.5f), pos(4, 0.5f, 0.5f);
        std::memcpy(p->p[5], curve, sizeof curve);
        p->p[6][1] = 100.0f;
        break;
    case 4: // double exposure, type 1
        slider(0, 1.0f / 11.0f), slider(1, 0.5f), slider(2, 0.5f), slider(3, 0.5f), pos(4, 0.5f, 0.5f);
        std::memcpy(p->p[5], curve, sizeof curve);
        p->p[6][1] = 100.0f;
        break;
    case 5: // dust: 128 particles at full size
        slider(1, 1.0f), slider(2, 1.0f), slider(3, 0.9f), slider(4, 0.5f), pos(5, 0.5f, 0.5f);
        p->p[6][1] = 100.0f;
        break;
    case 6: // cloth
        slider(1, 0.1f), slider(2, 0.5f), slider(3, 0.25f);
        p->p[4][1] = 100.0f;
        break;
    case 7: // stone, turned by 30 degrees
        slider(1, 0.25f), slider(2, 0.5f), slider(3, 0.25f), slider(4, 1.0f / 6.0f), pos(5, 0.5f, 0.5f);
        p->p[6][1] = 100.0f;
        break;
    case 8: // metal
        slider(1, 0.1f), slider(2, 0.5f), slider(3, 0.25f), pos(4, 0.75f, 0.25f);
        p->p[5][1] = 100.0f;
        break;
    case 9: // waves
        slider(1, 0.5f), slider(2, 0.5f), pos(3, 0.75f, 0.25f);
        p->p[4][1] = 100.0f;
        break;
    case 10: // vignette
        slider(1, 0.75f), slider(2, 0.3f), pos(3, 0.5f, 0.5f);
        p->p[4][1] = 100.0f;
        break;
    case 11: // film frame
        slider(1, 0.7f);
        p->p[2][1] = 100.0f;
        break;
    default: // micro-structure
        slider(1, 0.8f), slider(2, 0.5f);
        for (int i = 3; i <= 8; ++i)
            slider(i, 0.6f);
        p->p[9][1] = 100.0f;
        break;
    }
    p->previewscalingfactor = 1.0f;
    return p;
}

// The order matches record's cases 0..12 and the names array, and Structure's first argument
// indexes all three.
const MP_KernelDriver drivers[] = {
    MP_calcPixelStructureSpot,     MP_calcPixelStructureFirework, MP_calcPixelStructureTone,
    MP_calcPixelStructureLight,    MP_calcPixelStructureDouble,   MP_calcPixelStructureDust,
    MP_calcPixelStructureCloth,    MP_calcPixelStructureStone,    MP_calcPixelStructureMetal,
    MP_calcPixelStructureWave,     MP_calcPixelStructureVignette, MP_calcPixelStructureFilmframe,
    MP_calcPixelAddMicroStructure};
const char* const names[] = {"Spot",  "Firework", "Tone", "Light",    "Double",    "Dust",          "Cloth",
                             "Stone", "Metal",    "Wave", "Vignette", "Filmframe", "MicroStructure"};

// Arguments: kernel, size, threads (0 = all).
void Structure(benchmark::State& state)
{
    const int k = int(state.range(0));
    const Size s = sizes[state.range(1)];
    // An argument of 0 means all threads.
    benchStartEngine(state.range(2) == 0 ? benchAllThreads() : int(state.range(2)));
    MP_UI_SetVerbose(0);
    // Runs after the engine starts in every run, so any slot that comes back empty is filled
    // again.
    textures();
    const std::vector<uint16_t>& src = benchEdgeImage(s.w, s.h);
    std::vector<uint16_t> out(src.size(), 1);
    const auto p = record(k);
    for (auto _ : state) {
        // The light kernel hands the record to the black and white point:
        // a fresh copy per call, as the stack gives it.
        MP_Params copy = *p;
        // A failing driver marks the run as skipped with an error. ClobberMemory keeps the output
        // writes from being optimised away.
        if (drivers[k](s.w, s.h, src.data(), out.data(), 6, 6, &copy) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    state.SetLabel(names[k]);
    perPixel(state, s);
}

// The firework's steps at 24 MP on all threads. Argument: 0 displaced
// stretch (a 512 x 512 texture over a quarter of the image), 1 composite
// rows, 2 and 3 the windowed blurs of 2 % and 6 % of the shorter side over
// a window of half the image's rows.
void FireworkStep(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    MP_UI_SetVerbose(0);
    const int step = int(state.range(0));
    // Both images are copies, because step 0 and the blur steps write into effect in place.
    std::vector<uint16_t> img = benchEdgeImage(big.w, big.h);
    std::vector<uint16_t> effect = benchImage(big.w, big.h);
    std::vector<uint16_t> dst(img.size(), 1);
    std::vector<uint16_t> tex(size_t(512) * 512 * 3, 30000), disp(size_t(512) * 512 * 3, 16384);
    // Only the first channel of each displacement texel varies. i % 7 cycles through 0, 3, 6, 2,
    // 5, 1, 4, giving 15484 at i = 0 and 16384 at i = 3, within 16384 ± 900.
    for (size_t i = 0; i < disp.size(); i += 3)
        disp[i] = uint16_t(16384 + int(i % 7) * 300 - 900);
    const auto p = record(1);
    mp_light::KernelFile& file = mp_light::structureFile();
    // beginJob runs before any context field is set, and the fields are filled afterwards.
    mp_light::beginJob(file, p.get(), big.w, big.h);
    mp_light::MP_KernelJobContext& c = file.context;
    MP_PowerTableJob job;
    // 0.5 * 1.9 * 1.2 + 1 = 2.14. The table is computed once in bands across the engine's threads,
    // outside the timed loop.
    job.power = 0.5f * 1.9f * 1.2f + 1.0f;
    TaskFuncParams table;
    table.context = &job;
    MP_MT_RunTableBands(MP_calcPowerTableSlice, &table, MP_LUT_SIZE, MP_UI_GetThreadCount(), MP_MAX_THREADS);
    int r0 = 0, r1 = 0;
    // The spans 1500..4500 and 1000..3000 cover 3000 x 2000 = 6 MP, a quarter of 24 MP. r0 and r1
    // receive the row range that step 0 runs.
    mp_light::placeRectangle(c, 1500, 4500, 1000, 3000, r0, r1);
    c.texwidth = c.texheight = 512;
    c.texture = tex.data();
    c.dispmap = disp.data();
    c.intensity = 0.95f;
    c.hue = 0.0f;
    c.saturation = 0.0f;
    // Step 2 gives 4000 * 0.02 = 80 and steps 2 and 3 otherwise use 4000 * 0.06 = 240. u is read
    // only by the blur branch.
    const int u = int(float(big.h) * (step == 2 ? 0.02f : 0.06f));
    for (auto _ : state) {
        switch (step) {
        case 0:
            c.dest = effect.data();
            // Writes into effect, so later iterations stretch over their own earlier output.
            mp_light::runClippedRows(file, MP_calcPixelStructureFirework_StretchSlice, r0, r1);
            break;
        case 1:
            c.source = img.data();
            c.dest = dst.data();
            c.effect = effect.data();
            // Composites img and effect into dst without progress reports.
            mp_light::runRowPasses(file, MP_calcPixelStructureFirework_Slice, MP_ProgressCadence::Never);
            break;
        default: {
            // Starts H/4 = 1000 rows down, so the 2000 blurred rows form the middle half. The
            // source and destination are the same buffer.
            uint16_t* rows = effect.data() + size_t(big.h / 4) * big.w * 3;
            MP_MT_BlurRGB48Buffer(u, 3, big.w, big.h / 2, rows, rows, 6, 6);
            break;
        }
        }
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}

#ifdef ZR_BENCH_OPENCV
// The peer of cloth's displaced read: a 16-bit bilinear remap of the image
// with a precomputed map shifted like a relief would shift it. Argument:
// threads (0 = all).
void ClothPeerOpenCVRemap(benchmark::State& state)
{
    // An argument of 0 means all threads, matching the engine runs.
    cv::setNumThreads(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    std::vector<uint16_t> img = benchEdgeImage(big.w, big.h);
    // The Mat wraps img's memory without copying it.
    const cv::Mat src(big.h, big.w, CV_16UC3, img.data());
    cv::Mat mapX(big.h, big.w, CV_32FC1), mapY(big.h, big.w, CV_32FC1), dst;
    for (int y = 0; y < big.h; ++y)
        for (int x = 0; x < big.w; ++x) {
            // d stays within [-5, 5] pixels and shifts x and y in opposite directions.
            const float d = 5.0f * std::sin(x * 0.37f) * std::cos(y * 0.29f);
            mapX.at<float>(y, x) = float(x) - d;
            mapY.at<float>(y, x) = float(y) + d;
        }
    for (auto _ : state) {
        // dst is allocated on the first call and reused afterwards. BORDER_REPLICATE handles
        // samples that fall outside the image.
        cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
    perPixel(state, big);
}
#endif

void Memcpy144MB(benchmark::State& state)
{
    benchMemcpy144MB(state);
    // Adds the 24 MP rate, so the memcpy reads in the same unit as the kernels.
    perPixel(state, big);
}

} // namespace

// Registered first here and again at the end, so that drift over the run shows in the memcpy
// baseline.
BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
// 13 kernels x 2 sizes x 2 thread settings gives 52 runs.
BENCHMARK(Structure)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#ifdef ZR_BENCH_OPENCV
BENCHMARK(ClothPeerOpenCVRemap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(FireworkStep)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
// The second registration needs its own name to appear as a separate row.
BENCHMARK(Memcpy144MB)->Name("Memcpy144MB/again")->Unit(benchmark::kMillisecond)->UseRealTime();

// A hand-written main in place of BENCHMARK_MAIN, so the engine is released after all runs.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
