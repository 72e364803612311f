// rawdev.ini: one key per option widget, named after the widget's member,
// written on every close and read once at construction. Only present keys
// are read; a value that does not convert or lies outside a combo's items
// leaves the widget as it is. The file is replaced atomically, so a failed
// write keeps the earlier one.
#include "HDRRAWDevelopmentWindow.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/Helper_UserFolder.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

namespace {
// Pairs an ini key with a getter and a setter, each capturing a raw widget pointer. The vector
// holding them lives only for one save or load, while the window and its widgets exist.
struct SSettingsKey
{
    QString key;
    std::function<QVariant()> value;
    std::function<void(const QVariant&)> take;
};

// Works for any widget with isChecked and setChecked, which covers push buttons, check boxes and
// checkable group boxes.
template <typename TCheckable>
SSettingsKey checkedKey(const QString& key, TCheckable* widget)
{
    return {key, [widget] { return QVariant(widget->isChecked()); },
            [widget](const QVariant& v) { widget->setChecked(v.toBool()); }};
}

// A value that is not an integer or lies outside the items is ignored. For example, 5 for the
// three colour spaces leaves the combo unchanged.
SSettingsKey comboKey(const QString& key, GUI::CComboBox* combo)
{
    return {key, [combo] { return QVariant(combo->currentIndex()); },
            [combo](const QVariant& v) {
                bool ok = false;
                const int index = v.toInt(&ok);
                if (ok && index >= 0 && index < combo->count())
                    combo->setCurrentIndex(index);
            }};
}

// NaN and infinity are rejected. A finite value outside 10 to 900 is clamped by
// QDoubleSpinBox::setValue, so 2000 becomes 900.
SSettingsKey spinKey(const QString& key, GUI::CDoubleSpinBox* spin)
{
    return {key, [spin] { return QVariant(spin->value()); },
            [spin](const QVariant& v) {
                bool ok = false;
                const double value = v.toDouble(&ok);
                if (ok && std::isfinite(value))
                    spin->setValue(value);
            }};
}

// Written as a plain decimal; any number reads back, QSettings' float form too.
SSettingsKey fractionKey(const QString& key, HDRSlider* slider)
{
    return {key, [slider] { return QVariant(double(slider->valueFraction())); },
            [slider](const QVariant& v) {
                bool ok = false;
                const float f = v.toFloat(&ok);
                // NaN and infinity are rejected; any range limits on the fraction are left to the
                // slider.
                if (ok && std::isfinite(f))
                    slider->setValueFraction(f);
            }};
}

// The keys in the order they are written and read.
std::vector<SSettingsKey> settingsKeys(HDRRAWDevelopmentWindow& w)
{
    std::vector<SSettingsKey> keys;
    QPushButton* types[9] = {w.m_pTyp1Button, w.m_pTyp2Button, w.m_pTyp3Button, w.m_pTyp4Button, w.m_pTyp5Button,
                             w.m_pTyp6Button, w.m_pTyp7Button, w.m_pTyp8Button, w.m_pTyp9Button};
    for (int i = 0; i < 9; ++i)
        keys.push_back(checkedKey(QString("Typ%1Button").arg(i + 1), types[i]));
    keys.push_back(checkedKey("m_pColorspaceGroupBox", w.m_pColorspaceGroupBox));
    keys.push_back(comboKey("m_pColorspaceComboBox", w.m_pColorspaceComboBox));
    keys.push_back(checkedKey("m_pOrientationCheckBox", w.m_pOrientationCheckBox));
    keys.push_back(checkedKey("m_pRAWjpgprvlumCheckBox", w.m_pRAWjpgprvlumCheckBox));
    keys.push_back(checkedKey("m_pRAWOptimizeCheckBox", w.m_pRAWOptimizeCheckBox));
    keys.push_back(checkedKey("m_pRAWNormalizeCheckBox", w.m_pRAWNormalizeCheckBox));
    keys.push_back(spinKey("m_pScaleSpinBox", w.m_pScaleSpinBox));
    keys.push_back(comboKey("m_pScaleComboBox", w.m_pScaleComboBox));
    keys.push_back(checkedKey("m_pWhiteBalanceGroupBox", w.m_pWhiteBalanceGroupBox));
    keys.push_back(checkedKey("m_pDenoiseGroupBox", w.m_pDenoiseGroupBox));
    keys.push_back(checkedKey("m_pDenoiseQualityButton1", w.m_pDenoiseQualityButton1));
    keys.push_back(checkedKey("m_pDenoiseQualityButton2", w.m_pDenoiseQualityButton2));
    keys.push_back(checkedKey("m_pDenoiseQualityButton3", w.m_pDenoiseQualityButton3));
    keys.push_back(fractionKey("m_pDenoiseSlider", w.m_pDenoiseSlider));
    keys.push_back(checkedKey("m_pDenoiseDarkCheckBox", w.m_pDenoiseDarkCheckBox));
    keys.push_back(checkedKey("m_pDenoiseHotPixelCheckBox", w.m_pDenoiseHotPixelCheckBox));
    keys.push_back(checkedKey("m_pOptimizeGroupBox", w.m_pOptimizeGroupBox));
    keys.push_back(checkedKey("m_pOptimizeExposureCheckBox", w.m_pOptimizeExposureCheckBox));
    keys.push_back(checkedKey("m_pOptimizeDarkGreyCheckBox", w.m_pOptimizeDarkGreyCheckBox));
    keys.push_back(checkedKey("m_pOptimizeLightsCheckBox", w.m_pOptimizeLightsCheckBox));
    keys.push_back(checkedKey("m_pOptimizeUseSensorDataCheckBox", w.m_pOptimizeUseSensorDataCheckBox));
    keys.push_back(checkedKey("m_pAlignmentGroupBox", w.m_pAlignmentGroupBox));
    keys.push_back(checkedKey("m_pAlignmentQualityButton1", w.m_pAlignmentQualityButton1));
    keys.push_back(checkedKey("m_pAlignmentQualityButton2", w.m_pAlignmentQualityButton2));
    keys.push_back(checkedKey("m_pAlignmentQualityButton3", w.m_pAlignmentQualityButton3));
    keys.push_back(checkedKey("m_pAlignmentQualityButton4", w.m_pAlignmentQualityButton4));
    keys.push_back(checkedKey("m_pAlignmentQualityButton5", w.m_pAlignmentQualityButton5));
    keys.push_back(comboKey("m_pAlignmentMTBsizeComboBox", w.m_pAlignmentMTBsizeComboBox));
    keys.push_back(checkedKey("m_pAlignmentAutoCropCheckBox", w.m_pAlignmentAutoCropCheckBox));
    keys.push_back(comboKey("m_pAlignmentReduceArtifactsComboBox", w.m_pAlignmentReduceArtifactsComboBox));
    keys.push_back(checkedKey("m_pAlignmentDisplacementCheckBox", w.m_pAlignmentDisplacementCheckBox));
    keys.push_back(checkedKey("m_pAlignmentRotateCheckBox", w.m_pAlignmentRotateCheckBox));
    keys.push_back(checkedKey("m_pAlignmentZoomCheckBox", w.m_pAlignmentZoomCheckBox));
    keys.push_back(checkedKey("m_pAlignmentDetailCheckBox", w.m_pAlignmentDetailCheckBox));
    keys.push_back(checkedKey("m_pAlignmentMicroDetailsCheckBox", w.m_pAlignmentMicroDetailsCheckBox));
    keys.push_back(checkedKey("m_pAlignmentAlignGeneticCheckBox", w.m_pAlignmentAlignGeneticCheckBox));
    keys.push_back(checkedKey("m_pDeGhostGroupBox", w.m_pDeGhostGroupBox));
    keys.push_back(checkedKey("m_pDeGhostLocalCheckBox", w.m_pDeGhostLocalCheckBox));
    keys.push_back(comboKey("m_pDeGhostLocalComboBox", w.m_pDeGhostLocalComboBox));
    keys.push_back(fractionKey("m_pDeGhostBlendSlider", w.m_pDeGhostBlendSlider));
    keys.push_back(fractionKey("m_pDeGhostSlider", w.m_pDeGhostSlider));
    keys.push_back(checkedKey("m_pDeGhostPanoramaCheckBox", w.m_pDeGhostPanoramaCheckBox));
    keys.push_back(checkedKey("m_pShowAgainCheckBox", w.m_pShowAgainCheckBox));
    return keys;
}

// baseName and ".ini" are appended directly to Helper::UserFolder(), so "rawdev" gives that folder
// followed by rawdev.ini.
QString settingsPath(const QString& baseName)
{
    return Helper::UserFolder() + baseName + ".ini";
}

// The engine's MTB size: 4, then 2 or 6 for the combo's first or last item.
void handMTBSizeToEngine(int index)
{
    // Setting 4 first covers index 1 and any other index, including -1 for an empty combo.
    MP_UI_SetAlignMTBSize(4);
    if (index == 0)
        MP_UI_SetAlignMTBSize(2);
    else if (index == 2)
        MP_UI_SetAlignMTBSize(6);
}
} // namespace

// Writes every key, passes the MTB size to the engine and forces the write. It logs the path and
// returns false if QSettings reports an error.
bool HDRRAWDevelopmentWindow::saveSettings(const QString& baseName)
{
    const QString path = settingsPath(baseName);
    QSettings settings(path, QSettings::IniFormat);
    // With atomic sync, the new file replaces the old one in a single step.
    settings.setAtomicSyncRequired(true);
    for (const SSettingsKey& key : settingsKeys(*this))
        settings.setValue(key.key, key.value());
    // The MTB size is passed on save as well as on load, so the engine follows the combo after
    // each close.
    handMTBSizeToEngine(m_pAlignmentMTBsizeComboBox->currentIndex());
    // sync() writes now, so the status checked next reflects this write instead of a later one in
    // the destructor.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::cout << "HDRRAWDevelopmentWindow::saveSettings() -> Could not write " << path.toStdString()
                  << std::endl;
        return false;
    }
    return true;
}

// A missing file keeps the widget values from construction. The MTB size and the de-ghost rule are
// applied in either case.
void HDRRAWDevelopmentWindow::loadSettings(const QString& baseName)
{
    const QString path = settingsPath(baseName);
    if (QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        for (const SSettingsKey& key : settingsKeys(*this))
            if (settings.contains(key.key))
                key.take(settings.value(key.key));
    }
    handMTBSizeToEngine(m_pAlignmentMTBsizeComboBox->currentIndex());
    // This rule has to be applied here because the check boxes were set with setChecked, which
    // emits no clicked signal, so deGhostLocalClicked has not run.
    applyDeGhostMethodRule();
}
