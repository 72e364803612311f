// The batch window in its three modes, opened by the main window's commands:
// the remembered target formats, what each mode shows, the series area's
// height, what a use changes and how every close path puts it back, the
// preset lists, the defaults and the sizes per screen class.
#include "tests/mainwindow/MainRoadFixture.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/ModalRun.h"

#include "app/HDRLastSettings.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tools/HDRBatchLoadThread.h"
#include "tools/HDRBatchWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

namespace {
using Command = void (HDRMainWindow::*)();

// Counts every place where line starts in text, overlaps included, because each search resumes one
// character after the last hit rather than after its end: CountOf("aaa", "aa") is 2. The tests
// below use it to count how often a trace line was printed.
int CountOf(const std::string& text, const std::string& line)
{
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

// Test fixture for the batch window that the main window already owns. W and B reach both windows,
// Use runs one modal opening, and Stored and Extensions read back what the window kept.
class BatchWindow : public MainRoadFixture
{
protected:
    HDRMainWindow& W() { return *m_window; }
    HDRBatchWindow& B() { return *m_window->m_pBatchWindow; }

    // One use of the window through a main-window command; `during` runs
    // while it is open. Returns what the use printed.
    std::string Use(Command command, const std::function<void(HDRBatchWindow&)>& during = {})
    {
        // The printed text is copied out inside the inner block, while the capture still exists,
        // so the returned string holds everything printed by the command and by during.
        std::string text;
        bool opened = false;
        {
            CoutCapture capture;
            // The command is called through the member pointer on the main window, so each test
            // opens the batch window the same way a menu command would. The third callable runs
            // while the window is modal.
            opened = RunWhileModal(
                &B(), [&] { (W().*command)(); },
                [&] {
                    // during defaults to an empty std::function, and calling an empty one throws
                    // std::bad_function_call, so it is only invoked when a caller gave one.
                    if (during)
                        during(B());
                });
            text = capture.Text();
        }
        // Both checks are non-fatal. A during that does not close the window is reported here, but
        // the test goes on with whatever state the window was left in.
        EXPECT_TRUE(opened);
        EXPECT_FALSE(B().isVisible());
        return text;
    }
    // Each call opens the settings file at the window's own save-format path in INI form. A
    // missing file or key yields an invalid QVariant, which never equals QVariant(n), while
    // toInt() on it gives 0.
    static QVariant Stored(const char* key)
    {
        return QSettings(HDRBatchWindow::SaveFormatFilePath(), QSettings::IniFormat).value(key);
    }
    // Collects the item data, not the visible texts, in item order, so a comparison checks both
    // the set of extensions and their positions.
    static QStringList Extensions(const QComboBox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemData(i).toString();
        return list;
    }
};

// A second window of the class for the checks that need a fresh one; the
// hover label of the main window's batch window is kept aside meanwhile.
class SecondBatchWindow
{
public:
    // The global hover label is read before the new window is built, so it is saved before
    // anything the construction might do to it.
    explicit SecondBatchWindow(HDRMainWindow& w) : m_saved(g_pBatchZoomLabel)
    {
        // Built with the main window as Qt parent and with its operator and presets docks. The
        // unique_ptr deletes the window before the parent would.
        m_window = std::make_unique<HDRBatchWindow>(&w, w.m_pHDROperatorDock, w.m_pPresetsDockWidget);
    }
    // The window is destroyed first and the label restored after, so whatever the destruction
    // writes to g_pBatchZoomLabel is overwritten by the saved pointer.
    ~SecondBatchWindow()
    {
        m_window.reset();
        g_pBatchZoomLabel = m_saved;
    }
    HDRBatchWindow* operator->() { return m_window.get(); }

private:
    QLabel* m_saved;
    std::unique_ptr<HDRBatchWindow> m_window;
};
} // namespace

// The two modes keep separate keys, saveformat_pp for batch processing and saveformat_fusion for
// the 32-bit use, in one file that must not exist yet in the fresh home.
TEST_F(BatchWindow, FormatsAreRememberedPerModeInTheirFile)
{
    const QString file = HDRBatchWindow::SaveFormatFilePath();
    ASSERT_FALSE(QFile::exists(file));
    QString shown;
    Use(&HDRMainWindow::batchProcessing, [&](HDRBatchWindow& b) { shown = b.m_pFormatCombo->currentText(); });
    EXPECT_EQ(shown, "Jpeg 8-Bit (*.jpg)");
    // Index 1 of the batch list is ".jpg", so the default shown above is also the value written on
    // the first show.
    EXPECT_EQ(Stored("saveformat_pp"), QVariant(1)) << "the refill on showing stores its default";
    Use(&HDRMainWindow::batchProcessingHDR32, [&](HDRBatchWindow& b) { shown = b.m_pFormatCombo->currentText(); });
    EXPECT_EQ(shown, "Radiance RGBE (*.hdr)");
    // The defaults may store the index they just read, never another.
    EXPECT_EQ(Stored("saveformat_fusion").toInt(), 0);
    EXPECT_EQ(Stored("saveformat_pp"), QVariant(1));

    // Index 3 of the batch list is ".png". The change is printed as "index: 3", and later it is
    // the text shown on the next use and in a new window.
    std::string printed = Use(&HDRMainWindow::batchProcessing,
                              [](HDRBatchWindow& b) { b.m_pFormatCombo->setCurrentIndex(3); });
    EXPECT_NE(printed.find("index: 3\n"), std::string::npos) << printed;
    // Choosing index 1 in the 32-bit use writes only the fusion key, so the batch key keeps 3.
    Use(&HDRMainWindow::batchProcessingHDR32, [](HDRBatchWindow& b) { b.m_pFormatCombo->setCurrentIndex(1); });
    EXPECT_EQ(Stored("saveformat_pp"), QVariant(3));
    EXPECT_EQ(Stored("saveformat_fusion"), QVariant(1));

    Use(&HDRMainWindow::batchProcessing, [&](HDRBatchWindow& b) { shown = b.m_pFormatCombo->currentText(); });
    EXPECT_EQ(shown, "PNG 16-Bit (*.png)");
    // Silences the printing of the remaining steps until the end of the test.
    CoutCapture quiet;
    SecondBatchWindow fresh(W());
    EXPECT_EQ(fresh->m_pFormatCombo->currentText(), "PNG 16-Bit (*.png)");
    // After switching a fresh window to fusion mode, the refill reads the fusion key, 1, which is
    // ".exr" in the list of four.
    fresh->SetFusionMode(1);
    fresh->FillFormatCombo();
    EXPECT_EQ(fresh->m_pFormatCombo->currentText(), "Open EXR (*.exr)");
}

TEST_F(BatchWindow, TheTwoFormatListsCarryTheirExtensions)
{
    CoutCapture quiet;
    B().SetFusionMode(0);
    B().FillFormatCombo();
    // The batch list has five entries and the fusion list four. The defaults (1 and 0) and the
    // stored indices in the other tests refer to these positions.
    EXPECT_EQ(Extensions(B().m_pFormatCombo), QStringList({".tif", ".jpg", ".tiff", ".png", ".jp2"}));
    B().SetFusionMode(1);
    B().FillFormatCombo();
    EXPECT_EQ(Extensions(B().m_pFormatCombo), QStringList({".hdr", ".exr", ".tif32", ".pfm"}));
}

TEST_F(BatchWindow, ADamagedFormatFileNeverBreaksTheList)
{
    // content null means no file is written. index is the combo's expected current index, -1 for
    // no choice. rewritten means the mode's key must end up holding index.
    struct Case
    {
        const char* name;
        QByteArray content; // none: no file
        int fusion;
        int index;
        bool rewritten;
    };
    // Missing files, missing keys and unreadable content fall back to the default 1 and write it.
    // A non-numeric value gives 0 and an out-of-range one gives -1, and neither case writes
    // anything.
    const Case cases[] = {
        {"no file", QByteArray(), 0, 1, true},
        {"no key", "[General]\nother=4\n", 0, 1, true},
        {"junk", QByteArray("\x01\xff\x00[[=\n==\xfe", 10), 0, 1, true},
        {"no number", "[General]\nsaveformat_pp=abc\n", 0, 0, false},
        {"index 99", "[General]\nsaveformat_pp=99\n", 0, -1, false},
        {"index -1", "[General]\nsaveformat_pp=-1\n", 0, -1, false},
        {"fusion 99", "[General]\nsaveformat_fusion=99\n", 1, -1, false},
        {"fusion no key", "[General]\nsaveformat_pp=2\n", 1, 0, false},
    };
    const QString file = HDRBatchWindow::SaveFormatFilePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before every case so that no case sees what the previous one stored.
        QFile::remove(file);
        if (!c.content.isNull())
            Write(file, c.content);
        B().SetFusionMode(c.fusion);
        std::string printed;
        {
            CoutCapture capture;
            B().FillFormatCombo();
            printed = capture.Text();
        }
        EXPECT_EQ(B().m_pFormatCombo->currentIndex(), c.index);
        if (c.index == -1) {
            EXPECT_NE(printed.find("index: -1\n"), std::string::npos) << printed;
        }
        // Three outcomes: the key holds the chosen index, no file was created, or the file is byte
        // for byte what was written.
        if (c.rewritten)
            EXPECT_EQ(Stored(c.fusion ? "saveformat_fusion" : "saveformat_pp"), QVariant(c.index));
        else if (c.content.isNull())
            EXPECT_FALSE(QFile::exists(file));
        else
            EXPECT_EQ(Read(file), c.content) << "nothing stored";
    }
}

TEST_F(BatchWindow, EachModeShowsItsOwnControls)
{
    // sourceWidth is the source field's width in pixels. browser is whether only the browser
    // controls show, and postProcessing whether the post-processing preset row shows.
    struct Row
    {
        const char* name;
        Command command;
        const char* title;
        int sourceWidth;
        bool browser;
        bool postProcessing;
    };
    // The batch use after the 32-bit one shows the post-processing row again.
    const Row rows[] = {
        {"browser", &HDRMainWindow::exposureSeriesBrowse, "Bilddaten-Browser", 627, true, false},
        {"HDR 32-bit batch", &HDRMainWindow::batchProcessingHDR32, "Stapelverarbeitung", 200, false, false},
        {"batch processing", &HDRMainWindow::batchProcessing, "Stapelverarbeitung", 200, false, true},
    };
    // The rows run in order through three uses, so the last row also checks that the row hidden in
    // the 32-bit use returns.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Use(row.command, [&](HDRBatchWindow& b) {
            EXPECT_EQ(b.windowTitle(), row.title);
            EXPECT_EQ(b.m_pSourcePathEdit->width(), row.sourceWidth);
            EXPECT_EQ(b.m_pCloseBrowserButton->isVisible(), row.browser);
            EXPECT_EQ(b.m_pCloseBrowserButton->text(), "Batchbutton Beenden");
            // All of these follow the mode the same way: shown in both batch uses, hidden in the
            // browser.
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{b.m_pProcessingGroup, b.m_pOutputGroup, b.m_pAllActiveButton,
                                                 b.m_pAllInactiveButton, b.m_pOnePicSeriesButton, b.m_pDefaultButton,
                                                 b.m_pCancelButton, b.m_pStartButton})
                EXPECT_EQ(widget->isVisible(), !row.browser) << widget->metaObject()->className();
            EXPECT_TRUE(b.m_pStatusLabel->isVisible());
            EXPECT_TRUE(b.m_pProgressBar->isVisible());
            // The progress bar is visible in every mode but stays disabled while nothing loads.
            EXPECT_FALSE(b.m_pProgressBar->isEnabled());
            EXPECT_EQ(b.m_pPPPresetLabel->isVisible(), row.postProcessing);
            EXPECT_EQ(b.m_pPPPresetLabel->text(), "PP Voreinstellung ZAVAVERudiz:");
            EXPECT_EQ(b.m_pPPPresetCombo->isVisible(), row.postProcessing);
            // Hidden in every use: the resort rows and the two switches.
            for (QWidget* widget : std::initializer_list<QWidget*>{
                     b.m_pResortCheckBox, b.m_pNameMaskEdit, b.m_pDeleteOriginalsCheckBox, b.m_pSubfolderCheckBox,
                     b.m_pPanoramaCheckBox, b.m_pOptimizerCheckBox})
                EXPECT_FALSE(widget->isVisible());
            EXPECT_EQ(b.m_pFormatCombo->isVisible(), !row.browser);
        });
    }
}

TEST_F(BatchWindow, TheSeriesAreaFollowsTheMainWindowsHeight)
{
    // A small screen: the docks' own minimum would keep the window taller.
    W().setMinimumSize(100, 100);
    // The height is asserted because every expected area height below depends on the main window
    // being exactly 500 high.
    W().resize(1200, 500);
    ASSERT_EQ(W().geometry().height(), 500);
    struct Case
    {
        int screenWidth;
        int browser;
        int height;
    };
    // At 1920 the browser area is 145 taller than the batch one (265 against 120). At 3840 the gap
    // is the same 145 (165 against 20), with both values 100 lower than at 1920.
    const Case cases[] = {{1920, 0, 120}, {1920, 1, 265}, {3840, 0, 20}, {3840, 1, 165}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + (c.browser ? " browser" : " batch"));
        // The screen class is set before switching the mode, and the height is read right after
        // the switch.
        m_screen.Set(c.screenWidth);
        B().SetBrowserMode(c.browser);
        EXPECT_EQ(B().m_pSeriesScrollArea->height(), c.height);
    }
    // Back at 1920 and a 1000-high window, the areas grow to 560 for batch and 680 for the
    // browser.
    m_screen.Set(1920);
    W().resize(1200, 1000);
    ASSERT_EQ(W().geometry().height(), 1000);
    B().SetBrowserMode(0);
    EXPECT_EQ(B().m_pSeriesScrollArea->height(), 560);
    B().SetBrowserMode(1);
    EXPECT_EQ(B().m_pSeriesScrollArea->height(), 680);
}

TEST_F(BatchWindow, EveryClosePathPutsBackWhatAUseChanged)
{
    struct Path
    {
        const char* name;
        Command command;
        std::function<void(HDRBatchWindow&)> close;
    };
    // Four ways out of the window. Together with the two preview states and the two verbose
    // states, this makes sixteen uses in total.
    const Path paths[] = {
        {"title-bar close", &HDRMainWindow::batchProcessing,
         [](HDRBatchWindow& b) {
             QCloseEvent event;
             QApplication::sendEvent(&b, &event);
         }},
        {"Abbrechen", &HDRMainWindow::batchProcessing,
         [](HDRBatchWindow& b) { QTest::mouseClick(b.m_pCancelButton, Qt::LeftButton); }},
        {"browser's close button", &HDRMainWindow::exposureSeriesBrowse,
         [](HDRBatchWindow& b) { QTest::mouseClick(b.m_pCloseBrowserButton, Qt::LeftButton); }},
        {"Escape", &HDRMainWindow::batchProcessingHDR32,
         [](HDRBatchWindow& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
    };
    HDRPostProcessingDockWidget* postProcessing = W().m_pPostProcessingDockWidget;
    HDRImagePreview* preview = W().m_pImagePreview;
    for (const Path& path : paths) {
        for (const bool previewMode : {true, false}) {
            for (const bool verboseAgain : {false, true}) {
                SCOPED_TRACE(std::string(path.name) + (previewMode ? ", preview mode" : ", full size") +
                             (verboseAgain ? ", verbose again" : ""));
                // Every value is set away from what a use sets, so the checks after the use can
                // tell a restored value from one that was merely left alone.
                CProgramState::Instance()->m_bPreviewMode = previewMode;
                preview->previewModeButton()->setChecked(previewMode);
                MP_UI_SetVerbose(1);
                MP_UI_SetPanoramaMode(1);
                MP_UI_SetTonemappingMultipleMode(2);
                MP_UI_SetAnimCount(3.0f);
                postProcessing->SetStructureTyp(4);
                g_pInfoDock->setInfoText("Der frühere Text");
                // While open, the use switches batch mode on, turns off verbose, panorama and
                // multiple tonemapping, and zeroes the structure type. It forces preview mode and
                // shows the mode's help text in the info dock and its browser.
                const std::string printed = Use(path.command, [&](HDRBatchWindow& b) {
                    EXPECT_EQ(MP_UI_GetBatchMode(), 1);
                    EXPECT_EQ(MP_UI_GetVerbose(), 0);
                    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
                    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
                    EXPECT_EQ(postProcessing->structureTyp(), 0);
                    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
                    const QString help = b.m_bBrowserMode ? "HDRBatchWindowBrowser Infotext lumvexvideo"
                                                          : "HDRBatchWindow Infotext lumvexvideo";
                    EXPECT_EQ(g_pInfoDock->m_strCurrentText, help);
                    EXPECT_TRUE(b.infoBrowser()->toPlainText().contains(help));
                    // Field changes made during the use must be gone after any close path.
                    b.m_pSourcePathEdit->setText("/tmp");
                    b.m_pRecursiveCheckBox->setChecked(true);
                    // With verbose back on before closing, the leave prints its trace line once.
                    // Otherwise it prints nothing, while the show's line appears exactly once
                    // either way.
                    if (verboseAgain)
                        MP_UI_SetVerbose(1);
                    path.close(b);
                });
                EXPECT_EQ(CountOf(printed, "HDRBatchWindow::DoShowBatchWindowActions()"), 1);
                EXPECT_EQ(CountOf(printed, "HDRBatchWindow::DoLeaveBatchWindowActions()"), verboseAgain ? 1 : 0);
                EXPECT_EQ(MP_UI_GetBatchMode(), 0);
                EXPECT_EQ(MP_UI_GetVerbose(), 1);
                EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
                EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
                EXPECT_EQ(postProcessing->structureTyp(), 4);
                // The animation count is not given back: it ends at 0, not at the 3.0 set before
                // the use.
                EXPECT_EQ(MP_UI_GetAnimCount(), 0.0f);
                EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, previewMode);
                EXPECT_EQ(preview->previewModeButton()->isChecked(), previewMode);
                EXPECT_EQ(g_pInfoDock->m_strCurrentText, "Der frühere Text");
                EXPECT_TRUE(B().m_pSourcePathEdit->text().isEmpty());
                EXPECT_FALSE(B().m_pRecursiveCheckBox->isChecked());
            }
        }
    }
    // Resets the globals set in the loop so that later tests start from zero.
    MP_UI_SetVerbose(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST_F(BatchWindow, ALeaveWithoutAShowRestoresNothing)
{
    // Batch mode 0 means no show happened, so the leave must neither print nor touch the verbose
    // and panorama values set here.
    MP_UI_SetBatchMode(0);
    MP_UI_SetVerbose(1);
    MP_UI_SetPanoramaMode(1);
    std::string printed;
    {
        CoutCapture capture;
        B().DoLeaveBatchWindowActions();
        printed = capture.Text();
    }
    EXPECT_TRUE(printed.empty()) << printed;
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    MP_UI_SetVerbose(0);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(BatchWindow, ThePostProcessingListSkipsPresetsThatFailedToLoad)
{
    HDRPresetsDockWidget* dock = W().m_pPresetsDockWidget;
    // The dock's own list is kept aside, swapped for three boxes, restored at the end, and only
    // then are the three boxes deleted.
    const std::vector<HDRPresetGroupBox*> kept = dock->m_PresetGroupBoxes;
    std::vector<HDRPresetGroupBox*> boxes;
    for (const char* title : {"A", "B", "C"}) {
        auto* box = new HDRPresetGroupBox(dock, false);
        box->setTitle(title);
        boxes.push_back(box);
    }
    // The middle box, B, is marked as failed, so the list keeps A and C. Their item data are the
    // dock positions 0 and 2.
    boxes[1]->m_bMissingEffect = true;
    dock->m_PresetGroupBoxes = boxes;
    struct Case
    {
        int selected; // -1: none
        int index;
    };
    // Selecting dock box 2 picks list item 1, C. With nothing selected, or with box 0 selected,
    // the list picks item 0.
    for (const Case c : {Case{2, 1}, Case{-1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.selected);
        for (int i = 0; i < 3; ++i)
            boxes[size_t(i)]->setSelected(i == c.selected);
        Use(&HDRMainWindow::batchProcessing, [&](HDRBatchWindow& b) {
            ASSERT_EQ(b.m_pPPPresetCombo->count(), 2);
            EXPECT_EQ(b.m_pPPPresetCombo->itemText(0), "A");
            EXPECT_EQ(b.m_pPPPresetCombo->itemText(1), "C");
            EXPECT_EQ(b.m_pPPPresetCombo->itemData(0), QVariant(0));
            EXPECT_EQ(b.m_pPPPresetCombo->itemData(1), QVariant(2));
            EXPECT_EQ(b.m_pPPPresetCombo->currentIndex(), c.index);
        });
    }
    dock->m_PresetGroupBoxes = kept;
    for (HDRPresetGroupBox* box : boxes)
        delete box;
}

TEST_F(BatchWindow, TheHDRPresetFollowsTheMethodDocksChoice)
{
    GUI::CComboBox* dockCombo = W().m_pHDROperatorDock->presetComboBox();
    // At least three items are needed, because index 2 is chosen below.
    ASSERT_GT(dockCombo->count(), 2);
    QStringList dockItems;
    for (int i = 0; i < dockCombo->count(); ++i)
        dockItems << dockCombo->itemText(i);
    QStringList batchItems;
    for (int i = 0; i < B().m_pHDRPresetCombo->count(); ++i)
        batchItems << B().m_pHDRPresetCombo->itemText(i);
    EXPECT_EQ(batchItems, dockItems);
    EXPECT_TRUE(dockItems.contains("HDR Preset Durchschintt"));

    // The batch combo takes the dock's choice on opening, and the use leaves the dock's own choice
    // at 2.
    dockCombo->setCurrentIndex(2);
    Use(&HDRMainWindow::batchProcessing,
        [&](HDRBatchWindow& b) { EXPECT_EQ(b.m_pHDRPresetCombo->currentText(), dockCombo->itemText(2)); });
    EXPECT_EQ(dockCombo->currentIndex(), 2);

    // A current text the batch list does not know leaves it without a choice.
    const QString original = dockCombo->itemText(2);
    // The match is made by text, so a renamed dock item leaves the batch combo at -1, and the use
    // does not reset the dock either.
    dockCombo->setItemText(2, "Unbekannte Voreinstellung");
    Use(&HDRMainWindow::batchProcessing,
        [&](HDRBatchWindow& b) { EXPECT_EQ(b.m_pHDRPresetCombo->currentIndex(), -1); });
    EXPECT_EQ(dockCombo->currentIndex(), 2);
    EXPECT_EQ(dockCombo->currentText(), "Unbekannte Voreinstellung");
    dockCombo->setItemText(2, original);
}

TEST_F(BatchWindow, TheDefaultsResetTheControls)
{
    // The start button only gets its text on a first show, so it is empty before any use.
    EXPECT_TRUE(B().m_pStartButton->text().isEmpty()) << "no text before the first show";
    // Every control the default button resets is first moved off its default, so each check below
    // sees a real reset.
    Use(&HDRMainWindow::batchProcessing, [](HDRBatchWindow& b) {
        b.m_pSourcePathEdit->setText("/tmp");
        b.m_pTargetPathEdit->setText("/tmp");
        b.m_pMatchModeCombo->setCurrentIndex(3);
        b.m_pStartButton->setText("Stopp");
        b.m_pStartButton->setEnabled(false);
        b.m_pAllActiveButton->setEnabled(true);
        b.m_pStatusLabel->setText("läuft");
        g_pBatchZoomLabel->show();
        QTest::mouseClick(b.m_pDefaultButton, Qt::LeftButton);
        EXPECT_TRUE(b.m_pSourcePathEdit->text().isEmpty());
        EXPECT_TRUE(b.m_pTargetPathEdit->text().isEmpty());
        EXPECT_EQ(b.m_pMatchModeCombo->currentText(), "Automatische Zuordnung");
        EXPECT_EQ(b.m_pMatchModeCombo->currentData(), QVariant(0));
        EXPECT_EQ(b.m_pStatusLabel->text(), "Bitte gültigen Quell & Zielordner wählen...");
        EXPECT_EQ(b.m_pStartButton->text(), "Starten");
        EXPECT_TRUE(b.m_pStartButton->isEnabled());
        // Without a loaded series, the three series buttons end up disabled.
        for (QPushButton* button : {b.m_pAllActiveButton, b.m_pAllInactiveButton, b.m_pOnePicSeriesButton})
            EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(g_pBatchZoomLabel->isVisible());
        EXPECT_EQ(g_pBatchZoomLabel->size(), QSize(300, 300));
    });
}

TEST_F(BatchWindow, SizesFollowTheScreenClass)
{
    struct Case
    {
        int screenWidth;
        int control;
        QSize bottom;
        QSize defaults;
        QSize series;
    };
    // Control heights are 24 and 32. The bottom buttons are 76×34 and 116×42, the default button
    // square at 34 and 42, and the series buttons 200×18 and 250×26.
    const Case cases[] = {{1920, 24, {76, 34}, {34, 34}, {200, 18}}, {3840, 32, {116, 42}, {42, 42}, {250, 26}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        m_screen.Set(c.screenWidth);
        CoutCapture quiet;
        // A new window is built after each screen change, so the sizes checked are the ones it
        // took when constructed.
        SecondBatchWindow b(W());
        for (QWidget* widget : std::initializer_list<QWidget*>{b->m_pSourcePathEdit, b->m_pTargetPathEdit,
                                                              b->m_pSourceButton, b->m_pTargetButton,
                                                              b->m_pMatchModeCombo, b->m_pFormatCombo,
                                                              b->m_pHDRPresetCombo, b->m_pPPPresetCombo,
                                                              b->m_pProgressBar})
            EXPECT_EQ(widget->height(), c.control) << widget->metaObject()->className();
        // The source field and its button keep 200 and 64 wide in both screen classes.
        EXPECT_EQ(b->m_pSourcePathEdit->width(), 200);
        EXPECT_EQ(b->m_pSourceButton->width(), 64);
        for (QPushButton* button : {b->m_pCancelButton, b->m_pStartButton, b->m_pCloseBrowserButton})
            EXPECT_EQ(button->size(), c.bottom);
        EXPECT_EQ(b->m_pDefaultButton->size(), c.defaults);
        for (QPushButton* button : {b->m_pAllActiveButton, b->m_pAllInactiveButton, b->m_pOnePicSeriesButton})
            EXPECT_EQ(button->size(), c.series);
        EXPECT_TRUE(b->m_pHDRPresetCombo->toolTip().startsWith("<H4><p>"));
        EXPECT_TRUE(b->m_pHDRPresetCombo->toolTip().endsWith("</p></H4><p></p>"));
    }
    // Puts the screen back to 1920 for the tests that follow.
    m_screen.Set(1920);
}

TEST_F(BatchWindow, AShowLoadsTheTextureLibraryOnlyOnce)
{
    ASSERT_FALSE(W().m_bTexturesLoaded);
    // Verbose is on around both uses so that the load's timing line can be counted, then turned
    // off again.
    MP_UI_SetVerbose(1);
    const std::string first = Use(&HDRMainWindow::batchProcessing);
    const std::string second = Use(&HDRMainWindow::exposureSeriesBrowse);
    MP_UI_SetVerbose(0);
    EXPECT_TRUE(W().m_bTexturesLoaded);
    // Only the first use loads the textures, and the flag stays set, so a later use of another
    // mode prints no load line.
    EXPECT_EQ(CountOf(first, "ms - LoadAllTextures"), 1) << first;
    EXPECT_EQ(CountOf(second, "ms - LoadAllTextures"), 0) << second;
}

TEST_F(BatchWindow, TheRawDevelopmentWindowOverItKeepsTheInfoTextToGiveBack)
{
    g_pInfoDock->setInfoText("Der frühere Text");
    bool rawShown = false;
    bool dockHiddenAfterRaw = false;
    Use(&HDRMainWindow::batchProcessing, [&](HDRBatchWindow& b) {
        // prepare() brings up the raw development window over the batch window. Rejecting it hides
        // the info dock but keeps the text saved before the batch use.
        b.prepare();
        HDRRAWDevelopmentWindow* raw = W().m_pRawDevelopmentWindow;
        rawShown = raw->isVisible();
        raw->reject();
        dockHiddenAfterRaw = !g_pInfoDock->isVisible();
        EXPECT_EQ(g_pInfoDock->savedText(), "Der frühere Text");
    });
    EXPECT_TRUE(rawShown);
    EXPECT_TRUE(dockHiddenAfterRaw);
    // After the batch window closes, the text from before its show is back.
    EXPECT_EQ(g_pInfoDock->m_strCurrentText, "Der frühere Text");
}

TEST_F(BatchWindow, StopLoadingWaitsForEveryLoadThreadAndDeletesThem)
{
    // Any picture will do: the threads only need a real file to load.
    const QString image = m_home.Path() + "/stop.jpg";
    FIBITMAP* bitmap = FreeImage_Allocate(400, 300, 24);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(image).constData(), 0));
    FreeImage_Unload(bitmap);

    const struct {
        const char* name;
        bool loading;
    } cases[] = {{"while loading", true}, {"after loading", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HDRBatchWindow& b = B();
        QList<QPointer<HDRBatchLoadThread>> threads;
        // Three threads in the window's list: one started and not waited for, one finished, and
        // one never started.
        for (int i = 0; i < 3; ++i) {
            auto* thread = new HDRBatchLoadThread(image, false);
            threads << thread;
            b.m_vLoadThreads << thread;
        }
        threads[0]->start();  // running or already done: waited for
        threads[1]->start();
        ASSERT_TRUE(threads[1]->wait(QDeadlineTimer(30000))); // done, bitmap not taken
        // The counters and the bar are set away from zero, so that stopLoading visibly resets each
        // of them.
        b.m_bLoading = row.loading;
        b.m_iLoadsDone = 1;
        b.m_iLoadsRunning = 1;
        b.m_pProgressBar->setEnabled(true);
        b.m_pProgressBar->setValue(40);

        b.stopLoading();

        EXPECT_TRUE(b.m_vLoadThreads.isEmpty());
        EXPECT_EQ(b.m_iLoadsDone, 0);
        EXPECT_EQ(b.m_iLoadsRunning, 0);
        EXPECT_FALSE(b.m_bLoading);
        EXPECT_EQ(b.m_pProgressBar->value(), 0);
        EXPECT_FALSE(b.m_pProgressBar->isEnabled());
        // Also the threads of a loading that had ended go, not only out of the list.
        for (const QPointer<HDRBatchLoadThread>& thread : threads)
            EXPECT_TRUE(thread.isNull());
    }
}

TEST_F(BatchWindow, FolderDialogsStartWhereExpectedAndAlwaysChangeTheField)
{
    HDRBatchWindow& b = B();
    const QString last = m_home.Path() + "/last";
    const QString chosen = m_home.Path() + "/chosen";
    ASSERT_TRUE(QDir().mkpath(last));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const struct {
        const char* name;
        bool source;
        QString fieldText;
        QString answer;
        QString title;
        QString start;
        QStringList changes;
        QString storedLast;
    } cases[] = {
        {"source, empty field", true, "", chosen, "Quellpfad auswählen", last, {chosen}, chosen},
        {"source, same folder again", true, chosen, chosen, "Quellpfad auswählen", chosen, {"", chosen}, chosen},
        {"target, field set", false, last, chosen, "Zielpfad auswählen", last, {"", chosen}, chosen},
        {"target, cancelled", false, "", "", "Zielpfad auswählen", last, {}, last},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts with the same stored last folder.
        HDRLastSettings::setLastSetting(last, "lastDialogPath", false);
        GUI::CLineEdit* edit = row.source ? b.m_pSourcePathEdit : b.m_pTargetPathEdit;
        edit->setText(row.fieldText);
        QStringList changes;
        // The handler writes to a local list by reference, so the connection is cut before that
        // list goes out of scope.
        const auto watch = QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& text) { changes << text; });
        DialogRecorder dialogs;
        if (row.answer.isEmpty())
            dialogs.QueueAccept(false);
        else
            dialogs.QueuePath(row.answer);
        QTest::mouseClick(row.source ? b.m_pSourceButton : b.m_pTargetButton, Qt::LeftButton);
        QObject::disconnect(watch);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, row.title);
        EXPECT_EQ(dialogs.requests[0].startPath, row.start);
        EXPECT_EQ(changes, row.changes);
        EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), row.storedLast);
        // Cleared after the disconnect so the clearing is not recorded, and so the next case
        // starts from its own field text.
        edit->setText(QString());
    }
}

TEST_F(BatchWindow, InAFreshHomeBothFolderDialogsOfBothBatchWindowsStartInThePictures)
{
    const QString pictures = QDir::homePath() + "/Pictures";
    ASSERT_TRUE(QDir().mkpath(pictures));
    // The stored last folder must be empty for the Pictures folder in home to be the start.
    ASSERT_TRUE(HDRLastSettings::getLastSetting("lastDialogPath").isEmpty());
    for (Command command : {&HDRMainWindow::batchProcessing, &HDRMainWindow::batchProcessingHDR32}) {
        QStringList starts;
        Use(command, [&](HDRBatchWindow& b) {
            for (QPushButton* button : {b.m_pSourceButton, b.m_pTargetButton}) {
                DialogRecorder dialogs;
                // Each dialog is refused, so only its start folder is recorded.
                dialogs.QueueAccept(false);
                QTest::mouseClick(button, Qt::LeftButton);
                for (const auto& request : dialogs.requests)
                    starts << request.startPath;
            }
        });
        EXPECT_EQ(starts, QStringList({pictures, pictures}));
    }
}

TEST_F(BatchWindow, ASourceFieldNamingNoFolderEndsTheLoadingAndAsksForFolders)
{
    HDRBatchWindow& b = B();
    const QString folder = m_home.Path() + "/photos";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteFileBytes(folder + "/note.txt", "text"));
    // The folder holds only a text file, so it exists but contains no image.
    const struct {
        const char* name;
        QString typed;
        QString scanned; // the folder of the list afterwards
        QString status;
    } cases[] = {
        {"relative folder", "photos", "", "Bitte gültigen Quell & Zielordner wählen..."},
        {"missing folder", m_home.Path() + "/missing", "", "Bitte gültigen Quell & Zielordner wählen..."},
        {"a file, not a folder", folder + "/note.txt", "", "Bitte gültigen Quell & Zielordner wählen..."},
        // A folder is scanned, which ends the earlier loading as well.
        {"an existing folder", folder, folder, "Der Quellordner enthält keine Bilddateien."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Cleared first, because the paste below replaces nothing else and must leave exactly the
        // pasted text.
        b.m_pSourcePathEdit->clear();
        // The thread is never started. It only stands in the list so that its deletion can be
        // watched through the QPointer.
        auto* thread = new HDRBatchLoadThread(folder + "/note.txt", false);
        const QPointer<HDRBatchLoadThread> watched(thread);
        b.m_vLoadThreads << thread;
        b.m_bLoading = true;
        // An earlier scanned folder and status are set, so the checks can tell whether each was
        // reset or replaced.
        b.m_sScannedSourcePath = "/earlier";
        b.m_pStatusLabel->setText("loading");
        // Pasted, as a user puts a path in: typing it would pass through
        // prefixes that name no folder.
        QGuiApplication::clipboard()->setText(row.typed);
        QTest::keyClick(b.m_pSourcePathEdit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.m_pSourcePathEdit->text(), row.typed);
        EXPECT_TRUE(watched.isNull());
        EXPECT_FALSE(b.m_bLoading);
        EXPECT_EQ(b.m_sScannedSourcePath.toStdString(), row.scanned.toStdString());
        EXPECT_EQ(b.m_pStatusLabel->text().toStdString(), row.status.toStdString());
    }
}
