#pragma once
// Keyboard shortcuts come from the factory file settings/shortcuts.ini beside
// the program, one key "<group>/<command>" per window area and command. The
// registry turns the configured texts into key sequences and records every
// sequence it handed out, so the shortcut overview lists exactly the
// shortcuts in force. It lives only while the windows create their shortcuts.
#include <QKeySequence>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSettings;
class QShortcut;
class QWidget;

struct SShortcutEntry
{
    QString name;
    // Each sequence at most once, in order of first use.
    std::vector<QKeySequence> sequences;
};

struct SShortcutGroup
{
    QString name;
    std::vector<std::unique_ptr<SShortcutEntry>> entries;
};

class ShortcutRegistry
{
public:
    // Modifier types of the lookups: the plain key, Shift added, Ctrl added.
    // Any other value adds nothing.
    enum EModifierType { ModifierNone = 0, ModifierShift = 1, ModifierCtrl = 2 };

    explicit ShortcutRegistry(const QString& filePath);
    ~ShortcutRegistry();
    ShortcutRegistry(const ShortcutRegistry&) = delete;
    ShortcutRegistry& operator=(const ShortcutRegistry&) = delete;

    void setGroup(const QString& group);
    // Sees every group selection, in order, while it is set; a test installs
    // one to follow which window reads the file when. Empty: none.
    using GroupObserver = std::function<void(const QString& group)>;
    static void SetGroupObserver(GroupObserver observer);

    // The configured sequence of the current group's command, or the empty
    // sequence; a non-empty result is recorded.
    QKeySequence keySequence(const QString& command, int modifierType);
    // Null for an unconfigured command; else a shortcut owned by parent that
    // works while the parent's window is active.
    QShortcut* createShortcut(QWidget* parent, const QString& command, int modifierType);

    void record(const QString& command, const QKeySequence& sequence);
    int sequenceCount(const QString& group, const QString& command) const;
    // The empty sequence for an unknown group or command or an index outside
    // 0 .. count - 1.
    QKeySequence recordedSequence(const QString& group, const QString& command, int index) const;

    SShortcutGroup* findGroup(const QString& group) const;
    static SShortcutEntry* findEntry(const SShortcutGroup* group, const QString& command);

    // The 65 standard binding names; 0 (QKeySequence::UnknownKey) when unknown.
    static QKeySequence::StandardKey standardKeyByName(const QString& name);
    // The eight keys of the "Qt::" form; 0 when unknown.
    static int keyByName(const QString& name);

    void clear();

private:
    std::unique_ptr<QSettings> m_pSettings;
    QString m_strGroup;
    std::vector<std::unique_ptr<SShortcutGroup>> m_groups;
};
