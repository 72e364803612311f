/*
 * Checks ShortcutRegistry against a small INI file that is written to a temporary folder before
 * each test. A value can take three forms. "QKeySequence::Name" picks a standard binding.
 * "Qt::Key_X" looks the key up in the registry's key table. Any other text is parsed as a key
 * sequence. For the last two forms, the integer type adds a modifier: 1 adds Shift, 2 adds Ctrl,
 * and 0 or an unknown type adds none. setGroup must come before lookups. Each non-empty result is
 * recorded once per group and command, in order of first use, and can be read back through
 * findGroup, findEntry, sequenceCount and recordedSequence.
 */
#include "toolkit/ShortcutRegistry.h"

#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Gives each value form a working entry and a broken one, spread over two groups, so a single file
// drives every lookup case below.
const char kTestFile[] = "[Menu]\n"
                         "saveProjectAct=QKeySequence::Save\n"
                         "showFullscreenAct=F11\n"
                         "emptyAct=\n"
                         "unknownStandardAct=QKeySequence::NoSuchBinding\n"
                         "garbledAct=Ctrl+Foo\n"
                         "plainGarbledAct=Foo\n"
                         "commaAct=Ctrl+,\n"
                         "[CropWindow]\n"
                         "moveLeft=Qt::Key_Left\n"
                         "moveHome=Qt::Key_Home\n";

// SetUp writes and closes the file before building the registry, so whatever the registry reads
// sees the full contents; QTemporaryDir removes the folder when the fixture goes away.
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_dir.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTestFile);
        file.close();
        m_registry = std::make_unique<ShortcutRegistry>(path());
    }
    QString path() const { return m_dir.path() + "/shortcuts.ini"; }

    QTemporaryDir m_dir;
    std::unique_ptr<ShortcutRegistry> m_registry;
};

// Builds a one-chord sequence from modifiers and a key, the form the registry's type-modified
// results are compared against.
QKeySequence Keys(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    return QKeySequence(QKeyCombination(modifiers, key));
}
} // namespace

TEST_F(Registry, LookupOfTheThreeForms)
{
    // Each row pairs a group, command and type with the expected sequence; an empty QKeySequence
    // means the lookup must fail.
    const struct
    {
        const char* group;
        const char* command;
        int type;
        QKeySequence expected;
    } cases[] = {
        {"Menu", "saveProjectAct", 0, QKeySequence(QKeySequence::Save)},
        {"Menu", "saveProjectAct", 1, QKeySequence(QKeySequence::Save)},
        {"CropWindow", "moveLeft", 0, Keys(Qt::NoModifier, Qt::Key_Left)},
        {"CropWindow", "moveLeft", 1, Keys(Qt::ShiftModifier, Qt::Key_Left)},
        {"CropWindow", "moveLeft", 2, Keys(Qt::ControlModifier, Qt::Key_Left)},
        {"CropWindow", "moveLeft", 7, Keys(Qt::NoModifier, Qt::Key_Left)},
        {"Menu", "showFullscreenAct", 0, Keys(Qt::NoModifier, Qt::Key_F11)},
        {"Menu", "showFullscreenAct", 1, Keys(Qt::ShiftModifier, Qt::Key_F11)},
        {"Menu", "showFullscreenAct", 2, Keys(Qt::ControlModifier, Qt::Key_F11)},
        {"Menu", "commaAct", 0, Keys(Qt::ControlModifier, Qt::Key_Comma)},
        // A key name outside the key table: no bare modifier either.
        {"CropWindow", "moveHome", 0, QKeySequence()},
        {"CropWindow", "moveHome", 1, QKeySequence()},
        {"CropWindow", "moveHome", 2, QKeySequence()},
        {"Menu", "unknownStandardAct", 0, QKeySequence()},
        {"Menu", "garbledAct", 0, QKeySequence()},
        {"Menu", "plainGarbledAct", 0, QKeySequence()},
        {"Menu", "plainGarbledAct", 2, QKeySequence()},
        {"Menu", "emptyAct", 0, QKeySequence()},
        {"Menu", "missingAct", 0, QKeySequence()},
        {"NoSuchGroup", "moveLeft", 0, QKeySequence()},
    };
    // Without a platform binding for Save, both Save rows would compare an empty result with an
    // empty expectation and pass without testing anything.
    ASSERT_FALSE(QKeySequence(QKeySequence::Save).isEmpty());
    for (const auto& c : cases) {
        // The group is set before every lookup because keySequence reads only the group selected
        // last.
        m_registry->setGroup(c.group);
        EXPECT_EQ(m_registry->keySequence(c.command, c.type), c.expected) << c.group << "/" << c.command << " " << c.type;
    }
    // Empty results leave no trace.
    for (const char* command : {"moveHome"})
        EXPECT_EQ(m_registry->sequenceCount("CropWindow", command), 0) << command;
    // Failed lookups record nothing, so their commands have no entries even after being asked for.
    for (const char* command : {"unknownStandardAct", "garbledAct", "plainGarbledAct", "emptyAct", "missingAct"})
        EXPECT_EQ(m_registry->sequenceCount("Menu", command), 0) << command;
    // A group is only created once something is recorded in it, so an unknown group stays absent.
    EXPECT_EQ(m_registry->findGroup("NoSuchGroup"), nullptr);
}

TEST_F(Registry, RecordsEachSequenceOnceInOrderOfFirstUse)
{
    m_registry->setGroup("CropWindow");
    // Types 0, 1, 2, 0, 2 give three distinct sequences; the repeated 0 and 2 add nothing, which
    // makes the count 3 with indices in first-use order.
    for (int type : {0, 1, 2, 0, 2})
        m_registry->keySequence("moveLeft", type);
    ASSERT_EQ(m_registry->sequenceCount("CropWindow", "moveLeft"), 3);
    EXPECT_EQ(m_registry->recordedSequence("CropWindow", "moveLeft", 0), Keys(Qt::NoModifier, Qt::Key_Left));
    EXPECT_EQ(m_registry->recordedSequence("CropWindow", "moveLeft", 1), Keys(Qt::ShiftModifier, Qt::Key_Left));
    EXPECT_EQ(m_registry->recordedSequence("CropWindow", "moveLeft", 2), Keys(Qt::ControlModifier, Qt::Key_Left));
    // Indices below zero or past the count read as an empty sequence rather than failing.
    EXPECT_EQ(m_registry->recordedSequence("CropWindow", "moveLeft", -1), QKeySequence());
    EXPECT_EQ(m_registry->recordedSequence("CropWindow", "moveLeft", 3), QKeySequence());
    // Records are kept per group, so the same command name in another group has none.
    EXPECT_EQ(m_registry->recordedSequence("Menu", "moveLeft", 0), QKeySequence());

    m_registry->setGroup("Menu");
    m_registry->keySequence("saveProjectAct", 0);
    m_registry->keySequence("saveProjectAct", 0);
    EXPECT_EQ(m_registry->sequenceCount("Menu", "saveProjectAct"), 1);

    // findGroup hands out a pointer into the registry, and findEntry is static so it can search
    // any group, including a null one.
    const SShortcutGroup* crop = m_registry->findGroup("CropWindow");
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->name, "CropWindow");
    ASSERT_NE(ShortcutRegistry::findEntry(crop, "moveLeft"), nullptr);
    // Names are compared exactly, case included.
    EXPECT_EQ(ShortcutRegistry::findEntry(crop, "moveleft"), nullptr);
    EXPECT_EQ(m_registry->findGroup("cropwindow"), nullptr);
    EXPECT_EQ(ShortcutRegistry::findEntry(nullptr, "moveLeft"), nullptr);

    // clear drops every group, so earlier pointers from findGroup must not be used after it.
    m_registry->clear();
    EXPECT_EQ(m_registry->findGroup("CropWindow"), nullptr);
    EXPECT_EQ(m_registry->sequenceCount("Menu", "saveProjectAct"), 0);
}

// Before any setGroup call, lookups return empty and record stores nothing, and no group with an
// empty name is created.
TEST_F(Registry, NothingBeforeAGroupIsSelected)
{
    EXPECT_EQ(m_registry->keySequence("saveProjectAct", 0), QKeySequence());
    m_registry->record("saveProjectAct", Keys(Qt::ControlModifier, Qt::Key_S));
    EXPECT_EQ(m_registry->findGroup(""), nullptr);
    EXPECT_EQ(m_registry->sequenceCount("", "saveProjectAct"), 0);
    EXPECT_EQ(m_registry->sequenceCount("Menu", "saveProjectAct"), 0);
}

TEST_F(Registry, RecordIgnoresEmptyCommandsAndSequences)
{
    m_registry->setGroup("Menu");
    m_registry->record("", Keys(Qt::ControlModifier, Qt::Key_S));
    m_registry->record("someAct", QKeySequence());
    EXPECT_EQ(m_registry->findGroup("Menu"), nullptr);
    m_registry->record("someAct", Keys(Qt::ControlModifier, Qt::Key_S));
    EXPECT_EQ(m_registry->sequenceCount("Menu", "someAct"), 1);
}

// createShortcut returns null when the command has no value or its sequence comes out empty.
// Otherwise it returns a QShortcut parented to the widget, with window context and the typed
// sequence, and records that sequence once.
TEST_F(Registry, CreateShortcutOnlyForConfiguredCommands)
{
    QWidget window;
    m_registry->setGroup("CropWindow");
    EXPECT_EQ(m_registry->createShortcut(&window, "moveRight", 0), nullptr);
    EXPECT_EQ(m_registry->createShortcut(&window, "moveHome", 1), nullptr);
    QShortcut* shortcut = m_registry->createShortcut(&window, "moveLeft", 1);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &window);
    EXPECT_EQ(shortcut->key(), Keys(Qt::ShiftModifier, Qt::Key_Left));
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(m_registry->sequenceCount("CropWindow", "moveLeft"), 1);
    // Exactly one child shortcut shows that the two failed calls left no QShortcut behind.
    EXPECT_EQ(window.findChildren<QShortcut*>().size(), 1);
}

// The path points into a folder that does not exist, so no file can be read; every lookup and
// createShortcut then comes back empty or null, and no group appears.
TEST(RegistryFile, MissingFileGivesNothing)
{
    EnsureQtApp();
    QTemporaryDir dir;
    ShortcutRegistry registry(dir.path() + "/settings/shortcuts.ini");
    QWidget window;
    for (const char* group : {"Menu", "CropWindow"}) {
        registry.setGroup(group);
        for (int type : {0, 1, 2}) {
            EXPECT_EQ(registry.keySequence("saveProjectAct", type), QKeySequence());
            EXPECT_EQ(registry.keySequence("moveLeft", type), QKeySequence());
            EXPECT_EQ(registry.createShortcut(&window, "moveLeft", type), nullptr);
        }
    }
    EXPECT_EQ(registry.findGroup("Menu"), nullptr);
    EXPECT_EQ(registry.findGroup("CropWindow"), nullptr);
}

// standardKeyByName maps each name to its position plus one, which follows the order of
// QKeySequence::StandardKey from HelpContents to Quit.
TEST(RegistryNames, StandardBindingsInTheirOrder)
{
    const char* names[] = {
        "HelpContents", "WhatsThis", "Open", "Close", "Save", "New", "Delete", "Cut", "Copy", "Paste", "Undo",
        "Redo", "Back", "Forward", "Refresh", "ZoomIn", "ZoomOut", "Print", "AddTab", "NextChild", "PreviousChild",
        "Find", "FindNext", "FindPrevious", "Replace", "SelectAll", "Bold", "Italic", "Underline", "MoveToNextChar",
        "MoveToPreviousChar", "MoveToNextWord", "MoveToPreviousWord", "MoveToNextLine", "MoveToPreviousLine",
        "MoveToNextPage", "MoveToPreviousPage", "MoveToStartOfLine", "MoveToEndOfLine", "MoveToStartOfBlock",
        "MoveToEndOfBlock", "MoveToStartOfDocument", "MoveToEndOfDocument", "SelectNextChar", "SelectPreviousChar",
        "SelectNextWord", "SelectPreviousWord", "SelectNextLine", "SelectPreviousLine", "SelectNextPage",
        "SelectPreviousPage", "SelectStartOfLine", "SelectEndOfLine", "SelectStartOfBlock", "SelectEndOfBlock",
        "SelectStartOfDocument", "SelectEndOfDocument", "DeleteStartOfWord", "DeleteEndOfWord", "DeleteEndOfLine",
        "InsertParagraphSeparator", "InsertLineSeparator", "SaveAs", "Preferences", "Quit"};
    ASSERT_EQ(std::size(names), 65u);
    for (int i = 0; i < 65; ++i)
        EXPECT_EQ(ShortcutRegistry::standardKeyByName(names[i]), i + 1) << names[i];
    // Matching is exact and case-sensitive, the "QKeySequence::" prefix is not accepted here, and
    // FullScreen and Cancel, though standard keys in Qt, are outside the table.
    for (const char* unknown : {"", "save", "FullScreen", "Cancel", "QKeySequence::Save", "UnknownKey"})
        EXPECT_EQ(ShortcutRegistry::standardKeyByName(unknown), QKeySequence::UnknownKey) << unknown;
}

// keyByName knows only the eight names listed first and returns 0 for all others, which is why
// "Qt::Key_Home" in the test file gives an empty sequence.
TEST(RegistryNames, KeyTable)
{
    const struct
    {
        const char* name;
        int key;
    } cases[] = {{"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
                 {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
                 {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}, {"Key_Home", 0},
                 {"Key_Return", 0},            {"key_left", 0},              {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutRegistry::keyByName(c.name), c.key) << c.name;
}
