// The video save of the main window: the whole save of a 10 s 1920 x 1080
// clip with an empty stack through HDRMainWindow::ProcessVideo, next to
// ffmpeg's own decode and encode of the same clip in the same run and to two
// ffmpeg joined by an rgb24 pipe as the save joins them; and one
// frame through ProcessVideoFrame with its two conversions (8 to 16 bit with
// the mirror, 16 to 8 bit with the top-left crop) next to a memcpy of the
// RGB48 frame and, where OpenCV is installed, cv::flip plus convertTo.
#include "BenchOffscreenApp.h"
#include "BenchQuietStdout.h"
#include "BenchVideoClip.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/CProgramState.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kSamples = size_t(kWidth) * kHeight * 3;

const QString& SaveSourceClip()
{
    static const QString clip = BenchVideoClip1080(true);
    return clip;
}

// The offscreen main window with the clip loaded and an empty stack.
std::unique_ptr<HDRMainWindow> WindowWithClip()
{
    CProgramState::Instance()->m_bPreviewMode = false;
    MP_UI_SetAskSaveProject(0);
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "bench");
    window->show();
    window->loadVideo(SaveSourceClip(), true);
    if (window->m_pPostProcessing)
        window->m_pPostProcessing->operators().clear();
    return window;
}

// The main window with the clip loaded, or none with the state skipped.
std::unique_ptr<HDRMainWindow> LoadedWindowOrSkip(benchmark::State& state)
{
    if (SaveSourceClip().isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return nullptr;
    }
    std::unique_ptr<HDRMainWindow> window = WindowWithClip();
    if (!window->m_bVideoIsLoaded) {
        state.SkipWithError("the clip did not load");
        return nullptr;
    }
    return window;
}

void BM_VideoSaveEmptyStack(benchmark::State& state)
{
    QuietStdout quiet;
    QTemporaryDir out;
    std::unique_ptr<HDRMainWindow> window = LoadedWindowOrSkip(state);
    if (!window)
        return;
    int64_t frames = 0;
    for (auto _ : state) {
        window->ProcessVideo(out.path() + "/saved.mp4");
        frames += kBenchClipFrames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VideoSaveEmptyStack)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// ffmpeg alone: the same decode, the encoder at the save's settings.
void BM_FFmpegDecodeEncode(benchmark::State& state)
{
    BenchFFmpegTranscode(state, SaveSourceClip(), {"-c:a", "copy"});
}
BENCHMARK(BM_FFmpegDecodeEncode)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The ceiling of rgb24 pipes: ffmpeg decoding into a pipe, ffmpeg encoding
// from it, with the frame pass's arguments (the video only).
void BM_FFmpegRgb24PipeCeiling(benchmark::State& state)
{
    BenchFFmpegRgb24Pipe(state, SaveSourceClip(), QString("%1x%2").arg(kWidth).arg(kHeight));
}
BENCHMARK(BM_FFmpegRgb24PipeCeiling)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The save and its ceiling timed in turns on the same clip (the order
// alternating), so that a shared machine's load falls on both alike; the
// counter "save/ceiling" is the save's frame rate as a part of the ceiling's
// (goal: at least 0.85), the median over the turns.
void BM_VideoSaveInterleavedWithCeiling(benchmark::State& state)
{
    QuietStdout quiet;
    QTemporaryDir out;
    std::unique_ptr<HDRMainWindow> window = LoadedWindowOrSkip(state);
    if (!window)
        return;
    const QString size = QString("%1x%2").arg(kWidth).arg(kHeight);
    const auto milliseconds = [](const std::function<void()>& run) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    std::vector<double> shares, saves, ceilings;
    bool saveFirst = true;
    for (auto _ : state) {
        const auto save = [&] { window->ProcessVideo(out.path() + "/saved.mp4"); };
        const auto ceiling = [&] { RunFFmpegRgb24Pipe(SaveSourceClip(), size, out.path() + "/piped.mp4"); };
        double s = 0.0, c = 0.0;
        if (saveFirst) {
            s = milliseconds(save);
            c = milliseconds(ceiling);
        } else {
            c = milliseconds(ceiling);
            s = milliseconds(save);
        }
        saveFirst = !saveFirst;
        saves.push_back(s);
        ceilings.push_back(c);
        shares.push_back(c / s);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
    };
    state.counters["save/ceiling"] = median(shares);
    state.counters["save ms"] = median(saves);
    state.counters["ceiling ms"] = median(ceilings);
}
BENCHMARK(BM_VideoSaveInterleavedWithCeiling)->Unit(benchmark::kMillisecond)->Iterations(6)->UseRealTime();

void BM_ProcessVideoFrameEmptyStack(benchmark::State& state)
{
    if (SaveSourceClip().isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return;
    }
    QuietStdout quiet;
    std::unique_ptr<HDRMainWindow> window = WindowWithClip();
    std::vector<unsigned char> frame(size_t(kWidth) * kHeight * 3, 0x80);
    std::vector<unsigned char> output(frame.size());
    MP_UI_SetVideoProcessing(1);
    for (auto _ : state) {
        window->ProcessVideoFrame(frame.data(), kWidth, kHeight, output.data(), kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    MP_UI_SetVideoProcessing(0);
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProcessVideoFrameEmptyStack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Convert8To16Mirrored(benchmark::State& state)
{
    std::vector<unsigned char> frame(kSamples, 0x80);
    std::vector<uint16_t> wide(kSamples);
    for (auto _ : state) {
        MP_MT_ConvertRGB24ToRGB48(kWidth, kHeight, wide.data(), frame.data(), 1, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSamples * 2));
}
BENCHMARK(BM_Convert8To16Mirrored)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Convert16To8TopLeft(benchmark::State& state)
{
    std::vector<uint16_t> wide(kSamples, 0x8080);
    std::vector<unsigned char> frame(kSamples);
    for (auto _ : state) {
        MP_MT_ConvertRGB48ToRGB24(kWidth, kHeight - 2, kWidth, kHeight, wide.data(), frame.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSamples * 2));
}
BENCHMARK(BM_Convert16To8TopLeft)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyRGB48Frame(benchmark::State& state)
{
    std::vector<uint16_t> source(kSamples, 0x8080);
    std::vector<uint16_t> target(kSamples);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kSamples * 2);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSamples * 2));
}
BENCHMARK(BM_MemcpyRGB48Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ZR_BENCH_OPENCV
// The peer: the 8-bit frame mirrored and widened (x 257), then narrowed.
void BM_OpenCVFlipConvert(benchmark::State& state)
{
    cv::Mat frame(kHeight, kWidth, CV_8UC3, cv::Scalar(0x80, 0x80, 0x80));
    cv::Mat flipped;
    cv::Mat wide;
    cv::Mat narrow;
    for (auto _ : state) {
        cv::flip(frame, flipped, 1);
        flipped.convertTo(wide, CV_16UC3, 257.0);
        wide.convertTo(narrow, CV_8UC3, 1.0 / 256.0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSamples * 2));
}
BENCHMARK(BM_OpenCVFlipConvert)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
