// The presets dock's construction with 300 factory preset files: the whole
// construction, and the dock's own timed steps for listing the folder and for
// creating the boxes (each box loads its preset file).
#include "presets/HDRPresetsDockWidget.h"

#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {
// Writes 300 copies of one three-entry tone-mapping preset into a temporary program folder, then
// times building the presets dock. During each build std::cout is captured into a string, and
// StepMs reads from it the durations the dock logs for listing the folder and creating the boxes,
// which are averaged into counters. main gives HOME a fresh temporary folder with one subfolder
// and selects the offscreen platform before the application exists.
constexpr int kPresetCount = 300;

// A stack of three tone-mapping entries, about the size of a shipped preset.
void WritePresets(const QString& folder)
{
    QDir().mkpath(folder);
    CPostProcessing preset;
    preset.setCategory("natural");
    for (const char* kernel : {"MP_calcPixelTMfattal", "MP_calcPixelTMsigmoid", "MP_calcPixelTMmeanlog"}) {
        SPPOperator entry;
        entry.Kernel = kernel;
        for (int i = 0; i < 5; ++i)
            entry.Params << SPPParameter{eSLIDER, {0.5f}};
        entry.Params << SPPParameter{eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}};
        entry.Params << SPPParameter{eCOMBO, {0.0f, 100.0f}};
        entry.Params << SPPParameter{eGEO, {}};
        preset.operators() << entry;
    }
    // Only the display name, time stamp and file name change between copies; the index is padded
    // to three digits, as in _007_.
    for (int i = 0; i < kPresetCount; ++i) {
        preset.setDisplayName(QString("Voreinstellung %1").arg(i));
        preset.setTimeStamp(1000 + i);
        preset.savePresetTo(folder + QString::asprintf("/lumvexvideopp_v2_%03d_bench.ini", i), false);
    }
}

double StepMs(const std::string& log, const std::string& step)
{
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        // Six is the length of " ms - ", so only a line ending exactly in the step name matches;
        // atof then reads its leading number, for example 12.5 from "12.5 ms - System ...". No
        // match gives 0.
        const std::size_t at = line.find(" ms - " + step);
        if (at != std::string::npos && at + 6 + step.size() == line.size())
            return std::atof(line.c_str());
    }
    return 0.0;
}

void BM_PresetsDockConstruction(benchmark::State& state)
{
    double listing = 0.0, boxes = 0.0;
    int runs = 0;
    for (auto _ : state) {
        std::ostringstream captured;
        // The dock lives in an inner block and is destroyed before std::cout is restored, so
        // anything it prints on destruction is captured too.
        std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
        {
            HDRPresetsDockWidget dock("Voreinstellungen", nullptr);
            benchmark::DoNotOptimize(dock.m_PresetGroupBoxes.size());
        }
        std::cout.rdbuf(saved);
        listing += StepMs(captured.str(), "System getPresetsFromFolder");
        boxes += StepMs(captured.str(), "System CreatePresetGroupBoxes");
        ++runs;
    }
    // The max with 1 keeps the averages finite when no iteration ran.
    state.counters["getPresetsFromFolder_ms"] = listing / std::max(runs, 1);
    state.counters["CreatePresetGroupBoxes_ms"] = boxes / std::max(runs, 1);
    state.counters["presets"] = kPresetCount;
}
BENCHMARK(BM_PresetsDockConstruction)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    QTemporaryDir program;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    // The platform variable must be set before QApplication is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
    WritePresets(program.path() + "/settings");
    QDir::setCurrent(program.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
