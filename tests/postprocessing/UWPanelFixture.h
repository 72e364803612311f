/*
 * Test helpers that look up the underwater panel's widgets in the dock by member name, through
 * tables kept in the order the values are stored and handed over. Position i of kSliders is the
 * slider whose value underwaterValues writes to position i, so HandedOver and Slider agree. The
 * combo and area-button tables are indexed the same way. CategoryOf sorts the 27 slider positions
 * into four groups.
 */
#pragma once
// The underwater panel of the post-processing dock for its tests: its
// widgets by their member names in the order of the stored values.
#include "PPPanelFixture.h"

#include "toolkit/GUI_ComboBox.h"

#include <QGroupBox>
#include <QPushButton>

#include <array>
#include <vector>

// The sliders in the order of the stored values.
inline const char* const kSliders[27] = {
    "m_pUWNoiseSlider",         "m_pUWColorNoiseSlider",     "m_pUWBandingSlider",       "m_pUWHotpixelSlider",
    "m_pUWAberrationSlider",    "m_pUWDepthSlider",          "m_pUWDistanceSlider",      "m_pUWRedSlider",
    "m_pUWGreenSlider",         "m_pUWBlueSlider",           "m_pUWColorTempSlider",     "m_pUWTonemappingSlider",
    "m_pUWRecoverHighlightSlider", "m_pUWBrightnessSlider",  "m_pUWContrastSlider",      "m_pUWColorSlider",
    "m_pUWDetailsSlider",       "m_pUWAuraSlider",           "m_pUWSharpenSlider",       "m_pUWPaletteRedSlider",
    "m_pUWPaletteOrangeSlider", "m_pUWPaletteYellowSlider",  "m_pUWPaletteGreenSlider",  "m_pUWPaletteCyanSlider",
    "m_pUWPaletteBlueSlider",   "m_pUWPalettePurpleSlider",  "m_pUWPaletteMagentaSlider"};
inline const char* const kCombos[5] = {"m_pUWPresetComboBox", "m_pUWDenoisePresetComboBox", "m_pUWColorPresetComboBox",
                                "m_pUWRiziPresetComboBox", "m_pUWPalettePresetComboBox"};
inline const char* const kAreaButtons[4] = {"m_pUWDenoiseAreaButton", "m_pUWColorAreaButton", "m_pUWRiziAreaButton",
                                     "m_pUWPaletteAreaButton"};

// The category of a slider by its stored position: denoise, depth and colour,
// photographic, palette.
inline int CategoryOf(int slider)
{
    // Positions 0 to 4, 5 to 12, 13 to 18 and 19 to 26. For example, 7 (red) is category 1 and 19
    // (palette red) is category 3.
    return slider <= 4 ? 0 : slider <= 12 ? 1 : slider <= 18 ? 2 : 3;
}

class UWPanelTest : public PPPanelTest
{
protected:
    HDRSlider* Slider(int i) const { return Member<HDRSlider>(kSliders[i]); }
    GUI::CComboBox* Combo(int i) const { return Member<GUI::CComboBox>(kCombos[i]); }
    QPushButton* Area(int i) const { return Member<QPushButton>(kAreaButtons[i]); }
    QPushButton* ResetButton() const { return Member<QPushButton>("m_pUWResetButton"); }
    QGroupBox* Box() const { return Member<QGroupBox>("m_pUWGroupBox"); }
    // Visibility relative to the dock, so the check works while the dock itself is not shown.
    bool Shown(QWidget* w) const { return w->isVisibleTo(m_dock.get()); }
    std::vector<int> ComboIndices() const
    {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(Combo(i)->currentIndex());
        return out;
    }
    std::array<float, 27> HandedOver() const
    {
        std::array<float, 27> values{};
        // underwaterValues writes through 27 pointers, each pointing into the array that is
        // returned.
        float* out[27];
        for (size_t i = 0; i < 27; ++i)
            out[i] = &values[i];
        m_dock->underwaterValues(out);
        return values;
    }
};
