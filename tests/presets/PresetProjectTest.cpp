// The dock's part of a project: selection, scroll positions, category
// buttons and the copies of modified presets in the data folder.
#include "PresetsPreviewFixture.h"

#include <QSettings>

namespace {
// Tests save a presets dock into a project and load it back. The project ini holds the selected
// index and scroll positions under PresetsDock and the filter buttons under Filter; the data
// folder holds copies of modified presets. On loading, a copy goes into a box found by file name
// or by time stamp. The fixture writes two factory and two user presets; "Meins B" uses the Fattal
// kernel with intensity 0.2 and time stamp 2000. Loading only marks the box to apply; the box is
// selected later by recalculatePreviews.
class PresetsProjectTest : public PresetsPreviewTest
{
protected:
    void SetUp() override
    {
        PresetsPreviewTest::SetUp();
        WriteFactory("a", "Werk A", "natural");
        WriteFactory("b", "Werk B", "landscape");
        WriteUser("000000", "Meins A");
        // The stamp 2000 and the intensity 0.2 let a copy be matched to this box and its values be
        // told apart from the file's.
        Write(UserPath("lumvexvideopp_vu_000001.ini"), "Meins B", "user", QString(), "MP_calcPixelTMfattal", 0.2f,
              2000);
        // The data folder has to exist before anything is saved into it.
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
    }
    QString DataFolder() const { return m_project.path() + "/project.lumvexvideodata"; }
    QString ProjectFile() const { return m_project.path() + "/project.ini"; }
    void Save(HDRPresetsDockWidget& dock)
    {
        QSettings settings(ProjectFile(), QSettings::IniFormat);
        dock.SaveProject(settings, DataFolder());
    }
    void Load(HDRPresetsDockWidget& dock)
    {
        QSettings settings(ProjectFile(), QSettings::IniFormat);
        dock.LoadProject(settings, DataFolder());
    }
    void WriteProject(const QString& text)
    {
        QFile file(ProjectFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    static float Intensity(const HDRPresetGroupBox* box)
    {
        // The second parameter of the first operator; value() returns a default when an entry is
        // missing, so a missing entry does not crash the test.
        return box->m_pPostProcessing->operators().value(0).Params.value(1).pfValues[0];
    }
    static std::vector<int> Applied(const HDRPresetsDockWidget& dock)
    {
        std::vector<int> applied;
        for (size_t i = 0; i < dock.m_PresetGroupBoxes.size(); ++i) {
            if (dock.m_PresetGroupBoxes[i]->m_bCalculated)
                applied.push_back(int(i));
        }
        return applied;
    }
    QTemporaryDir m_project;
};
} // namespace

TEST_F(PresetsProjectTest, AProjectReopensWithTheDockAsItWasSaved)
{
    {
        auto dock = MakeDock();
        HDRPresetGroupBox* box = dock->presetGroupBox(3);
        // A change in memory only, marked as a modification by enabling reset and save.
        box->m_pPostProcessing->operators()[0].Params[1].pfValues[0] = 0.9f; // the user's change
        box->setResetEnabled(true);
        box->m_pSaveButton->setEnabled(true);
        dock->m_FilterButtons[4]->click();
        box->setSelected(true);
        Save(*dock);
    }
    // Only the modified box 3 is copied, under its own file name.
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files), QStringList{"lumvexvideopp_vu_000001.ini"});
    EXPECT_EQ(QSettings(ProjectFile(), QSettings::IniFormat).value("PresetsDock/Selected").toInt(), 3);

    // The flag is static and set before MakeDock, so the new dock sees it.
    HDRPresetsDockWidget::s_bSkipFirstArrange = true;
    auto dock = MakeDock();
    Record(*dock);
    Load(*dock);
    HDRPresetGroupBox* box = dock->presetGroupBox(3);
    EXPECT_FLOAT_EQ(Intensity(box), 0.9f);
    // The box takes the copy's stack but keeps the path of its own user file.
    EXPECT_EQ(box->m_pPostProcessing->filePath(), UserPath("lumvexvideopp_vu_000001.ini"));
    EXPECT_TRUE(box->m_pResetButton->isEnabled());
    EXPECT_TRUE(box->m_pSaveButton->isEnabled());
    EXPECT_FLOAT_EQ(Intensity(dock->presetGroupBox(2)), 0.5f);
    EXPECT_TRUE(dock->m_FilterButtons[4]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[0]->isChecked());
    EXPECT_EQ(Applied(*dock), std::vector<int>{3});
    // Loading marks box 3 as applied without selecting it.
    EXPECT_EQ(SelectedIndex(*dock), -1);
    // The preset file itself is untouched.
    EXPECT_EQ(QSettings(UserPath("lumvexvideopp_vu_000001.ini"), QSettings::IniFormat)
                  .value("Operator_000000/Parameter_1/pfValues/1/uiValue")
                  .toInt(),
              200);

    LoadSeries();
    dock->recalculatePreviews(true);
    // The recalculation selects the applied box and applies it last.
    EXPECT_EQ(SelectedIndex(*dock), 3);
    ASSERT_FALSE(emits.empty());
    EXPECT_EQ(emits.back().box, box);
    EXPECT_FALSE(emits.back().preview);
}

TEST_F(PresetsProjectTest, ProjectCases)
{
    struct Case
    {
        const char* what;
        QString project;
        std::vector<QPair<QString, qint64>> copies; // name and time stamp of a copy
        bool userPresets;                           // the user presets exist
        std::vector<int> applied;
        QStringList visible;
        QStringList modified; // titles with the reset button enabled
        int checked;          // the checked category button, -1 none
    };
    // Checks only button 0, the "all" category.
    const QString allOn = "[Filter]\nButton0=true\n";
    const QStringList all = {"Werk A", "Werk B", "Meins A", "Meins B"};
    // For example, a user copy 000009 with stamp 2000 lands in "Meins B", whose stamp is 2000. A
    // factory copy v2_b lands in "Werk B" by name, while v2_z, with no box of that name, is
    // dropped. Without a Selected key box 0 is marked.
    const Case cases[] = {
        {"selected -1 marks no box", "[PresetsDock]\nSelected=-1\n" + allOn, {}, true, {}, all, {}, 0},
        {"without the key box 0 is marked", allOn, {}, true, {0}, all, {}, 0},
        {"without filter keys nothing is visible", "[PresetsDock]\nSelected=1\n", {}, true, {1}, {}, {}, -1},
        {"a checked but disabled user button falls back to all", "[Filter]\nButton1=true\n", {}, false, {0},
         {"Werk A", "Werk B"}, {}, 0},
        {"a user copy finds its box by time stamp", allOn, {{"lumvexvideopp_vu_000009.ini", 2000}}, true, {0}, all,
         {"Meins B"}, 0},
        {"a factory copy only by file name", allOn,
         {{"lumvexvideopp_v2_b.ini", 2000}, {"lumvexvideopp_v2_z.ini", 1000}}, true, {0}, all, {"Werk B"}, 0},
        {"a copy without a box is ignored", allOn, {{"lumvexvideopp_v2_q.ini", 1000}}, true, {0}, all, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one data folder, so copies left by the previous case are removed first.
        for (const QString& name : QDir(DataFolder()).entryList(QDir::Files))
            QFile::remove(DataFolder() + "/" + name);
        WriteProject(c.project);
        for (const auto& [name, stamp] : c.copies)
            Write(DataFolder() + "/" + name, "Kopie", name.contains("_vu_") ? "user" : "natural", QString(),
                  "MP_calcPixelTMfattal", 0.8f, stamp);
        // The user presets are rewritten or left out per case; without them the user button is
        // disabled and a check on it falls back to "all".
        QFile::remove(UserPath("lumvexvideopp_vu_000000.ini"));
        QFile::remove(UserPath("lumvexvideopp_vu_000001.ini"));
        if (c.userPresets) {
            WriteUser("000000", "Meins A");
            Write(UserPath("lumvexvideopp_vu_000001.ini"), "Meins B", "user", QString(), "MP_calcPixelTMfattal", 0.2f,
                  2000);
        }
        HDRPresetsDockWidget::s_bSkipFirstArrange = true;
        auto dock = MakeDock();
        Load(*dock);
        EXPECT_EQ(Applied(*dock), c.applied);
        QStringList modified;
        for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
            if (!box->m_pResetButton->isEnabled())
                continue;
            modified << box->title();
            // The copy's stack is in the box; its title stays the box's own.
            EXPECT_FLOAT_EQ(Intensity(box), 0.8f);
            if (box->m_pSaveButton) {
                EXPECT_TRUE(box->m_pSaveButton->isEnabled());
            }
        }
        EXPECT_EQ(modified, c.modified);
        // At most one of the eight buttons is checked, and it is the expected one.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dock->m_FilterButtons[i]->isChecked(), i == c.checked) << i;
        EXPECT_EQ(VisibleTitles(*dock), c.visible);
    }
}

TEST_F(PresetsProjectTest, SavingRemovesEarlierCopiesAndNothingElse)
{
    // The three ini names of earlier copies are removed; the four other files, with another
    // extension or no preset name, are kept.
    const QStringList earlier = {"lumvexvideopp_v2_old.ini", "lumvexvideopp_vu_000077.ini", "pack_va_1.ini"};
    const QStringList others = {"project.dat", "lumvexvideopp_v2_x.txt", "notes_va.txt", "mask.png"};
    for (const QString& name : earlier + others)
        QFile(DataFolder() + "/" + name).open(QIODevice::WriteOnly);
    auto dock = MakeDock();
    // Only a modified box writes a copy, so only v2_a.ini is added.
    dock->presetGroupBox(0)->setResetEnabled(true); // only a modified box writes a copy
    Save(*dock);
    QStringList expected = others;
    expected << "lumvexvideopp_v2_a.ini";
    expected.sort();
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files, QDir::Name), expected);
}

TEST_F(PresetsProjectTest, OfBoxesSharingATimeStampTheOneOfTheCopysNameWins)
{
    // Two user presets with one time stamp, as two copies made in one second.
    Write(UserPath("lumvexvideopp_vu_000000.ini"), "Meins A", "user");
    Write(UserPath("lumvexvideopp_vu_000001.ini"), "Meins B", "user");
    WriteProject("[Filter]\nButton0=true\n");
    Write(DataFolder() + "/lumvexvideopp_vu_000001.ini", "Geändert B", "user");
    Write(DataFolder() + "/lumvexvideopp_vu_000005.ini", "Geändert X", "user");
    auto dock = MakeDock();
    Load(*dock);
    // Both user boxes share one stamp; the copy named 000001 goes to the box with that file name,
    // box 3.
    EXPECT_EQ(dock->presetGroupBox(3)->m_pPostProcessing->displayName(), "Geändert B");
    // A name of no box: the first box of the time stamp.
    EXPECT_EQ(dock->presetGroupBox(2)->m_pPostProcessing->displayName(), "Geändert X");
}

TEST_F(PresetsProjectTest, DamagedCopiesAndKeysLoadWithoutHarm)
{
    // Keys of wrong types: a word for the selection and scroll position, a variant for the other
    // scroll key, and "1" for a button.
    WriteProject("[PresetsDock]\nSelected=drei\nScrollVerPos=viel\nScrollHorPos=@Variant(\\0\\0)\n"
                 "[Filter]\nButton0=vielleicht\nButton4=1\n");
    {
        QFile garbage(DataFolder() + "/lumvexvideopp_vu_000000.ini");
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes.append(char((i * 131 + 7) % 256));
        garbage.write(bytes);
    }
    QFile(DataFolder() + "/lumvexvideopp_v2_a.ini").open(QIODevice::WriteOnly); // empty
    auto dock = MakeDock();
    Load(*dock);
    for (const HDRPresetGroupBox* box : dock->m_PresetGroupBoxes) {
        // No damaged copy is taken into a box; every box keeps its single operator.
        EXPECT_FALSE(box->m_pResetButton->isEnabled()) << box->title().toStdString();
        EXPECT_EQ(box->m_pPostProcessing->operators().size(), 1);
    }
    // The unreadable selection falls back to box 0, and Button4 "1" is read as checked.
    EXPECT_EQ(Applied(*dock), std::vector<int>{0});
    EXPECT_TRUE(dock->m_FilterButtons[4]->isChecked());
    LoadSeries();
    Record(*dock);
    dock->recalculatePreviews(true);
    // A recalculation after the damaged load still emits.
    EXPECT_FALSE(emits.empty());
}
