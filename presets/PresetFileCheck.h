#pragma once
// Whether a preset file was read completely: the reader skips unknown
// operators and stops at the first operator group out of sequence, and reads
// an empty or unreadable file as an empty stack. A box of such a file is
// marked as missing an effect and never shown.
#include <QString>

bool PresetLoadedCompletely(const QString& path, bool loaded, int loadedOperators);

// Whether the file is a preset at all: readable, not empty, and naming itself
// (a display name, category or time stamp).
bool IsPresetFile(const QString& path);
