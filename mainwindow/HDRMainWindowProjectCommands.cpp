// The save commands of a project, the save question and the recovery save.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"
#include "ProjectNames.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/ProgramIdentity.h"
#include "engine/core/MP_State.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_SaveProposal.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>

namespace {
// Passes the project folder from the options, or an empty string when no options window exists, to
// MainDialogStartFolder, which picks the folder the save dialog opens in.
QString projectDialogFolder()
{
    const QString optionFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->projectPath() : QString();
    return MainDialogStartFolder(optionFolder);
}

// True when there is no options window or its project folder is empty; only then does a save
// remember the chosen file as the last dialog path.
bool projectFolderOptionEmpty()
{
    return !g_pHDROptionsWindow || g_pHDROptionsWindow->projectPath().isEmpty();
}

// Minimum button sizes for small message boxes: screens narrower than 3840 pixels get 50 by 20,
// wider ones 80 by 30.
QString smallBoxButtonStyle()
{
    return MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                         : "QPushButton{min-width:80px; min-height: 30px}";
}

// applyStylePlaceholders fills in the #STYLE_ placeholders. On wide screens askToSaveProject
// replaces the min-width and min-height text, so that part must stay exactly as written here.
const char* const kSaveQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";
} // namespace

// Shown when a save would overwrite an example project; only saveProjectWritten shows it.
void HDRMainWindow::showExampleProjectRefusal()
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                      tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
    box.setStyleSheet(smallBoxButtonStyle());
    GUI::ExecMessageBox(box);
}

// Returns whether the project was written. Without a path it goes through the save-as dialog. An
// example project gets the refusal box and false. Otherwise the file at the current path is
// written again.
bool HDRMainWindow::saveProjectWritten()
{
    if (m_strProjectPath.isEmpty())
        return saveProjectAsWritten();
    if (m_bExampleProject) {
        showExampleProjectRefusal();
        return false;
    }
    return writeProjectFile();
}

// Menu slot; the result is dropped.
void HDRMainWindow::saveProject()
{
    saveProjectWritten();
}

// Makes the same choice as saveProjectWritten but skips the example-project refusal, and drops the
// result.
void HDRMainWindow::saveProjectUndo()
{
    if (m_strProjectPath.isEmpty())
        saveProjectAsWritten();
    else
        writeProjectFile();
}

// Returns false when the dialog is cancelled, when the replace question is refused, or when the
// write fails; in that last case the old project path is back in place.
bool HDRMainWindow::saveProjectAsWritten()
{
    QString proposed;
    if (m_bVideoIsLoaded) {
        // For a video at /a/b/clip.mp4 the proposal becomes clip: the extension is cut at the last
        // dot, then everything up to the last slash. Without a dot, left(-1) keeps the whole path.
        proposed = m_strVideoFilePath.left(m_strVideoFilePath.lastIndexOf('.'));
        proposed = proposed.mid(proposed.lastIndexOf('/') + 1);
    } else if (m_pExposureSeries) {
        proposed = m_pExposureSeries->GetSeriesName(30);
    }
    // An empty series name or video name falls back to MyProject.
    if (proposed.isEmpty())
        proposed = tr("MyProject");
    // The proposal is a free name with its extension; the dialog leaves the
    // question about an existing project to the one below, which sees the
    // name with the extension that is really written.
    const QString proposal = FirstFreeName(projectDialogFolder(), proposed, Program::ProjectExtension);
    QString chosen = GUI::ExecSaveFileDialog(this, tr("Projekt speichern"), proposal, m_strProjectFileFilter, nullptr,
                                             QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    // A name typed without the extension gets it, so the replace question and the data folder
    // below use the file that is really written.
    if (!chosen.endsWith(Program::ProjectExtension))
        chosen += Program::ProjectExtension;
    // A project is its file and its data folder: either one is replaced only
    // after the question.
    const QString dataFolder = ProjectNamesOf(chosen).dataFolder;
    // The question names the file when it exists, otherwise the data folder. A refusal leaves the
    // path and the disk as they were.
    if (!MayReplace(this, QFileInfo::exists(chosen) ? chosen : dataFolder))
        return false;
    if (projectFolderOptionEmpty())
        HDRLastSettings::setLastSetting(chosen, "lastDialogPath", true);
    // The old path is kept so that a failed write can restore it.
    const QString previous = m_strProjectPath;
    m_strProjectPath = QFileInfo(chosen).absoluteFilePath();
    // The statistic and the event are counted before the write, so a failed write is counted too.
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iProjectsSaved", 1);
    trackEvent("0105_SaveProject");
    return writeProjectOrKeepPath(previous);
}

// Writes to the m_strProjectPath the caller has already set. On failure it puts previous back and
// refreshes the title for the restored path.
bool HDRMainWindow::writeProjectOrKeepPath(const QString& previous)
{
    if (writeProjectFile())
        return true;
    // Nothing was written under the new name: the work stays with the
    // project it came from.
    m_strProjectPath = previous;
    updateWindowTitle();
    return false;
}

void HDRMainWindow::saveProjectAs()
{
    saveProjectAsWritten();
}

// The enabled save-as action is required before anything is written; resetProject disables that
// action.
bool HDRMainWindow::saveProjectTo(const QString& path)
{
    // No box here: this runs in the fatal-error handler. An example project
    // is refused silently.
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled() || m_bExampleProject)
        return false;
    const QString previous = m_strProjectPath;
    m_strProjectPath = path;
    return writeProjectOrKeepPath(previous);
}

// False when there is no global main window.
bool HDRMainWindow::saveProjectToOfMainWindow(const QString& path)
{
    return g_pMainWindow && g_pMainWindow->saveProjectTo(path);
}

// Returns 0 to go on without saving, 1 after a successful save and -1 to stop; resetProject aborts
// on -1. An example project, a missing options window or an unchecked m_pAutoSafeBoxCheckBox
// returns 0 without asking.
int HDRMainWindow::askToSaveProject()
{
    if (m_bExampleProject || !g_pHDROptionsWindow || !g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->isChecked())
        return 0;
    QMessageBox box;
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
    setRedButtonStyle(cancel);
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    QString style = QString::fromLatin1(kSaveQuestionStyle);
    // The replace only matches while kSaveQuestionStyle keeps exactly this text.
    if (MP_UI_GetScreenWidth() >= 3840)
        style.replace("min-width:85px; min-height: 20px;", "min-width:115px; min-height: 30px;");
    box.setStyleSheet(applyStylePlaceholders(style, 0x7FFFFFFF));
    // Escape answers No, which returns 0 below.
    box.setEscapeButton(no);
    QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
    if (clicked == yes)
        // A save that did not happen keeps the work.
        return saveProjectWritten() ? 1 : -1;
    if (clicked == cancel)
        return -1;
    // No, Escape or any other close of the box continues without saving.
    return 0;
}
