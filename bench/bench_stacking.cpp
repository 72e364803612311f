// The stacking run's costs at 24 MP: the stack sum against the banded copy
// (the roofline) and, where OpenCV is found, its add of a 16-bit image into a
// 32-bit sum; the luminance match of a light frame (ten reduced re-exposures
// and one full one); and a whole run of ten 16-bit TIFF frames with four
// threads through the main window, whose report gives the stage times.
#include "BandedCopy.h"
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CStackRegistration.h"
#include "toolkit/GUI_DialogSeam.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_StackSum.h"

#include <benchmark/benchmark.h>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr int kStackW = 6000;
constexpr int kStackH = 4000;

struct StackImages
{
    std::vector<uint16_t> frame;
    std::vector<uint16_t> copy;
    std::vector<uint32_t> sum;
    StackImages()
    {
        frame.resize(size_t(kStackW) * kStackH * 3);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = uint16_t((i * 2654435761u) >> 16);
        copy.resize(frame.size(), 0);
        sum.resize(frame.size(), 0u);
    }
};

StackImages& stackImages24()
{
    static StackImages images;
    return images;
}

// Restarts the engine with the thread count when it differs.
void stackEngineThreads(int threads)
{
    if (MP_UI_GetThreadCount() == threads)
        return;
    QuietStdout quiet;
    MP_UI_Release();
    MP_UI_Init("", threads, 1920, 1080);
}

// Standard output into a file while alive.
struct StdoutToFile
{
    int saved;
    explicit StdoutToFile(const QString& path)
    {
        std::fflush(stdout);
        saved = dup(1);
        const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        close(fd);
    }
    ~StdoutToFile()
    {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
};

void stackPixels(benchmark::State& state)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * kStackW * kStackH);
}

void BM_BandedCopy24MP(benchmark::State& state)
{
    stackEngineThreads(QThread::idealThreadCount());
    StackImages& im = stackImages24();
    for (auto _ : state)
        bandedCopy(im.frame.data(), im.copy.data(), kStackW, kStackH, MP_UI_GetThreadCount());
    stackPixels(state);
}

void BM_AddRGB48ToSum24MP(benchmark::State& state)
{
    stackEngineThreads(QThread::idealThreadCount());
    StackImages& im = stackImages24();
    for (auto _ : state)
        MP_MT_AddRGB48ToSum(kStackW, kStackH, im.sum.data(), im.frame.data());
    stackPixels(state);
}

#ifdef ZR_BENCH_OPENCV
void BM_OpenCVAddToSum24MP(benchmark::State& state)
{
    stackEngineThreads(QThread::idealThreadCount());
    StackImages& im = stackImages24();
    const cv::Mat frame(kStackH, kStackW, CV_16UC3, im.frame.data());
    // OpenCV has no unsigned 32-bit type: its signed one holds the same sums
    // up to 32767 full-white frames.
    cv::Mat sum(kStackH, kStackW, CV_32SC3, im.sum.data());
    for (auto _ : state)
        cv::add(sum, frame, sum, cv::noArray(), CV_32S);
    stackPixels(state);
}
BENCHMARK(BM_OpenCVAddToSum24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

void BM_MatchLuminance24MP(benchmark::State& state)
{
    stackEngineThreads(QThread::idealThreadCount());
    StackImages& im = stackImages24();
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    CStackRegistration registration(4, 0.5f, 0.5f, 0);
    {
        QuietStdout quiet;
        registration.matchLuminance(im.frame.data(), kStackW, kStackH, true, "reference");
        // A target no step reaches: all ten reduced re-exposures run.
        registration.referenceLuminance = 0.9f;
    }
    for (auto _ : state) {
        state.PauseTiming();
        im.copy = im.frame;
        state.ResumeTiming();
        QuietStdout quiet;
        registration.matchLuminance(im.copy.data(), kStackW, kStackH, false, "frame");
    }
    stackPixels(state);
}

// Ten 24 MP 16-bit TIFF light frames through the main window with four
// threads; the run's report is printed once after the figures.
void BM_StackingRunTenFrames(benchmark::State& state)
{
    static QTemporaryDir folder;
    QStringList files;
    {
        StackImages& im = stackImages24();
        for (int i = 0; i < 10; ++i) {
            const QString path = folder.path() + QStringLiteral("/frame_%1.tiff").arg(i, 2, 10, QChar('0'));
            files << path;
            if (QFile::exists(path))
                continue;
            FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, kStackW, kStackH);
            for (int y = 0; y < kStackH; ++y)
                std::memcpy(FreeImage_GetScanLine(b, y), im.frame.data() + size_t(y) * kStackW * 3,
                            size_t(kStackW) * 6);
            FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
            FreeImage_Unload(b);
        }
    }
    stackEngineThreads(4);
    HDRMainWindow window(0, QString(), "bench");
    const QString output = folder.path() + "/master.tiff";
    std::string report;
    for (auto _ : state) {
        int asked = 0;
        GUI::SetDialogResponder([&](const GUI::SDialogRequest&) {
            GUI::SDialogAnswer answer(true);
            switch (asked++) {
            case 0: answer.text = "Lightframes"; break;
            case 1: answer.paths = files; break;
            case 2: answer.path = output; break;
            default: break;
            }
            return answer;
        });
        const QString log = folder.path() + "/run.log";
        {
            StdoutToFile toLog(log);
            window.loadAndStackImages();
        }
        GUI::SetDialogResponder({});
        QFile file(log);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            const qsizetype at = text.lastIndexOf("-------------------------------------\n", text.indexOf("Load Images"));
            report = text.mid(at < 0 ? 0 : at).toStdString();
        }
    }
    state.counters["frames"] = 10;
    std::fprintf(stderr, "%s", report.c_str());
}
} // namespace

BENCHMARK(BM_BandedCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddRGB48ToSum24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatchLuminance24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StackingRunTenFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
