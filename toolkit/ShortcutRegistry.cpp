/*
 * Turns the shortcut texts of an INI file, kept under keys "group/command", into key sequences,
 * and remembers each non-empty sequence it hands out under its group and command. A lookup reads
 * only the group last passed to setGroup, so setGroup has to come first. sequenceOfText chooses
 * between the "QKeySequence::" standard names, the "Qt::" key names and plain portable text.
 * Groups and entries are held through unique_ptr, so the pointers that findGroup and findEntry
 * return keep their address as more are added, until clear or the destructor runs. One observer,
 * shared by every registry, hears each group selection.
 */
#include "ShortcutRegistry.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// A text that starts with this prefix names a standard binding, and the modifier type is ignored
// for it.
const QString kStandardPrefix = QStringLiteral("QKeySequence::");
const QString kKeyPrefix = QStringLiteral("Qt::");

struct SStandardName
{
    const char* name;
    QKeySequence::StandardKey key;
};

// The names of the "QKeySequence::" form, in the order of their numbers 1 to 65.
constexpr SStandardName kStandardNames[] = {
    {"HelpContents", QKeySequence::HelpContents},
    {"WhatsThis", QKeySequence::WhatsThis},
    {"Open", QKeySequence::Open},
    {"Close", QKeySequence::Close},
    {"Save", QKeySequence::Save},
    {"New", QKeySequence::New},
    {"Delete", QKeySequence::Delete},
    {"Cut", QKeySequence::Cut},
    {"Copy", QKeySequence::Copy},
    {"Paste", QKeySequence::Paste},
    {"Undo", QKeySequence::Undo},
    {"Redo", QKeySequence::Redo},
    {"Back", QKeySequence::Back},
    {"Forward", QKeySequence::Forward},
    {"Refresh", QKeySequence::Refresh},
    {"ZoomIn", QKeySequence::ZoomIn},
    {"ZoomOut", QKeySequence::ZoomOut},
    {"Print", QKeySequence::Print},
    {"AddTab", QKeySequence::AddTab},
    {"NextChild", QKeySequence::NextChild},
    {"PreviousChild", QKeySequence::PreviousChild},
    {"Find", QKeySequence::Find},
    {"FindNext", QKeySequence::FindNext},
    {"FindPrevious", QKeySequence::FindPrevious},
    {"Replace", QKeySequence::Replace},
    {"SelectAll", QKeySequence::SelectAll},
    {"Bold", QKeySequence::Bold},
    {"Italic", QKeySequence::Italic},
    {"Underline", QKeySequence::Underline},
    {"MoveToNextChar", QKeySequence::MoveToNextChar},
    {"MoveToPreviousChar", QKeySequence::MoveToPreviousChar},
    {"MoveToNextWord", QKeySequence::MoveToNextWord},
    {"MoveToPreviousWord", QKeySequence::MoveToPreviousWord},
    {"MoveToNextLine", QKeySequence::MoveToNextLine},
    {"MoveToPreviousLine", QKeySequence::MoveToPreviousLine},
    {"MoveToNextPage", QKeySequence::MoveToNextPage},
    {"MoveToPreviousPage", QKeySequence::MoveToPreviousPage},
    {"MoveToStartOfLine", QKeySequence::MoveToStartOfLine},
    {"MoveToEndOfLine", QKeySequence::MoveToEndOfLine},
    {"MoveToStartOfBlock", QKeySequence::MoveToStartOfBlock},
    {"MoveToEndOfBlock", QKeySequence::MoveToEndOfBlock},
    {"MoveToStartOfDocument", QKeySequence::MoveToStartOfDocument},
    {"MoveToEndOfDocument", QKeySequence::MoveToEndOfDocument},
    {"SelectNextChar", QKeySequence::SelectNextChar},
    {"SelectPreviousChar", QKeySequence::SelectPreviousChar},
    {"SelectNextWord", QKeySequence::SelectNextWord},
    {"SelectPreviousWord", QKeySequence::SelectPreviousWord},
    {"SelectNextLine", QKeySequence::SelectNextLine},
    {"SelectPreviousLine", QKeySequence::SelectPreviousLine},
    {"SelectNextPage", QKeySequence::SelectNextPage},
    {"SelectPreviousPage", QKeySequence::SelectPreviousPage},
    {"SelectStartOfLine", QKeySequence::SelectStartOfLine},
    {"SelectEndOfLine", QKeySequence::SelectEndOfLine},
    {"SelectStartOfBlock", QKeySequence::SelectStartOfBlock},
    {"SelectEndOfBlock", QKeySequence::SelectEndOfBlock},
    {"SelectStartOfDocument", QKeySequence::SelectStartOfDocument},
    {"SelectEndOfDocument", QKeySequence::SelectEndOfDocument},
    {"DeleteStartOfWord", QKeySequence::DeleteStartOfWord},
    {"DeleteEndOfWord", QKeySequence::DeleteEndOfWord},
    {"DeleteEndOfLine", QKeySequence::DeleteEndOfLine},
    {"InsertParagraphSeparator", QKeySequence::InsertParagraphSeparator},
    {"InsertLineSeparator", QKeySequence::InsertLineSeparator},
    {"SaveAs", QKeySequence::SaveAs},
    {"Preferences", QKeySequence::Preferences},
    {"Quit", QKeySequence::Quit},
};
// Fails the build when a row is added or dropped, which keeps the table at the 65 names the header
// promises.
static_assert(std::size(kStandardNames) == 65);

struct SKeyName
{
    const char* name;
    Qt::Key key;
};

// The keys of the "Qt::" form.
constexpr SKeyName kKeyNames[] = {
    {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

// Maps the EModifierType values to Qt modifiers; any other number, say 3, adds no modifier.
Qt::KeyboardModifier modifierOfType(int modifierType)
{
    switch (modifierType) {
    case ShortcutRegistry::ModifierShift:
        return Qt::ShiftModifier;
    case ShortcutRegistry::ModifierCtrl:
        return Qt::ControlModifier;
    default:
        return Qt::NoModifier;
    }
}

// A text the parser does not understand comes back as a sequence holding
// Qt::Key_unknown: no key press triggers it, so it counts as no shortcut.
QKeySequence withoutUnknownKeys(const QKeySequence& sequence)
{
    // Checks each key of the sequence; one unknown key anywhere empties the whole sequence.
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown)
            return QKeySequence();
    return sequence;
}

// Picks the form by prefix: "QKeySequence::Copy" becomes the platform's Copy binding,
// "Qt::Key_Left" with ModifierShift becomes Shift+Left, and anything else is parsed as portable
// text.
QKeySequence sequenceOfText(const QString& text, int modifierType)
{
    if (text.startsWith(kStandardPrefix))
        return QKeySequence(ShortcutRegistry::standardKeyByName(text.mid(kStandardPrefix.size())));

    const Qt::KeyboardModifier modifier = modifierOfType(modifierType);
    if (text.startsWith(kKeyPrefix)) {
        // A name outside the key table yields no sequence at all: a bare
        // modifier would be listed as a shortcut that no key press triggers.
        const int key = ShortcutRegistry::keyByName(text.mid(kKeyPrefix.size()));
        if (key == 0)
            return QKeySequence();
        return QKeySequence(QKeyCombination(modifier, Qt::Key(key)));
    }

    // For any modifier type other than none, the modifier's own portable text is put in front of
    // the configured text, so ModifierCtrl with "F5" parses as Ctrl held with F5; a text that
    // already names modifiers keeps them and gains this one.
    QString portable = text;
    if (modifier != Qt::NoModifier)
        portable = QString("%1%2").arg(QKeySequence(QKeyCombination(modifier, Qt::Key(0))).toString(
                                           QKeySequence::PortableText),
                                       text);
    return withoutUnknownKeys(QKeySequence::fromString(portable, QKeySequence::PortableText));
}
} // namespace

// The settings object lives as long as the registry; a file that does not exist just has no keys,
// so every lookup yields the empty sequence.
ShortcutRegistry::ShortcutRegistry(const QString& filePath)
    : m_pSettings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

ShortcutRegistry::~ShortcutRegistry()
{
    clear();
}

namespace {
// A function-local static: one observer for the whole process, made on first use, whichever
// registry sets or reads it.
ShortcutRegistry::GroupObserver& ShortcutGroupObserver()
{
    static ShortcutRegistry::GroupObserver observer;
    return observer;
}
} // namespace

void ShortcutRegistry::SetGroupObserver(GroupObserver observer)
{
    ShortcutGroupObserver() = std::move(observer);
}

// The group is stored before the observer runs, and the observer runs on every call, even when the
// same group is chosen twice.
void ShortcutRegistry::setGroup(const QString& group)
{
    m_strGroup = group;
    if (ShortcutGroupObserver())
        ShortcutGroupObserver()(group);
}

QKeySequence ShortcutRegistry::keySequence(const QString& command, int modifierType)
{
    // Without a group no settings key can be formed, so nothing is read or recorded.
    if (m_strGroup.isEmpty() || !m_pSettings)
        return QKeySequence();
    const QString key = QString("%1/%2").arg(m_strGroup, command);
    if (!m_pSettings->contains(key))
        return QKeySequence();
    // A value with a comma reads back as a list; it stands for one text.
    const QString text = m_pSettings->value(key).toStringList().join(',');
    // A key that is present but empty counts as unconfigured, just like a missing one.
    if (text.isEmpty())
        return QKeySequence();
    const QKeySequence sequence = sequenceOfText(text, modifierType);
    // Recording happens on every lookup, so a sequence fetched directly, without createShortcut,
    // is listed too; record itself drops an empty result.
    record(command, sequence);
    return sequence;
}

QShortcut* ShortcutRegistry::createShortcut(QWidget* parent, const QString& command, int modifierType)
{
    const QKeySequence sequence = keySequence(command, modifierType);
    if (sequence.isEmpty())
        return nullptr;
    return new QShortcut(sequence, parent, nullptr, nullptr, Qt::WindowShortcut);
}

// Files the sequence under the current group, creating the group and then the command's entry on
// first use; an empty group, command or sequence is dropped. Recording the same sequence twice for
// one command keeps a single copy, while a second, different sequence is appended after it.
void ShortcutRegistry::record(const QString& command, const QKeySequence& sequence)
{
    if (m_strGroup.isEmpty() || command.isEmpty() || sequence.isEmpty())
        return;
    SShortcutGroup* group = findGroup(m_strGroup);
    if (!group) {
        m_groups.push_back(std::make_unique<SShortcutGroup>());
        group = m_groups.back().get();
        group->name = m_strGroup;
    }
    SShortcutEntry* entry = findEntry(group, command);
    if (!entry) {
        group->entries.push_back(std::make_unique<SShortcutEntry>());
        entry = group->entries.back().get();
        entry->name = command;
    }
    if (std::find(entry->sequences.begin(), entry->sequences.end(), sequence) == entry->sequences.end())
        entry->sequences.push_back(sequence);
}

// An unknown group gives a null group, which findEntry turns into a null entry, so the count is 0.
int ShortcutRegistry::sequenceCount(const QString& group, const QString& command) const
{
    const SShortcutEntry* entry = findEntry(findGroup(group), command);
    return entry ? int(entry->sequences.size()) : 0;
}

QKeySequence ShortcutRegistry::recordedSequence(const QString& group, const QString& command, int index) const
{
    const SShortcutEntry* entry = findEntry(findGroup(group), command);
    if (!entry || index < 0 || index >= int(entry->sequences.size()))
        return QKeySequence();
    return entry->sequences[size_t(index)];
}

// A linear search by exact name; even a const registry hands out a mutable group.
SShortcutGroup* ShortcutRegistry::findGroup(const QString& group) const
{
    for (const auto& candidate : m_groups)
        if (candidate->name == group)
            return candidate.get();
    return nullptr;
}

// Accepts a null group, so findEntry(findGroup(...)) can be chained without a check in between.
SShortcutEntry* ShortcutRegistry::findEntry(const SShortcutGroup* group, const QString& command)
{
    if (!group)
        return nullptr;
    for (const auto& candidate : group->entries)
        if (candidate->name == command)
            return candidate.get();
    return nullptr;
}

// A case-sensitive exact match against the table: "Copy" is found, while "copy" gives UnknownKey.
QKeySequence::StandardKey ShortcutRegistry::standardKeyByName(const QString& name)
{
    for (const SStandardName& entry : kStandardNames)
        if (name == QLatin1String(entry.name))
            return entry.key;
    return QKeySequence::UnknownKey;
}

int ShortcutRegistry::keyByName(const QString& name)
{
    for (const SKeyName& entry : kKeyNames)
        if (name == QLatin1String(entry.name))
            return entry.key;
    // None of the table's keys has the value 0, so 0 cannot be mistaken for a found key.
    return 0;
}

void ShortcutRegistry::clear()
{
    // Destroys every group and entry; any pointer obtained from findGroup or findEntry dangles
    // afterwards.
    m_groups.clear();
}
