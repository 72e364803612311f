#include "PresetScan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList ListPresetFiles(const QString& folder, const QString& nameFilter)
{
    // QDir's name sort honours the locale and letter case options; the list
    // order of the presets is the plain code order of the names.
    QStringList names = QDir(folder).entryList({nameFilter}, QDir::Files, QDir::NoSort);
    names.sort(Qt::CaseSensitive);
    return names;
}

QString NextUserPresetPath(const QString& userFolder)
{
    const QString prefix = QStringLiteral("lumvexvideopp_vu_");
    const QStringList names = ListPresetFiles(userFolder, prefix + "*.ini");
    qint64 n = 0;
    if (!names.isEmpty()) {
        QString middle = names.last();
        middle.remove(prefix);
        middle.remove(QStringLiteral(".ini"));
        n = std::max<qint64>(middle.toLongLong(), 0) + 1;
    }
    // Never a name that is taken: a copy must not overwrite another preset.
    auto pathOf = [&](qint64 number) {
        return userFolder + QString::asprintf("lumvexvideopp_vu_%06lld.ini", static_cast<long long>(number));
    };
    while (QFileInfo::exists(pathOf(n)))
        ++n;
    return pathOf(n);
}
