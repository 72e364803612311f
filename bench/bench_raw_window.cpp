// The RAW adjust window over a 1 MP photograph: the update pass that every
// pointer move runs (flags 0: a repaint of the large view), the pass that
// sets every control from the values (flags 4), and the way from a released
// slider to the developed preview on screen (the pass with flags 7, the
// calculation on the worker thread, the result shown), against a copy of the
// image as the roofline.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "model/series/CExposureSeries.h"
#include "raw/CRawModule.h"
#include "raw/CRawModuleControls.h"
#include "raw/CRawModuleExposureSeries.h"
#include "raw/CRawModuleHistogramm.h"
#include "raw/CRawModuleHistogrammAera.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleProfileControls.h"
#include "raw/CRawModuleSelector.h"
#include "raw/CRawModuleValueControls.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

namespace {
constexpr int kRawBenchWidth = 1155;
constexpr int kRawBenchHeight = 866;

// Made once and left to the end of the process: widgets must not outlive the
// application object, which goes before static objects do.
struct SRawWindowBench
{
    CExposureSeries* series = nullptr;
    CRawModule* window = nullptr;
    CRawModuleSlider* exposure = nullptr;
};

// The window once, opened over a series of one 1 MP JPEG, as a run opens it.
SRawWindowBench& RawWindowBench()
{
    static SRawWindowBench bench;
    if (bench.window)
        return bench;
    // In the benchmark's temporary home, which goes with the run.
    const QString path = QDir::homePath() + "/photo.jpg";
    FIBITMAP* bitmap = FreeImage_Allocate(kRawBenchWidth, kRawBenchHeight, 24);
    for (int y = 0; y < kRawBenchHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kRawBenchWidth; ++x) {
            line[3 * x + 0] = BYTE(40 + x % 160);
            line[3 * x + 1] = BYTE(60 + y % 150);
            line[3 * x + 2] = BYTE((x * y) % 200);
        }
    }
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(bitmap);
    std::ostringstream quiet;
    std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
    {
        const QuietStdout silent;
        bench.series = new CExposureSeries();
        VecSExp files{SExp{path, nullptr, -1.0f}};
        bench.series->LoadImageFiles(files);
        bench.window = new CRawModule(nullptr);
        CRawModule& w = *bench.window;
        w.m_pControls->Reset();
        w.m_pSelector->SelectAll();
        w.m_pImage->Reset();
        w.m_pExposureSeries->Rebuild();
        w.m_pHistogramArea->m_pHistogramm->Clear();
        w.m_pProfileControls->LoadProfiles();
        w.show();
        QCoreApplication::processEvents();
        for (CRawModuleSlider* slider : w.m_pControls->m_Sliders)
            if (slider->m_Desc.iItem == 24)
                bench.exposure = slider;
    }
    std::cout.rdbuf(saved);
    return bench;
}

void waitForRawCalculation()
{
    while (g_pRawModuleCalcThread)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

void BM_RawWindowUpdatePass(benchmark::State& state)
{
    SRawWindowBench& bench = RawWindowBench();
    const auto flags = quint32(state.range(0));
    std::ostringstream quiet;
    std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
    waitForRawCalculation();
    for (auto _ : state) {
        bench.window->OnUpdate(flags);
        quiet.str(std::string());
    }
    std::cout.rdbuf(saved);
}
BENCHMARK(BM_RawWindowUpdatePass)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RawSliderReleaseToPreview(benchmark::State& state)
{
    SRawWindowBench& bench = RawWindowBench();
    if (!bench.exposure) {
        state.SkipWithError("no exposure slider");
        return;
    }
    std::ostringstream quiet;
    std::streambuf* saved = std::cout.rdbuf(quiet.rdbuf());
    waitForRawCalculation();
    int value = 1;
    for (auto _ : state) {
        // A released drag: the slider's new value, then what its release signal runs.
        value = value == 1 ? 2 : 1;
        bench.exposure->SetValue(value, true);
        bench.window->m_pControls->OnControlUpdated();
        waitForRawCalculation();
        quiet.str(std::string());
    }
    std::cout.rdbuf(saved);
    if (bench.window->m_pImage->pixmap().size() != QSize(kRawBenchWidth, kRawBenchHeight))
        state.SkipWithError("the preview was not shown");
}
BENCHMARK(BM_RawSliderReleaseToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawPreviewCopy(benchmark::State& state)
{
    std::vector<uint16_t> source(size_t(kRawBenchWidth) * kRawBenchHeight * 3, 1000);
    std::vector<uint16_t> destination(source.size());
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), source.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(destination.data());
    }
}
BENCHMARK(BM_RawPreviewCopy)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
