/*
 * Builds file names from a name mask and copies the checked series' files under those names into a
 * target folder. The run cleans the mask first. It then walks the series from the last to the
 * first, numbering each by its distance from the end. Every destination name comes from the
 * cleaned mask through batchResortName, with resortPadded supplying the zero-padded numbers.
 */
#include "HDRBatchResort.h"

#include <QDir>
#include <QFile>

namespace {
// Built once on first use; "/", "\\" and "." are not in the set, so a cleaned mask cannot point
// into another folder.
const QString& resortMaskCharacters()
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");
    return allowed;
}

// A number wider than the width keeps all its digits: 123 at width 2 gives "123".
QString resortPadded(int number, int width) { return QString::number(number).rightJustified(width, QLatin1Char('0')); }
} // namespace

QString cleanBatchNameMask(const QString& mask)
{
    QString cleaned = mask;
    for (QChar& c : cleaned)
        if (!resortMaskCharacters().contains(c, Qt::CaseSensitive))
            c = QLatin1Char('_');
    return cleaned;
}

QString defaultBatchNameMask() { return QStringLiteral("Name_###_##"); }

QString batchResortName(const QString& mask, int seriesNumber, int imageNumber)
{
    const int numbers[2] = {seriesNumber, imageNumber};
    QString name;
    int runs = 0;
    for (int i = 0; i < mask.size();) {
        if (mask[i] != QLatin1Char('#')) {
            name += mask[i++];
            continue;
        }
        int width = 0;
        while (i < mask.size() && mask[i] == QLatin1Char('#')) {
            ++width;
            ++i;
        }
        // Example: "Name_###_##" with series 2, image 5 gives "Name_002_05"; a third run of "#"
        // would give zeros of its width.
        name += resortPadded(runs < 2 ? numbers[runs] : 0, width);
        ++runs;
    }
    // A mask "x" gets both suffixes, "x_002_05"; a mask "#" gets only the image one, "2_05".
    if (runs == 0)
        name += QLatin1Char('_') + resortPadded(seriesNumber, 3);
    if (runs < 2)
        name += QLatin1Char('_') + resortPadded(imageNumber, 2);
    return name;
}

int runBatchResort(const QVector<SBatchResortSeries>& series, const SBatchResortOptions& options,
                   const std::function<void(int)>& seriesDone)
{
    // Cleaned here too: a mask set without leaving the field must not bring
    // a "/" or ".." into the destination.
    const QString mask = cleanBatchNameMask(options.mask);
    const int count = int(series.size());
    int copied = 0;
    // With three series, index 2 is series number 1 and index 0 is number 3; unchecked series
    // still keep their number.
    for (int d = count - 1; d >= 0; --d) {
        const SBatchResortSeries& entry = series[d];
        if (entry.checked) {
            QString folder = options.targetFolder + QLatin1Char('/');
            if (options.subfolders)
                folder += entry.title + QLatin1Char('/');
            // Applied after the title is added, so backslashes in a title also become slashes.
            folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (options.subfolders)
                QDir().mkdir(folder);
            for (int j = 0; j < entry.files.size(); ++j) {
                const QString& source = entry.files[j];
                const QString fileName = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
                const int dot = fileName.lastIndexOf(QLatin1Char('.'));
                const QString extension = dot >= 0 ? fileName.mid(dot) : QString();
                const QString destination = folder + batchResortName(mask, count - d, j + 1) + extension;
                // QFile::copy refuses an existing destination, so such a file is skipped, not
                // counted, and its original stays.
                if (!QFile::copy(source, destination))
                    continue;
                ++copied;
                if (options.deleteOriginals && destination != source)
                    QFile::remove(source);
            }
        }
        if (seriesDone)
            seriesDone(d);
    }
    return copied;
}
