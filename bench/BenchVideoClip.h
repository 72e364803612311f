#pragma once
// What the video benchmarks share: a 10 s 1920 x 1080 testsrc clip made once
// per run, ffmpeg's own decode and encode of a clip at the save's encoder
// settings, the peer of the program's frame pass and save, and the same two
// ffmpeg runs joined by a raw rgb24 pipe as the save joins them, the most a
// save through rgb24 pipes could reach.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

constexpr int kBenchClipFrames = 250;

// With audio, a sine tone in AAC beside the video. Empty without ffmpeg.
inline QString BenchVideoClip1080(bool withAudio)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + (withAudio ? "/testsrc1080a.mp4" : "/testsrc1080.mp4");
    if (QFile::exists(path))
        return path;
    QStringList arguments = {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=10:size=1920x1080:rate=25"};
    if (withAudio)
        arguments << "-f" << "lavfi" << "-i" << "sine=frequency=440:duration=10";
    arguments << "-c:v" << "libx264" << "-preset" << "ultrafast";
    if (withAudio)
        arguments << "-c:a" << "aac" << "-shortest";
    arguments << path;
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"), arguments);
    ffmpeg.waitForFinished(-1);
    return ffmpeg.exitCode() == 0 ? path : QString();
}

// ffmpeg decodes the clip and encodes it with libx264, yuv420p, crf 23; the
// audio arguments say what becomes of the audio ("-an", "-c:a copy").
inline void BenchFFmpegTranscode(benchmark::State& state, const QString& clip, const QStringList& audioArguments)
{
    if (clip.isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return;
    }
    QTemporaryDir out;
    const QString threads = QString::number(QThread::idealThreadCount());
    int64_t frames = 0;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     QStringList{"-threads", threads, "-v", "quiet", "-i", clip, "-threads", threads, "-c:v", "libx264",
                                 "-pix_fmt", "yuv420p", "-crf", "23"}
                         + audioArguments + QStringList{"-y", out.path() + "/direct.mp4"});
        ffmpeg.waitForFinished(-1);
        if (ffmpeg.exitCode() != 0)
            state.SkipWithError("ffmpeg failed");
        frames += kBenchClipFrames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// One ffmpeg decodes the clip into raw rgb24 frames on its standard output,
// a second encodes them from its standard input, each with the frame pass's
// own arguments (the decoder's "-f image2pipe -vcodec rawvideo -pix_fmt
// rgb24", the encoder's "-f rawvideo -pix_fmt rgb24 -s WxH -r 25/1" and
// libx264, yuv420p, crf 23, no audio). No program of ours between them.
// One run of the two piped ffmpeg into `output`; false when either failed.
inline bool RunFFmpegRgb24Pipe(const QString& clip, const QString& size, const QString& output)
{
    const QString ffmpegPath = QStandardPaths::findExecutable("ffmpeg");
    const QString threads = QString::number(QThread::idealThreadCount());
    QProcess decoder;
    QProcess encoder;
    decoder.setStandardOutputProcess(&encoder);
    encoder.setStandardOutputFile(QProcess::nullDevice());
    encoder.start(ffmpegPath, {"-threads", threads, "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size,
                               "-r", "25/1", "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "23", "-an",
                               "-y", output});
    decoder.start(ffmpegPath, {"-threads", threads, "-v", "quiet", "-i", clip, "-f", "image2pipe", "-vcodec",
                               "rawvideo", "-pix_fmt", "rgb24", "-"});
    decoder.waitForFinished(-1);
    encoder.waitForFinished(-1);
    return decoder.exitCode() == 0 && encoder.exitCode() == 0;
}

inline void BenchFFmpegRgb24Pipe(benchmark::State& state, const QString& clip, const QString& size)
{
    if (clip.isEmpty()) {
        state.SkipWithError("no ffmpeg to make the clip");
        return;
    }
    QTemporaryDir out;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!RunFFmpegRgb24Pipe(clip, size, out.path() + "/piped.mp4"))
            state.SkipWithError("ffmpeg failed");
        frames += kBenchClipFrames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
