// The pictures of an undo point for a 24 MP result: the image fitted into the
// 640 x 480 preview canvas and the 160 x 120 thumbnail from the canvas (the
// canvas is then written by the result writer, bench_result_writer). Beside it
// the memcpy of the same image, and bench_project_save gives the project write
// that comes with every point.
#include "BenchEngine.h"

#include "mainwindow/UndoPreview.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
std::vector<uint16_t> Bench24MP()
{
    std::vector<uint16_t> image(size_t(6000) * 4000 * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint16_t((i * 37) & 0xFFFF);
    return image;
}

void BM_UndoPictures24MP(benchmark::State& state)
{
    benchStartEngine(benchAllThreads());
    const std::vector<uint16_t> image = Bench24MP();
    for (auto _ : state) {
        SUndoPictures pictures;
        benchmark::DoNotOptimize(BuildUndoPictures(image.data(), 6000, 4000, UndoCanvasSize(1920), 0x2E2E2E, pictures));
    }
}
BENCHMARK(BM_UndoPictures24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy24MP(benchmark::State& state)
{
    const std::vector<uint16_t> image = Bench24MP();
    std::vector<uint16_t> copy(image.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), image.data(), image.size() * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
