// The Mandelbrot picture, the kaleidoscope and the polygon mosaic at 24 MP
// (6000 x 4000 RGB48) with 1 and all threads, against a 144 MB memcpy in the
// same run: Mandelbrot at N 256 and 10000, the kaleidoscope at six corners,
// the polygon mosaic at its defaults and at fineness 1 with dissolve 0.5, and
// its geometry (vertices, triangles, labels, merge) timed apart.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/artistic/MP_Polygonize.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;

std::vector<uint16_t>& output(size_t samples)
{
    static std::vector<uint16_t> out;
    if (out.size() != samples)
        out.assign(samples, 0);
    return out;
}

std::unique_ptr<MP_Params> emptyRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

// 0: Mandelbrot N 256, 1: Mandelbrot N 10000, 2: kaleidoscope, 3: polygon
// mosaic at its defaults, 4: at fineness 1 with dissolve 0.5.
std::unique_ptr<MP_Params> record(int kind)
{
    auto p = emptyRecord();
    switch (kind) {
    case 0:
    case 1:
        p->p[0][0] = kind == 0 ? 0.0241f : 1.0f;
        p->p[2][0] = 0.25f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][2] = 0.5f;
        p->p[4][3] = p->p[4][4] = 0.7f;
        p->p[5][1] = 100.0f;
        break;
    case 2:
        p->p[0][0] = 0.25f;
        p->p[1][0] = 0.5f;
        p->p[3][0] = 0.5f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        p->p[5][1] = 100.0f;
        break;
    default:
        p->p[1][0] = kind == 3 ? 0.505f : 1.0f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 1.0f;
        p->p[4][0] = 0.25f;
        p->p[6][0] = kind == 3 ? 0.0f : 0.5f;
        p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.1f;
        p->p[8][1] = 100.0f;
        MP_calcKernelWidths(1, p.get());
        break;
    }
    return p;
}

const char* const names[] = {"MP_calcPixelMandelbrot", "MP_calcPixelMandelbrot", "MP_calcPixelKaleidoskop",
                             "MP_calcPixelPolygonize", "MP_calcPixelPolygonize"};
const char* const labels[] = {"Mandelbrot N 256", "Mandelbrot N 10000", "Kaleidoskop n 6", "Polygonize defaults",
                              "Polygonize fineness 1, dissolve 0.5"};

// Args: kind, threads (0 all).
void Kernel(benchmark::State& state)
{
    const int k = int(state.range(0));
    benchStartEngine(state.range(1) == 0 ? benchAllThreads() : int(state.range(1)));
    MP_UI_SetVerbose(0);
    std::vector<uint16_t>& img = benchImage(W, H);
    std::vector<uint16_t>& out = output(img.size());
    auto p = record(k);
    for (auto _ : state) {
        if (MP_CalcKernelByName(names[k], W, H, img.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(labels[k]);
    state.counters["MP/s"] = benchmark::Counter(double(W) * H * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The polygon geometry alone on the caller's thread, at 24 MP: vertices on an
// edge map of ramps, triangles, labels and (fineness 1) the pairwise merge.
void PolygonGeometry(benchmark::State& state)
{
    namespace pg = mp_artistic::polygon;
    const float fineness = state.range(0) ? 1.0f : 0.505f;
    std::vector<uint16_t> edges(size_t(W) * H);
    for (size_t i = 0; i < edges.size(); ++i)
        edges[i] = uint16_t((i * 2654435761u) >> 16);
    std::vector<float> vx(pg::MAX_VERTICES), vy(pg::MAX_VERTICES);
    std::vector<int32_t> tri(size_t(pg::MAX_TRIANGLES) * 3), labels(size_t(W) * H), remap(pg::MAX_TRIANGLES);
    std::vector<uint16_t> means(size_t(pg::MAX_TRIANGLES) * 3);
    for (size_t i = 0; i < means.size(); ++i)
        means[i] = uint16_t((i * 40503u) & 0xFFFF);
    const pg::Grid g = pg::gridFor(W, H, fineness);
    int largest = 0;
    for (auto _ : state) {
        pg::placeVertices(edges.data(), W, H, g, vx.data(), vy.data());
        const int n = pg::makeTriangles(g, tri.data());
        largest = pg::rasterise(vx.data(), vy.data(), tri.data(), n, true, W, H, labels.data());
        if (state.range(0))
            pg::dissolve(means.data(), largest, 2048, remap.data());
        benchmark::DoNotOptimize(labels.data());
    }
    state.counters["labels"] = largest + 1;
    state.SetLabel(state.range(0) ? "geometry, fineness 1, dissolve 0.5" : "geometry, defaults");
}
} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Kernel)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PolygonGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
