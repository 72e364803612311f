// The colour tones panel of the post-processing dock: eight tone presets and
// the opacity, saturation and hue sliders that they set. Its values are kept
// in the sliders only (no project key, no processing step reads them); every
// change runs the dock's recompute sequence, and the saturation slider's
// groove runs from a near grey to the colour of the chosen hue.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelGroupBox.h"
#include "PPPanelLayout.h"

#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// One row of the tone table: the fractions of opacity, saturation and hue.
struct SColorTonePreset {
    float opacity;
    float saturation;
    float hue;
};
const SColorTonePreset kColorTonePresets[8] = {
    {0.5f, 0.5f, 24.0f / 360.0f},  {0.75f, 0.75f, 222.0f / 360.0f}, {0.5f, 0.35f, 90.0f / 360.0f},
    {0.5f, 0.6f, 180.0f / 360.0f}, {0.4f, 0.6f, 144.0f / 360.0f},   {0.6f, 0.25f, 270.0f / 360.0f},
    {0.5f, 0.4f, 57.0f / 360.0f},  {0.5f, 0.35f, 10.0f / 360.0f},
};

const char* const kColorToneButtonToolTips[8] = {
    "Tooltip Colortones 1", "Tooltip Colortones 2", "Tooltip Colortones 3", "Tooltip Colortones 4",
    "Tooltip Colortones 5", "Tooltip Colortones 6", "Tooltip Colortones 7", "Tooltip Colortones 8",
};

const char* const kColorTonesGreyStops = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";
const char* const kColorTonesHueStops = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                        "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff";

// The corners of the colour wheel: red, yellow, green, cyan, blue, magenta.
const std::array<float, 3> kColorTonesWheel[6] = {
    {1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f},
};

// The colour raised to the power, scaled to unit length (at least 0.001),
// as the hex digits of its channels times 255, truncated.
QString ColorTonesGrooveEnd(const std::array<float, 3>& rgb, float power)
{
    float channels[3];
    float length = 0.0f;
    for (int c = 0; c < 3; ++c) {
        channels[c] = std::pow(rgb[size_t(c)], power);
        length += channels[c] * channels[c];
    }
    length = std::max(std::sqrt(length), 0.001f);
    int bytes[3];
    for (int c = 0; c < 3; ++c)
        bytes[c] = int(channels[c] / length * 255.0f);
    return GUI::CStyleTheme::colorToHex(bytes[0], bytes[1], bytes[2], 1.0f);
}
} // namespace

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    const bool large = PPPanelLargeScreen();
    const int buttonSize = large ? 24 : 18;

    struct SToneSlider {
        HDRSlider*& slider;
        const char* member;
        const char* name;
        const char* left;
        const char* right;
        const char* unit;
        int maximum;
        const char* toolTip;
        const char* stops;
    };
    const SToneSlider sliders[3] = {
        {m_pColorTonesHueSlider, "m_pColorTonesHueSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbton"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "-180°"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "180°"), "°", 360, "tooltip ColorTones Angle Slider",
         kColorTonesHueStops},
        {m_pColorTonesSaturationSlider, "m_pColorTonesSaturationSlider",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sättigung"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"), "%", 100, "tooltip ColorTones Saturation Slider",
         kColorTonesGreyStops},
        {m_pColorTonesOpacitySlider, "m_pColorTonesOpacitySlider",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Deckkraft"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"), "%", 100, "tooltip ColorTones Deckkraft Slider",
         kColorTonesGreyStops},
    };
    // The sliders first; the group box takes them into its layout below.
    for (const SToneSlider& def : sliders) {
        def.slider = new HDRSlider(this, tr(def.name), tr(def.left), tr(def.right), def.unit, 0, def.maximum, 10, 1,
                                   false, def.stops, false, 1);
        def.slider->setObjectName(def.member);
        def.slider->setToolTip(PPPanelToolTip(def.toolTip));
        PPPanelSlowKeys(def.slider);
        // Only the value: the reset value stays where the slider put it
        // until a tone or the reset button sets it.
        def.slider->setValueFraction(0.0f);
        def.slider->hide();
        connect(def.slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }

    m_pColorTonesGroupBox =
        PPMakeHiddenPanelBox(this, tr("Farbtonungen"), "m_pColorTonesGroupBox", "tooltip Farbtonungen Groupbox");
    auto* panel = static_cast<QVBoxLayout*>(m_pColorTonesGroupBox->layout());

    auto* buttonRow = new QHBoxLayout();
    panel->addLayout(buttonRow);
    m_pColorTonesResetButton = new QPushButton(m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setObjectName("m_pColorTonesResetButton");
    m_pColorTonesResetButton->setIcon(QIcon::fromTheme("FarbfilterToDefault"));
    m_pColorTonesResetButton->setToolTip(PPPanelToolTip("Tooltip ColorTones Reset"));
    m_pColorTonesResetButton->setFixedSize(buttonSize, buttonSize);
    m_pColorTonesResetButton->setCheckable(false);
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colortonesButtonClicked);
    buttonRow->addWidget(m_pColorTonesResetButton);
    for (size_t n = 0; n < m_pColorTonesButtons.size(); ++n) {
        QPushButton*& button = m_pColorTonesButtons[n];
        button = new QPushButton(m_pColorTonesGroupBox);
        button->setObjectName(QString("m_pColorTonesButton%1").arg(n + 1));
        button->setIcon(QIcon::fromTheme(QString("Farbtonung%1").arg(n + 1)));
        button->setToolTip(PPPanelToolTip(kColorToneButtonToolTips[n]));
        button->setFixedSize(buttonSize, buttonSize);
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        buttonRow->addWidget(button);
    }
    for (HDRSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        panel->addWidget(slider);
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
}

void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    const QObject* source = sender();
    for (QPushButton* button : m_pColorTonesButtons)
        button->setChecked(false);
    const std::array<HDRSlider*, 3> sliders{m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider,
                                            m_pColorTonesHueSlider};
    // The values set here count as reported, so that a later move of the
    // user to the value the slider had before is reported as a change.
    if (source == m_pColorTonesResetButton) {
        trackUsage("0417_ColorTonesReset");
        for (HDRSlider* slider : sliders) {
            const QSignalBlocker block(slider);
            slider->initValueFraction(0.0f);
        }
    } else {
        trackUsage("0416_ColorTonesButton");
    }
    const auto tone = std::find(m_pColorTonesButtons.begin(), m_pColorTonesButtons.end(), source);
    if (tone != m_pColorTonesButtons.end()) {
        const SColorTonePreset& preset = kColorTonePresets[tone - m_pColorTonesButtons.begin()];
        const float fractions[3] = {preset.opacity, preset.saturation, preset.hue};
        for (size_t s = 0; s < sliders.size(); ++s) {
            const QSignalBlocker block(sliders[s]);
            sliders[s]->initValueFraction(fractions[s]);
        }
        (*tone)->setChecked(true);
    }
    // The reset value becomes the value itself; taken over as a whole value,
    // since a fraction's round trip can fall one below it (35 / 100).
    for (HDRSlider* slider : sliders)
        slider->setDefaultValue(slider->value());
    updateColorTonesSliders();
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesSliders();
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::updateColorTonesSliders()
{
    const bool toned = std::any_of(m_pColorTonesButtons.begin(), m_pColorTonesButtons.end(),
                                   [](const QPushButton* button) { return button->isChecked(); });
    for (HDRSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(toned);
    m_pColorTonesResetButton->setEnabled(toned);
    updateColorTonesSaturationGroove();
}

std::array<float, 3> HDRPostProcessingDockWidget::colorTonesHueColor(float hue)
{
    const float c = 6.0f * hue;
    const int i = int(c);
    const float t = c - std::floor(c);
    const std::array<float, 3>& from = kColorTonesWheel[((i % 6) + 6) % 6];
    const std::array<float, 3>& to = kColorTonesWheel[(((i + 1) % 6) + 6) % 6];
    std::array<float, 3> rgb{};
    for (size_t ch = 0; ch < rgb.size(); ++ch)
        rgb[ch] = (1.0f - t) * from[ch] + t * to[ch];
    return rgb;
}

void HDRPostProcessingDockWidget::updateColorTonesSaturationGroove()
{
    const std::array<float, 3> rgb = colorTonesHueColor(m_pColorTonesHueSlider->valueFraction());
    m_pColorTonesSaturationSlider->setGrooveGradient("stop:0.0 #" + ColorTonesGrooveEnd(rgb, 0.01f) + ", stop:1.0 #" +
                                                     ColorTonesGrooveEnd(rgb, 1.01f));
}
