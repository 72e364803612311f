// The batch window's folder dialogs for the source and the target field.
#include "HDRBatchWindow.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "mainwindow/DialogStartFolder.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_LineEdit.h"

namespace {

// The folder the options fix for the source (series) or the target (results);
// empty when none is set.
QString BatchOptionsFolder(bool source)
{
    if (!g_pMainWindow || !g_pMainWindow->m_pOptionsWindow)
        return {};
    HDROptionsWindow* options = g_pMainWindow->m_pOptionsWindow;
    return source ? options->seriesPath() : options->resultsPath();
}

// Starts in the field's folder, else in the options' folder or the folder of
// the last dialog, else (as every dialog of the program) in the pictures
// folder. The field is emptied before it gets the chosen folder, so choosing
// the folder it already names still counts as a change.
void ChooseBatchFolder(QWidget* parent, GUI::CLineEdit* edit, const QString& title, bool source)
{
    const QString optionsFolder = BatchOptionsFolder(source);
    const QString start =
        edit->text().isEmpty() ? MainDialogStartFolder(optionsFolder) : UsableDialogFolder(edit->text());
    const QString folder = GUI::ExecDirectoryDialog(parent, title, start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (optionsFolder.isEmpty())
        HDRLastSettings::setLastSetting(folder, "lastDialogPath", false);
    edit->setText(QString());
    edit->setText(folder);
}

} // namespace

void HDRBatchWindow::selectSource()
{
    ChooseBatchFolder(this, m_pSourcePathEdit, tr("Quellpfad auswählen"), true);
}

void HDRBatchWindow::selectTarget()
{
    ChooseBatchFolder(this, m_pTargetPathEdit, tr("Zielpfad auswählen"), false);
}
