#include "DialogStartFolder.h"

#include "app/HDRLastSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool SameFolder(const QFileInfo& folder, const QString& other)
{
    return !other.isEmpty() && folder.canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}
} // namespace

QString UsableDialogFolder(const QString& folder)
{
    if (!folder.isEmpty()) {
        const QFileInfo info(folder);
        if (info.isDir() && !info.isRoot() && !SameFolder(info, QCoreApplication::applicationDirPath()))
            return folder;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QFileInfo picturesInfo(pictures);
    if (!pictures.isEmpty() && picturesInfo.isDir() && !picturesInfo.isRoot())
        return pictures;
    return QDir::homePath();
}

QString MainDialogStartFolder(const QString& optionFolder)
{
    return UsableDialogFolder(optionFolder.isEmpty() ? HDRLastSettings::getLastSetting("lastDialogPath")
                                                     : optionFolder);
}
