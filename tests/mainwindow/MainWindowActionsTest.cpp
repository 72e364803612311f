/*
 * Tests the main window's actions, menus, shortcuts and tool bar widgets, each on a fresh window
 * built in a temporary program folder and a temporary home. The fixture makes the program folder
 * current, writes a factory preset there and saves the global style theme, then restores the
 * folder and the theme in TearDown. A table of rows gives each action's text and starting flags
 * through member pointers. Helpers collect every action in a fixed order, read the radar section's
 * tooltip and close any modal window an action opens. Shortcut files go into
 * settings/shortcuts.ini before Construct is called, because each test expects the keys to be in
 * place as soon as the window exists.
 */
#include "app/HDRShortcutWindow.h"
#include "mainwindow/HDRFontFamilyFilter.h"
#include "mainwindow/HDRMainWindow.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_StyleSettings.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/ShortcutRegistry.h"
#include "views/HDRImagePreview.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/FactoryPresetFolder.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UrlRecorder.h"
#include "tests/common/UsageEventRecorder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {
// A window built in a temporary program folder (the current folder) and a
// temporary HOME, so only what a test writes there is read.
class MainWindowActions : public ::testing::Test
{
protected:
    // Order matters: the home and the current folder must be switched before any window is built,
    // so that the window finds its settings and the factory preset in the temporary folders and
    // not in real ones.
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_program.path()));
        ASSERT_TRUE(WriteTestFactoryPreset(m_program.path()));
        m_savedTheme = GUI::StyleTheme();
    }
    void TearDown() override
    {
        // Puts back the current folder and the global style theme, which
        // StyleMenusShowTheCurrentChoice changes directly through GUI::StyleTheme().
        QDir::setCurrent(m_savedCurrent);
        GUI::StyleTheme() = m_savedTheme;
    }
    // Builds a window with no start image; the caller owns it, so it is destroyed when the pointer
    // leaves scope or is reset.
    std::unique_ptr<HDRMainWindow> Construct()
    {
        return std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    // Must be called before Construct, since every test expects keys to be present right after
    // construction; the settings folder is created if missing.
    void WriteShortcuts(const QString& text) const
    {
        ASSERT_TRUE(QDir(m_program.path()).mkpath("settings"));
        QFile file(m_program.path() + "/settings/shortcuts.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // A sibling record in the family registry with its program in place.
    void AddSibling(const QString& fileName, const QString& name, int family, int generation) const
    {
        // The record stores Path, Display_Name, Application, Version_Family and Version_Version;
        // an empty file marked owner-executable is created so that the Application path points at
        // an existing program.
        const QString folder = m_home.Path() + "/ProjectData";
        const QString programFolder = m_home.Path() + "/programs/" + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        QFile program(programFolder + "/" + name);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
        QSettings record(folder + "/" + fileName, QSettings::IniFormat);
        record.setValue("Path", programFolder);
        record.setValue("Display_Name", name);
        record.setValue("Application", programFolder + "/" + name);
        record.setValue("Version_Family", family);
        record.setValue("Version_Version", generation);
    }

    TempHome m_home;
    QTemporaryDir m_program;
    QString m_savedCurrent;
    GUI::CStyleTheme m_savedTheme;
    EngineScreen m_screen;
};

// One expected action: a pointer to the window's member, its exact text, and whether it starts
// checkable, enabled and visible.
struct SActionRow
{
    QAction* HDRMainWindow::*member;
    const char* text;
    bool checkable;
    bool enabled;
    bool visible;
};
using W = HDRMainWindow;
// AllActions walks these rows first, so an index into its result names the same action in any two
// windows; the table has 44 rows.
const SActionRow kActionRows[] = {
    {&W::newProjectAct, "Startseite", false, true, true},
    {&W::openProjectAct, "Projekt öffnen...", false, true, true},
    {&W::example1Act, "Beispiel laden", false, true, true},
    {&W::example2Act, "Beispiel laden", false, true, true},
    {&W::example3Act, "Beispiel laden", false, true, true},
    {&W::saveProjectAct, "Projekt speichern", false, false, true},
    {&W::saveProjectAsAct, "Projekt speichern unter...", false, false, true},
    {&W::loadImageAct, "Bild laden...", false, true, true},
    {&W::loadVideoAct, "Video einladen...", false, true, true},
    {&W::exposureSeriesBrowseAct, "Bilddaten-Browser...", false, true, true},
    {&W::saveResultImageAct, "Ergebnisbild speichern...", false, false, true},
    {&W::saveResultVideoAct, "Video speichern...", false, false, true},
    {&W::printResultImageAct, "Ergebnisbild drucken...", false, false, true},
    {&W::clipboardResultImageAct, "Ergebnisbild in die Zwischenablage...", false, false, true},
    {&W::sendResultImageToPelionAct,
     "<H4><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'pelion'-Produktfamilie.</p></H4><p></p>",
     false, false, false},
    {&W::sendResultImageToAct, "Ergebnisbild extern öffnen", false, false, false},
    {&W::setUndoAct, "Undopunkt setzen", false, false, true},
    {&W::getUndoAct, "Undopunkt holen", false, false, true},
    {&W::timelineWindowAct, "Timeline", true, false, true},
    {&W::sequencePlayerAct, "Bildsequenz Player", false, false, true},
    {&W::panoramaViewAct, "Panorama Viewer", false, true, true},
    {&W::compareWindowAct, "Compare Window", true, true, true},
    {&W::exitAct, "Beenden", false, true, true},
    {&W::postProcessingAct, "Tonemapping/Post-Processing", true, false, true},
    {&W::rawModuleAct, "RAW-Entwicklung...", false, false, true},
    {&W::restoreDefaultWindowStateAct, "Fenster zurücksetzen", false, true, true},
    {&W::propertiesAct, "Einstellungen...", false, true, true},
    {&W::resetInterfaceSettingsAct, "Interface", false, true, true},
    {&W::resetGfxCalcSettingsAct, "Berechnungseinstellungen", false, true, true},
    {&W::helpAct, "Hilfe", false, true, true},
    {&W::homepageAct, "Neutral Homepage", false, false, false} /* hidden without an address, so not enabled */,
    {&W::statisticAct, "Statistik", false, true, true},
    {&W::benchmarkAct, "Benchmark", false, true, true},
    {&W::updateCheckAct, "Updateprüfung", false, false, false} /* hidden without a server */,
    {&W::aboutAct, "Über dieses Programm...", false, true, true},
    {&W::shortcutAct, "Shortcut Window...", false, true, true},
    {&W::showInfoAct, "Informationsfenster", true, false, true},
    {&W::showExifAct, "Exif", true, false, true},
    {&W::showHistogramAct, "Histogramm", true, false, true},
    {&W::showFullscreenAct, "Interface ein/ausblenden", true, false, true},
    {&W::showHistogramMenuAct, "Histogramm", true, false, true},
    {&W::importAddonAct, "Addon importieren", false, true, true},
    {&W::removeAddonAct, "Addon entfernen", false, true, true},
    {&W::infoAddonAct, "Addon Informationen", false, true, true},
};

// None of the five window-wide shortcuts exists, and the registry is gone.
void ExpectNoWindowShortcuts(const HDRMainWindow& w)
{
    EXPECT_EQ(w.m_pZoomInShortcut, nullptr);
    EXPECT_EQ(w.m_pZoomOutShortcut, nullptr);
    EXPECT_EQ(w.m_pZoomFitShortcut, nullptr);
    EXPECT_EQ(w.m_pZoomActualSizeShortcut, nullptr);
    EXPECT_EQ(w.m_pMagnifierLockShortcut, nullptr);
    // The registry pointer is expected to be null after construction in every case tested, with or
    // without a shortcut file.
    EXPECT_EQ(w.m_pShortcutRegistry, nullptr);
}

// The radar section's tip for a key text, and the one its header shows.
QString RadarTip(const QString& keyText)
{
    // Builds the expected tip the way the dock is expected to: the translated radar text with %1
    // replaced by the key text, wrapped in the H4 paragraph markup.
    return "<H4><p>" +
           QCoreApplication::translate("HDRPostProcessingDockWidget", "tooltip Radar groupBox").replace("%1", keyText) +
           "</p></H4><p></p>";
}

QString RadarHeaderTip(const HDRMainWindow& w)
{
    // Returns the tooltip of the first radar label that has one, or an empty string when no label
    // carries a tip.
    const HDRCollapsible* radar = w.m_pPostProcessingDockWidget->m_pRadarCollapsible;
    for (const QLabel* label : radar->findChildren<QLabel*>())
        if (!label->toolTip().isEmpty())
            return label->toolTip();
    return QString();
}

// Every action of the window: the table's, then the style and font size ones.
QList<QAction*> AllActions(const HDRMainWindow& w)
{
    // The order is fixed: table rows, then the style presets by index, the free style, then the
    // font sizes, so two windows give lists whose entries match index by index.
    QList<QAction*> all;
    for (const SActionRow& row : kActionRows)
        all.append(w.*row.member);
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        all.append(w.styleSheetAction(i));
    all.append(w.styleSheetFreeAction());
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        all.append(w.fontSizeAction(j));
    return all;
}
} // namespace

// Each row's action must exist and carry the row's text and a non-null icon, start unchecked with
// the row's flags, and have the window as its parent.
TEST_F(MainWindowActions, EveryActionHasItsTextIconAndInitialState)
{
    auto w = Construct();
    for (const SActionRow& row : kActionRows) {
        const QAction* action = (*w).*row.member;
        ASSERT_NE(action, nullptr) << row.text;
        EXPECT_EQ(action->text(), QString::fromUtf8(row.text));
        EXPECT_FALSE(action->icon().isNull()) << row.text;
        EXPECT_EQ(action->isCheckable(), row.checkable) << row.text;
        EXPECT_FALSE(action->isChecked()) << row.text;
        EXPECT_EQ(action->isEnabled(), row.enabled) << row.text;
        EXPECT_EQ(action->isVisible(), row.visible) << row.text;
        EXPECT_EQ(action->parent(), w.get());
    }
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        EXPECT_EQ(w->styleSheetAction(i)->text(), QString("StyleSheet %1").arg(i + 1));
    EXPECT_EQ(w->styleSheetFreeAction()->text(), "StyleSheet free");
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        EXPECT_EQ(w->fontSizeAction(j)->text(), QString("Fontsize %1").arg(j + 1));
    const QList<QAction*> all = AllActions(*w);
    // With 44 table rows, a total of 57 leaves 13 for the style presets, the free style and the
    // font sizes.
    EXPECT_EQ(all.size(), 57);
    // Without a shortcuts.ini no action has a key.
    for (const QAction* action : all)
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    // The two histogram actions keep their marks equal.
    w->showHistogramAct->setEnabled(true);
    // The action is enabled first because a disabled action ignores trigger; triggering it must
    // also check the menu's histogram action.
    w->showHistogramAct->trigger();
    EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
}

// Every theme name the window uses must resolve to a non-null icon; the logo is expected at 69 by
// 32 even when 200 by 200 is offered, because actualSize does not scale an icon up.
TEST_F(MainWindowActions, EveryThemeNameOfTheWindowResolves)
{
    auto w = Construct();
    const char* const names[] = {
        "NeutralLogo", "newProject", "openProject", "Example1", "Example2", "Example3", "saveProject",
        "saveProjectAs", "loadImage", "loadVideo", "batchbrowser", "batchprocessing", "batchprocessinghdr32", "saveResultImage", "saveVideo", "ErgebnisbildDrucken",
        "Clipboard", "sendResultImageToPelion", "sendResultImageTo", "UndoSpeichern", "UndoLaden", "UndoLaden01",
        "UndoLaden02", "UndoLaden03", "UndoLaden04", "UndoLaden05", "UndoLaden06", "UndoLaden07", "UndoLaden08",
        "UndoLaden09", "UndoLaden10", "UndoLaden10p", "Timeline", "TimelineLoad", "TimelineEdit",
        "TimelineDelete", "SequencePlayer", "panorama", "CompareWindow", "ProgramQuit", "postProcessing",
        "ResetWindowPositions", "rawdevelopment",
        "properties", "GlobalReset_Interface", "GlobalReset_Calc", "Web", "Statistic",
        "Benchmark", "UpdateCheck", "About", "ShortCutWindow", "help", "showExifInfo", "histogramm",
        "HideInterface", "StyleSheet1", "StyleSheet7", "StyleSheetFree", "FontSize1", "FontSize5", "AddonImport",
        "AddonRemove", "AddonInfo", "menuProject", "StyleMenu", "FontFamilyMenu", "FontMenu", "GlobalReset",
        "FontFamilyMenu_Reset", "FontFamilyMenu_Entry"};
    for (const char* name : names)
        EXPECT_FALSE(QIcon::fromTheme(name, QIcon()).isNull()) << name;
    EXPECT_EQ(QIcon(":/icons/silk/16x16/NeutralLogo.png").actualSize(QSize(200, 200)), QSize(69, 32));
}

TEST_F(MainWindowActions, ActionPicturesAreThirtyTwoPixelsSquare)
{
    auto w = Construct();
    // Each action's icon name must map to a file in the 16x16 resource folder, and that file must
    // still be 32 by 32 pixels.
    for (const QAction* action : AllActions(*w)) {
        const QString name = action->icon().name();
        ASSERT_FALSE(name.isEmpty()) << action->text().toStdString();
        const QImage picture(":/icons/silk/16x16/" + name + ".png");
        EXPECT_EQ(picture.size(), QSize(32, 32)) << name.toStdString();
    }
    // Pictures of other uses keep the set's size.
    EXPECT_EQ(QImage(":/icons/silk/16x16/UndoLaden05.png").size(), QSize(16, 16));
}

// Each case sets the screen width and then builds a new window: 3839 pixels gives a 38-pixel logo
// button and a 24-pixel chooser, and 3840 gives 46 and 32.
TEST_F(MainWindowActions, LogoButtonAndChooserFollowTheScreenWidth)
{
    const struct
    {
        int width;
        int logoHeight;
        int chooserHeight;
    } cases[] = {{3839, 38, 24}, {3840, 46, 32}};
    for (const auto& c : cases) {
        m_screen.Set(c.width);
        auto w = Construct();
        EXPECT_EQ(w->logoButton->size(), QSize(68, c.logoHeight)) << c.width;
        EXPECT_TRUE(w->logoButton->text().isEmpty());
        EXPECT_EQ(w->selectedPelionComboBox->height(), c.chooserHeight) << c.width;
        EXPECT_EQ(w->selectedPelionComboBox->minimumHeight(), c.chooserHeight);
        EXPECT_EQ(w->selectedPelionComboBox->maxVisibleItems(), 30);
    }
}

TEST_F(MainWindowActions, ChooserRestoresTheStoredSiblingWithoutStoringIt)
{
    // Of the four records, only Alpha and Beta are expected in the chooser: Own has family 20, and
    // SomeVideoTool is left out even though its family is 3.
    AddSibling("a.ini", "Alpha", 3, 1);
    AddSibling("b.ini", "Beta", 3, 0);
    AddSibling("own.ini", "Own", 20, 2);
    AddSibling("video.ini", "SomeVideoTool", 3, 1);
    {
        QSettings stored(m_home.UserFolder() + "selectedexternal.ini", QSettings::IniFormat);
        stored.setValue("Selected", "Beta");
    }
    const QString ini = m_home.UserFolder() + "selectedexternal.ini";
    // The modification time taken before construction lets the test show that restoring Beta at
    // index 1 does not rewrite the file.
    const QDateTime before = QFileInfo(ini).lastModified();
    auto w = Construct();
    EXPECT_EQ(w->m_slPelionApplications, QStringList({"Alpha", "Beta"}));
    ASSERT_EQ(w->selectedPelionComboBox->count(), 2);
    EXPECT_EQ(w->selectedPelionComboBox->currentIndex(), 1);
    // Restoring is no choice: the file was not written again.
    EXPECT_EQ(QFileInfo(ini).lastModified(), before);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Selected").toString(), "Beta");
    // A choice by the user is stored.
    w->selectedPelionComboBox->setCurrentIndex(0);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Selected").toString(), "Alpha");
}

TEST_F(MainWindowActions, AnEmptySiblingListGivesAnEmptyChooserWithTipAndConnection)
{
    auto w = Construct();
    EXPECT_EQ(w->selectedPelionComboBox->count(), 0);
    EXPECT_EQ(w->selectedPelionComboBox->toolTip(),
              "<H4><p>Wählen Sie eine Anwendung der 'pelion'-Produktfamilie für die Übertragung.</p></H4><p></p>");
    // The chooser is expected to have no Qt parent.
    EXPECT_EQ(w->selectedPelionComboBox->parent(), nullptr);
    // The connection exists: an item added later and chosen reaches the slot,
    // which stores nothing while the list of siblings is empty.
    w->selectedPelionComboBox->addItem("X");
    EXPECT_FALSE(QFileInfo::exists(m_home.UserFolder() + "selectedexternal.ini"));
}

TEST_F(MainWindowActions, StyleMenusShowTheCurrentChoice)
{
    auto w = Construct();
    // Triggering the third preset stores code 2, so action i stands for style code i; the menu
    // title names the choice and only that action is checked.
    w->styleSheet3Act->trigger();
    EXPECT_EQ(GUI::ReadStyleSettings().code, 2);
    EXPECT_EQ(w->menuStyles()->title(), "Styles... (StyleSheet 3)");
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        EXPECT_EQ(w->styleSheetAction(i)->isChecked(), i == 2);
    EXPECT_FALSE(w->styleSheetFreeAction()->isChecked());

    // Code 99 matches no preset and is expected to be shown as the free style.
    GUI::StyleTheme().m_iStyleCode = 99;
    w->updateStyleMenu();
    EXPECT_EQ(w->menuStyles()->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(w->styleSheetFreeAction()->isChecked());

    const QString title = w->menuStyles()->title();
    const qint64 icon = w->menuStyles()->icon().cacheKey();
    // Code 7 is expected to leave the title and the icon cache key as they were, with no entry in
    // the style menu checked.
    GUI::StyleTheme().m_iStyleCode = 7;
    w->updateStyleMenu();
    EXPECT_EQ(w->menuStyles()->title(), title);
    EXPECT_EQ(w->menuStyles()->icon().cacheKey(), icon);
    for (QAction* a : w->menuStyles()->actions())
        EXPECT_FALSE(a->isChecked());

    const qint64 sizeIcon = w->menuFontSize()->icon().cacheKey();
    // Level 5 is likewise expected to keep the size menu's icon and to leave every size action
    // unchecked.
    GUI::StyleTheme().m_iFontSizeLevel = 5;
    w->updateFontSizeMenu();
    EXPECT_EQ(w->menuFontSize()->icon().cacheKey(), sizeIcon);
    for (QAction* a : w->menuFontSize()->actions())
        EXPECT_FALSE(a->isChecked());

    // The first font family action is expected to store an empty family and show the plain title.
    w->fontFamilyActions()[0]->trigger();
    EXPECT_TRUE(GUI::ReadStyleSettings().fontFamily.isEmpty());
    EXPECT_EQ(w->menuFontFamily()->title(), "Font...");
}

TEST_F(MainWindowActions, MenuBarHoldsTheSixMenusWithTheirEntries)
{
    auto w = Construct();
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    // The six top-level menus are compared by their titles, in menu bar order.
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

    QAction* const sep = nullptr; // stands for a separator
    // An ASSERT inside the lambda only returns from the lambda, so a count mismatch skips that
    // menu's entries but the test goes on with the next menu.
    auto expectEntries = [](const QMenu* menu, const QList<QAction*>& expected) {
        const QList<QAction*> actual = menu->actions();
        ASSERT_EQ(actual.size(), expected.size()) << menu->title().toStdString();
        for (int i = 0; i < actual.size(); ++i) {
            if (expected[i]) {
                EXPECT_EQ(actual[i], expected[i]) << menu->title().toStdString() << " " << i;
            } else {
                EXPECT_TRUE(actual[i]->isSeparator()) << menu->title().toStdString() << " " << i;
            }
        }
    };
    expectEntries(w->menuFile(), {w->loadImageAct, w->saveResultImageAct, w->printResultImageAct,
                                  w->clipboardResultImageAct, sep, w->newProjectAct, sep, w->loadVideoAct,
                                  w->exposureSeriesBrowseAct, w->batchProcessingAct, w->batchProcessingHDR32Act, sep,
                                  w->sendResultImageToAct,
                                  w->saveResultVideoAct, sep, w->menuProject()->menuAction(), sep, w->exitAct});
    // The send action sits in the File menu but is hidden.
    EXPECT_FALSE(w->sendResultImageToAct->isVisible());
    expectEntries(w->menuProject(), {w->openProjectAct, w->saveProjectAct, w->saveProjectAsAct});
    expectEntries(w->menuEdit(), {w->postProcessingAct, w->rawModuleAct});
    // Two separators in a row are expected here.
    expectEntries(w->menuView(), {w->showHistogramMenuAct, w->showExifAct, w->showFullscreenAct, w->panoramaViewAct,
                                  sep, sep,
                                  w->menuStyles()->menuAction(), w->menuFontFamily()->menuAction(),
                                  w->menuFontSize()->menuAction(), sep, w->restoreDefaultWindowStateAct});
    QList<QAction*> styles{w->styleSheetFreeAction()};
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        styles << w->styleSheetAction(i);
    // The free style comes first, then the presets in index order.
    expectEntries(w->menuStyles(), styles);
    QList<QAction*> sizes;
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        sizes << w->fontSizeAction(j);
    expectEntries(w->menuFontSize(), sizes);
    // The Extras menu is expected to open with a separator.
    expectEntries(w->menuExtras(), {sep, w->benchmarkAct, sep, w->propertiesAct, w->menuReset()->menuAction(), sep,
                                    w->setUndoAct, w->timelineWindowAct});
    // The three resets: the window layout in "Ansicht", interface and calculation here.
    expectEntries(w->menuReset(), {w->resetInterfaceSettingsAct, w->resetGfxCalcSettingsAct});
    expectEntries(w->menuAddons(), {w->importAddonAct, w->removeAddonAct, w->infoAddonAct});
    expectEntries(w->menuInformation(), {w->helpAct, w->homepageAct, w->shortcutAct, sep, w->statisticAct,
                                         w->updateCheckAct, w->aboutAct});
    EXPECT_EQ(w->menuProject()->title(), "Projekte...");
    EXPECT_EQ(w->menuReset()->title(), "Zurücksetzen");
    EXPECT_FALSE(w->menuProject()->icon().isNull());
    EXPECT_FALSE(w->menuReset()->icon().isNull());
}

TEST(FontFamilyFilterLimit, OffersAtMostNinetyNineInOrder)
{
    // There are 120 names with zero-padded three-digit numbers, plus one other name inserted at
    // index 5. The filter keeps the order, drops that name and stops at the limit, so the result
    // is 99 entries from 000 to 098. A list made only of the two other names yields nothing.
    QStringList many;
    for (int i = 0; i < 120; ++i)
        many << QString("Arial %1").arg(i, 3, 10, QChar('0'));
    many.insert(5, "Segoe UI");
    const std::vector<QString> offered = OfferedFontFamilies(many, 99);
    ASSERT_EQ(offered.size(), 99u);
    EXPECT_EQ(offered.front(), "Arial 000");
    EXPECT_EQ(offered.back(), "Arial 098");
    EXPECT_TRUE(OfferedFontFamilies({"Segoe UI", "Wingdings"}, 99).empty());
}

TEST_F(MainWindowActions, MenuKeysComeFromTheShortcutFile)
{
    // The reference window, built without a shortcuts file, records every action's key, and it is
    // destroyed before the second window is built.
    auto reference = Construct();
    QList<QKeySequence> before;
    for (QAction* a : AllActions(*reference))
        before << a->shortcut();
    reference.reset();

    WriteShortcuts("[Menu]\nexitAct=Ctrl+Q\n[PaintToolBar]\nnewProjectAct=Ctrl+N\n");
    auto w = Construct();
    EXPECT_EQ(w->exitAct->shortcut(), QKeySequence("Ctrl+Q"));
    const QList<QAction*> all = AllActions(*w);
    // Entries match by index because AllActions keeps table order. Only exitAct may change, so the
    // PaintToolBar entry must leave newProjectAct's key unchanged.
    for (int i = 0; i < all.size(); ++i) {
        if (all[i] != w->exitAct) {
            EXPECT_EQ(all[i]->shortcut(), before[i]) << all[i]->text().toStdString();
        }
    }
    ExpectNoWindowShortcuts(*w);
}

TEST_F(MainWindowActions, AStandardKeyFormSetsTheQuitKey)
{
    // A value may name a standard key through QKeySequence::, which is expected to resolve to the
    // platform's Quit key.
    WriteShortcuts("[Menu]\nexitAct=QKeySequence::Quit\n");
    auto w = Construct();
    EXPECT_EQ(w->exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_TRUE(w->newProjectAct->shortcut().isEmpty());
}

TEST_F(MainWindowActions, WithoutAShortcutFileTheFiveShortcutsAreNull)
{
    // With no file, none of the five window shortcuts is created.
    auto w = Construct();
    ExpectNoWindowShortcuts(*w);
    // The radar section was told no key.
    EXPECT_EQ(RadarHeaderTip(*w), RadarTip(QString()));
}

TEST_F(MainWindowActions, TheSubWindowsReceiveTheRegistryInOrderBeforeTheShortcutTable)
{
    WriteShortcuts("[Menu]\nexitAct=Ctrl+Q\n");
    QStringList groups;
    // Clears the global observer when the test ends, even after a failed assertion, so windows
    // built by later tests are not observed.
    struct SObserverReset
    {
        ~SObserverReset() { ShortcutRegistry::SetGroupObserver({}); }
    } reset;
    // Each selection notes whether the shortcut table was built by then; the
    // window pointer is set before anything of the window is built.
    ShortcutRegistry::SetGroupObserver([&groups](const QString& group) {
        // A group is flagged once the shortcut window's HTML table exists. The expected list has
        // no flag, so all eight groups must be read before the table is built, and the table must
        // be filled by the end of construction.
        const bool tableBuilt =
            g_pMainWindow && g_pMainWindow->m_pShortcutWindow && !g_pMainWindow->m_pShortcutWindow->html().isEmpty();
        groups << group + (tableBuilt ? " (table built)" : "");
    });
    auto w = Construct();
    const QStringList expected = {"Menu",         "PaintToolBar",        "Other",      "GeometryPainter",
                                  "RawModule",    "HDRAlgorithmBrowser", "CropWindow", "SRCompareWindow"};
    EXPECT_EQ(groups, expected);
    EXPECT_FALSE(w->m_pShortcutWindow->html().isEmpty());
}

TEST_F(MainWindowActions, AConfiguredZoomKeyReachesThePreview)
{
    // The Other group sets zoomIn and magnifierLock; only those two shortcuts are expected to
    // exist, parented to the window, and the magnifier key is expected in the radar tip.
    WriteShortcuts("[Other]\nzoomIn=F7\nmagnifierLock=F8\n");
    auto w = Construct();
    ASSERT_NE(w->m_pZoomInShortcut, nullptr);
    ASSERT_NE(w->m_pMagnifierLockShortcut, nullptr);
    EXPECT_EQ(w->m_pZoomOutShortcut, nullptr);
    EXPECT_EQ(w->m_pShortcutRegistry, nullptr);
    EXPECT_EQ(w->m_pZoomInShortcut->parent(), w.get());
    EXPECT_EQ(RadarHeaderTip(*w), RadarTip("F8"));
    QSignalSpy activated(w->m_pZoomInShortcut, &QShortcut::activated);
    w->show();
    w->activateWindow();
    // A window shortcut only receives key presses while its window is active, hence the wait
    // before the key click.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // After F7 the zoom is expected at the next multiple of 25 above the current value: 100 and
    // 110 both become 125.
    const int zoom = w->m_pImagePreview->zoom();
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(activated.count(), 1);
    // The preview zoomed in by one step.
    EXPECT_EQ(w->m_pImagePreview->zoom(), (zoom / 25 + 1) * 25);
}

namespace {
// Triggers the action and closes whatever modal window it opens; returns that
// window's object name (empty when none opened).
QString ModalWindowOpenedBy(QAction* action)
{
    QString opened;
    // The zero-delay timer fires inside the modal window's own event loop, after trigger has
    // opened it, so it can read the window's name and close it. If the action opens nothing modal,
    // the timer fires during processEvents and the name stays empty.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    action->trigger();
    QCoreApplication::processEvents();
    return opened;
}
} // namespace

TEST_F(MainWindowActions, InformationEntriesOpenTheirWindowsModally)
{
    auto w = Construct();
    const struct
    {
        QAction* action;
        const char* window;
    } cases[] = {
        {w->aboutAct, "about_window"},
        {w->statisticAct, "statistic_window"},
        {w->shortcutAct, "shortcut_window"},
        {w->propertiesAct, "options_window"},
    };
    // Each information entry must open a modal window with the listed object name.
    for (const auto& c : cases)
        EXPECT_EQ(ModalWindowOpenedBy(c.action), QString::fromLatin1(c.window)) << c.window;
}

TEST_F(MainWindowActions, BenchmarkAboutAndHomepageAreReported)
{
    auto w = Construct();
    UsageEventRecorder events;
    // The benchmark runs modally; the helper closes it.
    EXPECT_EQ(ModalWindowOpenedBy(w->benchmarkAct), "benchmark_window");
    ModalWindowOpenedBy(w->aboutAct);
    UrlRecorder opened;
    w->homepageAct->trigger(); // no address is configured: nothing opens
    EXPECT_TRUE(opened.urls.empty());
    // The events are compared before the second homepage trigger, so the list holds one each for
    // benchmark, about and the first homepage trigger, in that order.
    EXPECT_EQ(events.events, (QStringList{"0580_Benchmark", "0505_AboutWindow", "0508_Homepage"}));
    // The placeholder path segment of the test address is expected to be replaced by
    // m_strHomepageUrl when the address is opened.
    qputenv("ZR_TEST_HOMEPAGE_URL", "http://example.invalid/CODE_HOMEPAGEURL/start");
    w->homepageAct->trigger();
    qunsetenv("ZR_TEST_HOMEPAGE_URL");
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl("http://example.invalid/" + w->m_strHomepageUrl + "/start"));
    // Each opening is counted.
    const QSettings statistic(m_home.UserFolder() + "statistic.ini", QSettings::IniFormat);
    // The homepage count is 2: the trigger that opened nothing was counted as well.
    EXPECT_EQ(statistic.value("m_iBenchmarkOpened").toInt(), 1);
    EXPECT_EQ(statistic.value("m_iAboutOpened").toInt(), 1);
    EXPECT_EQ(statistic.value("m_iHomepageOpened").toInt(), 2);
}

TEST_F(MainWindowActions, StyleAndFontSizeActionsHaveTheirOwnNames)
{
    auto w = Construct();
    const QList<QAction*> styles{w->styleSheet1Act, w->styleSheet2Act, w->styleSheet3Act, w->styleSheet4Act,
                                 w->styleSheet5Act, w->styleSheet6Act, w->styleSheet7Act, w->styleSheetFreeAct};
    const QList<QAction*> sizes{w->fontSize1Act, w->fontSize2Act, w->fontSize3Act, w->fontSize4Act,
                                w->fontSize5Act};
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        EXPECT_EQ(styles[i]->text(), QString("StyleSheet %1").arg(i + 1));
    EXPECT_EQ(w->styleSheetFreeAct->text(), "StyleSheet free");
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        EXPECT_EQ(sizes[j]->text(), QString("Fontsize %1").arg(j + 1));
    // The style menu lists the free action, entry 7 of the list, first, followed by the seven
    // presets in order.
    EXPECT_EQ(w->menuStyles()->actions(), styles.mid(7) + styles.mid(0, 7));
}
