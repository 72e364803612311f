// The focus-stacking weight maps at 24 MP with one thread and with all, at
// footprint sliders 0.2 and 1.0 (radius 10 and 50), and the plane blur of a
// 24 MP 16-bit plane at radius 10 in two passes, beside the 144 MB memcpy
// and, where OpenCV is installed, two passes of its box filter with the same
// 20-sample window.
#include "BenchKernelImage.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/kernels/exposure/MP_FocusStack.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = 6000, H = 4000;
const char* const kKernels[] = {"MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackmce",
                                "MP_calcPixelHDRfocusstackpyramidmce"};

// Arguments: kernel index, p[0][0] in tenths, threads (0 = all).
void BM_FocusMap24MP(benchmark::State& state)
{
    const int threads = state.range(2) == 0 ? benchAllThreads() : int(state.range(2));
    benchStartEngine(threads);
    const char* kernel = kKernels[state.range(0)];
    state.SetLabel(kernel);
    const auto& img = benchEdgeImage(W, H);
    std::vector<uint16_t> map(size_t(W) * H);
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = float(state.range(1)) / 10.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.2f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = MP_getKernelLoopstepFactor(kernel) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p.kernel_exponent = 2.0f;
    const int m = int(p.p[0][0] * 50.0f);
    MP_calcKernelWidths(m, &p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    for (auto _ : state)
        MP_CalcKernelByName(kernel, W, H, img.data(), map.data(), 6, 2, &p, -1, 0.0f, 1.0f);
    state.counters["radius"] = m;
    int area = 0;
    for (int k = -m; k <= m; ++k)
        area += 2 * p.lx[500 + k] + 1;
    state.counters["footprintArea"] = area;
}

std::vector<uint16_t> blurPlane()
{
    std::vector<uint16_t> plane(size_t(W) * H);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint16_t((i * 2654435761u) >> 16);
    return plane;
}

// Argument: threads (0 = all).
void BM_PlaneBlur24MP(benchmark::State& state)
{
    benchStartEngine(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    const std::vector<uint16_t> plane = blurPlane();
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 20.0f;
    p.p[1][0] = 2.0f;
    std::vector<uint16_t> out(plane.size());
    for (auto _ : state)
        MP_calcPixelHDRlinBlurHorVer(W, H, plane.data(), out.data(), 2, 2, &p);
}

#ifdef ZR_BENCH_OPENCV
// The peer: two box filters of 20 x 20 samples over the same plane, edges
// repeated. Argument: threads (0 = all).
void BM_PlaneBlurOpenCV24MP(benchmark::State& state)
{
    cv::setNumThreads(state.range(0) == 0 ? benchAllThreads() : int(state.range(0)));
    std::vector<uint16_t> plane = blurPlane();
    const cv::Mat src(H, W, CV_16UC1, plane.data());
    cv::Mat once(H, W, CV_16UC1), twice(H, W, CV_16UC1);
    for (auto _ : state) {
        cv::blur(src, once, cv::Size(20, 20), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(once, twice, cv::Size(20, 20), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
}
#endif

} // namespace

BENCHMARK(benchMemcpy144MB)->Name("Memcpy144MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlaneBlur24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef ZR_BENCH_OPENCV
BENCHMARK(BM_PlaneBlurOpenCV24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(BM_FocusMap24MP)
    ->ArgsProduct({{0, 1, 2}, {2, 10}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
