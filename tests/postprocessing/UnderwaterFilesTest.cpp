// The underwater settings files: the export writes the panel behind four
// version keys, atomically and keeping foreign keys; the import checks the
// version, applies what it can read and recomputes.
#include "UWPanelFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/UnwritableFolder.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <map>

namespace underwater_files_test {

namespace {
// Expected both as the dialog's filter and as its preselected filter.
const char* const kFilter = ".lvx (*.lvx)";

// What the user saw in one message box: title, text, button texts and the box's stylesheet.
struct SMessage
{
    QString title;
    QString text;
    QStringList buttons;
    QString styleSheet;
};

class UnderwaterFiles : public UWPanelTest
{
protected:
    void SetUp() override
    {
        UWPanelTest::SetUp();
        m_dock->setCurrentPostProcessing(&m_stack);
        // What the user sees of a box, taken while it is open.
        m_dialogs.inspect = [this](const GUI::SDialogRequest& request) {
            // File dialogs stay in the requests list but are not recorded as messages.
            if (request.kind != GUI::EDialogKind::MessageBox)
                return;
            SMessage message{request.title, request.text, {}, {}};
            // Buttons and style are read only when the widget really is a QMessageBox.
            if (auto* box = qobject_cast<QMessageBox*>(request.widget))
            {
                for (QAbstractButton* button : box->buttons())
                    message.buttons << button->text();
                message.styleSheet = box->styleSheet();
            }
            m_messages.push_back(message);
        };
    }
    // Called before each step, so the counts and messages belong to that step alone.
    void Clear()
    {
        m_dialogs.requests.clear();
        m_messages.clear();
    }
    QString FilePath(const QString& name = "water.lvx") const { return m_files.path() + "/" + name; }
    void ClickExport() { QTest::mouseClick(Member<QPushButton>("m_pUWExportButton"), Qt::LeftButton); }
    void ClickImport() { QTest::mouseClick(Member<QPushButton>("m_pUWImportButton"), Qt::LeftButton); }
    void Export(const QString& path)
    {
        // The recorder answers the next file dialog with this path. An empty path acts as a
        // cancel.
        m_dialogs.QueuePath(path);
        ClickExport();
    }
    void Import(const QString& path)
    {
        m_dialogs.QueuePath(path);
        ClickImport();
    }
    // A user change of the panel: one key on the depth slider.
    void Change() { Key(Slider(5), Qt::Key_Right); }
    const std::vector<SMessage>& Messages() const { return m_messages; }
    std::vector<QString> Titles() const
    {
        std::vector<QString> titles;
        for (const SMessage& message : Messages())
            titles.push_back(message.title);
        return titles;
    }
    // Counts file dialogs only. Message boxes pass through the same recorder and are left out.
    int FileDialogs() const
    {
        int count = 0;
        for (const GUI::SDialogRequest& request : m_dialogs.requests)
            count += request.kind != GUI::EDialogKind::MessageBox ? 1 : 0;
        return count;
    }
    // An underwater file with the given version values and panel keys.
    void WriteFile(const QString& path, const std::map<QString, QVariant>& versions,
                   const std::map<QString, QVariant>& panel) const
    {
        // Removed first, so no keys from an earlier case stay in the INI file.
        QFile::remove(path);
        QSettings settings(path, QSettings::IniFormat);
        for (const auto& [key, value] : versions)
            settings.setValue(key, value);
        for (const auto& [key, value] : panel)
            settings.setValue("PostProcessingDock/" + key, value);
    }
    static std::map<QString, QVariant> Versions(QVariant family, QVariant major, QVariant minor, QVariant build)
    {
        return {{"VersionFamily", family}, {"VersionMajor", major}, {"VersionMinor", minor}, {"VersionBuild", build}};
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A file that is missing or unreadable reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::array<float, 27> Values() const { return HandedOver(); }

    CPostProcessing m_stack;
    DialogRecorder m_dialogs;
    std::vector<SMessage> m_messages;
};
} // namespace

TEST_F(UnderwaterFiles, ExportIsRefusedWhileTheSettingsAreUnchanged)
{
    // Nothing has changed since the panel was built, so the export stops with a message before any
    // dialog.
    ClickExport();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Unterwasser-Einstellungen unverändert");
    EXPECT_EQ(Messages()[0].text,
              "Die aktuellen Unterwasser-Einstellungen sind unverändert, somit ergibt ein Export keinen Sinn.");
    EXPECT_EQ(FileDialogs(), 0);
    EXPECT_TRUE(QDir(m_files.path()).entryList({"*.lvx"}, QDir::Files).isEmpty());
}

TEST_F(UnderwaterFiles, MessagesHaveOneOkButtonSizedByTheScreen)
{
    // The button size switches at a screen width of 3840: 3839 still gets the small style.
    const struct
    {
        int screen;
        const char* style;
    } cases[] = {{1920, "QPushButton{min-width:50px; min-height: 20px}"},
                 {3839, "QPushButton{min-width:50px; min-height: 20px}"},
                 {3840, "QPushButton{min-width:80px; min-height: 30px}"}};
    for (const auto& c : cases)
    {
        Build(c.screen);
        Clear();
        // Unchanged settings bring up the refusal box, whose button and style are what this test
        // checks.
        ClickExport();
        ASSERT_EQ(Messages().size(), 1u) << c.screen;
        EXPECT_EQ(Messages()[0].buttons, QStringList{"Ok"}) << c.screen;
        EXPECT_EQ(Messages()[0].styleSheet, c.style) << c.screen;
    }
}

TEST_F(UnderwaterFiles, ExportWritesTheVersionsAndThe37PanelKeys)
{
    // A local options window. Its auto-info box decides whether a success message follows the
    // export.
    HDROptionsWindow options(nullptr);
    for (bool informationShown : {true, false})
    {
        options.m_pAutoInfoBoxCheckBox->setChecked(informationShown);
        Clear();
        // Each pass changes the panel first, because an unchanged panel refuses to export.
        Change();
        const QString path = FilePath(informationShown ? "shown.lvx" : "quiet.lvx");
        Export(path);

        ASSERT_EQ(FileDialogs(), 1);
        const GUI::SDialogRequest& dialog = m_dialogs.requests[0];
        EXPECT_EQ(dialog.kind, GUI::EDialogKind::SaveFile);
        EXPECT_EQ(dialog.title, "Unterwasserdatei speichern");
        EXPECT_EQ(dialog.filter, kFilter);
        EXPECT_EQ(dialog.selectedFilter, kFilter);

        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value("VersionFamily").toInt(), 20);
        EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(file.value("VersionMinor").toInt(), 16);
        EXPECT_EQ(file.value("VersionBuild").toInt(), 3607);
        // The top level holds exactly the four version keys and one group.
        EXPECT_EQ(file.childKeys(), (QStringList{"VersionBuild", "VersionFamily", "VersionMajor", "VersionMinor"}));
        EXPECT_EQ(file.childGroups(), QStringList{"PostProcessingDock"});
        QStringList expected;
        for (const auto& [key, value] : m_dock->underwaterEntries())
        {
            expected << key;
            EXPECT_EQ(file.value(key).toString(), value.toString()) << key.toStdString();
        }
        // 37 is 27 + 5 + 4 + 1: the slider, combo and area-button tables plus the reset switch.
        ASSERT_EQ(expected.size(), 37);
        QStringList written = file.allKeys();
        // The version keys are dropped, so only the panel's keys are compared.
        written.removeIf([](const QString& key) { return !key.startsWith("PostProcessingDock/"); });
        written.sort();
        expected.sort();
        EXPECT_EQ(written, expected);

        if (informationShown)
        {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].title, "Export erfolgreich");
            EXPECT_EQ(Messages()[0].text, "Die Unterwasserdatei wurde erfolgreich exportiert.");
        }
        else
            EXPECT_TRUE(Messages().empty());
        // No hidden or other file matching the temporary-name pattern is left after the export.
        EXPECT_TRUE(QDir(m_files.path()).entryList(QDir::Hidden | QDir::Files).filter(".XXXXXX").isEmpty());
    }
}

TEST_F(UnderwaterFiles, ExportOverAnExistingFileKeepsItsOtherKeys)
{
    const QString path = FilePath();
    {
        QSettings earlier(path, QSettings::IniFormat);
        // A foreign group that the export must keep.
        earlier.setValue("Owner/comment", "reef trip");
        // An older version value and panel value, which the export must overwrite.
        earlier.setValue("VersionBuild", 1);
        earlier.setValue("PostProcessingDock/m_pUWDepthSlider", 0.9);
    }
    Change();
    Export(path);
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("Owner/comment").toString(), "reef trip");
    EXPECT_EQ(file.value("VersionBuild").toInt(), 3607);
    EXPECT_NEAR(file.value("PostProcessingDock/m_pUWDepthSlider").toDouble(), Slider(5)->valueFraction(), 1e-6);
    // Only our own file is left in the folder, no temporary copy.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).filter("water"),
              QStringList{"water.lvx"});
}

TEST_F(UnderwaterFiles, ACancelledDialogWritesNothing)
{
    // The one key press is the only recompute, which is why the count is 1 at the end.
    Change();
    // An empty path cancels the save dialog: no file and no message.
    m_dialogs.QueuePath(QString());
    ClickExport();
    EXPECT_EQ(FileDialogs(), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(QDir(m_files.path()).entryList({"*.lvx"}, QDir::Files).isEmpty());
    // The import dialog is cancelled too: no message and no further recompute.
    m_dialogs.QueuePath(QString());
    ClickImport();
    EXPECT_EQ(FileDialogs(), 2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_recomputed.count, 1) << "only the key press";
}

TEST_F(UnderwaterFiles, AFailedExportSaysSoAndKeepsTheEarlierFile)
{
    const QString folder = m_files.path() + "/locked";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/water.lvx";
    // An earlier file of the current version, read back below to prove it stays byte for byte.
    WriteFile(path, Versions(20, 1, 16, 3607), {{"m_pUWDepthSlider", 0.25}});
    const QByteArray earlier = Read(path);
    Change();
    {
        // The folder is unwritable only inside this scope, for the export alone.
        const UnwritableFolder locked(folder);
        Export(path);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Export fehlgeschlagen");
    EXPECT_EQ(Messages()[0].text, "Die Unterwasserdatei konnte nicht geschrieben werden.");
    EXPECT_EQ(Read(path), earlier);
    // No temporary copy is left beside the file either.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"water.lvx"});
}

TEST_F(UnderwaterFiles, TheDialogsStartInAUsableFolder)
{
    Change();
    const QString home = QDir::homePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The pictures folder must lie inside home, so that removing it leaves home in place.
    ASSERT_TRUE(pictures.startsWith(home)) << pictures.toStdString();
    // No stored folder and no results folder: the rule ends at the root,
    // where no user's files are.
    QDir(pictures).removeRecursively();
    Export(FilePath());
    ASSERT_FALSE(m_dialogs.requests.empty());
    // Without the pictures folder the save dialog starts in home, with the default file name
    // appended.
    EXPECT_EQ(m_dialogs.requests.front().startPath, home + "/My Underwater File");
    ASSERT_TRUE(QDir().mkpath(pictures));
    Clear();
    Import(QString());
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(m_dialogs.requests[0].title, "Unterwasserdatei importieren");
    EXPECT_EQ(m_dialogs.requests[0].filter, kFilter);
    EXPECT_EQ(m_dialogs.requests[0].selectedFilter, kFilter);
    // Once the pictures folder exists again, the open dialog starts there.
    EXPECT_EQ(m_dialogs.requests[0].startPath, pictures + "/My Underwater File");

    // With an empty results option the options window changes nothing;
    // with a results folder the dialog starts in the presets folder.
    HDROptionsWindow options(nullptr);
    // Index 3 is the results option and index 4 the presets option, as this test uses them.
    options.m_pPathLineEdit[3]->setText(QString());
    Clear();
    Import(QString());
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].startPath, pictures + "/My Underwater File");
    const QString results = m_files.path() + "/results";
    const QString presets = m_files.path() + "/presets";
    ASSERT_TRUE(QDir().mkpath(results));
    ASSERT_TRUE(QDir().mkpath(presets));
    options.m_pPathLineEdit[3]->setText(results);
    options.m_pPathLineEdit[4]->setText(presets);
    Clear();
    Export(FilePath());
    Import(QString());
    // At least the save and the open dialog. Message boxes among the requests are skipped below.
    ASSERT_GE(m_dialogs.requests.size(), 2u);
    for (const GUI::SDialogRequest& request : m_dialogs.requests)
    {
        if (request.kind != GUI::EDialogKind::MessageBox)
        {
            EXPECT_EQ(request.startPath, presets + "/My Underwater File");
        }
    }
}

TEST_F(UnderwaterFiles, NeitherDialogStoresItsFolder)
{
    Change();
    Export(FilePath());
    Import(FilePath());
    // Neither the save nor the open dialog leaves a lastDialogPath setting.
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), QString());
}

TEST_F(UnderwaterFiles, ImportChecksTheVersion)
{
    const struct
    {
        QVariant family, major, minor, build;
        // Accepted only with family 20 and a settingsVersion, major * 10000000 + minor * 100000 +
        // build, of at most 11603607. For example, 1,15,99999 gives 11599999 and passes, while
        // 1,16,3608 gives 11603608 and is refused. Family 21 is refused even with an equal number.
        bool accepted;
        const char* log; // empty: no line
    } cases[] = {
        {20, 1, 16, 3607, true, "settingsVersion:11603607 - Actual:11603607\n"},
        {20, 1, 16, 3608, false, "settingsVersion:11603608 - Actual:11603607\n"},
        {20, 1, 15, 99999, true, "settingsVersion:11599999 - Actual:11603607\n"},
        {20, 0, 99, 0, true, "settingsVersion:9900000 - Actual:11603607\n"},
        {21, 1, 16, 3607, false, "settingsVersion:11603607 - Actual:11603607\n"},
        {21, 0, 1, 0, false, "settingsVersion:100000 - Actual:11603607\n"},
        // Beyond 2^31 through the arithmetic, and in the build itself.
        {20, 0, 21474, 83648, false, "settingsVersion:2147483648 - Actual:11603607\n"},
        {20, 1, 16, QString("2147483648"), false, ""},
        {20, 1, 16, "abc", false, ""},
    };
    for (const auto& c : cases)
    {
        const std::string where = c.family.toString().toStdString() + "," + c.major.toString().toStdString() + "," +
                                  c.minor.toString().toStdString() + "," + c.build.toString().toStdString();
        // Each case starts from a newly built panel, with the stack set again and the counters
        // zeroed.
        Build(1920);
        m_dock->setCurrentPostProcessing(&m_stack);
        Clear();
        m_recomputed.count = 0;
        WriteFile(FilePath(), Versions(c.family, c.major, c.minor, c.build),
                  {{"m_pUWDepthSlider", 0.5}, {"m_pUWResetButton", true}});
        CoutCapture out;
        Import(FilePath());
        // A log line appears exactly when the case expects one. The two builds given as text, one
        // beyond int and one not a number, are refused without it.
        EXPECT_EQ(out.Text().find("settingsVersion:") == std::string::npos, std::string(c.log).empty()) << where;
        if (*c.log)
        {
            EXPECT_NE(out.Text().find(c.log), std::string::npos) << where << ": " << out.Text();
        }
        ASSERT_EQ(Messages().size(), 1u) << where;
        if (c.accepted)
        {
            EXPECT_EQ(Messages()[0].title, "Import erfolgreich") << where;
            EXPECT_EQ(Messages()[0].text, "Die Unterwasserdatei wurde erfolgreich importiert.") << where;
            // The depth fraction 0.5 lands as slider value 15. In a later test 0.1 lands as 3.
            EXPECT_EQ(Slider(5)->value(), 15) << where;
            EXPECT_TRUE(ResetButton()->isEnabled()) << where;
            // The main combo leaves Neutral for Benutzer: its slot recomputes too.
            EXPECT_EQ(m_recomputed.count, 2) << where;
        }
        else
        {
            EXPECT_EQ(Messages()[0].title, "Unterwasserdatei inkompatibel") << where;
            EXPECT_EQ(Messages()[0].text,
                      "Die Unterwasserdatei konnte aufgrund von Inkompatibilität nicht importiert werden.")
                << where;
            // A refused file leaves the depth at 0 and the reset button disabled.
            EXPECT_EQ(Slider(5)->value(), 0) << where;
            EXPECT_FALSE(ResetButton()->isEnabled()) << where;
            EXPECT_EQ(m_recomputed.count, 0) << where;
        }
    }
}

TEST_F(UnderwaterFiles, AFileMissingAVersionKeyChangesNothing)
{
    const char* const keys[4] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
    for (const char* missing : keys)
    {
        std::map<QString, QVariant> versions = Versions(20, 1, 16, 3607);
        // One version key is missing in each pass.
        versions.erase(missing);
        WriteFile(FilePath(), versions, {{"m_pUWDepthSlider", 0.5}, {"m_pUWResetButton", true}});
        Clear();
        CoutCapture out;
        Import(FilePath());
        // A missing version key gives no box at all, unlike a wrong value, which gets the
        // incompatibility box.
        EXPECT_TRUE(Messages().empty()) << missing;
        EXPECT_EQ(out.Text().find("settingsVersion"), std::string::npos) << missing;
        EXPECT_EQ(Slider(5)->value(), 0) << missing;
        EXPECT_FALSE(ResetButton()->isEnabled()) << missing;
        EXPECT_EQ(m_recomputed.count, 0) << missing;
        EXPECT_TRUE(m_previews.calls.empty()) << missing;
    }
}

TEST_F(UnderwaterFiles, AStoredMainPresetPositionRunsTheMainSlotOnceWithIdZero)
{
    // Position 0: the index does not change, the slot does not run; the
    // import recomputes once itself. Another position: the slot runs once
    // more (with id 0: no slider moves).
    const struct
    {
        int position;
        int recomputations;
    } cases[] = {{0, 1}, {6, 2}, {18, 2}};
    for (const auto& c : cases)
    {
        Build(1920);
        m_dock->setCurrentPostProcessing(&m_stack);
        m_recomputed.count = 0;
        m_previews.calls.clear();
        WriteFile(FilePath(), Versions(20, 1, 16, 3607),
                  {{"m_pUWPresetComboBox", c.position}, {"m_pUWDepthSlider", 0.1}});
        Import(FilePath());
        EXPECT_EQ(m_recomputed.count, c.recomputations) << c.position;
        // Two preview calls per recompute: 2 calls for position 0, 4 for the others.
        EXPECT_EQ(m_previews.calls.size(), size_t(2 * c.recomputations)) << c.position;
        // Whatever position the file stored, the main combo ends at index 0.
        EXPECT_EQ(Combo(0)->currentIndex(), 0) << c.position;
        EXPECT_EQ(Slider(5)->value(), 3) << "the preset's values were not applied, " << c.position;
    }
}

TEST_F(UnderwaterFiles, RoundTripBringsThePanelBack)
{
    // A main preset at another position than Benutzer; category presets, a
    // key and a closed category.
    for (const char* name : {"main preset", "category presets and a key"})
    {
        Build(1920);
        m_dock->setCurrentPostProcessing(&m_stack);
        if (std::string(name) == "main preset")
            Combo(0)->setCurrentIndex(Combo(0)->findData(9));
        else
        {
            Combo(1)->setCurrentIndex(Combo(1)->findData(9));
            Combo(3)->setCurrentIndex(Combo(3)->findData(12));
            Key(Slider(5), Qt::Key_Right);
            QTest::mouseClick(Area(1), Qt::LeftButton);
        }
        const std::array<float, 27> values = Values();
        std::vector<int> combos = ComboIndices();
        const std::vector<bool> open = {Area(0)->isChecked(), Area(1)->isChecked(), Area(2)->isChecked(),
                                        Area(3)->isChecked()};
        ASSERT_TRUE(ResetButton()->isEnabled()) << name;
        Export(FilePath());
        // Reset must change the values, so that the import is seen to bring them back.
        QTest::mouseClick(ResetButton(), Qt::LeftButton);
        ASSERT_NE(Values(), values) << name;
        Import(FilePath());
        EXPECT_EQ(Values(), values) << name;
        // After the import the main combo stands at index 0, shown as Benutzer, whatever preset
        // was exported.
        combos[0] = 0;
        EXPECT_EQ(ComboIndices(), combos) << name;
        EXPECT_EQ((std::vector<bool>{Area(0)->isChecked(), Area(1)->isChecked(), Area(2)->isChecked(),
                                     Area(3)->isChecked()}),
                  open)
            << name;
        EXPECT_TRUE(ResetButton()->isEnabled()) << name;
        EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Benutzer") << name;
    }
}

TEST_F(UnderwaterFiles, AFileThatMarksTheSettingsUnchangedRefusesTheNextExport)
{
    Change();
    // A reset switch stored as false marks the imported settings as unchanged, although the panel
    // was changed before.
    WriteFile(FilePath(), Versions(20, 1, 16, 3607), {{"m_pUWResetButton", false}, {"m_pUWPresetComboBox", 0}});
    Import(FilePath());
    EXPECT_FALSE(ResetButton()->isEnabled());
    Clear();
    ClickExport();
    EXPECT_EQ(FileDialogs(), 0);
    EXPECT_EQ(Titles(), std::vector<QString>{"Unterwasser-Einstellungen unverändert"});
}

TEST_F(UnderwaterFiles, DamagedFilesAreRefusedOrReadAsFarAsTheyGo)
{
    // A complete file to damage.
    Change();
    // Denoise preset data 11 gives the file a combo value that the letters case replaces with abc.
    Combo(1)->setCurrentIndex(Combo(1)->findData(11));
    const QString whole = FilePath("whole.lvx");
    Export(whole);
    const QByteArray content = Read(whole);
    // The values after a reset. An unreadable or absent slider key must leave the slider at these.
    QTest::mouseClick(ResetButton(), Qt::LeftButton);
    const std::array<float, 27> reset = Values();
    // The exported fractions, read back from the file by each slider's key.
    const std::array<float, 27> exported = [&] {
        QSettings file(whole, QSettings::IniFormat);
        std::array<float, 27> out{};
        for (int s = 0; s < 27; ++s)
            out[size_t(s)] = file.value(QString("PostProcessingDock/") + kSliders[s]).toFloat();
        return out;
    }();

    // 4096 bytes of fixed noise that contain none of the keys.
    QByteArray junk(4096, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) % 251);
    QByteArray letters = content;
    // Every slider's value is replaced by abc, up to the end of its line.
    for (const char* key : kSliders)
    {
        const QByteArray name = QByteArray(key) + "=";
        const qsizetype at = letters.indexOf(name);
        ASSERT_GE(at, 0) << key;
        const qsizetype end = letters.indexOf('\n', at);
        letters.replace(at + name.size(), end - at - name.size(), "abc");
    }
    letters.replace("m_pUWDenoisePresetComboBox=11", "m_pUWDenoisePresetComboBox=abc");
    ASSERT_TRUE(letters.contains("m_pUWResetButton=true"));
    ASSERT_TRUE(letters.contains("m_pUWDenoiseAreaButton=true"));
    letters.replace("m_pUWResetButton=true", "m_pUWResetButton=abc");
    letters.replace("m_pUWDenoiseAreaButton=true", "m_pUWDenoiseAreaButton=abc");
    // The cut falls just after a whole line near the middle, so the keys of the first half stay
    // readable.
    const qsizetype cut = content.lastIndexOf('\n', content.size() / 2) + 1;
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"truncated", content.left(cut)}, {"binary junk", junk}, {"values abc", letters}};
    for (const auto& c : cases)
    {
        const QString path = FilePath(QString(c.name).replace(' ', '_') + ".lvx");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        QTest::mouseClick(ResetButton(), Qt::LeftButton);
        const std::vector<int> combos = ComboIndices();
        const bool denoiseOpen = Area(0)->isChecked();
        Import(path);
        const std::array<float, 27> now = Values();
        // Any abc in the bytes means no slider value counts as readable. Otherwise a slider whose
        // key is present must get its exported value.
        const bool held = !c.bytes.contains("abc");
        for (int s = 0; s < 27; ++s)
        {
            const bool inFile = held && c.bytes.contains(QByteArray(kSliders[s]) + "=");
            EXPECT_FLOAT_EQ(now[size_t(s)], inFile ? exported[size_t(s)] : reset[size_t(s)]) << c.name << " "
                                                                                            << kSliders[s];
        }
        if (QByteArray(c.name) == "values abc")
        {
            // The combo index and the two switches were also made unreadable, and each keeps the
            // state it had before the import.
            EXPECT_EQ(ComboIndices()[1], combos[1]) << "an unreadable index leaves the combo";
            EXPECT_FALSE(ResetButton()->isEnabled()) << "an unreadable switch leaves the button";
            EXPECT_EQ(Area(0)->isChecked(), denoiseOpen);
        }
    }
}

} // namespace underwater_files_test
