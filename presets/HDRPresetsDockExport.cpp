// The presets dock's export: the selected preset written as a stand-alone
// user preset file of the kind the import accepts.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetDialogFolder.h"
#include "PresetUsage.h"

#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include <QDir>

// Walks from the back, so the last selected box in dock order is returned; nullptr when no box is
// selected.
HDRPresetGroupBox* HDRPresetsDockWidget::lastSelectedPresetGroupBox() const
{
    for (auto it = m_PresetGroupBoxes.rbegin(); it != m_PresetGroupBoxes.rend(); ++it) {
        if ((*it)->isSelected())
            return *it;
    }
    return nullptr;
}

// Exports the last selected preset; it does nothing without a selected box or when the dialog is
// cancelled.
void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* box = lastSelectedPresetGroupBox();
    if (!box)
        return;
    CPostProcessing* preset = box->m_pPostProcessing;
    // The proposed file name is the preset's list name, or a fixed default when that name is
    // empty.
    const QString proposed = preset->listName().isEmpty() ? tr("MyPreset") : preset->listName();
    const QString filter = QStringLiteral("ini (*.ini)");
    QString selectedFilter = filter;
    const QString path = GUI::ExecSaveFileDialog(this, tr("Preset exportieren"),
                                                 PresetDialogStartFolder() + "/" + proposed, filter, &selectedFilter,
                                                 QFileDialog::Options());
    // An empty path means the dialog was cancelled; usage is counted and tracked only once a path
    // was chosen.
    if (path.isEmpty())
        return;
    PresetUsage::Count("m_iPresetsExported");
    PresetUsage::Track("0604_PresetExport");
    // The writer replaces the file only when the new one is complete.
    if (preset->savePresetTo(path, true))
        return;
    HDRMessageBox failure(this, QMessageBox::Warning, tr("Preset exportieren"),
                          tr("Das Preset konnte nicht nach \"%1\" geschrieben werden.").arg(QDir::toNativeSeparators(path)),
                          QString(), tr("Ok"));
    failure.setStyleSheet(PresetBoxButtonStyle("QPushButton{min-width:50px; min-height: 20px}",
                                               "QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecMessageBox(failure);
}
