// The underwater panel's presets: fixed rows of slider fractions for the
// main combo (all 27 sliders for a kind of water and a depth) and for each
// category combo (only that category's sliders), and the five slots that
// apply them.
#include "HDRPostProcessingDockWidget.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <array>

namespace {
// One preset: the combo entry's id and the fractions of its sliders, in the
// order of the stored values (the palette's orange before its yellow).
template <int N>
struct SUWPresetValues
{
    int id;
    std::array<float, N> values;
};

// Main presets: all 27 sliders.
const SUWPresetValues<27> kUWMainPresetValues[] = {
    {1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {3, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.17f, 0.25f, 0.575f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.1f, 0.5f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4f, 0.55f, 0.5f, 0.5f}},
    {4, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f, 0.25f, 0.65f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.1f, 0.5f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.6f, 0.5f, 0.5f}},
    {5, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.52f, 0.25f, 0.675f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.1f, 0.5f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.65f, 0.5f, 0.5f}},
    {6, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.82f, 0.25f, 0.7f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.1f, 0.5f, 0.5f, 0.6f, 0.6f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.7f, 0.5f, 0.5f}},
    {8, {0.05f, 0.2f, 0.25f, 0.0f, 0.0f, 0.17f, 0.25f, 0.65f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.35f, 0.5f, 0.5f, 0.5f, 0.6f, 0.0f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {9, {0.06f, 0.25f, 0.3f, 0.0f, 0.0f, 0.4f, 0.25f, 0.575f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.4f, 0.5f, 0.5f, 0.5f, 0.6f, 0.0f, 0.15f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.525f, 0.5f, 0.5f}},
    {10, {0.07f, 0.3f, 0.35f, 0.0f, 0.0f, 0.52f, 0.25f, 0.55f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.45f, 0.5f, 0.5f, 0.5f, 0.6f, 0.0f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.5f, 0.5f}},
    {11, {0.08f, 0.35f, 0.4f, 0.0f, 0.0f, 0.82f, 0.25f, 0.525f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.575f, 0.5f, 0.5f}},
    {13, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.08f, 0.25f, 0.7f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.25f, 0.55f, 0.625f, 0.5f, 0.5f}},
    {14, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.17f, 0.25f, 0.725f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.15f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.2f, 0.575f, 0.65f, 0.5f, 0.5f}},
    {15, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.24f, 0.25f, 0.75f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.15f, 0.6f, 0.675f, 0.5f, 0.5f}},
    {16, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.34f, 0.25f, 0.775f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.1f, 0.625f, 0.7f, 0.5f, 0.5f}},
    {30, {0.08f, 0.1f, 0.15f, 0.0f, 0.0f, 0.4f, 0.05f, 0.8f, 0.5f, 0.5f, 0.40385f, 0.0f, 0.35f, 0.65f, 0.6f, 0.75f, 0.6f, 0.0f, 0.0f, 0.575f, 0.55f, 0.5f, 0.5f, 0.25f, 0.5f, 0.6f, 0.5f}},
    {31, {0.1f, 0.1f, 0.3f, 0.0f, 0.0f, 0.8f, 0.05f, 0.7f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
};
// Denoise presets: noise, colour noise, banding, hot pixels, aberration.
const SUWPresetValues<5> kUWDenoisePresetValues[] = {
    {1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {3, {0.07f, 0.05f, 0.05f, 0.0f, 0.0f}},
    {4, {0.12f, 0.09f, 0.12f, 0.0f, 0.0f}},
    {5, {0.25f, 0.14f, 0.25f, 0.25f, 0.0f}},
    {6, {0.35f, 0.19f, 0.35f, 0.5f, 0.0f}},
    {8, {0.07f, 0.05f, 0.05f, 0.0f, 0.2f}},
    {9, {0.12f, 0.09f, 0.12f, 0.0f, 0.35f}},
    {10, {0.25f, 0.14f, 0.25f, 0.25f, 0.5f}},
    {11, {0.35f, 0.19f, 0.35f, 0.5f, 0.6f}},
};
// Depth and colour presets: depth, distance, red, green, blue, colour temperature, tone compression, highlights.
const SUWPresetValues<8> kUWColorPresetValues[] = {
    {1, {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f}},
    {3, {0.17f, 0.25f, 0.575f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f}},
    {4, {0.4f, 0.25f, 0.65f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f}},
    {5, {0.52f, 0.25f, 0.675f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f}},
    {6, {0.82f, 0.25f, 0.7f, 0.5f, 0.5f, 0.35385f, 0.0f, 0.0f}},
    {8, {0.17f, 0.25f, 0.575f, 0.5f, 0.5f, 0.35385f, 0.1f, 0.15f}},
    {9, {0.4f, 0.25f, 0.65f, 0.5f, 0.5f, 0.35385f, 0.15f, 0.2f}},
    {10, {0.52f, 0.25f, 0.675f, 0.5f, 0.5f, 0.35385f, 0.175f, 0.3f}},
    {11, {0.82f, 0.25f, 0.7f, 0.5f, 0.5f, 0.35385f, 0.2f, 0.35f}},
};
// Photographic presets: brightness, contrast, colour, details, aura, sharpen.
const SUWPresetValues<6> kUWRiziPresetValues[] = {
    {1, {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f}},
    {3, {0.5f, 0.5f, 0.6f, 0.5f, 0.0f, 0.0f}},
    {4, {0.5f, 0.5f, 0.7f, 0.5f, 0.0f, 0.0f}},
    {5, {0.5f, 0.5f, 0.4f, 0.5f, 0.0f, 0.0f}},
    {7, {0.5f, 0.5f, 0.5f, 0.65f, 0.0f, 0.25f}},
    {8, {0.5f, 0.5f, 0.5f, 0.8f, 0.0f, 0.5f}},
    {9, {0.5f, 0.5f, 0.5f, 0.25f, 0.0f, 0.15f}},
    {11, {0.525f, 0.55f, 0.6f, 0.65f, 0.0f, 0.2f}},
    {12, {0.55f, 0.6f, 0.65f, 0.75f, 0.0f, 0.4f}},
    {13, {0.5f, 0.6f, 0.55f, 0.8f, 0.5f, 0.15f}},
};
// Palette presets: red, orange, yellow, green, cyan, blue, purple, magenta.
const SUWPresetValues<8> kUWPalettePresetValues[] = {
    {1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {3, {0.75f, 0.7f, 0.62f, 0.52f, 0.5f, 0.5f, 0.5f, 0.6f}},
    {4, {0.25f, 0.3f, 0.38f, 0.48f, 0.5f, 0.5f, 0.5f, 0.4f}},
    {5, {0.5f, 0.5f, 0.5f, 0.52f, 0.62f, 0.7f, 0.58f, 0.52f}},
    {6, {0.5f, 0.5f, 0.5f, 0.48f, 0.38f, 0.3f, 0.42f, 0.48f}},
    {8, {0.5f, 0.5f, 0.5f, 0.5f, 0.7f, 0.85f, 0.5f, 0.5f}},
    {9, {0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.15f, 0.5f, 0.5f}},
};
// The categories' first sliders in the order of the stored values.
constexpr int kUWDenoiseFirst = 0;
constexpr int kUWColorFirst = 5;
constexpr int kUWRiziFirst = 13;
constexpr int kUWPaletteFirst = 19;

// The row of an id; null for an id without values (Benutzer, separators).
template <int N, size_t M>
const float* UWPresetRow(const SUWPresetValues<N> (&table)[M], int id)
{
    for (const SUWPresetValues<N>& row : table)
        if (row.id == id)
            return row.values.data();
    return nullptr;
}

int UWPresetId(const QComboBox* combo)
{
    // Separator rows carry no id and read as 0.
    return combo->currentData(Qt::UserRole).toInt();
}
} // namespace

void HDRPostProcessingDockWidget::applyUnderwaterPresetValues(int firstSlider, const float* values, int count)
{
    // setValueFraction keeps the slider's signals quiet, so the user-change
    // slot does not run for preset values.
    for (int i = 0; i < count; ++i)
        m_aUWSliders[size_t(firstSlider + i)]->setValueFraction(values[i]);
}

void HDRPostProcessingDockWidget::finishUnderwaterPresetChoice()
{
    // The settings count as changed after any preset, also a Neutral one.
    m_pUWResetButton->setEnabled(true);
    updateUnderwaterAreas();
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::UWPresetComboBoxChanged(int)
{
    const float* row = UWPresetRow(kUWMainPresetValues, UWPresetId(m_aUWComboBoxes[0]));
    if (row)
    {
        const int firsts[5] = {kUWDenoiseFirst, kUWColorFirst, kUWRiziFirst, kUWPaletteFirst, UNDERWATER_VALUES};
        for (int c = 0; c < 4; ++c)
        {
            {
                GUI::CComboBox* combo = m_aUWComboBoxes[size_t(c + 1)];
                const QSignalBlocker block(combo);
                combo->setCurrentIndex(0);
            }
            applyUnderwaterPresetValues(firsts[c], row + firsts[c], firsts[c + 1] - firsts[c]);
        }
        UWOpenCategoriesBySliderValues();
    }
    finishUnderwaterPresetChoice();
}

void HDRPostProcessingDockWidget::chooseUnderwaterCategoryPreset(int category, int firstSlider, const float* row,
                                                                 int count)
{
    // A category preset opens its category even when its values are the
    // reset values.
    if (row)
    {
        applyUnderwaterPresetValues(firstSlider, row, count);
        m_aUWAreaButtons[size_t(category)]->setChecked(true);
    }
    {
        const QSignalBlocker block(m_aUWComboBoxes[0]);
        m_aUWComboBoxes[0]->setCurrentIndex(0);
    }
    finishUnderwaterPresetChoice();
}

void HDRPostProcessingDockWidget::UWDenoisePresetComboBoxChanged(int)
{
    const float* row = UWPresetRow(kUWDenoisePresetValues, UWPresetId(m_aUWComboBoxes[1]));
    chooseUnderwaterCategoryPreset(0, kUWDenoiseFirst, row, 5);
}

void HDRPostProcessingDockWidget::UWColorPresetComboBoxChanged(int)
{
    const float* row = UWPresetRow(kUWColorPresetValues, UWPresetId(m_aUWComboBoxes[2]));
    chooseUnderwaterCategoryPreset(1, kUWColorFirst, row, 8);
}

void HDRPostProcessingDockWidget::UWRiziPresetComboBoxChanged(int)
{
    const float* row = UWPresetRow(kUWRiziPresetValues, UWPresetId(m_aUWComboBoxes[3]));
    chooseUnderwaterCategoryPreset(2, kUWRiziFirst, row, 6);
}

void HDRPostProcessingDockWidget::UWPalettePresetComboBoxChanged(int)
{
    const float* row = UWPresetRow(kUWPalettePresetValues, UWPresetId(m_aUWComboBoxes[4]));
    chooseUnderwaterCategoryPreset(3, kUWPaletteFirst, row, 8);
}
