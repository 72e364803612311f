// Writing a project: the general keys, the participants' keys and side
// files, and with undo saving on the copies of the undo folders.
#include "HDRMainWindow.h"
#include "ProjectNames.h"
#include "ProjectStaging.h"

#include "engine/core/MP_State.h"
#include "model/IProject.h"
#include "model/ModelState.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRExposureDockWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include <iostream>

namespace {
constexpr int kSaveStep = 9;
// Undo folders above this number are never looked for.
constexpr int kUndoFolderSearchLimit = 50000;

void reportFileError(const QString& path)
{
    ProgressMessage(kSaveStep,
                    HDRMainWindow::tr("Dateifehler:") + " " + path + " " + HDRMainWindow::tr("konnte nicht erstellt werden"),
                    2);
}

// The folder may take a new file: it exists and is writable, and an existing
// file of that name is writable too.
bool projectFileWritable(const SProjectNames& names)
{
    const QFileInfo folder(names.folder);
    const QFileInfo file(names.folder + "/" + names.file);
    if (!folder.isDir() || !folder.isWritable())
        return false;
    return !file.exists() || (file.isFile() && file.isWritable());
}

// Bytes of every file below a folder.
qint64 folderBytes(const QString& path)
{
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Room for the general keys, the participants' keys and small settings files.
constexpr qint64 kSettingsReserve = 256 * 1024;
} // namespace

qint64 HDRMainWindow::projectSaveBytes() const
{
    qint64 bytes = kSettingsReserve + IProject::projectBytes();
    if (MP_UI_GetUndoSave() != 0)
        for (int i = 0; i <= m_iUndoLevel; ++i)
            bytes += folderBytes(userUndoFolder(i));
    return bytes;
}

QString HDRMainWindow::userUndoFolder(int index) const
{
    return m_strUserFolder + UndoFolderName(index);
}

bool HDRMainWindow::writeProjectFile()
{
    m_iSaveMode = 8;
    ModelState::SetSaveMode(m_iSaveMode);
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kSaveStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    ProgressStepFraction(kSaveStep, 0.001f);

    const SProjectNames names = ProjectNamesOf(m_strProjectPath);
    const QString projectFile = names.folder + "/" + names.file;
    if (m_strProjectPath.isEmpty() || !projectFileWritable(names)) {
        reportFileError(projectFile);
        return false;
    }
    const QFileInfo dataInfo(names.dataFolder);
    if (dataInfo.exists() && (!dataInfo.isDir() || dataInfo.isSymLink())) {
        reportFileError(names.folder);
        return false;
    }
    // A save that cannot fit is refused before anything is written; the
    // staging folder lies beside the project, on the same file system.
    const QStorageInfo storage(names.folder);
    if (storage.isValid() && storage.bytesAvailable() < projectSaveBytes()) {
        std::cout << "writeProjectFile: " << storage.bytesAvailable() << " bytes free, " << projectSaveBytes()
                  << " needed" << std::endl;
        reportFileError(projectFile);
        return false;
    }
    CProjectStaging staging(names);
    if (!staging.open()) {
        reportFileError(names.folder);
        return false;
    }
    QStringList dropped;
    {
        QSettings settings(staging.stagedFile(), QSettings::IniFormat);
        settings.clear();
        settings.setValue("Version", 200);
        settings.setValue("PostProcessing", !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()));
        settings.setValue("SaveMode", m_iSaveMode);
        settings.setValue("IsActualProjectUndo", m_bIsActualProjectUndo);
        settings.setValue("VideoIsLoaded", m_bVideoIsLoaded);
        settings.setValue("VideoFilePath", m_strVideoFilePath);

        const QString data = staging.stagedDataFolder();
        QString failed;
        if (!IProject::saveAll(settings, data, &failed)) {
            std::cout << "writeProjectFile: " << failed.toStdString() << " could not save its part" << std::endl;
            reportFileError(projectFile);
            return false;
        }

        if (MP_UI_GetUndoSave() != 0) {
            for (int i = 0; i <= m_iUndoLevel; ++i) {
                const QString source = userUndoFolder(i);
                const QString target = names.dataFolder + "/" + UndoFolderName(i);
                std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
                // A point whose folder is gone is left out and the save goes
                // on; one that exists but cannot be copied (a full disk) fails
                // the save, so no undo history is lost unnoticed.
                if (!copyDir(source, data + "/" + UndoFolderName(i), true) && QFileInfo(source).isDir()) {
                    reportFileError(target);
                    return false;
                }
                ProgressStepFraction(kSaveStep, float(i + 1) / float(m_iUndoLevel + 1) * 0.25f + 0.75f);
            }
            for (int i = m_iUndoLevel + 1; i < kUndoFolderSearchLimit; ++i) {
                if (!QFileInfo(names.dataFolder + "/" + UndoFolderName(i)).isDir())
                    break;
                std::cout << "removeDir: " << (names.dataFolder + "/" + UndoFolderName(i)).toStdString()
                          << std::endl;
                dropped << UndoFolderName(i);
            }
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", m_iUndoLevel);
            timeline.sync();
            if (timeline.status() != QSettings::NoError) {
                reportFileError(names.dataFolder + "/timeline.ini");
                return false;
            }
        }
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            reportFileError(projectFile);
            return false;
        }
    }
    if (!staging.commit(dropped)) {
        reportFileError(projectFile);
        return false;
    }
    ProgressStepFraction(kSaveStep, 1.0f);
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}
