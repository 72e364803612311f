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

// The program's private temporary folder: QDir::tempPath() + "/zavaverudiz-"
// + the user id + "/", made with mode 0700 on first use. Empty (and logged)
// when the name is taken by a symbolic link, something that is not a folder,
// a folder of another user or a folder open to others: nothing may be
// written through a folder another user can plant or reach.
QString PrivateTempFolder();
} // namespace Helper
