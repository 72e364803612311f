/*
 * Implements the confirmation question, the information box and the entry to the save dialog. Both
 * boxes return early when the caller did not ask for them or when a suppressible box is switched
 * off in ToolkitOptions; a suppression is logged to standard output. Otherwise they size their
 * buttons by screen class and run through ExecMessageBox. GetSaveFileName splits the proposed path
 * into folder and name and leaves the rest to AskSavePath.
 */
#include "GUI_Questions.h"

#include "GUI_AppLinks.h"
#include "GUI_DialogSeam.h"
#include "HDRMessageBox.h"
#include "engine/core/MP_State.h"

#include <QFileInfo>

#include <iostream>

namespace GUI {
namespace {
bool wideScreen()
{
    // The same width threshold as the widest class in ScaleToScreen.
    return MP_UI_GetScreenWidth() >= 3840;
}
} // namespace

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
                   const QString& rejectText, bool ask, bool suppressible)
{
    if (!ask)
        return true;
    const IToolkitOptions* options = ToolkitOptions();
    // A null options object counts as every question shown.
    if (suppressible && options && !options->safetyQueriesShown()) {
        std::cout << "GUI::SecurityQuery() -> Security query suppressed." << std::endl;
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, acceptText, rejectText);
    box.setStyleSheet(wideScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                   : "QPushButton{min-width:80px; min-height: 20px}");
    ExecMessageBox(box);
    return box.acceptClicked();
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool suppressible)
{
    if (!show)
        return;
    const IToolkitOptions* options = ToolkitOptions();
    if (suppressible && options && !options->informationBoxesShown()) {
        std::cout << "GUI::Information() -> Information suppressed." << std::endl;
        return;
    }
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.setStyleSheet(wideScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                   : "QPushButton{min-width:50px; min-height: 20px}");
    ExecMessageBox(box);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter,
                        QString& suffix, const QString& sourcePath, QFileDialog::Options options,
                        const FinalSavePath& finalPath)
{
    // An empty proposal opens no dialog and returns empty.
    if (proposedPath.isEmpty())
        return QString();
    const QFileInfo proposal(proposedPath);
    SSaveRequest request;
    request.caption = caption;
    request.folder = proposal.path();
    request.name = proposal.fileName();
    request.filter = filter;
    // suffix arrives as a bare extension: "tif" becomes "*.tif", which AskSavePath prefers over
    // filter when it picks the starting extension.
    request.selectedFilter = "*." + suffix;
    request.finalPath = finalPath;
    request.protectedPath = sourcePath;
    request.options = options;
    const QString chosen = AskSavePath(parent, request);
    // On return suffix holds the whole chosen filter text, not a bare extension.
    suffix = request.selectedFilter;
    return chosen;
}
} // namespace GUI
