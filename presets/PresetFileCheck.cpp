#include "PresetFileCheck.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

bool PresetLoadedCompletely(const QString& path, bool loaded, int loadedOperators)
{
    if (!loaded || QFileInfo(path).size() <= 0)
        return false;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || file.allKeys().isEmpty())
        return false;
    // A preset names itself; bytes that merely parse as INI do not.
    bool hasHeader = false;
    for (const QString& key : file.childKeys()) {
        const QString lower = key.toLower();
        hasHeader = hasHeader || lower == QLatin1String("displayname") || lower == QLatin1String("category")
                    || lower == QLatin1String("timestamp");
    }
    if (!hasHeader)
        return false;
    static const QRegularExpression operatorGroup(QStringLiteral("^operator_\\d+$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    int groups = 0;
    for (const QString& group : file.childGroups()) {
        if (operatorGroup.match(group).hasMatch())
            ++groups;
    }
    return groups == loadedOperators;
}
