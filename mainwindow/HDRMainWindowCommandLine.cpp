// The interpreter of the path text that reaches the running window from the
// command line or from a second instance: a project, one image or several
// images of one suffix, or a host application's exchange file, with the
// engine flags saved on entry and restored on exit.
#include "HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgress.h"
#include "views/CCompareDockWidget.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>

#include <iostream>

namespace {
// The image suffixes of the command line, in the order that decides the
// plug-in counter (the first two) and the match; none is the end of another.
constexpr const char* kCommandLineSuffixes[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
    ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr",
    ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf",
    ".arw", ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"};

// The switch includes its trailing space, so removing it leaves only the path that follows; a
// switch at the very end of the text, with no space after it, is not recognised.
const QString kRawDevelopmentSwitch = QStringLiteral("-rawdevelopment ");
// Compared with endsWith on the unchanged text, so only this exact spelling and case marks a
// project.
const QString kProjectSuffix = QStringLiteral(".zavaveRudizProject");
const QString kExchangeFileSuffix = QStringLiteral(".lif");

// Does nothing when there is no statistic object.
void RaiseCommandLineCounter(HDRStatistic* statistic, const char* key)
{
    if (statistic)
        statistic->Update(QString::fromLatin1(key), 1);
}
} // namespace

// Lets a load use the caller's ask-save setting while the surrounding interpretation keeps its
// own.
void HDRMainWindow::loadAskingToSave(const QStringList& paths, int askSaveProject)
{
    // Images handed over replace unsaved work only after the same question as
    // "Bild laden...", and only once they passed the load check.
    const int quiet = MP_UI_GetAskSaveProject();
    // The switch holds only for this one load. Afterwards the value that was current before comes
    // back, which is 0 while InterpretReceivedMessage runs, so later steps stay silent.
    MP_UI_SetAskSaveProject(askSaveProject);
    loadExposureLatitude(paths, true);
    MP_UI_SetAskSaveProject(quiet);
}

// Works on a copy of the text. The RAW development mode and the ask-save flag are saved once the
// two refusals below are passed, and both are restored at the end.
void HDRMainWindow::InterpretReceivedMessage(const QString& text, bool atStart)
{
    QString message = text;
    const double stamp = MP_GetTimeStamp();
    // Both refusals return before any engine flag is changed, so there is nothing to restore.
    if (ProgressObjectExists()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(),
                          tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                        : "QPushButton{min-width:80px; min-height: 30px}");
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        GUI::ExecMessageBox(box);
        return;
    }
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const int rawDevelopmentMode = MP_UI_GetRAWDevelopmentMode();
    const int askSaveProject = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);

    // Empty text only restores the flags.
    if (!message.isEmpty()) {
        const int commandLineLoading = MP_UI_GetCommandLineLoading();
        MP_UI_SetCommandLineLoading(1);
        // When the option to develop RAW files on import is checked, the RAW window's group states
        // are left alone: they are neither saved nor restored.
        const bool preparationShown =
            g_pHDROptionsWindow && g_pHDROptionsWindow->m_pAutoRawDevOnImportCheckBox &&
            g_pHDROptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
        HDRRAWDevelopmentWindow* raw = m_pRawDevelopmentWindow;
        if (!preparationShown && raw)
            raw->saveGroupStates();
        // For example, "-rawdevelopment C:\a.cr2" turns RAW development mode on and leaves
        // "C:\a.cr2".
        const bool rawSwitch = message.contains(kRawDevelopmentSwitch);
        if (rawSwitch) {
            MP_UI_SetRAWDevelopmentMode(1);
            message.remove(kRawDevelopmentSwitch);
        } else if (preparationShown) {
            MP_UI_SetRAWDevelopmentMode(1);
        } else {
            MP_UI_SetRAWDevelopmentMode(0);
            if (raw)
                raw->uncheckAllGroups();
        }
        std::cout << message.toStdString() << std::endl;

        // After a project, the text is cleared before the lower-case copy is made, so the copy is
        // empty and no image suffix can match.
        if (message.endsWith(kProjectSuffix)) {
            MP_UI_SetAskSaveProject(1);
            message.replace('\\', '/');
            std::cout << "OpenProject: " << message.toStdString() << std::endl;
            activateWindow();
            raise();
            m_bWelcomeShown = 1;
            openProject(message);
            message.clear();
        }

        std::cout << "Command Line Load:" << message.toStdString() << std::endl;
        QString lower = message.toLower();
        std::cout << "Command Line Lower:" << lower.toStdString() << std::endl;
        // An exchange file empties the text once its images went to the
        // loader; the lower-case copy keeps the ending, so no image suffix
        // matches afterwards either way.
        if (message.endsWith(kExchangeFileSuffix) && readExchangeFile(message, atStart))
            message.clear();

        // Suffixes are matched on the lower-case copy, so case does not matter. For example,
        // "C:\Img\A.JPG" contains ".jpg" once and ends with it, so it takes the single-image
        // branch.
        for (size_t index = 0; index < std::size(kCommandLineSuffixes); ++index) {
            const QString suffix = QString::fromLatin1(kCommandLineSuffixes[index]);
            const qsizetype occurrences = lower.count(suffix);
            if (lower.endsWith(suffix) && occurrences == 1) {
                message.replace('\\', '/');
                activateWindow();
                raise();
                m_bWelcomeShown = 1;
                // The text is empty here only when an earlier step emptied it while the lower-case
                // copy still matched. The path then comes from a file dialog.
                if (message.isEmpty()) {
                    QString filter = HDRLastSettings::getLastFileFilter();
                    message = askSingleFileToOpen(tr("zavaverudiz pelion Einzelbild laden"), m_strImageFileFilter,
                                                  filter, QStandardPaths::PicturesLocation);
                    HDRLastSettings::setLastFileFilter(filter);
                }
                if (!message.isEmpty()) {
                    RaiseCommandLineCounter(m_pHDRStatistic, "m_iSingleImagesLoaded");
                    trackEvent("0101_LoadSingleImage");
                    loadAskingToSave(QStringList{message}, askSaveProject);
                }
                message.clear();
                // The plug-in counter is raised even when the dialog returned nothing.
                if (index < 2)
                    RaiseCommandLineCounter(m_pHDRStatistic, "m_iImagesFromPlugin");
            } else if (occurrences > 1) {
                message.replace('\\', '/');
                if (!preparationShown && raw)
                    raw->restoreGroupStates();
                QStringList paths;
                const qsizetype count = lower.count(suffix);
                for (qsizetype i = 0; i < count; ++i) {
                    const qsizetype at = lower.indexOf(suffix);
                    if (at < 0)
                        break;
                    const qsizetype end = at + suffix.size();
                    paths << message.left(end);
                    // The last path reaches the end of the text, so nothing is removed for it.
                    if (end < lower.size()) {
                        // The original and the lower-case copy are cut by the same amount, so
                        // positions found in the copy keep pointing at the same place in the
                        // original.
                        message.remove(0, end + 1);
                        lower.remove(0, end + 1);
                    }
                }
                activateWindow();
                raise();
                m_bWelcomeShown = 1;
                loadAskingToSave(paths, askSaveProject);
                message.clear();
            }
        }

        MP_UI_SetCommandLineLoading(commandLineLoading);
        // The multi-image branch has already restored the group states before loading.
        if (!preparationShown && !rawSwitch && raw)
            raw->restoreGroupStates();
    }

    MP_UI_SetAskSaveProject(askSaveProject);
    MP_UI_SetRAWDevelopmentMode(rawDevelopmentMode);
    std::cout << "InterpretReceivedMessage: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}
