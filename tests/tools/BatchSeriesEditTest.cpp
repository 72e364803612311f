// The batch window's series list under the user's hands: the context menu of
// a series with real right clicks and keys, the bulk buttons, opening a series
// as a project, the previews after loading and after a preset change, and
// the threads when the window closes or the previews stop early.
#include "tests/tools/BatchWindowFixture.h"

#include "tests/common/ModalRun.h"

#include "tools/HDRBatchLoadThread.h"
#include "tools/HDRBatchPreviewsThread.h"

#include "engine/opencl/KernelRunObserver.h"
#include "model/series/CExposureBatch.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <set>
#include <string>

namespace {
// Kernel runs seen by the engine while the object lives.
class KernelRecorder
{
public:
    // Installs the observer on construction. The lock guards the name list because the callback
    // and the test's reads may run on different threads.
    KernelRecorder()
    {
        MP_SetKernelRunObserver([this](const SKernelRun& run) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_names.push_back(run.name);
        });
    }
    // Clears the observer with an empty function, so the callback never touches a destroyed
    // recorder.
    ~KernelRecorder() { MP_SetKernelRunObserver({}); }
    // Returns a copy taken under the lock, so callers can iterate while new runs arrive.
    std::vector<std::string> Names()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_names;
    }
    int Count(const std::string& name)
    {
        const std::vector<std::string> names = Names();
        return int(std::count(names.begin(), names.end(), name));
    }
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_names.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

// What a context menu offered: every entry's text, and the enabled ones.
struct SMenuSeen
{
    QStringList entries;
    QStringList enabled;
    // Stays false when no popup appeared within the click.
    bool shown = false;
};

// The kernel the series' HDR calculation runs on its preview.
const std::string kSeriesHDRKernel = "MP_calcPixelSharpen";

class BatchSeriesEdit : public BatchWindowFixture
{
protected:
    // A right click on `at` (a thumbnail, or the series box itself); the
    // entry named `choose` is taken with the keyboard, otherwise the menu is
    // closed with Escape.
    SMenuSeen RightClick(QWidget* at, const QString& choose = QString())
    {
        SMenuSeen seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The timer stops at once, so the menu is handled a single time even if it is still
            // open on the next tick.
            poll.stop();
            seen.shown = true;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                seen.entries << action->text();
                if (action->isEnabled())
                    seen.enabled << action->text();
                if (action->text() == choose)
                    chosen = action;
            }
            // An entry that is named but disabled is not taken. The menu is closed with Escape,
            // and the caller sees the entry missing from enabled.
            if (chosen && chosen->isEnabled()) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        poll.start();
        // The press, then the context menu request the platform sends for it.
        const QPoint position = at->rect().center();
        QTest::mousePress(at, Qt::RightButton, Qt::NoModifier, position);
        // The context-menu event is sent by hand between the press and the release, like the
        // request a platform sends for a right click.
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, at->mapToGlobal(position));
        QApplication::sendEvent(at, &request);
        QTest::mouseRelease(at, Qt::RightButton, Qt::NoModifier, position);
        // The timer is stopped again for the case where no menu ever opened.
        poll.stop();
        // The short wait lets the effects of the chosen entry run before the caller checks them.
        QTest::qWait(10);
        return seen;
    }
    // The series holding an image of this file name.
    HDRBatchExposureWidget* SeriesOf(const QString& fileName)
    {
        for (HDRBatchExposureWidget* widget : Series())
            for (CExposure* image : widget->series()->m_vExposures)
                if (image->GetFileName() == fileName)
                    return widget;
        return nullptr;
    }
    std::vector<HDRBatchExposureWidget*> SeriesOfSize(int count)
    {
        std::vector<HDRBatchExposureWidget*> list;
        for (HDRBatchExposureWidget* widget : Series())
            if (widget->imageCount() == count)
                list.push_back(widget);
        return list;
    }
    // Reads the number after ": " in the group title. For "Belichtungsreihen: 3" that is 3, and a
    // title without a count gives an empty section, which converts to 0.
    int TitleCount() { return B().m_pSeriesGroup->title().section(": ", 1).toInt(); }
    int ImagesInList()
    {
        int count = 0;
        for (HDRBatchExposureWidget* widget : Series())
            count += widget->imageCount();
        return count;
    }
    // A replaced pixmap has a new cache key, so comparing keys tells whether a preview was
    // recomputed.
    static qint64 PreviewKey(HDRBatchExposureWidget* widget) { return widget->previewLabel()->pixmap().cacheKey(); }
};
} // namespace

TEST_F(BatchSeriesEdit, TheContextMenuEditsTheList)
{
    Images(5);
    // Five images in pairs give series of 2, 2 and 1.
    Scan(2); // series of 2, 2 and 1
    ASSERT_EQ(SeriesSizes(), (std::vector<int>{2, 2, 1}));
    const QString move = "Bild in neue Reihe verschieben";
    const QString cut = "Bild ausschneiden";
    const QString paste = "Bild einfügen";
    const QString remove = "Bild entfernen";

    {
        SCOPED_TRACE("a right click on an inactive series checks it");
        HDRBatchExposureWidget* series = Series()[0];
        series->setChecked(false);
        const SMenuSeen seen = RightClick(series);
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(series->isChecked());
        // A right click on the box of an unchecked series checks it and offers all seven entries.
        EXPECT_EQ(seen.entries, (QStringList{"Als Projekt öffnen", "Belichtungsreihe deaktivieren",
                                             "Belichtungsreihe entfernen", move, cut, paste, remove}));
    }
    {
        SCOPED_TRACE("moving an image to a new series needs two images");
        HDRBatchExposureWidget* single = SeriesOfSize(1).front();
        EXPECT_FALSE(RightClick(single->thumbnail(0), move).enabled.contains(move));
        EXPECT_EQ(SeriesSizes(), (std::vector<int>{2, 2, 1}));
        HDRBatchExposureWidget* pair = SeriesOfSize(2).front();
        EXPECT_TRUE(RightClick(pair->thumbnail(1), move).enabled.contains(move));
        // Moving the second thumbnail splits one pair into two singles, so there are four series.
        EXPECT_EQ(SeriesSizes(), (std::vector<int>{2, 1, 1, 1}));
        EXPECT_EQ(TitleCount(), 4);
        ASSERT_TRUE(WaitUntilReady());
    }
    {
        SCOPED_TRACE("cutting greys the thumbnail, a second cut ungreys the first");
        HDRBatchExposureWidget* pair = SeriesOfSize(2).front();
        HDRBatchExposureWidget* single = SeriesOfSize(1).front();
        RightClick(pair->thumbnail(0), cut);
        EXPECT_FALSE(pair->thumbnail(0)->isEnabled());
        RightClick(single->thumbnail(0), cut);
        // Only one image can be cut at a time: a new cut re-enables the thumbnail of the previous
        // one.
        EXPECT_TRUE(pair->thumbnail(0)->isEnabled());
        EXPECT_FALSE(single->thumbnail(0)->isEnabled());
        // A series of one image takes no paste; the pair does.
        EXPECT_FALSE(RightClick(SeriesOfSize(1).back()).enabled.contains(paste));
        // Pasting the last image of a series takes that series out of the list.
        const QPointer<HDRBatchExposureWidget> emptied(single);
        EXPECT_TRUE(RightClick(pair, paste).enabled.contains(paste));
        // The pair takes the pasted image and grows to 3. The single that gave it up is taken out:
        // it is unchecked, holds no series, and is no longer counted in the title.
        EXPECT_EQ(SeriesSizes(), (std::vector<int>{3, 1, 1}));
        EXPECT_TRUE(emptied->takenOut());
        EXPECT_FALSE(emptied->isChecked());
        EXPECT_EQ(emptied->series(), nullptr);
        EXPECT_EQ(TitleCount(), 3);
        ASSERT_TRUE(WaitUntilReady());
    }
    {
        SCOPED_TRACE("deleting the last image takes its series out");
        HDRBatchExposureWidget* single = SeriesOfSize(1).front();
        RightClick(single->thumbnail(0), remove);
        EXPECT_TRUE(single->takenOut());
        EXPECT_EQ(SeriesSizes(), (std::vector<int>{3, 1}));
        EXPECT_EQ(TitleCount(), 2);
    }
    {
        SCOPED_TRACE("the bulk buttons");
        HDRBatchExposureWidget* taken = nullptr;
        // Taken-out widgets stay in m_vSeriesWidgets, so one is found there for the button checks.
        // The null test skips empty entries.
        for (HDRBatchExposureWidget* widget : B().m_vSeriesWidgets)
            if (widget && widget->takenOut())
                taken = widget;
        ASSERT_NE(taken, nullptr);
        QTest::mouseClick(B().m_pAllInactiveButton, Qt::LeftButton);
        for (HDRBatchExposureWidget* widget : B().m_vSeriesWidgets)
            EXPECT_FALSE(widget && widget->isChecked());
        QTest::mouseClick(B().m_pAllActiveButton, Qt::LeftButton);
        // All active checks even a taken-out widget, but it stays taken out and does not return to
        // the list.
        EXPECT_TRUE(taken->isChecked());
        EXPECT_TRUE(taken->takenOut());
        QTest::mouseClick(B().m_pOnePicSeriesButton, Qt::LeftButton);
        // The one-picture button removes the remaining single-image series.
        EXPECT_EQ(SeriesSizes(), (std::vector<int>{3}));
        EXPECT_EQ(TitleCount(), 1);
    }
    {
        SCOPED_TRACE("removing a series");
        RightClick(Series().front(), "Belichtungsreihe entfernen");
        EXPECT_TRUE(Series().empty());
        EXPECT_EQ(TitleCount(), 0);
    }
}

TEST_F(BatchSeriesEdit, APasteMovesTheImageAndRecomputesExactlyThoseTwoPreviews)
{
    Images(6);
    Scan(2);
    std::vector<HDRBatchExposureWidget*> list = Series();
    ASSERT_EQ(list.size(), 3u);
    // Keys are read before the edit. Only the source series and the target series should get new
    // previews.
    const qint64 untouched = PreviewKey(list[1]);
    const qint64 sourceKey = PreviewKey(list[0]);
    const qint64 targetKey = PreviewKey(list[2]);
    RightClick(list[0]->thumbnail(0), "Bild ausschneiden");
    RightClick(list[2], "Bild einfügen");
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(list[0]->imageCount(), 1);
    EXPECT_EQ(list[2]->imageCount(), 3);
    EXPECT_EQ(PreviewKey(list[1]), untouched);
    EXPECT_NE(PreviewKey(list[0]), sourceKey);
    EXPECT_NE(PreviewKey(list[2]), targetKey);
    EXPECT_EQ(B().m_pProgressBar->value(), B().m_pProgressBar->maximum());
}

TEST_F(BatchSeriesEdit, APasteTheTargetRefusesPutsTheImageBack)
{
    Images(6);
    Scan(3);
    ASSERT_EQ(SeriesSizes(), (std::vector<int>{3, 3}));
    std::vector<HDRBatchExposureWidget*> list = Series();
    const QString cutFile = list[0]->series()->m_vExposures[0]->GetFileName();
    RightClick(list[0]->thumbnail(0), "Bild ausschneiden");
    // The paste entry is enabled, but the target already holds the mode's 3 images and refuses the
    // image. The image returns to its own series, its thumbnail is enabled again, and the global
    // cut pointer is cleared.
    EXPECT_TRUE(RightClick(list[1], "Bild einfügen").enabled.contains("Bild einfügen"));
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(SeriesSizes(), (std::vector<int>{3, 3}));
    EXPECT_EQ(SeriesOf(cutFile), list[0]);
    EXPECT_TRUE(list[0]->thumbnail(0)->isEnabled());
    EXPECT_EQ(g_pBatchCutWidget, nullptr);
}

TEST_F(BatchSeriesEdit, WhileLoadingTheMenuOnlyDeactivates)
{
    Images(16);
    SelectMatchMode(1);
    PasteSource(m_source);
    ASSERT_TRUE(WaitFor([this] { return !Series().empty(); }));
    ASSERT_TRUE(B().m_bLoading);
    HDRBatchExposureWidget* first = Series().front();
    // While loading, the menu offers deactivation alone, and choosing it unchecks the series.
    const SMenuSeen seen = RightClick(first->thumbnail(0), "Belichtungsreihe deaktivieren");
    EXPECT_EQ(seen.entries, QStringList{"Belichtungsreihe deaktivieren"});
    EXPECT_FALSE(first->isChecked());
    // The hover zoom stays off as well.
    QTest::mouseMove(first->thumbnail(0));
    // The entered signal is also emitted directly, so the check does not depend on a synthetic
    // mouse move producing an enter event.
    emit first->thumbnail(0)->entered();
    EXPECT_FALSE(g_pBatchZoomLabel->isVisible());
    ASSERT_TRUE(WaitUntilReady());
}

TEST_F(BatchSeriesEdit, TheBrowserShowsNoDeactivationEntries)
{
    // In browser mode, series are not checkable, and the menu lacks both deactivation and series
    // removal.
    B().SetBrowserMode(1);
    Images(4);
    Scan(2);
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Bildersuche abgeschlossen");
    HDRBatchExposureWidget* series = Series().front();
    EXPECT_FALSE(series->isCheckable());
    EXPECT_EQ(RightClick(series->thumbnail(0)).entries,
              (QStringList{"Als Projekt öffnen", "Bild in neue Reihe verschieben", "Bild ausschneiden",
                           "Bild einfügen", "Bild entfernen"}));
}

TEST_F(BatchSeriesEdit, OpeningASeriesAsAProjectHandsItsFilesOverAndCloses)
{
    Images(2);
    Scan(2);
    ASSERT_EQ(SeriesSizes(), std::vector<int>{2});
    RightClick(Series().front(), "Als Projekt öffnen");
    // Choosing the entry hides the window. The files to open are collected without bitmaps.
    ASSERT_TRUE(WaitFor([this] { return !B().isVisible(); }, 2000));
    QStringList paths;
    for (const SExp& entry : B().m_vSeriesToOpen)
        paths << QFileInfo(entry.sPath).fileName();
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"IMG_0001.JPG", "IMG_0002.JPG"}));
    for (const SExp& entry : B().m_vSeriesToOpen)
        EXPECT_EQ(entry.pBitmap, nullptr);
}

TEST_F(BatchSeriesEdit, ThePreviewsAfterLoadingAndAfterAPresetChange)
{
    Images(3);
    Scan(1);
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Belichtungsreihen anpassen oder Berechnung starten");
    EXPECT_EQ(B().m_pProgressBar->value(), B().m_pProgressBar->maximum());
    for (HDRBatchExposureWidget* widget : Series())
        EXPECT_FALSE(widget->previewLabel()->pixmap().isNull());

    ASSERT_GE(B().m_pPPPresetCombo->count(), 2);
    {
        SCOPED_TRACE("another post-processing preset runs only the preset");
        KernelRecorder kernels;
        // Either index works, as long as it differs from the current preset.
        const int index = B().m_pPPPresetCombo->currentIndex() == 0 ? 1 : 0;
        B().m_pPPPresetCombo->setCurrentIndex(index);
        ASSERT_TRUE(WaitUntilReady());
        EXPECT_EQ(g_iBatchPresetIndex, B().m_pPPPresetCombo->itemData(index).toInt());
        // A post-processing change reuses the HDR results: the series kernel does not run, but at
        // least one kernel of the chosen preset's operators does.
        EXPECT_EQ(kernels.Count(kSeriesHDRKernel), 0);
        std::set<std::string> presetKernels;
        const HDRPresetGroupBox* box = B().m_pPresetsDock->presetGroupBox(g_iBatchPresetIndex);
        for (const SPPOperator& entry : box->m_pPostProcessing->operators())
            presetKernels.insert(entry.Kernel.toStdString());
        int fromPreset = 0;
        for (const std::string& name : kernels.Names())
            fromPreset += presetKernels.count(name) ? 1 : 0;
        EXPECT_GT(fromPreset, 0);
    }
    {
        SCOPED_TRACE("another HDR preset recomputes the HDR results too");
        ASSERT_GE(B().m_pHDRPresetCombo->count(), 2);
        KernelRecorder kernels;
        const int index = B().m_pHDRPresetCombo->currentIndex() == 0 ? 1 : 0;
        B().m_pHDRPresetCombo->setCurrentIndex(index);
        ASSERT_TRUE(WaitUntilReady());
        // An HDR preset change recomputes each of the three series once, and the operator dock
        // follows the chosen preset.
        EXPECT_EQ(kernels.Count(kSeriesHDRKernel), 3);
        EXPECT_EQ(B().m_pOperatorDock->presetComboBox()->currentText(), B().m_pHDRPresetCombo->currentText());
    }
}

TEST_F(BatchSeriesEdit, StoppedPreviewsLeaveNoStaleCallToCompute)
{
    Images(10);
    Scan(1);
    // Every preview again, stopped (as a run or a rescan stops them) right
    // after one preview, when the thread has queued the calls of the others.
    // The first preview's step of the progress bar is the moment: connected
    // before the thread starts, so no call it queues can pass unseen.
    std::unique_ptr<KernelRecorder> kernels;
    bool stopped = false;
    const QMetaObject::Connection firstPreview =
        QObject::connect(B().m_pProgressBar, &QProgressBar::valueChanged, &B(), [&](int) {
            if (stopped || !B().m_pPreviewsThread)
                return;
            stopped = true;
            // The 50 ms sleep gives the preview thread time to queue its calls before the stop.
            // The recorder starts only afterwards, so it counts only kernel runs that happen after
            // stopPreviews.
            QThread::msleep(50);
            kernels = std::make_unique<KernelRecorder>();
            B().stopPreviews();
        });
    B().startPreviews(-1, -1, true);
    ASSERT_NE(B().m_pPreviewsThread, nullptr);
    ASSERT_TRUE(WaitFor([&] { return stopped; }));
    QObject::disconnect(firstPreview);
    // stopPreviews clears the thread pointer before returning. The 200 ms wait lets any queued
    // call run, and none may start a kernel.
    EXPECT_EQ(B().m_pPreviewsThread, nullptr);
    QTest::qWait(200);
    EXPECT_EQ(kernels->Names().size(), 0u);
    EXPECT_FALSE(B().m_bPreviewsDone);
}

TEST_F(BatchSeriesEdit, ClosingTheWindowStopsEveryThread)
{
    Images(24);
    {
        SCOPED_TRACE("while loading");
        SelectMatchMode(1);
        PasteSource(m_source);
        ASSERT_TRUE(WaitFor([this] { return Series().size() >= 2; }));
        ASSERT_TRUE(B().m_bLoading);
        std::vector<QPointer<HDRBatchLoadThread>> threads(B().m_vLoadThreads.begin(), B().m_vLoadThreads.end());
        // Closing while loading deletes every load thread and empties the widget list before close
        // returns.
        B().close();
        for (const QPointer<HDRBatchLoadThread>& thread : threads)
            EXPECT_TRUE(thread.isNull());
        EXPECT_TRUE(B().m_vSeriesWidgets.isEmpty());
    }
    {
        SCOPED_TRACE("while the previews run");
        B().show();
        Scan(1);
        B().startPreviews(-1, -1, true);
        // The test waits until more than 80 % of the previews are done. With a maximum of 24, that
        // means a value above int(19.2) = 19.
        const int threshold = int(float(B().m_pProgressBar->maximum()) * 0.8f);
        ASSERT_TRUE(WaitFor([&] { return B().m_pProgressBar->value() > threshold; }));
        const QPointer<HDRBatchPreviewsThread> previews(B().m_pPreviewsThread);
        KernelRecorder kernels;
        B().close();
        EXPECT_EQ(B().m_pPreviewsThread, nullptr);
        QTest::qWait(100);
        // After a short wait, the preview thread object is gone, and no kernel ran after the
        // close.
        EXPECT_TRUE(previews.isNull());
        EXPECT_EQ(kernels.Names().size(), 0u);
    }
}

TEST_F(BatchSeriesEdit, TheMainWindowOpensTheSeriesChosenInTheBrowser)
{
    Images(2);
    // The fixture's window is closed first, so exposureSeriesBrowse can show it modally while the
    // lambda drives it.
    B().reject();
    bool ready = false;
    const bool opened = RunWhileModal(
        &B(), [this] { m_window->exposureSeriesBrowse(); },
        [&] {
            SelectMatchMode(2);
            PasteSource(m_source);
            ready = WaitUntilReady();
            if (ready && Series().size() == 1)
                emit Series().front()->previewLabel()->SigDoubleClicked();
            WaitFor([this] { return !B().isVisible(); }, 2000);
        });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ready);
    EXPECT_EQ(B().m_vSeriesToOpen.size(), 2);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_FALSE(m_window->m_pExposureSeries->m_vExposures.empty());
    // The main window now holds the series, and its first image comes from the source folder.
    EXPECT_TRUE(m_window->m_pExposureSeries->m_vExposures.front()->GetFilePath().startsWith(m_source));
}

TEST_F(BatchSeriesEdit, HoveringAThumbnailShowsItEnlargedAboveIt)
{
    Images(2);
    Scan(2);
    HDRBatchExposureWidget* series = Series().front();
    _HDRExposureLabel* thumbnail = series->thumbnail(1);
    ASSERT_FALSE(thumbnail->pixmap().isNull());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), thumbnail->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(thumbnail, &enter);
    ASSERT_TRUE(g_pBatchZoomLabel->isVisible());
    EXPECT_EQ(g_pBatchZoomSource, thumbnail);
    EXPECT_EQ(g_pBatchZoomLabel->size(), thumbnail->pixmap().size());
    const QPoint global = thumbnail->mapToGlobal(QPoint(0, 0));
    // The zoom is centred over the thumbnail, 10 pixels above it. For example, with the thumbnail
    // at global x 50 and 100 wide and a zoom 160 wide, x = 50 + 50 − 80 = 20.
    EXPECT_EQ(g_pBatchZoomLabel->pos(),
              QPoint(global.x() + thumbnail->width() / 2 - g_pBatchZoomLabel->width() / 2,
                     global.y() - g_pBatchZoomLabel->height() - 10));
    // Leaving another label changes nothing; leaving this one hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(series->thumbnail(0), &leave);
    EXPECT_TRUE(g_pBatchZoomLabel->isVisible());
    // Only leaving the thumbnail that opened the zoom hides it and clears its source.
    QApplication::sendEvent(thumbnail, &leave);
    EXPECT_FALSE(g_pBatchZoomLabel->isVisible());
    EXPECT_EQ(g_pBatchZoomSource, nullptr);
}

TEST_F(BatchSeriesEdit, ASecondFolderAddsItsImagesAndThePreviewsWaitForItsLoading)
{
    Images(3);
    Scan(1);
    const QString second = m_home.Path() + "/second";
    ASSERT_TRUE(QDir().mkpath(second));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(WriteBatchGreyImage(second + QString("/DSC_%1.JPG").arg(i), 200, 150, 128));
    B().startPreviews(-1, -1, true);
    PasteSource(second);
    ASSERT_TRUE(B().m_bLoading);
    bool doneWhileLoading = false;
    ASSERT_TRUE(WaitFor([&] {
        // The flag records whether previews were ever marked done while the second folder was
        // still loading. They must wait for it.
        doneWhileLoading = doneWhileLoading || (B().m_bLoading && B().m_bPreviewsDone);
        return !B().m_bLoading && B().m_bPreviewsDone;
    }));
    EXPECT_FALSE(doneWhileLoading);
    // The three first series stay, and eight new ones follow: 3 + 8 = 11.
    EXPECT_EQ(Series().size(), 11u);
    EXPECT_EQ(B().m_pSeriesGroup->title(), "Belichtungsreihen: 11");
    EXPECT_EQ(B().m_pStatusLabel->text().toStdString(), "Belichtungsreihen anpassen oder Berechnung starten");
}

TEST_F(BatchSeriesEdit, AWindowDeletedWhileItLoadsWaitsForItsThreads)
{
    Images(16);
    QLabel* zoom = g_pBatchZoomLabel;
    std::vector<QPointer<HDRBatchLoadThread>> threads;
    {
        HDRBatchWindow window(m_window.get(), m_window->m_pHDROperatorDock, m_window->m_pPresetsDockWidget);
        window.show();
        window.m_pMatchModeCombo->setCurrentIndex(window.m_pMatchModeCombo->findData(1));
        window.m_pSourcePathEdit->setText(m_source);
        ASSERT_TRUE(WaitFor([&] { return window.m_vSeriesWidgets.size() >= 2; }));
        ASSERT_TRUE(window.m_bLoading);
        threads.assign(window.m_vLoadThreads.begin(), window.m_vLoadThreads.end());
        window.hide();
    }
    // The global zoom pointer is set back to the label saved before the local window existed, for
    // the fixture's window that remains.
    g_pBatchZoomLabel = zoom;
    for (const QPointer<HDRBatchLoadThread>& thread : threads)
        EXPECT_TRUE(thread.isNull());
    EXPECT_EQ(g_pBatchCutWidget, nullptr);
    // The short wait lets any deferred deletions from the destroyed window run before the fixture
    // tears down.
    QTest::qWait(50);
}
