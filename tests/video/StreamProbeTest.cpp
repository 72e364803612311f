/*
 * Tests how CMovieHandling answers stream, size, rate, duration, frame and codec queries from
 * ffprobe reports kept as ini files, and how SProbeReport parses such reports. A query reads its
 * answer from a report at a fixed path such as SrcFormatIni() or SrcVideoIni(n), running ffprobe
 * to write that report first when needed. Tests count the "successfully gained." lines captured by
 * CoutCapture to see how many reports were produced. Hand-written reports steer queries without
 * real media, and recording tools put first on PATH show how often ffprobe really runs. Failures
 * must give -1, empty or (-1, -1) answers and leave no report behind.
 */
#include "video/CBin.h"
#include "video/CMovieHandling.h"
#include "video/SProbeReport.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace stream_probe_test {

using namespace VideoFixtures;

namespace {
// Each test gets its own m_movie. Its report paths take no source argument, so the reports of one
// source sit where the next source's would go.
class StreamProbe : public VideoTest
{
protected:
    // An existing file whose caches the test writes by hand.
    QString HandMadeSource(const QByteArray& format, const QByteArray& video)
    {
        // The source only has to exist as a file. Its text is no video, so the answers must come
        // from the reports written below.
        const QString source = m_env.Work() + "/hand.mp4";
        WriteTextFile(source, "not probed");
        WriteTextFile(m_movie.SrcFormatIni(), format);
        // With an empty stream report only the format report is written, which the candidate tests
        // rely on.
        if (!video.isEmpty())
            WriteTextFile(m_movie.SrcVideoIni(0), video);
        return source;
    }

    CMovieHandling m_movie{nullptr};
};

// A format report with one video stream and a 2.0 s duration; the per-stream details come from the
// stream report written beside it.
const QByteArray kOneVideoFormat = "[format]\nnb_streams=1\nduration=2.0\n[streams.stream.0]\ncodec_type=video\n";
} // namespace

// The reference clip must give 1 for each of the three selector values, main stream 0, 2 s at
// 25/1, 320x240 and aac audio. Its 50 frames must come from the report, so the "Count frames."
// line must be absent.
TEST_F(StreamProbe, Mp4ClipAnswersEveryQueryFromOneReportEach)
{
    const QString clip = Clip();
    ASSERT_FALSE(clip.isEmpty());
    CoutCapture out;
    EXPECT_EQ(m_movie.CountStreams(clip, 0), 1);
    EXPECT_EQ(m_movie.CountStreams(clip, 1), 1);
    EXPECT_EQ(m_movie.CountStreams(clip, 2), 1);
    EXPECT_EQ(m_movie.MainVideoStream(clip), 0);
    EXPECT_NE(out.Text().find("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just "
                              "taking video-stream 0."),
              std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::MainVideoStream(): 0"), std::string::npos);
    EXPECT_FLOAT_EQ(m_movie.GetDuration(clip), 2.0f);
    EXPECT_EQ(m_movie.GetFrameRate(clip, false), "25/1");
    EXPECT_FLOAT_EQ(CMovieHandling::ParseRate(m_movie.GetFrameRate(clip, true)), 25.0f);
    EXPECT_EQ(m_movie.GetNumFrames(clip), 50);
    EXPECT_EQ(out.Text().find("Count frames."), std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::GetNumFrames() -> Movie contains 50 Frames."), std::string::npos);
    EXPECT_EQ(m_movie.GetVideoSize(clip), QSize(320, 240));
    EXPECT_EQ(m_movie.GetAudioCodec(clip, 0), "aac");
    EXPECT_EQ(m_movie.SrcAudioExtension(clip, 0), "aac");
    EXPECT_EQ(m_movie.SrcFrameRate(clip, true), "25/1");
    EXPECT_NE(out.Text().find("CMovieHandling::SrcFrameRate() -> Frame-Rate: 25/1  = 25 FPS"), std::string::npos);

    // Forty further queries must not probe again. The log keeps exactly three gained reports
    // (format, video stream 0, audio stream 0) and three finished processes, and each path is
    // checked on its own.
    for (int i = 0; i < 10; ++i) {
        m_movie.GetVideoSize(clip);
        m_movie.GetNumFrames(clip);
        m_movie.GetAudioCodec(clip, 0);
        m_movie.GetDuration(clip);
    }
    const std::string log = out.Text();
    EXPECT_EQ(Occurrences(log, "successfully gained."), 3);
    for (const QString& cache : {m_movie.SrcFormatIni(), m_movie.SrcVideoIni(0), m_movie.SrcAudioIni(0)})
        EXPECT_EQ(Occurrences(log, (cache + " successfully gained.").toStdString()), 1) << cache.toStdString();
    EXPECT_EQ(Occurrences(log, "Unable to gain"), 0);
    EXPECT_EQ(Occurrences(log, "CBin::OnFinshed()"), 3);
}

// For the Matroska clip, GetNumFrames counts with ffmpeg rather than ffprobe. Vorbis audio keeps
// its codec name but gets the aac extension.
TEST_F(StreamProbe, MatroskaFramesAreCountedAndOtherAudioBecomesAac)
{
    const QString mkv = MakeClip(m_env.Work(), "clip.mkv", "testsrc=duration=2:size=320x240:rate=25",
                                 "sine=frequency=440:duration=2", {"-c:v", "libx264", "-c:a", "libvorbis", "-shortest"});
    ASSERT_FALSE(mkv.isEmpty());
    CoutCapture out;
    EXPECT_EQ(m_movie.GetNumFrames(mkv), 50);
    EXPECT_NE(out.Text().find("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."),
              std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::CountFramesFFmpeg() -> Video stream: 0"), std::string::npos);
    EXPECT_EQ(out.Text().find("CountFramesFFprobe"), std::string::npos);
    EXPECT_EQ(m_movie.GetAudioCodec(mkv, 0), "vorbis");
    EXPECT_EQ(m_movie.SrcAudioExtension(mkv, 0), "aac");
    // The counted report of ffprobe agrees.
    EXPECT_EQ(m_movie.CountFramesFFprobe(mkv, 0), 50);
}

TEST_F(StreamProbe, RotationSwapsTheSizeAndTheUsableStreamIsTheMainOne)
{
    // Copying the streams with rotate=90 metadata leaves the pixels at 320x240, so the reported
    // size must come back swapped to 240x320.
    const QString rot = RemuxClip(Clip(), m_env.Work() + "/rot.mp4", {"-c", "copy", "-metadata:s:v:0", "rotate=90"});
    ASSERT_FALSE(rot.isEmpty());
    EXPECT_EQ(m_movie.GetVideoSize(rot), QSize(240, 320));
    m_movie.RemoveIniFiles();

    // Stream 0 is 160x120 at one frame per two seconds and stream 1 is 320x240 at 25 fps, with no
    // audio. Stream 1 must be chosen, and only its report is written.
    const QString twov = MakeClip(m_env.Work(), "twov.mp4", "testsrc=duration=2:size=160x120:rate=1/2",
                                  "testsrc2=duration=2:size=320x240:rate=25",
                                  {"-map", "0", "-map", "1", "-c:v", "libx264"});
    ASSERT_FALSE(twov.isEmpty());
    CoutCapture out;
    EXPECT_EQ(m_movie.CountStreams(twov, 0), 2);
    EXPECT_EQ(m_movie.CountStreams(twov, 1), 1);
    EXPECT_EQ(m_movie.MainVideoStream(twov), 1);
    EXPECT_NE(out.Text().find("CMovieHandling::MainVideoStream() -> Video contais 2 video-streams -> Trying to "
                              "determine the main video-stream."),
              std::string::npos);
    EXPECT_EQ(m_movie.GetVideoSize(twov), QSize(320, 240));
    EXPECT_EQ(m_movie.GetNumFrames(twov), 50);
    EXPECT_TRUE(QFile::exists(m_movie.SrcVideoIni(1)));
    EXPECT_FALSE(QFile::exists(m_movie.SrcVideoIni(0)));
}

TEST(ProbeReport, ReadsFfprobesFormsAndSurvivesDamage)
{
    // Each case parses one text and asks for one section and key; an empty expected value means
    // the key reads as missing. The cases cover several rules: names match regardless of case, and
    // N/A or empty values read as missing. Lines without '=' are skipped, and keys after a closing
    // [/...] line belong to the enclosing section again. The first of two equal keys is kept, and
    // quotes and backslash escapes are undone. Cut or binary text gives what it can.
    const struct
    {
        const char* name;
        QByteArray text;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"upper section", "[FORMAT]\nduration=2.5\n", "format", "duration", "2.5"},
        {"lower section", "[format]\nduration=2.5\n", "FORMAT", "DURATION", "2.5"},
        {"N/A is missing", "[STREAM]\nnb_frames=N/A\n", "STREAM", "nb_frames", ""},
        {"empty is missing", "[STREAM]\nnb_frames=\n", "STREAM", "nb_frames", ""},
        {"display matrix", "[STREAM]\nwidth=1920\n[SIDE_DATA]\nside_data_type=Display Matrix\ndisplaymatrix=\n"
                           "00000000:            0       65536           0\n00000001:       -65536 0 0\n\n"
                           "rotation=-90\n[/SIDE_DATA]\n[/STREAM]\n",
         "SIDE_DATA", "rotation", "-90"},
        {"closing block", "[STREAM]\nwidth=1920\n[SIDE_DATA]\nrotation=90\n[/SIDE_DATA]\nheight=1080\n[/STREAM]\n",
         "STREAM", "height", "1080"},
        {"closing section keeps keys", "[STREAM]\nwidth=1920\n[/STREAM]\n", "STREAM", "width", "1920"},
        {"first value wins", "[STREAM]\nwidth=1920\n[/STREAM]\n[STREAM]\nwidth=640\n[/STREAM]\n", "STREAM", "width",
         "1920"},
        {"quoted and escaped", "[format.tags]\ntitle=\"a\\\\b \\\"c\\\"\"\n", "format.tags", "title", "a\\b \"c\""},
        {"no section match", "[streams.stream.0]\ncodec_type=video\n", "streams.stream.1", "codec_type", ""},
        {"cut inside a line", "[STREAM]\nwidth=1920\nhei", "STREAM", "height", ""},
        {"cut inside a header", "[STREAM]\nwidth=1920\n[SIDE_DA", "STREAM", "width", "1920"},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x89PNG\r\n\x1a\n", 16), "STREAM", "width", ""},
    };
    for (const auto& c : cases) {
        const SProbeReport report = SProbeReport::Parse(c.text);
        EXPECT_EQ(report.Value(c.section, c.key), QString::fromUtf8(c.value)) << c.name;
    }
    EXPECT_FALSE(SProbeReport::Read("/nonexistent/report.ini").m_bLoaded);
}

// A report read again after it changed gives the new values, even when the
// new text has the same length and is written within the same instant.
TEST(ProbeReport, ARewrittenReportIsReadAnew)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/report.ini";
    // The second text has the first's length and the third equals the first, so only the content
    // tells the reads apart.
    const QByteArray texts[] = {"[STREAM]\nwidth=1920\n[/STREAM]\n", "[STREAM]\nwidth=1280\n[/STREAM]\n",
                                "[STREAM]\nwidth=1920\n[/STREAM]\n"};
    for (const QByteArray& text : texts) {
        ASSERT_TRUE(VideoFixtures::WriteTextFile(path, text));
        // mid(15, 4) skips "[STREAM]\n" (9 bytes) and "width=" (6 bytes), so the expected widths
        // are 1920, 1280 and 1920.
        EXPECT_EQ(SProbeReport::Read(path).Value("STREAM", "width"), QString::fromLatin1(text.mid(15, 4)));
    }
    QFile::remove(path);
    EXPECT_FALSE(SProbeReport::Read(path).m_bLoaded);
}

TEST(ProbeRate, ParseRateTable)
{
    // A rate needs one slash between a numerator that is not negative and a positive denominator.
    // The other forms give -1, except a non-numeric numerator, which gives 0. 30000/1001 divides
    // to about 29.97003.
    const struct
    {
        const char* text;
        float rate;
    } cases[] = {{"25", -1.0f},  {"25/0", -1.0f}, {"-1/5", -1.0f}, {"/25", -1.0f},   {"abc/25", 0.0f},
                 {"25/1", 25.0f}, {"", -1.0f},    {"1/2/3", -1.0f}, {"0/0", -1.0f}, {"30000/1001", 29.97003f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CMovieHandling::ParseRate(c.text), c.rate, 1e-4f) << c.text;
}

// Without limiting, the raw rate comes back. With limiting, a rate far out of range falls to the
// default 30/1 and one above 120 is cut to 120/1. 120/1 and 30000/1001 pass unchanged and log no
// GetFrameRate line.
TEST_F(StreamProbe, FrameRateLimits)
{
    const struct
    {
        const char* rate;
        const char* limited;
        const char* line;
    } cases[] = {
        {"1000/1", "30/1", "CMovieHandling::GetFrameRate() -> 1000/1 -> Rate completely out of range -> Set to default."},
        {"240/1", "120/1", "CMovieHandling::GetFrameRate() -> 240/1 -> Rate too high -> Set to maximum."},
        {"120/1", "120/1", ""},
        {"30000/1001", "30000/1001", ""},
    };
    for (const auto& c : cases) {
        const QString source = HandMadeSource(kOneVideoFormat, QByteArray("[STREAM]\nr_frame_rate=") + c.rate + "\n");
        EXPECT_EQ(m_movie.GetFrameRate(source, false), c.rate);
        CoutCapture out;
        EXPECT_EQ(m_movie.GetFrameRate(source, true), c.limited) << c.rate;
        if (c.line[0])
            EXPECT_NE(out.Text().find(c.line), std::string::npos) << c.rate;
        else
            EXPECT_EQ(out.Text().find("CMovieHandling::GetFrameRate() ->"), std::string::npos) << c.rate;
    }
}

TEST_F(StreamProbe, HandWrittenReportsDecideCountsSizesAndCandidates)
{
    CoutCapture out;
    // nb_frames=0 is taken as 0 without counting. Width -1920 and height 1080 with rotation -90
    // give 1080x1920: the sign is dropped and the sides are swapped.
    QString source = HandMadeSource(kOneVideoFormat, "[STREAM]\nnb_frames=0\nwidth=-1920\nheight=1080\n"
                                                     "[SIDE_DATA]\nrotation=-90\n[/SIDE_DATA]\n[/STREAM]\n");
    EXPECT_EQ(m_movie.GetNumFrames(source), 0);
    EXPECT_EQ(out.Text().find("Count frames"), std::string::npos);
    EXPECT_EQ(m_movie.GetVideoSize(source), QSize(1080, 1920));

    // A cover picture first (0/0), the film second; no time base written.
    m_movie.RemoveIniFiles();
    // Stream 0's 0/0 rate rules it out, stream 1 is audio and index 3 is past the end.
    // MainVideoStream answers 1 though the film is stream 2, matching its place as the second
    // video stream.
    source = HandMadeSource("[format]\nnb_streams=3\n[streams.stream.0]\ncodec_type=video\navg_frame_rate=0/0\n"
                            "[streams.stream.1]\ncodec_type=audio\n[streams.stream.2]\ncodec_type=video\n"
                            "avg_frame_rate=25/1\n",
                            QByteArray());
    EXPECT_FALSE(m_movie.IsMainVideoCandidate(source, 0));
    EXPECT_FALSE(m_movie.IsVideoStream(source, 1));
    EXPECT_TRUE(m_movie.IsMainVideoCandidate(source, 2));
    EXPECT_FALSE(m_movie.IsVideoStream(source, 3));
    EXPECT_EQ(m_movie.MainVideoStream(source), 1);

    // Where a time base is written it decides: 0/1 excludes, 1/25 allows.
    m_movie.RemoveIniFiles();
    // codec_time_base 0/1 rules stream 0 out despite its 25/1 rate, while stream 1's 1/25 keeps it
    // in.
    source = HandMadeSource("[format]\nnb_streams=2\n[streams.stream.0]\ncodec_type=video\ncodec_time_base=0/1\n"
                            "avg_frame_rate=25/1\n[streams.stream.1]\ncodec_type=video\ncodec_time_base=1/25\n",
                            QByteArray());
    EXPECT_EQ(m_movie.MainVideoStream(source), 1);
    m_movie.RemoveIniFiles();
    source = HandMadeSource("[format]\nnb_streams=1\nduration=N/A\n[streams.stream.0]\ncodec_type=audio\n",
                            QByteArray());
    out.Clear();
    EXPECT_EQ(m_movie.MainVideoStream(source), -1);
    EXPECT_NE(out.Text().find("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams."),
              std::string::npos);
    EXPECT_EQ(m_movie.GetDuration(source), -1.0f);
    EXPECT_EQ(m_movie.GetVideoSize(source), QSize(-1, -1));
}

// A text file and the clip's first 4096 bytes both fail to probe. Every query must give its
// failure value, log that the format report was not gained, and leave the temp folder without
// files.
TEST_F(StreamProbe, FailuresGiveTheFailureValuesAndLeaveNoCache)
{
    const QString clip = Clip();
    const QString fake = m_env.Work() + "/fake.mp4";
    ASSERT_TRUE(WriteTextFile(fake, "This is a text, not a video.\n"));
    QFile whole(clip);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString truncated = m_env.Work() + "/truncated.mp4";
    ASSERT_TRUE(WriteTextFile(truncated, whole.read(4096)));
    for (const QString& file : {fake, truncated}) {
        CoutCapture out;
        EXPECT_EQ(m_movie.GetNumFrames(file), -1);
        EXPECT_EQ(m_movie.GetDuration(file), -1.0f);
        EXPECT_EQ(m_movie.GetFrameRate(file, true), "");
        EXPECT_EQ(m_movie.GetVideoSize(file), QSize(-1, -1));
        EXPECT_EQ(m_movie.GetAudioCodec(file, 0), "");
        EXPECT_NE(out.Text().find("CMovieHandling::GetMetric() -> Unable to gain " + m_movie.SrcFormatIni().toStdString()),
                  std::string::npos);
        EXPECT_EQ(QDir(m_movie.TempPath()).entryList(QDir::Files), QStringList()) << file.toStdString();
    }
    EXPECT_EQ(m_movie.GetVideoSize(m_env.Work() + "/none.mp4"), QSize(-1, -1));

    // With PATH and the application folder both naming an empty folder, no ffprobe can be found,
    // so a handler made afterwards fails the same way.
    const QString empty = m_env.Work() + "/empty";
    QDir().mkpath(empty);
    ScopedEnv path("PATH", QFile::encodeName(empty));
    CBin::SetApplicationFolderForTest(empty);
    CMovieHandling lonely(nullptr);
    CoutCapture out;
    EXPECT_EQ(lonely.GetNumFrames(clip), -1);
    EXPECT_EQ(lonely.GetFrameRate(clip, false), "");
    EXPECT_EQ(lonely.GetVideoSize(clip), QSize(-1, -1));
    EXPECT_NE(out.Text().find("CMovieHandling::GetMetric() -> Unable to gain "), std::string::npos);
}

// Removing only the stream report must rerun only that probe: exactly one gained line, naming
// SrcVideoIni(0).
TEST_F(StreamProbe, DeletedStreamCacheRerunsOnlyTheStreamProbe)
{
    const QString clip = Clip();
    EXPECT_EQ(m_movie.GetVideoSize(clip), QSize(320, 240));
    ASSERT_TRUE(QFile::remove(m_movie.SrcVideoIni(0)));
    CoutCapture out;
    EXPECT_EQ(m_movie.GetVideoSize(clip), QSize(320, 240));
    EXPECT_EQ(Occurrences(out.Text(), "successfully gained."), 1);
    EXPECT_EQ(Occurrences(out.Text(), (m_movie.SrcVideoIni(0) + " successfully gained.").toStdString()), 1);
}

// The recording ffprobe runs for 600 s against a 1000 ms limit. The wait must kill it, ProbeFormat
// must answer eFAILED, and no report or running process may remain.
TEST_F(StreamProbe, HungProbeLeavesNoCache)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    RecordingTool(bin, "ffprobe", 0, 600);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CBin::SetProbeTimeLimitForTest(1000);
    CMovieHandling movie(nullptr);
    CoutCapture out;
    EXPECT_EQ(movie.ProbeFormat(clip), CMovieHandling::eFAILED);
    EXPECT_NE(out.Text().find("CBin::WaitForFinished() -> Timeout after 1000 ms -> Process killed."),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(movie.SrcFormatIni()));
    EXPECT_FALSE(movie.IsRunning());
}

// A hand-written format report with no streams does not stop the clip's real 320x240 from being
// found; a missing source gives 0x0 here.
TEST_F(StreamProbe, ResolutionsOfSourceAndDestination)
{
    const QString clip = Clip();
    WriteTextFile(m_movie.SrcFormatIni(), "[format]\nnb_streams=0\n");
    EXPECT_EQ(m_movie.SrcResolution(clip), QSize(320, 240));
    EXPECT_EQ(m_movie.SrcResolution(m_env.Work() + "/none.mp4"), QSize(0, 0));

    CMovieHandling::SDstDesc dst;
    dst.SetPath(m_env.Work() + "/out.mp4");
    // A destination of width 0 takes the source size and a full size is kept. A missing source
    // gives (-1, -1), as does a default SDstDesc, which fails IsValid.
    dst.m_iResolution = QSize(0, 720);
    EXPECT_EQ(m_movie.DstResolution(CMovieHandling::SJob(clip, dst)), QSize(320, 240));
    dst.m_iResolution = QSize(640, 360);
    EXPECT_EQ(m_movie.DstResolution(CMovieHandling::SJob(clip, dst)), QSize(640, 360));
    EXPECT_EQ(m_movie.DstResolution(CMovieHandling::SJob(m_env.Work() + "/none.mp4", dst)), QSize(-1, -1));
    CoutCapture out;
    EXPECT_EQ(m_movie.DstResolution(CMovieHandling::SJob(clip, CMovieHandling::SDstDesc())), QSize(-1, -1));
    EXPECT_NE(out.Text().find("CMovieHandling::SDstDesc::IsValid() -> Failed."), std::string::npos);
}

// A stand-in ffprobe that records every run and then runs the real one.
SRecordingTool PassThroughProbe(const QString& folder)
{
    SRecordingTool tool = RecordingTool(folder, "ffprobe");
    QFile script(tool.path);
    if (!script.open(QIODevice::ReadWrite))
        return {};
    QByteArray text = script.readAll();
    // The script's "exit 0" line becomes an exec of the real ffprobe with "$@", so each run is
    // recorded and then really probed; truncating before the write leaves only the edited text.
    text.replace("exit 0\n", "exec '" + QFile::encodeName(RealTool("ffprobe")) + "' \"$@\"\n");
    script.resize(0);
    script.write(text);
    return tool;
}

TEST_F(StreamProbe, AnUnchangedFileIsProbedOnceAChangedFileAgain)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool probe = PassThroughProbe(bin);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    ASSERT_EQ(movie.m_pFFprobe->GetExePath(), probe.path);
    EXPECT_EQ(movie.GetVideoSize(clip), QSize(320, 240));
    // Two runs, one each for the format report and video stream 0.
    EXPECT_EQ(RecordedRuns(probe).size(), 2);

    // The report files removed (as every job does), the file unchanged: the
    // reports come back with the same content, no probe runs.
    QFile format(movie.SrcFormatIni());
    ASSERT_TRUE(format.open(QIODevice::ReadOnly));
    const QByteArray formatReport = format.readAll();
    format.close();
    movie.RemoveIniFiles();
    ASSERT_FALSE(QFile::exists(movie.SrcFormatIni()));
    CoutCapture out;
    EXPECT_EQ(movie.GetVideoSize(clip), QSize(320, 240));
    EXPECT_EQ(movie.GetFrameRate(clip, false), "25/1");
    // No new runs though both reports were gained again, and the format report's bytes are
    // unchanged.
    EXPECT_EQ(RecordedRuns(probe).size(), 2);
    ASSERT_TRUE(format.open(QIODevice::ReadOnly));
    EXPECT_EQ(format.readAll(), formatReport);
    format.close();
    EXPECT_EQ(Occurrences(out.Text(), "successfully gained."), 2);

    // Another video written over the file is probed anew.
    const QString other = MakeClip(m_env.Work(), "other.mp4", "testsrc=duration=1:size=160x120:rate=10", QString(),
                                   {"-c:v", "libx264"});
    ASSERT_FALSE(other.isEmpty());
    // Another video copied under the same name must be probed anew: two more runs and the new
    // 160x120 at 10/1.
    QFile::remove(clip);
    ASSERT_TRUE(QFile::copy(other, clip));
    movie.RemoveIniFiles();
    EXPECT_EQ(movie.GetVideoSize(clip), QSize(160, 120));
    EXPECT_EQ(movie.GetFrameRate(clip, false), "10/1");
    EXPECT_EQ(RecordedRuns(probe).size(), 4);

    // So is the same file after a failed probe: a failure is never kept.
    const QString fake = m_env.Work() + "/fake.mp4";
    ASSERT_TRUE(WriteTextFile(fake, "This is a text, not a video.\n"));
    movie.RemoveIniFiles();
    EXPECT_EQ(movie.GetVideoSize(fake), QSize(-1, -1));
    // However many runs one failed query makes, the next failed query must make as many again,
    // giving 4 + 2 * failedRuns.
    const qsizetype failedRuns = RecordedRuns(probe).size() - 4;
    EXPECT_GT(failedRuns, 0);
    movie.RemoveIniFiles();
    EXPECT_EQ(movie.GetVideoSize(fake), QSize(-1, -1));
    EXPECT_EQ(RecordedRuns(probe).size(), 4 + 2 * failedRuns);
}

TEST_F(StreamProbe, AWaitEndsWithItsToolAndKeepsEventsFlowing)
{
    // A tool that runs for a second; a timer of the program's event loop
    // keeps firing meanwhile, and the end of the run is known when the wait
    // returns.
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool probe = RecordingTool(bin, "ffprobe", 0, 1);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // A 20 ms timer must tick at least 3 times during the run of about a second, which shows the
    // wait lets the event loop run.
    timer.start(20);
    CoutCapture out;
    ASSERT_TRUE(movie.m_pFFprobe->Run({"-version"}, true, false));
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(movie.m_pFFprobe->m_bSuccess);
    EXPECT_NE(out.Text().find("CBin::OnFinshed() -> ExitCode: 0"), std::string::npos);
    EXPECT_FALSE(movie.IsRunning());
    EXPECT_EQ(RecordedRuns(probe).size(), 1);
}

} // namespace stream_probe_test
