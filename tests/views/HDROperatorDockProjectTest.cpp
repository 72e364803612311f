// The HDR method dock in project files, written and read through the
// project registry.
#include "HDROperatorDockFixture.h"

#include "tests/common/FileBytes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>

using HDROperatorDockProject = HDROperatorDockTest;

namespace
{
// Every test in this file uses the same file name inside the fixture's temporary directory, so the
// looping tests remove the file before each pass to start from nothing.
QString ProjectPath(const QTemporaryDir& dir)
{
    return dir.path() + "/projekt.ini";
}

// Asks IProject::saveAll to write every registered part into an INI file, passing the file's
// directory. The sync flushes to disk before the test reads the file back, either through a fresh
// QSettings or as raw bytes.
void SaveProject(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    IProject::saveAll(settings, QFileInfo(path).absolutePath());
    settings.sync();
}

// Reads the file back through IProject::loadAll with the same directory argument that saving uses.
// Nothing is written here, so there is no sync.
void LoadProject(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    IProject::loadAll(settings, QFileInfo(path).absolutePath());
}

// Writes raw key/value pairs so a test can hand-craft a project file, including values of the
// wrong type or out of range. The sync makes them visible to the next QSettings that opens the
// path.
void WriteKeys(const QString& path, const std::vector<std::pair<QString, QVariant>>& keys)
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        settings.setValue(key, value);
    settings.sync();
}
} // namespace

// Saves a dock that was only constructed and checks the exact set of OperatorDock keys. Both lists
// are sorted, so their order does not matter. Parameter keys appear only for slots that hold a
// slider in the compiled-in catalogue: slot 2 of operator 0 and slots 2 to 4 of operator 1.
TEST_F(HDROperatorDockProject, SavingRightAfterConstructionWritesEveryKey)
{
    Build();
    const QString path = ProjectPath(m_dir);
    SaveProject(path);
    QSettings settings(path, QSettings::IniFormat);
    QStringList keys = settings.allKeys().filter("OperatorDock/");
    keys.sort();
    QStringList expected = {"OperatorDock/Preset",
                            "OperatorDock/Operator",
                            "OperatorDock/Operator0000/Parameter0002",
                            "OperatorDock/Operator0001/Parameter0002",
                            "OperatorDock/Operator0001/Parameter0003",
                            "OperatorDock/Operator0001/Parameter0004",
                            "OperatorDock/Sigmoid",
                            "OperatorDock/DepthSmooth",
                            "OperatorDock/DepthErode",
                            "OperatorDock/DepthInverted",
                            "OperatorDock/m_pDeGhostGroupBox",
                            "OperatorDock/m_pDeGhostLocalCheckBox",
                            "OperatorDock/m_pDeGhostLocalComboBox",
                            "OperatorDock/m_pDeGhostBlendSlider",
                            "OperatorDock/m_pDeGhostSlider",
                            "OperatorDock/m_pDeGhostPanoramaCheckBox"};
    expected.sort();
    EXPECT_EQ(keys, expected);
    // The expected type of each value decides the check. The deghost sharpness is expected as
    // 49/99, the fraction that its default position 50 gives, rather than a round 0.5.
    const struct
    {
        const char* key;
        QVariant value;
    } values[] = {{"OperatorDock/Preset", 0},
                  {"OperatorDock/Operator", 0},
                  {"OperatorDock/Operator0000/Parameter0002", 0.2f},
                  {"OperatorDock/Operator0001/Parameter0002", 0.0f},
                  {"OperatorDock/Operator0001/Parameter0003", 0.5f},
                  {"OperatorDock/Operator0001/Parameter0004", 0.5f},
                  {"OperatorDock/Sigmoid", 0.5f},
                  {"OperatorDock/DepthSmooth", 0.5f},
                  {"OperatorDock/DepthErode", 0.0f},
                  {"OperatorDock/DepthInverted", false},
                  {"OperatorDock/m_pDeGhostGroupBox", true},
                  {"OperatorDock/m_pDeGhostLocalCheckBox", false},
                  {"OperatorDock/m_pDeGhostLocalComboBox", 2},
                  {"OperatorDock/m_pDeGhostBlendSlider", 0.0f},
                  {"OperatorDock/m_pDeGhostSlider", 49.0f / 99.0f},
                  {"OperatorDock/m_pDeGhostPanoramaCheckBox", false}};
    for (const auto& v : values) {
        const QVariant stored = settings.value(v.key);
        switch (v.value.metaType().id()) {
        case QMetaType::Float:
            // Float entries must come back with the Float type and match within float tolerance. A
            // string such as "0.2" fails the first check.
            EXPECT_EQ(stored.metaType().id(), QMetaType::Float) << v.key;
            EXPECT_FLOAT_EQ(stored.toFloat(), v.value.toFloat()) << v.key;
            break;
        case QMetaType::Bool:
            // Bools are compared as their text, so a stored "true" matches true.
            EXPECT_EQ(stored.toString(), v.value.toBool() ? "true" : "false") << v.key;
            break;
        default:
            // Integers are compared as text, so a stored int and its string form both pass.
            EXPECT_EQ(stored.toString(), v.value.toString()) << v.key;
        }
    }
    // Floats are plain decimal numbers in the file.
    EXPECT_FALSE(ReadFileBytes(path).contains("@Variant"));
}

// A file without any OperatorDock key must not emit operatorUpdated. It leaves row 0 and preset 0,
// and puts each slider at its minimum. That is 0, except for slot 3 of Entropie, whose range is
// centred on 0 (fraction 0.5 shows as 0), so its minimum is -360.
TEST_F(HDROperatorDockProject, AProjectWithoutKeysSetsEverySliderToItsMinimum)
{
    Build();
    const QString path = ProjectPath(m_dir);
    // An unrelated key makes the file exist without any key of the dock.
    WriteKeys(path, {{"Other/Key", 1}});
    QSignalSpy updates(m_dock.get(), &HDROperatorDockWidget::operatorUpdated);
    LoadProject(path);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(Presets()->currentIndex(), 0);
    EXPECT_EQ(Slider(0, 2)->value(), 0);
    EXPECT_EQ(Slider(1, 2)->value(), 0);
    EXPECT_EQ(Slider(1, 3)->value(), -360);
    EXPECT_EQ(Slider(1, 4)->value(), 0);
}

// Every further control is first moved away from its default, so passing requires the load to set
// each one actively rather than leave it as construction left it.
TEST_F(HDROperatorDockProject, AProjectWithoutKeysSetsTheFurtherControlsToTheirDefaults)
{
    Build();
    // Everything away from its default first, the panorama box checked.
    m_dock->m_pSigmoidSlider->initValueFraction(0.9f);
    // Redraws the curve for fraction 0.9, so the picture saved below differs from the one the load
    // must draw for the default.
    m_dock->updateSigmoidCurve();
    m_dock->m_pDepthmapSmoothSlider->initValueFraction(0.1f);
    m_dock->m_pDepthmapErodeSlider->initValueFraction(0.8f);
    m_dock->m_pDepthmapInvertButton->setChecked(true);
    m_dock->m_pFusionComboBox->setCurrentIndex(1);
    m_dock->m_pFusionMetricComboBox->setCurrentIndex(3);
    // Brings the mode buttons in line with the changed combos, so the later check that mode 1 is
    // checked again proves the load re-synced them.
    m_dock->syncFusionModeButtons();
    m_dock->m_pDeGhostGroupBox->setChecked(true);
    m_dock->m_pDeGhostLocalCheckBox->setChecked(false);
    m_dock->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    m_dock->m_pDeGhostBlendSlider->initValueFraction(1.0f);
    m_dock->m_pDeGhostSlider->initValueFraction(1.0f);
    m_dock->m_pDeGhostPanoramaCheckBox->setChecked(true);
    const QPixmap curveBefore = m_dock->m_pSigmoidCurveLabel->pixmap();

    const QString path = ProjectPath(m_dir);
    WriteKeys(path, {{"Other/Key", 1}});
    // Loading defaults must not force an operator update.
    QSignalSpy forced(m_dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    LoadProject(path);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(m_dock->m_pSigmoidSlider->value(), 0);
    EXPECT_NE(m_dock->m_pSigmoidCurveLabel->pixmap().toImage(), curveBefore.toImage());
    EXPECT_EQ(m_dock->m_pDepthmapSmoothSlider->value(), 50);
    EXPECT_EQ(m_dock->m_pDepthmapErodeSlider->value(), 0);
    EXPECT_FALSE(m_dock->m_pDepthmapInvertButton->isChecked());
    EXPECT_EQ(m_dock->m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(m_dock->m_pFusionMetricComboBox->currentIndex(), 0);
    EXPECT_TRUE(m_dock->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(m_dock->m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(m_dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m_dock->m_pDeGhostLocalCheckBox->isChecked());
    // The method combo is expected at 2 but disabled here, while the deghost group box ends
    // unchecked. The next test sets both boxes and expects it enabled.
    EXPECT_EQ(m_dock->m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_FALSE(m_dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(m_dock->m_pDeGhostBlendSlider->value(), 100);
    EXPECT_EQ(m_dock->m_pDeGhostSlider->value(), 50);
    // The panorama box keeps its state when its key is missing.
    EXPECT_TRUE(m_dock->m_pDeGhostPanoramaCheckBox->isChecked());
}

// The stored values say slot 4 of Entropie is 0.9, but preset 3 is stored too. The load must apply
// the preset afterwards, so the slider ends at that preset's smoothing of 0.2. The handed-over
// block shows the same value.
TEST_F(HDROperatorDockProject, AStoredPresetIsAppliedOverTheStoredValues)
{
    Build();
    const QString path = ProjectPath(m_dir);
    WriteKeys(path, {{"OperatorDock/Preset", 3},
                     {"OperatorDock/Operator", 1},
                     {"OperatorDock/Operator0001/Parameter0004", 0.9f}});
    LoadProject(path);
    EXPECT_EQ(Presets()->currentIndex(), 3);
    EXPECT_EQ(Row(), 1);
    EXPECT_FLOAT_EQ(Slider(1, 4)->valueFraction(), 0.2f);
    // The block holds 11 slots of 256 floats, and slot n's value is at index n*256.
    std::vector<float> block(11 * 256);
    m_dock->currentOperatorParameters(block.data());
    EXPECT_FLOAT_EQ(block[4 * 256], 0.2f);
    EXPECT_EQ(m_dock->currentOperatorKernel(), "MP_calcPixelFastHDRentropy");
}

// An invalid preset or row leaves index 0 in the combo and list, and is not clamped to the last
// entry. The slider fraction is clamped on its own: 3.5 ends at the top value 100, while -1 and
// text end at 0. The "last entries" case keeps the highest valid preset 4 and row 1, and 0.25 of
// the 0..100 range shows as 25.
TEST_F(HDROperatorDockProject, StoredValuesOutsideTheControlsAreClamped)
{
    const struct
    {
        const char* name;
        QVariant preset;
        QVariant row;
        QVariant fraction;
        int presetIndex;
        int selectedRow;
        int noiseValue;
    } cases[] = {
        {"too large", 99, 7, 3.5f, 0, 0, 100},
        {"negative", -4, -2, -1.0f, 0, 0, 0},
        {"not numbers", "abc", "x", "y", 0, 0, 0},
        {"last entries", 4, 1, 0.25f, 4, 1, 25},
    };
    for (const auto& c : cases) {
        // Build replaces the previous dock, so each case starts from construction defaults.
        Build();
        const QString path = ProjectPath(m_dir);
        QFile::remove(path);
        WriteKeys(path, {{"OperatorDock/Preset", c.preset},
                         {"OperatorDock/Operator", c.row},
                         {"OperatorDock/Operator0001/Parameter0002", c.fraction},
                         {"OperatorDock/Operator0000/Parameter0002", c.fraction}});
        LoadProject(path);
        EXPECT_EQ(Presets()->currentIndex(), c.presetIndex) << c.name;
        EXPECT_EQ(Row(), c.selectedRow) << c.name;
        EXPECT_EQ(Slider(0, 2)->value(), c.noiseValue) << c.name;
    }
}

// The sigmoid slider spans -100..100, so 0.75 gives -100 + 0.75 * 200 = 50. Values beyond either
// end clamp to -100 or 100, and text counts as the lowest. Sharpness clamps into 1..100. A method
// index outside the combo falls back to 0 rather than the nearest entry.
TEST_F(HDROperatorDockProject, StoredFurtherControlsAreClampedToTheirRanges)
{
    const struct
    {
        const char* name;
        QVariant fraction;
        QVariant method;
        int sigmoidValue;
        int sharpnessValue;
        int methodIndex;
    } cases[] = {
        {"too large", 7.0f, 4, 100, 100, 0},
        {"negative", -0.5f, -1, -100, 1, 0},
        {"not numbers", "abc", "x", -100, 1, 0},
        {"inside", 0.75f, 3, 50, 76, 3},
    };
    for (const auto& c : cases) {
        Build();
        const QString path = ProjectPath(m_dir);
        QFile::remove(path);
        WriteKeys(path, {{"OperatorDock/Sigmoid", c.fraction},
                         {"OperatorDock/m_pDeGhostSlider", c.fraction},
                         {"OperatorDock/m_pDeGhostLocalComboBox", c.method},
                         {"OperatorDock/m_pDeGhostGroupBox", true},
                         {"OperatorDock/m_pDeGhostLocalCheckBox", true}});
        LoadProject(path);
        EXPECT_EQ(m_dock->m_pSigmoidSlider->value(), c.sigmoidValue) << c.name;
        EXPECT_EQ(m_dock->m_pDeGhostSlider->value(), c.sharpnessValue) << c.name;
        EXPECT_EQ(m_dock->m_pDeGhostLocalComboBox->currentIndex(), c.methodIndex) << c.name;
        EXPECT_TRUE(m_dock->m_pDeGhostLocalComboBox->isEnabled()) << c.name;
    }
}

// Chooses preset 4, saves, loads into a fresh dock and saves again. Equal bytes show that the load
// restores every written key exactly, including float formatting.
TEST_F(HDROperatorDockProject, SaveLoadAndSaveAgainWritesTheSameFile)
{
    Build();
    ChooseByKeys(Presets(), 4);
    const QString first = ProjectPath(m_dir);
    const QString second = m_dir.path() + "/zweites.ini";
    SaveProject(first);
    // The second Build destroys the dock that was saved, so the load cannot pass by leaving old
    // state in place.
    Build();
    LoadProject(first);
    EXPECT_EQ(Presets()->currentIndex(), 4);
    EXPECT_EQ(Row(), 1);
    SaveProject(second);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
}
