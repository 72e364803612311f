#pragma once
// The preset files of one folder and the name of the next user preset.
#include <QString>
#include <QStringList>

// The plain files of the folder matching the name filter, in case-sensitive
// name order; empty for a missing folder.
QStringList ListPresetFiles(const QString& folder, const QString& nameFilter);

// The path of the next user preset "lumvexvideopp_vu_%06i.ini" in the folder:
// one above the number of the last name in order (0 without any, a name
// without a number counting as 0), stepping on while that file exists.
QString NextUserPresetPath(const QString& userFolder);
