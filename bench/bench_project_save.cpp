// Writing a project with one 24 MP exposure through the main window: the
// general keys, the series' side files, the preparation beside the target and
// the swap. The side files dominate; bench_project_files gives their raw
// buffer roofline.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"

#include <QAction>
#include <QImage>

#include <memory>

namespace {
void BM_ProjectWrite24MP(benchmark::State& state)
{
    QuietStdout quiet;
    const QString folder = QDir::homePath();
    QImage image(6000, 4000, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[x * 3] = uchar(x / 24);
            line[x * 3 + 1] = uchar(y / 16);
            line[x * 3 + 2] = uchar((x + y) & 255);
        }
    }
    const QString file = folder + "/photo.png";
    image.save(file, "PNG", 0);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Bench");
    auto* series = new CExposureSeries;
    VecSExp files{SExp{file, nullptr, -1.0f}};
    series->LoadImageFiles(files);
    window->m_pExposureSeries = series;
    window->saveProjectAsAct->setEnabled(true);
    const QString project = folder + "/Bench.zavaveRudizProject";
    for (auto _ : state)
        benchmark::DoNotOptimize(window->saveProjectTo(project));
    state.counters["MB/s"] =
        benchmark::Counter(6000.0 * 4000.0 * 6.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    delete window->m_pExposureSeries;
    window->m_pExposureSeries = nullptr;
}
BENCHMARK(BM_ProjectWrite24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
