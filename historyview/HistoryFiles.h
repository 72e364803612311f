#pragma once
// The files of the history folder: which names are entries, where an entry's
// thumbnail lies, which entries exist, and the clean-up that removes entries
// and their thumbnails and nothing else.
#include <QString>
#include <QStringList>

// The folder + "History/"; the folder ends in "/".
QString HistoryFolderOf(const QString& userFolder);
// An entry's file name contains "hist" and ends in ".ini" (both as written).
bool IsHistoryEntryName(const QString& fileName);
// The entry's path with "hist" turned into "image" and ".ini" into ".png" in
// its file name; the folder part stays as it is, so a folder whose name holds
// "hist" does not lead the thumbnails astray.
QString HistoryThumbnailPath(const QString& entryPath);
// The full paths of the folder's entry files, sorted by name.
QStringList HistoryEntryPaths(const QString& folder);
// Deletes every entry file of the folder and the thumbnail beside it; other
// files, sub-folders and the folder itself stay. A file that cannot be
// deleted stays without a message.
void ClearHistoryFolder(const QString& folder);
