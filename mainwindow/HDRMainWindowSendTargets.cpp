// The numbered external-editor targets and the hand-back of the result to
// the host application that handed the image over.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "toolkit/CProgramState.h"
#include "views/HDRImagePreview.h"

#include <QPushButton>

// Targets are numbered from 1 and the options count from 0, so number 3 selects target index 2.
// setExportTarget must run first, because sendResultImageTo reads the current editor path from the
// options.
void HDRMainWindow::sendResultImageToNumber(int number, bool refusedInFilterPlugin)
{
    // Only the action variants pass true. The plain slots and the host export go on in filter
    // plug-in mode, where sendResultImageTo hands the file to the host.
    if (refusedInFilterPlugin && isFilterPlugin()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_pOptionsWindow)
        m_pOptionsWindow->setExportTarget(number - 1);
    sendResultImageTo();
}

// clang-format off
void HDRMainWindow::sendResultImageToNo1() { sendResultImageToNumber(1, false); }
void HDRMainWindow::sendResultImageToNo2() { sendResultImageToNumber(2, false); }
void HDRMainWindow::sendResultImageToNo3() { sendResultImageToNumber(3, false); }
void HDRMainWindow::sendResultImageToNo4() { sendResultImageToNumber(4, false); }
void HDRMainWindow::sendResultImageToNo5() { sendResultImageToNumber(5, false); }
void HDRMainWindow::sendResultImageToNo6() { sendResultImageToNumber(6, false); }
void HDRMainWindow::sendResultImageToNo7() { sendResultImageToNumber(7, false); }
void HDRMainWindow::sendResultImageToNo8() { sendResultImageToNumber(8, false); }
void HDRMainWindow::sendResultImageToNo9() { sendResultImageToNumber(9, false); }
void HDRMainWindow::sendResultImageToNo10() { sendResultImageToNumber(10, false); }
void HDRMainWindow::sendResultImageToNo11() { sendResultImageToNumber(11, false); }
void HDRMainWindow::sendResultImageToNo12() { sendResultImageToNumber(12, false); }
// The menu actions differ from the slots above only in being refused in filter plug-in mode.
void HDRMainWindow::sendResultImageToNo1Action() { sendResultImageToNumber(1, true); }
void HDRMainWindow::sendResultImageToNo2Action() { sendResultImageToNumber(2, true); }
void HDRMainWindow::sendResultImageToNo3Action() { sendResultImageToNumber(3, true); }
void HDRMainWindow::sendResultImageToNo4Action() { sendResultImageToNumber(4, true); }
void HDRMainWindow::sendResultImageToNo5Action() { sendResultImageToNumber(5, true); }
void HDRMainWindow::sendResultImageToNo6Action() { sendResultImageToNumber(6, true); }
void HDRMainWindow::sendResultImageToNo7Action() { sendResultImageToNumber(7, true); }
void HDRMainWindow::sendResultImageToNo8Action() { sendResultImageToNumber(8, true); }
void HDRMainWindow::sendResultImageToNo9Action() { sendResultImageToNumber(9, true); }
void HDRMainWindow::sendResultImageToNo10Action() { sendResultImageToNumber(10, true); }
void HDRMainWindow::sendResultImageToNo11Action() { sendResultImageToNumber(11, true); }
void HDRMainWindow::sendResultImageToNo12Action() { sendResultImageToNumber(12, true); }
// clang-format on

namespace {
// The external-editor target of each host that hands results back.
int HostTargetNumber(const QString& host)
{
    // Any other host gives 0, and exportToHostApplication then sends nothing.
    if (host == "Photoshop")
        return 2;
    if (host == "Lightroom")
        return 3;
    if (host == "Photoshop Elements")
        return 4;
    return 0;
}

void ToggleSendPreviewMode(HDRImagePreview* preview)
{
    // Without a preview or its button, the mode stays as it is.
    if (preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
}
} // namespace

void HDRMainWindow::exportToHostApplication()
{
    // The call is counted even when the host has no target.
    ++m_iHostExportCalls;
    const int number = HostTargetNumber(m_strImportApplication);
    if (number == 0)
        return;
    // The send takes the full-size result: leave preview mode meanwhile.
    const bool previewMode = CProgramState::Instance()->m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->saveViewState();
    if (previewMode)
        ToggleSendPreviewMode(m_pImagePreview);
    sendResultImageToNumber(number, false);
    // The mode is toggled back only if it still differs from the one before. Example: preview on,
    // toggled off, still off after the send, so it is toggled on again; if the first toggle
    // changed nothing, nothing is undone.
    if (CProgramState::Instance()->m_bPreviewMode != previewMode)
        ToggleSendPreviewMode(m_pImagePreview);
    if (m_pImagePreview)
        m_pImagePreview->restoreViewState();
}
