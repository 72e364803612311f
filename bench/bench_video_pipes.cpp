// The frame pipes of a video save: how fast the read pipe delivers decoded
// 1920 x 1080 frames, and what one WriteFrame into a null encoder costs next
// to a memcpy of the same 6.2 MB frame in the same run.
#include "video/CBin.h"
#include "video/CMovieHandling.h"

#include "BenchQuietStdout.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = static_cast<size_t>(kWidth) * kHeight * 3;

// A 10 s testsrc clip, made once for the whole run.
const QString& SourceClip()
{
    static QTemporaryDir dir;
    static const QString clip = [] {
        const QString path = dir.path() + "/testsrc1080.mp4";
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=10:size=1920x1080:rate=25", "-c:v",
                      "libx264", "-preset", "ultrafast", path});
        ffmpeg.waitForFinished(-1);
        return ffmpeg.exitCode() == 0 ? path : QString();
    }();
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
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
