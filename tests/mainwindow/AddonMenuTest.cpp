// The menu "Addons" of the main window on real packages in a temporary home:
// the import with its dialog, boxes, counter and event; the restart that
// loads the package; the information box; and the removal, whose effect also
// waits for the next start.
#include "MainRoadFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "tools/AddonImport.h"
#include "tools/AddonPackages.h"

#include "tests/common/AddonPackageFiles.h"
#include "tests/common/SwitchableFolder.h"
#include "toolkit/GUI_LineEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// What the user saw of one dialog.
struct SAddonDialogSeen
{
    // The message-box fields keep these defaults for dialogs whose widget is not a QMessageBox,
    // such as the file dialogs.
    GUI::EDialogKind kind = GUI::EDialogKind::MessageBox;
    QString title;
    QString text;
    QString startPath;
    QString filter;
    QString selectedFilter;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString styleSheet;
    Qt::TextFormat format = Qt::AutoText;
};

class AddonMenuTest : public MainRoadFixture
{
protected:
    // Writes a test package into its own folder under m_work and returns the path of its
    // descriptor, which Choose then hands to the file dialog.
    QString Package(const QString& base, const AddonDescriptorKeys& keys = {})
    {
        return WriteAddonTestPackage(m_work + "/" + base, base, keys);
    }
    // Callers append file names directly, as in Addons() + "Foo.ini", so the folder text ends with
    // its separator.
    QString Addons() const { return AddonFolder(m_home.UserFolder()); }

    // Triggers the menu entry; the queued answers answer its dialogs.
    std::vector<SAddonDialogSeen> Run(QAction* action, const std::vector<GUI::SDialogAnswer>& answers = {})
    {
        std::vector<SAddonDialogSeen> seen;
        DialogRecorder dialogs;
        // The answers are queued in order, one for each dialog the action opens.
        for (const GUI::SDialogAnswer& answer : answers)
            dialogs.answers.push_back(answer);
        // Records every dialog request. seen is captured by reference, which is sound because the
        // recorder lives only inside this call.
        dialogs.inspect = [&seen](const GUI::SDialogRequest& request) {
            SAddonDialogSeen s;
            s.kind = request.kind;
            s.title = request.title;
            s.text = request.text;
            s.startPath = request.startPath;
            s.filter = request.filter;
            s.selectedFilter = request.selectedFilter;
            // The icon, buttons, style and format exist only for message boxes.
            if (auto* box = qobject_cast<QMessageBox*>(request.widget)) {
                s.icon = box->icon();
                for (QAbstractButton* button : box->buttons())
                    s.buttons << button->text();
                // A box may have no default button, so the text is empty then.
                s.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                s.styleSheet = box->styleSheet();
                s.format = box->textFormat();
            }
            seen.push_back(s);
        };
        // The program's console output during the action is kept in m_log for checks such as the "
        // Removing: " line.
        CoutCapture log;
        action->trigger();
        m_log = log.Text();
        return seen;
    }
    // Answers a file dialog with the given path.
    static GUI::SDialogAnswer Choose(const QString& path) { return GUI::SDialogAnswer(true, path); }
    // Answers a question box with yes (true) or no (false).
    static GUI::SDialogAnswer Click(bool accept) { return GUI::SDialogAnswer(accept); }

    // Expects exactly one information box in rich text. If none appears, it returns an empty
    // string so the caller's comparison fails instead of indexing an empty list.
    QString InfoText()
    {
        const auto seen = Run(m_window->infoAddonAct);
        EXPECT_EQ(seen.size(), 1u);
        if (seen.empty())
            return QString();
        EXPECT_EQ(seen[0].title, "Addon Information");
        EXPECT_EQ(seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(seen[0].format, Qt::RichText);
        return seen[0].text;
    }
    // The old window is destroyed before the new one is built. Building it is where the tests see
    // packages being loaded and removed packages cleaned up. The console output of that start is
    // returned.
    std::string Restart()
    {
        CoutCapture log;
        m_window.reset();
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        return log.Text();
    }
    int Counter(const char* key) const { return m_window->m_pHDRStatistic->Value(key); }

    std::string m_log;
};

// These expected texts are compared exactly, down to their \r\n line breaks.
const QString kImported = "Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\nUm das "
                          "Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.";
const QString kRemoved = "Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\nDiese "
                         "Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.";
const QString kNothingFound = "Es konnten keine importierten Addons gefunden werden.";
// The style of the boxes with one button; the removal question uses wider buttons.
const QString kSmallButtons = "QPushButton{min-width:50px; min-height: 20px}";

} // namespace

// The dialog must start in the folder stored as lastDialogPath. After the import, that setting
// must still hold the same value.
TEST_F(AddonMenuTest, AnImportedPackageIsActiveAfterTheNextStart)
{
    const QString descriptor = Package("Foo");
    HDRLastSettings::setLastSetting(m_work + "/Foo", "lastDialogPath", false);
    UsageEventRecorder usage;
    const auto seen = Run(m_window->importAddonAct, {Choose(descriptor)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(seen[0].title, "Addon importieren");
    EXPECT_EQ(seen[0].startPath, m_work + "/Foo");
    EXPECT_EQ(seen[0].filter, "Addon (*.praddon)");
    EXPECT_EQ(seen[0].selectedFilter, "Addon (*.praddon)");
    EXPECT_EQ(seen[1].title, "Addon importiert");
    EXPECT_EQ(seen[1].text, kImported);
    EXPECT_EQ(seen[1].icon, QMessageBox::Information);
    EXPECT_EQ(seen[1].buttons, QStringList{"Ok"});
    EXPECT_EQ(seen[1].styleSheet, kSmallButtons);
    // The counter and the usage event record the import itself.
    EXPECT_EQ(Counter("m_iAddonImported"), 1);
    EXPECT_EQ(usage.events, QStringList{"0601_AddonImport"});
    for (const char* file : {"Foo.praddon", "Foo.ini", "xml/Foo.xml", "settings/Foo_b.ini", "textures/Foo_3.dat"})
        EXPECT_TRUE(QFileInfo::exists(Addons() + file)) << file;
    // The chosen folder is not remembered.
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_work + "/Foo");

    // A second import: the package is listed once.
    Run(m_window->importAddonAct, {Choose(descriptor)});
    // The second import raises the counter to 2, yet the information box lists the package only
    // once.
    EXPECT_EQ(Counter("m_iAddonImported"), 2);
    EXPECT_EQ(InfoText(), "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                          "<font color=\"#5fbf5f\">Foo.praddon - Aktivierung</font><br/><br/>");
    // Nothing was loaded at this start, so there is nothing to remove yet.
    const auto refused = Run(m_window->removeAddonAct, {Choose(Addons() + "Foo.praddon"), Click(true)});
    // Before a restart nothing is loaded, so the removal opens only the warning. The queued
    // answers go unused, and the package stays.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].title, "Warnung");
    EXPECT_EQ(refused[0].text, kNothingFound);
    EXPECT_TRUE(QFileInfo::exists(Addons() + "Foo.praddon"));

    // The restart loads the package: its log accepts it, and addon 0 reports its catalogue,
    // presets prefix and flag.
    const std::string log = Restart();
    EXPECT_NE(log.find(" Addon 'Foo' accepted"), std::string::npos) << log;
    EXPECT_TRUE(m_window->isAddonActive(0));
    EXPECT_EQ(m_window->addonPpXml(0), "Foo.xml");
    EXPECT_EQ(m_window->addonPresets(0), "Foo_");
    EXPECT_TRUE(m_window->addonInfo(0).b2d);
    EXPECT_EQ(InfoText(), "<font color=\"#5fbf5f\">Addon -> Foo -  aktiv</font><br/><br/>");
}

// With a results folder set in path field 3, the dialog starts in path field 4, the presets
// folder, instead of lastDialogPath.
TEST_F(AddonMenuTest, TheDialogStartsInThePresetsFolderWhenAResultsFolderIsSet)
{
    const QString presets = m_work + "/presets";
    ASSERT_TRUE(QDir().mkpath(presets));
    HDRLastSettings::setLastSetting(m_work, "lastDialogPath", false);
    ASSERT_NE(g_pHDROptionsWindow, nullptr);
    g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(m_work);
    g_pHDROptionsWindow->m_pPathLineEdit[4]->setText(presets);
    UsageEventRecorder usage;
    // Cancelled: nothing is counted, tracked or shown.
    const auto seen = Run(m_window->importAddonAct);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].startPath, presets);
    EXPECT_EQ(Counter("m_iAddonImported"), 0);
    EXPECT_TRUE(usage.events.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Addons()));
}

// Each refusal still raises the counter and sends the usage event, so count grows by one per case.
// No addon folder is made.
TEST_F(AddonMenuTest, RefusedPackagesAreCountedButNothingIsInstalled)
{
    struct Case
    {
        const char* what;
        AddonDescriptorKeys keys;
        QString text;
    };
    const QString incompatible = "Dieses Addon ist nicht kompatibel zu " + AddonProgramDisplayName();
    const Case cases[] = {
        {"family 21", {{"Addon/family", "21"}}, incompatible},
        {"another id", {{"Addon/hash", "123456"}}, incompatible},
        {"newer program",
         {{"Addon/buildversion", "3608"}},
         "Dieses Addon benötigt mindestens die Programmversion V1.16.3608\r\n\r\nIhre Programmversion ist V1.16.03607"},
        {"climbing catalogue", {{"Addon/ppxml", "../../../.profile"}}, "Dieses Addon enthält ungültige Pfadangaben."},
    };
    // The climbing catalogue path points at this file; the check below proves it was left
    // untouched.
    Write(m_home.Path() + "/.profile", "mine");
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsageEventRecorder usage;
        const auto seen = Run(m_window->importAddonAct, {Choose(Package("Foo", c.keys))});
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].title, "Warnung");
        EXPECT_EQ(seen[1].text, c.text);
        EXPECT_EQ(seen[1].icon, QMessageBox::Warning);
        EXPECT_EQ(seen[1].buttons, QStringList{"Ok"});
        EXPECT_EQ(seen[1].styleSheet, kSmallButtons);
        EXPECT_EQ(Counter("m_iAddonImported"), ++count);
        EXPECT_EQ(usage.events, QStringList{"0601_AddonImport"});
        EXPECT_FALSE(QFileInfo::exists(Addons()));
        EXPECT_EQ(Read(m_home.Path() + "/.profile"), "mine");
    }
    // After four refusals, nothing is listed.
    EXPECT_EQ(InfoText(), kNothingFound);
}

// Once the catalogue is deleted from the package, the warning names the missing path as plain
// text. The files copied before the failure stay, but the package is not listed.
TEST_F(AddonMenuTest, AnIncompleteImportNamesTheMissingFileAndIsNotListed)
{
    const QString descriptor = Package("Foo");
    QFile::remove(m_work + "/Foo/xml/Foo.xml");
    const auto seen = Run(m_window->importAddonAct, {Choose(descriptor)});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "Warnung");
    EXPECT_EQ(seen[1].text,
              "Das Addon konnte nicht vollständig importiert werden:\r\n\r\n" + m_work + "/Foo/xml/Foo.xml");
    EXPECT_EQ(seen[1].format, Qt::PlainText);
    EXPECT_TRUE(QFileInfo::exists(Addons() + "Foo.ini"));
    EXPECT_EQ(InfoText(), kNothingFound);
}

// The package must be active before it can be removed.
TEST_F(AddonMenuTest, ARemovedPackageStaysActiveUntilTheNextStart)
{
    Run(m_window->importAddonAct, {Choose(Package("Foo"))});
    Restart();
    ASSERT_TRUE(m_window->isAddonActive(0));
    UsageEventRecorder usage;

    // A cancelled dialog counts nothing.
    EXPECT_EQ(Run(m_window->removeAddonAct).size(), 1u);
    EXPECT_EQ(Counter("m_iAddonDeleted"), 0);
    EXPECT_TRUE(usage.events.isEmpty());

    // "Nein" deletes nothing, but the removal was counted.
    const auto declined = Run(m_window->removeAddonAct, {Choose(Addons() + "Foo.praddon"), Click(false)});
    ASSERT_EQ(declined.size(), 2u);
    EXPECT_EQ(declined[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(declined[0].title, "Addon entfernen");
    EXPECT_EQ(declined[0].startPath, Addons());
    EXPECT_EQ(declined[0].filter, "Addon (*.praddon)");
    EXPECT_EQ(declined[0].selectedFilter, "Addon (*.praddon)");
    EXPECT_EQ(declined[1].title, "Addon entfernen");
    EXPECT_EQ(declined[1].text, "Foo.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_EQ(declined[1].icon, QMessageBox::Question);
    EXPECT_EQ(declined[1].buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(declined[1].defaultButton, "Nein");
    EXPECT_EQ(declined[1].styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    EXPECT_EQ(Counter("m_iAddonDeleted"), 1);
    EXPECT_EQ(usage.events, QStringList{"0602_AddonDelete"});
    EXPECT_TRUE(QFileInfo::exists(Addons() + "Foo.praddon"));
    EXPECT_TRUE(QFileInfo::exists(Addons() + "Foo.ini"));

    // "Ja": the package is found by its name wherever the chosen file lay.
    const auto removed = Run(m_window->removeAddonAct, {Choose(m_work + "/Foo/Foo.praddon"), Click(true)});
    // Three dialogs appear: file, question and result.
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[2].title, "Addon entfernt");
    EXPECT_EQ(removed[2].text, kRemoved);
    EXPECT_EQ(removed[2].icon, QMessageBox::Information);
    EXPECT_EQ(removed[2].styleSheet, kSmallButtons);
    EXPECT_EQ(Counter("m_iAddonDeleted"), 2);
    EXPECT_NE(m_log.find(" Removing: " + (Addons() + "xml/Foo.xml").toStdString()), std::string::npos) << m_log;
    for (const char* gone : {"Foo.praddon", "Foo.ini", "xml/Foo.xml"})
        EXPECT_FALSE(QFileInfo::exists(Addons() + gone)) << gone;
    // These files are not deleted at removal.
    for (const char* kept : {"settings/Foo_a.ini", "textures/Foo_1.dat"})
        EXPECT_TRUE(QFileInfo::exists(Addons() + kept)) << kept;
    // Addon 0 stays active until the next start.
    EXPECT_TRUE(m_window->isAddonActive(0));
    EXPECT_EQ(InfoText(), "<font color=\"#5fbf5f\">Addon -> Foo -  aktiv</font><br/><br/>"
                          "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                          "<font color=\"#bf5f5f\">Foo.praddon - Deaktivierung</font><br/><br/>");

    // The next start cleans up the rest.
    Restart();
    EXPECT_FALSE(QFileInfo::exists(Addons()));
    EXPECT_FALSE(m_window->isAddonActive(0));
    EXPECT_EQ(InfoText(), kNothingFound);
}

TEST_F(AddonMenuTest, ACatalogueThatCannotBeDeletedIsNamed)
{
    // Makes the installed catalogue folder read-only so the deletion fails.
    SwitchableFolder xml(AddonXmlFolder(m_home.UserFolder()));
    if (!xml.Usable())
        GTEST_SKIP() << "no folder can be made read-only for root here";
    Run(m_window->importAddonAct, {Choose(Package("Foo"))});
    Restart();
    ASSERT_TRUE(xml.SetWritable(false));
    const auto seen = Run(m_window->removeAddonAct, {Choose(Addons() + "Foo.praddon"), Click(true)});
    // The folder is made writable again before any check that could end the test early.
    ASSERT_TRUE(xml.SetWritable(true));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].title, "Warnung");
    EXPECT_EQ(seen[2].text, "Das Addon konnte nicht vollständig entfernt werden:\r\n\r\n" + Addons() + "xml/Foo.xml");
    EXPECT_EQ(seen[2].icon, QMessageBox::Warning);
    // Listed all the same: the next start's clean-up tries again.
    EXPECT_TRUE(InfoText().contains("Foo.praddon - Deaktivierung"));
}

// A package name made of HTML must be escaped in the rich-text info box, so its tags show as plain
// characters.
TEST_F(AddonMenuTest, PackageNamesShowAsText)
{
    Run(m_window->importAddonAct, {Choose(Package("Foo", {{"Addon/name", "<b>x</b>"}}))});
    Restart();
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    {
        DialogRecorder dialogs;
        dialogs.inspect = [&](const GUI::SDialogRequest& request) {
            // Dialogs without a widget are skipped. The text is read from the message box's own
            // label.
            if (auto* label = request.widget ? request.widget->findChild<QLabel*>("qt_msgbox_label") : nullptr) {
                labelText = label->text();
                labelFormat = label->textFormat();
            }
        };
        CoutCapture quiet;
        m_window->infoAddonAct->trigger();
    }
    EXPECT_EQ(labelFormat, Qt::RichText);
    EXPECT_TRUE(labelText.contains("Addon -> &lt;b&gt;x&lt;/b&gt; -  aktiv")) << labelText.toStdString();
    QTextDocument shown;
    shown.setHtml(labelText);
    // Read back as plain text, the escaped name shows its literal tags.
    EXPECT_TRUE(shown.toPlainText().contains("<b>x</b>")) << shown.toPlainText().toStdString();
}
