/*
 * Wraps QFile checks for existence, size and removal, treating an empty path as absent. It also
 * deletes listed or pattern-matched files inside one folder and writes the count to std::cout.
 */
#include "Helper_Files.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace Helper {
bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool FileExistsNotEmpty(const QString& path)
{
    return FileExists(path) && QFileInfo(path).size() > 0;
}

bool RemoveFileIfExists(const QString& path)
{
    return FileExists(path) && QFile::remove(path);
}

int RemoveFileList(const QDir& folder, const QStringList& names)
{
    if (!folder.exists())
        return 0;
    int count = 0;
    // Names are taken relative to the folder's absolute path; entries that do not exist or cannot
    // be removed are not counted.
    const QString base = folder.absolutePath() + "/";
    for (const QString& name : names)
    {
        if (RemoveFileIfExists(base + name))
            ++count;
    }
    if (count > 0)
        std::cout << "Helper::RemoveFileList() -> " << count << " File(s) deleted." << std::endl;
    return count;
}

int RemoveMatchingFiles(const QDir& folder, const QStringList& patterns)
{
    // Empty patterns return early, because entryList without name filters would list every entry
    // of the folder.
    if (!folder.exists() || patterns.isEmpty())
        return 0;
    return RemoveFileList(folder, folder.entryList(patterns, QDir::NoFilter, QDir::NoSort));
}
} // namespace Helper
