/*
 * Builds the exposure dock's content in three timed steps: a hidden weight-preset combo box, one
 * HDRExposureGroupBox whose signals go to same-named slots of the parent, and a fixed spacer.
 * showExposureSeries fills the box with the first exposure of a series and sizes the content to
 * it. The preset combo recomputes the global weights of g_pExposureSeries and pushes the first
 * exposure's weight into the box's slider. The combo's index is stored with a project and restored
 * without signals, and several slots only forward to g_pMainWindow when it exists.
 */
#include "HDRExposureDockWidget.h"

#include "HDRExposureGroupBox.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include "engine/core/MP_State.h"

#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iostream>

namespace {
// The weight presets in the order of CExposureSeries::CalcGlobalHDRWeights.
constexpr const char* kWeightPresetKeys[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};
// Five presets; LoadProject rejects indices outside 0..4.
constexpr int kWeightPresetCount = int(std::size(kWeightPresetKeys));

// Runs one construction step and logs its whole milliseconds after its name.
template <typename Work>
void RunTimedExposureDockStep(const char* name, Work&& work)
{
    // The time is truncated, so 3.9 ms prints as " 3 ms - spacerItem".
    const double stamp = MP_GetTimeStamp();
    work();
    std::cout << " " << int(MP_GetElapsedMs(stamp)) << " ms - " << name << std::endl;
}

// Connects the box's signal to the receiver's slot of the same signature, when
// the receiver has one.
void ConnectToSlotOfSameName(QObject* box, QObject* receiver, const char* signature)
{
    // The string-based connect matches by text, so each signature must be spelled as the box's
    // signal and the receiver's slot are declared; a receiver without that slot gets no connection
    // and no warning.
    if (!receiver || receiver->metaObject()->indexOfSlot(signature) < 0)
        return;
    const QByteArray signal = QByteArray("2") + signature; // what SIGNAL() makes
    const QByteArray slot = QByteArray("1") + signature;   // what SLOT() makes
    QObject::connect(box, signal.constData(), receiver, slot.constData());
}
} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // No fixed-size constraint on the content: it would give the content the
    // layout's height again at every layout pass, and the dock sizes the
    // content to its box when it shows a series.
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    RunTimedExposureDockStep("HDRWeightPresets", [this] {
        m_pWeightPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), m_pContentWidget);
        m_pWeightPresetGroupBox->setToolTip(PresetUsage::ToolTip(tr("tooltip HDRWeightPreset Groupbox")));
        auto* layout = new QVBoxLayout(m_pWeightPresetGroupBox);
        // Top margin 7 on screens 3840 pixels wide or more, otherwise 1.
        layout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 7 : 1, 4, 5);
        m_pWeightPresetComboBox = new GUI::CComboBox(m_pWeightPresetGroupBox, false);
        for (const char* key : kWeightPresetKeys)
            m_pWeightPresetComboBox->addItem(QIcon(), tr(key));
        m_pWeightPresetComboBox->setMaxVisibleItems(10);
        {
            // Index 1 is the equal preset; it is set before the change signal is connected and
            // with signals blocked, so construction recalculates no weights.
            const QSignalBlocker blocker(m_pWeightPresetComboBox);
            m_pWeightPresetComboBox->setCurrentIndex(1);
        }
        connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
                &HDRExposureDockWidget::comboBoxIndexChanged);
        layout->addWidget(m_pWeightPresetComboBox);
        m_pContentLayout->addWidget(m_pWeightPresetGroupBox);
        // Hidden, but its index is still saved and loaded with a project.
        m_pWeightPresetGroupBox->hide();
    });

    // parent is the receiver for the box's forwarded signals.
    RunTimedExposureDockStep("HDRGroupBoxes", [this, parent] {
        m_pExposureBox = new HDRExposureGroupBox(this, m_pContentWidget);
        m_pContentLayout->addWidget(m_pExposureBox);
        for (const char* signature :
             {"activateExposure(CExposure*,bool)", "syntheticExposure(CExposure*)", "deleteExposure(CExposure*)",
              "displayExposureColour(CExposure*)", "displayExposureWeightmap(CExposure*)",
              "globalWeightChanged(CExposure*,f32)", "synExposureValueChanged(CExposure*,f32)"})
            ConnectToSlotOfSameName(m_pExposureBox, parent, signature);
        // After the main window's slots, so the thumbnails end in the state
        // of the label's own click handling.
        connect(m_pExposureBox, &HDRExposureGroupBox::displayExposureColour, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(m_pExposureBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(m_pExposureBox, &HDRExposureGroupBox::selectWeightColor, this,
                &HDRExposureDockWidget::selectWeightColor);
        m_pExposureBox->setToolTip(PresetUsage::ToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    });

    RunTimedExposureDockStep("spacerItem", [this] {
        m_pSpacer = new QWidget(m_pContentWidget);
        m_pSpacer->setFixedHeight(200);
        m_pSpacer->setStyleSheet("QWidget { background: transparent; }");
        m_pContentLayout->addWidget(m_pSpacer);
    });
    GUI::LetTextsFit(this);
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double stamp = MP_GetTimeStamp();
    // Deleting the box removes it from its parent, so the content widget does not delete it again.
    delete m_pExposureBox;
    m_pExposureBox = nullptr;
    std::cout << "~HDRExposureDockWidget: " << int(MP_GetElapsedMs(stamp)) << " ms" << std::endl;
}

void HDRExposureDockWidget::infoText(QString& text)
{
    text = tr("HDRExposureDockWidget lumvexvideo");
}

void HDRExposureDockWidget::setTitleText(const QString& title)
{
    // A highlighted title keeps its markers: ">> Old <<" given New becomes ">> New <<".
    const bool highlighted = windowTitle().startsWith(">> ");
    m_strTitle = title;
    setWindowTitle(highlighted ? ">> " + title + " <<" : title);
}

void HDRExposureDockWidget::showExposureSeries(CExposureSeries* pSeries, bool imagesOnly)
{
    const bool hasExposure = pSeries && !pSeries->m_vExposures.empty();
    // Without an exposure the box never keeps one of a series that is gone.
    if (imagesOnly && hasExposure) {
        // Image-only refresh: the box gets the first exposure with the flag true, and the title
        // and height stay.
        m_pExposureBox->setExposure(pSeries->m_vExposures.front(), true);
        return;
    }
    if (!hasExposure) {
        m_pExposureBox->setExposure(nullptr, false);
        m_iFilledBoxes = 0;
        setTitleText(tr("Belichtungsreihe"));
        return;
    }
    // Height is read before the box is refilled, so a 300-pixel box makes the content (300 + 20) *
    // 1 = 320 high.
    const int height = m_pExposureBox->height();
    m_iFilledBoxes = 0;
    m_pExposureBox->setExposure(pSeries->m_vExposures.front(), false);
    m_iFilledBoxes = 1;
    // %n picks the plural form for the exposure count.
    setTitleText(tr("Belichtungsreihe mit %n Bild(ern)", nullptr, int(pSeries->m_vExposures.size())));
    m_pContentWidget->setFixedHeight((height + 20) * m_iFilledBoxes);
}

void HDRExposureDockWidget::resetDisplayMode(CExposureSeries*)
{
}

int HDRExposureDockWidget::indexOfExposureBox(QObject* object) const
{
    // There is only one box, at index 0.
    return object && object == m_pExposureBox ? 0 : -1;
}

void HDRExposureDockWidget::scrollToTop()
{
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    // Blocked so that setting the index recalculates no weights.
    const QSignalBlocker blocker(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(idx);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    m_pExposureBox->setLabelHighlights(false, false);
}

// Fixed analysis values; null pointers are skipped.
void HDRExposureDockWidget::GetAnalyseExposureValues(f32* sharpness, f32* shadow, f32* light)
{
    if (sharpness)
        *sharpness = 0.25f;
    if (shadow)
        *shadow = 0.02f;
    if (light)
        *light = 0.9f;
}

void HDRExposureDockWidget::invertOrder()
{
    if (CExposureSeries* series = g_pExposureSeries) {
        const int n = int(series->m_vExposures.size());
        // Swaps pairs from both ends, so five exposures swap 0 with 4 and 1 with 3, and the middle
        // one stays.
        for (int i = 0; i < n / 2; ++i)
            series->SwapExposures(i, n - 1 - i);
    }
    // The recalculation runs even without a series.
    if (g_pMainWindow)
        g_pMainWindow->recalculateHDR(true, false);
}

void HDRExposureDockWidget::removeUnused()
{
    if (g_pMainWindow)
        g_pMainWindow->removeUnusedImages();
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    if (g_pMainWindow)
        g_pMainWindow->resetAnalyseExposureSeries();
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    // Usage is counted before the analysis, even when no main window exists.
    PresetUsage::Count("m_iAnalyseExposureSeries");
    PresetUsage::Track("0325_SmartExposureAnalyse");
    if (g_pMainWindow)
        g_pMainWindow->analyseExposureSeries();
}

void HDRExposureDockWidget::selectWeightColor()
{
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    // The steps below read the series' first exposure.
    CExposureSeries* series = g_pExposureSeries;
    if (!series || series->m_vExposures.empty())
        return;
    // The combo index selects the preset in the order of kWeightPresetKeys.
    series->CalcGlobalHDRWeights(index);
    CExposure* exposure = series->m_vExposures.front();
    // The slider gets the computed weight before the marker below overwrites it.
    m_pExposureBox->m_pWeightSlider->setValueFraction(exposure->m_fGlobalWeight);
    // Tells the main window that a preset made the change, so it stays selected.
    exposure->m_fGlobalWeight = -1.0f;
    // Runs the box's slider handling with the marker in place.
    m_pExposureBox->sliderWeightValueChanged();
    // Refills the box and the title and resizes the content.
    showExposureSeries(series, false);
}

void HDRExposureDockWidget::weightPresetButtonClicked()
{
}

void HDRExposureDockWidget::SetWeightPresetButtonByComboBoxIndex()
{
}

bool HDRExposureDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue("ExposureDock/Preset", m_pWeightPresetComboBox->currentIndex());
    return true;
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // A missing, damaged or unknown index is the custom preset.
    bool ok = false;
    // A non-number gives ok false and a number such as 7 is out of range; both fall back to 0.
    int index = settings.value("ExposureDock/Preset", 0).toInt(&ok);
    if (!ok || index < 0 || index >= kWeightPresetCount)
        index = 0;
    ResetPresetToIndex(index);
}
