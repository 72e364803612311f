#include "video/CMovieHandling.h"

#include "toolkit/Helper_ImageBuffer.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/QtPrinters.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class VideoJob : public VideoTest
{
protected:
    void TearDown() override
    {
        CMovieHandling::SetFrameHandlerForTests({});
        VideoTest::TearDown();
    }
    SDstDesc DstDesc(SDstDesc::ECodec codec = SDstDesc::eCODEC0)
    {
        SDstDesc dst;
        dst.SetCodec(codec);
        dst.SetPath(m_env.Work() + "/out/result.mp4");
        QDir().mkpath(m_env.Work() + "/out");
        return dst;
    }
    // Runs a whole job on the source; the job log's text.
    int RunJob(CMovieHandling& movie, const QString& source, const SDstDesc& dst, std::string* log = nullptr)
    {
        CMovieHandling::SJob job = movie.OpenJob(source, dst);
        const int result = movie.ProcessJob(job);
        movie.CloseJob(job);
        if (log)
            *log = ReadBytes(m_env.Home().UserFolder() + "MovieHandling.log").toStdString();
        return result;
    }
    // The work folder holds nothing but the destination (and what the test put there).
    QStringList WorkFiles() const
    {
        return QDir(m_env.Work() + "/out").entryList({"*_Tmp_*"}, QDir::Files);
    }
    QString MakeAudioClip(const QString& name, const QStringList& codecArguments)
    {
        return MakeClip(m_env.Work(), name, "testsrc=duration=2:size=320x240:rate=25",
                        "sine=frequency=440:duration=2", codecArguments);
    }
    // A clip with n sine audio streams.
    QString MakeManyAudio(const QString& name, int streams)
    {
        QStringList arguments = {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=25"};
        for (int i = 0; i < streams; ++i)
            arguments << "-f" << "lavfi" << "-i" << QString("sine=frequency=%1:duration=2").arg(300 + 50 * i);
        for (int i = 0; i <= streams; ++i)
            arguments << "-map" << QString::number(i);
        const QString path = m_env.Work() + "/" + name;
        arguments << "-c:v" << "libx264" << "-c:a" << "libvorbis" << "-shortest" << path;
        return RunTool("ffmpeg", arguments) == 0 ? path : QString();
    }
    QString Destination() const { return m_env.Work() + "/out/result.mp4"; }
    void PlantDestination(const QString& path)
    {
        QDir().mkpath(m_env.Work() + "/out");
        ASSERT_TRUE(WriteTextFile(path, "earlier movie"));
    }
};
} // namespace

TEST_F(VideoJob, InvertingHookGivesTheDestinationWithAudio)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    CMovieHandling::SetFrameHandlerForTests(InvertFrame);
    std::string log;
    std::streambuf* const coutBefore = std::cout.rdbuf();
    EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 0);
    EXPECT_EQ(std::cout.rdbuf(), coutBefore);
    EXPECT_TRUE(dialogs.requests.empty());

    const SStreamFacts facts = ProbeFacts(Destination());
    EXPECT_EQ(facts.codec, "h264");
    EXPECT_EQ(QSize(facts.width, facts.height), QSize(320, 240));
    EXPECT_EQ(facts.frames, 50);
    EXPECT_EQ(facts.audioStreams, 1);
    EXPECT_EQ(facts.audioCodec, "aac");
    QByteArray expected = FirstFrame(clip);
    for (char& byte : expected)
        byte = char(255 - static_cast<unsigned char>(byte));
    EXPECT_LT(MeanAbsoluteDifference(FirstFrame(Destination()), expected), 4.0);

    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."), std::string::npos);
    EXPECT_EQ(log.find("'CATEGORY_VIDEOCONVERT' added."), std::string::npos);
    EXPECT_NE(log.find("Frames processed: 50"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ConvertVideo() -> Not necessary."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ExtractAudio() -> Stream0 -> '.aac' -> Just copy audio stream."),
              std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessMetadata() -> Metadata have been included."), std::string::npos);
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    EXPECT_TRUE(QDir(movie.TempPath()).entryList({"*.ini"}, QDir::Files).isEmpty());
}

TEST_F(VideoJob, UncompressedOutputAskedFirst)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    const QString avi = m_env.Work() + "/out/result.avi";
    {
        // Declined: nothing happens, the earlier file stays.
        DialogRecorder dialogs;
        dialogs.QueueAccept(false);
        QDir().mkpath(m_env.Work() + "/out");
        PlantDestination(avi);
        CMovieHandling movie(nullptr);
        EXPECT_EQ(RunJob(movie, clip, DstDesc(SDstDesc::eCODEC1)), 3);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(ReadBytes(avi), "earlier movie");
        EXPECT_FALSE(QFile::exists(m_env.Home().UserFolder() + "MovieHandling.log"));
    }
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(true);
        CMovieHandling movie(nullptr);
        EXPECT_EQ(RunJob(movie, clip, DstDesc(SDstDesc::eCODEC1)), 0);
        const QString report = StreamReport(avi);
        EXPECT_TRUE(report.contains("codec_name=rawvideo")) << report.toStdString();
        EXPECT_TRUE(report.contains("pix_fmt=rgba"));
        EXPECT_EQ(ProbeFacts(avi).frames, 50);
    }
}

TEST_F(VideoJob, SourcesOfOtherKinds)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString mkv = MakeAudioClip("clip.mkv", {"-c:v", "libx264", "-c:a", "libvorbis", "-shortest"});
    const QString wmv = MakeAudioClip("clip.WMV", {"-c:v", "wmv2", "-c:a", "wmav2", "-shortest"});
    const QString silent = MakeClip(m_env.Work(), "silent.mp4", "testsrc=duration=2:size=320x240:rate=25", QString(),
                                    {"-c:v", "libx264"});
    ASSERT_FALSE(mkv.isEmpty());
    ASSERT_FALSE(wmv.isEmpty());
    ASSERT_FALSE(silent.isEmpty());
    const struct
    {
        QString source;
        const char* logLine;
        int audioStreams;
    } cases[] = {
        {mkv, "'.vorbis' -> Audio stream needs to be converted to -> 'aac'.", 1},
        {wmv, "CMovieHandling::ConvertVideo() -> Preset medium / Profile main.", 1},
        {silent, "CMovieHandling::ProcessAudio() -> Audio has been skipped.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, c.source, DstDesc(), &log), 0);
        EXPECT_NE(log.find(c.logLine), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(320, 240));
        // The conversion may add a frame at the end.
        EXPECT_GE(facts.frames, 50);
        EXPECT_LE(facts.frames, 51);
        EXPECT_EQ(facts.audioStreams, c.audioStreams);
        if (c.audioStreams > 0) {
            EXPECT_EQ(facts.audioCodec, "aac");
        }
        EXPECT_EQ(log.find("'CATEGORY_VIDEOCONVERT' added.") != std::string::npos, c.source == wmv);
        EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
        EXPECT_TRUE(dialogs.requests.empty());
    }
}

TEST_F(VideoJob, StreamLimitsRefuseTheJobAndKeepTheDestination)
{
    FakeToolkitOptions options;
    const QString nine = MakeManyAudio("nine.mkv", 9);
    const QString eight = MakeManyAudio("eight.mkv", 8);
    const QString twin = m_env.Work() + "/twin.mp4";
    ASSERT_EQ(RunTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=25",
                                 "-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=25", "-map", "0", "-map",
                                 "1", "-c:v", "libx264", twin}),
              0);
    ASSERT_FALSE(nine.isEmpty());
    ASSERT_FALSE(eight.isEmpty());
    const struct
    {
        QString source;
        const char* code;
    } cases[] = {{nine, "0201"}, {twin, "0101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        DialogRecorder dialogs;
        PlantDestination(Destination());
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, c.source, DstDesc(), &log), 2);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.endsWith(c.code)) << dialogs.requests[0].text.toStdString();
        EXPECT_EQ(log.find("CMovieHandling::ProcessVideo()"), std::string::npos);
        EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    }
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    EXPECT_EQ(RunJob(movie, eight, DstDesc()), 0);
    EXPECT_EQ(ProbeFacts(Destination()).audioStreams, 8);
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(VideoJob, SettingsForAudioMetadataAndRotation)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString clip = Clip();
    {
        SDstDesc dst = DstDesc();
        dst.m_bCopyAudio = false;
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, dst, &log), 0);
        EXPECT_FALSE(ProbeFacts(Destination()).audio);
        EXPECT_NE(log.find("Audio has been skipped."), std::string::npos);
    }
    {
        SDstDesc dst = DstDesc();
        dst.m_bCopyMetadata = false;
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, dst, &log), 0);
        EXPECT_NE(log.find("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."), std::string::npos);
        EXPECT_EQ(ProbeFacts(Destination()).frames, 50);
    }
    {
        const QString rot =
            RemuxClip(clip, m_env.Work() + "/rot.mp4", {"-c", "copy", "-metadata:s:v:0", "rotate=90"});
        ASSERT_FALSE(rot.isEmpty());
        ASSERT_TRUE(StreamReport(rot).contains("rotation"));
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, rot, DstDesc(), &log), 0);
        EXPECT_NE(log.find("Possible rotation has been removed."), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(240, 320));
        EXPECT_FALSE(StreamReport(Destination()).contains("rotation"));
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(VideoJob, AbortKeepsTheEarlierDestination)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    options.safety = false;
    DialogRecorder dialogs;
    PlantDestination(Destination());
    CMovieHandling movie(nullptr);
    int frames = 0;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        InvertFrame(source, output);
        if (++frames == 3)
            QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    });
    std::string log;
    EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 3);
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo() -> Aborted."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Aborted."), std::string::npos);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    EXPECT_TRUE(ChildProcesses().isEmpty());
}

TEST_F(VideoJob, TruncatedSourceEndsWithAResultAndNoWorkFile)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    PlantDestination(Destination());
    CMovieHandling movie(nullptr);
    const QString truncated = MakeTruncatedClip(Clip(), m_env.Work());
    ASSERT_FALSE(truncated.isEmpty());
    std::string log;
    const int result = RunJob(movie, truncated, DstDesc(), &log);
    EXPECT_TRUE(result == 0 || result == 2) << result;
    if (result == 2) {
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.endsWith("0130")) << dialogs.requests[0].text.toStdString();
        EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    } else {
        EXPECT_GT(ProbeFacts(Destination()).frames, 0);
    }
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
}

TEST_F(VideoJob, InvalidOrClosedJobsFailUntouched)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    PlantDestination(Destination());
    CoutCapture out;
    // Not opened.
    EXPECT_EQ(movie.ProcessJob(CMovieHandling::SJob(clip, DstDesc())), 2);
    // Opened with an empty destination path.
    SDstDesc empty;
    CMovieHandling::SJob job = movie.OpenJob(clip, empty);
    EXPECT_EQ(movie.ProcessJob(job), 2);
    movie.CloseJob(job);
    const std::string log = out.Text();
    EXPECT_EQ(Occurrences(log, "CMovieHandling::ProcessJob() -> Either job is invalid or not open."), 2);
    EXPECT_NE(log.find("CMovieHandling::SDstDesc::IsValid() -> Failed."), std::string::npos);
    EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    EXPECT_TRUE(dialogs.requests.empty());
}

namespace {
// An ffmpeg in front of the real one: a run whose arguments hold the marker
// does its work and then reports failure, as a run that broke off late would.
QString FailingFFmpeg(const QString& folder, const QString& marker)
{
    QDir().mkpath(folder);
    const QString path = folder + "/ffmpeg";
    const QByteArray script = "#!/bin/sh\n'" + QFile::encodeName(RealTool("ffmpeg")) + "' \"$@\"\nfor a in \"$@\"; do\n"
                            + "  if [ \"$a\" = '" + marker.toLatin1() + "' ]; then exit 1; fi\ndone\nexit 0\n";
    if (!WriteTextFile(path, script))
        return QString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}
} // namespace

TEST_F(VideoJob, FailedAudioOrMetadataRunsFallBackWithoutTheirPartialFiles)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const struct
    {
        const char* marker;
        const char* logLine;
        bool audio;
    } cases[] = {
        {"-vn", "CMovieHandling::ExtractAudio() -> Found 0 Stream(s).", false},
        {"-map_chapters", "CMovieHandling::ProcessMetadata() -> Metadata have been skipped.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        const QString bin = m_env.Work() + "/bin" + c.marker;
        ASSERT_FALSE(FailingFFmpeg(bin, c.marker).isEmpty());
        ScopedEnv path("PATH", PathWithFirst(bin));
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 0);
        EXPECT_NE(log.find(c.logLine), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        EXPECT_EQ(facts.frames, 50);
        EXPECT_EQ(facts.audio, c.audio);
        EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(VideoJob, MetadataRunOfASilentSourceMapsTheVideoOnly)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString silent = MakeClip(m_env.Work(), "silent.mp4", "testsrc=duration=2:size=320x240:rate=25", QString(),
                                    {"-c:v", "libx264"});
    ASSERT_FALSE(silent.isEmpty());
    // The real ffmpeg behind a script that records every run's arguments.
    const QString bin = m_env.Work() + "/bin";
    QDir().mkpath(bin);
    const QString argsFile = bin + "/ffmpeg.args";
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + QFile::encodeName(argsFile)
                            + "'; done\nprintf '%s\\n' '" + kRunEnd.toLatin1() + "' >> '"
                            + QFile::encodeName(argsFile) + "'\nexec '" + QFile::encodeName(RealTool("ffmpeg"))
                            + "' \"$@\"\n";
    ASSERT_TRUE(WriteTextFile(bin + "/ffmpeg", script));
    QFile::setPermissions(bin + "/ffmpeg", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    EXPECT_EQ(RunJob(movie, silent, DstDesc()), 0);
    QStringList metadataRun;
    for (const QStringList& run : RecordedRuns(SRecordingTool{bin + "/ffmpeg", argsFile})) {
        if (run.contains("-map_chapters"))
            metadataRun = run;
    }
    ASSERT_FALSE(metadataRun.isEmpty());
    EXPECT_EQ(metadataRun.count("-map"), 1);
    EXPECT_EQ(metadataRun.at(metadataRun.indexOf("-map") + 1), "0:v");
    EXPECT_FALSE(metadataRun.contains("-c:a"));
    EXPECT_TRUE(metadataRun.contains("rotate=0"));
    EXPECT_EQ(ProbeFacts(Destination()).frames, 50);
}
