// The fixed panels of the post-processing dock in their least form: each
// initialiser adds its titled section holding the members that the stack
// editor and the project state read. The panels' own work completes them in
// place.
#include "HDRPostProcessingDockWidget.h"
#include "_QListWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "presets/CTextureSelector.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/GUI_HostExportButtons.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QDir>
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

namespace {
QString PanelToolTip(const char* key)
{
    return "<H4><p>" + HDRPostProcessingDockWidget::tr(key) + "</p></H4><p></p>";
}
} // namespace

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    const int height = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    auto* row = new QHBoxLayout();
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setObjectName("m_pFinishModeButton");
    m_pFinishModeButton->setToolTip(PanelToolTip("tooltip Finalisieren Button"));
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setObjectName("m_pExpertModeButton");
    m_pExpertModeButton->setToolTip(PanelToolTip("tooltip Expertenmodus Button"));
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        button->setFixedHeight(height);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->hide();
    m_pPanelLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A checkable button has toggled already when clicked() arrives; a click
    // on the checked button keeps its mode.
    const bool expert = sender() == m_pExpertModeButton;
    if (expert && m_pExpertModeButton->isChecked())
        trackUsage("0701_ExpertMode");
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    GUI::CreateHostExportButtons(this, m_pPanelLayout, exportButtons(),
                                 {[this] { exportLRButtonClicked(); }, [this] { exportPSButtonClicked(); },
                                  [this] { exportPSEButtonClicked(); }, [this] { exportCancelButtonClicked(); }});
}

void HDRPostProcessingDockWidget::setImportApplication(const QString& application, const QString& pluginType)
{
    GUI::ShowHostExportButtons(exportButtons(), application, pluginType);
}

// Whichever button was pressed, the main window sends the result to the host
// it has stored.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (g_pMainWindow)
        g_pMainWindow->exportToHostApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked()
{
    exportLRButtonClicked();
}

void HDRPostProcessingDockWidget::exportPSEButtonClicked()
{
    exportLRButtonClicked();
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The program ends without asking whether to save the project.
    MP_UI_SetAskSaveProject(0);
    if (g_pMainWindow)
        g_pMainWindow->exit();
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
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    m_pFilmTypGroupBox->layout()->addWidget(m_pFilmTypComboBox);
    readFilmTypeCatalogue(QDir::currentPath() + "/settings/" + "/filmtypes_lumvex_video.xml");
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypResetButton = MakePanelButton(m_pFilmTypGroupBox, false);
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypPreButton = MakePanelButton(m_pFilmTypGroupBox, true);
    m_pFilmTypPostButton = MakePanelButton(m_pFilmTypGroupBox, true);
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    m_pFilmTypPostButton->hide();
    m_pFilmTypIntensitySlider = MakePanelSlider(m_pFilmTypGroupBox, 1.0f);
    m_pFilmTypGrainingSlider = MakePanelSlider(m_pFilmTypGroupBox, 0.2f);
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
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
    styleUnderwaterAreaButtons();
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
        if (m_pUWGroupBox)
            m_pUWGroupBox->show();
    }
}

void HDRPostProcessingDockWidget::setSettingsPath(const QString& path)
{
    m_strSettingsPath = path;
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

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // The series is merged anew under the new mode before the stack runs.
    if (g_pMainWindow && g_pMainWindow->m_pExposureSeries)
        g_pMainWindow->m_pExposureSeries->CalcHDR(false, true);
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

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {}
void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const int index = pageIndexForRow(m_pStackList->currentRow());
    const QObject* button = sender();
    if (index < 0 || !button || !g_pMainWindow || !g_pMainWindow->m_pTextureSelector)
        return;
    const SParameterPage& page = m_vParameterPages[size_t(index)];
    HDRSlider* slider = nullptr;
    for (int i = 0; i < page.vpTextureButtons.size() && i < page.vpTextureSliders.size() && !slider; ++i)
        if (page.vpTextureButtons[i] == button)
            slider = page.vpTextureSliders[i];
    if (!slider)
        return;
    // Every slot a stack's kernels read is filled, offered or not; an operator
    // just added has not run yet, so its range is filled here before the
    // selector shows it.
    g_pMainWindow->loadTextureRange(slider->minimum(), slider->maximum());
    const int result = g_pMainWindow->m_pTextureSelector->selectTexture(slider);
    if (result >= 0) {
        slider->applyValue(result);
        emit slider->valueUpdated();
    }
}
