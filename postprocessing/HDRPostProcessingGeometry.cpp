// The four buttons under an operator's area shapes: open the geometry
// painter on them, copy them into the dock's clipboard, paste them from it,
// or remove them. Changes reach the stack as any picker edit does.
#include "HDRPostProcessingDockWidget.h"

#include "HDRPositionPicker.h"
#include "_QListWidget.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_Questions.h"
#include "tools/geometry/CGeometryPainter.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

#include <iostream>

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    // Outside a signal sender() is null, so a direct call, like a row with no parameter page
    // (negative index), ends the slot before anything changes.
    const QObject* button = sender();
    const int index = pageIndexForRow(m_pStackList->currentRow());
    if (index < 0 || !button)
        return;
    const SParameterPage& page = m_vParameterPages[size_t(index)];
    enum EAction { eEdit, eCopy, ePaste, eClear, eNone } action = eNone;
    HDRPositionPicker* picker = nullptr;
    // Stops at the first match. The four button vectors are indexed with the same i, so each must
    // be at least as long as vpGeometryPickers.
    for (int i = 0; i < page.vpGeometryPickers.size() && action == eNone; ++i) {
        const QPushButton* buttons[] = {page.vpGeometryEditButtons[i], page.vpGeometryCopyButtons[i],
                                        page.vpGeometryPasteButtons[i], page.vpGeometryClearButtons[i]};
        // Null buttons are skipped so an absent button never matches a null sender.
        for (int which = 0; which < 4; ++which)
            if (buttons[which] && buttons[which] == button) {
                // The enum order follows the array order. For example, a match at position 2 (a
                // paste button) gives ePaste.
                action = EAction(which);
                picker = page.vpGeometryPickers[i];
            }
    }
    if (action == eNone)
        return;
    // Indexed by the action, which is 0 to 3 here because eNone has already returned.
    static const char* const kEvents[] = {"0707_GeometryEditOpen", "0708_GeometryEditCopy", "0709_GeometryEditPaste",
                                          "0711_GeometryEditDelete"};
    trackUsage(kEvents[action]);
    std::cout << "corresponding GeometryPicker found" << std::endl;

    switch (action) {
    case eEdit: {
        QPushButton* previewButton = g_pMainWindow && g_pMainWindow->m_pImagePreview
                                         ? g_pMainWindow->m_pImagePreview->previewModeButton()
                                         : nullptr;
        // The painter runs with preview mode on. If Show returns true and the mode differs from
        // the state saved here, the button is toggled back. For example, was = false leads to
        // toggle on, then Show, then toggle off.
        const bool was = CProgramState::Instance()->m_bPreviewMode;
        if (!was && previewButton)
            previewButton->toggle();
        CGeometryPainter* painter = g_pMainWindow ? g_pMainWindow->m_pGeometryPainter : nullptr;
        const SPPOperator* entry = entryAt(m_pStackList->currentRow());
        // The painter gets the current row's operator name, or an empty string when the row has no
        // entry.
        if (painter && painter->Show(picker, entry ? entry->Name : QString())) {
            if (CProgramState::Instance()->m_bPreviewMode != was && previewButton)
                previewButton->toggle();
            updateStackIcons();
        }
        break;
    }
    case eCopy:
        // Copying enables the paste buttons of every page, not only this one, because the
        // clipboard is shared across the dock.
        for (const SParameterPage& any : m_vParameterPages)
            for (QPushButton* paste : any.vpGeometryPasteButtons)
                if (paste)
                    paste->setEnabled(true);
        // The clipboard holds 32 quads of 8 floats each, 256 in all. Quad q occupies floats 8q to
        // 8q+7, so quad 3 starts at float 24.
        for (unsigned q = 0; q < 32; ++q) {
            float* c = m_afGeometryClipboard.data() + 8 * q;
            picker->getQuad(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], q);
        }
        break;
    case ePaste:
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        // Overwrites all 32 quads of the picker, including ones that were empty when copied.
        for (unsigned q = 0; q < 32; ++q) {
            const float* c = m_afGeometryClipboard.data() + 8 * q;
            picker->setQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], q);
        }
        // Signals the change once, after all 32 quads are written.
        picker->emitValueUpdated();
        updateStackIcons();
        break;
    case eClear:
        if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                                tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                                true, true)) {
            // Even a declined clear refreshes the stack icons.
            updateStackIcons();
            return;
        }
        picker->updateMarkers(true);
        // A confirmed clear reaches the stack through the same update signal as a paste.
        picker->emitValueUpdated();
        updateStackIcons();
        break;
    case eNone: break;
    }
}
