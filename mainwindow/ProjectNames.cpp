/*
 * Splits a project path into file, base, folder and data-folder names, and names undo folders by
 * number.
 */
#include "ProjectNames.h"

#include <QDir>
#include <QFileInfo>

SProjectNames ProjectNamesOf(const QString& projectPath)
{
    QString path = QDir::fromNativeSeparators(projectPath);
    if (!path.isEmpty() && QFileInfo(path).isRelative())
        path = QDir::current().absoluteFilePath(path);
    SProjectNames names;
    const qsizetype slash = path.lastIndexOf('/');
    names.file = path.mid(slash + 1);
    names.folder = slash >= 0 ? path.left(slash) : QString();
    // Only the last dot counts, so "a.b.prj" gives base "a.b"; a file name without a dot is kept
    // whole as its base.
    const qsizetype dot = names.file.lastIndexOf('.');
    names.base = dot >= 0 ? names.file.left(dot) : names.file;
    names.dataFolder = names.folder + "/" + names.base + ".lumvexvideodata";
    return names;
}

QString UndoFolderName(int index)
{
    return QStringLiteral("temp%1").arg(index);
}
