#pragma once
// The confirmation question, the information box and the save dialog that
// never hands back its own source file. Questions and boxes that the caller
// marks suppressible are skipped when the user switched them off in the
// options; without an options dialog they are always asked and shown.
#include "GUI_SaveProposal.h"

#include <QFileDialog>
#include <QString>

class QWidget;

namespace GUI {
// True when the user accepted, or when the question was not asked.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
                   const QString& rejectText, bool ask, bool suppressible);
void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool suppressible);
// The chosen path, or empty. The dialog starts at proposedPath + "." + suffix,
// or at its first free numbered name when that exists. finalPath maps a
// choice to the path the writer really writes; a choice whose written path
// is sourcePath becomes sourcePath's next free numbered name, and one whose
// written path is another existing file is returned only when the user agreed
// to replace it. suffix receives the selected filter.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter,
                        QString& suffix, const QString& sourcePath, QFileDialog::Options options = {},
                        const FinalSavePath& finalPath = {});
} // namespace GUI
