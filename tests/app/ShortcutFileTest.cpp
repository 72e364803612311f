// The files the program ships: the factory shortcuts beside the program and
// the key names of the shipped translations as the shortcut page shows them.
#include "app/HDRShortcutWindow.h"
#include "toolkit/ShortcutRegistry.h"

#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/BuildPaths.h"

#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <vector>


namespace {
// One group of commands read by one window; each command is looked up once for every modifier type
// in types.
struct SCommands
{
    // Sequences must be unique per window, not per group, so groups sharing a window are checked
    // against each other.
    const char* window; // groups of one window share their combinations
    const char* group;
    std::vector<const char*> commands;
    std::vector<int> types;
};

// Every group and command the windows read, with the modifier types they use.
const std::vector<SCommands> kCommands = {
    {"main window", "Menu",
     {"helpAct", "loadImageAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "saveResultImageAct",
      "sendResultImageToAct", "loadVideoAct", "saveResultVideoAct", "setUndoAct", "timelineWindowAct", "exitAct",
      "postProcessingAct", "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct", "aboutAct", "showExifAct",
      "showHistogramMenuAct", "showFullscreenAct"},
     {0}},
    {"main window", "Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}, {0}},
    {"algorithm browser", "HDRAlgorithmBrowser",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"},
     {0}},
    {"crop window", "CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}, {0, 1, 2}},
    {"geometry painter", "GeometryPainter", {"moveLeft", "moveRight", "moveUp", "moveDown"}, {0, 1, 2}},
    {"geometry painter", "GeometryPainter",
     {"deleteSelected", "selectPrevious", "selectNext", "displayNone", "displaySelected", "displayAll"},
     {0}},
    {"RAW development", "RawModule", {"zoomIn", "zoomOut"}, {0}},
    {"super-resolution comparison", "SRCompareWindow", {"toggleZoom"}, {0}},
};

// The shortcut file shipped in the application folder.
QString ShippedFile()
{
    return QString(build_paths::appFolder) + "/settings/shortcuts.ini";
}
} // namespace

TEST(ShippedShortcuts, EveryCommandHasItsOwnCombination)
{
    EnsureQtApp();
    ASSERT_TRUE(QFileInfo::exists(ShippedFile())) << ShippedFile().toStdString();
    ShortcutRegistry registry(ShippedFile());
    // Keyed by window, so the two GeometryPainter groups and the two main window groups may not
    // share a combination, while zoomIn may repeat across different windows.
    std::map<QString, std::map<QKeySequence, QString>> used; // window -> sequence -> command
    for (const SCommands& group : kCommands) {
        registry.setGroup(group.group);
        for (const char* command : group.commands) {
            for (int type : group.types) {
                const QString name = QString("%1/%2 (type %3)").arg(group.group, command).arg(type);
                const QKeySequence sequence = registry.keySequence(command, type);
                EXPECT_FALSE(sequence.isEmpty()) << name.toStdString();
                // An empty sequence is already reported, and it is skipped so that it cannot count
                // as a clash.
                if (sequence.isEmpty())
                    continue;
                auto& window = used[group.window];
                // emplace keeps the first owner on a clash, so the failure names both commands,
                // for example a CropWindow moveRight type 0 that repeats moveLeft type 1.
                const auto [it, inserted] = window.emplace(sequence, name);
                EXPECT_TRUE(inserted) << name.toStdString() << " repeats "
                                      << sequence.toString().toStdString() << " of " << it->second.toStdString();
            }
        }
    }
}

namespace {
struct SLanguage
{
    const char* locale;
    // Shift+Left, Alt+Enter, Ctrl+PgDown, Del, Home, End, Space
    std::vector<const char*> shown;
};

void PrintTo(const SLanguage& language, std::ostream* os)
{
    *os << language.locale;
}

// Portable forms in the order of each language's shown texts; the size check below keeps the two
// lists in step.
const char* const kCombinations[] = {"Shift+Left", "Alt+Enter", "Ctrl+PgDown", "Del", "Home", "End", "Space"};

// Each marker's translation must come out as it is: a translation that holds
// a word a later replacement looks for would be rewritten again.
const struct
{
    // Portable form passed to sequenceText.
    const char* portable;
    // Translation keys whose texts, joined by single spaces, must make up the shown text.
    std::vector<const char*> keys;
} kMarkerCases[] = {
    {"Ctrl+PgUp", {"KEY_Ctrl", "KEY_PgU"}}, {"Ctrl+PgDown", {"KEY_Ctrl", "KEY_PgD"}},
    {"Shift+Up", {"KEY_Shift", "KEY_Up"}},  {"Alt+Down", {"KEY_Alt", "KEY_Down"}},
    {"Shift+Left", {"KEY_Shift", "KEY_Left"}}, {"Alt+Right", {"KEY_Alt", "KEY_Right"}},
    {"Ctrl+Del", {"KEY_Ctrl", "KEY_Del"}},  {"Shift+Space", {"KEY_Shift", "KEY_Space"}},
    {"Alt+Enter", {"KEY_Alt", "KEY_Enter"}}, {"Ctrl+Home", {"KEY_Ctrl", "KEY_Home"}},
    {"Shift+End", {"KEY_Shift", "KEY_End"}},
};

class ShippedKeyNames : public ::testing::TestWithParam<SLanguage>
{
};
} // namespace

TEST_P(ShippedKeyNames, CombinationsReadAsExpected)
{
    EnsureQtApp();
    const SLanguage& language = GetParam();
    QTranslator translator;
    // A language without a shipped file is skipped rather than failed.
    if (!translator.load(QString("translation_") + language.locale, QString(build_paths::appFolder) + "/translations"))
        GTEST_SKIP() << "no shipped translation " << language.locale << " in " << build_paths::appFolder << "/translations";
    // Installed so that sequenceText translates through it, and removed at the end so later tests
    // run untranslated.
    QCoreApplication::installTranslator(&translator);

    ASSERT_EQ(std::size(kCombinations), language.shown.size());
    for (size_t i = 0; i < language.shown.size(); ++i)
        EXPECT_EQ(HDRShortcutWindow::sequenceText(kCombinations[i]), QString::fromUtf8(language.shown[i]))
            << language.locale << " " << kCombinations[i];

    for (const auto& c : kMarkerCases) {
        QStringList expected;
        for (const char* key : c.keys) {
            // The expectation is built from the same translator, so the check holds for any
            // language without listing its words.
            const QString text = translator.translate("HDRShortcutWindow", key);
            EXPECT_FALSE(text.isEmpty()) << language.locale << " has no entry for " << key;
            expected << text;
        }
        // For en_GB, Ctrl+PgDown must come out as "Ctrl Page Down", the same text the first loop
        // expects.
        EXPECT_EQ(HDRShortcutWindow::sequenceText(c.portable), expected.join(' '))
            << language.locale << " " << c.portable;
    }
    QCoreApplication::removeTranslator(&translator);
}

// Each case is named by its locale, so a failure shows the language.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedKeyNames,
                         ::testing::Values(SLanguage{"en_GB",
                                                     {"Shift Left", "Alt Enter", "Ctrl Page Down", "Delete", "Home",
                                                      "End", "Space"}},
                                           SLanguage{"de_DE",
                                                     {"Hochstelltaste Pfeil links", "Alt Eingabe",
                                                      "Strg Bild runter", "Entf", "Pos1", "Ende", "Leertaste"}}),
                         [](const auto& info) { return std::string(info.param.locale); });
