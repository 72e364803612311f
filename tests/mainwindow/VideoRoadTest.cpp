// The video road as a user takes it: a clip chosen through "Datei" > "Video
// einladen...", a look chosen with a click on a preset's picture in the
// presets dock, the movie written through "Datei" > "Video speichern...";
// and the same work kept as a project, opened again and saved as a movie
// from there. What counts is the file: ffprobe reads every frame at the
// clip's size with its sound, and its first frame is the processed picture
// the window showed, not the clip's own.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "engine/pixels/MP_Conversions.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/HDRExposureLabel.h"

#include "tests/video/FramePassFixtures.h"
#include "tests/video/VideoFixtures.h"

#include <QTemporaryDir>

namespace video_road {

// The processed picture the window shows, as RGB24 bytes of its own size.
QByteArray ShownResultBytes(QSize* size)
{
    int width = 0;
    int height = 0;
    CPostProcessing::resultSize(&width, &height);
    *size = QSize(width, height);
    if (width <= 0 || height <= 0 || !CPostProcessing::resultBuffer())
        return QByteArray();
    QByteArray bytes(qsizetype(width) * height * 3, 0);
    MP_MT_ConvertRGB48ToRGB24(width, height, width, height, CPostProcessing::resultBuffer(),
                              reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

class VideoRoad : public MainRoadFixture
{
protected:
    // A clip of ten frames with its sound, chosen through "Datei" > "Video einladen...".
    void LoadClipThroughTheFileMenu()
    {
        m_clip = VideoFixtures::MakeClip(m_work, "Strand.mp4", "testsrc=duration=1:size=160x120:rate=10",
                                         "sine=frequency=440:duration=1",
                                         {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
        ASSERT_FALSE(m_clip.isEmpty()) << "ffmpeg made no clip";
        DialogRecorder dialogs;
        dialogs.QueuePath(m_clip);
        ChooseFromFileMenu(*m_window, m_window->loadVideoAct);
        ASSERT_TRUE(m_window->m_bVideoIsLoaded) << "the clip did not open";
        ASSERT_TRUE(m_window->saveResultVideoAct->isEnabled());
    }
    // A preset that plainly changes the picture, chosen with a click on its
    // picture in the presets dock; the processed picture now shown.
    QByteArray ChooseAPresetByItsPicture()
    {
        QSize size;
        const QByteArray before = ShownResultBytes(&size);
        EXPECT_EQ(size, QSize(160, 120));
        HDRPresetsDockWidget* presets = m_window->m_pPresetsDockWidget;
        EXPECT_TRUE(presets->isVisible());
        HDRPresetGroupBox* box = presets->presetGroupBox(4);
        if (!box || !box->m_pImageLabel->isVisible()) {
            ADD_FAILURE() << "the preset's picture is not shown";
            return QByteArray();
        }
        {
            CoutCapture quiet;
            QTest::mouseClick(box->m_pImageLabel, Qt::LeftButton);
        }
        EXPECT_TRUE(box->isSelected());
        const QByteArray shown = ShownResultBytes(&size);
        EXPECT_EQ(size, QSize(160, 120));
        EXPECT_GT(VideoFixtures::MeanAbsoluteDifference(shown, before), 4.0) << "the preset changed nothing shown";
        return shown;
    }
    // "Datei" > "Video speichern..." into the folder "filme" under the name
    // typed without its extension; the path of the movie expected.
    QString SaveMovieThroughTheFileMenu(const QString& name)
    {
        const QString folder = m_work + "/filme";
        EXPECT_TRUE(QDir().mkpath(folder));
        DialogRecorder dialogs;
        dialogs.QueuePath(folder + "/" + name);
        ChooseFromFileMenu(*m_window, m_window->saveResultVideoAct);
        EXPECT_EQ(dialogs.requests.size(), 1u) << "a question or warning besides the file dialog";
        return folder + "/" + name + ".mp4";
    }
    // The movie holds every frame at the clip's size with its sound, and
    // carries the look the window showed, not the clip's own frames.
    void ExpectTheMovieCarriesTheLook(const QString& movie, const QByteArray& shown)
    {
        using namespace VideoFixtures;
        ASSERT_TRUE(QFile::exists(movie)) << movie.toStdString();
        const SStreamFacts facts = ProbeFacts(movie);
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(160, 120));
        EXPECT_EQ(facts.frames, 10);
        EXPECT_EQ(facts.audioStreams, 1);
        const QByteArray first = FirstFrame(movie);
        EXPECT_LT(MeanAbsoluteDifference(first, shown), 4.0);
        EXPECT_GT(MeanAbsoluteDifference(first, FirstFrame(m_clip)), 4.0);
    }

    // The program's private temporary folder (extracted frames) is the test's.
    QTemporaryDir m_tmp;
    VideoFixtures::ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
    QString m_clip;
};
} // namespace video_road

using video_road::VideoRoad;

TEST_F(VideoRoad, AClipWithAPresetChosenInTheDockIsSavedAsThatLookFrameByFrame)
{
    ASSERT_NO_FATAL_FAILURE(LoadClipThroughTheFileMenu());
    const QByteArray shown = ChooseAPresetByItsPicture();
    ASSERT_FALSE(shown.isEmpty());
    UsageEventRecorder usage;
    const QString movie = SaveMovieThroughTheFileMenu("Strand bearbeitet");
    ExpectTheMovieCarriesTheLook(movie, shown);
    EXPECT_TRUE(usage.events.contains("1201_VideoProcessed"));
    EXPECT_TRUE(m_window->isEnabled());
}

TEST_F(VideoRoad, AVideoProjectOpensAgainWithItsLookAndItsMovieIsSavedFromIt)
{
    ASSERT_NO_FATAL_FAILURE(LoadClipThroughTheFileMenu());
    const QByteArray shown = ChooseAPresetByItsPicture();
    ASSERT_FALSE(shown.isEmpty());
    const QString projects = m_work + "/projekte";
    ASSERT_TRUE(QDir().mkpath(projects));
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(projects + "/Strandprojekt");
        ChooseMenuEntry(*m_window, m_window->saveProjectAsAct);
        ASSERT_FALSE(dialogs.requests.empty());
        // The proposal is named after the clip.
        EXPECT_TRUE(dialogs.requests[0].startPath.endsWith("/Strand.zavaveRudizProject"))
            << dialogs.requests[0].startPath.toStdString();
    }
    const QString project = projects + "/Strandprojekt.zavaveRudizProject";
    ASSERT_TRUE(QFile::exists(project));

    ChooseMenuEntry(*m_window, m_window->newProjectAct);
    ASSERT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_FALSE(m_window->m_bVideoIsLoaded);
    EXPECT_FALSE(m_window->saveResultVideoAct->isEnabled());

    // The menus of the last choice close before the next is opened.
    QTest::qWait(100);
    {
        DialogRecorder dialogs;
        dialogs.QueuePath(project);
        ChooseMenuEntry(*m_window, m_window->openProjectAct);
    }
    ASSERT_NE(m_window->m_pExposureSeries, nullptr) << "the project did not open";
    EXPECT_TRUE(m_window->m_bVideoIsLoaded);
    ASSERT_TRUE(m_window->saveResultVideoAct->isEnabled());
    QSize size;
    EXPECT_LT(VideoFixtures::MeanAbsoluteDifference(video_road::ShownResultBytes(&size), shown), 2.0)
        << "the project did not bring back the look";
    ExpectTheMovieCarriesTheLook(SaveMovieThroughTheFileMenu("Strand wieder"), shown);
}
