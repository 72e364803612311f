// The resort mode's controls: the warning when it is switched on, the name
// mask's allowed characters and its default.
#include "HDRBatchWindow.h"

#include "HDRBatchResort.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRMessageBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

// Shows a warning when the resort check box is switched on and then refreshes which options are
// shown. Keeps the name mask edit limited to what cleanBatchNameMask leaves of the typed text, and
// resets the mask to defaultBatchNameMask when its button is clicked.
void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                        : "QPushButton{min-width:80px; min-height: 30px}");
        GUI::ExecMessageBox(box);
    }
    updateOptionVisibility();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QString cleaned = cleanBatchNameMask(m_pNameMaskEdit->text());
    // Returning when nothing was removed keeps the text untouched, so the cursor does not jump
    // while the user types valid characters.
    if (cleaned == m_pNameMaskEdit->text())
        return;
    // Blocking the edit's signals keeps the corrected setText from calling this handler again.
    const QSignalBlocker blocker(m_pNameMaskEdit);
    m_pNameMaskEdit->setText(cleaned);
}

void HDRBatchWindow::resortMaskDefaultButtonClicked() { m_pNameMaskEdit->setText(defaultBatchNameMask()); }
