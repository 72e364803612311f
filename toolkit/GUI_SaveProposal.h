#pragma once
// What a save dialog proposes and what it may replace: the proposal carries
// the chosen format's extension before the dialog opens and never names an
// existing file, and a path that names an existing file is written only after
// the user answered the question for exactly that path. A protected path (the
// file the work was loaded from) is never written: a choice that lands on it
// takes the next free numbered name instead.
#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

// The extension of a filter's first pattern (".jpg" of "Jpeg 8-Bit (*.jpg)");
// empty when the filter names none.
QString FilterExtension(const QString& filter);

// The path with the extension added when its name has none.
QString WithExtension(const QString& path, const QString& extension);

// Maps a path to the one the writer really writes (a writer may change the
// extension); empty means the path itself.
using FinalSavePath = std::function<QString(const QString&)>;

// folder/name + extension, or the first of name_1, name_2, ... whose file
// does not exist yet (judged by the path that will really be written).
QString FirstFreeName(const QString& folder, const QString& name, const QString& extension,
                      const FinalSavePath& finalPath = {});

// True when nothing exists at the path, or the user answered "Ja" to
// "Datei existiert bereits. Überschreiben?".
bool MayReplace(QWidget* parent, const QString& path);

// True when both paths name the same file (also through another spelling of
// the folder or a link).
bool SameFile(const QString& a, const QString& b);

namespace GUI {
struct SSaveRequest
{
    QString caption;
    QString folder;
    QString name;           // the proposed name without extension
    QString filter;
    QString selectedFilter; // the preselected filter; afterwards the chosen one
    FinalSavePath finalPath;
    QString protectedPath;  // never written
    QFileDialog::Options options;
};

// The save dialog from proposal to the overwrite question. Returns the path
// to hand to the writer, with the chosen filter's extension where the name
// had none, or empty when the user cancelled or declined to replace a file.
QString AskSavePath(QWidget* parent, SSaveRequest& request);
} // namespace GUI
