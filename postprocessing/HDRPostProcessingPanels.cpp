// The fixed panels of the post-processing dock in their least form: each
// initialiser adds its titled section holding the members that the stack
// editor and the project state read. The panels' own work completes them in
// place.
#include "HDRPostProcessingDockWidget.h"
#include "_QListWidget.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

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
    }
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->hide();
    m_pPanelLayout->addLayout(row);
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

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyScaleGroupBox = addPanelSection(tr("Grauwandlung"));
    m_pGreyScaleColorSlider = new HDRSlider(m_pGreyScaleGroupBox, QString(), QString());
    m_pGreyScaleIntensitySlider = new HDRSlider(m_pGreyScaleGroupBox, QString(), QString());
    m_pGreyScaleColorSlider->setValueFraction(0.5f);
    m_pGreyScaleColorSlider->setDefaultFraction(0.5f);
    m_pGreyScaleIntensitySlider->setValueFraction(0.0f);
    m_pGreyScaleIntensitySlider->setDefaultFraction(0.0f);
    m_pGreyScaleGroupBox->layout()->addWidget(m_pGreyScaleColorSlider);
    m_pGreyScaleGroupBox->layout()->addWidget(m_pGreyScaleIntensitySlider);
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = addPanelSection(tr("Filmtyp"));
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    // Entry 0 is the plain film, id 0; the film-type table adds the others.
    m_pFilmTypComboBox->addItem(tr("Filmtyp"), 0);
    m_pFilmTypGroupBox->layout()->addWidget(m_pFilmTypComboBox);
}

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox = addPanelSection(tr("Lichtwirkung"));
}

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructureGroupBox = addPanelSection(tr("Struktur-Assistent"));
}

void HDRPostProcessingDockWidget::InitializeUnderWaterArea()
{
    m_pUWGroupBox = addPanelSection(tr("Unter Wasser Korrektur"));
    for (QPushButton*& button : m_aUWAreaButtons) {
        button = new QPushButton(m_pUWGroupBox);
        button->setCheckable(true);
        m_pUWGroupBox->layout()->addWidget(button);
    }
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizeGroupBox = addPanelSection(tr("Optimierungs-Assistent"));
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
        if (m_pUWGroupBox)
            m_pUWGroupBox->show();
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

void HDRPostProcessingDockWidget::OnRadarLock() {}
void HDRPostProcessingDockWidget::removeFilterButtonMargins() {}
void HDRPostProcessingDockWidget::panoramaModeClicked() {}
void HDRPostProcessingDockWidget::radiusDisplayClicked() {}
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {}
void HDRPostProcessingDockWidget::textureButtonPressed() {}
