// The light effect panel ("Lichtwirkung") of the post-processing dock: how
// often every tone-mapping operator of a stack runs (daylight once, dusk
// twice, night three times) and how strongly the tone mappers keep edges.
// Both values live in the engine; the panel is never shown.
#include "HDRPostProcessingDockWidget.h"
#include "PPPanelLayout.h"

#include "engine/core/MP_State.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/HDRSlider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Translation keys for one mode's button text and tooltip. tr() translates them when the buttons
// are built.
struct SLightEffectMode
{
    const char* text;
    const char* toolTip;
};
// The position is the mode number sent to the engine: 0 daylight, 1 dusk, 2 night.
const SLightEffectMode kLightEffectModes[3] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tageslicht"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Dämmerung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Nacht"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht")},
};
// Object names of the three mode buttons, in the same order.
const char* const kLightEffectModeMembers[3] = {"m_pTonemappingMultipleButton0", "m_pTonemappingMultipleButton1",
                                                "m_pTonemappingMultipleButton2"};
} // namespace

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    const bool large = PPPanelLargeScreen();
    auto* panel = new QVBoxLayout();
    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setObjectName("m_pTonemappingMultipleGroupBox");
    m_pTonemappingMultipleGroupBox->setMinimumWidth(254 + PPPanelExtraWidth());
    m_pTonemappingMultipleGroupBox->setMaximumWidth(254 + PPPanelExtraWidth());
    m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    m_pTonemappingMultipleGroupBox->setToolTip(PPPanelToolTip("tooltip Lichtwirkung im Tonemapping"));
    m_pTonemappingMultipleGroupBox->setLayout(panel);

    auto* row = new QHBoxLayout();
    panel->addLayout(row);
    // Indexes both tables, so m_pTonemappingMultipleButtons must have at most three entries.
    for (size_t mode = 0; mode < m_pTonemappingMultipleButtons.size(); ++mode) {
        auto* button = new QPushButton(tr(kLightEffectModes[mode].text), m_pTonemappingMultipleGroupBox);
        button->setObjectName(kLightEffectModeMembers[mode]);
        button->setToolTip(PPPanelToolTip(kLightEffectModes[mode].toolTip));
        button->setFixedHeight(large ? 32 : 24);
        button->setCheckable(true);
        // Only the daylight button starts checked, so the engine is later told mode 0.
        button->setChecked(mode == 0);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(button);
        m_pTonemappingMultipleButtons[mode] = button;
    }

    // Range 0..100 %, and its default fraction is set to 0 just below.
    m_pTonemappingEdgeProtectSlider = new HDRSlider(this, tr("Detailschutz"), tr("-"), tr("+"), "%", 0, 100, 10, 1,
                                                    false, "stop:0 #7f7f7f, stop:1 #2f2f2f", false, 1);
    m_pTonemappingEdgeProtectSlider->setObjectName("m_pTonemappingEdgeProtectSlider");
    m_pTonemappingEdgeProtectSlider->setToolTip(PPPanelToolTip("tooltip TM Detailschutz Slider"));
    m_pTonemappingEdgeProtectSlider->setDefaultFraction(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    // The slider is connected after resetToDefault, so the initial value runs no slot.
    PPPanelSlowKeys(m_pTonemappingEdgeProtectSlider);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    panel->addWidget(m_pTonemappingEdgeProtectSlider);

    // Pushes the panel's starting state to the engine, so both hold mode 0 and edge protection 0
    // from the start.
    for (size_t mode = 0; mode < m_pTonemappingMultipleButtons.size(); ++mode)
        if (m_pTonemappingMultipleButtons[mode]->isChecked())
            MP_UI_SetTonemappingMultipleMode(int(mode));
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueFraction());

    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::syncMultipleTonemappingButtons()
{
    // Unchecks all buttons first so exactly one ends up checked. Any engine mode other than 1 or 2
    // shows daylight; for example, mode 5 checks button 0.
    const int mode = MP_UI_GetTonemappingMultipleMode();
    for (QPushButton* button : m_pTonemappingMultipleButtons)
        button->setChecked(false);
    m_pTonemappingMultipleButtons[mode == 1 ? 1 : mode == 2 ? 2 : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Saved so that a click on the mode already active causes no recomputation.
    const int before = MP_UI_GetTonemappingMultipleMode();
    // The clicked button stays checked even when it was checked already.
    for (QPushButton* button : m_pTonemappingMultipleButtons)
        button->setChecked(button == sender());
    // The engine gets the mode of the one button left checked.
    for (size_t mode = 0; mode < m_pTonemappingMultipleButtons.size(); ++mode)
        if (m_pTonemappingMultipleButtons[mode]->isChecked())
            MP_UI_SetTonemappingMultipleMode(int(mode));
    if (MP_UI_GetTonemappingMultipleMode() != before)
        recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    // Sends the slider's fraction, 0 to 1, to the engine, then marks the current stack changed
    // without a separate recompute call here.
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueFraction());
    // The preset previews are left as they are.
    markCurrentPostProcessingChanged(true, true);
}
