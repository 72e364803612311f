// A project's side files at 24 MP: the image codec's encode plus decode in
// modes 8 and 3, the save and the load of one exposure at compression level 1
// (chunks written in parallel and one after another), against a memcpy of the
// 144 MB image, a raw write of it to a file (plain, and atomic as the side
// files are written) and one sequential qCompress.
#include "BenchQuietStdout.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ImageCodec.h"
#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <random>
#include <vector>

namespace {
constexpr int W = 6000;
constexpr int H = 4000;
constexpr int PW = 1224;
constexpr int PH = 816;
constexpr double kImageBytes = double(W) * H * 6;

// A photograph-like picture: smooth gradients with a little noise.
std::vector<uint16_t> picture()
{
    std::vector<uint16_t> p(size_t(W) * H * 3);
    std::mt19937 rng(5);
    for (size_t y = 0; y < H; ++y)
        for (size_t x = 0; x < W; ++x)
            for (size_t c = 0; c < 3; ++c)
                p[(y * W + x) * 3 + c] = uint16_t(8000 + 5 * x + 7 * y + 3000 * c + rng() % 64);
    return p;
}

const std::vector<uint16_t>& source()
{
    static const std::vector<uint16_t> p = [] {
        MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetCompressData(1);
        MP_UI_SetCompressionLevel(1);
        return picture();
    }();
    return p;
}

void rate(benchmark::State& state)
{
    state.counters["MB/s"] = benchmark::Counter(kImageBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint16_t>& from = source();
    std::vector<uint16_t> to(from.size(), 1);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size_t(kImageBytes));
        benchmark::DoNotOptimize(to.data());
    }
    rate(state);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawFileWrite(benchmark::State& state)
{
    const std::vector<uint16_t>& from = source();
    QTemporaryDir dir;
    for (auto _ : state) {
        QFile f(dir.filePath("raw.dat"));
        f.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(f.write(reinterpret_cast<const char*>(from.data()), qint64(kImageBytes)));
    }
    rate(state);
}
BENCHMARK(BM_RawFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes written as the side files are: a new file through QSaveFile,
// synced and renamed over the old one.
void BM_RawSaveFileWrite(benchmark::State& state)
{
    const std::vector<uint16_t>& from = source();
    QTemporaryDir dir;
    for (auto _ : state) {
        QSaveFile f(dir.filePath("raw.dat"));
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(from.data()), qint64(kImageBytes));
        benchmark::DoNotOptimize(f.commit());
    }
    rate(state);
}
BENCHMARK(BM_RawSaveFileWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequentialCompress(benchmark::State& state)
{
    const std::vector<uint16_t>& from = source();
    for (auto _ : state)
        benchmark::DoNotOptimize(qCompress(reinterpret_cast<const uchar*>(from.data()), qsizetype(kImageBytes), 1));
    rate(state);
}
BENCHMARK(BM_SequentialCompress)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: mode, task group (-1: on the calling thread alone).
void BM_EncodeDecode(benchmark::State& state)
{
    const int mode = int(state.range(0));
    const int group = int(state.range(1));
    std::vector<uint16_t> image = source();
    std::vector<uint8_t> scratch(MP_CodecScratchBytes(W, H, mode) + 1, 0);
    for (auto _ : state) {
        MP_EncodeRGB48(image.data(), W, H, mode, group, scratch.data());
        MP_DecodeRGB48(image.data(), W, H, mode, group, scratch.data());
    }
    rate(state);
}
BENCHMARK(BM_EncodeDecode)->Args({8, 0})->Args({3, 0})->Args({8, -1})->Args({3, -1})->Unit(benchmark::kMillisecond)->UseRealTime();

// A series holding one 24 MP exposure with its maps and previews.
struct OneExposure
{
    CExposureSeries series;
    OneExposure()
    {
        auto* e = new CExposure;
        e->m_iWidth = series.m_iWidth = W;
        e->m_iHeight = series.m_iHeight = H;
        e->m_iPreviewWidth = series.m_iPreviewWidth = PW;
        e->m_iPreviewHeight = series.m_iPreviewHeight = PH;
        e->AllocateBuffers();
        e->InitMaps();
        std::memcpy(e->m_pImage, source().data(), size_t(kImageBytes));
        e->m_bMaster = true;
        series.m_vExposures.push_back(e);
        series.m_pMaster = e;
    }
};

void saveOnce(QTemporaryDir& dir)
{
    OneExposure one;
    QSettings ini(dir.filePath("p.lvp"), QSettings::IniFormat);
    one.series.SaveProject(ini, dir.path());
}

// Arg 1: chunks written in parallel by all engine threads; 0: one after another.
void BM_SaveExposure(benchmark::State& state)
{
    ModelState::SetParallelChunkWrites(state.range(0) != 0);
    QTemporaryDir dir;
    OneExposure one;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            QSettings ini(dir.filePath("p.lvp"), QSettings::IniFormat);
            one.series.SaveProject(ini, dir.path());
        }
    }
    rate(state);
}
BENCHMARK(BM_SaveExposure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadExposure(benchmark::State& state)
{
    ModelState::SetParallelChunkWrites(state.range(0) != 0);
    QTemporaryDir dir;
    {
        QuietStdout quiet;
        saveOnce(dir);
        for (auto _ : state) {
            CExposureSeries series;
            QSettings ini(dir.filePath("p.lvp"), QSettings::IniFormat);
            series.LoadProject(ini, dir.path());
            if (series.m_vExposures.size() != 1)
                state.SkipWithError("the project did not load");
        }
    }
    rate(state);
}
BENCHMARK(BM_LoadExposure)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
