#pragma once
// File tests and deletion of the program's temporary files.
#include <QDir>
#include <QString>
#include <QStringList>

namespace Helper {
bool FileExists(const QString& path);          // false for an empty path
bool FileExistsNotEmpty(const QString& path);  // exists and holds at least one byte
bool RemoveFileIfExists(const QString& path);  // false when empty, missing or not removed

// Deletes the listed files of the folder; returns how many were deleted.
int RemoveFileList(const QDir& folder, const QStringList& names);
// Deletes every entry of the folder whose name matches one of the patterns.
int RemoveMatchingFiles(const QDir& folder, const QStringList& patterns);
} // namespace Helper
