// The video dock in the main window on real clips made by ffmpeg: the facts
// of the loaded video, the thumbnail strip, the position buttons, the frame
// shown at the position, the output settings, the project keys and the mouse
// on the strip.
#include "MainRoadFixture.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CExposureSeries.h"
#include "tests/video/VideoFixtures.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "toolkit/Helper_Numbers.h"
#include "video/CBin.h"
#include "video/CTimelineLabel.h"
#include "video/CVideoDockWidget.h"
#include "video/TimelineGeometry.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace video_dock_in_window_test {

using namespace VideoFixtures;

namespace {
// The mean absolute difference of two 16-bit images, in 8-bit units.
double MeanDifference8(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    // Mismatched sizes or an empty image give 1e9, far above any limit compared against here (4.0
    // or the difference plus 20), so such a pair can never pass as close.
    if (a.size() != b.size() || a.empty())
        return 1e9;
    double sum = 0.0;
    // Each 16-bit sample is shifted down to its 8-bit value before the difference. For example,
    // 0x7F80 and 0x8000 become 127 and 128 and add 1; the sum is then divided by all w*h*3
    // samples.
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i] >> 8) - int(b[i] >> 8));
    return sum / double(a.size());
}

void SendTimelineMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    // The event lands at the vertical middle of the widget, so only x decides where on the strip
    // it falls.
    const QPointF pos(x, target->height() / 2);
    // A move names no button of its own while a press or release names the left one; the buttons
    // still held come from the caller, which passes Qt::NoButton on release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent delivers the event at once, so the strip's position and press flag can be checked
    // right after the call.
    QApplication::sendEvent(target, &event);
}
} // namespace

class VideoDockInWindow : public MainRoadFixture
{
protected:
    void TearDown() override
    {
        // Undoes the tool folder that the placeholder test points at its fake ffmpeg, before the
        // base teardown closes the window, so later tests use the real tools.
        CBin::SetApplicationFolderForTest(QString());
        MainRoadFixture::TearDown();
    }
    CVideoDockWidget* Dock() const { return m_window->m_pVideoDock; }
    CTimelineLabel* Timeline() const { return m_window->m_pVideoDock->m_pTimeline; }
    // Loads through the window's own entry and then runs the event loop, so queued work of the
    // load is done before anything is checked.
    void Load(const QString& path)
    {
        CoutCapture quiet;
        m_window->loadVideo(path, true);
        QApplication::processEvents();
    }
    QString TenSecondClip()
    {
        // Ten seconds at 25 fps make 250 frames, so one frame is 1/250 = 0.004 of the length and
        // one second is 0.1.
        return MakeClip(m_work, "ten.mp4", "testsrc=duration=10:size=640x360:rate=25", QString(),
                        {"-c:v", "libx264"});
    }
    std::vector<uint16_t> MasterCopy() const
    {
        // The master holds three 16-bit samples per pixel; a 320 x 240 series gives 320*240*3 =
        // 230400 values to copy.
        const CExposureSeries* series = m_window->m_pExposureSeries;
        const uint16_t* master = series->m_pMaster->m_pImage;
        return std::vector<uint16_t>(master, master + size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3);
    }
    // The frame ffmpeg itself gives at the time, as the master would hold it.
    std::vector<uint16_t> ReferenceFrame(const QString& clip, const QString& time, int w, int h)
    {
        // "-ss time" seeks and "-frames:v 1" writes a single PNG; it is read back at w x h in the
        // same RGB48 layout as the master, so the two compare sample by sample.
        const QString png = m_work + "/reference.png";
        EXPECT_EQ(RunTool("ffmpeg", {"-v", "error", "-y", "-ss", time, "-i", clip, "-frames:v", "1", png}), 0);
        std::vector<uint16_t> frame(size_t(w) * size_t(h) * 3);
        EXPECT_EQ(LoadImageToRGB48(png, w, h, frame.data(), false), 0);
        return frame;
    }
    void Press(QAbstractButton* button)
    {
        CoutCapture quiet;
        // Both press and release are sent, because a button only counts as clicked once the
        // release follows the press.
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // m_tmp is declared before m_tmpEnv, so the folder exists when TMPDIR is set. Members are
    // destroyed in reverse order, so the variable is restored before the folder goes.
    QTemporaryDir m_tmp;
    ScopedEnv m_tmpEnv{"TMPDIR", QFile::encodeName(m_tmp.path())};
};

TEST_F(VideoDockInWindow, TheLoadedClipShowsItsFactsAndFillsTheStrip)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    ASSERT_TRUE(Dock()->isVisible());
    EXPECT_EQ(Dock()->windowTitle(),
              QCoreApplication::translate("HDRMainWindow", "Videoeinstellungen") + " - clip.mp4");
    EXPECT_EQ(Dock()->m_pResolutionLabel->text(), "Auflösung: 320 x 240 px");
    EXPECT_EQ(Dock()->m_pLengthLabel->text(), "Länge: 00:00:02.000  (25 fps)");
    EXPECT_EQ(Dock()->m_iLengthMs, 2000);
    EXPECT_EQ(Dock()->m_iFps, 25);
    EXPECT_FALSE(Dock()->m_pDstPlayButton->isEnabled());

    // The expected thumbnail size comes from the strip's thumbnail height and the 320 x 240 aspect
    // of the source, not from a fixed number.
    const QSize thumb = TimelineGeometry::ThumbnailSize(CTimelineLabel::ThumbnailHeight(), QSize(320, 240));
    ASSERT_GT(thumb.width(), 0);
    EXPECT_EQ(Timeline()->m_sizeThumbnail, thumb);
    EXPECT_FALSE(Timeline()->m_bDirty);
    EXPECT_EQ(Timeline()->m_iLengthMs, 2000);
    for (int slot = 0; slot < TimelineGeometry::kSlotCount; ++slot) {
        const QImage& image = Timeline()->m_aImages[size_t(slot)];
        // The active stage is passed as both arguments. Only the slots it marks active must hold a
        // real thumbnail that differs from the placeholder; every other slot must still be null.
        if (TimelineGeometry::IsSlotActive(Timeline()->m_iActiveStage, Timeline()->m_iActiveStage, slot)) {
            EXPECT_EQ(image.size(), thumb) << slot;
            EXPECT_NE(image, Timeline()->m_imgPlaceholder) << slot;
        } else {
            EXPECT_TRUE(image.isNull()) << slot;
        }
    }
    // The strip on screen shows the first thumbnail at the left edge.
    const QImage strip = Timeline()->pixmap().toImage();
    const int top = TimelineGeometry::ThumbnailTop(CTimelineLabel::StripHeight(), CTimelineLabel::ThumbnailHeight());
    // The thumbnail is converted to the pixmap's format first, so the comparison checks pixels and
    // not image formats.
    const QImage first = Timeline()->m_aImages[0].convertToFormat(strip.format());
    EXPECT_EQ(strip.copy(QRect(QPoint(0, top), thumb)), first);
    // Nothing of the strip stays behind in the private temporary folder.
    EXPECT_TRUE(QDir(Helper::PrivateTempFolder()).entryList({"*.png"}, QDir::Files).isEmpty());
}

TEST_F(VideoDockInWindow, PositionButtonsStepByFramesAndSeconds)
{
    const QString clip = TenSecondClip();
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    ASSERT_EQ(Dock()->m_iLengthMs, 10000);
    ASSERT_EQ(Dock()->m_iFps, 25);
    struct SCase
    {
        float start;
        // A pointer to a member of the dock, so one table can press a different button in each
        // case.
        GUI::CPushButton* CVideoDockWidget::*button;
        float expected;
    };
    // Traced on 250 frames over ten seconds: a frame step from 0 gives 0.004 and a second step
    // gives 0.1. A second step from 0.95 stops at 1.0, and a frame step back from 0.5 gives 0.496.
    // Center gives 0.5, end 1.0 and start 0.0.
    const SCase cases[] = {
        {0.0f, &CVideoDockWidget::m_pPosStepRightButton, 0.004f},
        {0.0f, &CVideoDockWidget::m_pPosRightButton, 0.1f},
        {0.95f, &CVideoDockWidget::m_pPosRightButton, 1.0f},
        {0.5f, &CVideoDockWidget::m_pPosStepLeftButton, 0.496f},
        {0.3f, &CVideoDockWidget::m_pPosCenterButton, 0.5f},
        {0.3f, &CVideoDockWidget::m_pPosEndButton, 1.0f},
        {0.3f, &CVideoDockWidget::m_pPosStartButton, 0.0f},
    };
    for (const SCase& c : cases) {
        {
            CoutCapture quiet;
            // The start position is set in its own scope, so the capture ends before the button is
            // pressed.
            Timeline()->SetPosRel(c.start);
        }
        // A disabled button ignores the press, so the case would pass or fail for the wrong
        // reason.
        ASSERT_TRUE((Dock()->*c.button)->isEnabled()) << c.start;
        Press(Dock()->*c.button);
        EXPECT_NEAR(Timeline()->m_fXPosRel, c.expected, 1e-5f) << c.start;
        const float p = Timeline()->m_fXPosRel;
        // The enable rule checked after each press: the backward buttons only above 0, Center only
        // away from 0.5, and the forward buttons only below 1.
        EXPECT_EQ(Dock()->m_pPosStartButton->isEnabled(), p > 0.0f) << c.start;
        EXPECT_EQ(Dock()->m_pPosLeftButton->isEnabled(), p > 0.0f) << c.start;
        EXPECT_EQ(Dock()->m_pPosStepLeftButton->isEnabled(), p > 0.0f) << c.start;
        EXPECT_EQ(Dock()->m_pPosCenterButton->isEnabled(), p != 0.5f) << c.start;
        EXPECT_EQ(Dock()->m_pPosStepRightButton->isEnabled(), p < 1.0f) << c.start;
        EXPECT_EQ(Dock()->m_pPosRightButton->isEnabled(), p < 1.0f) << c.start;
        EXPECT_EQ(Dock()->m_pPosEndButton->isEnabled(), p < 1.0f) << c.start;
        // The frame at the position is shown.
        EXPECT_EQ(MP_UI_GetVideoFrameIndex(), Helper::Round(25.0f * 10.0f * p)) << c.start;
    }
}

TEST_F(VideoDockInWindow, ARateAbove300IsNotShownAndStepsAsUnknown)
{
    // 500 fps for 0.2 s, a rate above 300 that the dock treats as unknown.
    const QString clip = MakeClip(m_work, "fast.mp4", "testsrc=duration=0.2:size=64x48:rate=500", QString(),
                                  {"-c:v", "libx264"});
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    ASSERT_EQ(Dock()->m_iLengthMs, 200);
    EXPECT_EQ(Dock()->m_iFps, 0);
    EXPECT_EQ(Dock()->m_pLengthLabel->text(), "Länge: 00:00:00.200");
    Press(Dock()->m_pPosStepRightButton);
    // With no known rate a frame step falls back to 1/29.97 s. Over 0.2 s that is 0.03337 / 0.2 ≈
    // 0.1668 of the length.
    EXPECT_NEAR(Timeline()->m_fXPosRel, (1.0f / 29.97f) / 0.2f, 1e-5f);
}

TEST_F(VideoDockInWindow, TheFrameAtThePositionBecomesTheMasterImage)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    {
        CoutCapture quiet;
        // Half of the 2 s clip is 1 s, which at 25 fps is frame 25.
        Timeline()->SetPosRel(0.5f);
    }
    // The window is disabled and frozen while the frame is extracted.
    std::vector<bool> enabledWhileRunning;
    CMovieHandling* movie = Dock()->movieHandling();
    // Records the window's enabled state each time the dock's ffmpeg process starts, so the state
    // is sampled while the extraction runs. The connection is dropped afterwards so later starts
    // are not counted.
    const QMetaObject::Connection watch = QObject::connect(
        movie->m_pFFmpeg->m_pProcess, &QProcess::started,
        [&] { enabledWhileRunning.push_back(m_window->isEnabled()); });
    // The minimum size is kept so the check can show that freezing the window does not leave a
    // changed minimum behind.
    const QSize minimumBefore = m_window->minimumSize();
    // -7 is an index no frame has. Finding 25 afterwards proves the extraction set it, and finding
    // -7 after the broken source proves nothing was set.
    MP_UI_SetVideoFrameIndex(-7);
    {
        CoutCapture quiet;
        Dock()->UpdateMainImage();
    }
    QObject::disconnect(watch);
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), 25);
    ASSERT_FALSE(enabledWhileRunning.empty());
    // No sample may be true, so every process start saw the window disabled.
    EXPECT_EQ(std::count(enabledWhileRunning.begin(), enabledWhileRunning.end(), true), 0);
    EXPECT_TRUE(m_window->isEnabled());
    EXPECT_EQ(m_window->minimumSize(), minimumBefore);
    // "1" second matches the position 0.5 of the 2 s clip.
    const std::vector<uint16_t> reference = ReferenceFrame(clip, "1", 320, 240);
    const double straight = MeanDifference8(MasterCopy(), reference);
    // Four 8-bit units of mean difference leave room for codec and colour conversion between the
    // two decodes.
    EXPECT_LT(straight, 4.0);

    // Mirrored by the toggle.
    Press(Dock()->m_pFlipXButton);
    EXPECT_TRUE(Dock()->m_DstDesc.m_bFlipX);
    EXPECT_TRUE(Dock()->m_pFlipXButton->isChecked());
    std::vector<uint16_t> mirrored = reference;
    MP_MT_FlipHorizontalRGB48(mirrored.data(), 320, 240);
    EXPECT_LT(MeanDifference8(MasterCopy(), mirrored), 4.0);
    // The unmirrored reference must differ by over 20 more than the straight match, so the pattern
    // is not symmetric enough to hide a flip.
    const double unmirrored = MeanDifference8(MasterCopy(), reference);
    EXPECT_GT(unmirrored, straight + 20.0);

    // A source that gives no frame leaves the image and gives the window back.
    const std::vector<uint16_t> before = MasterCopy();
    const QString notAVideo = m_work + "/broken.mp4";
    // A text file stands as the source, so ffmpeg can give no frame from it.
    Write(notAVideo, "not a video");
    Dock()->m_SrcDesc.m_strPath = notAVideo;
    MP_UI_SetVideoFrameIndex(-7);
    {
        CoutCapture quiet;
        Dock()->UpdateMainImage();
    }
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), -7);
    EXPECT_EQ(MasterCopy(), before);
    EXPECT_TRUE(m_window->isEnabled());
    EXPECT_EQ(m_window->minimumSize(), minimumBefore);
}

TEST_F(VideoDockInWindow, CodecChoiceRulesTheQualityAndForgetsTheResult)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    // A best quality and a result path are set first, so their reset by the codec change can be
    // seen.
    Dock()->m_DstDesc.SetQuality(CMovieHandling::SDstDesc::eBEST);
    Dock()->m_DstDesc.m_strPath = m_work + "/result";
    {
        CoutCapture quiet;
        // Index 1 is codec 1. Choosing it forces normal quality, clears the result path, and
        // disables the quality combo and the play button.
        Dock()->m_pCodecComboBox->setCurrentIndex(1);
    }
    EXPECT_EQ(Dock()->m_DstDesc.m_eCodec, CMovieHandling::SDstDesc::eCODEC1);
    EXPECT_EQ(Dock()->m_DstDesc.m_eQuality, CMovieHandling::SDstDesc::eNORMAL);
    EXPECT_TRUE(Dock()->m_DstDesc.m_strPath.isEmpty());
    EXPECT_FALSE(Dock()->m_pQualityComboBox->isEnabled());
    EXPECT_FALSE(Dock()->m_pDstPlayButton->isEnabled());
    {
        CoutCapture quiet;
        // Back on codec 0 the quality combo is enabled again and shows the normal entry at index
        // 2.
        Dock()->m_pCodecComboBox->setCurrentIndex(0);
    }
    EXPECT_TRUE(Dock()->m_pQualityComboBox->isEnabled());
    EXPECT_EQ(Dock()->m_pQualityComboBox->currentIndex(), 2);
    EXPECT_EQ(Dock()->m_pQualityComboBox->currentText(),
              QCoreApplication::translate("CVideoDockWidget", "Video Quality Normal"));
    // A cleared combo's -1 changes nothing.
    Dock()->m_DstDesc.m_strPath = m_work + "/result";
    {
        CoutCapture quiet;
        // -1 is the index a combo box reports when it is cleared. Each slot must ignore it and
        // keep the path and codec.
        Dock()->OnCodecSelected(-1);
        Dock()->OnQualitySelected(-1);
        Dock()->OnArtefactSelected(-1);
    }
    EXPECT_EQ(Dock()->m_DstDesc.m_strPath, m_work + "/result");
    EXPECT_EQ(Dock()->m_DstDesc.m_eCodec, CMovieHandling::SDstDesc::eCODEC0);
}

TEST_F(VideoDockInWindow, ProjectKeysAreWrittenAndLoadedBack)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    {
        CoutCapture quiet;
        Timeline()->SetPosRel(0.25f);
    }
    Timeline()->m_bFlipTimestamp = true;
    Dock()->m_DstDesc.SetCodec(CMovieHandling::SDstDesc::eCODEC1);
    Dock()->m_DstDesc.SetArtefact(CMovieHandling::SDstDesc::eSTRONG);
    const QString ini = m_work + "/project.ini";
    {
        QSettings settings(ini, QSettings::IniFormat);
        // m_work is passed as the second argument both here and to LoadProject.
        EXPECT_TRUE(Dock()->SaveProject(settings, m_work));
    }
    {
        QSettings written(ini, QSettings::IniFormat);
        // The dock writes under the group CVideoDockWidget with subgroups such as SrcDesc, DstDesc
        // and Timeline; QSettings reads the slashes as nesting.
        EXPECT_EQ(written.value("CVideoDockWidget/SrcDesc/m_strPath").toString(), clip);
        EXPECT_TRUE(written.childGroups().contains("CVideoDockWidget"));
        written.beginGroup("CVideoDockWidget");
        EXPECT_TRUE(written.childGroups().contains("DstDesc"));
        written.endGroup();
        EXPECT_NEAR(written.value("CVideoDockWidget/Timeline/m_fXPosRel").toDouble(), 0.25, 1e-6);
        EXPECT_TRUE(written.value("CVideoDockWidget/Timeline/m_bFlipTimestamp").toBool());
    }

    // A load resets first: the strip is emptied and the values come back.
    {
        CoutCapture quiet;
        // The reset comes first, and the other path is set after it, so the stored path seen later
        // can only come from LoadProject.
        Dock()->Reset();
        Dock()->m_SrcDesc.m_strPath = m_work + "/other.mp4";
        QSettings settings(ini, QSettings::IniFormat);
        Dock()->LoadProject(settings, m_work);
    }
    EXPECT_EQ(Dock()->m_SrcDesc.m_strPath, clip);
    EXPECT_EQ(Dock()->m_DstDesc.m_eCodec, CMovieHandling::SDstDesc::eCODEC1);
    EXPECT_EQ(Dock()->m_DstDesc.m_eArtefact, CMovieHandling::SDstDesc::eSTRONG);
    EXPECT_FLOAT_EQ(Timeline()->m_fXPosRel, 0.25f);
    EXPECT_TRUE(Timeline()->m_bFlipTimestamp);
    // The load does not refill the strip: the first thumbnail is still empty after the reset.
    EXPECT_TRUE(Timeline()->m_aImages[0].isNull());

    // The combo still shows codec 0: the next Update applies the loaded codec
    // through the combo's slot, which resets the quality and the result.
    Dock()->m_DstDesc.SetQuality(CMovieHandling::SDstDesc::eBEST);
    Dock()->m_DstDesc.m_strPath = m_work + "/result";
    ASSERT_EQ(Dock()->m_pCodecComboBox->currentIndex(), 0);
    {
        CoutCapture quiet;
        // Update moves the combo to the loaded codec 1. Its slot then runs as on a user's choice
        // and resets quality and result path.
        Dock()->Update();
    }
    EXPECT_EQ(Dock()->m_pCodecComboBox->currentIndex(), 1);
    EXPECT_EQ(Dock()->m_DstDesc.m_eQuality, CMovieHandling::SDstDesc::eNORMAL);
    EXPECT_TRUE(Dock()->m_DstDesc.m_strPath.isEmpty());
    EXPECT_FALSE(Dock()->m_pQualityComboBox->isEnabled());

    // Garbage in the group loads clamped or as defaults.
    {
        QSettings settings(ini, QSettings::IniFormat);
        // The strip position 7 is out of range and must load clamped to 1.0; the text "x" for the
        // codec must load as codec 0.
        settings.setValue("CVideoDockWidget/Timeline/m_fXPosRel", 7);
        settings.setValue("CVideoDockWidget/DstDesc/m_eCodec", "x");
        settings.setValue("CVideoDockWidget/Timeline/m_bFlipTimestamp", "x");
    }
    {
        CoutCapture quiet;
        QSettings settings(ini, QSettings::IniFormat);
        Dock()->LoadProject(settings, m_work);
        Dock()->Update();
    }
    EXPECT_FLOAT_EQ(Timeline()->m_fXPosRel, 1.0f);
    EXPECT_EQ(Dock()->m_DstDesc.m_eCodec, CMovieHandling::SDstDesc::eCODEC0);
    // At position 1.0 the End button is disabled, so the clamped value reached the buttons too.
    EXPECT_FALSE(Dock()->m_pPosEndButton->isEnabled());
}

TEST_F(VideoDockInWindow, MouseOnTheStripPicksPositionsAndShowsTheFrame)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    CTimelineLabel* strip = Timeline();
    // More than 10 pixels, so w/4, w-2 and w+40 fall at distinct places on the strip.
    const int w = strip->width();
    ASSERT_GT(w, 10);
    {
        CoutCapture quiet;
        strip->SetPosRel(0.5f);
        SendTimelineMouse(strip, QEvent::MouseButtonPress, 0, Qt::LeftButton);
    }
    EXPECT_FLOAT_EQ(strip->m_fXPosRel, 0.0f);
    EXPECT_TRUE(strip->m_bMousePressed);
    MP_UI_SetVideoFrameIndex(-7);
    {
        CoutCapture quiet;
        // The drag goes 40 pixels past the right edge and is clamped to the last pixel, (w-1)/w.
        // For a 400-pixel strip that is 0.9975, and the release extracts frame Round(25*2*0.9975)
        // = Round(49.875) = 50.
        SendTimelineMouse(strip, QEvent::MouseMove, w + 40, Qt::LeftButton);
        SendTimelineMouse(strip, QEvent::MouseButtonRelease, w + 40, Qt::NoButton);
    }
    const float last = float(w - 1) / float(w);
    EXPECT_FLOAT_EQ(strip->m_fXPosRel, last);
    EXPECT_FALSE(strip->m_bMousePressed);
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), Helper::Round(25.0f * 2.0f * last));

    // While a tool process runs, nothing moves the position or the stage and
    // a release extracts nothing.
    CMovieHandling* movie = Dock()->movieHandling();
    QProcess* process = movie->m_pFFmpeg->m_pProcess;
    // A 20 s sleep runs in the dock's own ffmpeg process object, so the dock reports a running
    // tool for the calls below.
    process->start(RealTool("sleep"), {"20"});
    ASSERT_TRUE(process->waitForStarted());
    ASSERT_TRUE(movie->IsRunning());
    MP_UI_SetVideoFrameIndex(-7);
    {
        CoutCapture quiet;
        strip->SetPosRel(0.3f);
        strip->SetImageActiveState(1);
        SendTimelineMouse(strip, QEvent::MouseButtonPress, w / 4, Qt::LeftButton);
        SendTimelineMouse(strip, QEvent::MouseButtonRelease, w / 4, Qt::NoButton);
    }
    EXPECT_FLOAT_EQ(strip->m_fXPosRel, last);
    EXPECT_EQ(strip->m_iActiveStage, 0);
    EXPECT_EQ(MP_UI_GetVideoFrameIndex(), -7);
    // The process is killed and waited for, so it does not outlive the test or block the
    // extractions of the side checks below.
    process->kill();
    process->waitForFinished();

    // The time label changes sides only near the edges.
    const auto sideAt = [&](float pos) {
        CoutCapture quiet;
        strip->SetPosRel(pos);
        strip->grab();
        return strip->m_bFlipTimestamp;
    };
    EXPECT_FALSE(sideAt(0.0f));
    EXPECT_FALSE(sideAt(0.5f));
    EXPECT_TRUE(sideAt(float(w - 2) / float(w)));
    EXPECT_TRUE(sideAt(0.5f));
    EXPECT_FALSE(sideAt(0.0f));
}

TEST_F(VideoDockInWindow, AnUnreadableThumbnailGetsThePlaceholderAtTheNextResize)
{
    const QString clip = MakeStandardClip(m_work, "clip.mp4");
    ASSERT_FALSE(clip.isEmpty());
    Load(clip);
    // From here on every extracted frame file holds text, not a picture.
    const QString tools = m_work + "/app";
    ASSERT_TRUE(QDir().mkpath(tools + "/FFmpeg"));
    // The fake ffmpeg loops over its arguments so that $last ends as the output file, then writes
    // text into it instead of a picture.
    ASSERT_TRUE(WriteTextFile(tools + "/FFmpeg/ffmpeg",
                              "#!/bin/sh\nfor last in \"$@\"; do :; done\nprintf 'not a png' > \"$last\"\n"));
    // The fake ffprobe hands every argument to the real ffprobe, so probing the clip still works.
    ASSERT_TRUE(WriteTextFile(tools + "/FFmpeg/ffprobe",
                              "#!/bin/sh\nexec '" + QFile::encodeName(RealTool("ffprobe")) + "' \"$@\"\n"));
    // Owner read and execute rights, so the shell scripts can run.
    for (const char* name : {"/FFmpeg/ffmpeg", "/FFmpeg/ffprobe"})
        QFile::setPermissions(tools + name, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    CBin::SetApplicationFolderForTest(tools);

    CTimelineLabel* strip = Timeline();
    // Slot 32 is emptied and the strip marked dirty, so the refresh must extract that thumbnail
    // again.
    strip->m_aImages[32] = QImage();
    strip->m_bDirty = true;
    {
        CoutCapture log;
        strip->Refresh(false);
        EXPECT_NE(log.Text().find("CTimelineLabel::UpdateImage(): Couldn't load image "), std::string::npos);
    }
    // A thumbnail that cannot be read leaves the slot empty and the strip still dirty, rather than
    // storing a broken image.
    EXPECT_TRUE(strip->m_aImages[32].isNull());
    EXPECT_TRUE(strip->m_bDirty);
    {
        CoutCapture quiet;
        // Shrinking the strip by 20 pixels makes it rebuild at the next event pass, and that
        // rebuild fills the unreadable slot with the placeholder and clears the dirty flag.
        strip->resize(strip->width() - 20, strip->height());
        QApplication::processEvents();
    }
    EXPECT_EQ(strip->m_aImages[32], strip->m_imgPlaceholder);
    EXPECT_FALSE(strip->m_bDirty);
    {
        CoutCapture quiet;
        strip->m_bDirty = true;
        // A further refresh with the fake tool keeps the placeholder instead of emptying the slot
        // again.
        strip->Refresh(false);
    }
    EXPECT_EQ(strip->m_aImages[32], strip->m_imgPlaceholder);
    // The dock stays usable.
    Press(Dock()->m_pPosCenterButton);
    EXPECT_FLOAT_EQ(strip->m_fXPosRel, 0.5f);
    {
        CoutCapture quiet;
        Dock()->Reset();
    }
    // Reset empties every slot, the placeholder included.
    EXPECT_TRUE(strip->m_aImages[32].isNull());
}

} // namespace video_dock_in_window_test
