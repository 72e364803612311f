// The editing modes, the export area and the film-type panel of the
// post-processing dock, and the small actions they share; the other fixed
// panels each live in a file of their own.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelLayout.h"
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
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Creates one fixed panel as a titled group box with a vertical layout, appends it to the shared
// content layout and returns it hidden. The caller fills box->layout(), which is always a
// QVBoxLayout here.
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
    // The buttons are 32 pixels high when MP_UI_GetScreenWidth reports 3840 or more, else 24.
    const int height = MP_UI_GetScreenWidth() >= 3840 ? 32 : 24;
    auto* row = new QHBoxLayout();
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setObjectName("m_pFinishModeButton");
    m_pFinishModeButton->setToolTip(PPPanelToolTip("tooltip Finalisieren Button"));
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setObjectName("m_pExpertModeButton");
    m_pExpertModeButton->setToolTip(PPPanelToolTip("tooltip Expertenmodus Button"));
    // Both buttons are checkable and share modeButtonClicked, which tells them apart only by
    // sender().
    for (QPushButton* button : {m_pFinishModeButton, m_pExpertModeButton}) {
        button->setCheckable(true);
        button->setFixedHeight(height);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    // The finish button starts checked and the expert button starts hidden, so at first only the
    // finish mode is shown.
    m_pFinishModeButton->setChecked(true);
    m_pExpertModeButton->hide();
    m_pPanelLayout->addLayout(row);
}

// Makes the two buttons act as a pair: the clicked one ends checked and the other unchecked, then
// the panels are laid out for that mode.
void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A checkable button has toggled already when clicked() arrives; a click
    // on the checked button keeps its mode.
    const bool expert = sender() == m_pExpertModeButton;
    // Usage is counted only when the expert button was unchecked before the click, because only
    // then is it checked when the signal arrives.
    if (expert && m_pExpertModeButton->isChecked())
        trackUsage("0701_ExpertMode");
    m_pExpertModeButton->setChecked(expert);
    m_pFinishModeButton->setChecked(!expert);
    SetupDockWidgetByMode();
}

// Switches to the finish mode from code, with no sender needed and no usage event sent.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // The four callbacks go in the order LR, PS, PSE, cancel; the first three all end in the same
    // export call.
    GUI::CreateHostExportButtons(this, m_pPanelLayout, exportButtons(),
                                 {[this] { exportLRButtonClicked(); }, [this] { exportPSButtonClicked(); },
                                  [this] { exportPSEButtonClicked(); }, [this] { exportCancelButtonClicked(); }});
}

void HDRPostProcessingDockWidget::setImportApplication(const QString& application, const QString& pluginType)
{
    // Which export buttons are shown is left to GUI::ShowHostExportButtons, from the host's name
    // and plugin type.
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
    // Without a main window the ask-save flag is still cleared, but nothing exits.
    if (g_pMainWindow)
        g_pMainWindow->exit();
}

namespace {
// One of the film-type panel's two percent sliders: steps of ten, no spin
// box, and key presses at most every 400 ms.
HDRSlider* MakeFilmTypSlider(QGroupBox* box, const QString& title, const QString& left, const QString& right,
                             const char* stops, const char* toolTip, float fraction)
{
    // The range is 0 to 100 with the unit "%".
    auto* slider = new HDRSlider(box, title, left, right, "%", 0, 100, 10, 1, false, stops, false, 1);
    slider->setSpinBoxVisible(false);
    slider->innerSlider()->setKeyInterval(400.0);
    slider->setToolTip(PPPanelToolTip(toolTip));
    // The default and the current value are set to the same fraction, so each slider starts at its
    // default: 1.0 puts intensity at 100 and 0.2 puts graining at 20.
    slider->setDefaultFraction(fraction);
    slider->setValueFraction(fraction);
    box->layout()->addWidget(slider);
    // The slider starts hidden even inside its group box.
    slider->hide();
    return slider;
}

QPushButton* MakeFilmTypButton(QGroupBox* box, QHBoxLayout* row, const char* icon, const char* toolTip, QSize size)
{
    auto* button = new QPushButton(box);
    // Because the fallback is an empty icon, a theme without the name leaves the button with no
    // icon.
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setToolTip(PPPanelToolTip(toolTip));
    button->setFixedSize(size);
    row->addWidget(button);
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool large = screenWidth >= 3840;
    // The panel is 254 plus 150, 100 or 50 pixels wide, so 404, 354 or 304. These are the same
    // widths the loupe uses.
    const int extra = large ? 150 : screenWidth >= 2560 ? 100 : 50;
    m_pFilmTypGroupBox = addPanelSection(tr("Filmtyp"));
    m_pFilmTypGroupBox->setFixedWidth(254 + extra);
    m_pFilmTypGroupBox->layout()->setContentsMargins(11, 11, 11, 11);
    // The row holds, in order, the browser, reset, combo, pre and post buttons. The two sliders go
    // below it in the box's vertical layout.
    auto* row = new QHBoxLayout();
    // The cast holds because addPanelSection always gives the box a QVBoxLayout.
    static_cast<QVBoxLayout*>(m_pFilmTypGroupBox->layout())->addLayout(row);

    // The small buttons are 18 pixels wide and 24 or 20 high. The browser button is 32 wide and 32
    // or 26 high.
    const QSize smallButton(18, large ? 24 : 20);
    m_pFilmTypBrowserButton = MakeFilmTypButton(m_pFilmTypGroupBox, row, "HDRBrowser",
                                                QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                                                                  "Tooltip FilmType Browser Button"),
                                                QSize(32, large ? 32 : 26));
    m_pFilmTypResetButton = MakeFilmTypButton(
        m_pFilmTypGroupBox, row, "FilmTypeToDefault",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp ResetButton"), smallButton);
    // Reset starts disabled. LoadProject enables it only for a film type id other than 0.
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    m_pFilmTypComboBox->setToolTip(PPPanelToolTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp")));
    row->addWidget(m_pFilmTypComboBox);
    // The catalogue fills the combo before currentIndexChanged is connected below, so filling it
    // does not run filmTypIndexChanged.
    readFilmTypeCatalogue(QDir::currentPath() + "/settings/" + "/filmtypes_lumvex_video.xml");
    // Up to 70 items show in the open list before it scrolls.
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(large ? 32 : 24);
    m_pFilmTypPreButton = MakeFilmTypButton(m_pFilmTypGroupBox, row, "FilmTypPre",
                                            QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                                                              "Tooltip Filmtyp PreButton"),
                                            smallButton);
    m_pFilmTypPostButton = MakeFilmTypButton(m_pFilmTypGroupBox, row, "FilmTypPost",
                                             QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                                                               "Tooltip Filmtyp PostButton"),
                                             smallButton);
    m_pFilmTypPreButton->setCheckable(true);
    m_pFilmTypPostButton->setCheckable(true);
    // Pre and post are set from one shared state: 0 checks pre, and any other value checks post.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    // Only the pre button can be seen; the post button stays hidden while its checked state still
    // follows the shared value.
    m_pFilmTypPostButton->hide();

    m_pFilmTypIntensitySlider =
        MakeFilmTypSlider(m_pFilmTypGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                          "stop:0 #1f1f1f, stop:1 #dfdfdf",
                          QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Filmtype Intensity Slider"), 1.0f);
    m_pFilmTypGrainingSlider = MakeFilmTypSlider(
        m_pFilmTypGroupBox, tr("Körnung"), tr("gering"), tr("hoch"),
        "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 #afafaf, "
        "stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Filmtype Graining Slider"), 0.2f);

    // All handlers are connected after the widgets hold their start values, so building the panel
    // runs none of them.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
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

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // Without the main window nothing is styled, not even the underwater area buttons.
    if (!g_pMainWindow)
        return;
    styleUnderwaterAreaButtons();
    // The three export buttons get the green style and the cancel button the red one.
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        g_pMainWindow->setGreenButtonStyle(button);
    g_pMainWindow->setRedButtonStyle(m_pExportCancelButton);
}

// If both mode buttons are checked, both blocks run and the finish block wins for the filter box,
// page stack and underwater box. If neither is checked, nothing changes.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // Areas that neither mode shows.
    const auto hideAlways = [this] {
        // Null pointers are skipped, so this can run with only some panels built.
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
        // In expert mode the page stack shows only when the stack list has at least one row; a
        // missing list hides it.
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
    // Only stores the path; nothing in this file reads it.
    m_strSettingsPath = path;
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    // Both flags are passed as true, so the stack is marked changed for itself and for the main
    // window, then recomputed.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    // The series is merged anew under the new mode before the stack runs.
    if (g_pMainWindow && g_pMainWindow->m_pExposureSeries)
        g_pMainWindow->m_pExposureSeries->CalcHDR(false, true);
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    // Same path as the panorama mode, but with no new merge of the series.
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (m_pFilterButtonRow) {
        m_pFilterButtonRow->setSpacing(0);
        // Makes the filter buttons touch each other with no gap or border space; it does nothing
        // before the row exists.
        m_pFilterButtonRow->setContentsMargins(0, 0, 0, 0);
    }
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    // The page is found through the selected row's kernel id.
    const int index = pageIndexForRow(m_pStackList->currentRow());
    const QObject* button = sender();
    // Returns when the row has no page (no selection, or an operator the catalogue does not
    // offer), when not called from a signal, or when there is no selector.
    if (index < 0 || !button || !g_pMainWindow || !g_pMainWindow->m_pTextureSelector)
        return;
    const SParameterPage& page = m_vParameterPages[size_t(index)];
    HDRSlider* slider = nullptr;
    // Button i pairs with slider i. The search stops at the shorter of the two arrays, so a button
    // with no slider does nothing.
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
    // A negative result leaves the slider unchanged.
    if (result >= 0) {
        slider->applyValue(result);
        // valueUpdated is emitted by hand, so whatever listens to it sees the new texture just as
        // after a user change.
        emit slider->valueUpdated();
    }
}
