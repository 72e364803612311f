// The film-type browser's rendering: one variant per named row of the
// shipped catalogue on a 1 MP preview (the factory preset's stack and the
// film-type chain, then the 8-bit thumbnail), against the same number of
// single preview runs of the same chain in the same run. The browser is
// aborted as soon as it shows: its opening counts, the recompute after a
// choice does not.
#include "BenchOffscreenApp.h"

#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDRAlgorithmBrowser.h"

#include <FreeImage.h>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace {
// Stops standard output while it lives; the runs log every kernel.
class BrowserBenchQuiet
{
public:
    BrowserBenchQuiet() : m_saved(std::cout.rdbuf(m_sink.rdbuf())) {}
    ~BrowserBenchQuiet() { std::cout.rdbuf(m_saved); }

private:
    std::ostringstream m_sink;
    std::streambuf* m_saved;
};

// A main window showing a 1600 x 1200 photo (its preview about 1 MP) with the
// first factory preset.
struct SBrowserBenchWindow
{
    QTemporaryDir folder;
    std::unique_ptr<HDRMainWindow> window;

    SBrowserBenchWindow()
    {
        const QString path = folder.path() + "/browser.png";
        FIBITMAP* bitmap = FreeImage_Allocate(1600, 1200, 24);
        for (int y = 0; y < 1200; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 1600; ++x) {
                line[x * 3 + FI_RGBA_RED] = BYTE(40 + y * 180 / 1200);
                line[x * 3 + FI_RGBA_GREEN] = BYTE((x * 7 + y * 3) % 200);
                line[x * 3 + FI_RGBA_BLUE] = BYTE(220 - y * 150 / 1200);
            }
        }
        FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0);
        FreeImage_Unload(bitmap);
        CProgramState::Instance()->m_bPreviewMode = true;
        MP_UI_SetAskSaveProject(0);
        BrowserBenchQuiet quiet;
        window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
        window->show();
        window->loadExposureLatitude({path}, true);
    }
    HDRPostProcessingDockWidget* dock() const { return window->m_pPostProcessingDockWidget; }
    int namedRows() const
    {
        int n = 0;
        for (int r = 0; r < dock()->m_pFilmTypComboBox->count(); ++r)
            n += !dock()->m_pFilmTypComboBox->itemText(r).isEmpty();
        return n;
    }
    void selectRow(int row)
    {
        {
            const QSignalBlocker block(dock()->m_pFilmTypComboBox);
            dock()->m_pFilmTypComboBox->setCurrentIndex(row);
        }
        dock()->handleFilmTypIndexChanged();
    }
};

// Made on first use and left to the end of the process: the window must not
// outlive the application object, which main owns.
SBrowserBenchWindow& BenchWindow()
{
    static SBrowserBenchWindow* window = new SBrowserBenchWindow;
    return *window;
}

void BM_FilmTypeBrowserVariants(benchmark::State& state)
{
    SBrowserBenchWindow& bench = BenchWindow();
    HDRAlgorithmBrowser* browser = bench.window->m_pAlgorithmBrowser;
    QTimer abortWhenShown;
    abortWhenShown.setInterval(1);
    QObject::connect(&abortWhenShown, &QTimer::timeout, [browser] {
        if (QApplication::activeModalWidget() == browser)
            browser->abort();
    });
    abortWhenShown.start();
    const int variants = bench.namedRows();
    for (auto _ : state) {
        BrowserBenchQuiet quiet;
        bench.dock()->m_pFilmTypBrowserButton->click();
        state.PauseTiming();
        bench.selectRow(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * variants);
    state.SetLabel(std::to_string(variants) + " variants");
}

// The same number of preview runs, one film type each, without the browser.
void BM_SinglePreviewRunsOfTheChain(benchmark::State& state)
{
    SBrowserBenchWindow& bench = BenchWindow();
    QComboBox* combo = bench.dock()->m_pFilmTypComboBox;
    const int variants = bench.namedRows();
    for (auto _ : state) {
        BrowserBenchQuiet quiet;
        for (int r = 0; r < combo->count(); ++r) {
            if (combo->itemText(r).isEmpty())
                continue;
            bench.selectRow(r);
            bench.dock()->markCurrentPostProcessingChanged(true, true);
        }
        state.PauseTiming();
        bench.selectRow(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * variants);
    state.SetLabel(std::to_string(variants) + " runs");
}
} // namespace

BENCHMARK(BM_FilmTypeBrowserVariants)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SinglePreviewRunsOfTheChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    const int result = RunOffscreenBenchmarks(argc, argv);
    return result;
}
