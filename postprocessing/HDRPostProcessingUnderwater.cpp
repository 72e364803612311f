// The underwater correction panel of the post-processing dock: 27 sliders in
// four categories with a preset combo each, the main preset combo, the reset
// button and the import and export buttons; its 37 stored values; and the
// hand-over of the slider values to the underwater chain of every run.
#include "HDRPostProcessingDockWidget.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/HDRSlider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Translation context for every string this file translates. It must equal the context named in
// each QT_TRANSLATE_NOOP below, or strings are extracted under one context and looked up under
// another.
const char* const kContext = "HDRPostProcessingDockWidget";

// Translates the key at call time and wraps the result as an HTML heading paragraph followed by an
// empty paragraph. Callers pass the untranslated key, marked elsewhere with QT_TRANSLATE_NOOP.
QString ToolTip(const char* key)
{
    return "<H4><p>" + QCoreApplication::translate(kContext, key) + "</p></H4><p></p>";
}

// ---- the sliders -------------------------------------------------------------
struct SUWSlider
{
    // Object name given to the created slider. The same text also serves as the settings key
    // suffix in kUWValues.
    const char* member;
    // Label text, marked for extraction here and translated with tr when the slider is built.
    const char* name;
    // Unit shown by the slider. A unit beginning with 'm' also selects a step of one instead of
    // ten, so "%" and "K" both step by ten.
    const char* unit;
    // Minimum and maximum go to HDRSlider unchanged. A negative minimum makes ResetFraction start
    // the slider at mid-track.
    int minimum;
    int maximum;
    const char* toolTip;
    // Gradient stop list handed to HDRSlider unchanged.
    const char* stops;
};

// In the order of the stored values (palette orange before yellow).
const SUWSlider kUWSliders[27] = {
    {"m_pUWNoiseSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Rauschen"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Noise Slider"),
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
     "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"},
    {"m_pUWColorNoiseSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbrauschen"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW ColorNoise Slider"),
     "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff"},
    {"m_pUWBandingSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Flächen glätten"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Banding Slider"),
     "stop:0 #3f3f3f, stop:0.25 #afafaf, stop:0.60 #5f5f5f, stop:1 #7f7f7f"},
    {"m_pUWHotpixelSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Hotpixel"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Hotpixel Slider"), "stop:0 #efefef, stop:1 #7f7f7f"},
    {"m_pUWAberrationSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "CA"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW ChromAberratiom Slider"),
     "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff"},
    {"m_pUWDepthSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wassertiefe"), "m", 0, 30,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Wassertiefe Slider"),
     "stop:0 #ffffff, stop:0.4 #00ffff, stop:0.65 #001fff, stop:1 #00003f"},
    {"m_pUWDistanceSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Objektdistanz"), "m", 0, 20,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Objektentfernung Slider"),
     "stop:0 #9fbfbf, stop:1 #3f4f5f"},
    {"m_pUWRedSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Rot Korrektur"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Rot-Orange korrektur Slider"),
     "stop:0 #4f4f4f, stop:0.5 #9f7f4f, stop:1 #bf3f3f"},
    {"m_pUWGreenSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Grün Korrektur"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Gelb-Grün korrektur Slider"),
     "stop:0 #4f4f4f, stop:0.5 #8f8f4f, stop:1 #3fbf3f"},
    {"m_pUWBlueSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blau Korrektur"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Blau korrektur Slider"),
     "stop:0 #4f4f4f, stop:0.5 #4f8f8f, stop:1 #3f3fff"},
    {"m_pUWColorTempSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtemperatur"), "K", 1000, 13000,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Farbtemperatur Slider"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002"},
    {"m_pUWTonemappingSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kompression"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Kompression Slider"),
     "stop:0 #dfdfdf, stop:1 #7f7f7f"},
    {"m_pUWRecoverHighlightSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Spitzlichter"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Spitzlichter retten Slider"),
     "stop:0 #dfdfdf, stop:1 #3f3f3f"},
    {"m_pUWBrightnessSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Helligkeit"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Helligkeit Slider"),
     "stop:0 #1f1f1f, stop:1 #dfdfdf"},
    {"m_pUWContrastSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kontrast"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Kontrast Slider"), "stop:0 #7f7f7f, stop:1 #ffffff"},
    {"m_pUWColorSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbe"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Farbe Slider"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"},
    {"m_pUWDetailsSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Details"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Details Slider"),
     "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, "
     "stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f"},
    {"m_pUWAuraSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Aura"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Aura Slider"), "stop:0 #7f7f7f, stop:1 #efefef"},
    {"m_pUWSharpenSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schärfe"), "%", 0, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW Schärfe Slider"),
     "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
     "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"},
    {"m_pUWPaletteRedSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Rot"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteRot Slider"), "stop:0 #7f7f7f, stop:1 #ff0000"},
    {"m_pUWPaletteOrangeSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Orange"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteOrange Slider"),
     "stop:0 #7f7f7f, stop:1 #ff7f00"},
    {"m_pUWPaletteYellowSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Gelb"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteGelb Slider"),
     "stop:0 #7f7f7f, stop:1 #ffff00"},
    {"m_pUWPaletteGreenSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Grün"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteGrün Slider"),
     "stop:0 #7f7f7f, stop:1 #00ff00"},
    {"m_pUWPaletteCyanSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Türkis"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteCyan Slider"),
     "stop:0 #7f7f7f, stop:1 #007fff"},
    {"m_pUWPaletteBlueSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Blau"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteBlau Slider"),
     "stop:0 #7f7f7f, stop:1 #0000ff"},
    {"m_pUWPalettePurpleSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Violett"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteViolett Slider"),
     "stop:0 #7f7f7f, stop:1 #7f00ff"},
    {"m_pUWPaletteMagentaSlider", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Magenta"), "%", -100, 100,
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UW PaletteMagenta Slider"),
     "stop:0 #7f7f7f, stop:1 #ff00ff"},
};

// Index of the colour temperature row in kUWSliders. It must follow that table if rows are moved.
constexpr int kColorTempSlider = 10;

// The value and reset value a slider starts from.
float ResetFraction(int slider)
{
    // The colour temperature slider has its own start fraction rather than the end or the middle
    // of the track.
    if (slider == kColorTempSlider)
        return 0.35385f;
    // Sliders that reach below zero start at mid-track. For example, -100..100 starts at 0.5. All
    // other sliders start at fraction 0.0.
    return kUWSliders[slider].minimum < 0 ? 0.5f : 0.0f;
}

// ---- the categories ------------------------------------------------------------
struct SUWCategory
{
    // Object name of the category's checkable header button, which is also its settings key.
    const char* buttonMember;
    const char* buttonText;
    const char* buttonToolTip;
    // Object name of the category's preset combo, which is also its settings key.
    const char* comboMember;
    const char* comboToolTip;
    // firstSlider and lastSlider are inclusive indices into kUWSliders. The four ranges 0–4, 5–12,
    // 13–18 and 19–26 follow each other without a gap, so every one of the 27 sliders belongs to
    // exactly one category.
    int firstSlider;
    int lastSlider;
};

// Category c owns area button c and combo c + 1, because combo 0 is the main preset combo.
const SUWCategory kUWCategories[4] = {
    {"m_pUWDenoiseAreaButton", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Bildrauschen reduzieren"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW Kategorie Bildrauschen Button"),
     "m_pUWDenoisePresetComboBox", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW DenoisePreset Combobox"),
     0, 4},
    {"m_pUWColorAreaButton", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Wassertiefe + Farbe"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW Kategorie Wassertiefe+Farbe Button"),
     "m_pUWColorPresetComboBox", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW ColorPreset Combobox"), 5,
     12},
    {"m_pUWRiziAreaButton", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Fotografische Einstellungen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW Kategorie Fotografisch Button"),
     "m_pUWRiziPresetComboBox", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW RiziPreset Combobox"), 13,
     18},
    {"m_pUWPaletteAreaButton", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Palette"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW Kategorie Palette Button"),
     "m_pUWPalettePresetComboBox", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip UW PalettePreset Combobox"),
     19, 26},
};

// The spacer labels follow these sliders: one in the denoise category, two
// in the depth and colour category, one in the photographic one.
struct SUWSpacer
{
    // Object name of the spacer label.
    const char* member;
    // During construction the label is inserted right after the slider with this kUWSliders index.
    int afterSlider;
    // Category whose open state updateUnderwaterAreas applies to the label. It must be the
    // category holding afterSlider: 3 lies in 0–4, 6 and 10 in 5–12, and 15 in 13–18.
    int category;
};
// Rows are matched by afterSlider only. A row whose slider index lies in no category's range would
// never be created.
const SUWSpacer kUWSpacers[4] = {
    {"m_pUWSpacerLabel1", 3, 0},
    {"m_pUWSpacerLabel2", 6, 1},
    {"m_pUWSpacerLabel3", 10, 1},
    {"m_pUWSpacerLabel4", 15, 2},
};

// ---- the preset combos ---------------------------------------------------------
// One row of a preset combo; a null text is a separator.
struct SUWPresetRow
{
    // Stored as the item's user data. Ids skip the numbers where separators sit, because a
    // separator also occupies a combo index.
    int id;
    const char* text;
};
// Separator marker. FillPresetCombo tests only the null text, so the id -1 is never read.
constexpr SUWPresetRow kSeparator{-1, nullptr};

// Separators occupy indices 2, 7, 12 and 17, so ids equal combo indices up to 16. The last two
// rows sit at indices 18 and 19 but carry ids 30 and 31, and the saved state keeps the index, not
// the id.
const SUWPresetRow kUWMainPresets[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Benutzer")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Neutral")},
    kSeparator,
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Ozean/Meere 5m")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Ozean/Meere 12m")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Ozean/Meere 16m")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Ozean/Meere 25m")},
    kSeparator,
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Blauwasser 5m")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Blauwasser 12m")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Blauwasser 16m")},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Blauwasser 25m")},
    kSeparator,
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Seen/Flüsse 2m")},
    {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Seen/Flüsse 4m")},
    {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Seen/Flüsse 7m")},
    {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Seen/Flüsse 10m")},
    kSeparator,
    {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Korallengarten")},
    {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Preset: Wracks")},
};

// Each list begins with a user row at index 0 and a neutral row at index 1. UWSliderChanged
// selects index 0 and UWResetValues selects index 1, so both rows must stay in these first two
// places.
const SUWPresetRow kUWDenoisePresets[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: Benutzer")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: Neutral")},
    kSeparator,
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: leicht Entrauschen")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: stark Entrauschen")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: intensiv Entrauschen")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: sehr intensiv Entrauschen")},
    kSeparator,
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: CA + leicht Entrauschen")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: CA + stark Entrauschen")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: CA + intensiv Entrauschen")},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW DenoisePreset: CA + sehr intensiv Entrauschen")},
};

// Same layout as the denoise list: separators at indices 2 and 7, and ids equal to indices
// throughout.
const SUWPresetRow kUWColorPresets[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: Benutzer")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: Neutral")},
    kSeparator,
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 5m Tiefe")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 12m Tiefe")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 16m Tiefe")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 25m Tiefe")},
    kSeparator,
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 5m Tiefe + Spitzlichter")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 12m Tiefe + Spitzlichter")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 16m Tiefe + Spitzlichter")},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW ColorPreset: 25m Tiefe + Spitzlichter")},
};

// Separators sit at indices 2, 6 and 10, and ids again equal combo indices.
const SUWPresetRow kUWRiziPresets[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Benutzer")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Neutral")},
    kSeparator,
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Farbe verstärken")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Farbe deutlich verstärken")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Farbe reduzieren")},
    kSeparator,
    {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Details erhöhen")},
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Details deutlich erhöhen")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Details reduzieren")},
    kSeparator,
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Intensiv")},
    {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Sehr Intensiv")},
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW RiziPreset: Leuchtend")},
};

// The palette combo is filled like the others even though updateUnderwaterAreas always hides it.
const SUWPresetRow kUWPalettePresets[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Benutzer")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Neutral")},
    kSeparator,
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Warme Farben verstärken")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Warme Farben reduzieren")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Kühle Farben verstärken")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Kühle Farben reduzieren")},
    kSeparator,
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Intensives Blau")},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW PalettePreset: Reduziertes Blau")},
};

// Works for any table length by deducing N from the array reference, so the tables need no
// separate count.
template <size_t N>
void FillPresetCombo(GUI::CComboBox* combo, const SUWPresetRow (&rows)[N])
{
    // Rows are appended in table order. A separator inserted at count() lands at the end and takes
    // a combo index just like a normal row.
    for (const SUWPresetRow& row : rows)
    {
        // A null text marks a separator.
        if (!row.text)
            combo->insertSeparator(combo->count());
        else
            combo->addItem(QIcon(), QCoreApplication::translate(kContext, row.text), row.id);
    }
    // Sixty exceeds the longest list here (20 rows in the main list), so every list opens without
    // scrolling.
    combo->setMaxVisibleItems(60);
}

// ---- the stored values -----------------------------------------------------------
enum EUWValueKind { eUWReset, eUWCombo, eUWArea, eUWSlider };
// One saved value: where its key comes from, and which widget array and index hold it.
struct SUWValue
{
    // Suffix appended to "PostProcessingDock/" to form the settings key. It also equals the object
    // name of the widget it stores.
    const char* key;
    EUWValueKind kind;
    int index; // into the combos, area buttons or sliders
};
// The row order fixes the order in which underwaterEntries writes and loadUnderwaterState reads.
// For eUWCombo, index 0 is the main combo and 1–4 are the category combos.
const SUWValue kUWValues[] = {
    {"m_pUWResetButton", eUWReset, 0},          {"m_pUWPresetComboBox", eUWCombo, 0},
    {"m_pUWDenoiseAreaButton", eUWArea, 0},     {"m_pUWDenoisePresetComboBox", eUWCombo, 1},
    {"m_pUWNoiseSlider", eUWSlider, 0},         {"m_pUWColorNoiseSlider", eUWSlider, 1},
    {"m_pUWBandingSlider", eUWSlider, 2},       {"m_pUWHotpixelSlider", eUWSlider, 3},
    {"m_pUWAberrationSlider", eUWSlider, 4},    {"m_pUWColorAreaButton", eUWArea, 1},
    {"m_pUWColorPresetComboBox", eUWCombo, 2},  {"m_pUWDepthSlider", eUWSlider, 5},
    {"m_pUWDistanceSlider", eUWSlider, 6},      {"m_pUWRedSlider", eUWSlider, 7},
    {"m_pUWGreenSlider", eUWSlider, 8},         {"m_pUWBlueSlider", eUWSlider, 9},
    {"m_pUWColorTempSlider", eUWSlider, 10},    {"m_pUWTonemappingSlider", eUWSlider, 11},
    {"m_pUWRecoverHighlightSlider", eUWSlider, 12}, {"m_pUWRiziAreaButton", eUWArea, 2},
    {"m_pUWRiziPresetComboBox", eUWCombo, 3},   {"m_pUWBrightnessSlider", eUWSlider, 13},
    {"m_pUWContrastSlider", eUWSlider, 14},     {"m_pUWColorSlider", eUWSlider, 15},
    {"m_pUWDetailsSlider", eUWSlider, 16},      {"m_pUWAuraSlider", eUWSlider, 17},
    {"m_pUWSharpenSlider", eUWSlider, 18},      {"m_pUWPaletteAreaButton", eUWArea, 3},
    {"m_pUWPalettePresetComboBox", eUWCombo, 4}, {"m_pUWPaletteRedSlider", eUWSlider, 19},
    {"m_pUWPaletteOrangeSlider", eUWSlider, 20}, {"m_pUWPaletteYellowSlider", eUWSlider, 21},
    {"m_pUWPaletteGreenSlider", eUWSlider, 22}, {"m_pUWPaletteCyanSlider", eUWSlider, 23},
    {"m_pUWPaletteBlueSlider", eUWSlider, 24},  {"m_pUWPalettePurpleSlider", eUWSlider, 25},
    {"m_pUWPaletteMagentaSlider", eUWSlider, 26},
};
// 1 reset flag + 5 combos + 4 area buttons + 27 sliders = 37. Compilation fails if a row is added
// or lost.
static_assert(std::size(kUWValues) == 37);

// A stored number: plain decimal text, or a binary number variant as files of
// earlier versions hold them. Anything else is refused.
std::optional<double> StoredNumber(const QVariant& stored)
{
    // Binary number variants convert directly. Everything else goes through text, including a bool
    // variant, whose "true" or "false" then fails to parse.
    switch (stored.typeId())
    {
    case QMetaType::Float: return double(stored.value<float>());
    case QMetaType::Double: return stored.value<double>();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return stored.toDouble();
    default: break;
    }
    bool ok = false;
    // The text is trimmed, so " 0.25 " reads as 0.25. "0,25" and an empty text fail to parse.
    const double value = stored.toString().trimmed().toDouble(&ok);
    // A parsed NaN or infinity is refused, so no non-finite value reaches a slider fraction or a
    // combo index.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A stored switch: a bool, 0 or 1, or the words true and false. Anything
// else is refused.
std::optional<bool> StoredSwitch(const QVariant& stored)
{
    // A real bool variant is taken as is.
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // Matching is case-insensitive after trimming, so " TRUE " counts as true. An int variant 1
    // becomes the text "1" and counts as true, while 2 is refused.
    const QString text = stored.toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

// The chain takes the palette's yellow before its orange.
int HandOverSlot(int slider)
{
    // Swaps only orange (20) and yellow (21). Being a swap, it maps the slider indices one to one,
    // so no output slot is written twice.
    if (slider == 20)
        return 21;
    if (slider == 21)
        return 20;
    return slider;
}
} // namespace

// Linear search over the inclusive ranges. Returns -1 for any index outside 0–26, e.g. -1 or 27.
int HDRPostProcessingDockWidget::underwaterCategoryOfSlider(int slider)
{
    for (int c = 0; c < 4; ++c)
        if (slider >= kUWCategories[c].firstSlider && slider <= kUWCategories[c].lastSlider)
            return c;
    return -1;
}

void HDRPostProcessingDockWidget::InitializeUnderWaterArea()
{
    // The width bonus scales with the screen width reported by MP_UI_GetScreenWidth.
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool large = screenWidth >= 3840;
    // A screen at least 3840 wide adds 150, at least 2560 adds 100, otherwise 50. A 2560-wide
    // screen therefore gives a box width of 354.
    const int extra = large ? 150 : screenWidth >= 2560 ? 100 : 50;

    m_pUWGroupBox = new QGroupBox(tr("Unter Wasser Korrektur"), this);
    m_pUWGroupBox->setObjectName("m_pUWGroupBox");
    // Equal minimum and maximum widths fix the box width, so the sliders' growing number fields
    // cannot widen the dock.
    m_pUWGroupBox->setMinimumWidth(254 + extra);
    m_pUWGroupBox->setMaximumWidth(254 + extra);
    m_pContentLayout->addWidget(m_pUWGroupBox, 0);
    auto* panel = new QVBoxLayout(m_pUWGroupBox);
    // The box starts hidden, but every widget is still built inside it now.
    m_pUWGroupBox->hide();

    auto* presetRow = new QHBoxLayout();
    panel->addLayout(presetRow, 0);
    m_pUWResetButton = new QPushButton(m_pUWGroupBox);
    m_pUWResetButton->setObjectName("m_pUWResetButton");
    m_pUWResetButton->setIcon(QIcon::fromTheme("ResetOptimizer"));
    m_pUWResetButton->setFixedSize(large ? 22 : 18, large ? 22 : 18);
    m_pUWResetButton->setCheckable(false);
    // Starts disabled. UWSliderChanged enables it and a click disables it again. The enabled state
    // itself is saved as the eUWReset value.
    m_pUWResetButton->setEnabled(false);
    m_pUWResetButton->setFlat(true);
    m_pUWResetButton->setToolTip(ToolTip("Tooltip UW Reset Button"));
    connect(m_pUWResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::UWResetButtonClicked);
    presetRow->addWidget(m_pUWResetButton, 0);

    // A reference into the array, so the assignment below stores the combo as entry 0.
    GUI::CComboBox*& mainCombo = m_aUWComboBoxes[0];
    mainCombo = new GUI::CComboBox(m_pUWGroupBox, false);
    mainCombo->setObjectName("m_pUWPresetComboBox");
    mainCombo->setToolTip(ToolTip("Tooltip UW Preset Combobox"));
    FillPresetCombo(mainCombo, kUWMainPresets);
    mainCombo->setFixedHeight(large ? 36 : 32);
    // Connected after filling, so adding the rows reaches no slot.
    connect(mainCombo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::UWPresetComboBoxChanged);
    presetRow->addWidget(mainCombo, 0);

    using ComboSlot = void (HDRPostProcessingDockWidget::*)(int);
    // Slot c serves category combo c + 1, in kUWCategories order.
    const ComboSlot comboSlots[4] = {&HDRPostProcessingDockWidget::UWDenoisePresetComboBoxChanged,
                                     &HDRPostProcessingDockWidget::UWColorPresetComboBoxChanged,
                                     &HDRPostProcessingDockWidget::UWRiziPresetComboBoxChanged,
                                     &HDRPostProcessingDockWidget::UWPalettePresetComboBoxChanged};
    for (int c = 0; c < 4; ++c)
    {
        const SUWCategory& category = kUWCategories[c];
        panel->addSpacing(16);
        auto* buttonRow = new QHBoxLayout();
        panel->addLayout(buttonRow, 0);
        // Reference into the array, so the new button is stored as area button c.
        QPushButton*& button = m_aUWAreaButtons[size_t(c)];
        button = new QPushButton(m_pUWGroupBox);
        button->setObjectName(category.buttonMember);
        button->setToolTip(ToolTip(category.buttonToolTip));
        button->setText(" " + tr(category.buttonText));
        button->setFixedHeight(large ? 32 : 24);
        button->setCheckable(true);
        // Only the depth and colour category starts open.
        button->setChecked(c == 1);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::UWButtonClicked);
        buttonRow->addWidget(button, 0);

        // Category combos fill entries 1–4, after the main combo at 0.
        GUI::CComboBox*& combo = m_aUWComboBoxes[size_t(c + 1)];
        combo = new GUI::CComboBox(m_pUWGroupBox, false);
        combo->setObjectName(category.comboMember);
        combo->setToolTip(ToolTip(category.comboToolTip));
        if (c == 0)
            FillPresetCombo(combo, kUWDenoisePresets);
        else if (c == 1)
            FillPresetCombo(combo, kUWColorPresets);
        else if (c == 2)
            FillPresetCombo(combo, kUWRiziPresets);
        else
            FillPresetCombo(combo, kUWPalettePresets);
        combo->setFixedHeight(large ? 32 : 28);
        // Connected after filling, for the same reason as the main combo.
        connect(combo, &QComboBox::currentIndexChanged, this, comboSlots[c]);
        panel->addWidget(combo, 0);

        // Sliders are added in index order, so each category's sliders sit directly under its
        // combo.
        for (int s = category.firstSlider; s <= category.lastSlider; ++s)
        {
            const SUWSlider& def = kUWSliders[s];
            // Metres step by one, everything else by ten.
            const int step = def.unit[0] == 'm' ? 1 : 10;
            // Each slider is parented to the dock widget itself rather than to the group box; the
            // layout still places it inside the box.
            auto* slider = new HDRSlider(this, tr(def.name), "-", "+", def.unit, def.minimum, def.maximum, step, 1,
                                         false, def.stops, false, 1);
            slider->setObjectName(def.member);
            panel->addWidget(slider, 0);
            slider->setToolTip(ToolTip(def.toolTip));
            // The start and reset values come from the same fraction, so resetToDefault returns to
            // the start. The connection follows setValueFraction, so this initial value reaches no
            // UWSliderChanged.
            slider->setValueFraction(ResetFraction(s));
            slider->setDefaultFraction(ResetFraction(s));
            connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::UWSliderChanged);
            m_aUWSliders[size_t(s)] = slider;
            // Spacer labels go in right after their slider, so they stay inside the category's run
            // of widgets and are shown or hidden with it.
            for (size_t l = 0; l < m_aUWSpacerLabels.size(); ++l)
            {
                if (kUWSpacers[l].afterSlider != s)
                    continue;
                auto* label = new QLabel(m_pUWGroupBox);
                label->setObjectName(kUWSpacers[l].member);
                label->setFixedHeight(8);
                panel->addWidget(label, 0);
                m_aUWSpacerLabels[l] = label;
            }
        }
    }

    panel->addSpacing(16);
    auto* fileRow = new QHBoxLayout();
    panel->addLayout(fileRow, 0);
    // Local table for the two file buttons. The button field points at the member that receives
    // the created widget.
    const struct
    {
        QPushButton** button;
        const char* member;
        const char* icon;
        const char* text;
        const char* toolTip;
        void (HDRPostProcessingDockWidget::*slot)();
    } fileButtons[2] = {
        {&m_pUWImportButton, "m_pUWImportButton", "EmotionImport",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Import"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UnderWater Import"),
         &HDRPostProcessingDockWidget::UWImportButtonClicked},
        {&m_pUWExportButton, "m_pUWExportButton", "EmotionExport",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "UW Export"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip UnderWater Export"),
         &HDRPostProcessingDockWidget::UWExportButtonClicked},
    };
    // Both buttons are built alike. Only the object name, icon, text, tooltip and slot differ.
    for (const auto& def : fileButtons)
    {
        auto* button = new QPushButton(m_pUWGroupBox);
        button->setObjectName(def.member);
        button->setIcon(QIcon::fromTheme(def.icon));
        button->setFixedHeight(large ? 40 : 32);
        button->setText(" " + tr(def.text));
        button->setToolTip(ToolTip(def.toolTip));
        button->setCheckable(false);
        connect(button, &QPushButton::clicked, this, def.slot);
        fileRow->addWidget(button, 0);
        *def.button = button;
    }

    // The sliders' number fields grow to their value ("5246"); the box
    // keeps its width.
    for (HDRSlider* slider : m_aUWSliders)
        GUI::LetTextsFit(slider);
    // These calls run last because each needs every widget to exist: the style touches all four
    // area buttons, the reset all combos and sliders, and updateUnderwaterAreas every slider and
    // spacer label.
    styleUnderwaterAreaButtons();
    // Leaves every combo on its neutral row and every slider at its start fraction.
    UWResetValues();
    updateUnderwaterAreas();
}

void HDRPostProcessingDockWidget::styleUnderwaterAreaButtons()
{
    // Without a main window the area buttons keep their default look.
    if (!g_pMainWindow)
        return;
    for (QPushButton* button : m_aUWAreaButtons)
        g_pMainWindow->setCheckableButtonStyle(button);
}

void HDRPostProcessingDockWidget::updateUnderwaterAreas()
{
    // The icon reflects the check state, so it must be refreshed whenever a button's state
    // changes.
    for (QPushButton* button : m_aUWAreaButtons)
        button->setIcon(QIcon::fromTheme(button->isChecked() ? "UW_ShowArea_on" : "UW_ShowArea_off"));
    for (int c = 0; c < 4; ++c)
    {
        const SUWCategory& category = kUWCategories[c];
        // The palette category never shows, whatever its button says.
        const bool palette = c == 3;
        // A category is open only if it is not the palette and its button is checked.
        const bool open = !palette && m_aUWAreaButtons[size_t(c)]->isChecked();
        // Category combos 1–3 stay visible even when their category is closed; only the palette
        // combo is hidden.
        m_aUWComboBoxes[size_t(c + 1)]->setVisible(!palette);
        for (int s = category.firstSlider; s <= category.lastSlider; ++s)
            m_aUWSliders[size_t(s)]->setVisible(open);
        for (size_t l = 0; l < m_aUWSpacerLabels.size(); ++l)
            if (kUWSpacers[l].category == c)
                m_aUWSpacerLabels[l]->setVisible(open);
    }
    // The palette button is hidden as well, so neither it nor its eight sliders can be reached in
    // the panel. Their values are still saved, loaded and handed over.
    m_aUWAreaButtons[3]->setVisible(false);
}

void HDRPostProcessingDockWidget::UWResetValues()
{
    for (GUI::CComboBox* combo : m_aUWComboBoxes)
    {
        // Signals are blocked, so selecting the neutral row changes only the displayed selection
        // and runs none of the preset slots.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(1);
    }
    // Each slider returns to the fraction set by setDefaultFraction, which came from
    // ResetFraction.
    for (HDRSlider* slider : m_aUWSliders)
        slider->resetToDefault();
}

void HDRPostProcessingDockWidget::UWOpenCategoriesBySliderValues()
{
    for (int c = 0; c < 4; ++c)
    {
        bool moved = false;
        for (int s = kUWCategories[c].firstSlider; s <= kUWCategories[c].lastSlider; ++s)
        {
            const HDRSlider* slider = m_aUWSliders[size_t(s)];
            // A category counts as moved once any of its sliders is more than 0.001 from its
            // default fraction. For example, 0.5 against 0.5004 stays closed, while 0.502 opens
            // it.
            moved = moved || std::fabs(slider->valueFraction() - slider->defaultFraction()) > 0.001f;
        }
        // Only the check states are set here. Icons and visibility change on the next
        // updateUnderwaterAreas.
        m_aUWAreaButtons[size_t(c)]->setChecked(moved);
    }
}

void HDRPostProcessingDockWidget::UWResetButtonClicked()
{
    // The button disables itself until a slider moves again.
    m_pUWResetButton->setEnabled(false);
    for (int c = 0; c < 4; ++c)
        m_aUWAreaButtons[size_t(c)]->setChecked(c == 1);
    UWResetValues();
    updateUnderwaterAreas();
    // Recomputes once, after all values are back to neutral and the panel is redrawn.
    recomputeAfterPanelChange();
}

void HDRPostProcessingDockWidget::UWButtonClicked()
{
    updateUnderwaterAreas();
}

void HDRPostProcessingDockWidget::UWSliderChanged()
{
    {
        // Any slider move marks the main preset as user-defined. The blocker keeps this index
        // change from reaching UWPresetComboBoxChanged.
        const QSignalBlocker block(m_aUWComboBoxes[0]);
        m_aUWComboBoxes[0]->setCurrentIndex(0);
    }
    // sender() is null when the method is called directly. std::find then fails and category stays
    // -1, so only the main combo changes.
    const auto* slider = qobject_cast<const HDRSlider*>(sender());
    const auto found = std::find(m_aUWSliders.cbegin(), m_aUWSliders.cend(), slider);
    // The position in m_aUWSliders is the kUWSliders index. For example, the aura slider at 17
    // maps to category 2 and therefore to combo 3.
    const int category = found == m_aUWSliders.cend() ? -1 : underwaterCategoryOfSlider(int(found - m_aUWSliders.cbegin()));
    if (category >= 0)
    {
        GUI::CComboBox* combo = m_aUWComboBoxes[size_t(category + 1)];
        const QSignalBlocker block(combo);
        // Blocked like the main combo, so switching to the user row applies no category preset.
        combo->setCurrentIndex(0);
    }
    m_pUWResetButton->setEnabled(true);
    updateUnderwaterAreas();
    // Runs after the combos and the panel are updated, so the recompute sees the final state.
    recomputeAfterPanelChange();
}

// ---- the stored state ------------------------------------------------------------

QList<QPair<QString, QVariant>> HDRPostProcessingDockWidget::underwaterEntries() const
{
    // Collects one entry per kUWValues row, in that order.
    QList<QPair<QString, QVariant>> entries;
    for (const SUWValue& value : kUWValues)
    {
        // Keys are group-prefixed, e.g. "PostProcessingDock/m_pUWDepthSlider".
        const QString key = QStringLiteral("PostProcessingDock/") + value.key;
        switch (value.kind)
        {
        case eUWReset: entries.append({key, m_pUWResetButton->isEnabled()}); break;
        // The combo index is saved, not the row's id, so separators count. The main list's id-30
        // row is saved as 18.
        case eUWCombo: entries.append({key, m_aUWComboBoxes[size_t(value.index)]->currentIndex()}); break;
        case eUWArea: entries.append({key, m_aUWAreaButtons[size_t(value.index)]->isChecked()}); break;
        // The float fraction is widened to double for storage.
        case eUWSlider: entries.append({key, double(m_aUWSliders[size_t(value.index)]->valueFraction())}); break;
        }
    }
    return entries;
}

void HDRPostProcessingDockWidget::saveUnderwaterState(QSettings& settings) const
{
    // Writes one key per stored value. Other keys already in the settings are left untouched.
    for (const auto& [key, value] : underwaterEntries())
        settings.setValue(key, value);
}

void HDRPostProcessingDockWidget::loadUnderwaterState(QSettings& settings)
{
    for (const SUWValue& value : kUWValues)
    {
        const QString key = QStringLiteral("PostProcessingDock/") + value.key;
        // A missing key leaves that widget as it is, so a partial file changes only what it holds.
        if (!settings.contains(key))
            continue;
        const QVariant stored = settings.value(key);
        switch (value.kind)
        {
        case eUWReset:
            // An unreadable value such as "yes" leaves the button state unchanged.
            if (const std::optional<bool> enabled = StoredSwitch(stored))
                m_pUWResetButton->setEnabled(*enabled);
            break;
        case eUWCombo: {
            // A damaged index leaves the combo as it was.
            GUI::CComboBox* combo = m_aUWComboBoxes[size_t(value.index)];
            const std::optional<double> index = StoredNumber(stored);
            // Accepts only whole numbers inside the list. With 12 rows, 3.0 is taken as 3, while
            // 2.5, -1 and 12 are refused.
            if (!index || *index != std::floor(*index) || *index < 0.0 || *index >= double(combo->count()))
                break;
            // Blocked, so loading only selects the row and does not apply the preset.
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(int(*index));
            break;
        }
        case eUWArea:
            // Only the check state is set. Icons and visibility follow on the next
            // updateUnderwaterAreas.
            if (const std::optional<bool> checked = StoredSwitch(stored))
                m_aUWAreaButtons[size_t(value.index)]->setChecked(*checked);
            break;
        case eUWSlider: {
            // Written as a double or as a float variant; text that is no
            // number leaves the slider as it was.
            const std::optional<double> fraction = StoredNumber(stored);
            if (!fraction)
                break;
            HDRSlider* slider = m_aUWSliders[size_t(value.index)];
            // Blocked, so loading neither marks the presets as user-defined nor starts a recompute
            // through UWSliderChanged.
            const QSignalBlocker block(slider);
            // Out-of-range fractions are clamped: 1.7 becomes 1.0 and -0.2 becomes 0.0.
            slider->setValueFraction(float(std::clamp(*fraction, 0.0, 1.0)));
            break;
        }
        }
    }
}

// ---- what a run reads ------------------------------------------------------------

void HDRPostProcessingDockWidget::underwaterValues(float* out[UNDERWATER_VALUES]) const
{
    // Slider s is written to out[HandOverSlot(s)], so the orange slider 20 fills out[21] and the
    // yellow slider 21 fills out[20].
    for (int s = 0; s < UNDERWATER_VALUES; ++s)
    {
        float* target = out[HandOverSlot(s)];
        // A null pointer in out skips that value, so a caller can request only some of them.
        if (target)
            *target = m_aUWSliders[size_t(s)]->valueFraction();
    }
}

int HDRPostProcessingDockWidget::filmTypeIndex() const
{
    // Returns the film type combo's item data, not its index, and 0 when that combo does not
    // exist.
    return m_pFilmTypComboBox ? m_pFilmTypComboBox->currentData(Qt::UserRole).toInt() : 0;
}

float HDRPostProcessingDockWidget::filmIntensity() const
{
    // Without the intensity slider, full intensity 1.0 is returned.
    return m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->valueFraction() : 1.0f;
}

float HDRPostProcessingDockWidget::filmGraining() const
{
    // Without the graining slider, no graining (0.0) is returned.
    return m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->valueFraction() : 0.0f;
}

bool HDRPostProcessingDockWidget::filmTypeRecord(int index, float out[FILM_RECORD_SIZE]) const
{
    // Copies the film type's fields in filmTypeAttributes order, reading each one through the
    // pointer to member held in the pair's second element.
    const SFilmType& type = filmTypeAt(index);
    const auto& attributes = filmTypeAttributes();
    for (int v = 0; v < FILM_RECORD_SIZE; ++v)
        out[v] = type.*(attributes[size_t(v)].second);
    // Returns true unconditionally; there is no failure path in this method.
    return true;
}
