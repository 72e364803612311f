// The commands that open the main window's sub-windows: the thumbnail pause
// around the modal ones, the compare dock and the plug-in mode's refusals.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/HDRBatchWindow.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPanoramaView.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/ModalRun.h"

#include <QAction>
#include <QTest>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace {
// Both the engine flag and the options window's checkbox are set together, so they never disagree
// during a command.
class SubWindowCommands : public MainRoadFixture
{
protected:
    HDRMainWindow& W() { return *m_window; }
    void AskBeforeDiscarding(bool on)
    {
        MP_UI_SetAskSaveProject(on ? 1 : 0);
        g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on);
    }
};

// A row of the batch table: the command is called through its member pointer and checked against
// the expectations stored beside it, with the refusal used only in filter plug-in mode.
struct SBatchCommand
{
    const char* name;
    void (HDRMainWindow::*command)();
    int browser;
    int fusion;
    const char* event;
    const char* refusal; // shown in filter plug-in mode
};

// The last two rows share one event and refusal text and differ only in the fusion mode.
const SBatchCommand kBatchCommands[] = {
    {"image-data browser", &HDRMainWindow::exposureSeriesBrowse, 1, 0, "0202_ImageBrowser",
     "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."},
    {"batch processing", &HDRMainWindow::batchProcessing, 0, 0, "0203_BatchProcessing",
     "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."},
    {"HDR 32-bit batch", &HDRMainWindow::batchProcessingHDR32, 0, 1, "0203_BatchProcessing",
     "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."},
};
} // namespace

// With an open series and no save question, each command opens the batch window in its row's
// modes, the series is already gone while it is open, the event is logged, and saving ends
// disabled.
TEST_F(SubWindowCommands, BatchCommandsOpenTheirModeAndLeaveAnEmptyProjectWithoutAChoice)
{
    for (const SBatchCommand& row : kBatchCommands) {
        SCOPED_TRACE(row.name);
        Open({Photo("Hafen.png")});
        ASSERT_NE(W().m_pExposureSeries, nullptr);
        HDRBatchWindow* batch = W().m_pBatchWindow;
        int browser = -1;
        int fusion = -1;
        bool seriesGoneWhileOpen = false;
        UsageEventRecorder usage;
        CoutCapture quiet;
        // The second lambda records the window's state while it is modal; RunWhileModal must
        // report that the window was reached.
        EXPECT_TRUE(RunWhileModal(batch, [&] { (W().*row.command)(); },
                                  [&] {
                                      browser = batch->browserMode();
                                      fusion = batch->fusionMode();
                                      seriesGoneWhileOpen = W().m_pExposureSeries == nullptr;
                                  }));
        EXPECT_EQ(browser, row.browser);
        EXPECT_EQ(fusion, row.fusion);
        EXPECT_TRUE(seriesGoneWhileOpen) << "the work was put away before the window opened";
        EXPECT_TRUE(usage.events.contains(row.event)) << usage.events.join(",").toStdString();
        EXPECT_EQ(W().m_pExposureSeries, nullptr);
        EXPECT_FALSE(W().saveProjectAct->isEnabled());
    }
}

// With saving enabled and the question on, answering Abbrechen to the single dialog aborts the
// command: the series stays the same object, the window never opens and no event is logged.
TEST_F(SubWindowCommands, ACancelledSaveQuestionLeavesTheSeriesAndTheBatchWindowUnopened)
{
    for (const SBatchCommand& row : kBatchCommands) {
        SCOPED_TRACE(row.name);
        Open({Photo("Markt.png")});
        CExposureSeries* series = W().m_pExposureSeries;
        W().saveProjectAct->setEnabled(true);
        AskBeforeDiscarding(true);
        UsageEventRecorder usage;
        DialogRecorder dialogs;
        // One answer is queued, and exactly one request is expected below.
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
        bool opened = false;
        {
            CoutCapture quiet;
            opened = RunWhileModal(W().m_pBatchWindow, [&] { (W().*row.command)(); });
        }
        // Switched off before the checks, so the next row starts without the question.
        AskBeforeDiscarding(false);
        EXPECT_EQ(dialogs.requests.size(), 1u);
        EXPECT_FALSE(opened);
        EXPECT_EQ(W().m_pExposureSeries, series);
        EXPECT_FALSE(usage.events.contains(row.event));
    }
}

// Files set while the browser mode is modal become the new series: one exposure whose path is the
// chosen photo.
TEST_F(SubWindowCommands, ChosenFilesOfTheBatchWindowOpenAsANewSeries)
{
    const QString photo = Photo("Brücke.png");
    HDRBatchWindow* batch = W().m_pBatchWindow;
    {
        CoutCapture quiet;
        EXPECT_TRUE(RunWhileModal(batch, [&] { W().exposureSeriesBrowse(); },
                                  [&] { batch->setFilesToOpenForTests({photo}); }));
    }
    ASSERT_NE(W().m_pExposureSeries, nullptr);
    ASSERT_EQ(W().m_pExposureSeries->m_vExposures.size(), 1u);
    EXPECT_EQ(W().m_pExposureSeries->m_vExposures[0]->GetFilePath(), photo);
}

// In filter plug-in mode each command shows exactly its refusal, opens nothing and logs no usage;
// the plug-in type is cleared at the end.
TEST_F(SubWindowCommands, InFilterPlugInModeTheBatchCommandsOnlyRefuse)
{
    W().m_strPluginType = "FILTER";
    for (const SBatchCommand& row : kBatchCommands) {
        SCOPED_TRACE(row.name);
        UsageEventRecorder usage;
        DialogRecorder dialogs;
        bool opened = false;
        {
            CoutCapture quiet;
            opened = RunWhileModal(W().m_pBatchWindow, [&] { (W().*row.command)(); });
        }
        EXPECT_FALSE(opened);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].text, row.refusal);
        EXPECT_TRUE(usage.events.isEmpty());
    }
    W().m_strPluginType.clear();
}

// Each modal window is opened once in stack view and once in series view; only in stack view must
// the thumbnail timer be stopped while it is open and later restarted at its own interval.
TEST_F(SubWindowCommands, ThumbnailsPauseWhileAModalWindowRunsInThePostProcessingView)
{
    struct Row
    {
        const char* name;
        std::function<QDialog*(HDRMainWindow&)> window;
        std::function<void(HDRMainWindow&)> command;
        const char* event;
    };
    const std::vector<Row> rows = {
        {"sequence player", [](HDRMainWindow& w) -> QDialog* { return w.m_pSequencePlayer; },
         [](HDRMainWindow& w) { w.sequencePlayerAct->setEnabled(true); w.sequencePlayerAct->trigger(); },
         "0206_SequencePlayer"},
        {"panorama viewer", [](HDRMainWindow& w) -> QDialog* { return w.m_pPanoramaWindow; },
         [](HDRMainWindow& w) { w.panoramaViewAct->setEnabled(true); w.panoramaViewAct->trigger(); },
         "0204_PanoramaViewer"},
        {"RAW module", [](HDRMainWindow& w) -> QDialog* { return w.m_pRawModule; },
         [](HDRMainWindow& w) {
             // Without the automatic undo point the RAW module opens directly.
             w.m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(false);
             w.rawModule();
         },
         "0401_RawModule"},
    };
    Open({Photo("Kirche.png")});
    QTimer& thumbnails = W().m_pPresetsDockWidget->m_PreviewTimer;
    for (const Row& row : rows) {
        for (const bool stackView : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (stackView ? ", stack view" : ", series view"));
            W().updateDockWidgets(stackView ? HDRMainWindow::ePRESETS : HDRMainWindow::eEXPOSURESERIES);
            ASSERT_EQ(W().postProcessingAct->isChecked(), stackView);
            // 100000 ms keeps the timer from firing during the test and lets a restart be told
            // apart by its interval.
            thumbnails.start(100000);
            bool runningWhileOpen = true;
            bool opened = false;
            bool seen = false;
            QDialog* dialog = row.window(W());
            // A window busy with a calculation ignores the close until it is done.
            std::function<void()> close = [&] {
                if (!seen) {
                    seen = true;
                    opened = dialog->isVisible();
                    runningWhileOpen = thumbnails.isActive();
                }
                dialog->reject();
                if (dialog->isVisible())
                    QTimer::singleShot(5, close);
            };
            // Queued before the command so that it runs inside the dialog's modal loop.
            QTimer::singleShot(0, close);
            UsageEventRecorder usage;
            {
                CoutCapture quiet;
                row.command(W());
            }
            EXPECT_TRUE(opened);
            EXPECT_EQ(usage.events, QStringList{row.event});
            EXPECT_EQ(runningWhileOpen, !stackView);
            // Recomputed afterwards: the timer was restarted at its own interval.
            EXPECT_EQ(thumbnails.interval() != 100000, stackView);
        }
    }
}

// Opening the RAW module creates the undo folder temp0 only when automatic undo is on, and a zoom
// changed while the module is open is put back afterwards.
TEST_F(SubWindowCommands, TheRawModuleStoresAnUndoPointFirstWhenAskedAndKeepsTheView)
{
    Open({Photo("Leuchtturm.png", 640, 480)});
    HDRImagePreview* preview = W().m_pImagePreview;
    const QString undoFolder = m_home.UserFolder() + "temp0";
    // The order false then true means the no-undo check runs before this test could have created
    // any undo folder.
    for (const bool autoUndo : {false, true}) {
        SCOPED_TRACE(autoUndo ? "automatic undo point" : "no undo point");
        W().m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(autoUndo);
        // A zoom of the user's own: the picture is no longer fitted (a fitted
        // one stays fitted, to the window as it is then).
        if (preview->fitButton()->isChecked())
            QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
        ASSERT_FALSE(preview->fitButton()->isChecked());
        // The zoom is read back after setting it, so the comparison uses the slider's own
        // rounding.
        preview->zoomSlider()->setValueFraction(0.25f);
        const float zoom = preview->zoomSlider()->valueFraction();
        bool undoPointWhileOpen = false;
        {
            CoutCapture quiet;
            // The undo point's progress window runs events before the window opens.
            EXPECT_TRUE(RunWhileModal(W().m_pRawModule, [&] { W().rawModule(); },
                                      [&] {
                                          undoPointWhileOpen = QDir(undoFolder).exists();
                                          // Moving the zoom to 0.75 while the module is open must
                                          // not survive its closing.
                                          preview->zoomSlider()->setValueFraction(0.75f);
                                      }));
        }
        EXPECT_EQ(undoPointWhileOpen, autoUndo);
        EXPECT_FLOAT_EQ(preview->zoomSlider()->valueFraction(), zoom);
    }
}

// Triggering the enabled action shows the compare dock and logs one event; closing the dock
// directly must uncheck the action.
TEST_F(SubWindowCommands, TheCompareWindowFollowsItsActionAndItsCloseUnchecksIt)
{
    Open({Photo("Bahnhof.png")});
    W().compareWindowAct->setEnabled(true);
    UsageEventRecorder usage;
    W().compareWindowAct->trigger();
    EXPECT_TRUE(W().m_pCompareDock->isVisible());
    EXPECT_EQ(usage.events, QStringList{"0207_CompareWindow"});
    W().m_pCompareDock->close();
    EXPECT_FALSE(W().m_pCompareDock->isVisible());
    EXPECT_FALSE(W().compareWindowAct->isChecked());
}

// Outside plug-in mode the history browser raises no dialog; with type FILTER it raises exactly
// one.
TEST_F(SubWindowCommands, TheHistoryBrowserOnlyRefusesInFilterPlugInMode)
{
    {
        // Scoped so this recorder is gone before the second one is made.
        DialogRecorder dialogs;
        W().historyShow();
        EXPECT_TRUE(dialogs.requests.empty());
    }
    W().m_strPluginType = "FILTER";
    DialogRecorder dialogs;
    W().historyShow();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    W().m_strPluginType.clear();
}

// The options window is rejected from a queued callback, once with m_bApplied false and once true;
// only the applied run may recompute, counted by resolution lines in the captured output.
TEST_F(SubWindowCommands, TheOptionsRecomputeOnlyWhenApplied)
{
    Open({Photo("Schloss.png")});
    W().updateDockWidgets(HDRMainWindow::ePOSTPROCESSING);
    ASSERT_TRUE(W().m_pPostProcessingDockWidget->isVisible());
    // The search restarts one character past each hit, so overlapping hits count: "aa" in "aaa"
    // gives 2.
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied" : "closed");
        QTimer::singleShot(0, [&] {
            W().m_pOptionsWindow->m_bApplied = apply;
            W().m_pOptionsWindow->reject();
        });
        CoutCapture out;
        W().propertiesAct->trigger();
        // Each run of the series' HDR calculation logs its resolution.
        const int runs = count(out.Text(), "Resolution (");
        if (apply) {
            EXPECT_GE(runs, 1) << out.Text();
        } else {
            EXPECT_EQ(runs, 0) << out.Text();
        }
    }
}
