// Reading a project: the checks, the general keys, the participants, the
// HDR result, the working state and the undo points carried by the project.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"
#include "ProjectNames.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/ProgramIdentity.h"
#include "engine/core/MP_State.h"
#include "model/IProject.h"
#include "model/IniSnapshot.h"
#include "model/ModelState.h"
#include "model/series/CExposureSeries.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "HDRTimelineDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "video/CVideoDockWidget.h"
#include "views/HDRInfoDockWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {
// Progress step ids for loading a project and for copying its undo points back.
constexpr int kLoadStep = 10;
constexpr int kUndoRecoveryStep = 16;

// Screens narrower than 3840 pixels get 50 by 20 buttons, wider ones 80 by 30.
QString readerButtonStyle()
{
    return MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                         : "QPushButton{min-width:80px; min-height: 30px}";
}

// The undo folders temp0.. that follow each other in the folder.
int undoFoldersPresent(const QString& folder)
{
    int count = 0;
    // Stops at the first gap or at 50000. With folders for 0, 1 and 3 the count is 2, so folder 3
    // is not counted.
    while (count < 50000 && QFileInfo(folder + "/" + UndoFolderName(count)).isDir())
        ++count;
    return count;
}
} // namespace

// Checks in order: the file and the data folder exist; Version is not above 200; and, with
// checkSeries, the settings read without error and the series accepts them. Each failure shows its
// own box and returns false. openProject checks with the series before it discards the current
// work, and readProjectFile checks again without it.
bool HDRMainWindow::projectFileUsable(const QString& path, bool checkSeries)
{
    const SProjectNames names = ProjectNamesOf(path);
    if (!QFileInfo(path).isFile() || !QFileInfo(names.dataFolder).isDir()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QString(),
                          tr("Abbrechen"));
        GUI::ExecMessageBox(box);
        return false;
    }
    // An undo point's file may have been renumbered into its folder, a saved
    // project's replaced: the file is read as it is on disk now.
    const CIniSnapshot snapshot(path);
    const QSettings& settings = snapshot.Settings();
    // A missing Version reads as 0 and passes. writeProjectFile stores 200, so only files with a
    // higher version are refused.
    if (settings.value("Version", 0).toInt() > 200) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(readerButtonStyle());
        GUI::ExecMessageBox(box);
        return false;
    }
    if (checkSeries && (settings.status() != QSettings::NoError ||
                        !CExposureSeries::ProjectReadable(settings, names.dataFolder))) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          QCoreApplication::translate("CExposureSeries", "Projekt could not be loaded"), QString(),
                          tr("Ok"));
        box.setStyleSheet(readerButtonStyle());
        GUI::ExecMessageBox(box);
        return false;
    }
    return true;
}

// On an unusable file the path is cleared and nothing is loaded. If loading yields no exposures,
// newProject resets everything. Otherwise the HDR result is calculated, the view is shown and the
// save action is disabled.
void HDRMainWindow::readProjectFile()
{
    m_strProjectPath = QFileInfo(m_strProjectPath).absoluteFilePath();
    const SProjectNames names = ProjectNamesOf(m_strProjectPath);
    if (!projectFileUsable(m_strProjectPath, false)) {
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }
    CIniSnapshot snapshot(m_strProjectPath);
    QSettings& settings = snapshot.Settings();
    // SaveMode defaults to 3 when the key is missing; writeProjectFile sets and stores 8 on each
    // write.
    m_iSaveMode = settings.value("SaveMode", 3).toInt();
    ModelState::SetSaveMode(m_iSaveMode);
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    m_bVideoIsLoaded = settings.value("VideoIsLoaded", false).toBool();
    m_strVideoFilePath = settings.value("VideoFilePath").toString();

    // In the shown callers, openProject first runs newProject, which deletes any earlier series
    // and sets the pointer to null, before this assignment.
    m_pExposureSeries = new CExposureSeries;
    takeRawDevelopmentOptions();
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kLoadStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        ProgressStepFraction(kLoadStep, 0.001f);
        // Every participant loads from the same settings and data folder. The progress window
        // lives only for this block.
        IProject::loadAll(settings, names.dataFolder);
    }
    // A project that yields no exposures is replaced by an empty project.
    if (m_pExposureSeries->m_vExposures.empty()) {
        newProject();
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        // Marking the state as changed makes CalcHDR calculate even though nothing was edited
        // since loading.
        m_pExposureSeries->HasHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    // Files without PostProcessing open outside the post-processing view.
    showLoadedProject(settings.value("PostProcessing", false).toBool());
    saveProjectAct->setEnabled(false);

    // writeProjectFile writes timeline.ini only while undo saving is on, so its presence decides
    // whether undo points are restored.
    if (QFileInfo::exists(names.dataFolder + "/timeline.ini"))
        takeOverProjectUndoPoints(names.dataFolder);

    // The video dock is shown only for a project that had a video loaded.
    if (CVideoDockWidget* video = m_pVideoDock) {
        video->setVisible(m_bVideoIsLoaded);
        if (m_bVideoIsLoaded)
            video->raise();
    }
    updateWindowTitle();
}

// Preview calculation is stopped before the copies and restarted at the end, only while the
// presets view is active.
void HDRMainWindow::takeOverProjectUndoPoints(const QString& dataFolder)
{
    const bool presets = postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (presets)
        m_pPresetsDockWidget->stopPreviewCalculation();
    const CIniSnapshot snapshot(dataFolder + "/timeline.ini");
    const QSettings& timeline = snapshot.Settings();
    // A damaged level never reaches beyond the folders the project holds.
    const int level = std::clamp(timeline.value("undolevel", 0).toInt(), -1, undoFoldersPresent(dataFolder) - 1);
    setUndoLevel(level);
    // The timeline window opens as soon as at least one point exists.
    if (m_iUndoLevel >= 0 && !timelineWindowAct->isChecked())
        timelineWindowAct->trigger();

    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kUndoRecoveryStep, 0);
    ProgressSetTitle(tr("Undo recovery"));
    ProgressStepFraction(kUndoRecoveryStep, 0.0f);
    for (int i = 0; i <= m_iUndoLevel; ++i) {
        const QString source = dataFolder + "/" + UndoFolderName(i);
        const QString target = userUndoFolder(i);
        std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
        // The target is emptied first, so no files from an earlier point stay mixed with the
        // copied ones.
        removeDir(target);
        copyDir(source, target, true);
        // Copying fills the bar from 0 to 0.8; with level 3, after point 1 it stands at 2/4*0.8 =
        // 0.4.
        ProgressStepFraction(kUndoRecoveryStep, float(i + 1) / float(m_iUndoLevel + 1) * 0.8f);
    }
    if (m_pTimelineDock) {
        m_pTimelineDock->clear();
        // The entries come from the copies just made; a short or missing
        // thumbnail gives a cleared picture.
        for (int i = 0; i <= m_iUndoLevel; ++i) {
            // Only the entry at the restored level is marked; thumbnails fill the rest of the bar,
            // from 0.8 to 1.0.
            m_pTimelineDock->addEntryFromFolder(i, i == m_iUndoLevel);
            ProgressStepFraction(kUndoRecoveryStep, float(i + 1) / float(m_iUndoLevel + 1) * 0.2f + 0.8f);
        }
    }
    ProgressStepFraction(kUndoRecoveryStep, 1.0f);
    checkUndoSpace(false);
    if (presets)
        m_pPresetsDockWidget->recalculatePreviews(1);
}

void HDRMainWindow::showLoadedProject(bool postProcessingView)
{
    enterImageLoadedState(true, postProcessingView);
}

// In filter plugin mode an info box is shown instead of the open dialog.
void HDRMainWindow::openProjectFromAction()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    openProject();
}

// An empty FilePath opens a dialog. The load statistic and event are counted each time the dialog
// is shown, also when it is cancelled.
void HDRMainWindow::openProject(const QString& FilePath)
{
    // The project is chosen and checked before the current work is asked
    // about and discarded: a cancel or a refused file keeps it.
    QString path = FilePath;
    if (path.isEmpty()) {
        const QString optionFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->projectPath() : QString();
        const QString start = MainDialogStartFolder(optionFolder);
        path = GUI::ExecOpenFileDialog(this, tr("Projekt laden"), start, m_strProjectOpenFileFilter, nullptr, {});
        // The chosen file is remembered as the next dialog start only when the options name no
        // project folder.
        if (!path.isEmpty() && optionFolder.isEmpty())
            HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iProjectsLoaded", 1);
        trackEvent("0104_LoadProject");
    }
    if (path.isEmpty())
        return;
    path = QFileInfo(path).absoluteFilePath();
    if (!projectFileUsable(path, true))
        return;
    // newProject returns false when the save question is cancelled; the current work then stays
    // open.
    if (m_pExposureSeries && !newProject())
        return;
    // The path is set only after the reset, because resetProject clears m_strProjectPath.
    m_strProjectPath = path;
    readProjectFile();
}

void HDRMainWindow::exampleProject()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    QString number = "1";
    // Any other sender, also a direct call, opens example 1.
    if (sender() == example2Act)
        number = "2";
    else if (sender() == example3Act)
        number = "3";
    // The reset runs first, so the example mark belongs to the opened example.
    if (m_pExposureSeries && !newProject())
        return;
    // The mark survives openProject: newProject left m_pExposureSeries null, so openProject skips
    // its own reset, which would clear the mark.
    m_bExampleProject = true;
    openProject(QCoreApplication::applicationDirPath() + "/examples/" + "zavaverudiz/" + number +
                Program::ProjectExtension);
}
