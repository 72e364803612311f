// The chalk drawing, hatching and ornament at their defaults, 1 MP and 6000 x
// 4000 RGB48, on 1 and all threads, against a 144 MB memcpy in the same run;
// and the hot spots apart on one thread: chalk's cones (up to 90 px at the
// default "Feinheit" on a 6000-pixel side) and ornament's discs, each stamped
// with the race-free maximum and with a plain store.
#include "BenchKernelImage.h"
#include "BenchQuietStdout.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/pixels/MP_Textures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<MP_Params> blankRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

// Sets only the sliders that differ from zero; each call returns a fresh record, so one case
// cannot change another's settings.
std::unique_ptr<MP_Params> chalk()
{
    auto p = blankRecord();
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f;
    p->p[5][2] = 0.05f;
    p->p[5][3] = 0.25f;
    p->p[5][4] = 0.2f;
    p->p[6][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> hatching()
{
    auto p = blankRecord();
    p->p[0][0] = 0.495f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.28f;
    p->p[3][0] = 0.5f;
    p->p[4][1] = 100.0f;
    return p;
}
std::unique_ptr<MP_Params> ornament()
{
    auto p = blankRecord();
    const float v[7] = {0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = v[k];
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    return p;
}

struct Case
{
    const char* label;
    const char* kernel;
    // Each case holds a factory rather than a record, so every benchmark run builds its own
    // MP_Params.
    std::unique_ptr<MP_Params> (*record)();
};
const Case cases[] = {
    {"Chalk", "MP_calcPixelChalkPaint", chalk},
    {"Hatching", "MP_calcPixelHatching", hatching},
    {"Ornament", "MP_calcPixelOrnament", ornament},
};

// Fills texture slot 510 once per process with hashed noise; later calls return at once because
// the slot already has data.
void chalkTexture()
{
    if (MP_UI_GetTextureData(510))
        return;
    MP_UI_AllocTexture(510, 512, 512, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(510));
    // The null test stops the fill if the allocation gave no data.
    for (int i = 0; t && i < 512 * 512 * 3; ++i)
        t[i] = uint8_t((i * 2654435761u) >> 24);
}

// Args: case, threads (0 all), megapixels (1 or 24).
void Kernel(benchmark::State& state)
{
    const Case& k = cases[state.range(0)];
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    chalkTexture();
    // 1200 x 834 gives 1,000,800 pixels, about 1 MP, keeping roughly the 6000 x 4000 aspect.
    const int w = state.range(2) == 24 ? 6000 : 1200, h = state.range(2) == 24 ? 4000 : 834;
    std::vector<uint16_t>& img = benchEdgeImage(w, h);
    // The output is local to each run, so its allocation falls outside the timed loop but is
    // repeated for each argument set.
    std::vector<uint16_t> out(img.size());
    auto p = k.record();
    for (auto _ : state) {
        if (MP_CalcKernelByName(k.kernel, w, h, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(k.label);
    // kIsIterationInvariantRate multiplies by iterations and divides by time: at 24 MP and 2 s per
    // run this reads 12 MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The non-atomic counterpart to raiseAtomic: it keeps the larger of the two values in the cell,
// with no protection against concurrent writers.
inline void plainRaise(uint16_t& cell, uint16_t v)
{
    if (cell < v)
        cell = v;
}

// Cones of radius 90 stamped every 16th pixel of a 1200 x 800 plane.
template <bool Atomic>
void ChalkCones(benchmark::State& state)
{
    const int w = 1200, h = 800, r = 90;
    std::vector<uint16_t> plane(size_t(w) * h);
    const float inv = 1.0f / float(r * r);
    for (auto _ : state) {
        // Cleared each iteration so that every pass stamps onto zeros and does the same work.
        std::fill(plane.begin(), plane.end(), 0);
        // The 16-pixel step gives 75 x 50 = 3750 centres.
        for (int y = 0; y < h; y += 16)
            for (int x = 0; x < w; x += 16) {
                // Peak heights run from 30000 to 59999 and vary with position, so overlapping
                // cones really compete for the maximum.
                const int u = 30000 + (x * 7 + y * 13) % 30000;
                // The loop bounds are clamped to the plane, so no per-pixel bounds test is needed.
                for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy)
                    for (int dx = std::max(-r, -x); dx <= std::min(r, w - 1 - x); ++dx) {
                        const int d2 = dx * dx + dy * dy;
                        if (d2 >= r * r)
                            continue;
                        // Height falls linearly with squared distance: at d = 45, d2 = 2025 and
                        // inv = 1/8100, giving 0.75 of u.
                        const uint16_t v = uint16_t(int((1.0f - float(d2) * inv) * float(u)));
                        uint16_t& cell = plane[size_t(y + dy) * w + size_t(x + dx)];
                        if constexpr (Atomic)
                            mp_artistic::raiseAtomic(cell, v);
                        else
                            plainRaise(cell, v);
                    }
            }
        benchmark::DoNotOptimize(plane.data());
    }
}

// Discs of radius 20 along a ray of 75001 steps, eight writes per stamp.
template <bool Atomic>
void OrnamentDiscs(benchmark::State& state)
{
    const int w = 3000, h = 2000;
    std::vector<uint16_t> plane(size_t(w) * h);
    for (auto _ : state) {
        std::fill(plane.begin(), plane.end(), 0);
        // A step of 4 over 0..75000 makes 18751 stamps, each moved 0.048 px in X, so successive
        // discs almost entirely overlap.
        for (int t = 0; t < 75001; t += 4) {
            const float X = 40.0f + float(t) * 0.012f, Y = 40.0f + 30.0f * std::sin(float(t) * 0.001f), r = 20.0f;
            // int(20.5) makes R 20, the half-width of the square scanned around each centre.
            const int R = int(r + 0.5f);
            for (int y = int(Y) - R; y <= int(Y) + R; ++y)
                for (int x = int(X) - R; x <= int(X) + R; ++x) {
                    const float d2 = (float(x) - X) * (float(x) - X) + (float(y) - Y) * (float(y) - Y);
                    if (d2 >= r * r || x >= h || y >= h)
                        continue;
                    // 65535 at the centre, falling to 0 at the rim; d2 = 100 gives about 49151.
                    const uint16_t v = uint16_t(65535.0f - d2 * (65535.0f / (r * r)));
                    // Eight mirrored positions: the point reflected about both axes, and its
                    // transpose reflected the same way.
                    const size_t at[8] = {size_t(y) * w + x,         size_t(y) * w + (w - 1 - x),
                                          size_t(h - 1 - y) * w + x, size_t(h - 1 - y) * w + (w - 1 - x),
                                          size_t(x) * w + y,         size_t(x) * w + (w - 1 - y),
                                          size_t(h - 1 - x) * w + y, size_t(h - 1 - x) * w + (w - 1 - y)};
                    for (size_t a : at) {
                        if constexpr (Atomic)
                            mp_artistic::raiseAtomic(plane[a], v);
                        else
                            plainRaise(plane[a], v);
                    }
                }
        }
        benchmark::DoNotOptimize(plane.data());
    }
}

// Wraps the shared memcpy baseline as a function defined in this file, so it registers under this
// name.
void Memcpy144MB(benchmark::State& state) { benchMemcpy144MB(state); }
} // namespace

BENCHMARK(Memcpy144MB)->Unit(benchmark::kMillisecond)->UseRealTime();
// 3 cases x 2 thread settings x 2 sizes make 12 runs, each timed once.
BENCHMARK(Kernel)->ArgsProduct({{0, 1, 2}, {1, 0}, {1, 24}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ChalkCones<true>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChalkCones<false>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrnamentDiscs<true>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrnamentDiscs<false>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
