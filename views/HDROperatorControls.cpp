// The HDR method dock's further controls: the host export buttons, the fusion
// mode and fusion sums, de-ghosting, the depth map and the HDR dynamics with
// its curve. All but the export buttons are built hidden.
#include "HDROperatorDockWidget.h"

#include "mainwindow/HDRMainWindow.h"
#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_HostExportButtons.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The size step of the controls: 50, 100 or 150 pixels by the screen width.
int HDRControlStep()
{
    // Thresholds are checked from the widest down: a screen of 3840 or more gives 150, 2560 up to
    // 3839 gives 100, and anything narrower, such as 1920, gives 50. The builders below derive
    // sizes from this step, so a / 2 + 115 comes to 140, 165 or 190 pixels.
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 150 : width >= 2560 ? 100 : 50;
}

// The first height below a screen width of 3840, the second from there.
int HDRControlHeight(int small, int large)
{
    // This uses the same 3840 cut as HDRControlStep but has only two outcomes, so a 2560 screen
    // still gets the small value.
    return MP_UI_GetScreenWidth() >= 3840 ? large : small;
}

// The key is translated through the dock's context because a free function has no tr of its own.
// The text is wrapped in a heading paragraph followed by an empty one. Every tooltip in this file
// is built here, so they all share one look.
QString HDRControlToolTip(const char* key)
{
    return "<H4><p>" + HDROperatorDockWidget::tr(key) + "</p></H4><p></p>";
}

// The button is checkable, has no text and has a fixed size. A theme icon that is not found falls
// back to an empty QIcon. No button group is set up here, so Qt does not make any set of these
// buttons exclusive.
QPushButton* HDRCheckableButton(QWidget* parent, const char* icon, const char* toolTip, int width, int height)
{
    auto* button = new QPushButton(QIcon::fromTheme(icon, QIcon()), QString(), parent);
    button->setCheckable(true);
    button->setToolTip(HDRControlToolTip(toolTip));
    button->setFixedSize(width, height);
    return button;
}

// Items are added in list order, so each text's position is the index that the connected
// currentIndexChanged slots receive. visible caps how many rows the popup shows before it scrolls.
GUI::CComboBox* HDRControlCombo(QWidget* parent, const std::initializer_list<const char*>& texts, int visible,
                                const char* toolTip)
{
    auto* combo = new GUI::CComboBox(parent);
    for (const char* text : texts)
        combo->addItem(HDROperatorDockWidget::tr(text));
    combo->setMaxVisibleItems(visible);
    combo->setToolTip(HDRControlToolTip(toolTip));
    return combo;
}

// Describes one slider with a "%" unit. The title, the two end labels and toolTip are untranslated
// keys. minimum to maximum in steps of step is its range, and gradient is a style string passed to
// the slider unchanged.
struct SHDRControlSlider
{
    const char* title;
    const char* left;
    const char* right;
    int minimum;
    int maximum;
    int step;
    const char* gradient;
    const char* toolTip;
};

// The default fraction is set before the reset, so the slider starts at that fraction. A caller
// that wants a different start value must set it after this returns.
HDRSlider* HDRControlSlider(QWidget* parent, const SHDRControlSlider& def, float defaultFraction)
{
    auto* slider = new HDRSlider(parent, HDROperatorDockWidget::tr(def.title), HDROperatorDockWidget::tr(def.left),
                                 HDROperatorDockWidget::tr(def.right), "%", def.minimum, def.maximum, def.step, 1,
                                 false, def.gradient, false, 1);
    slider->setToolTip(HDRControlToolTip(def.toolTip));
    slider->setDefaultFraction(defaultFraction);
    slider->resetToDefault();
    return slider;
}
} // namespace

void HDROperatorDockWidget::createExportButtons(QVBoxLayout* layout)
{
    // The addresses of the four member pointers go to the toolkit together with four callbacks in
    // the same order as exportButtons() lists them: LR, PS, PSE, then cancel.
    GUI::CreateHostExportButtons(m_pPanelWidget, layout, exportButtons(),
                                 {[this] { exportLRButtonClicked(); }, [this] { exportPSButtonClicked(); },
                                  [this] { exportPSEButtonClicked(); }, [this] { exportCancelButtonClicked(); }});
}

void HDROperatorDockWidget::buildFusionModeBox(QVBoxLayout* layout)
{
    // a is the screen-dependent step. The mode buttons and the fusion combo widths are a plus a
    // fixed offset, so they grow together on larger screens.
    const int a = HDRControlStep();
    m_pFusionModeGroupBox = new QGroupBox(tr("HDR Methode"), m_pPanelWidget);
    m_pFusionModeGroupBox->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip HDRFusion Groupbox")));
    auto* boxLayout = new QVBoxLayout(m_pFusionModeGroupBox);

    auto* modes = new QHBoxLayout();
    // Both mode buttons are a / 2 + 115 wide and 32 or 40 high, so on a 2560 screen each is 165 by
    // 32.
    m_pHDRMode1Button = HDRCheckableButton(m_pFusionModeGroupBox, "HDRMode1", QT_TR_NOOP("tooltip 32-Bit HDR"),
                                           a / 2 + 115, HDRControlHeight(32, 40));
    m_pHDRMode2Button = HDRCheckableButton(m_pFusionModeGroupBox, "HDRMode2",
                                           QT_TR_NOOP("tooltip 64-Bit ultra HDR"), a / 2 + 115,
                                           HDRControlHeight(32, 40));
    // Mode 1 starts checked. Both buttons report to the same slot.
    m_pHDRMode1Button->setChecked(true);
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    modes->addWidget(m_pHDRMode1Button);
    modes->addWidget(m_pHDRMode2Button);
    boxLayout->addLayout(modes);

    auto* scenario = new QHBoxLayout();
    m_pScenarioLabel = new QLabel(tr("Szenario"), m_pFusionModeGroupBox);
    // The label keeps 80 pixels on every screen, unlike the step-based widths around it.
    m_pScenarioLabel->setFixedWidth(80);
    // The seven scenario texts arrive as indexes 0 to 6 in fusionMetricComboBoxIndexChanged.
    // Inserting or reordering entries shifts the meaning of every later index.
    m_pFusionMetricComboBox = HDRControlCombo(
        m_pFusionModeGroupBox,
        {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
         QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
         QT_TR_NOOP("Metrik: Innen & Außen")},
        20, QT_TR_NOOP("tooltip HDRFusion Metric Combobox"));
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    scenario->addWidget(m_pScenarioLabel);
    scenario->addWidget(m_pFusionMetricComboBox);
    boxLayout->addLayout(scenario);

    // Index 0 is discrete fusion and index 1 is integral fusion.
    m_pFusionComboBox = HDRControlCombo(
        m_pFusionModeGroupBox, {QT_TR_NOOP("Diskrete Fusion (standard)"), QT_TR_NOOP("Integrale Fusion (Ultra HDR)")},
        10, QT_TR_NOOP("tooltip HDRFusion Combobox"));
    // a + 245 gives 295, 345 or 395 pixels.
    m_pFusionComboBox->setFixedWidth(a + 245);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    boxLayout->addWidget(m_pFusionComboBox);

    // The scenario row and the fusion combo are hidden one by one, and the box is hidden after it
    // joins the layout. Hidden widgets take no layout space, and children hidden this way stay
    // hidden when the box is later shown.
    m_pScenarioLabel->hide();
    m_pFusionMetricComboBox->hide();
    m_pFusionComboBox->hide();
    layout->addWidget(m_pFusionModeGroupBox);
    m_pFusionModeGroupBox->hide();
}

void HDROperatorDockWidget::buildFusionSumBox(QVBoxLayout* layout)
{
    const int a = HDRControlStep();
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), m_pPanelWidget);
    m_pFusionSumGroupBox->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip Fusion Sums Groupbox")));
    auto* row = new QHBoxLayout(m_pFusionSumGroupBox);
    // A local table drives the loop below. The three sum buttons are a / 4 + 54 wide, which is 66,
    // 79 or 91 pixels after integer division, and the sharp button is 18 pixels narrower.
    const struct
    {
        const char* icon;
        const char* toolTip;
        int width;
    } buttons[] = {
        {"FusionSum", QT_TR_NOOP("tooltip Fusion Sums Focus Squared"), a / 4 + 54},
        {"FusionSum2", QT_TR_NOOP("tooltip Fusion Sums Focus Cubed"), a / 4 + 54},
        {"FusionSum3", QT_TR_NOOP("tooltip Fusion Sums Focus Infinity"), a / 4 + 54},
        {"FusionSharp", QT_TR_NOOP("tooltip Fusion Razor Sharp"), a / 4 + 36},
    };
    // Entry i of the table becomes m_pFusionSumButtons[i], so the table order fixes which member
    // slot each button lands in.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // A 20-pixel gap goes in just before entry 3, the sharp button, to set it apart from the
        // three sum buttons.
        if (i == 3)
            row->addSpacing(20);
        QPushButton* button = HDRCheckableButton(m_pFusionSumGroupBox, buttons[i].icon, buttons[i].toolTip,
                                                 buttons[i].width, HDRControlHeight(36, 42));
        // All four buttons share one slot, and each keeps its own checked state.
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
        row->addWidget(button);
        m_pFusionSumButtons[i] = button;
    }
    layout->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

void HDROperatorDockWidget::buildDeGhostBox(QVBoxLayout* layout)
{
    const int a = HDRControlStep();
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), m_pPanelWidget);
    // The box is checkable and starts checked. Its clicked signal, not toggled, drives
    // deGhostGroupBoxClicked, so programmatic setChecked calls never reach that slot.
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    m_pDeGhostGroupBox->setToolTip(HDRControlToolTip(QT_TR_NOOP("RAW DeGhost Groupbox")));
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* boxLayout = new QVBoxLayout(m_pDeGhostGroupBox);
    boxLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* first = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = HDRControlCombo(m_pDeGhostGroupBox,
                                              {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                                               QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")},
                                              4, QT_TR_NOOP("LocalMTB Method"));
    // a / 2 + 130 gives 155, 180 or 205 pixels.
    m_pDeGhostLocalComboBox->setFixedWidth(a / 2 + 130);
    // The combo starts at index 2, the third entry. It starts disabled because the local check box
    // starts unchecked, the rule that updateDeGhostMethodState keeps.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    first->addWidget(m_pDeGhostLocalCheckBox);
    // The combo is pushed to the row's right edge, and the check box keeps its natural place.
    first->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    boxLayout->addLayout(first);

    // The range is 0 to 200 in steps of 5, with default fraction 0.5.
    m_pDeGhostBlendSlider = HDRControlSlider(
        m_pDeGhostGroupBox,
        {QT_TR_NOOP("Intensität"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"), 0, 200, 5,
         "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("RAW DeGhost Slider Intensität")},
        0.5f);
    // It starts at 0; a reset takes it to the middle.
    m_pDeGhostBlendSlider->applyValue(0);
    // This range starts at 1 rather than 0. Unlike the blend slider, it is left at its default
    // fraction after construction.
    m_pDeGhostSlider = HDRControlSlider(
        m_pDeGhostGroupBox,
        {QT_TR_NOOP("Schärfe"), QT_TR_NOOP("weich"), QT_TR_NOOP("scharf"), 1, 100, 5,
         "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
         "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, "
         "stop:1.00 #3f3f3f",
         QT_TR_NOOP("RAW DeGhost Slider Schärfe")},
        0.5f);
    // Both sliders are connected only after they are set up, so applyValue(0) and the reset inside
    // HDRControlSlider trigger none of the de-ghost slots.
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    boxLayout->addWidget(m_pDeGhostBlendSlider);
    boxLayout->addWidget(m_pDeGhostSlider);

    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip panorama checkbox")));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    boxLayout->addWidget(m_pDeGhostPanoramaCheckBox);

    // Each child is hidden on its own. Showing the group box later therefore shows only its
    // checkable title until these controls are shown too.
    for (QWidget* control : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                            m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                            m_pDeGhostPanoramaCheckBox})
        control->hide();
    layout->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();
}

void HDROperatorDockWidget::buildDepthMapBox(QVBoxLayout* layout)
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pPanelWidget);
    auto* boxLayout = new QVBoxLayout(m_pDepthmapGroupBox);

    // The two leading spaces put a gap between the icon and the text. The button is checkable, so
    // its checked state is the invert setting.
    m_pDepthmapInvertButton = new QPushButton(QIcon::fromTheme("ExposureSeriesInvertOrder", QIcon()),
                                              "  " + tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setCheckable(true);
    // Heights are 28 or 36 pixels by the 3840 cut. The save button below uses 30 or 38.
    m_pDepthmapInvertButton->setFixedHeight(HDRControlHeight(28, 36));
    m_pDepthmapInvertButton->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip Tiefenkarte invertieren checkbox")));
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    boxLayout->addWidget(m_pDepthmapInvertButton);

    // Both depth-map sliders run from 0 to 100 in steps of 10. Smoothing starts at fraction 0.5
    // and erosion at 0.
    m_pDepthmapSmoothSlider = HDRControlSlider(
        m_pDepthmapGroupBox,
        {QT_TR_NOOP("Depthmap Glättung"), "-", "+", 0, 100, 10,
         "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
         "stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, "
         "stop:1 #6f6f6f",
         QT_TR_NOOP("Tooltip Depthmap Smooth Slider")},
        0.5f);
    m_pDepthmapErodeSlider = HDRControlSlider(
        m_pDepthmapGroupBox,
        {QT_TR_NOOP("Depthmap Erode"), "-", "+", 0, 100, 10,
         "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, "
         "stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, "
         "stop:1 #5f5f5f",
         QT_TR_NOOP("Tooltip Depthmap Erode Slider")},
        0.0f);
    // These are connected after construction, like the de-ghost sliders, so their initial resets
    // send nothing.
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    boxLayout->addWidget(m_pDepthmapSmoothSlider);
    boxLayout->addWidget(m_pDepthmapErodeSlider);

    m_pDepthmapSaveButton = new QPushButton(QIcon::fromTheme("TiefenkarteSpeichern", QIcon()),
                                            tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setFixedHeight(HDRControlHeight(30, 38));
    m_pDepthmapSaveButton->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip Tiefenkarte speichern button")));
    // Unlike the invert button, the save button is not checkable, so every click sends
    // depthmapSaveButtonClicked.
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    boxLayout->addWidget(m_pDepthmapSaveButton);
    layout->addWidget(m_pDepthmapGroupBox);
    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::buildDynamicsBox(QVBoxLayout* layout)
{
    const int a = HDRControlStep();
    m_pDynamicsGroupBox = new QGroupBox(tr("HDR-Dynamik"), m_pPanelWidget);
    auto* boxLayout = new QVBoxLayout(m_pDynamicsGroupBox);

    // This is the only slider here whose range spans zero, from -100 to 100. It is given a blank
    // gradient string and starts at fraction 0.5.
    m_pSigmoidSlider = HDRControlSlider(m_pDynamicsGroupBox,
                                        {QT_TR_NOOP("Kompression"), "-", "+", -100, 100, 10, " ",
                                         QT_TR_NOOP("HDR Dynamik Slider Tooltip")},
                                        0.5f);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    boxLayout->addWidget(m_pSigmoidSlider);

    // Each entry holds the address of the member to fill and a pointer-to-member slot. One loop
    // can then create, wire and store all three buttons, and the loop writes each new button back
    // through its entry's address.
    const struct
    {
        QPushButton** button;
        const char* text;
        const char* toolTip;
        Qt::Alignment alignment;
        void (HDROperatorDockWidget::*slot)();
    } buttons[] = {
        {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"),
         Qt::AlignLeft, &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"),
         Qt::AlignHCenter, &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"),
         Qt::AlignRight, &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    // The alignments place the three buttons at the left, centre and right of one row.
    auto* row = new QHBoxLayout();
    for (const auto& def : buttons) {
        auto* button = new QPushButton(tr(def.text), m_pDynamicsGroupBox);
        // a / 3 + 75 gives a width of 91, 108 or 125 pixels.
        button->setFixedSize(a / 3 + 75, HDRControlHeight(24, 32));
        button->setToolTip(HDRControlToolTip(def.toolTip));
        connect(button, &QPushButton::clicked, this, def.slot);
        row->addWidget(button, 0, def.alignment);
        *def.button = button;
    }
    boxLayout->addLayout(row);

    m_pSigmoidCurveLabel = new QLabel(m_pDynamicsGroupBox);
    // The height multiplies before dividing, giving 187, 225 or 262 pixels. The width a + 236 is
    // 286, 336 or 386.
    m_pSigmoidCurveLabel->setFixedSize(a + 236, a * 3 / 4 + 150);
    m_pSigmoidCurveLabel->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip HDR Dynamik Label Tooltip")));
    boxLayout->addWidget(m_pSigmoidCurveLabel);
    m_pDynamicRangeLabel = new QLabel(m_pDynamicsGroupBox);
    m_pDynamicRangeLabel->setFixedSize(a + 236, HDRControlHeight(24, 32));
    m_pDynamicRangeLabel->setToolTip(HDRControlToolTip(QT_TR_NOOP("tooltip HDR Dynamik anzeige")));
    boxLayout->addWidget(m_pDynamicRangeLabel);
    // The range label is hidden on its own, so it stays hidden when the dynamics box is shown
    // until something shows it explicitly.
    m_pDynamicRangeLabel->hide();
    layout->addWidget(m_pDynamicsGroupBox);
    m_pDynamicsGroupBox->hide();
    // This call runs last because it needs both the sigmoid slider and the curve label to exist.
    // The curve is drawn once here even though the box is hidden.
    updateSigmoidCurve();
}

void HDROperatorDockWidget::setImportApplication(const QString& application, const QString& pluginType)
{
    // Both strings are stored before the buttons are switched, so importApplication and
    // importPluginType already match what is shown.
    m_strImportApplication = application;
    m_strImportPluginType = pluginType;
    GUI::ShowHostExportButtons(exportButtons(), application, pluginType);
    // The scrolled content follows, so the preset box stays reachable below
    // the buttons.
    m_pContentWidget->adjustSize();
}

void HDROperatorDockWidget::applyExportButtonStyles()
{
    // Without a main window nothing is styled, and the buttons keep their default look.
    if (!g_pMainWindow)
        return;
    // greenButtons lists LR, PS and PSE. The cancel button is styled red on its own.
    for (QPushButton* button : greenButtons())
        g_pMainWindow->setGreenButtonStyle(button);
    g_pMainWindow->setRedButtonStyle(m_pExportCancelButton);
}
