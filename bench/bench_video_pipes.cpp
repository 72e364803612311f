// The frame pipes of a video save: how fast the read pipe delivers decoded
// 1920 x 1080 frames, what one WriteFrame into a null encoder costs next to a
// memcpy of the same 6.2 MB frame in the same run, and the whole frame pass
// with an identity hook next to ffmpeg's own decode and encode of the clip
// with the same encoder settings.
#include "video/CBin.h"
#include "video/CMovieHandling.h"
#include "toolkit/Helper_ImageBuffer.h"

#include "BenchQuietStdout.h"
#include "BenchVideoClip.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = static_cast<size_t>(kWidth) * kHeight * 3;

const QString& SourceClip()
{
    static const QString clip = BenchVideoClip1080(false);
    return clip;
}

void BM_ReadPipeFrames(benchmark::State& state)
{
    if (SourceClip().isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return;
    }
    QuietStdout quiet;
    CMovieHandling movie(nullptr);
    std::vector<unsigned char> frame(kFrameBytes);
    int64_t frames = 0;
    for (auto _ : state) {
        FILE* pipe = movie.OpenReadPipe(SourceClip(), "25/1", false);
        while (pipe && std::fread(frame.data(), 1, frame.size(), pipe) == frame.size())
            ++frames;
        CMovieHandling::ClosePipe(pipe);
    }
    state.SetItemsProcessed(frames);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadPipeFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WriteFrameNullEncoder(benchmark::State& state)
{
    QuietStdout quiet;
    CMovieHandling movie(nullptr);
    const QStringList commandLine = {movie.m_pFFmpeg->GetExePath(), "-v", "quiet", "-f", "rawvideo", "-pix_fmt",
                                     "rgb24", "-s", CMovieHandling::SizeText(QSize(kWidth, kHeight)), "-r", "25",
                                     "-i", "-", "-f", "null", "-"};
    FILE* pipe = movie.OpenPipe(commandLine, "wb");
    if (!pipe) {
        state.SkipWithError("no ffmpeg");
        return;
    }
    std::vector<unsigned char> frame(kFrameBytes, 0x80);
    for (auto _ : state) {
        if (CMovieHandling::WriteFrame(frame.data(), frame.size(), pipe) != frame.size())
            state.SkipWithError("short write");
    }
    CMovieHandling::ClosePipe(pipe);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_WriteFrameNullEncoder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyFrame(benchmark::State& state)
{
    std::vector<unsigned char> source(kFrameBytes, 0x80);
    std::vector<unsigned char> target(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame pass on the clip: every frame through a hook that copies it.
void BM_FramePassIdentity(benchmark::State& state)
{
    if (SourceClip().isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return;
    }
    QuietStdout quiet;
    QTemporaryDir out;
    CMovieHandling::SetFrameHandlerForTests([](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        std::memcpy(output.HandleClearPolicy(), source.HandleClearPolicy(), kFrameBytes);
    });
    CMovieHandling movie(nullptr);
    CMovieHandling::SDstDesc dst;
    dst.SetCodec(CMovieHandling::SDstDesc::eCODEC0);
    dst.SetQuality(CMovieHandling::SDstDesc::eNORMAL);
    dst.SetPath(out.path() + "/result.mp4");
    int64_t frames = 0;
    for (auto _ : state) {
        const CMovieHandling::SJob job = movie.OpenJob(SourceClip(), dst);
        if (movie.ProcessVideo(job) != CMovieHandling::eDONE)
            state.SkipWithError("the pass failed");
        frames += movie.GetNumFrames(SourceClip());
        movie.CloseJob(job);
    }
    CMovieHandling::SetFrameHandlerForTests({});
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramePassIdentity)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// ffmpeg alone: the same decode and the same encoder settings as the pass.
void BM_FFmpegTranscode(benchmark::State& state)
{
    BenchFFmpegTranscode(state, SourceClip(), {"-an"});
}
BENCHMARK(BM_FFmpegTranscode)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
