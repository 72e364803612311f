// The optimizer panel of the post-processing dock: five optimization groups
// (an on/off button and a trend slider each), an overall opacity, the
// optimization type with its variant browser and the reset of all trends.
// No computation reads the panel; its slots record usage and recompute the
// current stack, and the project save keeps part of its state.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelLayout.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRSlider.h"
#include "toolkit/Helper_UserFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace {
// The context shared with the QT_TRANSLATE_NOOP marks below, so OptimizerText looks up the same
// entries that tr() would.
const char* const kOptimizerContext = "HDRPostProcessingDockWidget";

// Translates a key stored in one of the tables when it is used.
QString OptimizerText(const char* text)
{
    return QCoreApplication::translate(kOptimizerContext, text);
}

// Combo entries in index order; index 0, "natürlich", is the initial type.
const char* const kOptimizerTypes[] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
};

// One optimization group of the panel, in panel order.
struct SOptimizerGroupRow
{
    const char* buttonName;
    const char* icon;
    const char* text;
    const char* buttonTip;
    const char* sliderName;
    const char* left;
    const char* right;
    const char* sliderTip;
    // Member slots that InitializeOptimizerArea connects to the row's button and slider.
    void (HDRPostProcessingDockWidget::*buttonSlot)();
    void (HDRPostProcessingDockWidget::*sliderSlot)();
};

using OptimizerDock = HDRPostProcessingDockWidget;
// Row i fills m_aOptimizeButtons[i] and m_aOptimizeSliders[i]. The rest of the file addresses
// those by eOpt value, so the rows must stay in eOpt order.
const SOptimizerGroupRow kOptimizerGroups[OptimizerDock::eOptCount] = {
    {"m_pOptimizeDenoiseButton", "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     "m_pOptimizeDenoiseSlider",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider"),
     &OptimizerDock::optimizeDenoiseButtonClicked,
     &OptimizerDock::optimizeDenoiseSliderChanged},
    {"m_pOptimizeGammaButton", "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     "m_pOptimizeGammaSlider",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider"),
     &OptimizerDock::optimizeGammaButtonClicked,
     &OptimizerDock::optimizeGammaSliderChanged},
    {"m_pOptimizeContrastButton", "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     "m_pOptimizeContrastSlider",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider"),
     &OptimizerDock::optimizeContrastButtonClicked,
     &OptimizerDock::optimizeContrastSliderChanged},
    {"m_pOptimizeColorButton", "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     "m_pOptimizeColorSlider",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider"),
     &OptimizerDock::optimizeColorButtonClicked,
     &OptimizerDock::optimizeColorSliderChanged},
    {"m_pOptimizeSharpenButton", "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     "m_pOptimizeSharpenSlider",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider"),
     &OptimizerDock::optimizeSharpenButtonClicked,
     &OptimizerDock::optimizeSharpenSliderChanged},
};

// Flat grey groove, shown until setOptimizerOptimum draws trend stops.
const char* const kOptimizerNeutralGroove = "stop:0 #5f5f5f, stop:1 #5f5f5f";

// Creates a parented button with an object name and a translated, wrapped tooltip; the caller sets
// its icon, size and checkable state.
QPushButton* MakeOptimizerButton(QGroupBox* box, const char* name, const char* toolTip)
{
    auto* button = new QPushButton(box);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(PPPanelToolTip(toolTip));
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool large = screenWidth >= 3840;
    // Box width by screen class: 304 below 2560, 354 from 2560 and 404 from 3840.
    const int boxWidth = large ? 404 : screenWidth >= 2560 ? 354 : 304;

    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    m_pOptimizeGroupBox->setObjectName("m_pOptimizeGroupBox");
    m_pOptimizeGroupBox->setToolTip(PPPanelToolTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                                                                       "tooltip Optimierungs-Assistent")));
    m_pOptimizeGroupBox->setMinimumWidth(boxWidth);
    m_pOptimizeGroupBox->setMaximumWidth(boxWidth);
    auto* panel = new QVBoxLayout(m_pOptimizeGroupBox);
    m_pContentLayout->addWidget(m_pOptimizeGroupBox, 0);

    auto* typeRow = new QHBoxLayout();
    panel->addLayout(typeRow);
    m_pOptimizeTypBrowserButton =
        MakeOptimizerButton(m_pOptimizeGroupBox, "m_pOptimizeTypBrowserButton",
                            QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget",
                                              "Tooltip OptimizerVarianten Browser Button"));
    m_pOptimizeTypBrowserButton->setIcon(QIcon::fromTheme("HDRBrowser"));
    m_pOptimizeTypBrowserButton->setFixedSize(32, large ? 32 : 26);
    m_pOptimizeTypBrowserButton->setCheckable(false);
    m_pOptimizeTypBrowserButton->setFlat(false);
    m_pOptimizeTypBrowserButton->hide();
    typeRow->addWidget(m_pOptimizeTypBrowserButton);

    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizeGroupBox, false);
    m_pOptimizeTypComboBox->setObjectName("m_pOptimizeTypComboBox");
    for (const char* type : kOptimizerTypes)
        m_pOptimizeTypComboBox->addItem(QIcon(), OptimizerText(type));
    m_pOptimizeTypComboBox->setToolTip(
        PPPanelToolTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip OptimizeType Combobox")));
    m_pOptimizeTypComboBox->setFixedHeight(large ? 32 : 26);
    // Set before the combo is connected, so the start raises no type change event.
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    m_pOptimizeTypComboBox->hide();
    typeRow->addWidget(m_pOptimizeTypComboBox);

    auto* switchRow = new QHBoxLayout();
    panel->addLayout(switchRow);
    m_pOptimizeResetButton = MakeOptimizerButton(
        m_pOptimizeGroupBox, "m_pOptimizeResetButton",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Optimizer Reset"));
    m_pOptimizeResetButton->setIcon(QIcon::fromTheme("ResetOptimizer"));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setCheckable(false);
    m_pOptimizeResetButton->setFlat(true);
    // Nothing enables it: the reset is not reachable from the panel itself.
    m_pOptimizeResetButton->setEnabled(false);
    switchRow->addWidget(m_pOptimizeResetButton);
    m_pOptimizeAllActiveButton = MakeOptimizerButton(
        m_pOptimizeGroupBox, "m_pOptimizeAllActiveButton",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllActiveButton->setText(tr("Alle aktivieren"));
    m_pOptimizeAllInActiveButton = MakeOptimizerButton(
        m_pOptimizeGroupBox, "m_pOptimizeAllInActiveButton",
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Optimize Alles abschalten"));
    m_pOptimizeAllInActiveButton->setText(tr("Alle abschalten"));
    // Both switches are checkable and flat; their slots only record usage and mark the stack
    // changed.
    for (QPushButton* button : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        button->setFixedHeight(large ? 24 : 20);
        button->setCheckable(true);
        button->setFlat(true);
        switchRow->addWidget(button);
    }

    m_pOptimizeOpacitySlider = new HDRSlider(m_pOptimizeGroupBox, tr("Deckkraft"), tr("-"), tr("+"), tr("%"), 0, 100,
                                             10, 1, false, "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    m_pOptimizeOpacitySlider->setObjectName("m_pOptimizeOpacitySlider");
    m_pOptimizeOpacitySlider->setToolTip(
        PPPanelToolTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip OptimizerOpacity Slider")));
    // Opacity starts at and resets to full (1.0).
    m_pOptimizeOpacitySlider->setValueFraction(1.0f);
    m_pOptimizeOpacitySlider->setDefaultFraction(1.0f);
    m_pOptimizeOpacitySlider->hide();
    panel->addWidget(m_pOptimizeOpacitySlider);
    panel->addSpacing(10);

    // Every group gets a checkable button, initially off, above a hidden slider.
    for (int group = 0; group < eOptCount; ++group) {
        const SOptimizerGroupRow& row = kOptimizerGroups[group];
        QPushButton* button = MakeOptimizerButton(m_pOptimizeGroupBox, row.buttonName, row.buttonTip);
        button->setIcon(QIcon::fromTheme(row.icon));
        button->setText(OptimizerText(row.text));
        button->setFixedHeight(large ? 40 : 32);
        button->setCheckable(true);
        button->setChecked(false);
        panel->addWidget(button);
        m_aOptimizeButtons[size_t(group)] = button;

        auto* slider = new HDRSlider(m_pOptimizeGroupBox, OptimizerText(row.left), OptimizerText(row.right));
        slider->setObjectName(QString::fromLatin1(row.sliderName));
        slider->setToolTip(PPPanelToolTip(row.sliderTip));
        slider->setGrooveGradient(kOptimizerNeutralGroove);
        // Centred until the first optimum arrives through setOptimizerOptimum.
        slider->setValueFraction(0.5f);
        slider->setDefaultFraction(0.5f);
        slider->hide();
        panel->addWidget(slider);
        m_aOptimizeSliders[size_t(group)] = slider;

        // Connected through the table's member pointers, so each row's slot passes its own group.
        connect(button, &QPushButton::clicked, this, row.buttonSlot);
        connect(slider, &HDRSlider::valueUpdated, this, row.sliderSlot);
    }

    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    m_pOptimizeGroupBox->hide();
}

// ---- trends and optima --------------------------------------------------------

QString HDRPostProcessingDockWidget::trendGrooveStops(float optimum, float current)
{
    // Every stop is computed and printed in single precision, so equal
    // inputs always give the same text.
    const auto stop = [](float at, const char* colour) {
        // The %f format prints six decimals, so 0.4 becomes "0.400000".
        return QString::asprintf(", stop:%f %s", double(at), colour);
    };
    const float step = 0.001f;
    QString stops = "stop:0 #5f5f5f";
    // Equal values give one bright line at the optimum. A current value above the optimum gives a
    // light band (#bfbfbf) from optimum to current. Below it gives a darker band (#9f9f9f) from
    // current to optimum. For example, 0.4 and 0.6 give stops at 0.399, 0.4, 0.6 and 0.601.
    if (optimum == current) {
        stops += stop(optimum - step, "#5f5f5f") + stop(optimum, "#bfbfbf") + stop(current + step, "#5f5f5f");
    } else if (optimum < current) {
        stops += stop(optimum - step, "#5f5f5f") + stop(optimum, "#bfbfbf") + stop(current, "#bfbfbf") +
                 stop(current + step, "#5f5f5f");
    } else {
        stops += stop(current - step, "#5f5f5f") + stop(current, "#9f9f9f") + stop(optimum, "#9f9f9f") +
                 stop(optimum + step, "#5f5f5f");
    }
    return stops + ", stop:1 #5f5f5f";
}

void HDRPostProcessingDockWidget::setOptimizerOptimum(int group, float optimum)
{
    // Without a slider the slot returns before storing the optimum, so the entry keeps its old
    // value.
    HDRSlider* slider = m_aOptimizeSliders[size_t(group)];
    if (!slider)
        return;
    SOptimizerEntry& entry = m_aOptimizer[size_t(group)];
    entry.fOptimum = optimum;
    // Without a signal, and taken as the last reported position: a user
    // who moves the slider back to where it stood before is reported again.
    slider->initValueFraction(std::clamp(optimum + entry.fTrend, 0.0f, 1.0f));
    slider->setDefaultFraction(optimum);
    // Both inputs are clamped to 0.01..0.99, so stops offset by 0.001 stay inside 0..1. The
    // example above draws a light band from 0.6 to 0.99.
    slider->setGrooveGradient(trendGrooveStops(std::clamp(entry.fOptimum, 0.01f, 0.99f),
                                               std::clamp(slider->valueFraction(), 0.01f, 0.99f)));
}

// The five setters pass their group to setOptimizerOptimum.
void HDRPostProcessingDockWidget::setDenoiseOptimum(float optimum)
{
    setOptimizerOptimum(eOptDenoise, optimum);
}

void HDRPostProcessingDockWidget::setGammaOptimum(float optimum)
{
    setOptimizerOptimum(eOptGamma, optimum);
}

void HDRPostProcessingDockWidget::setContrastOptimum(float optimum)
{
    setOptimizerOptimum(eOptContrast, optimum);
}

void HDRPostProcessingDockWidget::setColorOptimum(float optimum)
{
    setOptimizerOptimum(eOptColor, optimum);
}

void HDRPostProcessingDockWidget::setSharpenOptimum(float optimum)
{
    setOptimizerOptimum(eOptSharpen, optimum);
}

void HDRPostProcessingDockWidget::ResetOptimizerTrends()
{
    // Only ever deleted, by its exact name; a missing file is no error.
    const QString folder = g_pMainWindow ? g_pMainWindow->userFolder() : Helper::UserFolder();
    if (QFile::exists(folder + "optimizer.ini"))
        QFile::remove(folder + "optimizer.ini");
    // Clears both the live and the stored trend, so switching a group on again later restores no
    // old trend.
    for (SOptimizerEntry& entry : m_aOptimizer) {
        entry.fTrend = 0.0f;
        entry.fStoredTrend = 0.0f;
    }
    // Reapplies each current optimum, which moves every slider back onto its optimum now that the
    // trend is 0.
    setDenoiseOptimum(m_aOptimizer[eOptDenoise].fOptimum);
    setGammaOptimum(m_aOptimizer[eOptGamma].fOptimum);
    setContrastOptimum(m_aOptimizer[eOptContrast].fOptimum);
    setColorOptimum(m_aOptimizer[eOptColor].fOptimum);
    setSharpenOptimum(m_aOptimizer[eOptSharpen].fOptimum);
    // Recomputes only while the main window's post-processing action is checked.
    if (g_pMainWindow && g_pMainWindow->postProcessingAct && g_pMainWindow->postProcessingAct->isChecked())
        recomputeAfterPanelChange();
}

// ---- the panel's slots ----------------------------------------------------------

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    trackUsage("0451_OptimizerTypeChanged");
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    // Declining leaves both the trends and the file untouched.
    if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    trackUsage("0454_OptimizerReset");
    ResetOptimizerTrends();
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    // Resizes the box only while it is on screen.
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    trackUsage("0452_OptimizerOn");
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    trackUsage("0453_OptimizerOff");
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    trackUsage("0455_OptimizerOpacity");
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::optimizerGroupButtonClicked(int group)
{
    // Turning a group on restores its stored trend. Turning it off leaves fTrend as it was, and
    // neither case moves the slider here.
    SOptimizerEntry& entry = m_aOptimizer[size_t(group)];
    if (m_aOptimizeButtons[size_t(group)]->isChecked())
        entry.fTrend = entry.fStoredTrend;
    markCurrentPostProcessingChanged(true, true);
}

void HDRPostProcessingDockWidget::optimizerGroupSliderChanged(int group)
{
    SOptimizerEntry& entry = m_aOptimizer[size_t(group)];
    // The trend is the slider's distance from the optimum. For example, slider 0.7 at optimum 0.5
    // gives 0.2, and a later optimum of 0.6 then places the slider at 0.8.
    entry.fTrend = m_aOptimizeSliders[size_t(group)]->valueFraction() - entry.fOptimum;
    markCurrentPostProcessingChanged(true, true);
}

// Each button slot forwards its group index.
void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked()
{
    optimizerGroupButtonClicked(eOptDenoise);
}

void HDRPostProcessingDockWidget::optimizeGammaButtonClicked()
{
    optimizerGroupButtonClicked(eOptGamma);
}

void HDRPostProcessingDockWidget::optimizeContrastButtonClicked()
{
    optimizerGroupButtonClicked(eOptContrast);
}

void HDRPostProcessingDockWidget::optimizeColorButtonClicked()
{
    optimizerGroupButtonClicked(eOptColor);
}

void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked()
{
    optimizerGroupButtonClicked(eOptSharpen);
}

// Each slider slot forwards its group index.
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged()
{
    optimizerGroupSliderChanged(eOptDenoise);
}

void HDRPostProcessingDockWidget::optimizeGammaSliderChanged()
{
    optimizerGroupSliderChanged(eOptGamma);
}

void HDRPostProcessingDockWidget::optimizeContrastSliderChanged()
{
    optimizerGroupSliderChanged(eOptContrast);
}

void HDRPostProcessingDockWidget::optimizeColorSliderChanged()
{
    optimizerGroupSliderChanged(eOptColor);
}

void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged()
{
    optimizerGroupSliderChanged(eOptSharpen);
}

// ---- the type browser -------------------------------------------------------------

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // The types compare well only with tonal value and clarity switched on.
    QPushButton* gamma = m_aOptimizeButtons[eOptGamma];
    QPushButton* contrast = m_aOptimizeButtons[eOptContrast];
    // Asks only when tonal value or clarity is off. Declining cancels the browser entirely, not
    // just the switching on.
    const bool switchOn = !gamma->isChecked() || !contrast->isChecked();
    if (switchOn &&
        !GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                            tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
                               "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                               "Optimierungen aktivieren?"),
                            tr("Ja"), tr("Nein"), true, false))
        return;

    // The browser works on the type combo and logs its own usage event.
    SVariantBrowserRun run;
    run.combo = m_pOptimizeTypComboBox;
    run.eventId = "0450_OptimizerBrowser";
    // Without the combo's signal: the browser sends no type change event.
    run.selectRow = [this](int row) {
        const QSignalBlocker block(m_pOptimizeTypComboBox);
        m_pOptimizeTypComboBox->setCurrentIndex(row);
    };
    run.logCreateImages = false;
    if (switchOn) {
        // Runs only when a switch is needed. Buttons still off are checked, and their group slot
        // is called by hand because setChecked does not emit clicked; then the preset previews get
        // the stop call.
        run.beforeVariants = [this] {
            for (int group : {int(eOptGamma), int(eOptContrast)}) {
                QPushButton* button = m_aOptimizeButtons[size_t(group)];
                if (!button->isChecked()) {
                    button->setChecked(true);
                    optimizerGroupButtonClicked(group);
                }
            }
            presetPreviewCall(ePresetPreviewStop);
        };
    }
    // Hands the assembled settings to the shared variant browser.
    runVariantBrowser(run);
}
