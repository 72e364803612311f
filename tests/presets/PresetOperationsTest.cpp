// What a user does with a preset: copy, delete, move, rename, reset, and the
// name of the next user preset.
#include "PresetWindowFixture.h"

#include "app/HDRStatistic.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/PresetScan.h"

#include "app/HDROptionsWindow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

// Tests run the presets dock's preset operations and check their results: the next free user file
// name, copying through a text dialog, deleting and resetting with an optional question, renaming,
// moving within a category, and which buttons a factory box has. Dialogs are answered from the
// fixture's queue `dialogs.answers`, or from `defaultAnswer` when the queue is empty, and every
// request is recorded in `dialogs.requests`. So each answer has to be pushed before the click that
// opens the dialog. Statistics are read with `Counter` and emitted events from `events.events`.
TEST_F(PresetsDockTest, NextUserPresetNameNeverTakesAnExistingFile)
{
    // One row holds the file names that exist in the folder and the file name expected next.
    struct Case
    {
        QStringList present;
        const char* next;
    };
    // The rows show the rule: an empty folder gives 000000, and 000002 plus 000007 gives 000008,
    // one above the last name rather than the first gap. A last name that is no number makes the
    // search start at 000001 and skip names that are taken.
    const Case cases[] = {
        {{}, "lumvexvideopp_vu_000000.ini"},
        {{"lumvexvideopp_vu_000007.ini"}, "lumvexvideopp_vu_000008.ini"},
        {{"lumvexvideopp_vu_000002.ini", "lumvexvideopp_vu_000007.ini"}, "lumvexvideopp_vu_000008.ini"},
        {{"lumvexvideopp_vu_abc.ini"}, "lumvexvideopp_vu_000001.ini"},
        // The last name in order is no number: 1 is taken, so 2.
        {{"lumvexvideopp_vu_000001.ini", "lumvexvideopp_vu_abc.ini"}, "lumvexvideopp_vu_000002.ini"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        // Empty files are enough because only the names count; the temporary QFile creates the
        // file and closes it when it is destroyed.
        for (const QString& name : c.present)
            QFile(folder.path() + "/" + name).open(QIODevice::WriteOnly);
        // The folder is passed with a trailing slash and comes back joined to the name; on failure
        // the present names are printed to identify the row.
        EXPECT_EQ(NextUserPresetPath(folder.path() + "/"), folder.path() + "/" + c.next) << c.present.join(",").toStdString();
    }
    // A factory preset is written because building a dock with none ends the program (see the scan
    // tests).
    WriteFactory("a", "Werk", "natural");
    auto dock = MakeDock();
    EXPECT_EQ(dock->createNewPresetFilePath(), UserPath("lumvexvideopp_vu_000000.ini"));
}

namespace {
// Adds user preset 000003 "Meins" after the base presets, giving three boxes "Erste", "Zweite" and
// "Meins", with the user box at index 2; confirmations are switched on so delete and reset ask
// first.
class PresetsWindowTest : public PresetWindowFixture
{
protected:
    void WritePresets() override
    {
        PresetWindowFixture::WritePresets();
        // Because number 3 is the highest user number, a copy is expected to become 000004.
        WriteUser("000003", "Meins");
    }
    void SetUp() override
    {
        PresetWindowFixture::SetUp();
        SetConfirmations(true);
    }
};

// An accepted answer that carries the typed text; the two middle arguments stay
// default-constructed.
GUI::SDialogAnswer Entered(const QString& text)
{
    return GUI::SDialogAnswer(true, {}, {}, text);
}
} // namespace

TEST_F(PresetsWindowTest, ACopyBecomesASelectedAppliedUserPresetAtTheEnd)
{
    // The sizes give the scroll area a real range, so the check that the list scrolled to the end
    // means something.
    m_window->resize(1200, 900);
    dock->resize(332, 700);
    // Index 4 is landscape; the copy is expected to switch the filter to the user button, index 1.
    dock->m_FilterButtons[4]->click(); // landscape
    ASSERT_TRUE(dock->m_FilterButtons[4]->isChecked());
    dialogs.answers.push_back(Entered("Mein Look"));
    // Taken before the copy so the file's TimeStamp, in whole seconds, can be bounded from both
    // sides.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    dock->presetGroupBox(1)->copyClicked();

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::TextInput);
    EXPECT_EQ(dialogs.requests[0].title, "Voreinstellung kopieren");
    EXPECT_EQ(dialogs.requests[0].label, "Vergeben sie einen Namen:");
    // The proposed name is the source box's title followed by " (Kopie)".
    EXPECT_EQ(dialogs.requests[0].proposedText, "Zweite (Kopie)");

    const QString path = UserPath("lumvexvideopp_vu_000004.ini");
    ASSERT_TRUE(QFile::exists(path));
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("DisplayName").toString(), "Mein Look");
    EXPECT_EQ(file.value("Category").toString(), "user");
    EXPECT_GE(file.value("TimeStamp").toLongLong(), before);
    EXPECT_LE(file.value("TimeStamp").toLongLong(), QDateTime::currentSecsSinceEpoch());
    // The source box keeps its own title; only the new file gets the typed name.
    EXPECT_EQ(dock->presetGroupBox(1)->title(), "Zweite");

    ASSERT_EQ(dock->m_PresetGroupBoxes.size(), 4u);
    // The copy is appended as the fourth box, index 3, after the existing user box.
    HDRPresetGroupBox* copy = dock->presetGroupBox(3);
    EXPECT_EQ(copy->title(), "Mein Look");
    EXPECT_TRUE(copy->m_bEditable);
    EXPECT_EQ(SelectedIndex(*dock), 3);
    // Applying means the main window points at the copy's own stack object.
    EXPECT_EQ(m_window->m_pPostProcessing, copy->m_pPostProcessing);
    EXPECT_TRUE(dock->m_FilterButtons[1]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[4]->isChecked());
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Meins", "Mein Look"}));
    const QScrollBar* bar = dock->m_pPresetScrollArea->verticalScrollBar();
    // The list is scrolled to its end so the new box is in view.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(Counter("m_iPresetCreated"), 1);
    EXPECT_TRUE(events.events.contains("0605_PresetCreated"));
}

TEST_F(PresetsWindowTest, ACancelledCopyChangesAndCountsNothing)
{
    // With the queue empty, this declined answer cancels the text dialog.
    dialogs.defaultAnswer = GUI::SDialogAnswer(false);
    dock->presetGroupBox(0)->copyClicked();
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 3u);
    // Only the fixture's user file is left: a cancelled copy writes no file.
    EXPECT_EQ(QDir(m_home.UserFolder()).entryList({"lumvexvideopp_*.ini"}, QDir::Files), QStringList{"lumvexvideopp_vu_000003.ini"});
    EXPECT_EQ(Counter("m_iPresetCreated"), 0);
    EXPECT_FALSE(events.events.contains("0605_PresetCreated"));
}

TEST_F(PresetsWindowTest, ACopyThatCannotBeWrittenAddsNoBox)
{
    // The user folder becomes a place where no file can be made, even by root.
    const QString folder = m_home.Path() + "/ZavaveRudiz 1";
    // The user folder is replaced by a symbolic link to /proc/self, so the copy cannot write its
    // file there.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link("/proc/self", folder));
    dialogs.answers.push_back(Entered("Nirgends"));
    dock->presetGroupBox(0)->copyClicked();
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 3u);
    // The failed copy leaves the selection empty as well.
    EXPECT_EQ(SelectedIndex(*dock), -1);
    // QFile::remove on a symbolic link deletes the link, not its target.
    QFile::remove(folder);
}

TEST_F(PresetsWindowTest, DeleteAsksFirstAndNoKeepsEverything)
{
    // The "no" answer to the delete question.
    dialogs.answers.push_back(GUI::SDialogAnswer(false));
    dock->presetGroupBox(2)->deleteClicked();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Voreinstellung löschen");
    // The question quotes the preset's title.
    EXPECT_EQ(dialogs.requests[0].text, "Soll die Voreinstellung \"Meins\" wirklich gelöscht werden?");
    EXPECT_EQ(dock->m_PresetGroupBoxes.size(), 3u);
    EXPECT_TRUE(QFile::exists(UserPath("lumvexvideopp_vu_000003.ini")));
    EXPECT_EQ(Counter("m_iPresetDeleted"), 0);
}

TEST_F(PresetsWindowTest, DeletingTheSelectedBoxActivatesTheFirstVisible)
{
    // With confirmations off, deleting opens no dialog at all.
    SetConfirmations(false);
    dock->presetGroupBox(2)->setSelected(true);
    // The QPointer turns null once the box object is destroyed, so the test can see the box really
    // go.
    QPointer<HDRPresetGroupBox> going = dock->presetGroupBox(2);
    going->deleteClicked();
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_FALSE(QFile::exists(UserPath("lumvexvideopp_vu_000003.ini")));
    EXPECT_EQ(Titles(*dock), (QStringList{"Erste", "Zweite"}));
    // The deleted box was selected, so the first visible box is selected and applied in its place.
    EXPECT_EQ(SelectedIndex(*dock), 0);
    EXPECT_EQ(m_window->m_pPostProcessing, dock->presetGroupBox(0)->m_pPostProcessing);
    EXPECT_EQ(Counter("m_iPresetDeleted"), 1);
    EXPECT_TRUE(events.events.contains("0606_PresetDeleted"));
    // The box is destroyed only when posted DeferredDelete events are handled, so the pointer is
    // checked after sending them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(going.isNull());
}

TEST_F(PresetsWindowTest, DeletingTheLastUserPresetLeavesTheUserCategory)
{
    SetConfirmations(false);
    dock->m_FilterButtons[1]->click();
    // A filter button's label carries its count while presets of that category exist.
    EXPECT_EQ(dock->m_FilterButtons[1]->text(), "Benutzer: 1");
    dock->presetGroupBox(2)->deleteClicked();
    // With no user preset left, the filter falls back to button 0, and the user button is disabled
    // and loses its count.
    EXPECT_TRUE(dock->m_FilterButtons[0]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[1]->isChecked());
    EXPECT_FALSE(dock->m_FilterButtons[1]->isEnabled());
    EXPECT_EQ(dock->m_FilterButtons[1]->text(), "Benutzer");
    EXPECT_EQ(VisibleTitles(*dock), (QStringList{"Erste", "Zweite"}));
}

TEST_F(PresetsWindowTest, RenameSavesUnderItsOwnFileAndClearsTheModifiedMark)
{
    HDRPresetGroupBox* box = dock->presetGroupBox(2);
    // Marks the box as modified, so that the rename can be seen clearing both buttons.
    box->setResetEnabled(true);
    box->m_pSaveButton->setEnabled(true);
    dialogs.answers.push_back(Entered("Umbenannt"));
    box->renameClicked();
    EXPECT_EQ(dialogs.requests[0].title, "Voreinstellung umbenennen");
    EXPECT_EQ(dialogs.requests[0].proposedText, "Meins");
    EXPECT_EQ(box->title(), "Umbenannt");
    // The new name is written into the box's existing file 000003, not into a new file.
    EXPECT_EQ(QSettings(UserPath("lumvexvideopp_vu_000003.ini"), QSettings::IniFormat).value("DisplayName"),
              "Umbenannt");
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    EXPECT_FALSE(box->m_pSaveButton->isEnabled());
    EXPECT_EQ(Counter("m_iPresetRenamed"), 1);
    EXPECT_TRUE(events.events.contains("0607_PresetRenamed"));
}

TEST_F(PresetsWindowTest, ResetAsksAndCountsItsEventEvenWhenDeclined)
{
    HDRPresetGroupBox* box = dock->presetGroupBox(0);
    // Changes only the stack in memory; the file still holds one operator, as the later reload
    // shows.
    box->m_pPostProcessing->operators().clear(); // a change in memory
    box->setResetEnabled(true);
    dialogs.answers.push_back(GUI::SDialogAnswer(false));
    // Declined: the stack and the enabled reset button stay as they were, yet the reset event is
    // counted once.
    box->reloadButtonClicked();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Voreinstellung zurücksetzen");
    EXPECT_EQ(dialogs.requests[0].text, "Soll die Voreinstellung \"Erste\" wirklich zurückgesetzt werden?");
    EXPECT_TRUE(box->m_pPostProcessing->operators().isEmpty());
    EXPECT_TRUE(box->m_pResetButton->isEnabled());
    EXPECT_EQ(events.events.count("0608_PresetToDefault"), 1);

    SetConfirmations(false);
    // Without a question the reset reloads the file: one operator again, reset disabled, and the
    // box selected and applied.
    box->reloadButtonClicked();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(box->m_pPostProcessing->operators().size(), 1);
    EXPECT_FALSE(box->m_pResetButton->isEnabled());
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(m_window->m_pPostProcessing, box->m_pPostProcessing);
    EXPECT_EQ(events.events.count("0608_PresetToDefault"), 2);
}

// Moving acts only within a category and swaps the two files' contents, so each box keeps its file
// path while the titles change places; a fresh dock reads the new order back from disk.
TEST_F(PresetsDockTest, MovingSwapsTheFilesContentsNotTheirNames)
{
    const QString first = WriteUser("000000", "Eins");
    const QString second = WriteUser("000001", "Zwei");
    WriteFactory("a", "Werk", "natural");
    {
        auto dock = MakeDock();
        // The first box of its category stays.
        dock->movePresetUpClicked(dock->presetGroupBox(1));
        EXPECT_EQ(Titles(*dock), (QStringList{"Werk", "Eins", "Zwei"}));
        // Nothing of the same category above the factory box.
        dock->movePresetUpClicked(dock->presetGroupBox(0));
        EXPECT_EQ(Titles(*dock), (QStringList{"Werk", "Eins", "Zwei"}));
        // The box's own button goes through the dock exactly as movePresetUpClicked does.
        dock->presetGroupBox(2)->moveUpClicked();
        EXPECT_EQ(Titles(*dock), (QStringList{"Werk", "Zwei", "Eins"}));
        // Index 1 now shows "Zwei" but still owns file 000000.
        EXPECT_EQ(dock->presetGroupBox(1)->m_pPostProcessing->filePath(), first);
        EXPECT_EQ(dock->presetGroupBox(2)->m_pPostProcessing->filePath(), second);
        // The last box of its category stays.
        dock->movePresetDownClicked(dock->presetGroupBox(2));
        EXPECT_EQ(Titles(*dock), (QStringList{"Werk", "Zwei", "Eins"}));
    }
    // Checked after the dock is destroyed: file 000000 holds Zwei's display name.
    EXPECT_EQ(QSettings(first, QSettings::IniFormat).value("DisplayName"), "Zwei");
    auto fresh = MakeDock();
    EXPECT_EQ(Titles(*fresh), (QStringList{"Werk", "Zwei", "Eins"}));
}

TEST_F(PresetsDockTest, BoxesOfFactoryPresetsHaveNoSaveRenameOrDelete)
{
    // With false as the second argument only the copy and reset buttons are created.
    HDRPresetGroupBox fixed(nullptr, false);
    EXPECT_EQ(fixed.m_pSaveButton, nullptr);
    EXPECT_EQ(fixed.m_pRenameButton, nullptr);
    EXPECT_EQ(fixed.m_pDeleteButton, nullptr);
    EXPECT_NE(fixed.m_pCopyButton, nullptr);
    EXPECT_NE(fixed.m_pResetButton, nullptr);
    // The upper-case "VU" does not count as a user preset name.
    fixed.setPresetFile(Write(UserPath("lumvexvideopp_VU_000000.ini"), "Groß", "user"));
    EXPECT_FALSE(fixed.m_bUserPreset);
    // Saving on a box without a save button touches only the buttons that exist and disables
    // reset.
    fixed.saveClicked(); // acts on the buttons that exist only
    EXPECT_FALSE(fixed.m_pResetButton->isEnabled());
    // An editable box creates all five buttons, and each one starts hidden.
    HDRPresetGroupBox editable(nullptr, true);
    editable.setPresetFile(Write(UserPath("lumvexvideopp_vu_000000.ini"), "Klein", "user"));
    EXPECT_TRUE(editable.m_bUserPreset);
    for (QPushButton* button : {editable.m_pCopyButton, editable.m_pResetButton, editable.m_pSaveButton,
                                editable.m_pRenameButton, editable.m_pDeleteButton})
        EXPECT_TRUE(button->isHidden());
}
