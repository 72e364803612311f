// Start-up cost of the post-processing dock: building the whole dock with the
// built-in operator catalogue offscreen (HOME in a fresh temporary folder),
// against parsing the catalogue document alone.
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "engine/core/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

static void LoadBenchResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {
void BM_ParseCatalogueOnly(benchmark::State& state)
{
    LoadBenchResources();
    QFile file(":/operators/PPOperators.xml");
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(text));
    }
}
BENCHMARK(BM_ParseCatalogueOnly)->Unit(benchmark::kMillisecond);

void BM_BuildPostProcessingDock(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream captured;
        std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
        {
            HDRPostProcessingDockWidget dock("Expertenmodus", nullptr);
            benchmark::DoNotOptimize(dock.operatorCount());
        }
        std::cout.rdbuf(saved);
    }
}
BENCHMARK(BM_BuildPostProcessingDock)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
