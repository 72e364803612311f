// Undo points: storing the work as a numbered project in the per-user folder
// with its preview pictures, loading one back, the limits of their number and
// disk space, the undo level with its icon, and deleting them all at close.
#include "HDRMainWindow.h"
#include "HDRTimelineDockWidget.h"
#include "ProjectNames.h"
#include "UndoPreview.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExposureDockWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

#include <iostream>

namespace {
// Progress step shared by the two clean-ups, checkUndoSpace() and clearUndo().
constexpr int kUndoSpaceStep = 17;

// The icon of the undo action for a level.
QString UndoIconName(int level)
{
    // A level of -1 (no undo point) gives the plain icon. Levels 0 to 9 give "UndoLaden01" to
    // "UndoLaden10", so level 3 gives "UndoLaden04", and any level of 10 or more shares
    // "UndoLaden10p".
    if (level < 0)
        return "UndoLaden";
    if (level >= 10)
        return "UndoLaden10p";
    return QString("UndoLaden%1").arg(level + 1, 2, 10, QChar('0'));
}

// The creation time stamp: the date in text form, " - ", the time.
QString UndoTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The same text becomes the timeline entry's title and the value stored in datetime.ini.
    return now.date().toString(Qt::TextDate) + " - " + now.time().toString(Qt::TextDate);
}

// The image an undo point shows: the result when the post-processing is
// shown, else the series' own image, at the size the preview mode uses.
const uint16_t* UndoSourceImage(const CExposureSeries& series, bool resultShown, int& width, int& height)
{
    // Width and height come from the series in both cases, so the result buffer is read at the
    // series' preview or full size.
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    width = preview ? series.m_iPreviewWidth : series.m_iWidth;
    height = preview ? series.m_iPreviewHeight : series.m_iHeight;
    if (resultShown)
        return CPostProcessing::resultBuffer();
    return preview ? series.m_pPreviewImage : series.m_pImage;
}
} // namespace

// Any negative level becomes -1; the undo action is enabled only from level 0 up, and its icon
// follows the level.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (getUndoAct) {
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
        getUndoAct->setIcon(QIcon::fromTheme(UndoIconName(m_iUndoLevel)));
    }
}

void HDRMainWindow::syncTimelineAction()
{
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    const bool entries = m_pTimelineDock->count() > 0;
    // Returns when the action already matches, so the dock is toggled only on a real change.
    if (entries == timelineWindowAct->isChecked())
        return;
    // As a click on the action would, also while the action is disabled
    // (at start, before a series is there).
    timelineWindowAct->setChecked(entries);
    OnTimelineWindowAct();
}

// Stores a point, then asks before trimming old points once the limits call for it.
void HDRMainWindow::setUndo()
{
    storeUndoPoint();
    checkUndoSpace(true);
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0 || !m_pTimelineDock)
        return;
    // The flag tells the dock that a load is under way; loadUndoPoint() clears it again before the
    // entry of the loaded level is removed.
    const int level = m_iUndoLevel;
    m_pTimelineDock->m_bLoadingUndo = true;
    loadUndoPoint(level);
    m_pTimelineDock->removeEntry(level);
}

void HDRMainWindow::storeUndoPoint()
{
    // Nothing to keep without a series.
    if (!m_pExposureSeries)
        return;
    // writeProjectFile() writes to m_strProjectPath, so the user's project path and the save
    // action's state are kept here and restored at the end.
    const QString savedProjectPath = m_strProjectPath;
    const bool saveEnabled = saveProjectAct->isEnabled();
    const int undoSave = MP_UI_GetUndoSave();
    MP_UI_SetUndoSave(0);

    const int previousLevel = m_iUndoLevel;
    // The level is raised before the folder is chosen, so point n lives in userUndoFolder(n). That
    // folder is emptied first, so no file of an older point with the same number remains.
    setUndoLevel(m_iUndoLevel + 1);
    const int n = m_iUndoLevel;
    m_iChangesSinceUndo = 2;
    m_bIsActualProjectUndo = true;
    const QString folder = userUndoFolder(n);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    m_strProjectPath = folder + "/undo" + ".zavaveRudizProject";

    const int compress = MP_UI_GetCompressData();
    const int seriesThreads = MP_UI_GetSeriesMultiThreading();
    // Compression is forced on and series multi-threading is set to 1 only for this write; both
    // settings are put back right afterwards.
    MP_UI_SetCompressData(1);
    MP_UI_SetSeriesMultiThreading(1);
    const bool projectWritten = writeProjectFile();
    MP_UI_SetCompressData(compress);
    MP_UI_SetSeriesMultiThreading(seriesThreads);

    saveProjectAct->setEnabled(saveEnabled);

    // The result counts as shown whenever the exposure-series dock is missing or hidden.
    const bool resultShown = !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible());
    int width = 0;
    int height = 0;
    const uint16_t* source = UndoSourceImage(*m_pExposureSeries, resultShown, width, height);
    SUndoPictures pictures;
    const QString title = UndoTimeStamp();
    // Short-circuit order: pictures are built only for a written project, and files are written
    // only for built pictures; any failure goes to the else branch.
    if (projectWritten && BuildUndoPictures(source, width, height, UndoCanvasSize(MP_UI_GetScreenWidth()),
                                            MP_UI_GetBackgroundColor(), pictures) &&
        writeUndoFiles(folder, pictures, title)) {
        if (m_pTimelineDock)
            m_pTimelineDock->addEntry(pictures.thumbnail.data(), n, title, true);
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iUndoSaved", 1);
        trackEvent("0109_SaveUndo");
    } else {
        // A point that could not be written whole is given up whole: the
        // earlier points stay, and the dock and the folders stay in step.
        removeDir(folder);
        setUndoLevel(previousLevel);
    }

    m_bIsActualProjectUndo = false;
    MP_UI_SetUndoSave(undoSave);
    m_strProjectPath = savedProjectPath;
    updateWindowTitle();
    syncTimelineAction();
}

// Writes undo.png, undo.dat and datetime.ini in that order and stops at the first failure.
// QSaveFile leaves no partial thumbnail, since an uncommitted save file is discarded; sync() and
// status() catch a failed settings write.
bool HDRMainWindow::writeUndoFiles(const QString& folder, const SUndoPictures& pictures, const QString& title)
{
    // "undo.pn8" is the writer's name for an 8-bit PNG stored as "undo.png".
    if (!writeImageFile(folder + "/undo.pn8", pictures.canvas.data(), 98, false, nullptr, pictures.canvasSize.width(),
                        pictures.canvasSize.height(), nullptr))
        return false;
    QSaveFile thumbnail(folder + "/undo.dat");
    const QByteArray bytes = UndoThumbnailBytes(pictures.thumbnail);
    if (!thumbnail.open(QIODevice::WriteOnly) || thumbnail.write(bytes) != bytes.size() || !thumbnail.commit())
        return false;
    QSettings dateTime(folder + "/datetime.ini", QSettings::IniFormat);
    dateTime.setValue("datetime", title);
    dateTime.sync();
    return dateTime.status() == QSettings::NoError;
}

void HDRMainWindow::loadUndoPoint(int index)
{
    // Loading runs newProject() and openProject() on the undo file. The user's project path and
    // save-action state are restored afterwards, so the undo file never becomes the current
    // project.
    const QString savedProjectPath = m_strProjectPath;
    const bool saveEnabled = saveProjectAct->isEnabled();
    const QString file = userUndoFolder(index) + "/undo" + ".zavaveRudizProject";

    const int ask = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);
    const int compress = MP_UI_GetCompressData();
    MP_UI_SetCompressData(1);

    // The undo level and the timeline's last index are set back after the load, whatever
    // openProject() leaves in them.
    const int level = m_iUndoLevel;
    const int lastIndex = m_pTimelineDock ? m_pTimelineDock->lastIndex() : -1;
    // newProject() resets the session. The plug-in and import/export context saved here is put
    // back before openProject(), so the loaded point keeps it.
    const QString sourcePath = m_strSourcePath;
    const QString importApplication = m_strImportApplication;
    const QString pluginType = m_strPluginType;
    const QString exportImage = m_strExportImage;
    const QString importPath = m_strImportPath;
    const QString exportPath = m_strExportPath;

    newProject();

    m_strSourcePath = sourcePath;
    m_strImportApplication = importApplication;
    m_strPluginType = pluginType;
    m_strExportImage = exportImage;
    m_strImportPath = importPath;
    m_strExportPath = exportPath;
    openProject(file);

    if (m_pTimelineDock) {
        m_pTimelineDock->m_bLoadingUndo = false;
        m_pTimelineDock->restoreLastIndex(lastIndex);
    }
    m_iUndoLevel = level;
    MP_UI_SetCompressData(compress);
    MP_UI_SetAskSaveProject(ask);

    // Set directly rather than through setUndoLevel(), so the icon is not changed here.
    getUndoAct->setEnabled(true);
    saveProjectAct->setEnabled(saveEnabled);
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iUndoLoaded", 1);
    trackEvent("0108_LoadUndo");
    m_strProjectPath = savedProjectPath;
    updateWindowTitle();
    if (m_pTimelineDock)
        m_pTimelineDock->updateTitle();
}

// The dock works out how many points to remove from the maximum level count and the safety value;
// nothing happens when that is zero or less. With ask set and safety queries shown, the user must
// accept before the oldest points are removed.
void HDRMainWindow::checkUndoSpace(bool ask)
{
    if (!m_pTimelineDock || !g_pHDROptionsWindow)
        return;
    const HDROptionsWindow* options = g_pHDROptionsWindow;
    const int planned =
        m_pTimelineDock->pointsToRemove(options->maxUndoLevels(), options->m_pUndoSafetySpinBox->value());
    if (planned <= 0)
        return;
    if (ask && options->safetyQueriesShown()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie "
                             "die Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setDefaultToAccept();
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                        : "QPushButton{min-width:110px; min-height: 30px}");
        GUI::ExecMessageBox(box);
        if (!box.acceptClicked())
            return;
    }
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kUndoSpaceStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->removeOldest(options->maxUndoLevels(), options->m_pUndoSafetySpinBox->value(), planned);
}

void HDRMainWindow::clearUndo()
{
    // Hidden folders are listed too. Each folder name is appended to m_strUserFolder directly, so
    // that path must end with a separator.
    const QStringList names =
        QDir(m_strUserFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Only what the program made: "temp" followed by digits only.
    static const QRegularExpression undoFolder("^temp[0-9]+$");
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kUndoSpaceStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        for (int i = 0; i < names.size(); ++i) {
            // "temp12" is removed, while "temp", "temp1a" and "Temp3" are kept.
            if (undoFolder.match(names[i]).hasMatch()) {
                const QString path = m_strUserFolder + names[i];
                removeDir(path);
                std::cout << "removeDir: " << path.toStdString() << std::endl;
            }
            // The fraction counts every entry, matching or not, so it reaches 1 at the last name.
            ProgressStepFraction(kUndoSpaceStep, float(i + 1) / float(names.size()));
        }
    }
    // The dock's entries are cleared even when no folder matched.
    if (m_pTimelineDock)
        m_pTimelineDock->clear();
}

void HDRMainWindow::OnTimelineWindowAct()
{
    // The dock's visibility follows the action's checked state.
    if (m_pTimelineDock && timelineWindowAct)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

