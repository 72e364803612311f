// The batch window's scan of a folder of 50 camera-sized JPEG files (24 MP):
// listing, loading with the fast decoder in groups of the engine's thread
// count and sorting into series in preview form (automatic mode), set against
// 50 full-size loads of the same files one after another. Both report the
// time per image and the process's peak memory during the run.
#include "tools/HDRBatchWindow.h"

#include "BenchOffscreenApp.h"

#include "model/exposure/ImageFiles.h"
#include "toolkit/GUI_LineEdit.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace {
constexpr int kBatchBenchImages = 50;
constexpr int kBatchBenchWidth = 6000;
constexpr int kBatchBenchHeight = 4000;

// The folder of 50 copies of one photo-like 24 MP JPEG, made once.
QString BatchBenchFolder()
{
    static QTemporaryDir folder;
    static bool written = false;
    if (!written) {
        written = true;
        FIBITMAP* bitmap = FreeImage_Allocate(kBatchBenchWidth, kBatchBenchHeight, 24);
        for (int y = 0; y < kBatchBenchHeight; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < kBatchBenchWidth; ++x) {
                const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) % 31u;
                line[3 * x + FI_RGBA_RED] = BYTE(40 + (x * 150) / kBatchBenchWidth + noise);
                line[3 * x + FI_RGBA_GREEN] = BYTE(60 + (y * 120) / kBatchBenchHeight + noise);
                line[3 * x + FI_RGBA_BLUE] = BYTE(90 + noise * 2);
            }
        }
        const QString first = folder.path() + "/IMG_0000.JPG";
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(first).constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(bitmap);
        for (int i = 1; i < kBatchBenchImages; ++i)
            QFile::copy(first, folder.path() + QString("/IMG_%1.JPG").arg(i, 4, 10, QChar('0')));
    }
    return folder.path();
}

// The peak resident memory since the last reset, in MB.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The CPU time of every thread of the process, in ms: the work done, which
// a busy machine does not stretch as it stretches the wall time of threads
// running at idle priority.
double ProcessCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void ReportBatchBench(benchmark::State& state, double milliseconds, double cpuMilliseconds)
{
    const double images = double(state.iterations() * kBatchBenchImages);
    state.counters["ms_per_image"] = milliseconds / images;
    state.counters["cpu_ms_per_image"] = cpuMilliseconds / images;
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_BatchScanIntoSeries(benchmark::State& state)
{
    const QString folder = BatchBenchFolder();
    HDRBatchWindow window(nullptr, nullptr, nullptr);
    window.show();
    ResetPeakMemory();
    double milliseconds = 0.0;
    double cpuMilliseconds = 0.0;
    for (auto _ : state) {
        window.m_pSourcePathEdit->setText(QString());
        const double cpuStart = ProcessCpuMilliseconds();
        QElapsedTimer timer;
        timer.start();
        window.m_pSourcePathEdit->setText(folder);
        while (window.m_bLoading || !window.m_bPreviewsDone)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        milliseconds += double(timer.nsecsElapsed()) / 1e6;
        cpuMilliseconds += ProcessCpuMilliseconds() - cpuStart;
        if (window.m_vSeriesWidgets.size() != kBatchBenchImages)
            state.SkipWithError("not every image became a series");
    }
    ReportBatchBench(state, milliseconds, cpuMilliseconds);
    window.close();
}
BENCHMARK(BM_BatchScanIntoSeries)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_FullSizeLoads(benchmark::State& state)
{
    const QString folder = BatchBenchFolder();
    ResetPeakMemory();
    double milliseconds = 0.0;
    double cpuMilliseconds = 0.0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuMilliseconds();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kBatchBenchImages; ++i) {
            const QString path = folder + QString("/IMG_%1.JPG").arg(i, 4, 10, QChar('0'));
            FIBITMAP* bitmap = LoadFIBitmap(GetFileType(path), path, 0);
            if (!bitmap)
                state.SkipWithError("a file did not load");
            FreeImage_Unload(bitmap);
        }
        milliseconds += double(timer.nsecsElapsed()) / 1e6;
        cpuMilliseconds += ProcessCpuMilliseconds() - cpuStart;
    }
    ReportBatchBench(state, milliseconds, cpuMilliseconds);
}
BENCHMARK(BM_FullSizeLoads)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
