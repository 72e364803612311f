#pragma once
// What a batch source folder holds for the batch window: the image files it
// keeps (by extension, sorted so the list ends up A to Z on screen), and the
// reasons an image of the folder is left out of the series.
#include <QString>
#include <QStringList>

// The image extensions a source folder keeps, compared without regard to case.
const QStringList& batchImageExtensions();
bool hasBatchImageExtension(const QString& path);

// Z to A on the lower-cased paths: the series list shows the newest series on
// top, so the window shows A at the top and Z at the bottom.
bool batchFileLessThan(const QString& first, const QString& second);

struct SBatchFileList
{
    QStringList files;     // kept image paths, Z to A
    int listedCount = 0;   // every file found, before the extension filter
};

// Lists the folder (and, when asked, all its sub-folders): every file found,
// sorted Z to A, and those with an image extension. An empty folder text lists
// nothing.
SBatchFileList listBatchSourceFiles(const QString& folder, bool withSubfolders);

// SeriesFull: the image picked a series that holds three images already, the
// most a series takes (the fixed groups of four to nine images).
enum class EBatchSkipReason { Unreadable, TooSmall, TooDark, TooBright, SeriesFull };

// An image of the folder that no series holds, and why; the window lists these
// so a user learns which photos a batch will not process.
struct SBatchSkippedFile
{
    QString path;
    EBatchSkipReason reason = EBatchSkipReason::Unreadable;
};
