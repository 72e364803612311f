/*
 * Removes one installed package from U + "Addons/". The file list beside the descriptor is first
 * checked to lie inside the add-on folder and then read. Each entry marked for removal is deleted
 * only when it lies in the folder its list position gives, and the list itself is deleted last.
 * Paths that could not be deleted and still exist are collected, and the result is complete only
 * when none stayed.
 */
#include "AddonRemoval.h"

#include "AddonPackages.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace {

// exists() follows links, so a symbolic link to a missing target would look gone without the
// isSymLink() test.
bool addonFileStays(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

SAddonRemoveResult RemoveAddonPackage(const QString& packageFileName, const QString& userFolder)
{
    SAddonRemoveResult result;
    const QString a = AddonFolder(userFolder);
    const QString fileListPath = a + AddonFileListName(packageFileName);
    AddonFileList list;
    // A list whose "Amount" is 0 or absent counts as unusable, so nothing at all is deleted.
    const bool usable = AddonPathInside(fileListPath, a, EAddonLeaf::Itself)
        && ReadAddonFileList(fileListPath, list) && list.iAmount > 0;
    if (!usable) {
        // Nothing is deleted; what stays of the package is named.
        result.bComplete = false;
        for (const QString& path : {a + packageFileName, fileListPath})
            if (addonFileStays(path))
                result.remaining << path;
        // Makes sure an incomplete result always names at least one path, even when neither the
        // descriptor nor the list exists.
        if (result.remaining.isEmpty())
            result.remaining << fileListPath;
        return result;
    }
    for (qsizetype j = 0; j < list.entries.size(); ++j) {
        const SAddonFileEntry& entry = list.entries[j];
        // Entry 1 of a package without a catalogue names the catalogue folder.
        if (!entry.bRemove || entry.strName.isEmpty() || (j == 1 && AddonNamesCatalogueFolder(entry.strName, userFolder)))
            continue;
        // Deleted only from the folder its position gives.
        if (!AddonEntryInside(userFolder, j, entry.strName, EAddonLeaf::Itself)) {
            std::cout << " Skipping outside the add-on folder: " << entry.strName.toStdString() << std::endl;
            continue;
        }
        std::cout << " Removing: " << entry.strName.toStdString() << std::endl;
        // A failed remove is reported only when the path is still there, so an entry already gone
        // does not count against completeness.
        if (!QFile::remove(entry.strName) && addonFileStays(entry.strName))
            result.remaining << entry.strName;
    }
    // Runs even when some entries stayed, so afterwards those entries are reported only through
    // the result.
    if (!QFile::remove(fileListPath) && addonFileStays(fileListPath))
        result.remaining << fileListPath;
    result.bComplete = result.remaining.isEmpty();
    return result;
}
