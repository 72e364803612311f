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
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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
    return QDir::tempPath() + "/" + "ZAVAVERUDIZPelionExport/";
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
        folder = QString(m_strExportPath + "\\").replace('\\', '/');
        const qsizetype dot = m_strExportImage.lastIndexOf('.');
        name = dot < 0 ? m_strExportImage : m_strExportImage.left(dot);
        format = dot < 0 ? QString() : m_strExportImage.mid(dot);
    }
    QString probe = folder + name + format;
    probe.replace(".tif32", ".tif");
    if (QFileInfo::exists(probe) && !isFilterPlugin())
        return folder + name + QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") + format;
    return folder + name + format;
}

void HDRMainWindow::saveResultImageAndSendTo(const QString& externalEditor, bool useOriginalPath,
                                             const QString& format)
{
    if (!useOriginalPath) {
        const QString exportFolder = sendExportFolder();
        QDir folder(exportFolder);
        if (folder.exists()) {
            // Only what earlier sends left: TIFF and JPEG files.
            for (const QString& file : folder.entryList({"*.ti*", "*.jp*"}, QDir::Files, QDir::Name)) {
                std::cout << "Remove File: " << (exportFolder + file).toStdString() << std::endl;
                QFile::remove(exportFolder + file);
            }
        } else {
            QDir().mkpath(exportFolder);
        }
    }
    QString target = sendTargetPath(useOriginalPath, format);
    const bool writeFile = !isFilterPlugin() || !m_strExportPath.isEmpty();
    const bool written = writeFile && saveResultImage(target, true);
    target.replace(".tif32", ".tif");
    if (written) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iImagesExported", 1);
        trackEvent("0106_ExportExternal");
    }
    if (isFilterPlugin()) {
        // The host takes its export file back once the program has ended.
        MP_UI_SetAskSaveProject(0);
        std::cout << "HDRMainWindow::exit()" << std::endl;
        close();
        return;
    }
    // A program is handed only a file that was written.
    if (written)
        startDetachedApplication(QDir::toNativeSeparators(externalEditor), {QDir::toNativeSeparators(target)});
}

void HDRMainWindow::startDetachedApplication(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}
