// Exporting the selected preset as a stand-alone user preset file.
#include "PresetWindowFixture.h"

#include "presets/PresetImportCheck.h"

#include <QDateTime>
#include <QSettings>

namespace {
class PresetExport : public PresetWindowFixture
{
protected:
    // Clears every selection first. A negative index leaves nothing selected.
    void Select(int index)
    {
        for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
            box->setSelected(false);
        if (index >= 0)
            dock->presetGroupBox(index)->setSelected(true);
    }
    // The export target, a folder outside the program's folders.
    QTemporaryDir m_outside;
};
} // namespace

TEST_F(PresetExport, NothingWithoutASelectedEntry)
{
    // With nothing selected, the export asks nothing and counts nothing.
    Select(-1);
    Invoke("exportButtonClicked");
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(Counter("m_iPresetsExported"), 0);
}

TEST_F(PresetExport, AFactoryPresetBecomesAUserPresetAndAUserPresetKeepsItsTimeStamp)
{
    const QString user = WriteUser("000004", "Meins");
    dock->addPresetGroupBox(user, true);
    struct Case
    {
        int index;
        const char* name;
        const char* category;
        bool freshStamp;
    };
    // The factory preset at index 0 is exported with category user and a new time stamp. The user
    // preset at index 2 keeps the stamp 1000 it was written with.
    const Case cases[] = {{0, "Erste", "user", true}, {2, "Meins", "user", false}};
    for (const Case& c : cases) {
        Select(c.index);
        const QString source = dock->presetGroupBox(c.index)->m_pPostProcessing->filePath();
        const QByteArray sourceBytes = Bytes(source);
        const QString target = m_outside.path() + "/" + c.name + ".ini";
        dialogs.requests.clear();
        dialogs.QueuePath(target);
        // Taken before the export, so a fresh stamp must lie between this and the time right after
        // it.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        Invoke("exportButtonClicked");

        ASSERT_EQ(dialogs.requests.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
        EXPECT_EQ(dialogs.requests[0].title, "Preset exportieren");
        EXPECT_TRUE(dialogs.requests[0].startPath.endsWith(QString("/") + c.name)) << dialogs.requests[0].startPath.toStdString();
        EXPECT_EQ(dialogs.requests[0].filter, "ini (*.ini)");
        QSettings file(target, QSettings::IniFormat);
        EXPECT_EQ(file.value("DisplayName").toString(), c.name);
        EXPECT_EQ(file.value("Category").toString(), c.category);
        const qint64 stamp = file.value("TimeStamp").toLongLong();
        if (c.freshStamp) {
            EXPECT_GE(stamp, before);
            EXPECT_LE(stamp, QDateTime::currentSecsSinceEpoch());
        } else {
            EXPECT_EQ(stamp, 1000);
        }
        // Exporting never changes the source file or the preset's path.
        EXPECT_EQ(Bytes(source), sourceBytes) << c.name;
        EXPECT_EQ(dock->presetGroupBox(c.index)->m_pPostProcessing->filePath(), source);
    }
    EXPECT_EQ(Counter("m_iPresetsExported"), 2);
    EXPECT_EQ(events.events.count("0604_PresetExport"), 2);
    // The exported factory preset is new to the import; the exported user
    // preset is its own source, so it is already there.
    EXPECT_EQ(dock->importPresetFile(m_outside.path() + "/Erste.ini"), ePresetImportable);
    EXPECT_EQ(dock->importPresetFile(m_outside.path() + "/Meins.ini"), ePresetAlreadyInstalled);
}

TEST_F(PresetExport, AnEmptyNameProposesMyPresetAndAFailedWriteIsReported)
{
    dock->addPresetGroupBox(WriteUser("000004", ""), true);
    Select(2);
    // The folders in this path do not exist, so writing the file fails.
    const QString target = m_outside.path() + "/missing/folder/out.ini";
    dialogs.QueuePath(target);
    Invoke("exportButtonClicked");
    // Two requests: the save dialog, then the message that reports the failure.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    // A preset with an empty name proposes MyPreset as the file name.
    EXPECT_TRUE(dialogs.requests[0].startPath.endsWith("/MyPreset")) << dialogs.requests[0].startPath.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(dialogs.requests[1].kind, GUI::EDialogKind::MessageBox);
    EXPECT_EQ(dialogs.requests[1].title, "Preset exportieren");
    EXPECT_TRUE(dialogs.requests[1].text.contains(target)) << dialogs.requests[1].text.toStdString();
}

TEST_F(PresetExport, ACancelledDialogWritesAndCountsNothing)
{
    // No path is queued, so the save dialog comes back cancelled.
    Select(1);
    Invoke("exportButtonClicked");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(Counter("m_iPresetsExported"), 0);
    EXPECT_TRUE(QDir(m_outside.path()).isEmpty());
}
