// The preset browser: the current image rendered with every visible preset at
// the preview size, shown side by side in the main window's variant browser,
// and the chosen preset applied and selected in the dock.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetUsage.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

#include <iostream>
#include <memory>
#include <vector>

namespace {
// Ultra-wide means a screen at least 3840 pixels wide; it picks the larger button styles of the
// message boxes below.
bool PresetBrowserUltraWide() { return MP_UI_GetScreenWidth() >= 3840; }

// Flips the preview-size mode by toggling the preview's mode button, so calling it twice returns
// to the starting mode; without a preview or its button it does nothing.
void TogglePresetBrowserPreviewMode(HDRImagePreview* preview)
{
    if (preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
}
} // namespace

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    PresetUsage::Track("0609_PresetBrowser");
    // Indices of the visible boxes in dock order, capped at HDRAlgorithmBrowser::MaxVariants;
    // visible boxes beyond the cap are not rendered.
    std::vector<size_t> visible;
    for (size_t i = 0; i < m_PresetGroupBoxes.size() && int(visible.size()) < HDRAlgorithmBrowser::MaxVariants; ++i) {
        if (m_PresetGroupBoxes[i]->m_bVisible)
            visible.push_back(i);
    }
    const bool ultraWide = PresetBrowserUltraWide();
    // With no visible preset the user is told so, and the method returns before the preview mode,
    // the selection or the browser is touched.
    if (visible.empty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                          tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
        box.setStyleSheet(ultraWide ? "QPushButton{min-width:80px; min-height: 30px}"
                                    : "QPushButton{min-width:50px; min-height: 20px}");
        GUI::ExecMessageBox(box);
        return;
    }
    // A very large set needs a yes when confirmations are on; a no returns with nothing changed
    // yet.
    if (PresetUsage::ConfirmationsOn() && visible.size() > 100) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Viele Bilder zur Berechnung"),
                          tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                             "wirklich berechnen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(ultraWide ? "QPushButton{min-width:110px; min-height: 30px}"
                                    : "QPushButton{min-width:80px; min-height: 20px}");
        GUI::ExecMessageBox(box);
        if (!box.acceptClicked())
            return;
    }
    // Without a main window or its browser the method returns here, still before any state is
    // changed.
    HDRAlgorithmBrowser* browser = g_pMainWindow ? g_pMainWindow->m_pAlgorithmBrowser : nullptr;
    if (!browser)
        return;
    HDRImagePreview* preview = g_pMainWindow->m_pImagePreview;

    // Every preset is rendered at the preview size.
    const bool previewFlag = CProgramState::Instance()->m_bPreviewMode;
    // The running preview calculation is stopped and the view state saved before the mode may
    // switch, so restoreViewState can bring the view back at the end.
    stopPreviewCalculation();
    if (preview)
        preview->saveViewState();
    if (!previewFlag)
        TogglePresetBrowserPreviewMode(preview);

    // The loop keeps overwriting, so the last selected box in dock order wins; -1 means no box was
    // selected.
    int selectedBefore = -1;
    for (size_t i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        if (m_PresetGroupBoxes[i]->isSelected())
            selectedBefore = int(i);
    }
    // Applies one preset: deselects the boxes that are selected, emits updatePostProcessing with
    // the box's stack so the main image is processed with it, then selects the box and scrolls it
    // into view.
    const auto applyBox = [this](HDRPresetGroupBox* box) {
        // Only the selected ones: restyling hundreds of boxes per rendering is slow.
        for (HDRPresetGroupBox* other : m_PresetGroupBoxes) {
            if (other->isSelected())
                other->setSelected(false);
        }
        emit updatePostProcessing(box->m_pPostProcessing, box);
        box->setSelected(true);
        ensureSelectedPresetVisible();
    };

    // Browser mode 1 with its timer at zero while the variants are rendered; mode 0 is set again
    // once the loop ends.
    MP_UI_SetBrowserMode(1);
    MP_UI_SetBrowserTime(0.0f);
    const double start = MP_GetTimeStamp();
    // No pointer of an earlier use may survive a thumbnail that fails.
    browser->clearVariants();
    // The first variant is preselected unless the preset selected before the run is among those
    // rendered.
    browser->m_iSelectedVariant = 0;
    QStringList names;
    // The thumbnails own the pixel buffers whose raw pointers setVariant keeps, so they must
    // outlive runVariants and are released only after it returns.
    std::vector<std::unique_ptr<uint8_t[]>> thumbnails;
    const int n = int(visible.size());
    for (int k = 0; k < n; ++k) {
        HDRPresetGroupBox* box = m_PresetGroupBoxes[visible[size_t(k)]];
        applyBox(box);
        // Progress counts finished presets, e.g. the third of four gives 3 / 4 = 0.75.
        MP_UI_SetBrowserProgress(float(k + 1) / float(n));
        MP_UI_SetBrowserTime(float(MP_GetElapsedMs(start)));
        int width = 0, height = 0;
        // Read after applyBox, so this is the displayed image processed with the current box's
        // preset.
        const uint16_t* image = g_pMainWindow->getDisplayedSourceImage(width, height);
        thumbnails.push_back(HDRAlgorithmBrowser::thumbnail(image, width, height));
        browser->setVariant(thumbnails.back().get(), k, width, height);
        // Names are appended in variant order, so names[k] labels variant k.
        names << box->m_pPostProcessing->listName();
        if (int(visible[size_t(k)]) == selectedBefore)
            browser->m_iSelectedVariant = k;
    }
    MP_UI_SetBrowserMode(0);
    // Stops the preview calculation started by the last preset applied in the loop.
    stopPreviewCalculation();
    std::cout << "Create Images: " << MP_GetElapsedMs(start) << " ms" << std::endl;

    // The returned index chooses the preset; -2 is handled next, and any index outside 0..n-1
    // falls back to the selection before the run.
    const int chosen = browser->runVariants(names);
    thumbnails.clear();
    // A project reset closed the browser: nothing of this run is restored.
    if (chosen == -2)
        return;
    // Example: visible = {2, 5, 9}; chosen 1 gives box 5, chosen -1 gives selectedBefore.
    int entry = chosen >= 0 && chosen < n ? int(visible[size_t(chosen)]) : selectedBefore;
    // Nothing was selected before: the first visible preset, as at start-up.
    if (entry < 0)
        entry = int(visible.front());
    applyBox(m_PresetGroupBoxes[size_t(entry)]);
    // The mode is toggled back only if it differs from the one at the start, so a run begun in
    // preview mode stays in it.
    if (CProgramState::Instance()->m_bPreviewMode != previewFlag)
        TogglePresetBrowserPreviewMode(preview);
    if (preview)
        preview->restoreViewState();
    // The boxes' own pictures are recalculated only while the dock is shown.
    if (isVisible())
        recalculatePreviews(true);
}
