// The main road, stage 1: a photograph opened into the working state, run
// through the selected preset's stack and shown processed.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/_QListWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDROperatorDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDRPreviewLabel.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <cstring>

namespace {
// Compares width times height times six bytes, three 16-bit channels per pixel; a 320 x 240 image
// compares 460,800 bytes, so both buffers must be at least that large.
bool SameBuffers(const uint16_t* a, const uint16_t* b, int width, int height)
{
    return std::memcmp(a, b, size_t(width) * size_t(height) * 6) == 0;
}
} // namespace

TEST_F(MainRoadFixture, AnOpenedPhotographIsProcessedByTheFattalPresetAndShown)
{
    const QString path = Photo("Abendlicht.jpg");
    ProgressRecorder progress;
    UsageEventRecorder usage;
    // The plain picture is converted the same way as the preview, so a processed preview can be
    // shown to differ from it.
    const QImage opened = PixmapImage(QPixmap::fromImage(QImage(path)));
    Open({path});

    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);

    // The post-processing view.
    EXPECT_TRUE(m_window->m_pExposureSeriesDock->isHidden());
    EXPECT_TRUE(m_window->m_pHDROperatorDock->isHidden());
    EXPECT_TRUE(m_window->m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(m_window->m_pPostProcessingDockWidget->isVisible());
    EXPECT_TRUE(m_window->m_pImagePreview->isVisible());

    // The working set of the tool bar, without "Video speichern...".
    const QList<QAction*> bar = m_window->toolBar->actions();
    // Each listed action must be on the tool bar, while the video save and project open actions
    // must not be.
    for (QAction* action : {m_window->newProjectAct, m_window->saveResultImageAct, m_window->saveProjectAct, m_window->postProcessingAct,
                            m_window->setUndoAct, m_window->timelineWindowAct, m_window->compareWindowAct,
                            m_window->showHistogramAct})
        EXPECT_TRUE(bar.contains(action)) << action->text().toStdString();
    EXPECT_FALSE(bar.contains(m_window->saveResultVideoAct));
    EXPECT_FALSE(bar.contains(m_window->openProjectAct));
    EXPECT_TRUE(m_window->postProcessingAct->isEnabled());
    EXPECT_TRUE(m_window->postProcessingAct->isChecked());
    for (QAction* action : {m_window->saveResultImageAct, m_window->printResultImageAct,
                            m_window->clipboardResultImageAct, m_window->showExifAct, m_window->showHistogramAct,
                            m_window->showFullscreenAct, m_window->showInfoAct, m_window->saveProjectAsAct})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Unlike the other result actions, the two send actions are expected to stay disabled even
    // after a result exists.
    EXPECT_FALSE(m_window->sendResultImageToAct->isEnabled());
    EXPECT_FALSE(m_window->sendResultImageToPelionAct->isEnabled());

    // The current stack is the selected preset's, which starts with Fattal.
    HDRPresetGroupBox* box = m_window->m_pPresetsDockWidget->selectedPresetGroupBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(m_window->m_pPostProcessing, nullptr);
    // The window's current stack is expected to be the same object as the selected box's, not an
    // equal copy.
    EXPECT_EQ(m_window->m_pPostProcessing, box->m_pPostProcessing);
    ASSERT_FALSE(m_window->m_pPostProcessing->operators().isEmpty());
    EXPECT_EQ(m_window->m_pPostProcessing->operators()[0].Kernel, "MP_calcPixelTMfattal");
    _QListWidget* list = m_window->m_pPostProcessingDockWidget->stackList();
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Tonemapping Fattal");

    // The result: the photograph's size, processed.
    int width = 0, height = 0, seriesWidth = 0, seriesHeight = 0;
    // Result and series must both be 320 by 240, the Photo default, and must differ byte for byte,
    // which shows the stack changed the pixels.
    const uint16_t* result = m_window->getResultImage(width, height);
    const uint16_t* series = m_window->getSeriesImage(seriesWidth, seriesHeight);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    ASSERT_EQ(seriesWidth, 320);
    ASSERT_EQ(seriesHeight, 240);
    EXPECT_FALSE(SameBuffers(result, series, width, height));

    // The preview shows it.
    const QPixmap shown = m_window->m_pImagePreview->label()->pixmap();
    EXPECT_EQ(shown.size(), QSize(320, 240));
    // The preview keeps the photograph's size but must not equal the plain picture.
    EXPECT_NE(PixmapImage(shown), opened);

    // Step 5 is expected to carry the post-processing message, and the jpg suffix to produce the
    // jpg format usage event.
    EXPECT_TRUE(HasMessage(progress, 5, "Berechne Post Processing"));
    EXPECT_TRUE(usage.events.contains("0051_Format_jpg"));
}

TEST_F(MainRoadFixture, TheFormatEventIdsFollowTheirTable)
{
    const struct
    {
        const char* path;
        const char* id;
    } cases[] = {
        {"/a/b.JPG", "0051_Format_jpg"},      {"/a/b.CR2", "0081_Format_RawCanon"},
        {"/a/b.tif32", "0054_Format_tif"},    {"/a/b.rwl", "0084_Format_RawLeica"},
        {"/a/b.raw", "0090_Format_RawPanasonic"}, {"/a/b.jpeg", "0051_Format_jpg"},
        {"/a/b.pict", "0063_Format_pict"},    {"/a/b.pic", "0064_Format_pic"},
        {"/a/b.xyz", "0099_Format_unknown"},  {"", "0099_Format_unknown"},
    };
    // The suffix decides the id regardless of case: JPG and jpeg both give the jpg id, and tif32
    // gives the tif one. pic and pict get different ids, so the whole suffix counts. An unknown
    // suffix or an empty path gives the unknown id.
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::formatEventId(c.path), QString(c.id)) << c.path;
}

TEST_F(MainRoadFixture, AFileThatIsNoImageIsReportedAndTheGoodOneOpens)
{
    const QString good = Photo("good.png", 64, 48);
    const QString notes = m_work + "/notes.txt";
    Write(notes, "no picture in here");
    ProgressRecorder progress;
    DialogRecorder dialogs;
    // The text file is expected to be reported by name through the progress messages, the good
    // image alone forms the series, and no dialog is raised.
    Open({good, notes});
    bool reported = false;
    for (const auto& [message, overall] : progress.Messages())
        reported = reported || message.strText == "notes.txt: Datei ist kein Bild";
    EXPECT_TRUE(reported);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures[0]->GetFileName(), QFileInfo(good).fileName());
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(MainRoadFixture, JunkOnlyOpensNothingAndATruncatedPngNeverCrashes)
{
    const QString junk = m_work + "/junk.jpg";
    Write(junk, QByteArray(300, 'x'));
    const QString full = Photo("whole.png", 64, 48);
    QByteArray bytes = Read(full);
    const QString truncated = m_work + "/truncated.png";
    Write(truncated, bytes.left(bytes.size() / 2));
    DialogRecorder dialogs;
    const QPixmap before = m_window->m_pImagePreview->label()->pixmap();
    // 300 bytes of 'x' with a jpg suffix are no image: nothing opens, the preview stays hidden,
    // and it keeps its old pixmap.
    Open({junk});
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_window->m_pImagePreview->isHidden());
    EXPECT_EQ(m_window->m_pImagePreview->label()->pixmap().cacheKey(), before.cacheKey());
    EXPECT_TRUE(dialogs.requests.empty());
    // The truncated file is the first half of a valid PNG and only has to be handled without
    // crashing.
    Open({truncated});
    SUCCEED(); // no crash; whether FreeImage keeps half a picture is its matter
}

// The whole road: a start with a photograph on the command line, the stack
// run, a result and a project saved, the project reopened, an undo point,
// one more change, and a close that asks, saves, cleans up and ends.
TEST_F(MainRoadFixture, FromTheCommandLineToAClosedWindow)
{
    const QString photo = Photo("Strasse.jpg");
    {
        CoutCapture quiet;
        m_window.reset();
        // The window is rebuilt with the photograph as its start path, which is expected to load
        // it, run the stack and leave a 320 by 240 result.
        m_window = std::make_unique<HDRMainWindow>(0, photo, "Linux Test");
    }
    m_window->show();
    HDRMainWindow& w = *m_window;
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_NE(w.m_pPostProcessing, nullptr);
    int width = 0, height = 0;
    ASSERT_NE(w.getResultImage(width, height), nullptr);
    EXPECT_EQ(QSize(width, height), QSize(320, 240));

    DialogRecorder dialogs;
    const QString result = m_work + "/Strasse_Ergebnis.jpg";
    const QString project = m_work + "/Strasse.zavaveRudizProject";
    {
        CoutCapture quiet;
        // Each save asks the file dialog, answered from the queue: first the result path, then a
        // project base name, which is expected to come back as a file with the project suffix.
        dialogs.QueuePath(result);
        w.saveResultImage();
        dialogs.QueuePath(m_work + "/Strasse");
        w.saveProjectAs();
    }
    ASSERT_TRUE(QFileInfo(result).isFile());
    ASSERT_TRUE(QFileInfo(project).isFile());
    {
        CoutCapture quiet;
        // Reopening the project and setting an undo point is expected to create temp0 in the user
        // folder, which the close must remove.
        w.openProject(project);
        w.setUndo();
    }
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_strProjectPath, project);
    ASSERT_TRUE(QDir(m_home.UserFolder() + "temp0").exists());

    // One more change: another HDR preset recomputes the series.
    {
        CoutCapture quiet;
        GUI::CComboBox* presets = w.m_pHDROperatorDock->presetComboBox();
        // Switching between the first two presets always changes the index, which is expected to
        // enable project save.
        presets->setCurrentIndex(presets->currentIndex() == 0 ? 1 : 0);
    }
    ASSERT_TRUE(w.saveProjectAct->isEnabled());

    // Asking on close is switched on and the auto-save box checked; the queued "Ja" answer
    // confirms saving when the window asks.
    MP_UI_SetAskSaveProject(1);
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    dialogs.requests.clear();
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Ja")));
    QEventLoop loop;
    bool closed = false;
    // close runs inside the event loop from a zero-delay timer; the 60-second timer exits with 1,
    // so a close that blocks fails the test instead of hanging it.
    QTimer::singleShot(0, [&] {
        CoutCapture quiet;
        closed = w.close();
        loop.exit(0);
    });
    QTimer::singleShot(60000, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0) << "the event loop returns";
    g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    MP_UI_SetAskSaveProject(0);

    EXPECT_TRUE(closed);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].label, "Projekt nicht gespeichert. Speichern?");
    EXPECT_FALSE(w.saveProjectAct->isEnabled()) << "the project was saved";
    EXPECT_TRUE(QFileInfo(project).isFile());
    EXPECT_FALSE(QDir(m_home.UserFolder() + "temp0").exists());
    const QSettings ini(m_home.UserFolder() + "window.ini", QSettings::IniFormat);
    // After the close the window's ini file is expected to hold exactly 11 keys.
    EXPECT_EQ(ini.allKeys().size(), 11);
}
