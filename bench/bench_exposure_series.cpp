// A 24 MP 16-bit TIFF opened into a new series up to its computed result, and
// the series' quarter-turn jobs at 24 MP.
#include "BenchQuietStdout.h"
#include "model/series/CExposureSeries.h"
#include "model/exposure/ExposureTransforms.h"
#include "model/exposure/ImageFiles.h"
#include "engine/core/MP_State.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;

// Writes a 24 MP, 16-bit RGB TIFF without compression into a temporary directory that lives as
// long as the fixture.
struct TiffFile
{
    QTemporaryDir dir;
    QString path;
    TiffFile()
    {
        MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
        path = dir.filePath("p.tif");
        FIBITMAP* rgb16 = FreeImage_AllocateT(FIT_RGB16, W, H);
        for (int y = 0; y < H; ++y) {
            auto* a = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16, y));
            for (int x = 0; x < W; ++x) {
                // Each channel comes from one ramp value; e.g. x = 1, y = 0 gives v = 7 and blue
                // 65528.
                const uint16_t v = uint16_t((x * 7 + y * 13) & 0xFFFF);
                a[x] = {v, uint16_t(v ^ 0x5555), uint16_t(65535 - v)};
            }
        }
        SaveFIBitmap(FIF_TIFF, rgb16, path, TIFF_NONE);
        FreeImage_Unload(rgb16);
    }
};

const QString& tiff()
{
    // Built on the first call only, so the file is written once per process.
    static TiffFile f;
    return f.path;
}

void BM_OpenTiffIntoSeries(benchmark::State& state)
{
    const QString& path = tiff();
    {
        QuietStdout quiet;
        for (auto _ : state) {
            // A new series per iteration, so each load starts empty; its destruction at the end of
            // the body is also timed.
            CExposureSeries series;
            VecSExp files{SExp{path, nullptr, -1.0f}};
            series.LoadImageFiles(files);
            benchmark::DoNotOptimize(series.m_pImage);
        }
    }
    // 24 million pixels per iteration, reported as a rate.
    state.counters["MP/s"] = benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenTiffIntoSeries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A series of one 24 MP exposure with its ghost map and a 1 MP preview.
struct RotateSeries
{
    CExposureSeries series;
    RotateSeries()
    {
        // Called for its side effect of building the fixture and starting the engine.
        tiff(); // starts the engine
        auto* e = new CExposure;
        e->m_iWidth = W;
        e->m_iHeight = H;
        e->m_iPreviewWidth = 1224;
        e->m_iPreviewHeight = 816;
        // Touched once here, so the first timed turn pays no page faults.
        const auto filled = []<typename T = uint16_t>(size_t bytes) {
            auto* b = static_cast<T*>(std::malloc(bytes));
            std::memset(b, 0x5A, bytes);
            return b;
        };
        // RGB48: 6 bytes per pixel, 144,000,000 bytes; the maps use 2 bytes per pixel.
        e->m_pImage = filled(size_t(W) * H * 6);
        e->m_pGhostWeightMap = filled.operator()<int16_t>(size_t(W) * H * 2);
        e->m_pPreviewImage = filled(size_t(1224) * 816 * 6);
        e->m_pGhostWeightMapPreview = filled.operator()<int16_t>(size_t(1224) * 816 * 2);
        series.m_vExposures.push_back(e);
        series.m_iWidth = W;
        series.m_iHeight = H;
        series.m_iPreviewWidth = 1224;
        series.m_iPreviewHeight = 816;
    }
};

// The four transform jobs of the series: left, right, mirror, flip.
void BM_TransformJobs(benchmark::State& state)
{
    // Built outside the timed loop, so each iteration turns the same series again.
    RotateSeries s;
    static const char* const names[] = {"left", "right", "mirror", "flip"};
    const int kind = int(state.range(0));
    state.SetLabel(names[kind]);
    // Indexed by the same kind as names, so label and operation match.
    int (CExposureSeries::*const ops[])() = {&CExposureSeries::RotateLeft, &CExposureSeries::RotateRight,
                                             &CExposureSeries::Mirror, &CExposureSeries::Flip};
    {
        QuietStdout quiet;
        for (auto _ : state)
            benchmark::DoNotOptimize((s.series.*ops[kind])());
    }
    state.counters["MP/s"] = benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// Four runs, one per kind, each given at least two seconds.
BENCHMARK(BM_TransformJobs)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// One RGB48 buffer turned left, on the calling thread (-1) and banded (group 5).
void BM_TransformBuffer(benchmark::State& state)
{
    const int group = int(state.range(0));
    std::vector<uint16_t> image(size_t(W) * H * 3, 7), temp(image.size());
    int w = W, h = H;
    for (auto _ : state) {
        TransformImageBuffer(EImageTransform::RotateLeft, image.data(), w, h, 6, temp.data(), group);
        // The next call gets width and height swapped, as a quarter turn leaves a 6000 x 4000
        // buffer 4000 wide and 6000 high.
        std::swap(w, h);
    }
    state.counters["MP/s"] = benchmark::Counter(double(W) * H / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TransformBuffer)->Arg(-1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    // Created first, so it exists during every benchmark run, including the lazily built fixtures.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
