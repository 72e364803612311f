// The batch window's modes and its life from show to close: what one use
// changes in the engine and the docks, how every close path puts it back,
// and the reset of the controls.
#include "HDRBatchWindow.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/ModelState.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBrowser>

#include <iostream>
#include <string>

namespace {
// Prints a line of 62 dashes, then the function name; callers use it only in verbose mode.
void PrintBatchHeader(const char* function)
{
    std::cout << std::string(62, '-') << std::endl << function << std::endl;
}

// The first item whose text equals the given one exactly, or -1.
int ExactBatchItem(const QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            return i;
    return -1;
}
} // namespace

HDRBatchWindow::~HDRBatchWindow()
{
    // The threads stop before the series are cleared, so none still runs over them. The zoom label
    // is a global, nulled so that later checks see it gone.
    stopThreads();
    clearSeries();
    delete g_pBatchZoomLabel;
    g_pBatchZoomLabel = nullptr;
    g_pBatchZoomSource = nullptr;
}

void HDRBatchWindow::stopThreads()
{
    stopLoading();
    stopPreviews();
    endBatchRunNow();
}

// ---- modes ------------------------------------------------------------------

void HDRBatchWindow::SetBrowserMode(int on)
{
    m_bBrowserMode = on;
    const bool browser = on != 0;
    setWindowTitle(browser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    // The source field is widened in browser mode, where the processing group, the output group
    // and the run buttons are hidden.
    m_pSourcePathEdit->setFixedWidth(browser ? 627 : 200);
    m_pProcessingGroup->setVisible(!browser);
    m_pOutputGroup->setVisible(!browser);
    for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
        button->setVisible(!browser);
    m_pStatusLabel->show();
    for (QPushButton* button : {m_pDefaultButton, m_pCancelButton, m_pStartButton})
        button->setVisible(!browser);
    m_pCloseBrowserButton->setVisible(browser);
    // The list's height depends on the mode, so it is recomputed whenever the mode changes.
    adjustSeriesAreaHeight();
}

void HDRBatchWindow::SetFusionMode(int on)
{
    m_bFusionMode = on;
    // The post-processing preset is offered only outside fusion mode.
    m_pPPPresetLabel->setVisible(on == 0);
    m_pPPPresetCombo->setVisible(on == 0);
    updateOptionVisibility();
}

void HDRBatchWindow::updateOptionVisibility()
{
    // Resort mode shows the name-mask and copy options and hides the format and processing
    // controls; browser mode hides the processing group either way.
    const bool resort = m_pResortCheckBox->isChecked();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pNameMaskLabel, m_pNameMaskEdit, m_pNameMaskDefaultButton,
                                         m_pDeleteOriginalsSpacerLabel, m_pDeleteOriginalsCheckBox,
                                         m_pSubfolderSpacerLabel, m_pSubfolderCheckBox})
        widget->setVisible(resort);
    m_pFormatLabel->setVisible(!resort);
    m_pFormatCombo->setVisible(!resort);
    m_pProcessingGroup->setVisible(!m_bBrowserMode && !resort);
}

void HDRBatchWindow::adjustSeriesAreaHeight()
{
    const int mainHeight = parentWidget() ? parentWidget()->geometry().height() : 0;
    // Example: a main window 1000 pixels high gives 680 in browser mode and 560 otherwise; at 500
    // the floors give 265 and 120. On a screen at least 3840 wide, another 100 is taken off after
    // the floor.
    int height = m_bBrowserMode ? std::max(mainHeight - 320, 265) : std::max(mainHeight - 440, 120);
    if (MP_UI_GetScreenWidth() >= 3840)
        height -= 100;
    m_pSeriesScrollArea->setFixedHeight(height);
}

// ---- one use --------------------------------------------------------------------

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    // The engine and the docks are switched before the dialog's own show handling runs.
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetVerbose())
        PrintBatchHeader("HDRBatchWindow::DoShowBatchWindowActions()");
    // Batch mode 1 marks a use in progress; DoLeaveBatchWindowActions restores only while it is
    // set.
    MP_UI_SetBatchMode(1);
    if (g_pMainWindow)
        g_pMainWindow->loadAllTexturesOnce();
    // The preview mode is the user's choice; it is given back when the window closes.
    m_bSavedPreviewMode = CProgramState::Instance()->m_bPreviewMode;
    CProgramState::Instance()->m_bPreviewMode = true;
    // The model reads its own switch: the series of the list live at preview size.
    m_bSavedModelPreviewMode = ModelState::PreviewMode();
    ModelState::SetPreviewMode(true);
    HDRPostProcessingDockWidget* postProcessingDock =
        g_pMainWindow ? g_pMainWindow->m_pPostProcessingDockWidget : nullptr;
    if (postProcessingDock) {
        // Saved so that leaving can give the dock its structure type back; 0 holds while the
        // window is open.
        m_iSavedStructureTyp = postProcessingDock->structureTyp();
        postProcessingDock->SetStructureTyp(0);
    }
    // Verbose output and multiple tone-mapping mode are saved, then switched off for the use.
    m_iSavedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    if (g_pMainWindow) {
        setStyleSheet(g_pMainWindow->applyStylePlaceholders(
            ".QScrollArea { background-color: #STYLE_BACKGROUND; }", 0x7fffffff));
        g_pBatchZoomLabel->setStyleSheet(g_pMainWindow->applyStylePlaceholders(
            ".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }", 0x7fffffff));
    }
    if (GUI::IInfoDock* dock = GUI::InfoDock()) {
        // The dock's current text is kept so done() can put it back through savedText().
        dock->saveCurrentText();
        dock->setInfoText(m_bBrowserMode ? tr("HDRBatchWindowBrowser Infotext lumvexvideo")
                                         : tr("HDRBatchWindow Infotext lumvexvideo"));
    }
    // The preset combo is filled before defaultClicked, which selects a position in it.
    fillPostProcessingPresets();
    defaultClicked();
    m_vSeriesToOpen.clear();
    m_slFilesToOpen.clear();
    // Panorama mode starts off for each use, with its check box matching; the previous value
    // returns on leaving.
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    FillFormatCombo();
    updateOptionVisibility();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    // Two close paths call this; only the first of a use restores.
    if (MP_UI_GetBatchMode() == 0)
        return;
    if (MP_UI_GetVerbose())
        PrintBatchHeader("HDRBatchWindow::DoLeaveBatchWindowActions()");
    // Preview mode is not restored here but in done().
    MP_UI_SetVerbose(m_iSavedVerbose);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (g_pMainWindow && g_pMainWindow->m_pPostProcessingDockWidget)
        g_pMainWindow->m_pPostProcessingDockWidget->SetStructureTyp(m_iSavedStructureTyp);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    // Cleared last, so a second close path during the same use returns at once.
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::fillPostProcessingPresets()
{
    m_pPPPresetCombo->clear();
    if (!m_pPresetsDock)
        return;
    const std::vector<HDRPresetGroupBox*>& boxes = m_pPresetsDock->m_PresetGroupBoxes;
    // Each item carries its box's index as data, so skipped boxes shift positions but not the
    // mapping: with box 1 missing its effect, position 1 holds box 2.
    for (int i = 0; i < int(boxes.size()); ++i)
        if (!boxes[i]->m_bMissingEffect)
            m_pPPPresetCombo->addItem(boxes[i]->title(), i);
}

void HDRBatchWindow::selectCurrentHDRPreset()
{
    GUI::CComboBox* dockCombo = m_pOperatorDock ? m_pOperatorDock->presetComboBox() : nullptr;
    if (!dockCombo)
        return;
    // The batch combo takes the dock's preset by exact text, or no selection (-1) when it has none
    // of that name; the dock is then set to the same text when it holds it.
    m_pHDRPresetCombo->setCurrentIndex(ExactBatchItem(m_pHDRPresetCombo, dockCombo->currentText()));
    const int inDock = ExactBatchItem(dockCombo, m_pHDRPresetCombo->currentText());
    if (inDock < 0)
        return;
    // Blocks the dock's own signals while its combo's index is set.
    const QSignalBlocker blocker(m_pOperatorDock);
    dockCombo->setCurrentIndex(inDock);
}

void HDRBatchWindow::selectCurrentPostProcessingPreset()
{
    int position = 0;
    int selected = 0;
    if (m_pPresetsDock) {
        // Positions count only boxes with their effect, as the combo was filled. With no box
        // selected the first item is chosen; with several, the last.
        for (const HDRPresetGroupBox* box : m_pPresetsDock->m_PresetGroupBoxes) {
            if (box->m_bMissingEffect)
                continue;
            if (box->isSelected())
                selected = position;
            ++position;
        }
    }
    m_pPPPresetCombo->setCurrentIndex(selected);
}

void HDRBatchWindow::defaultClicked()
{
    m_pSourcePathEdit->clear();
    m_pRecursiveCheckBox->setChecked(false);
    m_pMatchModeCombo->setCurrentIndex(0);
    m_pTargetPathEdit->clear();
    m_pFormatCombo->setCurrentIndex(RestoreSaveFormat());
    selectCurrentHDRPreset();
    selectCurrentPostProcessingPreset();
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    // The label is checked because the destructor nulls it; the source is cleared either way.
    if (g_pBatchZoomLabel)
        g_pBatchZoomLabel->hide();
    g_pBatchZoomSource = nullptr;
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
    updateOptionVisibility();
    m_bStartPending = false;
}

// ---- closing ------------------------------------------------------------------

void HDRBatchWindow::reject()
{
    // While stopInsteadOfClosing returns true, the window stays open.
    if (stopInsteadOfClosing())
        return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    if (stopInsteadOfClosing()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::cancelClicked()
{
    // Goes through closeEvent, so the cancel button gets the same checks as closing the window
    // itself.
    close();
}

void HDRBatchWindow::done(int r)
{
    if (stopInsteadOfClosing())
        return;
    // The threads stop before the controls are reset, and the info text saved at show comes back.
    stopThreads();
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->setInfoText(dock->savedText());
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    // The user's preview-mode choice comes back, and the preview's button shows it.
    CProgramState::Instance()->m_bPreviewMode = m_bSavedPreviewMode;
    ModelState::SetPreviewMode(m_bSavedModelPreviewMode);
    if (g_pMainWindow && g_pMainWindow->m_pImagePreview) {
        HDRImagePreview* preview = g_pMainWindow->m_pImagePreview;
        {
            // The button is set with its signals blocked; the handler then runs once, explicitly,
            // after the blocker is gone.
            const QSignalBlocker blocker(preview->previewModeButton());
            preview->previewModeButton()->setChecked(m_bSavedPreviewMode);
        }
        preview->previewModeToggled(m_bSavedPreviewMode);
    }
    HDRInfoDialog::done(r);
}

// ---- the RAW development window over the batch window ------------------------------

void HDRBatchWindow::prepare()
{
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        m_sSavedInfoText = dock->savedText();
    if (g_pMainWindow && g_pMainWindow->m_pRawDevelopmentWindow)
        g_pMainWindow->m_pRawDevelopmentWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // Ignored while the batch window is hidden.
    if (!isVisible())
        return;
    if (g_pInfoDock) {
        g_pInfoDock->m_strSavedText = m_sSavedInfoText;
        g_pInfoDock->setVisible(false);
    }
    QAction* infoAction = g_pMainWindow ? g_pMainWindow->infoAction() : nullptr;
    // The info button and its browser follow the main window's info action only when the two
    // differ, and only then is the window resized.
    if (!infoAction || !infoButton() || infoAction->isChecked() == infoButton()->isChecked())
        return;
    infoButton()->setChecked(infoAction->isChecked());
    if (infoBrowser())
        infoBrowser()->setVisible(infoAction->isChecked());
    adjustSizeAndCenter(false);
}

// ---- the two switches of the processing group ----------------------------------------

void HDRBatchWindow::panoramaModeClicked()
{
    // Applied to the engine at once; the value saved at show returns on leaving.
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
}

void HDRBatchWindow::optimizerModeClicked()
{
    // The switch is read by the run; clicking it changes nothing else.
    (void)m_pOptimizerCheckBox->isChecked();
}
