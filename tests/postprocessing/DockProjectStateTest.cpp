/*
 * Checks how the post-processing dock writes and reads its part of a project file: the exact keys
 * and their order, the filter toggles and sections that round-trip, the values a load sets
 * whatever the file holds, and how missing or damaged values are treated. Each test builds a main
 * window and a dock over the filter catalogue. It then saves to or loads from an INI file in the
 * fixture's folder, often after WriteProject has replaced that file with a few chosen keys. Part
 * of the state lives in MP_UI globals, which the tests set or read next to the widgets.
 */
#include "PPListsFixture.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"
#include "tests/common/BuildPaths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {
using Dock = HDRPostProcessingDockWidget;

// Parallel arrays: entry i is the project key of the filter button at index i of
// kDockCategoryButtons.
const char* const kDockCategoryKeys[] = {"EnhanceButton", "GeometryButton", "ExposureButton",
                                         "ColorizeButton", "SmoothButton", "ArtisticButton"};
const int kDockCategoryButtons[] = {Dock::eFilterEnhance, Dock::eFilterGeometry, Dock::eFilterExposure,
                                    Dock::eFilterColorize, Dock::eFilterSmooth, Dock::eFilterArtistic};

// Full key list in table order: fixed entries, then 11 recover types with 4 values each (44 keys,
// StructureDetectionRecoverTyp0/Value1 to StructureDetectionRecoverTyp10/Value4), then optimizer,
// radar and underwater keys.
QStringList ExpectedDockKeys()
{
    QStringList keys = {"ToneMapping", "PostProcess", "Radar", "EnhanceButton", "GeometryButton", "ExposureButton",
                        "ColorizeButton", "SmoothButton", "ArtisticButton", "MaskButton", "PanoramaButton",
                        "ParnoramaMode", "RadiusDisplay", "GreyScaleColor", "GreyScaleSaturation", "FilmTyp",
                        "FilmTypPrePost", "FilmTypIntensitySlider", "FilmTypGrainingSlider",
                        "TonemappingMultipleMode", "TonemappingEdgeProtectExponent", "StructureDetectionTyp",
                        "StructureDetectionValueSmooth", "StructureDetectionValue1", "StructureDetectionValue2",
                        "StructureDetectionValue3", "StructureDetectionValue4"};
    for (int type = 0; type <= 10; ++type)
        for (int value = 1; value <= 4; ++value)
            keys << QString("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value);
    keys << "m_pOptimizeOpacitySlider";
    // All five Checked keys come before any Trend key, as in the dock's table.
    for (const char* group : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"})
        keys << QString("Optimizer%1Checked").arg(group);
    for (const char* group : {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"})
        keys << QString("Optimizer%1Trend").arg(group);
    keys << "RadarActualX" << "RadarActualY" << "RadarMode" << "RadarLastX" << "RadarLastY" << "RadarLocked";
    keys << "m_pUWResetButton" << "m_pUWPresetComboBox" << "m_pUWDenoiseAreaButton" << "m_pUWDenoisePresetComboBox"
         << "m_pUWNoiseSlider" << "m_pUWColorNoiseSlider" << "m_pUWBandingSlider" << "m_pUWHotpixelSlider"
         << "m_pUWAberrationSlider" << "m_pUWColorAreaButton" << "m_pUWColorPresetComboBox" << "m_pUWDepthSlider"
         << "m_pUWDistanceSlider" << "m_pUWRedSlider" << "m_pUWGreenSlider" << "m_pUWBlueSlider"
         << "m_pUWColorTempSlider" << "m_pUWTonemappingSlider" << "m_pUWRecoverHighlightSlider"
         << "m_pUWRiziAreaButton" << "m_pUWRiziPresetComboBox" << "m_pUWBrightnessSlider" << "m_pUWContrastSlider"
         << "m_pUWColorSlider" << "m_pUWDetailsSlider" << "m_pUWAuraSlider" << "m_pUWSharpenSlider"
         << "m_pUWPaletteAreaButton" << "m_pUWPalettePresetComboBox" << "m_pUWPaletteRedSlider"
         << "m_pUWPaletteOrangeSlider" << "m_pUWPaletteYellowSlider" << "m_pUWPaletteGreenSlider"
         << "m_pUWPaletteCyanSlider" << "m_pUWPaletteBlueSlider" << "m_pUWPalettePurpleSlider"
         << "m_pUWPaletteMagentaSlider";
    // The dock's group prefix is added last, because the entries the list is compared with carry
    // full keys.
    for (QString& key : keys)
        key.prepend("PostProcessingDock/");
    return keys;
}
} // namespace

// Each test gets its own main window and a dock over the filter catalogue; TearDown destroys the
// dock before the window.
class PPProjectState : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        // The dock reads its film types from the application folder, as the
        // program does.
        const QString savedFolder = QDir::currentPath();
        // The working folder is changed only around the dock's construction and restored right
        // after, so later relative paths are unaffected.
        ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
        m_dock = DockWith(PPFilterCatalogue(), m_window.get());
        QDir::setCurrent(savedFolder);
    }
    void TearDown() override
    {
        m_dock.reset();
        m_window.reset();
        PPDockTest::TearDown();
    }
    QString ProjectPath() const { return m_files.path() + "/project.ini"; }
    void Save()
    {
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        m_dock->SaveProject(settings, m_files.path());
    }
    void Load()
    {
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        m_dock->LoadProject(settings, m_files.path());
    }
    // Writes a project holding only these keys (after the dock's prefix).
    void WriteProject(const QMap<QString, QVariant>& values)
    {
        // The old file is removed first, so the project holds exactly the given keys and nothing
        // from an earlier save.
        QFile::remove(ProjectPath());
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        // Keys are given without the prefix: {"FilmTyp", 3} is stored as
        // PostProcessingDock/FilmTyp.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue("PostProcessingDock/" + it.key(), it.value());
    }
    QString FileText() const
    {
        QFile file(ProjectPath());
        // A missing or unreadable file gives an empty string instead of failing here.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool Toggle(int which) const { return m_dock->filterButton(which)->isChecked(); }

    std::unique_ptr<HDRMainWindow> m_window;
    std::unique_ptr<Dock> m_dock;
};

TEST_F(PPProjectState, KeysAreWrittenInTableOrderWithPlainDecimalFloats)
{
    QStringList keys;
    // projectEntries followed by underwaterEntries must match the expected list in order, not just
    // as a set.
    for (const auto& entry : m_dock->projectEntries())
        keys << entry.first;
    for (const auto& entry : m_dock->underwaterEntries())
        keys << entry.first;
    EXPECT_EQ(keys, ExpectedDockKeys());

    Save();
    QSettings settings(ProjectPath(), QSettings::IniFormat);
    QStringList stored = settings.allKeys();
    QStringList expected = ExpectedDockKeys();
    // Only the set of stored keys is compared here; the order was already checked against the
    // entries.
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    const QString text = FileText();
    // A value stored as a serialized QVariant would show up as @Variant; floats must appear as
    // plain decimals such as 0.5.
    EXPECT_FALSE(text.contains("@Variant")) << text.toStdString();
    EXPECT_TRUE(text.contains("GreyScaleColor=0.5\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("StructureDetectionValueSmooth=0.25\n"));
}

TEST_F(PPProjectState, FiltersSectionsPanoramaAndRadiusRoundTrip)
{
    m_dock->filterButton(Dock::eFilterGeometry)->click();
    m_dock->filterButton(Dock::eFilterMask)->click();
    m_dock->filterButton(Dock::eFilterPanorama)->click();
    m_dock->tonemappingArea()->setExpanded(true);
    m_dock->postProcessArea()->setExpanded(false);
    m_dock->panoramaModeCheckBox()->setChecked(true);
    m_dock->radiusDisplayButton()->setChecked(true);
    Save();
    // Toggles 1 to 8 are read right after the save; the first and last entries are filled with
    // false rather than read from the buttons.
    const std::array<bool, Dock::eFilterCount> saved = {
        false, Toggle(1), Toggle(2), Toggle(3), Toggle(4), Toggle(5), Toggle(6), Toggle(7), Toggle(8), false};

    // Everything else before loading: a toggle unchecked before the load
    // takes the file's state too.
    m_dock->showAllFilters();
    m_dock->filterButton(Dock::eFilterEnhance)->click();
    m_dock->filterButton(Dock::eFilterPanorama)->click();
    m_dock->tonemappingArea()->setExpanded(false);
    m_dock->postProcessArea()->setExpanded(true);
    m_dock->panoramaModeCheckBox()->setChecked(false);
    m_dock->radiusDisplayButton()->setChecked(false);
    // The globals are cleared too, so reading 1 after the load shows that the load set them.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
    Load();
    for (int which = Dock::eFilterMask; which <= Dock::eFilterPanorama; ++which)
        EXPECT_EQ(Toggle(which), saved[size_t(which)]) << which;
    // Enhance was clicked only after the save and geometry only before it, so the load must check
    // enhance again and leave geometry unchecked.
    EXPECT_TRUE(Toggle(Dock::eFilterEnhance));
    EXPECT_FALSE(Toggle(Dock::eFilterGeometry));
    EXPECT_TRUE(m_dock->tonemappingArea()->IsOpened());
    EXPECT_FALSE(m_dock->postProcessArea()->IsOpened());
    EXPECT_TRUE(m_dock->panoramaModeCheckBox()->isChecked());
    EXPECT_TRUE(m_dock->radiusDisplayButton()->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), 1);
    // The list was filtered by the loaded state: mask and geometry hidden,
    // panorama operators only.
    EXPECT_EQ(m_dock->postProcessArea()->titleLabel()->text(), "Post-Processing Filter (5/14)");
}

TEST_F(PPProjectState, MissingKeysUncheckTheirToggleExceptTheMask)
{
    m_dock->filterButton(Dock::eFilterPanorama)->click();
    m_dock->panoramaModeCheckBox()->setChecked(true);
    m_dock->radiusDisplayButton()->setChecked(true);
    // Only the enhance key is present; the other category toggles go off, while the mask toggle
    // stays checked.
    WriteProject({{"EnhanceButton", true}});
    Load();
    EXPECT_TRUE(Toggle(Dock::eFilterEnhance));
    for (size_t i = 1; i < std::size(kDockCategoryButtons); ++i)
        EXPECT_FALSE(Toggle(kDockCategoryButtons[i])) << kDockCategoryKeys[i];
    EXPECT_TRUE(Toggle(Dock::eFilterMask));
    EXPECT_FALSE(Toggle(Dock::eFilterPanorama));
    // Missing keys turn off the panorama and radius boxes and set both globals to 0, though all
    // were on before the load.
    EXPECT_FALSE(m_dock->panoramaModeCheckBox()->isChecked());
    EXPECT_FALSE(m_dock->radiusDisplayButton()->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), 0);
}

TEST_F(PPProjectState, GreyValuesNeedBothKeysAndReachThePresetsDock)
{
    // With both grey keys present, the colour reaches the dock's slider and the saturation reaches
    // the presets dock.
    WriteProject({{"GreyScaleColor", 0.8}, {"GreyScaleSaturation", 0.3}});
    Load();
    EXPECT_NEAR(m_dock->m_pGreyScaleColorSlider->valueFraction(), 0.8f, 0.01f);
    EXPECT_NEAR(m_window->m_pPresetsDockWidget->greyScaleIntensityForAll(), 0.3f, 0.01f);

    // With only GreyScaleColor present, its 0.8 is ignored: the dock and the presets dock get hue
    // 0.5, intensity 0 and film type 0.
    WriteProject({{"GreyScaleColor", 0.8}});
    Load();
    EXPECT_FLOAT_EQ(m_dock->m_pGreyScaleColorSlider->valueFraction(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->m_pGreyScaleIntensitySlider->valueFraction(), 0.0f);
    EXPECT_FLOAT_EQ(m_window->m_pPresetsDockWidget->greyScaleHueForAll(), 0.5f);
    EXPECT_FLOAT_EQ(m_window->m_pPresetsDockWidget->greyScaleIntensityForAll(), 0.0f);
    EXPECT_EQ(m_window->m_pPresetsDockWidget->filmTypeForAll(), 0);
}

TEST_F(PPProjectState, PanelsTakeFixedValuesWhateverTheFileHolds)
{
    // Values away from the defaults are set before the load, so each reset below can be seen.
    MP_UI_SetTonemappingMultipleMode(2);
    m_dock->SetStructureTyp(4);
    m_dock->setStructureSliderValues(0.9f, 0.1f, 0.2f, 0.3f, 0.4f);
    WriteProject({{"FilmTyp", 3}, {"TonemappingMultipleMode", 2}, {"StructureDetectionTyp", 5},
                  {"StructureDetectionValueSmooth", 0.7}});
    Load();
    // FilmTyp 3, multiple mode 2 and structure type 5 from the file all end as 0, and pre/post
    // ends at 1.
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_EQ(m_dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(m_dock->structureTyp(), 0);
    const QList<QPair<QString, QVariant>> entries = m_dock->projectEntries();
    // Looks up a key among the entries; -1 marks a missing key and makes the checks fail.
    const auto value = [&entries](const QString& key) {
        for (const auto& entry : entries)
            if (entry.first == "PostProcessingDock/" + key)
                return entry.second.toDouble();
        return -1.0;
    };
    // The smoothing ends at 0.25, despite 0.9 set before and 0.7 in the file, and the four values
    // end at 1.0.
    EXPECT_NEAR(value("StructureDetectionValueSmooth"), 0.25, 0.01);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(value(QString("StructureDetectionValue%1").arg(i)), 1.0, 0.001);

    // FilmTypPrePost is taken from the file: 0 checks the pre button and unchecks the post button.
    WriteProject({{"FilmTypPrePost", 0}});
    Load();
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_TRUE(m_dock->m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(m_dock->m_pFilmTypPostButton->isChecked());
}

TEST_F(PPProjectState, StoredRadarFilmAndOptimizerValuesChangeNothingOnLoad)
{
    // A load puts the graining to the first film type's grain strength,
    // whatever the file holds; start from there.
    m_dock->m_pFilmTypGrainingSlider->setValueFraction(m_dock->filmTypeAt(0).grainstrength);
    Save();
    // Snapshot taken after the save; the file edits below must leave the entries equal to it.
    const QList<QPair<QString, QVariant>> before = m_dock->projectEntries();
    {
        QSettings settings(ProjectPath(), QSettings::IniFormat);
        // The radar section's state is written inverted, so a load that read it would change the
        // entries.
        settings.setValue("PostProcessingDock/Radar", !m_dock->m_pRadarCollapsible->IsOpened());
        settings.setValue("PostProcessingDock/FilmTyp", 2);
        settings.setValue("PostProcessingDock/RadarActualX", 0.9);
        settings.setValue("PostProcessingDock/RadarLocked", true);
        settings.setValue("PostProcessingDock/OptimizerGammaTrend", 0.3);
        settings.setValue("PostProcessingDock/OptimizerColorChecked", true);
        settings.setValue("PostProcessingDock/m_pOptimizeOpacitySlider", 0.2);
    }
    Load();
    EXPECT_EQ(m_dock->projectEntries(), before);
}

TEST_F(PPProjectState, EditingModeKeysAreReadWhenPresent)
{
    // Expert on with finish off shows the chosen-filter box.
    WriteProject({{"SplittedModeExpertChecked", true}, {"SplittedModeFinishChecked", false}});
    Load();
    EXPECT_TRUE(m_dock->m_pExpertModeButton->isChecked());
    EXPECT_FALSE(m_dock->m_pFinishModeButton->isChecked());
    EXPECT_FALSE(m_dock->choosenFilterBox()->isHidden());
    // With both mode keys absent, the expert button still ends up checked.
    WriteProject({});
    Load();
    EXPECT_TRUE(m_dock->m_pExpertModeButton->isChecked());
}

TEST_F(PPProjectState, DamagedValuesLoadClampedOrDefaults)
{
    // Each value is unreadable or out of range for its key.
    WriteProject({{"GreyScaleColor", "abc"}, {"GreyScaleSaturation", 7.5}, {"FilmTypPrePost", "x"},
                  {"ToneMapping", "maybe"}, {"m_pUWNoiseSlider", -3.0}, {"m_pUWPresetComboBox", 999},
                  {"MaskButton", "nonsense"}});
    Load();
    // The unreadable colour falls back to 0.5, saturation 7.5 is clamped to 1.0, and an unreadable
    // FilmTypPrePost gives 1.
    EXPECT_FLOAT_EQ(m_dock->m_pGreyScaleColorSlider->valueFraction(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->m_pGreyScaleIntensitySlider->valueFraction(), 1.0f);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    QVariant combo;
    QVariant noise;
    // The underwater values are read back through the entry table, not the widgets.
    for (const auto& entry : m_dock->underwaterEntries()) {
        if (entry.first.endsWith("m_pUWPresetComboBox"))
            combo = entry.second;
        if (entry.first.endsWith("m_pUWNoiseSlider"))
            noise = entry.second;
    }
    // Preset 999 comes back as 1, and a noise of -3.0 is clamped to 0.
    EXPECT_EQ(combo.toInt(), 1);
    EXPECT_DOUBLE_EQ(noise.toDouble(), 0.0);
}
