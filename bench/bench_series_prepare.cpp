// The series' preparation steps on three 24 MP exposures (1 MP previews),
// the alignment run among them:
// de-ghosting (bitmaps on the previews, stamps, then a single-threaded blur
// of each map, the exposures' jobs in parallel) and the latitude
// optimisation (a re-exposure of each full image), with one thread and with
// all, beside the 144 MB memcpy.
#include "BenchKernelImage.h"

#include "engine/pixels/MP_Resample.h"
#include "model/series/CExposureSeries.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int W = 6000, H = 4000, PW = 1224, PH = 816;

// Three exposures of one scene at three gains; the second has a block moved.
struct PreparedSeries
{
    CExposureSeries series;
    explicit PreparedSeries(bool moved)
    {
        const auto& scene = benchEdgeImage(W, H);
        const float gains[3] = {0.6f, 1.0f, 1.3f};
        for (int k = 0; k < 3; ++k) {
            auto* e = new CExposure;
            e->m_iWidth = W;
            e->m_iHeight = H;
            e->m_iPreviewWidth = PW;
            e->m_iPreviewHeight = PH;
            e->m_pImage = static_cast<uint16_t*>(std::malloc(size_t(W) * H * 6));
            for (size_t i = 0; i < size_t(W) * H * 3; ++i)
                e->m_pImage[i] = uint16_t(std::min(65535.0f, float(scene[i]) * gains[k]));
            // Something that moved: a block of the scene copied 900 px to the right.
            if (moved && k == 2)
                for (int y = 1000; y < 1600; ++y)
                    std::memcpy(e->m_pImage + (size_t(y) * W + 2900) * 3, e->m_pImage + (size_t(y) * W + 400) * 3,
                                600 * 6);
            e->m_pPreviewImage = static_cast<uint16_t*>(std::malloc(size_t(PW) * PH * 6));
            MP_MT_CropAndScaleRGB48(float(PW), float(PH), float(PW), float(W), float(H), 0, 0, float(W), float(H),
                                    e->m_pImage, e->m_pPreviewImage);
            e->m_pGhostWeightMap = static_cast<int16_t*>(std::calloc(size_t(W) * H, 2));
            e->m_pGhostWeightMapPreview = static_cast<int16_t*>(std::calloc(size_t(PW) * PH, 2));
            e->m_sFileName = QString("e%1.tif").arg(k);
            e->m_bMaster = k == 1;
            series.m_vExposures.push_back(e);
        }
        series.m_pMaster = series.m_vExposures[1];
        series.m_iWidth = W;
        series.m_iHeight = H;
        series.m_iPreviewWidth = PW;
        series.m_iPreviewHeight = PH;
    }
};

// Argument: threads (0 = all).
void BM_DeGhost3x24MP(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    PreparedSeries s(true);
    for (auto _ : state) {
        QuietStdout quiet;
        s.series.ClearGhostMaps();
        s.series.DeGhost(0.5f);
    }
    const int16_t* map = s.series.m_vExposures[2]->m_pGhostWeightMap;
    state.counters["ghostPixels"] = double(size_t(W) * H - size_t(std::count(map, map + size_t(W) * H, 0)));
}

void BM_OptimizeLatitude3x24MP(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    PreparedSeries s(false);
    for (auto _ : state) {
        QuietStdout quiet;
        s.series.OptimizeLatitude();
    }
}

// Arguments: threads (0 = all), searches (0 none, 1 shift and rotation).
void BM_Align3x24MP(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    PreparedSeries s(false);
    const bool search = state.range(1) != 0;
    for (auto _ : state) {
        QuietStdout quiet;
        s.series.Align(2, search, search, false, false, false, 1.0f, 1.0f, false, 1, false, nullptr, false);
    }
}

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeGhost3x24MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OptimizeLatitude3x24MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_Align3x24MP)->ArgsProduct({{1, 0}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
