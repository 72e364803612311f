#pragma once
// Installs one add-on package from its descriptor into the per-user folder U:
// checks family, compatibility id and version, refuses descriptors whose
// names would reach outside the package or the add-on tree, copies the
// descriptor, the catalogue, the presets and the textures into U + "Addons/"
// and writes the package's file list. No window code: the caller shows the
// outcome.
#include "SAddonInfo.h"

#include <QString>
#include <QStringList>

enum class EAddonImportOutcome {
    Incompatible,      // another family or compatibility id, or no readable descriptor
    NeedsNewerProgram, // the package needs a newer program version
    InvalidPaths,      // a name or folder of the descriptor leaves its folder
    Installed,         // every file copied and the file list written
    Incomplete,        // installed in part: failedFiles names what is missing
};

struct SAddonImportResult
{
    EAddonImportOutcome eOutcome = EAddonImportOutcome::Incompatible;
    SAddonInfo info;        // the descriptor as read
    QString strPackageFile; // the descriptor's file name ("Foo.praddon")
    // The package files that could not be copied, then the file list when it
    // could not be written.
    QStringList failedFiles;
};

// The program's name as messages show it ("%1 %2" of its two name texts).
QString AddonProgramDisplayName();

// True for a plain file name: not empty, no "/", "\", ".." or NUL.
bool AddonIsPlainFileName(const QString& name);

// Imports the package whose descriptor lies at packagePath ("\" taken as
// "/") into userFolder, which ends in "/". Nothing is copied or written
// unless the outcome is Installed or Incomplete.
SAddonImportResult ImportAddonPackage(const QString& packagePath, const QString& userFolder);
