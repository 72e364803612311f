#include "video/CBin.h"
#include "video/CMovieHandling.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <string>

namespace frame_extraction_test {

using namespace VideoFixtures;

namespace {
// Adds nothing to VideoTest; the tests use its work folder m_env.
class FrameExtraction : public VideoTest
{
};

// The -ss argument of every recorded run.
QStringList SeekPositions(const QList<QStringList>& runs)
{
    QStringList positions;
    for (const QStringList& run : runs) {
        const qsizetype at = run.indexOf("-ss");
        // A run with no "-ss", or with "-ss" as its last argument, gives an empty string, so the
        // list stays aligned with the runs. For example, a run holding "-ss", "00:00:01.900" gives
        // "00:00:01.900".
        positions << (at >= 0 && at + 1 < run.size() ? run[at + 1] : QString());
    }
    return positions;
}
} // namespace

TEST_F(FrameExtraction, FirstFrameOnTheFirstTry)
{
    CMovieHandling movie(nullptr);
    CoutCapture out;
    // The log expected below shows that at position 0 the allowed reduction is 0 ms, even though
    // 1000 is passed.
    const QString image = movie.ExtractFrame(Clip(), "bmp", 0, 1000, true, QSize(-1, -1));
    ASSERT_EQ(image, movie.TempPath() + "/_Tmp_MovieImage.bmp");
    EXPECT_EQ(QImage(image).size(), QSize(320, 240));
    EXPECT_NE(out.Text().find("CMovieHandling::ExtractFrame() -> At position: 0 ms - Max TimeReduction: 0 ms"),
              std::string::npos);
    EXPECT_NE(out.Text().find("CMovieHandling::ExtractFrame() -> Try 0 -> Image has been extracted."),
              std::string::npos);
}

TEST_F(FrameExtraction, PositionPastTheLastFrameIsRetriedEarlier)
{
    CMovieHandling movie(nullptr);
    CoutCapture out;
    // 1990 ms is past the clip's last frame, so try 0 fails. The log then shows a 500 ms
    // reduction, and try 1 at 1490 ms yields the frame.
    const QString image = movie.ExtractFrame(Clip(), "jpg", 1990, 5000, true, QSize(-1, -1));
    EXPECT_EQ(image, movie.TempPath() + "/_Tmp_MovieImage.jpg");
    const std::string log = out.Text();
    EXPECT_NE(log.find("CMovieHandling::ExtractFrame() -> Try 0 -> Image couldn't be extracted."), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ExtractFrame() -> Time reduced: 500 ms"), std::string::npos);
    EXPECT_NE(log.find("CMovieHandling::ExtractFrame() -> Try 1 -> Image has been extracted."), std::string::npos);
    EXPECT_EQ(QImage(image).size(), QSize(320, 240));
}

TEST_F(FrameExtraction, RetriesFollowTheReductionAndTheLastTenth)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    ScopedEnv path("PATH", PathWithFirst(bin));
    const struct
    {
        int position;
        int reduction;
        QStringList seeks;
        const char* lastLine;
    } cases[] = {
        {1900, 5000, {"00:00:01.900", "00:00:01.400"},
         "CMovieHandling::ExtractFrame() -> Extraction at position 1400 of 2000 ms Doesn't work -> Stop immediately."},
        {1000, 5000, {"00:00:01.000"},
         "CMovieHandling::ExtractFrame() -> Extraction at position 1000 of 2000 ms Doesn't work -> Stop immediately."},
        {1900, 0, {"00:00:01.900"}, "CMovieHandling::ExtractFrame() -> Extraction has been aborted."},
        {1950, 300, {"00:00:01.950", "00:00:01.450"}, "CMovieHandling::ExtractFrame() -> Extraction has been aborted."},
    };
    for (const auto& c : cases) {
        QDir(bin).removeRecursively();
        const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg", 1);
        CMovieHandling movie(nullptr);
        CoutCapture out;
        EXPECT_EQ(movie.ExtractFrame(clip, "png", c.position, c.reduction, true, QSize(-1, -1)), "");
        EXPECT_EQ(SeekPositions(RecordedRuns(ffmpeg)), c.seeks) << c.position << " " << c.reduction;
        EXPECT_NE(out.Text().find(c.lastLine), std::string::npos) << c.position << " " << c.reduction;
    }
}

TEST_F(FrameExtraction, ArgumentsForAccurateAndFastSeeking)
{
    const QString clip = Clip();
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg", 1);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    const QString jpg = movie.TempPath() + "/_Tmp_MovieImage.jpg";
    const QString png = movie.TempPath() + "/_Tmp_MovieImage.png";
    movie.ExtractFrame(clip, "jpg", 1900, 0, true, QSize(-1, -1));
    movie.ExtractFrame(clip, "png", 500, 0, false, QSize(94, 53));
    movie.ExtractFrame(clip, "png", 500, 0, false, QSize(160, 0));
    const QList<QStringList> runs = RecordedRuns(ffmpeg);
    ASSERT_EQ(runs.size(), 3);
    // An accurate request uses one thread and -accurate_seek. Positions are written as
    // hh:mm:ss.mmm, so 1900 ms becomes 00:00:01.900.
    EXPECT_EQ(runs[0], QStringList({"-threads", "1", "-accurate_seek", "-ss", "00:00:01.900", "-i", clip, "-frames:v",
                                    "1", "-q:v", "2", "-y", jpg}));
    const QString threads = QString::number(QThread::idealThreadCount());
    // A fast request uses the ideal thread count and -noaccurate_seek, and the 94x53 size becomes
    // a scale filter.
    EXPECT_EQ(runs[1], QStringList({"-threads", threads, "-noaccurate_seek", "-ss", "00:00:00.500", "-i", clip,
                                    "-frames:v", "1", "-vf", "scale=94:53", "-q:v", "2", "-y", png}));
    // A size whose height is 0 adds no scale filter.
    EXPECT_EQ(runs[2], QStringList({"-threads", threads, "-noaccurate_seek", "-ss", "00:00:00.500", "-i", clip,
                                    "-frames:v", "1", "-q:v", "2", "-y", png}));
}

// Each request is rejected before ffmpeg starts: a negative reduction, an empty image format, a
// missing file, or a zero duration.
TEST_F(FrameExtraction, InvalidRequestsRunNoFfmpeg)
{
    const QString clip = Clip();
    const QString still = m_env.Work() + "/still.mp4";
    ASSERT_TRUE(WriteTextFile(still, "x"));
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg", 1);
    ScopedEnv path("PATH", PathWithFirst(bin));
    CMovieHandling movie(nullptr);
    EXPECT_EQ(movie.ExtractFrame(clip, "png", 500, -1, true, QSize()), "");
    EXPECT_EQ(movie.ExtractFrame(clip, "", 500, 0, true, QSize()), "");
    EXPECT_EQ(movie.ExtractFrame(m_env.Work() + "/none.mp4", "png", 500, 0, true, QSize()), "");
    // A duration of 0 from the (hand-made) format report.
    ASSERT_TRUE(WriteTextFile(movie.SrcFormatIni(), "[format]\nnb_streams=1\nduration=0.000\n"));
    EXPECT_EQ(movie.ExtractFrame(still, "png", 500, 0, true, QSize()), "");
    EXPECT_TRUE(RecordedRuns(ffmpeg).isEmpty());
}

TEST_F(FrameExtraction, HungExtractionIsATimedOutTry)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    ASSERT_GT(movie.GetDuration(clip), 0.0f); // the real ffprobe fills the format cache first
    const QString bin = m_env.Work() + "/bin";
    const SRecordingTool ffmpeg = RecordingTool(bin, "ffmpeg", 0, 600);
    ScopedEnv path("PATH", PathWithFirst(bin));
    // The expected log shows this probe limit also bounds extraction runs. After the timeout the
    // process is killed, and IsRunning must be false.
    CBin::SetProbeTimeLimitForTest(1000);
    CoutCapture out;
    EXPECT_EQ(movie.ExtractFrame(clip, "png", 0, 0, true, QSize()), "");
    EXPECT_NE(out.Text().find("CBin::WaitForFinished() -> Timeout after 1000 ms -> Process killed."),
              std::string::npos);
    EXPECT_NE(out.Text().find("Extraction has been aborted."), std::string::npos);
    EXPECT_FALSE(movie.IsRunning());
}

TEST_F(FrameExtraction, JobsOpenAndCloseAroundSourceExtractions)
{
    const QString clip = Clip();
    CMovieHandling movie(nullptr);
    const QString out = m_env.Work() + "/out";
    QDir().mkpath(out);
    // The stale format report must be deleted by OpenJob, as checked below.
    ASSERT_TRUE(WriteTextFile(movie.SrcFormatIni(), "[format]\nnb_streams=0\n"));
    ASSERT_TRUE(WriteTextFile(out + "/_Tmp_VideoStream.mp4", "stale"));
    ASSERT_TRUE(WriteTextFile(out + "/result.mp4", "kept"));

    CoutCapture log;
    // Outside an open job, ExtractSrcFrame refuses and returns an empty path.
    EXPECT_EQ(movie.ExtractSrcFrame(clip, "bmp", 0, 1000, true, QSize()), "");
    EXPECT_NE(log.Text().find("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."),
              std::string::npos);

    CMovieHandling::SDstDesc dst;
    dst.SetPath(out + "/result.mp4");
    const CMovieHandling::SJob job = movie.OpenJob(clip, dst);
    EXPECT_TRUE(movie.m_bJobOpen);
    EXPECT_EQ(job.m_SrcDesc.m_strPath, clip);
    // The destination path is stored without its extension, and the output folder becomes the work
    // folder.
    EXPECT_EQ(job.m_DstDesc.GetPath(), out + "/result");
    EXPECT_EQ(movie.WorkDir(), out);
    EXPECT_FALSE(QFile::exists(movie.SrcFormatIni()));
    // Opening removes leftover temporary streams in the work folder but keeps the result file.
    EXPECT_FALSE(QFile::exists(out + "/_Tmp_VideoStream.mp4"));
    EXPECT_TRUE(QFile::exists(out + "/result.mp4"));

    // A second open while a job is open returns an empty job and leaves the work folder unchanged.
    const CMovieHandling::SJob second = movie.OpenJob(m_env.Work() + "/other.mp4", CMovieHandling::SDstDesc());
    EXPECT_EQ(second.m_SrcDesc.m_strPath, "");
    EXPECT_EQ(second.m_DstDesc.GetPath(), "");
    EXPECT_NE(log.Text().find("CMovieHandling::OpenJob() -> Job already open."), std::string::npos);
    EXPECT_EQ(movie.WorkDir(), out);

    // Inside the job, extraction works and writes the source format report again.
    const QString image = movie.ExtractSrcFrame(clip, "bmp", 0, 1000, true, QSize());
    EXPECT_EQ(QImage(image).size(), QSize(320, 240));
    EXPECT_NE(log.Text().find("CMovieHandling::ExtractSrcFrame()"), std::string::npos);
    EXPECT_TRUE(QFile::exists(movie.SrcFormatIni()));

    movie.CloseJob(job);
    EXPECT_FALSE(movie.m_bJobOpen);
    // Closing deletes the job's format report but not the extracted image.
    EXPECT_FALSE(QFile::exists(movie.SrcFormatIni()));
    EXPECT_TRUE(QFile::exists(image)); // the extracted frame outlives the job
    EXPECT_EQ(movie.WorkDir(), out);
    log.Clear();
    // Closing twice is logged as "Job already closed" under OpenJob's name, right after CloseJob's
    // own line.
    movie.CloseJob(job);
    EXPECT_NE(log.Text().find("CMovieHandling::CloseJob()\nCMovieHandling::OpenJob() -> Job already closed."),
              std::string::npos);
}

} // namespace frame_extraction_test
