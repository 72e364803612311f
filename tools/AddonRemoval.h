#pragma once
// Removes an installed add-on package from the per-user folder U: deletes the
// files its file list marks for removal (descriptor and catalogue) and the
// list itself. Preset and texture files stay for the next start's clean-up.
// An entry outside the folder its list position gives is skipped and logged.
#include <QString>
#include <QStringList>

struct SAddonRemoveResult
{
    // False when a file that should go stayed, or no usable file list was found.
    bool bComplete = true;
    // The files that stayed.
    QStringList remaining;
};

// packageFileName is the descriptor's file name ("Foo.praddon"); the package
// is looked up in U + "Addons/" only. userFolder ends in "/".
SAddonRemoveResult RemoveAddonPackage(const QString& packageFileName, const QString& userFolder);
