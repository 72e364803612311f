/*
 * Tests CBin, which runs ffmpeg and ffprobe, and the pipe helpers of CMovieHandling built on it.
 * Most tests put a recording tool first on PATH and compare the exact argument lists it saw. Those
 * lists cover tool lookup, read-pipe and write-pipe arguments, conversion presets and report
 * writing. Other tests use the real ffmpeg to move decoded rgb24 frames from a read pipe into a
 * write pipe and check the encoded result. Runs end by exit code or by the probe time limit, and a
 * handler must not stay running afterwards.
 */
#include "video/CBin.h"
#include "video/CMovieHandling.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace tool_runner_test {

using namespace VideoFixtures;
using SDstDesc = CMovieHandling::SDstDesc;

namespace {
// One rgb24 frame of the 320x240 clip: 320 × 240 × 3 = 230400 bytes, the amount each pipe read or
// write moves.
constexpr size_t kFrameBytes = 320 * 240 * 3;

class ToolRunner : public VideoTest
{
protected:
    void SetUp() override { ASSERT_FALSE(RealTool("ffmpeg").isEmpty()) << "ffmpeg is not installed"; }
    // A job whose source exists and whose work folder is the test's.
    CMovieHandling::SJob Job(const QString& source, SDstDesc::ECodec codec, SDstDesc::EQuality quality)
    {
        // The destination is out/result.mp4 at 320x240. The out folder is created because the
        // write pipe places its _Tmp_VideoStream file there.
        SDstDesc dst;
        dst.SetCodec(codec);
        dst.SetQuality(quality);
        dst.SetPath(m_env.Work() + "/out/result.mp4");
        dst.m_iResolution = QSize(320, 240);
        QDir().mkpath(m_env.Work() + "/out");
        return CMovieHandling::SJob(source, dst);
    }
};

QString Threads()
{
    // The -threads value expected in recorded argument lists, so they match this machine.
    return QString::number(QThread::idealThreadCount());
}
} // namespace

// Only the first lower-case "frame=" followed by digits counts. An empty or non-numeric value,
// another case, 99999999999 or no counter gives -1. Of two progress lines split by \r, the first
// (7) wins.
TEST(FrameCounter, ParsesTheFirstCounterOfTheText)
{
    const struct
    {
        const char* text;
        int frame;
    } cases[] = {
        {"frame=  42 fps=25 q=28.0", 42},
        {"size=0kB time=00:00:01 frame=", -1},
        {"frame=   7 fps=0.0 q=-1.0\rframe=  50 fps=0.0", 7},
        {"frame=x", -1},
        {"no counter here", -1},
        {"Frame=12", -1},
        {"frame=99999999999", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBin::ParseFrameNumber(c.text), c.frame) << c.text;
}

// Copying the first video stream into the null muxer lets the counting run end with m_iFrame at
// the clip's 50 frames, success set and the handler idle.
TEST_F(ToolRunner, CountingRunParsesTheFinalFrameNumber)
{
    CMovieHandling movie(nullptr);
    CoutCapture out;
    ASSERT_TRUE(movie.m_pFFmpeg->Run(
        {"-threads", Threads(), "-i", Clip(), "-map", "0:v:0", "-c", "copy", "-f", "null", "-"}, true, true));
    EXPECT_EQ(movie.m_pFFmpeg->m_iFrame, 50);
    EXPECT_TRUE(movie.m_pFFmpeg->m_bSuccess);
    EXPECT_NE(out.Text().find("CBin::OnFinshed() -> ExitCode: 0   ExitStatus: 0"), std::string::npos);
    EXPECT_FALSE(movie.IsRunning());
}

// A successful probe leaves its report, and the clip has nb_streams=2. A probe of a missing file
// exits with 1 and leaves none. Empty arguments or an empty report path fail.
TEST_F(ToolRunner, ProbeReportIsWrittenOnlyForASuccessfulRun)
{
    CMovieHandling movie(nullptr);
    const QString report = movie.SrcFormatIni();
    ASSERT_FALSE(report.isEmpty());
    ASSERT_TRUE(movie.m_pFFprobe->RunToFile(
        {"-v", "quiet", "-print_format", "ini", "-show_format", "-show_streams", Clip()}, report));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("nb_streams=2"));
    file.close();

    const QString missing = movie.TempPath() + "/missing.ini";
    CoutCapture out;
    EXPECT_FALSE(movie.m_pFFprobe->RunToFile(
        {"-v", "quiet", "-print_format", "ini", "-show_format", m_env.Work() + "/none.mp4"}, missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_NE(out.Text().find("CBin::OnFinshed() -> ExitCode: 1"), std::string::npos);
    EXPECT_FALSE(movie.m_pFFprobe->RunToFile({}, missing));
    EXPECT_FALSE(movie.m_pFFprobe->RunToFile({"-version"}, ""));
}

// The shorter second report must replace the first whole, with no tail left and no other file,
// hidden ones included. A report for a missing folder fails without creating the folder.
TEST_F(ToolRunner, AReportReplacesTheEarlierOneWholeAndLeavesNothingElse)
{
    QTemporaryDir folder;
    const QString report = folder.path() + "/report.ini";
    ASSERT_TRUE(CBin::WriteReport("first report\n", report));
    ASSERT_TRUE(CBin::WriteReport("second\n", report));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.ini"});
    // A folder that does not exist takes no report and gets none.
    EXPECT_FALSE(CBin::WriteReport("lost\n", folder.path() + "/none/report.ini"));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/none"));
}

// The recording ffprobe runs 600 s against a 1000 ms limit: it must be killed, leave no report and
// be recorded once.
TEST_F(ToolRunner, HungProbeIsKilledAtTheLimit)
{
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool probe = RecordingTool(bin, "ffprobe", 0, 600);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CBin::SetProbeTimeLimitForTest(1000);
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.m_pFFprobe->GetExePath(), probe.path);
    const QString report = movie.SrcFormatIni();
    CoutCapture out;
    EXPECT_FALSE(movie.m_pFFprobe->RunToFile({"-show_format", Clip()}, report));
    EXPECT_NE(out.Text().find("CBin::WaitForFinished() -> Timeout after 1000 ms -> Process killed."),
              std::string::npos);
    EXPECT_FALSE(movie.IsRunning());
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_EQ(RecordedRuns(probe).size(), 1);
    // The program's own limit is untouched by the seam's reset.
    CBin::SetProbeTimeLimitForTest(0);
    EXPECT_EQ(CBin::ProbeTimeLimit(), 30000);
}

// With PATH and the application folder both naming an empty folder, no tool is found. The exe path
// is empty, Exists, Prepare, Run and RunToFile all fail, no report appears and neither pipe opens.
TEST_F(ToolRunner, NothingRunsWithoutTheTools)
{
    const QString clip = Clip();
    const QString empty = m_env.Work() + "/empty";
    QDir().mkpath(empty);
    ScopedEnv path("PATH", QFile::encodeName(empty));
    CBin::SetApplicationFolderForTest(empty);
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.m_pFFmpeg->GetExePath(), "");
    EXPECT_FALSE(movie.m_pFFmpeg->Exists());
    EXPECT_FALSE(movie.m_pFFmpeg->Prepare(false));
    EXPECT_FALSE(movie.m_pFFmpeg->Run({"-version"}, true, false));
    EXPECT_FALSE(movie.m_pFFprobe->RunToFile({"-version"}, movie.SrcFormatIni()));
    EXPECT_FALSE(QFile::exists(movie.SrcFormatIni()));
    const CMovieHandling::SJob job = Job(clip, SDstDesc::eCODEC0, SDstDesc::eNORMAL);
    movie.SetWorkDir(job);
    EXPECT_EQ(movie.OpenReadPipe(clip, "25/1", true), nullptr);
    EXPECT_EQ(movie.OpenWritePipe(job, "25/1"), nullptr);
}

// An ffmpeg in the application folder's FFmpeg subfolder is chosen over one on PATH; no args
// record appears beside the PATH copy.
TEST_F(ToolRunner, ToolsInTheApplicationFolderComeFirst)
{
    const QString bin = m_env.Work() + "/bin";
    RecordingTool(bin, "ffmpeg");
    const QString app = m_env.Work() + "/app";
    const SRecordingTool bundled = RecordingTool(app + "/FFmpeg", "ffmpeg", 0);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CBin::SetApplicationFolderForTest(app);
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.m_pFFmpeg->GetExePath(), bundled.path);
    ASSERT_TRUE(movie.m_pFFmpeg->Run({"-version"}, true, false));
    EXPECT_TRUE(movie.m_pFFmpeg->m_bSuccess);
    EXPECT_EQ(RecordedRuns(bundled), QList<QStringList>({{"-version"}}));
    EXPECT_FALSE(QFile::exists(bin + "/ffmpeg.args"));

    // A bundled file that is not executable is passed over.
    QFile::setPermissions(bundled.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The lookup happens again on this call, so once the execute bits are removed the bundled copy
    // is passed over for the one on PATH.
    EXPECT_EQ(movie.m_pFFmpeg->GetExePath(), bin + "/ffmpeg");
}

TEST_F(ToolRunner, ReadPipeReceivesTheArgumentsItemByItem)
{
    const QString folder = m_env.Work() + "/in";
    QDir().mkpath(folder);
    // A name with spaces, both quote kinds and $(touch x) would split, or create x, if it went
    // through a shell. The recorded lists and the absence of x show it arrives as one item.
    const QString source = folder + "/my clip 'a' \"b\" $(touch x).mp4";
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a video");
    }
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg");
    ScopedEnv path("PATH", PathWithFirst(bin));
    const QString previous = QDir::currentPath();
    // The current folder is switched so that the relative name -i.mp4 resolves inside folder; it
    // is restored before the checks.
    QDir::setCurrent(folder);
    CMovieHandling movie(nullptr);

    CoutCapture out;
    FILE* pipe = movie.OpenReadPipe(source, "25/1", true);
    ASSERT_NE(pipe, nullptr);
    char byte = 0;
    // The recording ffmpeg writes nothing, so the read gets 0 bytes and closing gives 0.
    EXPECT_EQ(std::fread(&byte, 1, 1, pipe), 0u);
    EXPECT_EQ(CMovieHandling::ClosePipe(pipe), 0);
    pipe = movie.OpenReadPipe(source, "30/1", false);
    ASSERT_NE(pipe, nullptr);
    CMovieHandling::ClosePipe(pipe);
    // An empty rate opens no pipe and records no run. With the third argument false, no -r pair
    // appears, as runs[1] shows.
    EXPECT_EQ(movie.OpenReadPipe(source, "", true), nullptr);

    // A relative name beginning with "-" reaches ffmpeg as an absolute path.
    const QString dashed = folder + "/-i.mp4";
    QFile::copy(source, dashed);
    pipe = movie.OpenReadPipe("-i.mp4", "25/1", false);
    ASSERT_NE(pipe, nullptr);
    CMovieHandling::ClosePipe(pipe);
    QDir::setCurrent(previous);

    const QStringList head = {"-threads", Threads(), "-v", "quiet", "-i"};
    const QList<QStringList> runs = RecordedRuns(ffmpeg);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0], head + QStringList({source, "-f", "image2pipe", "-r", "25/1", "-vcodec", "rawvideo",
                                           "-pix_fmt", "rgb24", "-"}));
    EXPECT_EQ(runs[1],
              head + QStringList({source, "-f", "image2pipe", "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"}));
    EXPECT_EQ(runs[2],
              head + QStringList({dashed, "-f", "image2pipe", "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"}));
    EXPECT_FALSE(QFile::exists(folder + "/x"));
    EXPECT_FALSE(QFile::exists(previous + "/x"));
    EXPECT_NE(out.Text().find("CMovieHandling::OpenPipe() -> \"\"" + (bin + "/ffmpeg").toStdString() + "\" -threads"),
              std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::OpenReadPipe(): "), std::string::npos);
}

TEST_F(ToolRunner, WritePipeArgumentsFollowCodecAndQuality)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg");
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    // Codec 0 at best quality gives libx264, yuv420p and -crf 1 into _Tmp_VideoStream.mp4; codec 1
    // gives rawvideo rgba into .avi.
    const CMovieHandling::SJob best = Job(clip, SDstDesc::eCODEC0, SDstDesc::eBEST);
    movie.SetWorkDir(best);
    const QString stream = m_env.Work() + "/out/_Tmp_VideoStream";

    CoutCapture out;
    FILE* pipe = movie.OpenWritePipe(best, "25/1");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(CMovieHandling::ClosePipe(pipe), 0);
    pipe = movie.OpenWritePipe(Job(clip, SDstDesc::eCODEC1, SDstDesc::eBEST), "25/1");
    ASSERT_NE(pipe, nullptr);
    CMovieHandling::ClosePipe(pipe);
    CMovieHandling::SJob broken = best;
    // A quality outside the named values logs a quality parameter of -1 and opens nothing, and so
    // does an empty rate; neither is recorded.
    broken.m_DstDesc.m_eQuality = static_cast<SDstDesc::EQuality>(7);
    EXPECT_EQ(movie.OpenWritePipe(broken, "25/1"), nullptr);
    EXPECT_EQ(movie.OpenWritePipe(best, ""), nullptr);
    CMovieHandling::SJob sizeless = best;
    sizeless.m_DstDesc.m_iResolution = QSize(0, 720);
    // Without a size of its own the job takes the source's, and without a
    // source size it opens nothing.
    pipe = movie.OpenWritePipe(sizeless, "25/1");
    ASSERT_NE(pipe, nullptr);
    CMovieHandling::ClosePipe(pipe);
    const QString fake = m_env.Work() + "/fake.mp4";
    QFile fakeFile(fake);
    ASSERT_TRUE(fakeFile.open(QIODevice::WriteOnly));
    fakeFile.write("no video");
    fakeFile.close();
    movie.RemoveIniFiles();
    sizeless.m_SrcDesc.m_strPath = fake;
    // With the reports removed, the fake source yields no size, so the sizeless job opens nothing.
    EXPECT_EQ(movie.OpenWritePipe(sizeless, "25/1"), nullptr);

    const QStringList head = {"-threads", Threads(), "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24",
                              "-s", "320x240", "-r", "25/1", "-i", "-"};
    const QList<QStringList> runs = RecordedRuns(ffmpeg);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0], head + QStringList({"-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "1", "-an", "-y",
                                           stream + ".mp4"}));
    EXPECT_EQ(runs[1],
              head + QStringList({"-c:v", "rawvideo", "-pix_fmt", "rgba", "-an", "-y", stream + ".avi"}));
    // The head puts -s at items 8 and 9, after -threads, count, -v, quiet, -f, rawvideo, -pix_fmt
    // and rgb24. So the sizeless run took the source's 320x240.
    EXPECT_EQ(runs[2].mid(8, 2), QStringList({"-s", "320x240"}));
    EXPECT_NE(out.Text().find("CMovieHandling::SetWriteParam() -> Codec: 0   Quality parameter: 1"),
              std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::SetWriteParam() -> Codec: 0   Quality parameter: -1"),
              std::string::npos);
}

// Each quality appends libx264 with a preset, a profile and an aac bitrate, and logs the pair.
// Lowest gives fast/baseline/96k, low and normal give medium/main/128k, and better and best give
// slow/high/192k. An unknown value appends and logs nothing.
TEST_F(ToolRunner, ConversionPresetsByQuality)
{
    CMovieHandling movie(nullptr);
    const struct
    {
        SDstDesc::EQuality quality;
        const char* line;
        QStringList arguments;
    } cases[] = {
        {SDstDesc::eLOWEST, "CMovieHandling::ConvertVideo() -> Preset fast / Profile baseline.",
         {"-vcodec", "libx264", "-preset", "fast", "-profile:v", "baseline", "-acodec", "aac", "-b:a", "96k"}},
        {SDstDesc::eLOW, "CMovieHandling::ConvertVideo() -> Preset medium / Profile main.",
         {"-vcodec", "libx264", "-preset", "medium", "-profile:v", "main", "-acodec", "aac", "-b:a", "128k"}},
        {SDstDesc::eNORMAL, "CMovieHandling::ConvertVideo() -> Preset medium / Profile main.",
         {"-vcodec", "libx264", "-preset", "medium", "-profile:v", "main", "-acodec", "aac", "-b:a", "128k"}},
        {SDstDesc::eBETTER, "CMovieHandling::ConvertVideo() -> Preset slow / Profile high.",
         {"-vcodec", "libx264", "-preset", "slow", "-profile:v", "high", "-acodec", "aac", "-b:a", "192k"}},
        {SDstDesc::eBEST, "CMovieHandling::ConvertVideo() -> Preset slow / Profile high.",
         {"-vcodec", "libx264", "-preset", "slow", "-profile:v", "high", "-acodec", "aac", "-b:a", "192k"}},
        {static_cast<SDstDesc::EQuality>(9), "", {}},
    };
    for (const auto& c : cases) {
        CMovieHandling::SJob job;
        job.m_DstDesc.m_eQuality = c.quality;
        QStringList arguments = {"-i", "in"};
        CoutCapture out;
        movie.SetConvertParam(arguments, job);
        EXPECT_EQ(arguments, QStringList({"-i", "in"}) + c.arguments) << c.quality;
        EXPECT_EQ(out.Text(), c.line[0] ? std::string(c.line) + "\n" : std::string()) << c.quality;
    }
}

// The real ffmpeg decodes the clip into 230400-byte rgb24 blocks. Each block is written whole to
// the encoder, the read after 50 frames gives 0 bytes, and both pipes close with status 0.
TEST_F(ToolRunner, FramesCrossBothPipesIntoAnEncodedVideo)
{
    const QString clip = Clip();
    ASSERT_FALSE(clip.isEmpty());
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = Job(clip, SDstDesc::eCODEC0, SDstDesc::eNORMAL);
    movie.SetWorkDir(job);
    FILE* in = movie.OpenReadPipe(clip, "25/1", false);
    ASSERT_NE(in, nullptr);
    FILE* out = movie.OpenWritePipe(job, "25/1");
    ASSERT_NE(out, nullptr);
    std::vector<unsigned char> frame(kFrameBytes);
    int frames = 0;
    while (std::fread(frame.data(), 1, frame.size(), in) == frame.size()) {
        ++frames;
        EXPECT_EQ(CMovieHandling::WriteFrame(frame.data(), frame.size(), out), frame.size());
    }
    EXPECT_EQ(std::fread(frame.data(), 1, frame.size(), in), 0u);
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(CMovieHandling::ClosePipe(in), 0);
    EXPECT_EQ(CMovieHandling::ClosePipe(out), 0);

    QByteArray report;
    // A separate ffprobe with -count_frames decodes the written stream to confirm H.264 at 320x240
    // with all 50 frames.
    ASSERT_EQ(RunTool("ffprobe", {"-v", "quiet", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1",
                                  movie.VideoStreamPath(job)},
                      &report),
              0);
    EXPECT_TRUE(report.contains("codec_name=h264")) << report.toStdString();
    EXPECT_TRUE(report.contains("width=320"));
    EXPECT_TRUE(report.contains("height=240"));
    EXPECT_TRUE(report.contains("nb_read_frames=50"));
}

TEST_F(ToolRunner, ClosingTheReadPipeFirstDoesNotWaitForTheEncoder)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = Job(clip, SDstDesc::eCODEC0, SDstDesc::eNORMAL);
    movie.SetWorkDir(job);
    // Here the write pipe opens before the read pipe. After one frame, the encoder must still
    // finish with status 0 and a non-empty file.
    FILE* out = movie.OpenWritePipe(job, "25/1");
    ASSERT_NE(out, nullptr);
    FILE* in = movie.OpenReadPipe(clip, "25/1", false);
    ASSERT_NE(in, nullptr);
    std::vector<unsigned char> frame(kFrameBytes);
    ASSERT_EQ(std::fread(frame.data(), 1, frame.size(), in), frame.size());
    ASSERT_EQ(CMovieHandling::WriteFrame(frame.data(), frame.size(), out), frame.size());
    // The decoder ends on the closed pipe; the encoder still waits for frames.
    CMovieHandling::ClosePipe(in);
    EXPECT_EQ(CMovieHandling::ClosePipe(out), 0);
    EXPECT_TRUE(QFileInfo(movie.VideoStreamPath(job)).size() > 0);
}

TEST_F(ToolRunner, DeadEncoderGivesAShortWriteAndTheProgramLivesOn)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    // The recording ffmpeg exits with code 1 without reading its input.
    RecordingTool(bin, "ffmpeg", 1);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    const CMovieHandling::SJob job = Job(clip, SDstDesc::eCODEC0, SDstDesc::eNORMAL);
    movie.SetWorkDir(job);
    FILE* out = movie.OpenWritePipe(job, "25/1");
    ASSERT_NE(out, nullptr);
    std::vector<unsigned char> frame(kFrameBytes);
    // The stand-in ends without reading: at the latest once the pipe is full
    // (20 frames are more than it holds) a write comes back short.
    bool shortWrite = false;
    // 20 frames are 20 × 230400 = 4608000 bytes; the loop stops at the first short write.
    for (int i = 0; i < 20 && !shortWrite; ++i)
        shortWrite = CMovieHandling::WriteFrame(frame.data(), frame.size(), out) < frame.size();
    EXPECT_TRUE(shortWrite);
    // Once short, writes stay short and a null frame writes 0 bytes. Closing gives the tool's exit
    // code 1 while the test process carries on.
    EXPECT_LT(CMovieHandling::WriteFrame(frame.data(), frame.size(), out), frame.size());
    EXPECT_EQ(CMovieHandling::WriteFrame(nullptr, frame.size(), out), 0u);
    EXPECT_EQ(CMovieHandling::ClosePipe(out), 1);
}

} // namespace tool_runner_test
