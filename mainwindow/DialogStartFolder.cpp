/*
 * Picks the folder a file dialog opens in. MainDialogStartFolder takes the option folder, or the
 * remembered last dialog folder when no option is set. UsableDialogFolder keeps it only when it is
 * an existing folder other than the root and the program's folder, and falls back to the standard
 * location, then home.
 */
#include "DialogStartFolder.h"

#include "app/HDRLastSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool SameFolder(const QFileInfo& folder, const QString& other)
{
    // Canonical paths make links and "." or ".." spellings compare equal, and an empty other never
    // matches.
    return !other.isEmpty() && folder.canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}
} // namespace

QString UsableDialogFolder(const QString& folder, QStandardPaths::StandardLocation fallback)
{
    if (!folder.isEmpty()) {
        const QFileInfo info(folder);
        if (info.isDir() && !info.isRoot() && !SameFolder(info, QCoreApplication::applicationDirPath()))
            return folder;
    }
    const QString usual = QStandardPaths::writableLocation(fallback);
    const QFileInfo usualInfo(usual);
    // The standard location is used only if it exists as a folder and is not the root; otherwise
    // the home folder is returned unchecked.
    if (!usual.isEmpty() && usualInfo.isDir() && !usualInfo.isRoot())
        return usual;
    return QDir::homePath();
}

QString MainDialogStartFolder(const QString& optionFolder, QStandardPaths::StandardLocation fallback)
{
    return UsableDialogFolder(
        optionFolder.isEmpty() ? HDRLastSettings::getLastSetting("lastDialogPath") : optionFolder, fallback);
}
