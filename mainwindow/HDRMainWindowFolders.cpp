// Copying folders and deleting plain files of a folder; removeDir lives with
// the start services that first needed it. Links are never followed: a link
// is copied or removed as a link, so nothing outside the tree is touched.
#include "HDRMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QDir::Filters kFolderEntryFilter = QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System;

// A link is recreated with the same target; a plain file is copied.
bool copyFolderEntry(const QFileInfo& entry, const QString& target, bool override)
{
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        if (!override || (existing.isDir() && !existing.isSymLink()) || !QFile::remove(target))
            return false;
    }
    if (entry.isSymLink())
        return QFile::link(entry.symLinkTarget(), target);
    return QFile::copy(entry.absoluteFilePath(), target);
}
} // namespace

bool HDRMainWindow::copyDir(const QString& source, const QString& destination, bool override)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    if (!QDir().mkpath(destination))
        return false;
    const QDir sourceDir(source);
    bool ok = true;
    // Sub-folders before the files of the same folder.
    for (const QFileInfo& entry : sourceDir.entryInfoList(kFolderEntryFilter, QDir::DirsFirst)) {
        const QString target = destination + "/" + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QDir().mkpath(target) || !copyDir(entry.absoluteFilePath(), target, override))
                ok = false;
        } else if (!copyFolderEntry(entry, target, override)) {
            ok = false;
        }
    }
    return ok;
}

bool HDRMainWindow::removeAllFilesInDir(const QString& dirName)
{
    const QDir dir(dirName);
    if (!dir.exists())
        return true;
    for (const QFileInfo& entry : dir.entryInfoList(kFolderEntryFilter, QDir::DirsFirst)) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return true;
}
