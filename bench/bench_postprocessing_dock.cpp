// Start-up cost of the post-processing dock: building the whole dock with the
// built-in operator catalogue offscreen (HOME in a fresh temporary folder),
// against parsing the catalogue document alone.
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "BenchOffscreenApp.h"

#include "engine/core/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <iostream>
#include <regex>
#include <string>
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

// The catalogue pass's summary lines (" eSLIDER 123 ms (425)") of the last
// build, as counters in milliseconds per element kind.
void CountKindTimes(benchmark::State& state, const std::string& log)
{
    for (const char* kind : {"eCOMBO", "eGEO", "eSLIDER", "eSPLINE", "eLINE", "ePOS", "eCOLOR", "total"}) {
        const std::regex line(std::string(" ") + kind + " +(\\d+) ms");
        std::smatch match;
        if (std::regex_search(log, match, line))
            state.counters[std::string(kind) + "_ms"] = std::stod(match[1].str());
    }
}

void BM_BuildPostProcessingDock(benchmark::State& state)
{
    std::string lastLog;
    for (auto _ : state) {
        std::ostringstream captured;
        std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
        {
            HDRPostProcessingDockWidget dock("Expertenmodus", nullptr);
            benchmark::DoNotOptimize(dock.operatorCount());
        }
        std::cout.rdbuf(saved);
        lastLog = captured.str();
    }
    CountKindTimes(state, lastLog);
}
BENCHMARK(BM_BuildPostProcessingDock)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
