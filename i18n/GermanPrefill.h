#pragma once
// New messages in the German translation source read as their source text:
// the program's source texts are German already.
#include <QString>

// Fills every empty, unfinished entry of the .ts file with its source text and
// marks it finished, except where the source is plainly a key (those keep
// waiting for German words). The file's other lines stay byte for byte.
// Returns the number of filled entries, or -1 (reason in *error).
int PrefillGerman(const QString& path, QString* error);
