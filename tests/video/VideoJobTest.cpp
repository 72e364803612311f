/*
 * Runs whole CMovieHandling jobs (OpenJob, ProcessJob, CloseJob) on small clips made with ffmpeg,
 * and checks the result code, the destination's streams as probed, the job log, the dialog
 * requests and the leftover files. The VideoJob fixture builds the clips and the destination
 * description under the work folder. Tests can install a per-frame hook through the static
 * SetFrameHandlerForTests; TearDown clears it. Several tests put a shell-script ffmpeg first on
 * PATH so that chosen runs fail, lose their input or cannot start. The cases with a planted
 * "earlier movie" file check that a refused, failed or aborted job leaves that file as it was.
 */
#include "video/CMovieHandling.h"

#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"
#include "toolkit/Helper_ImageBuffer.h"
#include "toolkit/Helper_SleepControl.h"

#include "tests/common/ContinueClicker.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/QtPrinters.h"
#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace video_job_test {

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
// The frames of the clips of other kinds than the standard clip.
constexpr int kShortFrames = 25;

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// planted text rather than failing the open.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds helpers for destinations, clips and leftover-file checks to VideoTest; every test builds
// its own CMovieHandling on the stack.
class VideoJob : public VideoTest
{
protected:
    // The frame handler is static and its lambdas capture a test's locals by reference, so it is
    // reset here; otherwise the next test's job would call a hook whose captured variables are
    // gone.
    void TearDown() override
    {
        CMovieHandling::SetFrameHandlerForTests({});
        VideoTest::TearDown();
    }
    // eCODEC0 is the codec every test uses unless it passes another. The out folder is created
    // here so the job has a folder to write into. With eCODEC1 the test looks for result.avi
    // beside this path.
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
        // CloseJob runs whatever ProcessJob returned, so each result code is checked after the job
        // has been closed. The log is read only after closing, from the user folder's
        // MovieHandling.log.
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
        // Lists only the out folder's files whose names contain "_Tmp_", so an empty list means
        // the job left no temporary work file beside the destination.
        return QDir(m_env.Work() + "/out").entryList({"*_Tmp_*"}, QDir::Files);
    }
    // A clip of kShortFrames frames at 320 x 240 with a sine, in the codecs
    // of the arguments: the sources of other kinds need no longer one.
    QString MakeAudioClip(const QString& name, const QStringList& codecArguments)
    {
        // One second of testsrc at rate 25 gives 25 frames, which is kShortFrames.
        return MakeClip(m_env.Work(), name, "testsrc=duration=1:size=320x240:rate=25",
                        "sine=frequency=440:duration=1", codecArguments);
    }
    // The standard clip's codecs at the length of the other kinds, for the
    // tests that run several whole jobs on it.
    QString ShortClip() { return MakeAudioClip("short.mp4", {"-c:v", "libx264", "-c:a", "aac", "-shortest"}); }
    // The same without audio, as H.264.
    QString MakeSilentClip()
    {
        // The empty audio source string gives a clip with a video stream only.
        return MakeClip(m_env.Work(), "silent.mp4", "testsrc=duration=1:size=320x240:rate=25", QString(),
                        {"-c:v", "libx264"});
    }
    // A clip with n sine audio streams.
    QString MakeManyAudio(const QString& name, int streams)
    {
        // Input 0 is the test pattern. Inputs 1 to streams are sines at 300 + 50 * i Hz, so for 9
        // streams the last one is at 700 Hz.
        QStringList arguments = {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=duration=1:size=160x120:rate=10"};
        for (int i = 0; i < streams; ++i)
            arguments << "-f" << "lavfi" << "-i" << QString("sine=frequency=%1:duration=1").arg(300 + 50 * i);
        // The loop runs to streams inclusive, so every input is mapped. For 9 that is 10 maps: one
        // video stream and nine audio streams.
        for (int i = 0; i <= streams; ++i)
            arguments << "-map" << QString::number(i);
        arguments << "-c:v" << "libx264" << "-c:a" << "libvorbis" << "-shortest";
        return MakeWithFFmpeg(m_env.Work(), name, arguments);
    }
    // The same path DstDesc sets, for probing and reading the result.
    QString Destination() const { return m_env.Work() + "/out/result.mp4"; }
    // Plants text that no job writes, so reading it back proves the destination was not replaced.
    // A failed write records a fatal failure and returns only from this helper.
    void PlantDestination(const QString& path)
    {
        QDir().mkpath(m_env.Work() + "/out");
        ASSERT_TRUE(WriteTextFile(path, "earlier movie"));
    }
};
} // namespace

// The standard clip has 50 frames and one AAC audio stream. This checks the whole path with an
// inverting hook, with no dialog and nothing left behind.
TEST_F(VideoJob, InvertingHookGivesTheDestinationWithAudio)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    // -1 marks "not read yet", so only the step count seen at the first frame with a progress
    // object is kept.
    int expectedSteps = -1;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        if (expectedSteps < 0 && movie.m_pProgress)
            expectedSteps = movie.m_pProgress->expectedSteps();
        InvertFrame(source, output);
    });
    std::string log;
    // Kept to show the job restores std::cout's buffer once it ends.
    std::streambuf* const coutBefore = std::cout.rdbuf();
    EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 0);
    // Two passes always, one more for the audio; no conversion.
    EXPECT_EQ(expectedSteps, 3);
    // The progress object exists only during the job, so it must be gone after CloseJob.
    EXPECT_EQ(movie.m_pProgress, nullptr);
    EXPECT_EQ(std::cout.rdbuf(), coutBefore);
    EXPECT_TRUE(dialogs.requests.empty());

    const SStreamFacts facts = ProbeFacts(Destination());
    EXPECT_EQ(facts.codec, "h264");
    EXPECT_EQ(QSize(facts.width, facts.height), QSize(320, 240));
    EXPECT_EQ(facts.frames, 50);
    EXPECT_EQ(facts.audioStreams, 1);
    EXPECT_EQ(facts.audioCodec, "aac");
    // Inverts the source's first frame byte by byte; for example 10 becomes 245 and 255 becomes 0.
    QByteArray expected = FirstFrame(clip);
    for (char& byte : expected)
        byte = char(255 - static_cast<unsigned char>(byte));
    // A mean difference below 4 leaves room for the loss of the H.264 re-encoding, while an
    // uninverted frame would differ far more.
    EXPECT_LT(MeanAbsoluteDifference(FirstFrame(Destination()), expected), 4.0);

    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."), std::string::npos);
    // No conversion category, since an H.264 source needs no conversion.
    EXPECT_EQ(log.find("'CATEGORY_VIDEOCONVERT' added."), std::string::npos);
    EXPECT_NE(log.find("Frames processed: 50"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ConvertVideo() -> Not necessary."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ExtractAudio() -> Stream0 -> '.aac' -> Just copy audio stream."),
              std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessMetadata() -> Metadata have been included."), std::string::npos);
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    // Besides the out folder, the movie's temp path must hold no .ini file after the job.
    EXPECT_TRUE(QDir(movie.TempPath()).entryList({"*.ini"}, QDir::Files).isEmpty());
}

// Uncompressed output asks the user first. Declining ends the job with 3 before anything is
// written, not even the log.
TEST_F(VideoJob, UncompressedOutputAskedFirst)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    const QString avi = m_env.Work() + "/out/result.avi";
    {
        // Declined: nothing happens, the earlier file stays.
        DialogRecorder dialogs;
        // Queues the answer the recorder gives to the next confirmation.
        dialogs.QueueAccept(false);
        QDir().mkpath(m_env.Work() + "/out");
        PlantDestination(avi);
        CMovieHandling movie(nullptr);
        EXPECT_EQ(RunJob(movie, clip, DstDesc(SDstDesc::eCODEC1)), 3);
        // Exactly one request: the question about uncompressed output.
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(ReadBytes(avi), "earlier movie");
        EXPECT_FALSE(QFile::exists(m_env.Home().UserFolder() + "MovieHandling.log"));
    }
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(true);
        CMovieHandling movie(nullptr);
        // Accepting gives raw RGBA video with all 50 frames.
        EXPECT_EQ(RunJob(movie, clip, DstDesc(SDstDesc::eCODEC1)), 0);
        const QString report = StreamReport(avi);
        EXPECT_TRUE(report.contains("codec_name=rawvideo")) << report.toStdString();
        EXPECT_TRUE(report.contains("pix_fmt=rgba"));
        EXPECT_EQ(ProbeFacts(avi).frames, 50);
    }
}

// Each case is a source type that takes another branch: Vorbis audio is converted to AAC, WMV
// video is converted first, and a silent clip skips the audio step.
TEST_F(VideoJob, SourcesOfOtherKinds)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString mkv = MakeAudioClip("clip.mkv", {"-c:v", "libx264", "-c:a", "libvorbis", "-shortest"});
    const QString wmv = MakeAudioClip("clip.WMV", {"-c:v", "wmv2", "-c:a", "wmav2", "-shortest"});
    const QString silent = MakeSilentClip();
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
    // A new CMovieHandling for each case, so no job state carries over. The destination path is
    // the same each time and is overwritten.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, c.source, DstDesc(), &log), 0);
        EXPECT_NE(log.find(c.logLine), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(320, 240));
        // The conversion may add a frame at the end.
        EXPECT_GE(facts.frames, kShortFrames);
        EXPECT_LE(facts.frames, kShortFrames + 1);
        EXPECT_EQ(facts.audioStreams, c.audioStreams);
        if (c.audioStreams > 0) {
            EXPECT_EQ(facts.audioCodec, "aac");
        }
        // Only the WMV source must add the conversion progress category.
        EXPECT_EQ(log.find("'CATEGORY_VIDEOCONVERT' added.") != std::string::npos, c.source == wmv);
        EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
        EXPECT_TRUE(dialogs.requests.empty());
    }
}

// Nine audio streams or two video streams make the job refuse with result 2 and one error box,
// whose text ends with the code of the limit. Eight audio streams pass.
TEST_F(VideoJob, StreamLimitsRefuseTheJobAndKeepTheDestination)
{
    FakeToolkitOptions options;
    const QString nine = MakeManyAudio("nine.mkv", 9);
    const QString eight = MakeManyAudio("eight.mkv", 8);
    // Maps two test-pattern inputs, so the MP4 has two video streams and no audio.
    const QString twin = MakeWithFFmpeg(m_env.Work(), "twin.mp4",
                                        {"-v", "error", "-y", "-f", "lavfi", "-i",
                                         "testsrc=duration=1:size=160x120:rate=10", "-f", "lavfi", "-i",
                                         "testsrc=duration=1:size=160x120:rate=10", "-map", "0", "-map", "1", "-c:v",
                                         "libx264"});
    ASSERT_FALSE(twin.isEmpty());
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
        // Replanted for each case, so each refusal is shown to leave it alone.
        PlantDestination(Destination());
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, c.source, DstDesc(), &log), 2);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_TRUE(dialogs.requests[0].text.endsWith(c.code)) << dialogs.requests[0].text.toStdString();
        // No ProcessVideo line, so the refusal happens before the frame pass begins.
        EXPECT_EQ(log.find("CMovieHandling::ProcessVideo()"), std::string::npos);
        EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    }
    DialogRecorder dialogs;
    CMovieHandling movie(nullptr);
    // Eight streams are accepted and all eight reach the destination.
    EXPECT_EQ(RunJob(movie, eight, DstDesc()), 0);
    EXPECT_EQ(ProbeFacts(Destination()).audioStreams, 8);
    EXPECT_TRUE(dialogs.requests.empty());
}

// Three settings on the short clip: audio off, metadata off, and a source whose video stream
// carries a 90-degree rotation tag.
TEST_F(VideoJob, SettingsForAudioMetadataAndRotation)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString clip = ShortClip();
    ASSERT_FALSE(clip.isEmpty());
    {
        SDstDesc dst = DstDesc();
        // With audio copying off the job logs the skip and the output has no audio.
        dst.m_bCopyAudio = false;
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, dst, &log), 0);
        EXPECT_FALSE(ProbeFacts(Destination()).audio);
        EXPECT_NE(log.find("Audio has been skipped."), std::string::npos);
    }
    {
        SDstDesc dst = DstDesc();
        // With metadata off the frame count is still the full 25.
        dst.m_bCopyMetadata = false;
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, dst, &log), 0);
        EXPECT_NE(log.find("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."), std::string::npos);
        EXPECT_EQ(ProbeFacts(Destination()).frames, kShortFrames);
    }
    {
        // Remuxed with stream copy, so only the rotate tag is added. The assert below makes sure
        // the tag really took hold before relying on it.
        const QString rot =
            RemuxClip(clip, m_env.Work() + "/rot.mp4", {"-c", "copy", "-metadata:s:v:0", "rotate=90"});
        ASSERT_FALSE(rot.isEmpty());
        ASSERT_TRUE(StreamReport(rot).contains("rotation"));
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, rot, DstDesc(), &log), 0);
        EXPECT_NE(log.find("Possible rotation has been removed."), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        // A 320 x 240 source turned by 90 degrees comes out as 240 x 320, with no rotation tag
        // left.
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(240, 320));
        EXPECT_FALSE(StreamReport(Destination()).contains("rotation"));
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

// OnAbort is invoked from inside the frame hook at frame 3. DirectConnection runs the slot at once
// on the hook's thread, while the frame pass is under way.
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
        // Counts frames as the hook sees them: the first call makes frames 1 and the third
        // triggers the abort.
        if (++frames == 3)
            QMetaObject::invokeMethod(&movie, "OnAbort", Qt::DirectConnection);
    });
    std::string log;
    // An abort returns 3 with no dialog. Both the frame pass and the job log the abort, and the
    // earlier file, temp files and child processes are all handled.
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
    // The truncated copy stops early, so the frame pass gets fewer frames than the header
    // announces.
    const QString truncated = MakeTruncatedClip(Clip(), m_env.Work());
    ASSERT_FALSE(truncated.isEmpty());
    std::string log;
    // A source that stops early is told in the progress window.
    const ContinueClicker user;
    const int result = RunJob(movie, truncated, DstDesc(), &log);
    // Both outcomes are accepted. On 2 the earlier file must stay and no box follows the message
    // already shown; on 0 the destination must hold frames.
    EXPECT_TRUE(result == 0 || result == 2) << result;
    if (result == 2) {
        EXPECT_TRUE(dialogs.requests.empty()) << "no error box after the told failure";
        EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    } else {
        EXPECT_GT(ProbeFacts(Destination()).frames, 0);
    }
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
}

// ProcessJob must refuse a job that was never opened and one opened with a default SDstDesc, whose
// empty path fails IsValid. No log file is expected, so console output is captured instead.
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
    // The job must still be closed after the failed processing.
    CMovieHandling::SJob job = movie.OpenJob(clip, empty);
    EXPECT_EQ(movie.ProcessJob(job), 2);
    movie.CloseJob(job);
    const std::string log = out.Text();
    // One line per refusal, so exactly two.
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
    // The script first runs the real ffmpeg with all arguments, so the run's output files exist.
    // It then exits 1 if any single argument equals the marker, otherwise 0. It returns an empty
    // string if the script cannot be written.
    QDir().mkpath(folder);
    const QString path = folder + "/ffmpeg";
    const QByteArray script = "#!/bin/sh\n'" + QFile::encodeName(RealTool("ffmpeg")) + "' \"$@\"\nfor a in \"$@\"; do\n"
                            + "  if [ \"$a\" = '" + marker.toLatin1() + "' ]; then exit 1; fi\ndone\nexit 0\n";
    if (!WriteTextFile(path, script))
        return QString();
    // Owner read, write and execute only, so the shell can run the script through PATH.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}
} // namespace

// "-vn" marks the audio extraction run and "-map_chapters" the metadata run. Each failure is
// survived with result 0: a failed audio run leaves no audio, and a failed metadata run skips
// metadata but keeps the audio.
TEST_F(VideoJob, FailedAudioOrMetadataRunsFallBackWithoutTheirPartialFiles)
{
    const QString clip = ShortClip();
    ASSERT_FALSE(clip.isEmpty());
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
        // One folder per marker, for example bin-vn, so the scripts do not overwrite each other.
        const QString bin = m_env.Work() + "/bin" + c.marker;
        ASSERT_FALSE(FailingFFmpeg(bin, c.marker).isEmpty());
        // The PATH override ends with each iteration, so only this case's job sees the script.
        ScopedEnv path("PATH", PathWithFirst(bin));
        CMovieHandling movie(nullptr);
        std::string log;
        EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 0);
        EXPECT_NE(log.find(c.logLine), std::string::npos);
        const SStreamFacts facts = ProbeFacts(Destination());
        EXPECT_EQ(facts.frames, kShortFrames);
        EXPECT_EQ(facts.audio, c.audio);
        EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

// Records every ffmpeg run's arguments to check that the metadata run on a video-only source maps
// only 0:v, passes no audio codec and sets rotate=0.
TEST_F(VideoJob, MetadataRunOfASilentSourceMapsTheVideoOnly)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString silent = MakeSilentClip();
    ASSERT_FALSE(silent.isEmpty());
    // The real ffmpeg behind a script that records every run's arguments.
    const QString bin = m_env.Work() + "/bin";
    QDir().mkpath(bin);
    const QString argsFile = bin + "/ffmpeg.args";
    // Writes each argument on its own line, then a kRunEnd line to separate runs, then replaces
    // itself with the real ffmpeg so the job proceeds normally.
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
    // Keeps the last recorded run that contains -map_chapters as the metadata run.
    for (const QStringList& run : RecordedRuns(SRecordingTool{bin + "/ffmpeg", argsFile})) {
        if (run.contains("-map_chapters"))
            metadataRun = run;
    }
    ASSERT_FALSE(metadataRun.isEmpty());
    // A single -map whose value is 0:v, so no audio stream is mapped from a silent source.
    EXPECT_EQ(metadataRun.count("-map"), 1);
    EXPECT_EQ(metadataRun.at(metadataRun.indexOf("-map") + 1), "0:v");
    EXPECT_FALSE(metadataRun.contains("-c:a"));
    EXPECT_TRUE(metadataRun.contains("rotate=0"));
    EXPECT_EQ(ProbeFacts(Destination()).frames, kShortFrames);
}

namespace {
// An ffmpeg in front of the real one: a run whose arguments hold the marker
// loses its first input file and fails, as a run on a vanished work file
// would; every other run is the real program's.
QString InputLosingFFmpeg(const QString& folder, const QString& marker)
{
    // The script scans the arguments, setting fail if one equals the marker and first to the value
    // after the first "-i". On fail it deletes that input and exits 1 without running ffmpeg;
    // otherwise it execs the real program.
    QDir().mkpath(folder);
    const QString path = folder + "/ffmpeg";
    const QByteArray script = "#!/bin/sh\nfail=0\nprev=\nfirst=\nfor a in \"$@\"; do\n"
                              "  if [ \"$a\" = '"
                            + marker.toLatin1()
                            + "' ]; then fail=1; fi\n"
                              "  if [ \"$prev\" = '-i' ] && [ -z \"$first\" ]; then first=$a; fi\n"
                              "  prev=$a\ndone\n"
                              "if [ $fail = 1 ]; then rm -f \"$first\"; exit 1; fi\nexec '"
                            + QFile::encodeName(RealTool("ffmpeg")) + "' \"$@\"\n";
    if (!WriteTextFile(path, script))
        return QString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// An ffmpeg that cannot be executed: its interpreter does not exist.
QString UnstartableFFmpeg(const QString& folder)
{
    // With an interpreter path that does not exist, starting the script fails, unlike a run that
    // starts and then exits with an error.
    QDir().mkpath(folder);
    const QString path = folder + "/ffmpeg";
    if (!WriteTextFile(path, "#!/nonexistent/interpreter\n"))
        return QString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Kills the decoding ffmpeg of the frame pass (the one writing raw frames
// into the pipe), as a crash of it would.
void KillFrameDecoder()
{
    // Reads each child's /proc command line and sends SIGKILL to those containing image2pipe,
    // which the comment above names as the decoder feeding raw frames to the pipe.
    for (const QString& child : ChildProcesses()) {
        QFile cmdline("/proc/" + child + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("image2pipe"))
            ::kill(child.toInt(), SIGKILL);
    }
}
} // namespace

// Every case plants the earlier file, fails one step of the job, and checks that the file stays,
// no work file or child process remains, and an error box appears only when a code is given.
TEST_F(VideoJob, EarlierDestinationSurvivesEveryFailingStep)
{
    const QString clip = Clip();
    const QString wmv = MakeAudioClip("clip.WMV", {"-c:v", "wmv2", "-c:a", "wmav2", "-shortest"});
    ASSERT_FALSE(wmv.isEmpty());
    FakeToolkitOptions options;
    options.safety = false;
    const QString unstartable = m_env.Work() + "/unstartable";
    const QString muxLosing = m_env.Work() + "/muxlosing";
    const QString metadataLosing = m_env.Work() + "/metadatalosing";
    ASSERT_FALSE(UnstartableFFmpeg(unstartable).isEmpty());
    ASSERT_FALSE(InputLosingFFmpeg(muxLosing, "-c:v:0").isEmpty());
    ASSERT_FALSE(InputLosingFFmpeg(metadataLosing, "-map_chapters").isEmpty());
    // The abort lambda is built before any movie exists, so it reaches each case's movie through
    // this pointer, which the loop sets and then clears.
    CMovieHandling* current = nullptr;
    const struct
    {
        const char* step;
        QString source;
        QString binFolder; // empty: the real ffmpeg
        std::function<void(int frame)> afterFrame;
        int result;
        QString code; // empty: no error box
    } cases[] = {
        {"conversion", wmv, unstartable, {}, 2, "0030"},
        // Frames that stop coming are told in the progress window, not in a box.
        {"frame pass", clip, QString(), [](int frame) { if (frame == 3) KillFrameDecoder(); }, 2, QString()},
        {"audio", clip, muxLosing, {}, 2, "0230"},
        {"metadata", clip, metadataLosing, {}, 2, "0330"},
        {"abort", clip, QString(),
         [&](int frame) {
             if (frame == 3)
                 QMetaObject::invokeMethod(current, "OnAbort", Qt::DirectConnection);
         },
         3, QString()},
    };
    // Answers the progress window's notices for the whole loop, as in the frame-pass case where
    // the frames stop coming.
    const ContinueClicker user;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        DialogRecorder dialogs;
        PlantDestination(Destination());
        // The PATH override exists only when the case names a folder. Resetting it at the end of
        // each iteration restores PATH for the next case.
        std::unique_ptr<ScopedEnv> path;
        if (!c.binFolder.isEmpty())
            path = std::make_unique<ScopedEnv>("PATH", PathWithFirst(c.binFolder));
        CMovieHandling movie(nullptr);
        current = &movie;
        int frames = 0;
        // The frame counter is per case, so afterFrame sees 1, 2, 3 for each new job.
        CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
            InvertFrame(source, output);
            if (c.afterFrame)
                c.afterFrame(++frames);
        });
        std::string log;
        EXPECT_EQ(RunJob(movie, c.source, DstDesc(), &log), c.result);
        if (c.code.isEmpty()) {
            EXPECT_TRUE(dialogs.requests.empty());
        } else {
            ASSERT_EQ(dialogs.requests.size(), 1u);
            EXPECT_TRUE(dialogs.requests[0].text.endsWith(c.code)) << dialogs.requests[0].text.toStdString();
        }
        EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
        EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
        EXPECT_TRUE(ChildProcesses().isEmpty());
        current = nullptr;
    }
}

// The only run with -preset converts and then reports failure. The job must fall back to the
// original WMV and still end with 0 and AAC audio.
TEST_F(VideoJob, FailedConversionRunReadsTheSourceDirectly)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    const QString wmv = MakeAudioClip("clip.WMV", {"-c:v", "wmv2", "-c:a", "wmav2", "-shortest"});
    ASSERT_FALSE(wmv.isEmpty());
    // The conversion run (the only one with a preset) converts, then fails.
    const QString bin = m_env.Work() + "/bin";
    ASSERT_FALSE(FailingFFmpeg(bin, "-preset").isEmpty());
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    std::string log;
    EXPECT_EQ(RunJob(movie, wmv, DstDesc(), &log), 0);
    EXPECT_NE(log.find("CMovieHandling::ConvertVideo() -> Conversion failed -> The source is read directly."),
              std::string::npos);
    const SStreamFacts facts = ProbeFacts(Destination());
    // 25 or 26 frames, matching the allowance for the extra frame at the end.
    EXPECT_GE(facts.frames, kShortFrames);
    EXPECT_LE(facts.frames, kShortFrames + 1);
    EXPECT_EQ(facts.audioCodec, "aac");
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    EXPECT_TRUE(dialogs.requests.empty());
}

// On the third frame the hook waits for the progress window to appear and clicks its stop button
// like a user would; the job must end with 3 before all 50 frames.
TEST_F(VideoJob, StopButtonOfTheProgressWindowAbortsTheJob)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    options.safety = false;
    DialogRecorder dialogs;
    PlantDestination(Destination());
    CMovieHandling movie(nullptr);
    int frames = 0;
    bool clicked = false;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        InvertFrame(source, output);
        // Acts only once, at frame 3, and only when a progress window exists to click.
        if (++frames != 3 || !movie.m_pProgress || !movie.m_pProgress->progressWindow())
            return;
        // The window shows after its delay; then the user clicks stop.
        HDRProgressWindow* window = movie.m_pProgress->progressWindow();
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to 10000 ms. qWait processes events meanwhile, so the delayed
        // window can be shown.
        while (!window->isVisible() && waited.elapsed() < 10000)
            QTest::qWait(20);
        QPushButton* stop = window->stopButton();
        // Clicks only a visible, enabled button. Otherwise clicked stays false and the test fails
        // on it.
        if (window->isVisible() && stop->isVisible() && stop->isEnabled()) {
            QTest::mouseClick(stop, Qt::LeftButton);
            clicked = true;
        }
    });
    std::string log;
    EXPECT_EQ(RunJob(movie, clip, DstDesc(), &log), 3);
    EXPECT_TRUE(clicked);
    EXPECT_LT(frames, 50);
    EXPECT_NE(log.find("CMovieHandling::OnAbort()"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ProcessJob() -> Aborted."), std::string::npos);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
}

TEST_F(VideoJob, APassThatThrowsStillCleansUp)
{
    const QString clip = Clip();
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    PlantDestination(Destination());
    int inhibits = 0;
    int releases = 0;
    // Stands in for the system sleep control: each inhibit counts and hands out cookie 7, and each
    // release counts. One of each proves the keep-awake is undone after the throw.
    Helper::SetSleepControlForTest(
        [&](uint32_t* cookie) {
            ++inhibits;
            *cookie = 7;
            return true;
        },
        [&](uint32_t) { ++releases; });
    CMovieHandling movie(nullptr);
    int frames = 0;
    CMovieHandling::SetFrameHandlerForTests([&](Helper::CRGB24Buffer& source, Helper::CRGB24Buffer& output) {
        InvertFrame(source, output);
        // The throw leaves ProcessJob mid-pass; EXPECT_THROW shows it reaches the caller.
        if (++frames == 3)
            throw std::runtime_error("frame hook failed");
    });
    std::streambuf* const coutBefore = std::cout.rdbuf();
    CMovieHandling::SJob job = movie.OpenJob(clip, DstDesc());
    EXPECT_THROW(movie.ProcessJob(job), std::runtime_error);
    // CloseJob is still called after the exception, as a caller would.
    movie.CloseJob(job);
    // Restores the default sleep control before the checks, so later tests use the real one.
    Helper::SetSleepControlForTest({}, {});
    // Log ended, system no longer kept awake, progress object gone.
    EXPECT_EQ(std::cout.rdbuf(), coutBefore);
    EXPECT_EQ(inhibits, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(movie.m_pProgress, nullptr);
    // The work directory is cleared, as are the progress object and the console redirection.
    EXPECT_TRUE(movie.m_strWorkDir.isEmpty());
    // A new progress object can become the current one again.
    {
        // Creates and destroys a progress object to show the thrown job left none current that
        // would block a new one from getting a window.
        HDRProgressThread next(1, 0);
        EXPECT_NE(next.progressWindow(), nullptr);
    }
    const std::string log = ReadBytes(m_env.Home().UserFolder() + "MovieHandling.log").toStdString();
    // The log written up to the throw is still on disk and shows the frame pass had started.
    EXPECT_NE(log.find("CMovieHandling::ProcessVideo()"), std::string::npos);
    EXPECT_EQ(ReadBytes(Destination()), "earlier movie");
    EXPECT_TRUE(WorkFiles().isEmpty()) << WorkFiles().join(' ').toStdString();
    EXPECT_TRUE(ChildProcesses().isEmpty());
    EXPECT_TRUE(dialogs.requests.empty());
}

} // namespace video_job_test
