#pragma once
// Where the main window's file dialogs open. The remembered folder (or the
// folder of the options) is taken while it exists; a dialog never opens in the
// program's own folder or at the file system root, where a user's photos and
// projects never are, but in the pictures folder, else the home folder.
#include <QStandardPaths>
#include <QString>

// The folder itself when it exists and is neither the program's folder nor
// the root; otherwise the user's usual folder of that kind (pictures unless
// told otherwise, movies for the video dialog) when it exists, else home.
QString UsableDialogFolder(const QString& folder,
                           QStandardPaths::StandardLocation fallback = QStandardPaths::PicturesLocation);

// The start folder of the main window's image, project and result dialogs:
// the option folder when set, else the last dialog folder, made usable.
QString MainDialogStartFolder(const QString& optionFolder,
                              QStandardPaths::StandardLocation fallback = QStandardPaths::PicturesLocation);
