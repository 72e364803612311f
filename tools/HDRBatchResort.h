#pragma once
// Sorting the files of the batch window's series into a target folder under
// names made from a name mask, instead of processing them. Plain functions,
// so the copy run works on any list of series.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The characters a name mask may hold; every other one becomes "_".
QString cleanBatchNameMask(const QString& mask);
// The default mask of the resort mode.
QString defaultBatchNameMask();

// The file name (without extension) for image imageNumber of series
// seriesNumber: every run of "#" is a number zero-padded to the run's width,
// the first run the series number, the second the image number, any later
// one 0. A mask without a run gets "_" and the series number in three digits,
// a mask with fewer than two runs "_" and the image number in two. The mask's
// own text never reaches a formatter.
QString batchResortName(const QString& mask, int seriesNumber, int imageNumber);

struct SBatchResortSeries
{
    QString title;
    QStringList files;
    bool checked = true;
};

struct SBatchResortOptions
{
    QString targetFolder;
    QString mask;
    bool subfolders = true;
    bool deleteOriginals = false;
};

// Copies the files of every checked series, newest (the last) first; the
// newest series is number 1, the oldest the list's length, whether checked
// or not. An existing destination is never overwritten, and an original is
// removed only after its copy succeeded. seriesDone(index) follows every
// series, copied or not. Returns the number of files copied.
int runBatchResort(const QVector<SBatchResortSeries>& series, const SBatchResortOptions& options,
                   const std::function<void(int)>& seriesDone);
