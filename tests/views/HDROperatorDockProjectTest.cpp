// The HDR method dock in project files, written and read through the
// project registry.
#include "HDROperatorDockFixture.h"

#include "tests/common/FileBytes.h"

#include <QSettings>

using HDROperatorDockProject = HDROperatorDockTest;

namespace
{
QString ProjectPath(const QTemporaryDir& dir)
{
    return dir.path() + "/projekt.ini";
}

void SaveProject(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    IProject::saveAll(settings, QFileInfo(path).absolutePath());
    settings.sync();
}

void LoadProject(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    IProject::loadAll(settings, QFileInfo(path).absolutePath());
}

void WriteKeys(const QString& path, const std::vector<std::pair<QString, QVariant>>& keys)
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : keys)
        settings.setValue(key, value);
    settings.sync();
}
} // namespace

TEST_F(HDROperatorDockProject, SavingRightAfterConstructionWritesTheMethodKeys)
{
    Build();
    const QString path = ProjectPath(m_dir);
    SaveProject(path);
    QSettings settings(path, QSettings::IniFormat);
    QStringList keys = settings.allKeys().filter("OperatorDock/");
    keys.sort();
    EXPECT_EQ(keys, QStringList({"OperatorDock/Operator", "OperatorDock/Operator0000/Parameter0002",
                                 "OperatorDock/Operator0001/Parameter0002", "OperatorDock/Operator0001/Parameter0003",
                                 "OperatorDock/Operator0001/Parameter0004", "OperatorDock/Preset"}));
    EXPECT_EQ(settings.value("OperatorDock/Preset").toInt(), 0);
    EXPECT_EQ(settings.value("OperatorDock/Operator").toInt(), 0);
    const struct
    {
        const char* key;
        float value;
    } floats[] = {{"OperatorDock/Operator0000/Parameter0002", 0.2f},
                  {"OperatorDock/Operator0001/Parameter0002", 0.0f},
                  {"OperatorDock/Operator0001/Parameter0003", 0.5f},
                  {"OperatorDock/Operator0001/Parameter0004", 0.5f}};
    for (const auto& f : floats) {
        EXPECT_EQ(settings.value(f.key).metaType().id(), QMetaType::Float) << f.key;
        EXPECT_FLOAT_EQ(settings.value(f.key).toFloat(), f.value) << f.key;
    }
}

TEST_F(HDROperatorDockProject, AProjectWithoutKeysSetsEverySliderToItsMinimum)
{
    Build();
    const QString path = ProjectPath(m_dir);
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
    std::vector<float> block(11 * 256);
    m_dock->currentOperatorParameters(block.data());
    EXPECT_FLOAT_EQ(block[4 * 256], 0.2f);
    EXPECT_EQ(m_dock->currentOperatorKernel(), "MP_calcPixelFastHDRentropy");
}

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

TEST_F(HDROperatorDockProject, SaveLoadAndSaveAgainWritesTheSameFile)
{
    Build();
    ChooseByKeys(Presets(), 4);
    const QString first = ProjectPath(m_dir);
    const QString second = m_dir.path() + "/zweites.ini";
    SaveProject(first);
    Build();
    LoadProject(first);
    EXPECT_EQ(Presets()->currentIndex(), 4);
    EXPECT_EQ(Row(), 1);
    SaveProject(second);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));
}
