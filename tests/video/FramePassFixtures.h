#pragma once
// What the tests of the frame pass and the whole job read of their results:
// ffprobe's facts of a movie, decoded frames, the children of the process,
// and a frame hook that inverts every byte.
#include "tests/video/VideoFixtures.h"
#include "toolkit/Helper_ImageBuffer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace VideoFixtures {
// What ffprobe says of the first video stream of a file, and whether the
// file has audio.
struct SStreamFacts
{
    QString codec;
    int width = 0;
    int height = 0;
    int frames = -1;
    bool audio = false;
    int audioStreams = 0;
    QString audioCodec; // of the first audio stream
};

inline SStreamFacts ProbeFacts(const QString& file)
{
    SStreamFacts facts;
    QByteArray output;
    if (RunTool("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                            "stream=codec_type,codec_name,width,height,nb_read_frames", "-of", "default=nw=1", file},
                &output)
        != 0)
        return facts;
    bool inVideo = false;
    bool videoDone = false;
    QString codec;
    for (const QString& line : QString::fromUtf8(output).split('\n')) {
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        // ffprobe writes a stream's codec name before its type.
        if (key == "codec_name") {
            codec = value;
        } else if (key == "codec_type") {
            inVideo = value == "video" && !videoDone;
            if (inVideo)
                facts.codec = codec;
            const bool inAudio = value == "audio";
            if (inAudio && facts.audioCodec.isEmpty())
                facts.audioCodec = codec;
            facts.audio = facts.audio || inAudio;
            facts.audioStreams += inAudio ? 1 : 0;
        } else if (inVideo && key == "width") {
            facts.width = value.toInt();
        } else if (inVideo && key == "height") {
            facts.height = value.toInt();
        } else if (inVideo && key == "nb_read_frames") {
            facts.frames = value.toInt();
            videoDone = true;
        }
    }
    return facts;
}

// The first half of the clip's bytes, with the index at the front (so the
// probes still see its streams and only the frames run out early).
inline QString MakeTruncatedClip(const QString& clip, const QString& folder)
{
    const QString whole = RemuxClip(clip, folder + "/faststart.mp4", {"-c", "copy", "-movflags", "+faststart"});
    QFile file(whole);
    if (whole.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const QString truncated = folder + "/truncated.mp4";
    return WriteTextFile(truncated, bytes.left(bytes.size() / 2)) ? truncated : QString();
}

// The first decoded frame as RGB24 bytes.
// The whole stream report of ffprobe, side data included.
inline QString StreamReport(const QString& file)
{
    QByteArray output;
    RunTool("ffprobe", {"-v", "error", "-show_streams", file}, &output);
    return QString::fromUtf8(output);
}

inline QByteArray FirstFrame(const QString& file)
{
    QByteArray output;
    RunTool("ffmpeg", {"-v", "error", "-i", file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
            &output);
    return output;
}

inline double MeanAbsoluteDifference(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 1e9;
    double sum = 0.0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i])));
    return sum / double(a.size());
}

// The pids of the children of every thread of this process.
inline QStringList ChildProcesses()
{
    QStringList children;
    const QString tasks = QString("/proc/%1/task").arg(getpid());
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + "/" + task + "/children");
        if (file.open(QIODevice::ReadOnly))
            children << QString::fromLatin1(file.readAll()).split(' ', Qt::SkipEmptyParts);
    }
    return children;
}

inline void InvertFrame(Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output)
{
    const size_t bytes = size_t(source.GetSize().width()) * size_t(source.GetSize().height()) * 3;
    ASSERT_EQ(source.GetSize(), output.GetSize());
    const unsigned char* in = source.HandleClearPolicy();
    unsigned char* out = output.HandleClearPolicy();
    for (size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(255 - in[i]);
}

} // namespace VideoFixtures
