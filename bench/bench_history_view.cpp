// One frame of the history view at 1920 x 1080 with eleven cached 512 x 384
// thumbnails in view (the most a frame draws), set against a memcpy of the
// same frame and against filling it with the background alone. The frame
// must stay well inside its 30 ms interval.
#include "historyview/HDRHistoryView.h"
#include "historyview/HistoryFiles.h"
#include "historyview/historyviewWidgets.h"

#include "BenchOffscreenApp.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kBenchFrameWidth = 1920;
constexpr int kBenchFrameHeight = 1080;

// Eleven image entries, each with a 512 x 384 thumbnail of its own colour.
void WriteBenchHistory()
{
    const QString folder = HistoryFolderOf(QDir::homePath() + "/ZavaveRudiz 1/");
    QDir().mkpath(folder);
    for (int i = 0; i < 11; ++i) {
        const QString entry = folder + QString::asprintf("hist_%02d.ini", i);
        QSettings settings(entry, QSettings::IniFormat);
        settings.setValue("Images", 1);
        settings.setValue("ImagePath_00000", QString::asprintf("d:/photos/img_%04d.jpg", i));
        settings.setValue("Width", 4000);
        settings.setValue("Height", 3000);
        settings.sync();
        FIBITMAP* bitmap = FreeImage_Allocate(512, 384, 24);
        for (int y = 0; y < 384; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 512 * 3; ++x)
                line[x] = BYTE((x + y + i * 20) & 0xFF);
        }
        FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(HistoryThumbnailPath(entry)).constData(), 0);
        FreeImage_Unload(bitmap);
    }
}

void BM_MemcpyOfTheFrame(benchmark::State& state)
{
    std::vector<uint32_t> source(size_t(kBenchFrameWidth) * kBenchFrameHeight, 0xFF203040u);
    std::vector<uint32_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_MemcpyOfTheFrame)->Unit(benchmark::kMillisecond);

// range(0): 1 with the eleven entries, 0 over an empty history (background,
// timeline and the empty-list text only).
void BM_HistoryViewFrame(benchmark::State& state)
{
    const QString folder = HistoryFolderOf(QDir::homePath() + "/ZavaveRudiz 1/");
    QDir(folder).removeRecursively();
    if (state.range(0))
        WriteBenchHistory();
    HDRHistoryView view(nullptr);
    view.m_pView->setFixedSize(kBenchFrameWidth, kBenchFrameHeight);
    view.show();
    QCoreApplication::processEvents();
    view.m_pTimer->stop();
    // At rest in the middle, the pointer over the centre thumbnail, so all
    // eleven are in view and the entry's texts are drawn.
    view.m_ImagePosition.displayed = view.m_ImagePosition.target = 5.0f;
    view.m_pView->m_iMouseX = kBenchFrameWidth / 2;
    view.m_pView->m_iMouseY = int(kBenchFrameHeight * 0.6f);
    view.calcView();
    for (auto _ : state)
        view.calcView();
    state.counters["hovered"] = view.m_strHoveredEntry.isEmpty() ? 0 : 1;
    view.close();
}
BENCHMARK(BM_HistoryViewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
