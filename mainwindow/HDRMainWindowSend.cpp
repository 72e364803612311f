// Sending the result image to another program: the configured external
// editor, a sibling product of the family, or, in filter plug-in mode, the
// host's export file.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "platform/PlatformPrivateTemp.h"
#include "toolkit/Helper_FileNames.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include <iostream>

namespace {
// The send format of the options' save-format choice: ".tif", ".jpg", and
// ".tiff" for index 2 and any other.
QString SendFormatOfOptions(const HDROptionsWindow& options)
{
    const int index = options.m_pExportFormatComboBox ? options.m_pExportFormatComboBox->currentIndex() : 2;
    if (index == 0)
        return ".tif";
    return index == 1 ? ".jpg" : ".tiff";
}

bool UseOriginalPathOfOptions(const HDROptionsWindow& options)
{
    return !options.m_pUseOriginalPathCheckBox || options.m_pUseOriginalPathCheckBox->isChecked();
}

QDateTime SendClockOfSystem()
{
    return QDateTime::currentDateTime();
}

QDateTime (*g_sendClock)() = &SendClockOfSystem;

// What earlier sends left in the export folder: regular files whose last
// extension begins with "ti" or "jp" (a.tif, b.jpg, c.jp2, not a.tips.txt).
bool IsEarlierSendFile(const QFileInfo& info)
{
    const QString suffix = info.suffix().toLower();
    return info.isFile() && !info.isSymLink() && (suffix.startsWith("ti") || suffix.startsWith("jp"));
}

// The send's export folder inside the private folder, made private as well.
bool MakeSendExportFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) == 0)
        return true;
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink();
}
} // namespace

void HDRMainWindow::sendResultImageToAction()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(5);
        return;
    }
    sendResultImageTo();
}

bool HDRMainWindow::refuseSampleProjectExport()
{
    if (!m_bExampleProject)
        return false;
    HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                      tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                    : "QPushButton{min-width:80px; min-height: 30px}");
    GUI::ExecMessageBox(box);
    return true;
}

void HDRMainWindow::sendResultImageTo()
{
    if (refuseSampleProjectExport() || !m_pOptionsWindow)
        return;
    QString editor = m_pOptionsWindow->currentExternalEditorPath();
    // In filter plug-in mode no program is started: the host takes the file.
    if (!isFilterPlugin() && editor.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->currentExternalEditorPath();
        if (editor.isEmpty())
            return;
    }
    saveResultImageAndSendTo(editor, UseOriginalPathOfOptions(*m_pOptionsWindow), SendFormatOfOptions(*m_pOptionsWindow));
}

void HDRMainWindow::sendResultImageToPelion()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (refuseSampleProjectExport() || !selectedPelionComboBox)
        return;
    trackEvent("0107_ExportToPelion");
    // With no sibling product listed there is nothing to send to.
    const int index = selectedPelionComboBox->currentIndex();
    if (index < 0 || index >= m_slPelionApplicationPaths.size() || !m_pOptionsWindow)
        return;
    saveResultImageAndSendTo(m_slPelionApplicationPaths.at(index), UseOriginalPathOfOptions(*m_pOptionsWindow),
                             SendFormatOfOptions(*m_pOptionsWindow));
}

QString HDRMainWindow::sendExportFolder()
{
    const QString privateFolder = Helper::PrivateTempFolder();
    return privateFolder.isEmpty() ? QString() : privateFolder + "ZAVAVERUDIZPelionExport/";
}

QDateTime HDRMainWindow::sendTimeStamp()
{
    return g_sendClock();
}

void HDRMainWindow::setSendClock(QDateTime (*clock)())
{
    g_sendClock = clock ? clock : &SendClockOfSystem;
}

QString HDRMainWindow::sendTargetPath(bool useOriginalPath, QString format) const
{
    QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesName(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QString folder = sendExportFolder();
    if (useOriginalPath) {
        QString source = m_strSourcePath;
        if (source.isEmpty() && m_pExposureSeries && m_pExposureSeries->m_pMaster)
            source = m_pExposureSeries->m_pMaster->GetFilePath();
        source.replace('\\', '/');
        folder = source.left(source.lastIndexOf('/') + 1);
        // No folder beside the master: the export folder, never the
        // current directory.
        if (folder.isEmpty())
            folder = sendExportFolder();
        std::cout << "MasterPath: " << folder.toStdString() << std::endl;
        const QString prefix = m_pOptionsWindow ? m_pOptionsWindow->exportPrefix() : QString();
        const QString suffix = m_pOptionsWindow ? m_pOptionsWindow->exportSuffix() : QString();
        if (!prefix.isEmpty())
            name = prefix + "_" + name;
        if (!suffix.isEmpty())
            name = name + "_" + suffix;
        std::cout << "MasterName: " << name.toStdString() << std::endl;
    }
    if (isFilterPlugin()) {
        // The host names its export file; it is overwritten, never stamped.
        folder = m_strExportPath;
        folder.replace('\\', '/');
        if (!folder.endsWith('/'))
            folder += '/';
        return folder + m_strExportImage;
    }
    if (folder.isEmpty())
        return QString();
    QString probe = folder + name + format;
    probe.replace(".tif32", ".tif");
    if (!QFileInfo::exists(probe))
        return folder + name + format;
    QString stamped = folder + name + sendTimeStamp().toString("_yyyyMMdd_hhmmss") + format;
    QString stampedProbe = QString(stamped).replace(".tif32", ".tif");
    if (QFileInfo::exists(stampedProbe)) {
        // A send within the same second takes the next free name.
        const QString free = Helper::NextFreeFileName(stampedProbe, true);
        if (free.isEmpty())
            return QString();
        stamped = format == ".tif32" ? free.left(free.size() - 4) + ".tif32" : free;
    }
    return stamped;
}

void HDRMainWindow::saveResultImageAndSendTo(const QString& externalEditor, bool useOriginalPath,
                                             const QString& format)
{
    if (isFilterPlugin()) {
        handBackToHost();
        return;
    }
    QString target = sendTargetPath(useOriginalPath, format);
    const QString exportFolder = sendExportFolder();
    const bool intoExportFolder = !exportFolder.isEmpty() && target.startsWith(exportFolder);
    // A refused private folder (or no free name) writes, deletes and starts nothing.
    if (target.isEmpty() || (!useOriginalPath && !intoExportFolder))
        return;
    if (intoExportFolder) {
        if (!MakeSendExportFolder(exportFolder))
            return;
        const QFileInfoList entries =
            QDir(exportFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (!IsEarlierSendFile(entry))
                continue;
            std::cout << "Remove File: " << entry.filePath().toStdString() << std::endl;
            QFile::remove(entry.filePath());
        }
        // The name was probed before the clean-up: take it afresh.
        target = sendTargetPath(useOriginalPath, format);
    }
    if (!saveResultImage(target, true))
        return;
    target.replace(".tif32", ".tif");
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iImagesExported", 1);
    trackEvent("0106_ExportExternal");
    // A program is handed only a file that was written.
    startDetachedApplication(QDir::toNativeSeparators(externalEditor), {QDir::toNativeSeparators(target)});
}

QString HDRMainWindow::checkedHostExportPath()
{
    const QString image = m_strExportImage;
    const bool plainName = !image.isEmpty() && image != "." && image != ".." && !image.contains('/') &&
                           !image.contains('\\') && isWritableImageName(image);
    QString folder = m_strExportPath;
    folder.replace('\\', '/');
    const QFileInfo folderInfo(folder);
    if (!plainName || folder.isEmpty() || !folderInfo.isDir()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Ungültige Exportangaben der Host-Anwendung."),
                          QString(), tr("Ok"));
        GUI::ExecMessageBox(box);
        return QString();
    }
    return sendTargetPath(false, QString());
}

void HDRMainWindow::handBackToHost()
{
    const QString target = checkedHostExportPath();
    if (target.isEmpty())
        return;
    // The host takes its export file back once the program has ended, so
    // the program ends only when the file was written.
    if (!saveResultImage(target, true)) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Die Exportdatei konnte nicht geschrieben werden."), QString(), tr("Ok"));
        GUI::ExecMessageBox(box);
        return;
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iImagesExported", 1);
    trackEvent("0106_ExportExternal");
    MP_UI_SetAskSaveProject(0);
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}

void HDRMainWindow::startDetachedApplication(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}
