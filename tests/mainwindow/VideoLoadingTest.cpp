// Opening a video from the main window: the first frame of a real clip opens
// as the series image and leaves no file behind; a video whose frame cannot
// be had names no video anywhere; the dialog's start folder and a cancel.
#include "MainRoadFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "tests/video/VideoFixtures.h"
#include "toolkit/GUI_LineEdit.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "video/CVideoDockWidget.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace video_loading_test {

using namespace VideoFixtures;

class VideoLoading : public MainRoadFixture
{
protected:
    void TearDown() override
    {
        CBin::SetProbeTimeLimitForTest(0);
        if (g_pHDROptionsWindow)
            g_pHDROptionsWindow->m_pPathLineEdit[2]->setText(QString());
        MainRoadFixture::TearDown();
    }
    // The files in the program's private temporary folder.
    QStringList PrivateFiles() const
    {
        const QString folder = Helper::PrivateTempFolder();
        return folder.isEmpty() ? QStringList{"<refused>"} : QDir(folder).entryList(QDir::Files);
    }
    void Load(const QString& path)
    {
        CoutCapture quiet;
        m_window->loadVideo(path, true);
    }
    // The window after a video whose frame did not load.
    void ExpectNothingOpened(const char* name)
    {
        EXPECT_EQ(m_window->m_pExposureSeries, nullptr) << name;
        EXPECT_TRUE(m_window->isEnabled()) << name;
        EXPECT_FALSE(m_window->m_bVideoIsLoaded) << name;
        EXPECT_TRUE(m_window->m_strVideoFilePath.isEmpty()) << name;
        EXPECT_FALSE(m_window->windowTitle().contains("film")) << name;
        EXPECT_FALSE(m_window->m_pVideoDock->isVisible()) << name;
        EXPECT_FALSE(m_window->saveResultVideoAct->isEnabled()) << name;
        EXPECT_TRUE(PrivateFiles().isEmpty()) << name << ": " << PrivateFiles().join(' ').toStdString();
    }

    QTemporaryDir m_tmp;
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
};

TEST_F(VideoLoading, TheFirstFrameOpensAsTheSeriesImage)
{
    const QString clip = MakeStandardClip(m_work, "film.mp4");
    ASSERT_FALSE(clip.isEmpty());
    UsageEventRecorder usage;
    Load(clip);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    EXPECT_EQ(m_window->m_pExposureSeries->m_iWidth, 320);
    EXPECT_EQ(m_window->m_pExposureSeries->m_iHeight, 240);
    EXPECT_TRUE(m_window->m_bVideoIsLoaded);
    EXPECT_EQ(m_window->m_strVideoFilePath, clip);
    EXPECT_TRUE(m_window->windowTitle().contains(clip));
    EXPECT_TRUE(m_window->m_pVideoDock->isVisible());
    EXPECT_EQ(m_window->m_pVideoDock->m_SrcDesc.m_strPath, clip);
    EXPECT_TRUE(m_window->isEnabled());
    EXPECT_TRUE(m_window->saveResultVideoAct->isEnabled());
    // The shown dock probed the loaded video: its probe reports stay as the
    // caches the next job replaces; no frame or work file stays.
    const QStringList left = PrivateFiles().filter(QRegularExpression("^(?!.*_Src(Format|Video\\d+)\\.ini$)"));
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    EXPECT_TRUE(usage.events.contains("1200_VideoLoaded"));
    EXPECT_TRUE(usage.events.contains("1212_VideoFormatMP4"));
    EXPECT_TRUE(usage.events.contains("0055_Format_bmp"));
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iVideosLoaded"), 1);
}

TEST_F(VideoLoading, TheFormatEventFollowsTheSuffixIgnoringCase)
{
    struct SCase
    {
        const char* name;
        const char* format; // ffmpeg's muxer
        const char* eventId; // null: only the general event
    };
    const SCase cases[] = {
        {"film.MOV", "mov", "1223_VideoFormatMOV"},
        {"film.mkv", "matroska", "1224_VideoFormatMKV"},
        {"film.clip", "mp4", nullptr},
    };
    for (const SCase& c : cases) {
        const QString clip = MakeClip(m_work, c.name, "testsrc=duration=1:size=160x120:rate=10", QString(),
                                      {"-c:v", "libx264", "-f", c.format});
        ASSERT_FALSE(clip.isEmpty()) << c.name;
        UsageEventRecorder usage;
        Load(clip);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr) << c.name;
        EXPECT_TRUE(usage.events.contains("1200_VideoLoaded")) << c.name;
        const QStringList formats = usage.events.filter("_VideoFormat");
        if (c.eventId) {
            EXPECT_EQ(formats, QStringList{c.eventId}) << c.name;
        } else {
            EXPECT_TRUE(formats.isEmpty()) << c.name;
        }
    }
}

TEST_F(VideoLoading, AVideoWhoseFrameCannotBeHadNamesNoVideo)
{
    const QString clip = MakeStandardClip(m_work, "film.mp4");
    ASSERT_FALSE(clip.isEmpty());
    const QString fake = m_work + "/falsch.mp4";
    Write(fake, "Dies ist kein Video.\n");
    // Over an open video project, so the failure also ends it.
    Load(clip);
    ASSERT_TRUE(m_window->m_bVideoIsLoaded);
    Load(fake);
    ExpectNothingOpened("a text file");

    // An extraction that hangs is killed at the limit and ends the same way.
    const QString bin = m_work + "/bin";
    RecordingTool(bin, "ffmpeg", 0, 600);
    {
        ScopedEnv path("PATH", PathWithFirst(bin));
        CBin::SetProbeTimeLimitForTest(1000);
        Load(clip);
    }
    ExpectNothingOpened("a hung extraction");
}

TEST_F(VideoLoading, TheDialogStartsInTheSingleImageFolderThenTheLastThenMovies)
{
    const QString single = m_work + "/einzel";
    const QString last = m_work + "/zuletzt";
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    ASSERT_TRUE(QDir().mkpath(single) && QDir().mkpath(last) && QDir().mkpath(movies));
    HDRLastSettings::setLastSetting(last + "/x.mp4", "lastDialogPath", true);

    const auto startFolder = [this] {
        DialogRecorder dialogs; // cancels
        CoutCapture quiet;
        m_window->loadVideoAct->trigger();
        EXPECT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
        if (dialogs.requests.empty())
            return QString();
        EXPECT_EQ(dialogs.requests[0].title, "Video laden");
        EXPECT_TRUE(dialogs.requests[0].filter.contains("MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)"));
        return dialogs.requests[0].startPath;
    };
    g_pHDROptionsWindow->m_pPathLineEdit[2]->setText(single);
    EXPECT_EQ(startFolder(), single);
    g_pHDROptionsWindow->m_pPathLineEdit[2]->setText(QString());
    EXPECT_EQ(startFolder(), last);
    ASSERT_TRUE(QDir(last).removeRecursively());
    EXPECT_EQ(startFolder(), movies);

    // A chosen file loads and becomes the last folder.
    const QString clip = MakeStandardClip(m_work, "film.mp4");
    ASSERT_FALSE(clip.isEmpty());
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(clip);
        CoutCapture quiet;
        m_window->loadVideoAct->trigger();
    }
    EXPECT_TRUE(m_window->m_bVideoIsLoaded);
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_work);
}

} // namespace video_loading_test
