// The decoder's errors of a run whose output is read for its progress: the
// run gets ffmpeg's report variable, and the report holds what the decoder
// found damaged and nothing else, wherever the temporary folder lies.
#include "video/CBin.h"
#include "video/DecoderReport.h"

#include "tests/common/CoutCapture.h"
#include "tests/video/VideoFixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace decoder_report_test {

using namespace VideoFixtures;

namespace {
// Ten frames of a WMV, whole or with bytes of the middle frames' data
// overwritten: the file stays readable, the decoder complains.
QString MakeWmv(const QString& folder, const QString& name, bool damaged)
{
    const QString clip = MakeClip(folder, name, "testsrc=duration=1:size=160x120:rate=10", QString(),
                                  {"-c:v", "wmv2", "-frames:v", "10"});
    if (clip.isEmpty() || !damaged)
        return clip;
    QFile file(clip);
    if (!file.open(QIODevice::ReadWrite))
        return QString();
    const qint64 middle = file.size() / 2;
    if (!file.seek(middle) || file.write(QByteArray(64, char(0x5a))) != 64)
        return QString();
    return clip;
}

class DecoderReport : public VideoTest
{
protected:
    void SetUp() override { ASSERT_FALSE(RealTool("ffmpeg").isEmpty()) << "ffmpeg is not installed"; }

    // Converts the clip as a video job does, the report variable set as asked.
    void Convert(CBin& runner, const QString& clip)
    {
        const QStringList arguments = {"-threads", "1", "-loglevel", "repeat", "-i", clip, "-r", "10/1",
                                       "-vcodec", "libx264", "-preset", "fast", "-y", m_env.Work() + "/out.mp4"};
        CoutCapture quiet;
        ASSERT_TRUE(runner.Run(arguments, true, true));
        ASSERT_TRUE(runner.m_bSuccess);
    }
};
} // namespace

TEST_F(DecoderReport, ReportHoldsOnlyTheDecodersComplaintsInAnyFolder)
{
    const QString whole = MakeWmv(m_env.Work(), "whole.wmv", false);
    const QString damaged = MakeWmv(m_env.Work(), "damaged.wmv", true);
    ASSERT_FALSE(whole.isEmpty());
    ASSERT_FALSE(damaged.isEmpty());
    // Characters that ffmpeg's option parser or its name patterns would read.
    for (const QString folderName : {"plain", "Film: 100% 'echt'", "a\\b %p%t"}) {
        SCOPED_TRACE(folderName.toStdString());
        const QString folder = m_env.Work() + "/" + folderName;
        ASSERT_TRUE(QDir().mkpath(folder));
        CFFmpegBin runner(nullptr);
        for (const bool isDamaged : {false, true}) {
            const CDecoderReport report(folder, CDecoderReport::eREPORT_FILE, "Decoder: ");
            ASSERT_FALSE(report.Path().isEmpty());
            runner.SetRunVariable(CDecoderReport::ReportVariable(), report.ReportSetting());
            Convert(runner, isDamaged ? damaged : whole);
            runner.SetRunVariable(QString(), QString());
            CoutCapture log;
            const QStringList lines = report.Lines();
            if (!isDamaged) {
                EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
                continue;
            }
            ASSERT_FALSE(lines.isEmpty()) << "the damaged frames were not reported";
            for (const QString& line : lines)
                EXPECT_FALSE(line.contains("-loglevel") || line.startsWith("Command line")) << line.toStdString();
            EXPECT_NE(log.Text().find("Decoder: " + lines.first().toStdString()), std::string::npos);
        }
        // The report went to the file named, not beside it under another name.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 0) << QDir(folder).entryList(QDir::Files).join(' ').toStdString();
    }
}

TEST_F(DecoderReport, RunsAfterTheVariableIsClearedWriteNoReport)
{
    const QString damaged = MakeWmv(m_env.Work(), "damaged.wmv", true);
    ASSERT_FALSE(damaged.isEmpty());
    CFFmpegBin runner(nullptr);
    const CDecoderReport first(m_env.Work(), CDecoderReport::eREPORT_FILE, "Decoder: ");
    runner.SetRunVariable(CDecoderReport::ReportVariable(), first.ReportSetting());
    runner.SetRunVariable(QString(), QString());
    Convert(runner, damaged);
    CoutCapture quiet;
    EXPECT_TRUE(first.Lines().isEmpty());
}

} // namespace decoder_report_test
