// The benchmark window's own cost per frame beside the kernels it times: a
// frame on a phase bound runs no kernel, so it is exactly the untimed part
// (copy out of the source image, conversion, pixmap, scrolling, report), set
// against a memcpy of the same 768 x 768 RGB48 frame and against a frame of
// the first phase with its kernel.
#include "tools/HDRBenchmarkWindow.h"

#include "BenchOffscreenApp.h"

#include "toolkit/GUI_TimeSource.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
void BM_MemcpyOfTheFrame(benchmark::State& state)
{
    std::vector<uint16_t> source(size_t(768) * 768 * 3, 1234);
    std::vector<uint16_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_MemcpyOfTheFrame)->Unit(benchmark::kMillisecond);

// Frames at a fixed elapsed time: 5000.0 ms runs no kernel, 2500 ms the first
// phase's kernel.
void BM_FrameAtElapsedTime(benchmark::State& state)
{
    const double elapsed = double(state.range(0));
    double now = 0.0;
    GUI::SetTimeSource([&now] { return now; });
    HDRBenchmarkWindow window(nullptr);
    window.show();
    window.m_pTimer->stop();
    now = elapsed;
    for (auto _ : state)
        window.calcView();
    window.close();
    GUI::SetTimeSource({});
}
BENCHMARK(BM_FrameAtElapsedTime)->Arg(5000)->Arg(2500)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
