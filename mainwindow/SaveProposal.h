#pragma once
// What a save dialog proposes and what it may replace: the proposal carries
// the chosen format's extension before the dialog opens and never names an
// existing file, and a path that names an existing file is written only after
// the user answered the question for exactly that path.
#include <QString>

#include <functional>

class QWidget;

// The extension of a filter's first pattern (".jpg" of "Jpeg 8-Bit (*.jpg)");
// empty when the filter names none.
QString FilterExtension(const QString& filter);

// The path with the extension added when its name has none.
QString WithExtension(const QString& path, const QString& extension);

// folder/name + extension, or the first of name_1, name_2, ... whose file
// does not exist yet. finalPath maps a candidate to the path that will really
// be written (a writer may change the extension); empty means the candidate.
QString FirstFreeName(const QString& folder, const QString& name, const QString& extension,
                      const std::function<QString(const QString&)>& finalPath = {});

// True when nothing exists at the path, or the user answered "Ja" to
// "Datei existiert bereits. Überschreiben?".
bool MayReplace(QWidget* parent, const QString& path);
