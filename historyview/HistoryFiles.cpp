/*
 * Names and finds the files of the history folder. An entry is a file whose name contains "hist"
 * and ends in ".ini", and its thumbnail is that name with "image" and ".png". Clearing walks the
 * same entry list and removes each thumbnail before its entry.
 */
#include "HistoryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString HistoryFolderOf(const QString& userFolder)
{
    return userFolder + "History/";
}

bool IsHistoryEntryName(const QString& fileName)
{
    return fileName.contains(QLatin1String("hist")) && fileName.endsWith(QLatin1String(".ini"));
}

QString HistoryThumbnailPath(const QString& entryPath)
{
    const qsizetype cut = entryPath.lastIndexOf(QLatin1Char('/')) + 1;
    QString name = entryPath.mid(cut);
    // Every occurrence is replaced, only within the file name, so "hist_3.ini" becomes
    // "image_3.png".
    name.replace(QLatin1String("hist"), QLatin1String("image")).replace(QLatin1String(".ini"), QLatin1String(".png"));
    return entryPath.left(cut) + name;
}

QStringList HistoryEntryPaths(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (IsHistoryEntryName(name))
            paths << dir.filePath(name);
    return paths;
}

void ClearHistoryFolder(const QString& folder)
{
    for (const QString& entry : HistoryEntryPaths(folder)) {
        const QString thumbnail = HistoryThumbnailPath(entry);
        if (QFileInfo(thumbnail).isFile())
            QFile::remove(thumbnail);
        QFile::remove(entry);
    }
}
