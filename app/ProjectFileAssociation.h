#pragma once
// The project file type of the current user, so that opening a project file
// from the desktop starts the program with it. On this platform the type is a
// shared-mime-info package and the program a desktop entry, both under the
// user's data folder (XDG_DATA_HOME, else ~/.local/share).
#include <QString>
#include <QStringList>

// Registers "LUMVEX Video Pelion.Project" for the project extension; the
// program's desktop entry also opens the image types of openedImageTypes().
void registerProjectFileType();

// The image types the program opens from the desktop, by their type names.
QStringList openedImageTypes();

// Writes the desktop entry that opens files of the type (first) and of the
// further types alsoOpens with this program, then the type with its
// description and, unless the extension already belongs to another type,
// with the extension. Stops at the first file that cannot be written (after
// its warning box); false then.
bool registerFileType(const QString& identifier, const QString& description, const QString& extension, int iconIndex,
                      const QStringList& alsoOpens = {});

// "application/x-lumvex-video-pelion-project" for "LUMVEX Video Pelion.Project".
QString mimeTypeForIdentifier(const QString& identifier);
// <data>/mime/packages/<type>.xml and <data>/applications/<program>.desktop
QString mimePackagePath(const QString& identifier);
QString desktopEntryPath();
