/*
 * Lists the files of a batch source folder, sorts them Z to A by lower-cased path and keeps those
 * whose name ends in one of the image extensions. The count taken before that filter is kept
 * beside the list.
 */
#include "tools/HDRBatchScan.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

const QStringList& batchImageExtensions()
{
    static const QStringList extensions{
        ".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp", ".tif", ".tiff", ".tif32", ".png",
        ".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm",
        ".pict", ".pct", ".pic", ".sgi", ".exr", ".hdr", ".pfm", ".dng", ".cr2", ".crw",
        ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf",
        ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"};
    return extensions;
}

bool hasBatchImageExtension(const QString& path)
{
    const QStringList& extensions = batchImageExtensions();
    // A plain suffix test: "a.TIF" matches ".tif", and a ".tif32" file matches only its own entry.
    return std::any_of(extensions.begin(), extensions.end(), [&path](const QString& extension) {
        return path.endsWith(extension, Qt::CaseInsensitive);
    });
}

bool batchFileLessThan(const QString& first, const QString& second)
{
    // Greater-than, not less-than, so std::sort puts "b.jpg" before "A.jpg"; paths that differ
    // only in case compare equal.
    return first.toLower() > second.toLower();
}

SBatchFileList listBatchSourceFiles(const QString& folder, bool withSubfolders)
{
    SBatchFileList list;
    if (folder.isEmpty())
        return list;
    QStringList found;
    if (withSubfolders) {
        // The recursive walk yields absolute paths and includes hidden and system files; the flat
        // listing joins the folder text as it was given.
        QDirIterator walk(QDir(folder).absolutePath(), QDir::Files | QDir::Hidden | QDir::System,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            found << walk.next();
    } else {
        const QStringList names = QDir(folder).entryList({"*.*"}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            found << folder + "/" + name;
    }
    std::sort(found.begin(), found.end(), batchFileLessThan);
    list.listedCount = static_cast<int>(found.size());
    for (const QString& path : found)
        if (hasBatchImageExtension(path))
            list.files << path;
    return list;
}
