// Page defaults, options.ini and what applying hands to the engine, the model
// and the program state.
#include "HDROptionsWindow.h"

#include "HDROptionsWidgets.h"

#include "engine/core/MP_State.h"
#include "model/ModelState.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <iostream>

namespace {
// Key suffixes of the twelve editor paths and names, after "external/editor"
// and "external/editorname".
const char* const kOptionsEditorKeys[HDROptionsWindow::kExternalCount] = {
    "", "_cs6", "_lr4", "_ele11", "5", "6", "7", "8", "9", "10", "11", "12"};

// Appends the suffix of editor i to the path key; for i = 1 this gives "external/editor_cs6". i
// must be in 0..kExternalCount-1, because the table is indexed without a bounds check.
QString OptionsEditorPathKey(int i)
{
    return QString("external/editor") + kOptionsEditorKeys[i];
}

// Uses the same suffix table as the path key, so an editor's path and name always share one index.
QString OptionsEditorNameKey(int i)
{
    return QString("external/editorname") + kOptionsEditorKeys[i];
}

// The automatics page's boxes in the order of the file.
struct SOptionsAutoBox
{
    // The ini key, which is written and read unchanged.
    const char* key;
    // A pointer to member, so one table serves both loadOptions and applyClicked; each resolves it
    // against this with this->*box.
    QCheckBox* HDROptionsWindow::*box;
};
// Keys are written in apply and read in load in this order, so a box added here is stored and
// restored with no other edit.
const SOptionsAutoBox kOptionsAutoBoxes[] = {
    {"automatics/m_pAutoSafeBoxCheckBox", &HDROptionsWindow::m_pAutoSafeBoxCheckBox},
    {"automatics/m_pAutoInfoBoxCheckBox", &HDROptionsWindow::m_pAutoInfoBoxCheckBox},
    {"automatics/m_pAutoUndoRAWCheckBox", &HDROptionsWindow::m_pAutoUndoRAWCheckBox},
    {"automatics/m_pAutoUndoHDRpaintCheckBox", &HDROptionsWindow::m_pAutoUndoHDRpaintCheckBox},
    {"automatics/m_pAutoUndoStencilCheckBox", &HDROptionsWindow::m_pAutoUndoStencilCheckBox},
    {"automatics/m_pAutoUndoSelectivePaintCheckBox", &HDROptionsWindow::m_pAutoUndoSelectivePaintCheckBox},
    {"automatics/m_pAutoUndoColorModuleCheckBox", &HDROptionsWindow::m_pAutoUndoColorModuleCheckBox},
    {"automatics/m_pAutoRawDevOnImportCheckBox", &HDROptionsWindow::m_pAutoRawDevOnImportCheckBox},
};

// Turns the box into the integer value of Qt::CheckState (2 for checked, 0 for unchecked); the
// ToolTips and OpenCL entries are stored in this form.
int OptionsCheckState(const QCheckBox* box)
{
    return box->isChecked() ? int(Qt::Checked) : int(Qt::Unchecked);
}

// A stored index that is no entry of the combo leaves it as it is, so its
// readers never see a combo without a current entry.
void OptionsLoadIndex(const QSettings& settings, const QString& key, GUI::CComboBox* combo, bool blockSignals)
{
    // A missing key leaves the combo's current entry, whether that is a default or an earlier
    // choice.
    if (!settings.contains(key))
        return;
    bool ok = false;
    const int index = settings.value(key).toInt(&ok);
    // A value that does not convert to an integer is ignored, just like a missing key.
    if (ok)
        combo->SetCurrentIndex(index, blockSignals);
}

// A missing key keeps the box's present state, so defaults set earlier survive a sparse ini.
void OptionsLoadBox(const QSettings& settings, const QString& key, QCheckBox* box)
{
    if (settings.contains(key))
        box->setChecked(settings.value(key).toBool());
}

// A check state is stored as an integer; any non-zero value is checked.
bool OptionsStoredCheckState(const QVariant& value)
{
    bool ok = false;
    const int state = value.toInt(&ok);
    // A value that is not a number falls back to toBool, so a stored "true" still counts as
    // checked. A stored 2 gives checked and a stored 0 gives unchecked.
    return ok ? state != 0 : value.toBool();
}
} // namespace

// Each flag resets one page on its own; a false flag leaves that page's widgets exactly as they
// are.
void HDROptionsWindow::setPageDefaults(bool program, bool external, bool calc, bool fileFormat, bool automatics)
{
    if (program) {
        for (GUI::CLineEdit* edit : m_pPathLineEdit)
            edit->setText(QString());
        // OpenCL defaults to on only when the box is enabled, so a disabled box never shows as
        // checked.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setValueFraction(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        // The undo safety default is a tenth of the user drive's size, truncated: 512 GB gives 51.
        // When the size is unknown (zero or less), the spin box keeps its current value.
        const double total = OptionsWidgets::UserDriveTotalGB();
        if (total > 0.0)
            m_pUndoSafetySpinBox->setValue(std::trunc(total / 10.0));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewFullButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        // The true argument blocks signals while the progress bar combo is set to its default
        // entry.
        m_pProgressBarComboBox->SetCurrentIndex(3, true);
    }
    if (external) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (GUI::CLineEdit* edit : m_pExternalPathLineEdit)
            edit->setText(QString());
        setDefaultExternalNames();
        // The checkbox labels are only copies of the names, so they must be refreshed after
        // setDefaultExternalNames replaces the names.
        for (int i = 0; i < kExternalCount; ++i)
            m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
        setExportTarget(0);
        m_pExportPrefixLineEdit->setText(QString());
        m_pExportSuffixLineEdit->setText("LUMVEX Video");
        // Run after the original-path box is set, so the prefix and suffix widgets follow its new
        // state.
        updateExportNameVisibility();
    }
    if (calc) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        // The sample rate buttons are made exclusive here by hand: only the Normal button ends up
        // checked.
        for (QPushButton* button : {m_pSampleRateLowButton, m_pSampleRateNormalButton, m_pSampleRateHighButton,
                                    m_pSampleRateUltraButton, m_pSampleRateExtremeButton, m_pSampleRateUltimateButton})
            button->setChecked(button == m_pSampleRateNormalButton);
        // Called after the slider and buttons are reset, so it works from the new values.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setValueFraction(0.0f);
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
    if (fileFormat) {
        m_pJpegQualitySlider->resetToDefault();
        m_pJpegOptimizeCheckBox->setChecked(false);
        m_pJpegProgressiveCheckBox->setChecked(false);
        m_pTiffCompressionComboBox->setCurrentIndex(0);
        m_pPngCompressionComboBox->setCurrentIndex(2);
        m_pPngInterlacedCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        // Of the automatic boxes, the safe box, the info box and RAW development on import default
        // to on; all the undo boxes default to off.
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
    }
}

// The prefix, suffix and suffix info widgets are shown only while the original-path option is
// checked.
void HDROptionsWindow::updateExportNameVisibility()
{
    const bool names = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
                            static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
                            static_cast<QWidget*>(m_pExportSuffixInfoLabel)})
        widget->setVisible(names);
}

// Most entries are read only when their key exists, so a missing key keeps the widget's current
// value. The five paths, editor 0's path and the gamma view flag are read without a check, so a
// missing key turns them empty or false.
void HDROptionsWindow::loadOptions()
{
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    const char* const pathKeys[kPathCount] = {"paths/projects", "paths/series", "paths/single", "paths/results",
                                              "paths/presets"};
    for (int i = 0; i < kPathCount; ++i)
        m_pPathLineEdit[i]->setText(settings.value(pathKeys[i]).toString());
    OptionsLoadBox(settings, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    OptionsLoadIndex(settings, "external/saveformat", m_pExportFormatComboBox, false);

    // The index is reset before setExportTarget so that no stale editor index stays in use.
    m_iExternalIndex = 0;
    // Editor 0's path is always overwritten; editors 1 and up change only when their key is
    // present.
    m_pExternalPathLineEdit[0]->setText(settings.value(OptionsEditorPathKey(0)).toString());
    for (int i = 1; i < kExternalCount; ++i)
        if (settings.contains(OptionsEditorPathKey(i)))
            m_pExternalPathLineEdit[i]->setText(settings.value(OptionsEditorPathKey(i)).toString());
    for (int i = 0; i < kExternalCount; ++i)
        if (settings.contains(OptionsEditorNameKey(i)))
            m_strExternalName[i] = settings.value(OptionsEditorNameKey(i)).toString();
    // The stored selection is not restored: every run starts at editor 0.
    setExportTarget(0);
    if (settings.contains("external/exportprefix"))
        m_pExportPrefixLineEdit->setText(settings.value("external/exportprefix").toString());
    if (settings.contains("external/exportsuffix"))
        m_pExportSuffixLineEdit->setText(settings.value("external/exportsuffix").toString());

    if (settings.contains("gamma/value"))
        m_pGammaSpinBox->setValue(double(settings.value("gamma/value").toFloat()));
    m_pGammaViewCheckBox->setChecked(settings.value("gamma/view").toBool());
    // The model's view gamma follows the box as soon as options are loaded, without waiting for
    // apply, while the engine's gamma value is set only in applyClicked.
    ModelState::SetViewGamma(m_pGammaViewCheckBox->isChecked());

    selectCurrentLanguage();
    // The stored choice holds across restarts; a box disabled for lack of a
    // device shows unchecked but keeps the stored choice for the next apply.
    m_iStoredOpenCLState = int(Qt::Checked);
    if (settings.contains("OpenCL/activated"))
        m_iStoredOpenCLState =
            OptionsStoredCheckState(settings.value("OpenCL/activated")) ? int(Qt::Checked) : int(Qt::Unchecked);
    m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled() && m_iStoredOpenCLState != int(Qt::Unchecked));

    // The undo save choice is handed to the engine at load time only when the file holds it.
    if (settings.contains("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(settings.value("compression/undosave").toBool());
        MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    OptionsLoadIndex(settings, "compression/undoamountindex", m_pUndoMaxAmount, false);
    if (settings.contains("compression/undosafetymem"))
        m_pUndoSafetySpinBox->setValue(settings.value("compression/undosafetymem").toDouble());
    if (settings.contains("ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(OptionsStoredCheckState(settings.value("ToolTips/enabled")));
    // Both branches block signals, and a missing key gives entry 3, the same as the page default.
    if (settings.contains("ProgressBar/m_pProgressBarComboBox"))
        OptionsLoadIndex(settings, "ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox, true);
    else
        m_pProgressBarComboBox->SetCurrentIndex(3, true);

    OptionsLoadIndex(settings, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox, false);
    for (const SOptionsAutoBox& entry : kOptionsAutoBoxes)
        OptionsLoadBox(settings, entry.key, this->*entry.box);
    // Unlike the other automatic boxes, the info box turns checked when its key is absent, rather
    // than keeping its current state.
    if (!settings.contains("automatics/m_pAutoInfoBoxCheckBox"))
        m_pAutoInfoBoxCheckBox->setChecked(true);
    // No ini key is read for this box, so the model receives whatever state the checkbox holds at
    // this point.
    ModelState::SetParallelChunkWrites(m_pMultithreadCompressionCheckBox->isChecked());
}

// Writes every option to options.ini and hands the new values to the engine, the model and the
// program state.
void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    QSettings settings(OptionsFilePath(), QSettings::IniFormat);
    // The file is emptied first, so afterwards it holds exactly the keys written below, and keys
    // no longer written disappear.
    settings.clear();
    settings.setValue("paths/projects", m_pPathLineEdit[0]->text());
    settings.setValue("paths/series", m_pPathLineEdit[1]->text());
    settings.setValue("paths/single", m_pPathLineEdit[2]->text());
    settings.setValue("paths/results", m_pPathLineEdit[3]->text());
    settings.setValue("paths/presets", m_pPathLineEdit[4]->text());
    settings.setValue("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
    settings.setValue("external/saveformat", m_pExportFormatComboBox->currentIndex());
    for (int i = 0; i < kExternalCount; ++i)
        settings.setValue(OptionsEditorPathKey(i), m_pExternalPathLineEdit[i]->text());
    for (int i = 0; i < kExternalCount; ++i)
        settings.setValue(OptionsEditorNameKey(i), m_strExternalName[i]);
    // The names may have been edited, so the checkbox labels are refreshed from them.
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
    // The index is written but loadOptions does not read it back.
    settings.setValue("external/index", m_iExternalIndex);
    settings.setValue("external/exportprefix", m_pExportPrefixLineEdit->text());
    settings.setValue("external/exportsuffix", m_pExportSuffixLineEdit->text());

    settings.setValue("gamma/value", m_pGammaSpinBox->value());
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    settings.setValue("gamma/view", m_pGammaViewCheckBox->isChecked());
    ModelState::SetViewGamma(m_pGammaViewCheckBox->isChecked());

    CProgramState::Instance()->storeLocale(m_pLanguageComboBox->currentData().toString());

    // The engine's calculation force mode is 0 while OpenCL is checked and 1 otherwise.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
    // A disabled box keeps the stored choice. For example, if 2 was stored and there is no device,
    // the box shows unchecked but 2 is written again.
    if (m_pOpenCLCheckBox->isEnabled())
        m_iStoredOpenCLState = OptionsCheckState(m_pOpenCLCheckBox);
    settings.setValue("OpenCL/activated", m_iStoredOpenCLState);

    settings.setValue("compression/undosave", m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
    settings.setValue("compression/undoamountindex", m_pUndoMaxAmount->currentIndex());
    settings.setValue("compression/undosafetymem", m_pUndoSafetySpinBox->value());
    // Stored as a check state integer, which loadOptions reads back through
    // OptionsStoredCheckState.
    settings.setValue("ToolTips/enabled", OptionsCheckState(m_pToolTipsCheckBox));
    settings.setValue("ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox->currentIndex());
    settings.setValue("automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox->currentIndex());
    for (const SOptionsAutoBox& entry : kOptionsAutoBoxes)
        settings.setValue(entry.key, (this->*entry.box)->isChecked());
    ModelState::SetParallelChunkWrites(m_pMultithreadCompressionCheckBox->isChecked());

    m_pApplyButton->setEnabled(false);
    // sync writes the file now, so its status can be checked. On failure only a message is
    // printed, and the engine and model still hold the new values.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cerr << "HDROptionsWindow::applyClicked() -> options.ini not written" << std::endl;
}

void HDROptionsWindow::selectCurrentLanguage()
{
    // The item whose data equals this locale becomes current. If several items match, the last one
    // wins; if none match, the current item stays.
    const QString locale = CProgramState::Instance()->m_strLocale;
    // Returning to the language in force is no change of language: it must
    // not warn that a restart is needed.
    const QSignalBlocker blocker(m_pLanguageComboBox);
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i)
        if (m_pLanguageComboBox->itemData(i).toString() == locale)
            m_pLanguageComboBox->setCurrentIndex(i);
}
