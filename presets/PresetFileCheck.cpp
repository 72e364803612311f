/*
 * Checks preset INI files in two ways: whether a file names itself as a preset, and whether the
 * number of operator groups it holds matches what the reader loaded.
 */
#include "PresetFileCheck.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
bool HasPresetHeader(const QSettings& file)
{
    // A preset names itself; bytes that merely parse as INI do not.
    for (const QString& key : file.childKeys()) {
        const QString lower = key.toLower();
        if (lower == QLatin1String("displayname") || lower == QLatin1String("category")
            || lower == QLatin1String("timestamp"))
            return true;
    }
    return false;
}
} // namespace

bool IsPresetFile(const QString& path)
{
    // A missing or empty file has size 0 and is rejected before parsing.
    if (QFileInfo(path).size() <= 0)
        return false;
    const QSettings file(path, QSettings::IniFormat);
    return file.status() == QSettings::NoError && HasPresetHeader(file);
}

bool PresetLoadedCompletely(const QString& path, bool loaded, int loadedOperators)
{
    if (!loaded || QFileInfo(path).size() <= 0)
        return false;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || !HasPresetHeader(file))
        return false;
    // Group names are matched whole and without regard to case, so Operator_3 counts and
    // operator_3x does not.
    static const QRegularExpression operatorGroup(QStringLiteral("^operator_\\d+$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    int groups = 0;
    for (const QString& group : file.childGroups()) {
        if (operatorGroup.match(group).hasMatch())
            ++groups;
    }
    // For example, five operator groups with four loaded operators means one was skipped, so the
    // file counts as incomplete.
    return groups == loadedOperators;
}
