#pragma once
// Numbered alternatives of a file name ("clip 2.mp4"), so that a save never
// proposes or overwrites its own source.
#include <QString>

namespace Helper {
// The text followed by the Latin-1 character c.
QString AppendChar(const QString& text, char c);
// folder + "/" + baseName + " " + n + "." + suffix
QString NumberedFileName(const QString& folder, const QString& baseName, const QString& suffix, int n);
// The name numbered 2, or with searchFree the first numbered name (2, 3, ...)
// that does not exist. Empty when the path has no folder, base name or suffix.
QString NextFreeFileName(const QString& path, bool searchFree);
} // namespace Helper
