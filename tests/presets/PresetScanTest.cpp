// The dock's preset scan: factory presets first in name order and not
// editable, add-on presets once each, user presets last and editable; a
// preset that does not load completely gets a box that is never shown.
#include "PresetsDockFixture.h"

#include "app/HDRStatistic.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"

#include <QTest>

#include <iostream>

// Tests cover the preset scan that the dock's constructor runs and logs with timings. Factory
// presets come first in name order and are not editable, add-on presets matched by their prefix
// follow, and user presets come last and are editable. A preset that does not load completely gets
// a box flagged as missing an effect, which is neither shown nor counted. The dock registers
// itself in g_pPresetsDockWidget for its lifetime. A scan that finds no factory preset ends the
// program after a critical box.
TEST_F(PresetsDockTest, FactoryThenUserPresetsInNameOrder)
{
    WriteFactory("b", "Zweite", "natural");
    WriteFactory("a", "Erste", "natural");
    WriteUser("000001", "Meins B");
    WriteUser("000000", "Meins A");
    // The "vx" name is no user preset name, so this file gets no box.
    Write(UserPath("lumvexvideopp_vx_000000.ini"), "Fremd", "user"); // no user preset name
    auto dock = MakeDock();
    EXPECT_EQ(Titles(*dock), (QStringList{"Erste", "Zweite", "Meins A", "Meins B"}));
    const bool editable[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        const HDRPresetGroupBox* box = dock->presetGroupBox(i);
        EXPECT_EQ(box->m_bEditable, editable[i]) << i;
        // A box that is not editable has no save button.
        EXPECT_EQ(box->m_pSaveButton != nullptr, editable[i]) << i;
        EXPECT_EQ(box->m_bUserPreset, editable[i]) << i;
    }
    // Indexes out of range at either end give nullptr.
    EXPECT_EQ(dock->presetGroupBox(4), nullptr);
    EXPECT_EQ(dock->presetGroupBox(-1), nullptr);
    EXPECT_EQ(g_pPresetsDockWidget, dock.get());
    // Destroying the dock clears the global pointer.
    dock.reset();
    EXPECT_EQ(g_pPresetsDockWidget, nullptr);
}

TEST_F(PresetsDockTest, ConstructionLogsItsTimedSteps)
{
    WriteFactory("a", "Erste", "natural");
    // Captures standard output while the dock is built.
    CoutCapture out;
    auto dock = MakeDock();
    const QString log = QString::fromStdString(out.Text());
    qsizetype at = 0;
    for (const char* step : {" ms - System getPresetsFromFolder", " ms - System CreatePresetGroupBoxes",
                             " ms - User getPresetsFromFolder", " ms - User CreatePresetGroupBoxes", " ms - Connect",
                             " ms - FillFilterTagComboBoxFromPresets", " ms - resetLabelHighlights",
                             " ms - EnableFilterButtons", " ms - ActivateFirstPresetInCategory"}) {
        // Each step is searched from the position of the previous one; found ≥ at means the step
        // exists and comes in order, and -1 fails when at is 0.
        const qsizetype found = log.indexOf(step, at);
        EXPECT_GT(found, at - 1) << step << "\n" << log.toStdString();
        at = std::max(at, found);
    }
}

TEST_F(PresetsDockTest, UnreadablePresetsGetABoxThatIsNeverShownOrCounted)
{
    WriteFactory("a", "Gut", "natural");
    Write(FactoryPath("lumvexvideopp_v2_b.ini"), "Unbekannt", "natural", QString(), "MP_calcPixelNoSuchKernel");
    {
        QFile garbage(FactoryPath("lumvexvideopp_v2_c.ini"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919 + 13) % 256));
        garbage.write(bytes);
    }
    QFile(FactoryPath("lumvexvideopp_v2_d.ini")).open(QIODevice::WriteOnly); // empty
    {
        // Operator groups out of sequence: the reader stops at the gap.
        const QString path = Write(FactoryPath("lumvexvideopp_v2_e.ini"), "Lücke", "natural");
        QByteArray text = Bytes(path);
        // Renaming the first operator group to 3 leaves a gap at 0, so no operator is read.
        text.replace("[Operator_000000]", "[Operator_000003]");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    auto dock = MakeDock();
    ASSERT_EQ(dock->m_PresetGroupBoxes.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dock->presetGroupBox(i)->m_bMissingEffect, i != 0) << i;
    EXPECT_EQ(VisibleTitles(*dock), QStringList{"Gut"});
    // The counts include only the box that loaded, although all five files are natural.
    EXPECT_EQ(dock->m_FilterButtons[0]->text(), "Alle: 1");
    EXPECT_EQ(dock->m_FilterButtons[2]->text(), "Natürlich: 1");
}

TEST_F(PresetsDockTest, WithoutAFactoryPresetTheProgramEndsWithACriticalBox)
{
    // The "threadsafe" style runs the death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteUser("000000", "Meins"); // user presets do not keep the program alive
    EXPECT_EXIT(
        {
            GUI::SetDialogResponder([](const GUI::SDialogRequest& request) {
                std::cerr << "box: " << request.title.toStdString() << " | " << request.text.toStdString()
                          << std::endl;
                return GUI::SDialogAnswer(false);
            });
            HDRPresetsDockWidget dock("Voreinstellungen", nullptr);
        },
        ::testing::ExitedWithCode(255),
        "box: Critical error \\| No post-processing presets found! Please reinstall\\.\\.\\.");
}

namespace {
// A main window with add-on records, built in the test's program folder.
class PresetsAddonTest : public PresetsDockTest
{
protected:
    // Fills one add-on record of the main window: accepted flag, preset prefix and catalogue file.
    void SetAddon(HDRMainWindow& window, int slot, bool accepted, const QString& prefix, const QString& ppxml)
    {
        window.m_aAddonInfo[size_t(slot)].bAccepted = accepted;
        window.m_aAddonInfo[size_t(slot)].strPresetPrefix = prefix;
        window.m_aAddonInfo[size_t(slot)].strCatalogueFile = ppxml;
    }
};
} // namespace

TEST_F(PresetsAddonTest, AnAddonPresetMatchedTwiceGetsOneBox)
{
    WriteFactory("a", "Werk", "natural");
    WriteUser("000000", "Meins");
    // The window's start clears files of the add-on folder that no installed
    // package lists, so the packages' presets are written after it.
    HDRMainWindow window(0, QString(), "Linux Test");
    const QString addons = m_home.UserFolder() + "Addons/settings/";
    ASSERT_TRUE(QDir().mkpath(addons));
    Write(addons + "packone_x.ini", "Paket Eins", "natural");
    Write(addons + "packtwo_y.ini", "Paket Zwei", "natural");
    Write(addons + "other_z.ini", "Anderes", "natural");
    // Slot 3's "pack" matches packone_x and packtwo_y, and slot 5's "packone" matches packone_x
    // again, yet it gets one box. Slot 7 is not accepted and slot 9 has an empty prefix, so
    // neither gets a box or a log line.
    SetAddon(window, 3, true, "pack", "a.xml");
    SetAddon(window, 5, true, "packone", "b.xml");
    SetAddon(window, 7, false, "other", "c.xml");
    SetAddon(window, 9, true, "", "d.xml");
    CoutCapture out;
    HDRPresetsDockWidget dock("Voreinstellungen", &window);
    EXPECT_EQ(Titles(dock), (QStringList{"Werk", "Paket Eins", "Paket Zwei", "Meins"}));
    // An add-on box is editable.
    EXPECT_TRUE(dock.presetGroupBox(1)->m_bEditable);
    const QString log = QString::fromStdString(out.Text());
    EXPECT_TRUE(log.contains(" ms - Addon a.xml CreatePresetGroupBoxes")) << log.toStdString();
    EXPECT_TRUE(log.contains(" ms - Addon b.xml CreatePresetGroupBoxes"));
    EXPECT_FALSE(log.contains("c.xml"));
    EXPECT_FALSE(log.contains("d.xml"));
    // Add-on indexes out of range report inactive and no presets.
    EXPECT_FALSE(window.isAddonActive(128));
    EXPECT_TRUE(window.addonPresets(-1).isEmpty());
}

TEST_F(PresetsAddonTest, ClickingABoxAppliesItsStackThroughTheMainWindow)
{
    WriteFactory("a", "Erste", "natural");
    WriteFactory("b", "Zweite", "natural");
    HDRMainWindow window(0, QString(), "Linux Test");
    // The main window builds its own dock.
    HDRPresetsDockWidget* dock = window.m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    HDRPresetGroupBox* second = dock->presetGroupBox(1);
    // Box 0 is selected first, so the click has to move the selection.
    dock->presetGroupBox(0)->setSelected(true);
    QTest::mouseClick(second->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(window.m_pPostProcessing, second->m_pPostProcessing);
    EXPECT_TRUE(second->m_bCalculated);
    EXPECT_EQ(SelectedIndex(*dock), 1);
    EXPECT_FALSE(dock->presetGroupBox(0)->isSelected());
    // A second click keeps the selection.
    QTest::mouseClick(second->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(SelectedIndex(*dock), 1);
    // The preview timer is running after the click.
    EXPECT_TRUE(dock->m_PreviewTimer.isActive());
}
