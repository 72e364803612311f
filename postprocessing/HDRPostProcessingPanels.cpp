// The fixed panels of the post-processing dock in their least form: each
// initialiser adds its titled section holding the members that the stack
// editor and the project state read. The panels' own work completes them in
// place.
#include "HDRPostProcessingDockWidget.h"
#include "_QListWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QGroupBox* HDRPostProcessingDockWidget::addPanelSection(const QString& title)
{
    auto* box = new QGroupBox(title, this);
    box->setLayout(new QVBoxLayout());
    m_pContentLayout->addWidget(box);
    box->hide();
    return box;
}

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->hide();
    m_pPanelLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    const bool expert = sender() == m_pExpertModeButton;
    if (expert && m_pExpertModeButton->isChecked() && g_pMainWindow)
        g_pMainWindow->trackEvent("0701_ExpertMode");
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    auto* row = new QHBoxLayout();
    for (QPushButton** button : {&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton}) {
        *button = new QPushButton(this);
        row->addWidget(*button);
        (*button)->hide();
    }
    m_pPanelLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->setTitle(tr("Radar"));
    m_pContentLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->hide();
    // Until the main window knows the lock key, the tip names none.
    setRadarToolTip(QString());
}

namespace {
// A least-form panel slider: range 0..100, value and reset value at the fraction.
HDRSlider* MakePanelSlider(QGroupBox* box, float fraction)
{
    auto* slider = new HDRSlider(box, QString(), QString());
    slider->setValueFraction(fraction);
    slider->setDefaultFraction(fraction);
    box->layout()->addWidget(slider);
    return slider;
}

QPushButton* MakePanelButton(QGroupBox* box, bool checkable)
{
    auto* button = new QPushButton(box);
    button->setCheckable(checkable);
    box->layout()->addWidget(button);
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyScaleGroupBox = addPanelSection(tr("Grauwandlung"));
    m_pGreyScaleColorSlider = MakePanelSlider(m_pGreyScaleGroupBox, 0.5f);
    m_pGreyScaleIntensitySlider = MakePanelSlider(m_pGreyScaleGroupBox, 0.0f);
    m_pGreyScaleResetButton = MakePanelButton(m_pGreyScaleGroupBox, false);
    updateGreyScaleResetButton();
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = addPanelSection(tr("Filmtyp"));
    // Entry 0 is the plain film, id 0 without grain; the film-type file adds
    // the others.
    m_sFilmTypes = {SFilmType{0, tr("Filmtyp"), 0.0f}};
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    for (const SFilmType& type : m_sFilmTypes)
        m_pFilmTypComboBox->addItem(type.strName, type.iId);
    m_pFilmTypGroupBox->layout()->addWidget(m_pFilmTypComboBox);
    m_pFilmTypResetButton = MakePanelButton(m_pFilmTypGroupBox, false);
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypPreButton = MakePanelButton(m_pFilmTypGroupBox, true);
    m_pFilmTypPostButton = MakePanelButton(m_pFilmTypGroupBox, true);
    m_pFilmTypPostButton->setChecked(true);
    m_pFilmTypIntensitySlider = MakePanelSlider(m_pFilmTypGroupBox, 1.0f);
    m_pFilmTypGrainingSlider = MakePanelSlider(m_pFilmTypGroupBox, 0.0f);
}

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox = addPanelSection(tr("Lichtwirkung"));
    for (QPushButton*& button : m_pTonemappingMultipleButtons)
        button = MakePanelButton(m_pTonemappingMultipleGroupBox, true);
    m_pTonemappingEdgeProtectSlider = MakePanelSlider(m_pTonemappingMultipleGroupBox, 0.5f);
    syncMultipleTonemappingButtons();
}

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructureGroupBox = addPanelSection(tr("Struktur-Assistent"));
    for (QPushButton*& button : m_pStructureTypButtons)
        button = MakePanelButton(m_pStructureGroupBox, true);
    m_pStructureSmoothSlider = MakePanelSlider(m_pStructureGroupBox, 0.25f);
    for (HDRSlider*& slider : m_pStructureSliders)
        slider = MakePanelSlider(m_pStructureGroupBox, 1.0f);
    SetStructureTyp(0);
}

void HDRPostProcessingDockWidget::InitializeUnderWaterArea()
{
    m_pUWGroupBox = addPanelSection(tr("Unter Wasser Korrektur"));
    m_pUWResetButton = MakePanelButton(m_pUWGroupBox, false);
    m_pUWResetButton->setEnabled(false);
    for (GUI::CComboBox*& combo : m_aUWComboBoxes) {
        combo = new GUI::CComboBox(m_pUWGroupBox, false);
        combo->addItem(QString());
        combo->addItem(QString());
        combo->setCurrentIndex(1);
        m_pUWGroupBox->layout()->addWidget(combo);
    }
    for (QPushButton*& button : m_aUWAreaButtons)
        button = MakePanelButton(m_pUWGroupBox, true);
    m_aUWAreaButtons[1]->setChecked(true); // water depth and colour starts open
    for (HDRSlider*& slider : m_aUWSliders)
        slider = MakePanelSlider(m_pUWGroupBox, 0.0f);
    updateUnderwaterAreas();
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizeGroupBox = addPanelSection(tr("Optimierungs-Assistent"));
    m_pOptimizeOpacitySlider = MakePanelSlider(m_pOptimizeGroupBox, 1.0f);
    for (QPushButton*& button : m_aOptimizeButtons)
        button = MakePanelButton(m_pOptimizeGroupBox, true);
}

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    m_pColorTonesGroupBox = addPanelSection(tr("Farbtonungen"));
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroupBox = addPanelSection(tr("Manuelle Korrekturen"));
}

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    m_pWebAnimGroupBox = addPanelSection(tr("Web-Animationen"));
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (!g_pMainWindow)
        return;
    for (QPushButton* button : m_aUWAreaButtons)
        g_pMainWindow->setCheckableButtonStyle(button);
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        g_pMainWindow->setGreenButtonStyle(button);
    g_pMainWindow->setRedButtonStyle(m_pExportCancelButton);
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // Areas that neither mode shows.
    const auto hideAlways = [this] {
        for (QWidget* area : {static_cast<QWidget*>(m_pTonemappingArea), static_cast<QWidget*>(m_pPostProcessArea),
                              static_cast<QWidget*>(m_pGreyScaleGroupBox), static_cast<QWidget*>(m_pFilmTypGroupBox),
                              static_cast<QWidget*>(m_pTonemappingMultipleGroupBox),
                              static_cast<QWidget*>(m_pStructureGroupBox), static_cast<QWidget*>(m_pOptimizeGroupBox),
                              static_cast<QWidget*>(m_pWebAnimGroupBox), static_cast<QWidget*>(m_pStencilGroupBox)})
            if (area)
                area->hide();
    };
    if (m_pExpertModeButton && m_pExpertModeButton->isChecked()) {
        hideAlways();
        if (m_pChoosenFilterBox)
            m_pChoosenFilterBox->show();
        if (m_pParameterStack)
            m_pParameterStack->setVisible(m_pStackList && m_pStackList->count() > 0);
        if (m_pUWGroupBox)
            m_pUWGroupBox->hide();
    }
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked()) {
        hideAlways();
        for (QWidget* area : {static_cast<QWidget*>(m_pChoosenFilterBox), static_cast<QWidget*>(m_pParameterStack)})
            if (area)
                area->hide();
        // The underwater panel shows itself here once it has its controls.
    }
}

void HDRPostProcessingDockWidget::setSettingsPath(const QString& path)
{
    m_strSettingsPath = path;
}

void HDRPostProcessingDockWidget::restoreRadarState()
{
    if (m_pRadarCollapsible)
        m_pRadarCollapsible->setExpanded(GUI::LoadCollapsibleState("PostProcessingDock/Radar"));
}

void HDRPostProcessingDockWidget::saveRadarState()
{
    if (m_pRadarCollapsible)
        GUI::SaveCollapsibleState("PostProcessingDock/Radar", m_pRadarCollapsible->IsOpened());
}

void HDRPostProcessingDockWidget::setRadarToolTip(const QString& keyText)
{
    if (!m_pRadarCollapsible)
        return;
    m_pRadarCollapsible->setToolTip("<H4><p>" + tr("tooltip Radar groupBox").replace("%1", keyText) +
                                    "</p></H4><p></p>");
    m_pRadarCollapsible->moveToolTipToHeader();
}

void HDRPostProcessingDockWidget::updateRadarThumbnail(float fx, float fy)
{
    m_fRadarLastX = fx;
    m_fRadarLastY = fy;
}

void HDRPostProcessingDockWidget::resetRadarPosition()
{
    m_fRadarActualX = 0.5f;
    m_fRadarActualY = 0.5f;
    m_fRadarLastX = 0.0f;
    m_fRadarLastY = 0.0f;
    m_iRadarMode = 0;
    m_bRadarLocked = false;
}

void HDRPostProcessingDockWidget::resetRadarThumbnail()
{
    // The radar shows no thumbnail of the image yet, so it is blank already.
}

void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    const bool atReset = std::abs(m_pGreyScaleColorSlider->valueFraction() - 0.5f) <= 0.001f &&
                         std::abs(m_pGreyScaleIntensitySlider->valueFraction()) <= 0.001f;
    m_pGreyScaleResetButton->setEnabled(!atReset);
}

void HDRPostProcessingDockWidget::syncMultipleTonemappingButtons()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    for (QPushButton* button : m_pTonemappingMultipleButtons)
        button->setChecked(false);
    m_pTonemappingMultipleButtons[mode == 1 ? 1 : mode == 2 ? 2 : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::SetStructureTyp(int type)
{
    type = std::clamp(type, 0, int(m_pStructureTypButtons.size()) - 1);
    for (QPushButton* button : m_pStructureTypButtons)
        button->setChecked(false);
    m_pStructureTypButtons[size_t(type)]->setChecked(true);
    for (HDRSlider* slider : m_pStructureSliders)
        slider->setEnabledSilently(type != 0);
}

void HDRPostProcessingDockWidget::setStructureSliderValues(float smoothing, float value1, float value2, float value3,
                                                           float value4)
{
    const float values[] = {value1, value2, value3, value4};
    const QSignalBlocker blockSmooth(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->setValueFraction(smoothing);
    for (size_t i = 0; i < m_pStructureSliders.size(); ++i) {
        const QSignalBlocker block(m_pStructureSliders[i]);
        m_pStructureSliders[i]->setValueFraction(values[i]);
    }
}

int HDRPostProcessingDockWidget::structureTyp() const
{
    int type = 0;
    for (size_t i = 0; i < m_pStructureTypButtons.size(); ++i)
        if (m_pStructureTypButtons[i]->isChecked())
            type = int(i);
    return type;
}

namespace {
// The underwater panel's 37 stored values in their order: what each is.
enum EUWValueKind { eUWReset, eUWCombo, eUWArea, eUWSlider };
struct SUWValue
{
    const char* key;
    EUWValueKind kind;
    int index; // into the combos, area buttons or sliders
};
const SUWValue kUWValues[] = {
    {"m_pUWResetButton", eUWReset, 0},          {"m_pUWPresetComboBox", eUWCombo, 0},
    {"m_pUWDenoiseAreaButton", eUWArea, 0},     {"m_pUWDenoisePresetComboBox", eUWCombo, 1},
    {"m_pUWNoiseSlider", eUWSlider, 0},         {"m_pUWColorNoiseSlider", eUWSlider, 1},
    {"m_pUWBandingSlider", eUWSlider, 2},       {"m_pUWHotpixelSlider", eUWSlider, 3},
    {"m_pUWAberrationSlider", eUWSlider, 4},    {"m_pUWColorAreaButton", eUWArea, 1},
    {"m_pUWColorPresetComboBox", eUWCombo, 2},  {"m_pUWDepthSlider", eUWSlider, 5},
    {"m_pUWDistanceSlider", eUWSlider, 6},      {"m_pUWRedSlider", eUWSlider, 7},
    {"m_pUWGreenSlider", eUWSlider, 8},         {"m_pUWBlueSlider", eUWSlider, 9},
    {"m_pUWColorTempSlider", eUWSlider, 10},    {"m_pUWTonemappingSlider", eUWSlider, 11},
    {"m_pUWRecoverHighlightSlider", eUWSlider, 12}, {"m_pUWRiziAreaButton", eUWArea, 2},
    {"m_pUWRiziPresetComboBox", eUWCombo, 3},   {"m_pUWBrightnessSlider", eUWSlider, 13},
    {"m_pUWContrastSlider", eUWSlider, 14},     {"m_pUWColorSlider", eUWSlider, 15},
    {"m_pUWDetailsSlider", eUWSlider, 16},      {"m_pUWAuraSlider", eUWSlider, 17},
    {"m_pUWSharpenSlider", eUWSlider, 18},      {"m_pUWPaletteAreaButton", eUWArea, 3},
    {"m_pUWPalettePresetComboBox", eUWCombo, 4}, {"m_pUWPaletteRedSlider", eUWSlider, 19},
    {"m_pUWPaletteOrangeSlider", eUWSlider, 20}, {"m_pUWPaletteYellowSlider", eUWSlider, 21},
    {"m_pUWPaletteGreenSlider", eUWSlider, 22}, {"m_pUWPaletteCyanSlider", eUWSlider, 23},
    {"m_pUWPaletteBlueSlider", eUWSlider, 24},  {"m_pUWPalettePurpleSlider", eUWSlider, 25},
    {"m_pUWPaletteMagentaSlider", eUWSlider, 26},
};
static_assert(std::size(kUWValues) == 37);
} // namespace

QList<QPair<QString, QVariant>> HDRPostProcessingDockWidget::underwaterEntries() const
{
    QList<QPair<QString, QVariant>> entries;
    for (const SUWValue& value : kUWValues) {
        const QString key = QStringLiteral("PostProcessingDock/") + value.key;
        switch (value.kind) {
        case eUWReset: entries.append({key, m_pUWResetButton->isEnabled()}); break;
        case eUWCombo: entries.append({key, m_aUWComboBoxes[size_t(value.index)]->currentIndex()}); break;
        case eUWArea: entries.append({key, m_aUWAreaButtons[size_t(value.index)]->isChecked()}); break;
        case eUWSlider: entries.append({key, double(m_aUWSliders[size_t(value.index)]->valueFraction())}); break;
        }
    }
    return entries;
}

void HDRPostProcessingDockWidget::saveUnderwaterState(QSettings& settings) const
{
    for (const auto& [key, value] : underwaterEntries())
        settings.setValue(key, value);
}

void HDRPostProcessingDockWidget::loadUnderwaterState(QSettings& settings)
{
    for (const SUWValue& value : kUWValues) {
        const QString key = QStringLiteral("PostProcessingDock/") + value.key;
        if (!settings.contains(key))
            continue;
        const QVariant stored = settings.value(key);
        switch (value.kind) {
        case eUWReset: m_pUWResetButton->setEnabled(stored.toBool()); break;
        case eUWCombo: {
            GUI::CComboBox* combo = m_aUWComboBoxes[size_t(value.index)];
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(std::clamp(stored.toInt(), 0, combo->count() - 1));
            break;
        }
        case eUWArea: m_aUWAreaButtons[size_t(value.index)]->setChecked(stored.toBool()); break;
        case eUWSlider: {
            HDRSlider* slider = m_aUWSliders[size_t(value.index)];
            const QSignalBlocker block(slider);
            slider->setValueFraction(std::clamp(stored.toFloat(), 0.0f, 1.0f));
            break;
        }
        }
    }
}

void HDRPostProcessingDockWidget::updateUnderwaterAreas()
{
    // The least panel has no categories to show yet.
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (m_pFilterButtonRow) {
        m_pFilterButtonRow->setSpacing(0);
        m_pFilterButtonRow->setContentsMargins(0, 0, 0, 0);
    }
}

void HDRPostProcessingDockWidget::OnRadarLock() {}
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {}
void HDRPostProcessingDockWidget::textureButtonPressed() {}
