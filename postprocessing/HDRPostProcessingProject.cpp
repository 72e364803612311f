// The post-processing dock's part of a project file: the sections' open
// states, the filters, the panorama mode and radius display, and the fixed
// panels' values. Floats are written as plain decimal numbers.
#include "HDRPostProcessingDockWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
// Every key this file reads or writes starts with this prefix, so "FilmTyp" is stored as
// "PostProcessingDock/FilmTyp".
const QString kProjectPrefix = QStringLiteral("PostProcessingDock/");

// The six category toggles whose missing key unchecks them, in load order.
struct SToggleKey
{
    const char* key;
    int button;
};
// The same table drives saving and restoring, so a key listed here is written and read in one
// place. A missing key unchecks the toggle on load.
const SToggleKey kCategoryToggleKeys[] = {
    {"EnhanceButton", HDRPostProcessingDockWidget::eFilterEnhance},
    {"GeometryButton", HDRPostProcessingDockWidget::eFilterGeometry},
    {"ExposureButton", HDRPostProcessingDockWidget::eFilterExposure},
    {"ColorizeButton", HDRPostProcessingDockWidget::eFilterColorize},
    {"SmoothButton", HDRPostProcessingDockWidget::eFilterSmooth},
    {"ArtisticButton", HDRPostProcessingDockWidget::eFilterArtistic},
};

// Entry i names optimizer group i in the keys, so eOptCount must not exceed these five entries.
const char* const kOptimizerGroupNames[] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

// A stored fraction, or the fallback when it is missing or no number; kept in 0..1.
float StoredFraction(const QSettings& settings, const QString& key, float fallback)
{
    bool ok = false;
    // For example, "0.4" gives 0.4, "1.7" gives 1.0 and "-3" gives 0.0. Text that is no number, or
    // a non-finite value, gives the fallback.
    const float value = settings.value(key).toFloat(&ok);
    return ok && std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}
} // namespace

// Builds the full key and value list in a fixed order, and SaveProject writes it as it is. Open
// states and toggles are bools, slider positions are fractions from 0 to 1 widened to double, and
// indices and modes are ints.
QList<QPair<QString, QVariant>> HDRPostProcessingDockWidget::projectEntries() const
{
    QList<QPair<QString, QVariant>> entries;
    const auto add = [&entries](const QString& key, const QVariant& value) { entries.append({kProjectPrefix + key, value}); };
    const auto fraction = [](const HDRSlider* slider) { return double(slider->valueFraction()); };

    add("ToneMapping", m_pTonemappingArea->IsOpened());
    add("PostProcess", m_pPostProcessArea->IsOpened());
    add("Radar", m_pRadarCollapsible->IsOpened());
    for (const SToggleKey& toggle : kCategoryToggleKeys)
        add(toggle.key, m_aFilterButtons[size_t(toggle.button)]->isChecked());
    // Mask and panorama are written like the six category toggles, but restoreFilterToggles reads
    // them back under rules of their own.
    add("MaskButton", m_aFilterButtons[eFilterMask]->isChecked());
    add("PanoramaButton", m_aFilterButtons[eFilterPanorama]->isChecked());
    add("ParnoramaMode", m_pPanoramaModeCheckBox->isChecked());
    add("RadiusDisplay", m_pRadiusDisplayButton->isChecked());
    add("GreyScaleColor", fraction(m_pGreyScaleColorSlider));
    add("GreyScaleSaturation", fraction(m_pGreyScaleIntensitySlider));
    add("FilmTyp", m_pFilmTypComboBox->currentIndex());
    add("FilmTypPrePost", MP_UI_GetFilmTypPrePost());
    add("FilmTypIntensitySlider", fraction(m_pFilmTypIntensitySlider));
    add("FilmTypGrainingSlider", fraction(m_pFilmTypGrainingSlider));
    add("TonemappingMultipleMode", MP_UI_GetTonemappingMultipleMode());
    add("TonemappingEdgeProtectExponent", fraction(m_pTonemappingEdgeProtectSlider));
    add("StructureDetectionTyp", structureTyp());
    add("StructureDetectionValueSmooth", fraction(m_pStructureSmoothSlider));
    for (size_t i = 0; i < m_pStructureSliders.size(); ++i)
        add(QString("StructureDetectionValue%1").arg(i + 1), fraction(m_pStructureSliders[i]));
    // Eleven types with four values each give 44 keys. The slash makes QSettings nest them, for
    // example "StructureDetectionRecoverTyp3/Value2" for type 3, value 2.
    for (int type = 0; type < 11; ++type)
        for (int value = 0; value < 4; ++value)
            add(QString("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value + 1),
                double(m_fStructureRecoverValues[type][value]));
    add("m_pOptimizeOpacitySlider", fraction(m_pOptimizeOpacitySlider));
    // This gives keys such as "OptimizerDeNoiseChecked", and in the next loop
    // "OptimizerDeNoiseTrend".
    for (int group = 0; group < eOptCount; ++group)
        add(QString("Optimizer%1Checked").arg(kOptimizerGroupNames[group]), m_aOptimizeButtons[size_t(group)]->isChecked());
    for (int group = 0; group < eOptCount; ++group)
        add(QString("Optimizer%1Trend").arg(kOptimizerGroupNames[group]), double(m_aOptimizer[size_t(group)].fTrend));
    add("RadarActualX", double(m_fRadarActualX));
    add("RadarActualY", double(m_fRadarActualY));
    add("RadarMode", m_iRadarMode);
    add("RadarLastX", double(m_fRadarLastX));
    add("RadarLastY", double(m_fRadarLastY));
    add("RadarLocked", m_bRadarLocked);
    return entries;
}

bool HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&)
{
    // The file-name argument is unused and the result is always true; the underwater state gets
    // the same settings after the dock's keys.
    for (const auto& [key, value] : projectEntries())
        settings.setValue(key, value);
    saveUnderwaterState(settings);
    return true;
}

void HDRPostProcessingDockWidget::restoreFilterToggles(QSettings& settings)
{
    // Each toggle takes its stored state, whatever it was before, and the
    // list is filtered once for all of them.
    for (const SToggleKey& toggle : kCategoryToggleKeys)
        m_aFilterButtons[size_t(toggle.button)]->setChecked(settings.value(kProjectPrefix + toggle.key).toBool());
    // Unlike the other toggles, the mask toggle keeps its current state when its key is missing.
    if (settings.contains(kProjectPrefix + "MaskButton"))
        m_aFilterButtons[eFilterMask]->setChecked(settings.value(kProjectPrefix + "MaskButton").toBool());
    // A missing panorama key unchecks it.
    m_aFilterButtons[eFilterPanorama]->setChecked(settings.value(kProjectPrefix + "PanoramaButton").toBool());
    updateFilterList();
}

// Reads the open states, filter toggles, panorama and radius flags, grey scale and film pre/post
// from the file. The film type, graining, multiple tonemapping mode, edge protection and structure
// values are set to their defaults instead of read.
void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // A missing key reads as false and collapses the area.
    m_pTonemappingArea->setExpanded(settings.value(kProjectPrefix + "ToneMapping").toBool());
    m_pPostProcessArea->setExpanded(settings.value(kProjectPrefix + "PostProcess").toBool());
    restoreFilterToggles(settings);

    m_pPanoramaModeCheckBox->setChecked(settings.value(kProjectPrefix + "ParnoramaMode").toBool());
    // The shared state is set straight from the checkbox instead of through panoramaModeClicked,
    // so no merge or recompute starts here.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(settings.value(kProjectPrefix + "RadiusDisplay").toBool());
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    {
        // Signals are blocked so setting the sliders reaches no change handler. The presets dock
        // is then updated once with the final pair.
        const QSignalBlocker blockHue(m_pGreyScaleColorSlider);
        const QSignalBlocker blockIntensity(m_pGreyScaleIntensitySlider);
        float hue = 0.5f;
        float intensity = 0.0f;
        // Grey scale is read only when both keys exist; otherwise hue is 0.5 and intensity 0. Each
        // stored value goes through StoredFraction, so a stored hue of 1.3 becomes 1.0.
        if (settings.contains(kProjectPrefix + "GreyScaleColor") &&
            settings.contains(kProjectPrefix + "GreyScaleSaturation")) {
            hue = StoredFraction(settings, kProjectPrefix + "GreyScaleColor", 0.5f);
            intensity = StoredFraction(settings, kProjectPrefix + "GreyScaleSaturation", 0.0f);
        }
        m_pGreyScaleColorSlider->setValueFraction(hue);
        m_pGreyScaleIntensitySlider->setValueFraction(intensity);
        updateGreyScaleResetButton();
        if (g_pMainWindow && g_pMainWindow->m_pPresetsDockWidget)
            g_pMainWindow->m_pPresetsDockWidget->setGreyScaleForAll(m_pGreyScaleColorSlider->valueFraction(),
                                                                    m_pGreyScaleIntensitySlider->valueFraction());
    }

    int filmTypeId = 0;
    {
        // With signals blocked, filmTypIndexChanged does not run for index 0; the presets dock and
        // the reset button are updated here by hand instead.
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        filmTypeId = m_pFilmTypComboBox->itemData(0, Qt::UserRole).toInt();
        if (g_pMainWindow && g_pMainWindow->m_pPresetsDockWidget)
            g_pMainWindow->m_pPresetsDockWidget->setFilmTypeForAll(filmTypeId);
        // Reset is enabled only when the first catalogue item's id is not 0.
        m_pFilmTypResetButton->setEnabled(filmTypeId != 0);
    }
    // The graining default becomes that film type's grainstrength, and the slider moves to it.
    m_pFilmTypGrainingSlider->setDefaultFraction(filmTypeAt(filmTypeId).grainstrength);
    m_pFilmTypGrainingSlider->resetToDefault();

    MP_UI_SetTonemappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    syncMultipleTonemappingButtons();
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueFraction());

    // A missing key gives 1, a stored 5 becomes 1, -2 becomes 0, and a value that is no number
    // gives 1.
    int prePost = 1;
    if (settings.contains(kProjectPrefix + "FilmTypPrePost")) {
        bool ok = false;
        const int stored = settings.value(kProjectPrefix + "FilmTypPrePost").toInt(&ok);
        prePost = ok ? std::clamp(stored, 0, 1) : 1;
    }
    MP_UI_SetFilmTypPrePost(prePost);
    {
        const QSignalBlocker blockPre(m_pFilmTypPreButton);
        const QSignalBlocker blockPost(m_pFilmTypPostButton);
        // The buttons follow the state just stored, and are blocked so no click handler runs.
        const bool before = MP_UI_GetFilmTypPrePost() == 0;
        m_pFilmTypPreButton->setChecked(before);
        m_pFilmTypPostButton->setChecked(!before);
    }

    SetStructureTyp(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // projectEntries writes neither mode key, so the current mode stays unless the file carries
    // these keys.
    if (settings.contains(kProjectPrefix + "SplittedModeExpertChecked"))
        m_pExpertModeButton->setChecked(settings.value(kProjectPrefix + "SplittedModeExpertChecked").toBool());
    if (settings.contains(kProjectPrefix + "SplittedModeFinishChecked"))
        m_pFinishModeButton->setChecked(settings.value(kProjectPrefix + "SplittedModeFinishChecked").toBool());
    // This runs after the mode buttons are set, so the panels match them; the underwater state is
    // loaded after that.
    SetupDockWidgetByMode();
    loadUnderwaterState(settings);
    updateUnderwaterAreas();
}
