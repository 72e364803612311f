// Start-up cost of the main window: constructs it offscreen (HOME in a fresh
// temporary folder) and reports the construction's own total, the
// " ms - MainWindow Init" figure, with its three slowest timed steps.
#include "mainwindow/ExposureAnalysis.h"
#include "mainwindow/HDRMainWindow.h"

#include "BandedCopy.h"
#include "BenchOffscreenApp.h"

#include "engine/core/MP_State.h"

#include <cstring>
#include <random>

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

// Parses captured start-up output where each timed step is a line "<number> ms - <text>", so "12
// ms - Load presets" adds 12 to g_stepTotals["Load presets"], and the "MainWindow Init" line goes
// to g_initTotal instead.
void CollectStepTimes(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find(" ms - ");
        // A marker at column 0 has no number in front of it, so that line is skipped like one with
        // no marker at all.
        if (start == std::string::npos || start == 0)
            continue;
        const double ms = std::atof(line.substr(0, start).c_str());
        // The 6 is the length of " ms - ", so step holds only the text after the marker.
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
        // Standard output is redirected before the window is built and restored only after its
        // scope ends, so step reports from construction and destruction are both captured rather
        // than printed.
        std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
        {
            HDRMainWindow window(0, QString(), "bench");
            benchmark::DoNotOptimize(window.m_fInitDoneTime);
        }
        std::cout.rdbuf(saved);
        CollectStepTimes(captured.str());
        ++g_runs;
    }
    // Averages divide by the run count across all iterations; the guard keeps zero runs from
    // dividing by zero.
    state.counters["MainWindowInit_ms"] = g_runs ? g_initTotal / g_runs : 0.0;
    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [step, total] : g_stepTotals)
        slowest.emplace_back(total / std::max(g_runs, 1), step);
    // Sorting through reverse iterators orders the averages from largest to smallest, so the first
    // three entries are the slowest steps.
    std::sort(slowest.rbegin(), slowest.rend());
    for (std::size_t i = 0; i < std::min<std::size_t>(3, slowest.size()); ++i)
        state.counters[slowest[i].second + "_ms"] = slowest[i].first;
}
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- the exposure-series tools beside a banded copy of the same image ----

struct SSeriesBenchImage
{
    int width, height;
    std::vector<uint16_t> rgb, out, plane, mask, weights;
    // A megapixel argument of 1 gives 1200 x 834; any other value gives 6000 x 4000.
    explicit SSeriesBenchImage(int megapixel)
        : width(megapixel == 1 ? 1200 : 6000), height(megapixel == 1 ? 834 : 4000),
          rgb(size_t(width) * height * 3), out(rgb.size()), plane(size_t(width) * height), mask(plane.size()),
          weights(plane.size(), 40000)
    {
        // The fixed seed gives the same random image on every run, so timings compare across runs.
        std::mt19937 random(5);
        for (uint16_t& v : rgb)
            v = uint16_t(random() & 0xffff);
    }
};

SSeriesBenchImage& SeriesBenchImage(int megapixel)
{
    // Both static images are built on the first call, so even a 1 MP benchmark allocates the 24 MP
    // buffers once.
    static SSeriesBenchImage one(1), many(24);
    return megapixel == 1 ? one : many;
}

void BM_SeriesCopyRoofline(benchmark::State& state)
{
    SSeriesBenchImage& im = SeriesBenchImage(int(state.range(0)));
    for (auto _ : state) {
        // The banded copy over the engine's thread count is the memory floor the series tools
        // below are held against.
        bandedCopy(im.rgb.data(), im.out.data(), im.width, im.height, MP_UI_GetThreadCount());
        benchmark::ClobberMemory();
    }
}

void BM_SyntheticSeriesGammaImage(benchmark::State& state)
{
    SSeriesBenchImage& im = SeriesBenchImage(int(state.range(0)));
    for (auto _ : state) {
        HDRMainWindow::applySeriesGamma(im.rgb.data(), im.out.data(), im.width, im.height, 0.939f);
        benchmark::ClobberMemory();
    }
}

void BM_ImageSharpnessWithMaskPlanes(benchmark::State& state)
{
    SSeriesBenchImage& im = SeriesBenchImage(int(state.range(0)));
    for (auto _ : state) {
        // The detail mask is rebuilt inside the loop, so the reported time covers the mask and the
        // sharpness measure together.
        AnalysisDetailMask(im.rgb.data(), im.width, im.height, im.plane.data(), im.mask.data());
        benchmark::DoNotOptimize(HDRMainWindow::measureImageSharpness(im.rgb.data(), im.mask.data(), im.width,
                                                                      im.height, 0, im.width, 0, im.height));
    }
}

void BM_ContentWeight(benchmark::State& state)
{
    SSeriesBenchImage& im = SeriesBenchImage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            HDRMainWindow::contentWeight(im.rgb.data(), im.weights.data(), im.width, im.height));
}
BENCHMARK(BM_SeriesCopyRoofline)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SyntheticSeriesGammaImage)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageSharpnessWithMaskPlanes)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContentWeight)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
