// The grey conversion panel ("Grauwandlung") of the post-processing dock: the
// colour filters of black-and-white photography as eight buttons and a reset
// button that preset a filter hue (0..360) and a filter intensity (0..300 %).
// Every change hands both, as fractions of their ranges, to the stacks of the
// presets and to the current stack. No processing step reads them yet, so a
// change recomputes the same image; the panel is never shown.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelLayout.h"

#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// One table row per button. It holds the object name, theme icon, tooltip key, usage event, and
// the hue and intensity fractions that the button sets.
struct SColourFilter
{
    const char* member;
    const char* icon;
    const char* toolTip;
    const char* eventId;
    // Fraction of the 0..360 hue slider. 0.5 is the middle (180), the neutral position; 1/6 gives
    // 60.
    float hue;
    // Fraction of the 0..300 % intensity slider. 0.333 gives about 100 %, and 0 means no filter.
    float intensity;
};

// The reset button first, then the eight filters in their row order.
const SColourFilter kColourFilters[9] = {
    {"m_pFarbfilterResetButton", "FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset"),
     "0478_ColorFilterReset", 0.5f, 0.0f},
    {"m_pFarbfilterWhiteButton", "Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"),
     "0470_ColorFilterWhite", 0.5f, 0.0f},
    {"m_pFarbfilterRedButton", "Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"),
     "0471_ColorFilterRed", 0.0f, 0.333f},
    {"m_pFarbfilterOrangeButton", "Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
     "0472_ColorFilterOrange", 1.0f / 12.0f, 0.333f},
    {"m_pFarbfilterYellowButton", "Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"),
     "0473_ColorFilterYellow", 1.0f / 6.0f, 0.333f},
    {"m_pFarbfilterGreenButton", "Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"),
     "0474_ColorFilterGreen", 1.0f / 3.0f, 0.333f},
    {"m_pFarbfilterCyanButton", "Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"),
     "0475_ColorFilterCyan", 0.5f, 0.333f},
    {"m_pFarbfilterBlueButton", "Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"),
     "0476_ColorFilterBlue", 2.0f / 3.0f, 0.333f},
    {"m_pFarbfilterPurpleButton", "Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     "0477_ColorFilterPurple", 5.0f / 6.0f, 0.333f},
};

// Creates one non-checkable filter button parented to the group box. Its tooltip goes through
// PPPanelToolTip, so the key in the table is translated there.
QPushButton* MakeColourFilterButton(QWidget* parent, const SColourFilter& filter)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(filter.member);
    button->setIcon(QIcon::fromTheme(filter.icon));
    button->setToolTip(PPPanelToolTip(filter.toolTip));
    button->setCheckable(false);
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    const int extra = PPPanelExtraWidth();
    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setObjectName("m_pGreyScaleGroupBox");
    // Minimum and maximum are the same, so the box is exactly 254 pixels plus the screen's extra
    // width.
    m_pGreyScaleGroupBox->setMinimumWidth(254 + extra);
    m_pGreyScaleGroupBox->setMaximumWidth(254 + extra);
    m_pContentLayout->addWidget(m_pGreyScaleGroupBox);
    auto* panel = new QVBoxLayout(m_pGreyScaleGroupBox);
    auto* row = new QHBoxLayout();
    panel->addLayout(row);

    m_pFarbfilterResetButton = MakeColourFilterButton(m_pGreyScaleGroupBox, kColourFilters[0]);
    m_pFarbfilterResetButton->setFixedSize(18, PPPanelLargeScreen() ? 22 : 18);
    // Starts disabled because both sliders start at the neutral pair that
    // updateGreyScaleResetButton treats as needing no reset.
    m_pFarbfilterResetButton->setEnabled(false);
    connect(m_pFarbfilterResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    row->addWidget(m_pFarbfilterResetButton);
    // The filter buttons grow by a ninth of the extra width. For example, an extra of 90 gives
    // 28-pixel squares.
    const int side = 18 + extra / 9;
    // Button i uses table row i + 1, so m_pFarbfilterButtons must hold at most the eight filter
    // rows.
    for (size_t i = 0; i < m_pFarbfilterButtons.size(); ++i) {
        QPushButton* button = MakeColourFilterButton(m_pGreyScaleGroupBox, kColourFilters[i + 1]);
        button->setFixedSize(side, side);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(button);
        m_pFarbfilterButtons[i] = button;
    }

    m_pGreyScaleColorSlider = new HDRSlider(
        this, tr("Farbton"), tr("-180°"), tr("180°"), "°", 0, 360, 10, 1, false,
        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
        "#ff00ff, stop:1.0 #ff0000",
        false, 1);
    m_pGreyScaleColorSlider->setObjectName("m_pGreyScaleColorSlider");
    m_pGreyScaleColorSlider->setToolTip(PPPanelToolTip("tooltip Greyscale Farbton Slider"));
    // The initial values are set before the sliders are connected at the end, so setting them runs
    // none of this file's slots.
    m_pGreyScaleColorSlider->setValueFraction(0.5f);
    m_pGreyScaleIntensitySlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 300, 10, 1,
                                                false, "stop:0 #7f7f7f, stop:1 #ffffff", false, 1);
    m_pGreyScaleIntensitySlider->setObjectName("m_pGreyScaleIntensitySlider");
    m_pGreyScaleIntensitySlider->setToolTip(PPPanelToolTip("tooltip Greyscale Intensity Slider"));
    // The default is set first so that resetToDefault, and any later reset, returns to zero
    // intensity.
    m_pGreyScaleIntensitySlider->setDefaultFraction(0.0f);
    m_pGreyScaleIntensitySlider->resetToDefault();
    for (HDRSlider* slider : {m_pGreyScaleColorSlider, m_pGreyScaleIntensitySlider}) {
        PPPanelSlowKeys(slider);
        panel->addWidget(slider);
    }
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);

    m_pGreyScaleGroupBox->hide();
}

void HDRPostProcessingDockWidget::updateGreyScaleResetButton()
{
    // Neutral means hue at 0.5 and intensity at 0, each within 0.001 rather than compared exactly,
    // since the fractions come from slider positions.
    const bool neutral = std::abs(m_pGreyScaleColorSlider->valueFraction() - 0.5f) < 0.001f &&
                         std::abs(m_pGreyScaleIntensitySlider->valueFraction()) < 0.001f;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // Maps the sender to its table row. The reset button maps to row 0 and filter button i to row
    // i + 1; for example, index 2 gives row 3, orange, hue 1/12 (30 of 360).
    const SColourFilter* filter = nullptr;
    if (sender() == m_pFarbfilterResetButton)
        filter = &kColourFilters[0];
    for (size_t i = 0; i < m_pFarbfilterButtons.size(); ++i)
        if (sender() == m_pFarbfilterButtons[i])
            filter = &kColourFilters[i + 1];
    // A sender that is neither the reset button nor a filter button leaves both sliders untouched.
    if (!filter)
        return;
    trackUsage(filter->eventId);
    m_pGreyScaleColorSlider->setValueFraction(filter->hue);
    m_pGreyScaleIntensitySlider->setValueFraction(filter->intensity);
    // Called directly once both sliders hold the new pair, so the stacks receive hue and intensity
    // together.
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged()
{
    trackUsage("0479_ColorFilterColor");
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged()
{
    trackUsage("0480_ColorFilterIntensity");
    GreyScaleChanged();
}

// Refreshes the reset button, then hands the two fractions to the stacks of all presets and to the
// current stack, then recomputes.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    updateGreyScaleResetButton();
    const float hue = m_pGreyScaleColorSlider->valueFraction();
    const float intensity = m_pGreyScaleIntensitySlider->valueFraction();
    // The presets dock and the current stack can each be absent, and each is skipped on its own.
    if (g_pPresetsDockWidget)
        g_pPresetsDockWidget->setGreyScaleForAll(hue, intensity);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->setGreyScaleColor(hue);
        m_pCurrentPostProcessing->setGreyScaleIntensity(intensity);
    }
    recomputeAfterPanelChange();
}
