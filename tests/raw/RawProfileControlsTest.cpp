// The profile bar of the RAW adjust window: the box of user and camera
// profiles, choosing, saving and resetting, the states of its buttons, the
// window's two slots behind it, and adding, renaming and deleting user
// profiles. Real profile files in a temporary home, a series from a small DNG
// for the camera name, every question answered through the dialog seam.
#include "RawControlsFixture.h"

#include "raw/CRawModuleProfile.h"
#include "raw/CRawModuleProfileControls.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_PushButton.h"

#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/FileBytes.h"
#include "tests/common/RawFixtures.h"
#include "tests/common/UnwritableFolder.h"

#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <string>

namespace {
using V = SRawModuleData;
// The camera name made from the make "ZR" and the model "ZR Test" written into the DNG. The camera
// profile entry and file carry this name.
const QString kCamera = "ZR ZR Test";

class RawProfileBar : public RawControlsFixture
{
protected:
    // The current series from a DNG of the camera "ZR ZR Test".
    void LoadDng()
    {
        // The previous series is dropped before the new one is built. After loading, the global
        // current series must be the new one.
        m_series.reset();
        const QString path = m_files.path() + "/camera.dng";
        // A 160x120 DNG whose EXIF block carries the camera name. Its bytes are copied into a
        // QByteArray and written to the temporary folder.
        const std::vector<uint8_t> bytes = smallDng(160, 120, exifCameraNameBlock("ZR", "ZR Test"));
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size()))));
        m_series = std::make_unique<CExposureSeries>();
        VecSExp files{SExp{path, nullptr, -1.0f}};
        m_series->LoadImageFiles(files);
        ASSERT_EQ(g_pExposureSeries, m_series.get());
    }
    // A profile file as the program writes it: the header with the hash of
    // its file name, the values (exposure as given) from the defaults.
    void WriteProfile(int type, const QString& stem, const QString& name, float exposure)
    {
        // The values start as the window's defaults, so any difference from the defaults lies only
        // in the exposure given.
        CRawModuleProfile::SProfile profile;
        profile.stem = stem;
        profile.data = m_window->m_DefaultData;
        profile.data.strName = name;
        // The hash is computed from the profile's file name, not from its display name, so a
        // rename keeps the hash valid.
        profile.data.strHash = CRawModuleProfile::HashName(CRawModuleProfile::FileNameOf(stem));
        // Type 1 is used for user profiles and 0 for camera profiles throughout these tests.
        profile.data.iType = type;
        *profile.data.ValueFloat(V::eEXPOSE_EV) = exposure;
        ASSERT_TRUE(profile.Save());
    }
    // The window open on the DNG, the given profiles on disk, the profiles loaded.
    CRawModuleProfileControls* Open(const std::function<void()>& writeProfiles = {})
    {
        // Profiles are written after the panel opens because WriteProfile reads the window's
        // defaults. They are written before LoadProfiles so the scan finds them.
        LoadDng();
        OpenPanel();
        if (writeProfiles)
            writeProfiles();
        CRawModuleProfileControls* bar = m_window->m_pProfileControls;
        bar->LoadProfiles();
        return bar;
    }
    // Entries without item data are the separators; they are shown as "--" so expected lists can
    // mark them.
    QStringList BoxTexts() const
    {
        QStringList texts;
        const GUI::CComboBox* box = m_window->m_pProfileControls->m_pProfileBox;
        for (int i = 0; i < box->count(); ++i)
            texts << (box->itemData(i).isValid() ? box->itemText(i) : QString("--"));
        return texts;
    }
    // findText gives -1 when no entry has that text.
    int Item(const QString& text) const { return m_window->m_pProfileControls->m_pProfileBox->findText(text); }
    float Exposure() const { return *m_window->m_Data.ValueFloat(V::eEXPOSE_EV); }
    static QString UserFile(int number)
    {
        return CRawModuleProfile::UserProfileFolder() + "/" + CRawModuleProfile::UserProfileName(number);
    }

    // Records every dialog request and hands out the queued answers in order.
    DialogRecorder m_dialogs;
};
using RawProfileControls = RawProfileBar;
using RawProfileManagement = RawProfileBar;

// The menu of a right click on entry index: records which actions are
// enabled and chooses the one with the given number (-1: none).
struct SMenuRun
{
    // The enabled state of each action, in menu order. It stays empty if no popup was found.
    std::vector<bool> enabled;
};
// The zero timer is queued before the menu opens. It fires from the event loop that runs while the
// menu is up, reads the active popup, records its actions, and then triggers the chosen action
// with Return or closes the menu.
SMenuRun RunContextMenu(CRawModuleProfileControls* bar, int index, int choose)
{
    SMenuRun run;
    QTimer::singleShot(0, [&run, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            run.enabled.push_back(action->isEnabled());
        if (choose >= 0) {
            menu->setActiveAction(menu->actions().at(choose));
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    // Opens the menu for entry index at the point (50, 200) of the bar, mapped to screen
    // coordinates.
    bar->OnProfileContextMenu(index, bar->mapToGlobal(QPoint(50, 200)));
    return run;
}
} // namespace

// User profiles come first, sorted by name ("A" before "b" whatever the file order), then a
// separator, then the camera profiles. The count label counts the 4 profiles but not the
// separator.
TEST_F(RawProfileControls, UsersSortedThenASeparatorThenCamerasWithCountAndAutoProfile)
{
    CRawModuleProfileControls* bar = Open([this] {
        WriteProfile(1, "UserProfile0", "b", 0.5f);
        WriteProfile(1, "UserProfile1", "A", 0.5f);
        WriteProfile(0, "Zeta", "Zeta", 0.5f);
        WriteProfile(0, "ZR ZR Test", kCamera, 0.62f);
    });
    EXPECT_EQ(BoxTexts(), (QStringList{"A", "b", "--", "Zeta", kCamera}));
    EXPECT_EQ(bar->m_pCountLabel->text(), "Profile (4):");
    EXPECT_EQ(bar->m_pProfileBox->currentIndex(), -1);
    EXPECT_EQ(bar->m_iAutoProfileIndex, 4);
    // Numbers 0 and 1 are taken, so the next free user file is number 2.
    EXPECT_EQ(bar->m_strNextUserProfile, "UserProfile2.prf");

    QSignalSpy applied(bar, &CRawModuleProfileControls::SigProfileDataSet);
    // The automatic profile is the camera's entry at index 4. Choosing it emits one
    // SigProfileDataSet(true, true) and applies its exposure 0.62 and its name.
    bar->OnSetAutoProfile();
    EXPECT_EQ(bar->m_pProfileBox->currentIndex(), 4);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_TRUE(applied.at(0).at(0).toBool());
    EXPECT_TRUE(applied.at(0).at(1).toBool());
    EXPECT_EQ(bar->m_Selected.stem, "ZR ZR Test");
    EXPECT_FLOAT_EQ(Exposure(), 0.62f);
    EXPECT_EQ(m_window->m_Data.strName, kCamera);

    // An automatic index outside the box does nothing.
    bar->m_iAutoProfileIndex = 9;
    // Index 9 is past the five entries, so the call neither changes the selection nor emits.
    bar->OnSetAutoProfile();
    EXPECT_EQ(bar->m_pProfileBox->currentIndex(), 4);
    EXPECT_EQ(applied.count(), 1);

    // Without user profiles there is no separator; the camera's own profile
    // is made when missing.
    for (int number : {0, 1})
        ASSERT_TRUE(QFile::remove(UserFile(number)));
    // The camera's own file is removed too, so the reload has to create it again.
    ASSERT_TRUE(QFile::remove(CRawModuleProfile::CameraProfileFolder() + "/ZR ZR Test.prf"));
    // With no user profiles there is no separator. The reload also clears the selection.
    bar->LoadProfiles();
    EXPECT_EQ(BoxTexts(), (QStringList{"Zeta", kCamera}));
    EXPECT_EQ(bar->m_pCountLabel->text(), "Profile (2):");
    EXPECT_TRUE(bar->m_Selected.stem.isEmpty());
    // With only number 4 present, the next free name is the lowest unused number, 0.
    WriteProfile(1, "UserProfile4", "x", 0.5f);
    bar->LoadProfiles();
    EXPECT_EQ(bar->m_pCountLabel->text(), "Profile (3):");
    EXPECT_EQ(bar->m_strNextUserProfile, "UserProfile0.prf");
}

TEST_F(RawProfileControls, ButtonStatesFollowTheValuesTheDefaultsAndTheProfile)
{
    CRawModuleProfileControls* bar = Open([this] {
        // This profile's exposure equals the defaults', so all its values match the defaults.
        WriteProfile(0, "Plain", "Plain", m_window->m_DefaultData.ValueFloat(V::eEXPOSE_EV)[0]);
        WriteProfile(0, "Bright", "Bright", 0.7f);
    });
    // Enabled states of the four buttons: reset to defaults, reset to profile, save and automatic
    // profile.
    struct State
    {
        bool defaults, profile, save, autoProfile;
    };
    const auto states = [bar] {
        return State{bar->m_pResetToDefaultsButton->isEnabled(), bar->m_pResetToProfileButton->isEnabled(),
                     bar->m_pSaveButton->isEnabled(), bar->m_pAutoProfileButton->isEnabled()};
    };
    // The cases run in order and each one builds on the state the previous one left. No entry
    // turns all four off. The Plain profile enables only the automatic button. Bright adds reset
    // to defaults. A slider change enables all four. Choosing the automatic profile turns all four
    // off.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        State expected;
    } cases[] = {
        {"no current entry", [] {}, {false, false, false, false}},
        {"a profile equal to the defaults", [&] { bar->m_pProfileBox->setCurrentIndex(Item("Plain")); },
         {false, false, false, true}},
        {"a profile apart from the defaults", [&] { bar->m_pProfileBox->setCurrentIndex(Item("Bright")); },
         {true, false, false, true}},
        {"one slider change", [&] { DragSlider(24, 60); }, {true, true, true, true}},
        {"the automatic profile", [&] { bar->OnSetAutoProfile(); }, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        c.act();
        // The update recomputes the button states before they are read.
        m_window->OnUpdate(4);
        const State s = states();
        EXPECT_EQ(s.defaults, c.expected.defaults) << c.what;
        EXPECT_EQ(s.profile, c.expected.profile) << c.what;
        EXPECT_EQ(s.save, c.expected.save) << c.what;
        EXPECT_EQ(s.autoProfile, c.expected.autoProfile) << c.what;
    }
    // The last case leaves the camera's entry current.
    EXPECT_EQ(bar->m_pProfileBox->currentText(), kCamera);
}

TEST_F(RawProfileControls, SavingResettingAndTheQuestionOnClosing)
{
    CRawModuleProfileControls* bar = Open([this] { WriteProfile(0, "Bright", "Bright", 0.7f); });
    // Nothing selected: closing asks nothing, whatever the values.
    DragSlider(24, 40);
    // With no profile selected, AskSaveProfile raises no question however the values differ.
    bar->AskSaveProfile();
    EXPECT_TRUE(m_dialogs.requests.empty());

    // Selecting Bright applies its 0.7. Since the values equal the profile, there is still nothing
    // to ask.
    bar->m_pProfileBox->setCurrentIndex(Item("Bright"));
    EXPECT_FLOAT_EQ(Exposure(), 0.7f);
    bar->AskSaveProfile();
    EXPECT_TRUE(m_dialogs.requests.empty());
    DragSlider(24, 60);
    const float changed = Exposure();
    ASSERT_NE(changed, 0.7f);

    // "Nein" to the reset changes nothing and says nothing.
    QSignalSpy applied(bar, &CRawModuleProfileControls::SigProfileDataSet);
    // The next question is answered "Nein".
    m_dialogs.QueueAccept(false);
    // The refused reset emits nothing and keeps the dragged value.
    bar->OnResetToProfile();
    EXPECT_EQ(applied.count(), 0);
    EXPECT_FLOAT_EQ(Exposure(), changed);

    m_dialogs.requests.clear();
    m_dialogs.QueueAccept(true);
    // One question. The save emits SigProfileDataSet(false, false) and writes the changed exposure
    // and the unchanged name to the file.
    bar->OnSaveProfile();
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].text, "Sollen die Einstellungen gespeichert werden?");
    ASSERT_EQ(applied.count(), 1);
    EXPECT_FALSE(applied.at(0).at(0).toBool());
    EXPECT_FALSE(applied.at(0).at(1).toBool());
    {
        QSettings file(CRawModuleProfile::CameraProfileFolder() + "/Bright.prf", QSettings::IniFormat);
        EXPECT_FLOAT_EQ(file.value("Param/eEXPOSE_EV").toFloat(), changed);
        EXPECT_EQ(file.value("Header/strName").toString(), "Bright");
    }
    // The profile list in memory holds the saved value as well, found through the selected
    // profile's description.
    EXPECT_FLOAT_EQ(*bar->m_Profiles[bar->FindProfile(bar->m_Selected.Desc())].data.ValueFloat(V::eEXPOSE_EV),
                    changed);

    // Saved: no question until the values change again.
    m_dialogs.requests.clear();
    // The values now equal the stored profile, so there is nothing to ask.
    bar->AskSaveProfile();
    EXPECT_TRUE(m_dialogs.requests.empty());
    DragSlider(24, -40);
    m_dialogs.QueueAccept(false);
    // A new change raises the question. The "Nein" answer leaves the stored value at changed.
    bar->AskSaveProfile();
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Profil speichern");
    EXPECT_EQ(m_dialogs.requests[0].text, "Soll das Profil gespeichert werden?");

    // "Ja" to the reset brings back the stored values.
    m_dialogs.QueueAccept(true);
    // The reset brings back the stored value, changed, not the value from the last drag.
    bar->OnResetToProfile();
    EXPECT_FLOAT_EQ(Exposure(), changed);

    // With the questions switched off, the answer is yes without a dialog.
    FakeToolkitOptions options;
    // With safety off, questions are no longer shown and count as yes.
    options.safety = false;
    DragSlider(24, 40);
    m_dialogs.requests.clear();
    // The reset runs without any dialog and restores the stored value.
    bar->OnResetToProfile();
    EXPECT_TRUE(m_dialogs.requests.empty());
    EXPECT_FLOAT_EQ(Exposure(), changed);
}

TEST_F(RawProfileControls, TheWindowResetsToTheDefaultsAndTakesTheProfilesRecord)
{
    CRawModuleProfileControls* bar = Open([this] { WriteProfile(0, "Bright", "Bright", 0.7f); });
    bar->m_pProfileBox->setCurrentIndex(Item("Bright"));
    ASSERT_FLOAT_EQ(Exposure(), 0.7f);
    const SRawModuleData before = m_window->m_Data;

    // A "Nein" to resetting to the defaults leaves the data as it was.
    m_dialogs.QueueAccept(false);
    QTest::mouseClick(bar->m_pResetToDefaultsButton, Qt::LeftButton);
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].text, "Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?");
    EXPECT_TRUE(m_window->m_Data.IsEqual(before));

    m_dialogs.QueueAccept(true);
    // "Ja" replaces the values with the defaults but keeps the profile's name and hash.
    QTest::mouseClick(bar->m_pResetToDefaultsButton, Qt::LeftButton);
    EXPECT_TRUE(m_window->m_Data.IsEqual(m_window->m_DefaultData));
    EXPECT_EQ(m_window->m_Data.strName, "Bright");
    EXPECT_EQ(m_window->m_Data.strHash, before.strHash);
    // The defaults are the controls' reset values now: the exposure slider
    // counts as unchanged against them.
    EXPECT_FALSE(m_window->m_pControls->m_Groups[3]->isChanged());

    // The profile's record again, with the changed groups opened and no recalculation.
    for (CRawModuleGroup* group : m_window->m_pControls->m_Groups)
        group->setExpanded(false);
    // Counts whether the record restore below sends the panel any update.
    QSignalSpy updates(m_window->m_pControls, &CRawModuleControls::SigUpdate);
    // The profile's values come back. Only the group that differs, 3, is opened, the open-changed
    // flag is cleared, and no update is emitted.
    m_window->OnProfileDataSet(true, false);
    EXPECT_FLOAT_EQ(Exposure(), 0.7f);
    EXPECT_TRUE(m_window->m_pControls->m_Groups[3]->IsOpened());
    EXPECT_FALSE(m_window->m_pControls->m_Groups[4]->IsOpened());
    EXPECT_FALSE(m_window->m_pControls->m_bOpenChangedGroups);
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(RawProfileManagement, AddingAUserProfileWritesItSelectsItAndReusesNumbers)
{
    CRawModuleProfileControls* bar = Open();
    // Cancel and an empty answer write nothing.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(false));
    // An accepted answer with empty text.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QString()));
    QTest::mouseClick(bar->m_pAddUserProfileButton, Qt::LeftButton);
    // The two clicks use up the two answers. Nothing is written, and the user profile folder is
    // not even created.
    QTest::mouseClick(bar->m_pAddUserProfileButton, Qt::LeftButton);
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dialogs.requests[0].title, "User Profil hinzufügen");
    EXPECT_EQ(m_dialogs.requests[0].label, "Vergeben sie einen Namen:");
    EXPECT_EQ(m_dialogs.requests[0].proposedText, "Mein Profil");
    EXPECT_FALSE(QDir(CRawModuleProfile::UserProfileFolder()).exists());

    // The values change first, to show that a new profile takes the defaults and not the current
    // adjustments.
    DragSlider(24, 60);
    QSignalSpy updates(bar, &CRawModuleProfileControls::SigUpdate);
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Abend"));
    QTest::mouseClick(bar->m_pAddUserProfileButton, Qt::LeftButton);
    // The first free number, 0, names the file. Its header holds the given name and type 1.
    ASSERT_TRUE(QFile::exists(UserFile(0)));
    {
        QSettings file(UserFile(0), QSettings::IniFormat);
        EXPECT_EQ(file.value("Header/strName").toString(), "Abend");
        EXPECT_EQ(file.value("Header/iType").toInt(), 1);
    }
    EXPECT_EQ(bar->m_pProfileBox->currentText(), "Abend");
    EXPECT_EQ(bar->m_Selected.stem, "UserProfile0");
    // The new profile's values are the defaults, and they replace the adjustments.
    EXPECT_TRUE(m_window->m_Data.IsEqual(m_window->m_DefaultData));
    // Taking the defaults is reported once with code 4.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);
    // Its hash passes the next scan.
    bar->LoadProfiles();
    EXPECT_GE(Item("Abend"), 0);

    // Numbers are reused: with 0..4 present and 3 deleted, the next is 3.
    for (int number = 1; number <= 4; ++number)
        WriteProfile(1, QString("UserProfile%1").arg(number), QString("P%1").arg(number), 0.5f);
    // Numbers 0 to 4 exist; removing 3 makes it the next free number.
    ASSERT_TRUE(QFile::remove(UserFile(3)));
    bar->LoadProfiles();
    EXPECT_EQ(bar->m_strNextUserProfile, "UserProfile3.prf");
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Drei"));
    // The answer "Drei" fills the gap at number 3.
    bar->OnAddUserProfile();
    EXPECT_TRUE(QFile::exists(UserFile(3)));

    // All 250 taken: the information, no question, nothing written.
    for (int number = 5; number < 250; ++number)
        WriteProfile(1, QString("UserProfile%1").arg(number), "n", 0.5f);
    // With numbers 0 to 249 all present, there is no free name, so the stored next name is empty.
    bar->LoadProfiles();
    EXPECT_TRUE(bar->m_strNextUserProfile.isEmpty());
    m_dialogs.requests.clear();
    const QStringList before = QDir(CRawModuleProfile::UserProfileFolder()).entryList(QDir::Files);
    // Only an information dialog appears, with no name question, and the folder's file list stays
    // the same.
    bar->OnAddUserProfile();
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Information");
    EXPECT_EQ(m_dialogs.requests[0].text, "Es können keine weiteren User Profile hinzugefügt werden.");
    EXPECT_EQ(QDir(CRawModuleProfile::UserProfileFolder()).entryList(QDir::Files), before);
}

TEST_F(RawProfileManagement, TheContextMenuRenamesAndDeletes)
{
    CRawModuleProfileControls* bar = Open([this] {
        WriteProfile(1, "UserProfile0", "Eins", 0.5f);
        WriteProfile(1, "UserProfile1", "Zwei", 0.6f);
    });
    // Eins is made current so that its menu can differ from the other entries'.
    bar->m_pProfileBox->setCurrentIndex(Item("Eins"));

    // On the current entry only renaming is offered.
    const SMenuRun onCurrent = RunContextMenu(bar, Item("Eins"), -1);
    EXPECT_EQ(onCurrent.enabled, (std::vector<bool>{false, true, false}));
    const SMenuRun onOther = RunContextMenu(bar, Item("Zwei"), -1);
    EXPECT_EQ(onOther.enabled, (std::vector<bool>{true, true, true}));

    // Renaming to an empty text changes nothing.
    const QByteArray file = ReadFileBytes(UserFile(1));
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QString()));
    // Action 1 is rename, proposed with the current name.
    RunContextMenu(bar, Item("Zwei"), 1);
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Profil umbennen");
    EXPECT_EQ(m_dialogs.requests[0].proposedText, "Zwei");
    EXPECT_EQ(ReadFileBytes(UserFile(1)), file);
    EXPECT_GE(Item("Zwei"), 0);

    // A rename keeps the file name and its hash; the file still loads; the
    // current entry stays current.
    m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Nacht"));
    // The renamed entry is sorted again, and Eins stays current.
    RunContextMenu(bar, Item("Zwei"), 1);
    EXPECT_EQ(BoxTexts(), (QStringList{"Eins", "Nacht", "--", kCamera}));
    EXPECT_EQ(bar->m_pProfileBox->currentText(), "Eins");
    {
        // The file keeps its name, and its stored hash is still the hash of that file name.
        QSettings settings(UserFile(1), QSettings::IniFormat);
        EXPECT_EQ(settings.value("Header/strName").toString(), "Nacht");
        EXPECT_EQ(settings.value("Header/strHash").toString(), CRawModuleProfile::HashName("UserProfile1.prf"));
    }
    bar->LoadProfiles();
    EXPECT_GE(Item("Nacht"), 0);
    // The reload cleared the selection, so Eins is selected again.
    bar->m_pProfileBox->setCurrentIndex(Item("Eins"));

    // Deleting: "Nein" keeps file and entry, "Ja" removes both.
    m_dialogs.requests.clear();
    m_dialogs.QueueAccept(false);
    // Action 2 is delete. The "Nein" keeps both the file and the entry.
    RunContextMenu(bar, Item("Nacht"), 2);
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].text, "Soll das Profil wirklich gelöscht werden?");
    EXPECT_TRUE(QFile::exists(UserFile(1)));
    EXPECT_GE(Item("Nacht"), 0);
    m_dialogs.QueueAccept(true);
    // "Ja" removes the file and the entry; the current entry does not change.
    RunContextMenu(bar, Item("Nacht"), 2);
    EXPECT_FALSE(QFile::exists(UserFile(1)));
    EXPECT_EQ(BoxTexts(), (QStringList{"Eins", "--", kCamera}));
    EXPECT_EQ(bar->m_pProfileBox->currentText(), "Eins");

    // A file removed behind the program's back: the entry stays.
    ASSERT_TRUE(QFile::remove(CRawModuleProfile::CameraProfileFolder() + "/" + kCamera + ".prf"));
    m_dialogs.QueueAccept(true);
    // The file is already gone, so the delete is confirmed but the entry stays, leaving the two
    // profiles Eins and the camera's.
    RunContextMenu(bar, Item(kCamera), 2);
    EXPECT_GE(Item(kCamera), 0);
    EXPECT_EQ(bar->m_Profiles.size(), 2);

    // "Auswählen" makes the entry current and applies its profile.
    QSignalSpy applied(bar, &CRawModuleProfileControls::SigProfileDataSet);
    // Action 0 makes the entry current and applies its profile once.
    RunContextMenu(bar, Item(kCamera), 0);
    EXPECT_EQ(bar->m_pProfileBox->currentText(), kCamera);
    EXPECT_EQ(bar->m_Selected.stem, kCamera);
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(RawProfileManagement, AProfileThatCannotBeWrittenIsNeitherAddedNorRenamed)
{
    CRawModuleProfileControls* bar = Open([this] { WriteProfile(1, "UserProfile0", "Eins", 0.5f); });
    const QString folder = CRawModuleProfile::UserProfileFolder();
    const QByteArray file = ReadFileBytes(UserFile(0));
    {
        // The folder cannot be written while locked is in scope.
        UnwritableFolder locked(folder);
        // Adding and then renaming each give a name question followed by an error dialog, which
        // makes four requests.
        m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Neu"));
        bar->OnAddUserProfile();
        m_dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Anders"));
        RunContextMenu(bar, Item("Eins"), 1);
    }
    // Question, error; question, error: each error names the file.
    ASSERT_EQ(m_dialogs.requests.size(), 4u);
    // The add error names file 1, the next free number since 0 exists. The rename error names file
    // 0.
    EXPECT_NE(m_dialogs.requests[1].text.indexOf(UserFile(1)), -1) << m_dialogs.requests[1].text.toStdString();
    EXPECT_NE(m_dialogs.requests[3].text.indexOf(UserFile(0)), -1) << m_dialogs.requests[3].text.toStdString();
    EXPECT_FALSE(QFile::exists(UserFile(1)));
    // The failed add leaves no entry, and the failed rename keeps the old name both in the list
    // and in the file.
    EXPECT_EQ(BoxTexts(), (QStringList{"Eins", "--", kCamera}));
    EXPECT_EQ(bar->m_Profiles.size(), 2);
    EXPECT_EQ(ReadFileBytes(UserFile(0)), file);
    // A profile is looked up by stem and type.
    EXPECT_EQ(bar->m_Profiles[bar->FindProfile({"UserProfile0", 1})].data.strName, "Eins");

    // A failed save of the selected profile keeps its stored values and says nothing to the window.
    bar->m_pProfileBox->setCurrentIndex(Item("Eins"));
    // The values change so that a save has something to write.
    DragSlider(24, 60);
    QSignalSpy applied(bar, &CRawModuleProfileControls::SigProfileDataSet);
    {
        UnwritableFolder locked(folder);
        m_dialogs.QueueAccept(true);
        // The save is confirmed but cannot write.
        bar->OnSaveProfile();
    }
    // The failure emits no signal and leaves the file and the selected profile's stored exposure
    // at 0.5.
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(ReadFileBytes(UserFile(0)), file);
    EXPECT_FLOAT_EQ(*bar->m_Selected.data.ValueFloat(V::eEXPOSE_EV), 0.5f);
}

TEST_F(RawProfileControls, WithTheQuestionsSwitchedOffEveryQuestionIsAnsweredYes)
{
    CRawModuleProfileControls* bar = Open([this] {
        WriteProfile(0, "Bright", "Bright", 0.7f);
        WriteProfile(1, "UserProfile0", "Eins", 0.5f);
    });
    bar->m_pProfileBox->setCurrentIndex(Item("Bright"));
    FakeToolkitOptions options;
    options.safety = false;
    // The camera profile file read back by the save case.
    const QString bright = CRawModuleProfile::CameraProfileFolder() + "/Bright.prf";
    // An action and the predicate that must hold after it.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::function<bool()> done;
    } cases[] = {
        {"save", [&] { DragSlider(24, 60); bar->OnSaveProfile(); },
         [&] { return QSettings(bright, QSettings::IniFormat).value("Param/eEXPOSE_EV").toFloat() != 0.7f; }},
        {"reset to the profile", [&] { DragSlider(24, -30); bar->OnResetToProfile(); },
         [&] { return m_window->m_Data.IsEqual(bar->m_Selected.data); }},
        {"save on closing", [&] { DragSlider(24, 50); bar->AskSaveProfile(); },
         [&] { return m_window->m_Data.IsEqual(bar->m_Selected.data); }},
        {"reset to the defaults", [&] { m_window->OnResetToDefaults(); },
         [&] { return m_window->m_Data.IsEqual(m_window->m_DefaultData); }},
        {"delete", [&] { RunContextMenu(bar, Item("Eins"), 2); }, [&] { return !QFile::exists(UserFile(0)); }},
    };
    // The cases run in order on shared state: save, reset to the profile, save on closing, reset
    // to the defaults and delete. Each completes as if answered yes, and no dialog is ever
    // requested.
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.done()) << c.what;
    }
    EXPECT_TRUE(m_dialogs.requests.empty());
}
