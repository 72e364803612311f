// The alignment bitmaps, the searches and their warps at 24 MP (and 1 MP for
// the shift search), beside a plain memcpy of the 144 MB RGB48 image in the
// same run. The warps run with one thread (group -1) and with all threads
// (group 0); the engine's rotate-and-zoom resampler runs beside them as the
// reference figure.
#include "BenchKernelImage.h"
#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/pixels/MP_Resample.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The image is grey, with all three channels equal, and constant over blocks of 7 columns by 5
// rows. Each block gets a hashed value in 1500 to 61,499, since 1500 + (v >> 8) % 60000 cannot
// leave that range.
std::vector<uint16_t> texture(int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Blocks whose size divides no sampling step of the search.
            uint32_t v = uint32_t(x / 7) * 2654435761u ^ uint32_t(y / 5) * 40503u;
            // The shift and multiply spread the block's bits, so adjacent blocks do not get
            // near-equal values.
            v ^= v >> 11;
            v *= 0x9E3779B1u;
            const uint16_t g = uint16_t(1500 + (v >> 8) % 60000u);
            uint16_t* p = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = p[1] = p[2] = g;
        }
    return img;
}

// Constructed only through the function-local static in engine(), so the engine starts at most
// once per process, with the start-up output silenced.
struct Engine
{
    Engine()
    {
        QuietStdout quiet;
        MP_UI_Init(nullptr, QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

Engine& engine()
{
    static Engine e;
    return e;
}

struct Frame
{
    int w, h;
    std::vector<uint16_t> master, exposure;
    std::vector<uint8_t> bitmap, scratch;
    Frame(int width, int height) : w(width), h(height), master(texture(width, height))
    {
        // Starts the engine before the first call that asks it for its thread count.
        engine();
        exposure.resize(master.size());
        // The exposure shows the scene 17 columns right and 9 rows up.
        MP_ShiftRGB48(MP_UI_GetThreadCount(), 0, w, h, master.data(), exposure.data(), -17, 9);
        bitmap.resize(size_t(w) * size_t(h));
        scratch.resize(bitmap.size());
        // The master's bitmap is made with one thread (group -1) and smoothed. This happens once,
        // outside every timed loop, for the searches to reuse.
        MP_CalcMTB(-1, master.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
        MP_SmoothMTB(-1, 2, w, h, bitmap.data(), scratch.data());
    }
};

Frame& large()
{
    // Built on first use inside a benchmark, before its timed loop, and kept for every later 24 MP
    // benchmark.
    static Frame f(6000, 4000);
    return f;
}

Frame& small()
{
    // 1200 × 840 ≈ 1 MP, the small frame for the scroll search.
    static Frame f(1200, 840);
    return f;
}

void BM_CalcMTB24MP(benchmark::State& state)
{
    Frame& f = large();
    // The registered -1 or 0 is passed straight through as the group.
    const int group = int(state.range(0));
    std::vector<uint8_t> mtb(f.bitmap.size());
    for (auto _ : state)
        MP_CalcMTB(group, f.master.data(), mtb.data(), f.w, f.h, nullptr, nullptr, nullptr);
}

void BM_SmoothMTB24MP(benchmark::State& state)
{
    Frame& f = large();
    const int group = int(state.range(0));
    std::vector<uint8_t> mtb(f.bitmap.size()), s(mtb.size());
    // The bitmap is computed once; each iteration smooths the same input into s.
    MP_CalcMTB(-1, f.master.data(), mtb.data(), f.w, f.h, nullptr, nullptr, nullptr);
    for (auto _ : state)
        MP_SmoothMTB(group, 2, f.w, f.h, mtb.data(), s.data());
}

void runScroll(benchmark::State& state, Frame& f)
{
    // Search quality comes from the registered argument, 1 or 4.
    MP_UI_SetAlignQuality(int(state.range(0)));
    std::vector<uint16_t> work(f.exposure.size());
    int code = 0;
    for (auto _ : state) {
        // Restoring the shifted exposure is kept out of the timing. Every iteration then searches
        // from the same unaligned input, not from the previous result.
        state.PauseTiming();
        std::memcpy(work.data(), f.exposure.data(), work.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        int l, t, r, b;
        code = MP_AlignScroll(0, nullptr, f.master.data(), work.data(), f.w, f.h, 1.0f, &before, &after, &l, &t, &r,
                              &b, f.bitmap.data());
    }
    // Only the last iteration's return code is reported.
    state.counters["code"] = code;
}

void BM_AlignScroll1MP(benchmark::State& state) { runScroll(state, small()); }
void BM_AlignScroll24MP(benchmark::State& state) { runScroll(state, large()); }

// Source positions of the output corners under a turn by `degrees` about the centre.
void turnCorners(int w, int h, float degrees, float corners[8])
{
    // Degrees are converted to radians for cos and sin.
    const float t = degrees / 180.0f * 3.14159265f, c = std::cos(t), s = std::sin(t);
    const float px[4] = {0, float(w), 0, float(w)}, py[4] = {0, 0, float(h), float(h)};
    for (int i = 0; i < 4; ++i) {
        const float vx = px[i] - w * 0.5f, vy = py[i] - h * 0.5f;
        // Each corner is rotated about the centre, in the order top-left, top-right, bottom-left,
        // bottom-right; at 0 degrees the result is (0,0), (w,0), (0,h), (w,h).
        corners[2 * i] = w * 0.5f + c * vx - s * vy;
        corners[2 * i + 1] = h * 0.5f + s * vx + c * vy;
    }
}

// Argument: 1 thread (group -1) or all (group 0).
int warpGroup(benchmark::State& state) { return state.range(0) == 1 ? -1 : 0; }

void BM_WarpQuad24MP(benchmark::State& state)
{
    Frame& f = large();
    // The output starts as a copy of the master, so it has the right size and defined contents
    // before the first warp.
    std::vector<uint16_t> out(f.master);
    float corners[8];
    turnCorners(f.w, f.h, 1.8f, corners);
    for (auto _ : state)
        MP_WarpQuadRGB48(MP_UI_GetThreadCount(), warpGroup(state), f.w, f.h, f.master.data(), out.data(), corners, 1);
}

void BM_WarpZoom24MP(benchmark::State& state)
{
    Frame& f = large();
    std::vector<uint16_t> out(f.master);
    // The four coordinates are the image rectangle scaled by z about the centre. At 6000 × 4000
    // they are left -60, top -40, right 6060, bottom 4040.
    const float z = 1.02f, cx = f.w * 0.5f, cy = f.h * 0.5f;
    for (auto _ : state)
        MP_WarpZoomRGB48(MP_UI_GetThreadCount(), warpGroup(state), f.w, f.h, f.master.data(), out.data(), -cx * z + cx,
                         -cy * z + cy, (f.w - cx) * z + cx, (f.h - cy) * z + cy, 1);
}

// The 76 x 76 mesh of a 24 MP detail run, every interior point displaced by
// up to 2.5 px.
struct DisplacedMesh
{
    // With 76 points per side, the spacing at 24 MP is 6000 / 75 = 80 px across and 4000 / 75 ≈
    // 53.3 px down.
    static constexpr int n = 76;
    std::vector<float> x, y, dx, dy;
    DisplacedMesh(int w, int h) : x(size_t(n) * n), y(x.size()), dx(x.size()), dy(x.size())
    {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const size_t k = size_t(i) * n + size_t(j);
                x[k] = float(j) * float(w) / float(n - 1);
                // The last row would land on y = 4000 and is clamped to 3999. Columns are not
                // clamped, so the last column sits at x = w.
                y[k] = std::min(float(i) * float(h) / float(n - 1), float(h - 1));
                // Border points keep their positions. Interior points move by at most 2.5 px per
                // axis, since sin and cos stay within ±1.
                const bool inner = i > 0 && j > 0 && i < n - 1 && j < n - 1;
                dx[k] = x[k] + (inner ? 2.5f * std::sin(float(i) * 0.3f) : 0.0f);
                dy[k] = y[k] + (inner ? 2.5f * std::cos(float(j) * 0.2f) : 0.0f);
            }
    }
};

void BM_WarpMesh24MP(benchmark::State& state)
{
    Frame& f = large();
    std::vector<uint16_t> out(f.master);
    const DisplacedMesh m(f.w, f.h);
    for (auto _ : state)
        MP_WarpMeshRGB48(m.n, m.n, m.x.data(), m.y.data(), m.dx.data(), m.dy.data(), f.master.data(), out.data(), f.w,
                         f.h, 1);
}

// The master under the displaced mesh: what the mesh searches start from.
const std::vector<uint16_t>& displacedLarge()
{
    // Warped once, on first use, with the same mesh that BM_WarpMesh24MP times.
    static std::vector<uint16_t> img = [] {
        Frame& f = large();
        std::vector<uint16_t> out(f.master);
        const DisplacedMesh m(f.w, f.h);
        MP_WarpMeshRGB48(m.n, m.n, m.x.data(), m.y.data(), m.dx.data(), m.dy.data(), f.master.data(), out.data(), f.w,
                         f.h, 1);
        return out;
    }();
    return img;
}

void BM_RotateZoomResampler24MP(benchmark::State& state)
{
    Frame& f = large();
    std::vector<uint16_t> out(f.master);
    // Uses the 1.8 and 1.02 figures of the quad and zoom warps and the image centre, so its time
    // can be set beside theirs.
    for (auto _ : state)
        MP_MT_RotateZoomRGB48(f.w, f.h, f.master.data(), out.data(), 1.8f, 0.0f, 1.02f, f.w * 0.5f, f.h * 0.5f, 0);
}

// The exposures the searches start from: turned by 1.8 degrees, magnified by 2 %.
const std::vector<uint16_t>& turnedLarge()
{
    static std::vector<uint16_t> img = [] {
        Frame& f = large();
        std::vector<uint16_t> out(f.master);
        float corners[8];
        // The turn is -1.8 degrees, opposite to the timed quad warp, and uses all threads (group
        // 0).
        turnCorners(f.w, f.h, -1.8f, corners);
        MP_WarpQuadRGB48(MP_UI_GetThreadCount(), 0, f.w, f.h, f.master.data(), out.data(), corners, 1);
        return out;
    }();
    return img;
}

const std::vector<uint16_t>& magnifiedLarge()
{
    static std::vector<uint16_t> img = [] {
        Frame& f = large();
        std::vector<uint16_t> out(f.master);
        // z = 1 / 1.02 shrinks the rectangle about the centre, giving left ≈ 58.8 and right ≈
        // 5941.2 at 6000 px.
        const float z = 1.0f / 1.02f, cx = f.w * 0.5f, cy = f.h * 0.5f;
        MP_WarpZoomRGB48(MP_UI_GetThreadCount(), 0, f.w, f.h, f.master.data(), out.data(), -cx * z + cx, -cy * z + cy,
                         (f.w - cx) * z + cx, (f.h - cy) * z + cy, 1);
        return out;
    }();
    return img;
}

using SearchCall = int (*)(int, int, uint8_t*, const uint16_t*, uint16_t*, int, int, int, float*, float*, int*, int*,
                           int*, int*, const uint8_t*);

// The rotate and zoom searches share this body; only the search and its starting exposure differ.
void runTurnOrZoom(benchmark::State& state, SearchCall search, const std::vector<uint16_t>& input)
{
    Frame& f = large();
    MP_UI_SetAlignQuality(int(state.range(0)));
    std::vector<uint16_t> work(input.size());
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), input.data(), work.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        // The box starts as the whole image in every iteration, because the search receives it by
        // pointer.
        int l = 0, t = 0, r = f.w, b = f.h;
        code = search(1, 0, nullptr, f.master.data(), work.data(), f.w, f.h, 1, &before, &after, &l, &t, &r, &b,
                      f.bitmap.data());
    }
    state.counters["code"] = code;
}

// The rotate search starts from the turned exposure and the zoom search from the magnified one.
void BM_AlignRotate24MP(benchmark::State& state) { runTurnOrZoom(state, MP_AlignRotate, turnedLarge()); }
void BM_AlignZoom24MP(benchmark::State& state) { runTurnOrZoom(state, MP_AlignZoom, magnifiedLarge()); }

// Argument: 0 the detail search (B 64), 1 the micro-detail search.
void BM_AlignMesh24MP(benchmark::State& state)
{
    Frame& f = large();
    // The mesh searches always run at quality 1.
    MP_UI_SetAlignQuality(1);
    const std::vector<uint16_t>& input = displacedLarge();
    std::vector<uint16_t> work(input.size());
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), input.data(), work.size() * sizeof(uint16_t));
        state.ResumeTiming();
        float before = 0, after = 0;
        // Argument 0 times the detail search and anything else times the micro-detail search; both
        // start from the same restored copy.
        code = state.range(0) == 0 ? MP_AlignDetail(0, nullptr, f.master.data(), work.data(), f.w, f.h, 1, 0.5f, 1.0f,
                                                    64, 0.9f, &before, &after, f.bitmap.data())
                                   : MP_AlignMikro(0, nullptr, f.master.data(), work.data(), f.w, f.h, 1, &before,
                                                   &after, f.bitmap.data());
        // The fits before and after the search are published from each iteration; with
        // Iterations(1) that is the single run.
        state.counters["before"] = before;
        state.counters["after"] = after;
    }
    state.counters["code"] = code;
}

} // namespace

// Name gives the shared header's memcpy a readable entry in the report.
BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcMTB24MP)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SmoothMTB24MP)->Arg(-1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll1MP)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignScroll24MP)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarpQuad24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarpZoom24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarpMesh24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateZoomResampler24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
// A single iteration each, so every figure is one timed run of the search at that quality.
BENCHMARK(BM_AlignRotate24MP)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignZoom24MP)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlignMesh24MP)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
