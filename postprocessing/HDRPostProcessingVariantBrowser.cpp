// The dock's variant browsers: the current image rendered once per row of a
// combo (film types, layer modes), shown side by side in the main window's
// variant browser, and the chosen row put in force.
#include "HDRPostProcessingDockWidget.h"

#include "_QListWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <iostream>
#include <memory>
#include <vector>

void HDRPostProcessingDockWidget::togglePreviewMode(HDRImagePreview* preview)
{
    if (preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
}

void HDRPostProcessingDockWidget::runVariantBrowser(const SVariantBrowserRun& run)
{
    HDRAlgorithmBrowser* browser = g_pMainWindow ? g_pMainWindow->m_pAlgorithmBrowser : nullptr;
    if (!run.combo || !browser)
        return;
    HDRImagePreview* preview = g_pMainWindow->m_pImagePreview;

    trackUsage(run.eventId);
    const bool previewFlag = CProgramState::Instance()->m_bPreviewMode;
    if (preview)
        preview->saveViewState();
    presetPreviewCall(ePresetPreviewStop);
    // Every variant is rendered at the preview size.
    if (!previewFlag)
        togglePreviewMode(preview);
    if (run.beforeVariants)
        run.beforeVariants();

    const int rows = run.combo->count();
    const int current = run.combo->currentIndex();
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserTime(0.0f);
    const double start = MP_GetTimeStamp();
    // No pointer of an earlier use may survive a thumbnail that fails.
    browser->clearVariants();
    QStringList names;
    std::vector<std::unique_ptr<uint8_t[]>> thumbnails;
    std::vector<int> rowOfVariant;
    // Only the last rendering stays on show: the ones before it skip the main
    // window's display work, which the next would overwrite unseen.
    int lastRow = -1;
    for (int r = 0, named = 0; r < rows && named < HDRAlgorithmBrowser::MaxVariants; ++r)
        if (!run.combo->itemText(r).isEmpty()) {
            lastRow = r;
            ++named;
        }
    for (int r = 0; r < rows && int(rowOfVariant.size()) < HDRAlgorithmBrowser::MaxVariants; ++r) {
        MP_UI_SetBrowserProgress(float(r + 1) / float(rows));
        const QString text = run.combo->itemText(r);
        if (text.isEmpty())
            continue;
        g_pMainWindow->setResultDisplayDeferred(r != lastRow);
        run.selectRow(r);
        if (run.recomputeEachRow)
            markCurrentPostProcessingChanged(true, true);
        MP_UI_SetBrowserTime(float(MP_GetElapsedMs(start)));
        int width = 0, height = 0;
        const uint16_t* image = g_pMainWindow->getDisplayedSourceImage(width, height);
        const int variant = int(rowOfVariant.size());
        thumbnails.push_back(HDRAlgorithmBrowser::thumbnail(image, width, height));
        browser->setVariant(thumbnails.back().get(), variant, width, height);
        names << text;
        if (r == current)
            browser->m_iSelectedVariant = variant;
        rowOfVariant.push_back(r);
    }
    g_pMainWindow->setResultDisplayDeferred(false);
    // The last rendering may not have been computed (its row changed nothing).
    if (g_pMainWindow->resultDisplayBehind())
        markCurrentPostProcessingChanged(true, true);
    MP_UI_SetBrowserMode(0);
    if (run.logCreateImages)
        std::cout << "Create Images: " << MP_GetElapsedMs(start) << " ms" << std::endl;

    presetPreviewCall(ePresetPreviewStop);
    const int chosen = browser->runVariants(names);
    thumbnails.clear();
    // A project reset closed the browser: nothing of this run is applied.
    if (chosen == -2)
        return;
    const int keep = chosen >= 0 && chosen < int(rowOfVariant.size()) ? rowOfVariant[size_t(chosen)] : current;
    run.selectRow(keep);

    if (CProgramState::Instance()->m_bPreviewMode == previewFlag)
        markCurrentPostProcessingChanged(true, true);
    else
        togglePreviewMode(preview);
    if (preview)
        preview->restoreViewState();
    if (run.refreshPresetPreviews)
        presetPreviewCall(ePresetPreviewRecalculate, true);
}

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    SVariantBrowserRun run;
    run.combo = m_pFilmTypComboBox;
    run.eventId = "0410_FotofilmBrowser";
    // Without the combo's signal: the browser sends no film-type change event.
    run.selectRow = [this](int row) {
        {
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(row);
        }
        handleFilmTypIndexChanged();
    };
    runVariantBrowser(run);
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int page = pageIndexForRow(m_pStackList->currentRow());
    if (page < 0 || page >= int(m_vParameterPages.size()) || m_vParameterPages[size_t(page)].vpComboBoxes.isEmpty())
        return;
    GUI::CComboBox* combo = m_vParameterPages[size_t(page)].vpComboBoxes[0];
    if (!combo || combo->count() == 0)
        return;
    SVariantBrowserRun run;
    run.combo = combo;
    run.eventId = "0706_LayermodeBrowser";
    // With the combo's signal: the stack editor stores the mode and recomputes.
    run.selectRow = [combo](int row) { combo->setCurrentIndex(row); };
    run.recomputeEachRow = false;
    run.refreshPresetPreviews = false;
    runVariantBrowser(run);
}
