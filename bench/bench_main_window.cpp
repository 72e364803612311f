// Start-up cost of the main window: constructs it offscreen (HOME in a fresh
// temporary folder) and reports the construction's own total, the
// " ms - MainWindow Init" figure, with its three slowest timed steps.
#include "mainwindow/HDRMainWindow.h"

#include "BenchOffscreenApp.h"

#include "engine/core/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
// Whole milliseconds per timed text, summed over the runs.
std::map<std::string, double> g_stepTotals;
double g_initTotal = 0.0;
int g_runs = 0;

void CollectStepTimes(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find(" ms - ");
        if (start == std::string::npos || start == 0)
            continue;
        const double ms = std::atof(line.substr(0, start).c_str());
        const std::string step = line.substr(start + 6);
        if (step == "MainWindow Init")
            g_initTotal += ms;
        else
            g_stepTotals[step] += ms;
    }
}

void BM_MainWindowConstruction(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream captured;
        std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
        {
            HDRMainWindow window(0, QString(), "bench");
            benchmark::DoNotOptimize(window.m_fInitDoneTime);
        }
        std::cout.rdbuf(saved);
        CollectStepTimes(captured.str());
        ++g_runs;
    }
    state.counters["MainWindowInit_ms"] = g_runs ? g_initTotal / g_runs : 0.0;
    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [step, total] : g_stepTotals)
        slowest.emplace_back(total / std::max(g_runs, 1), step);
    std::sort(slowest.rbegin(), slowest.rend());
    for (std::size_t i = 0; i < std::min<std::size_t>(3, slowest.size()); ++i)
        state.counters[slowest[i].second + "_ms"] = slowest[i].first;
}
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
