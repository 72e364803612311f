#pragma once
// The names a project path stands for: the file, its base name, the folder
// that holds it and the data folder beside the file.
#include <QString>

struct SProjectNames
{
    QString file;       // after the last "/"
    QString base;       // the file name before its last "."
    QString folder;     // before the last "/"
    QString dataFolder; // folder + "/" + base + ".lumvexvideodata"
};

// A relative path is made absolute first, so the data folder never depends
// on where the names are used later.
SProjectNames ProjectNamesOf(const QString& projectPath);

// "temp" + number: the folder of an undo point.
QString UndoFolderName(int index);
