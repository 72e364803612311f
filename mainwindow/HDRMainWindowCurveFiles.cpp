// The open and save dialogs of curve files. The folder chosen is remembered
// as the last dialog folder only while the options name no presets folder,
// which otherwise is where every curve dialog starts.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_DialogSeam.h"

#include <QDir>

namespace {
QString CurveOptionsFolder()
{
    return g_pHDROptionsWindow ? g_pHDROptionsWindow->presetsPath() : QString();
}

QString CurveDialogFolder()
{
    QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
    const QString optionFolder = CurveOptionsFolder();
    if (!optionFolder.isEmpty())
        folder = optionFolder;
    return folder.isEmpty() ? HDRLastSettings::userFolder() : UsableDialogFolder(folder);
}

void RememberCurveFolder(const QString& path)
{
    if (!path.isEmpty() && CurveOptionsFolder().isEmpty())
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
}

QString CurveFilter()
{
    return HDRMainWindow::tr("Kuvendatei") + " (*.ini)";
}
} // namespace

QString HDRMainWindow::getCurveOpenName(QWidget* parent)
{
    const QString path = GUI::ExecOpenFileDialog(parent, tr("Kurvendatei einladen"), CurveDialogFolder(),
                                                 CurveFilter(), nullptr, QFileDialog::Options());
    RememberCurveFolder(path);
    return path;
}

QString HDRMainWindow::getCurveSaveName(QWidget* parent)
{
    const QString proposal = QDir::cleanPath(CurveDialogFolder() + "/" + tr("My Curve"));
    const QString path = GUI::ExecSaveFileDialog(parent, tr("Kurvendatei speichern"), proposal, CurveFilter(),
                                                 nullptr, QFileDialog::Options());
    RememberCurveFolder(path);
    return path;
}
