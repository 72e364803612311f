/*
 * Fits render sizes into boxes and takes file names out of paths.
 */
#include "ExposureSizes.h"

bool FitSizeIntoBox(int& width, int& height, unsigned sourceWidth, unsigned sourceHeight)
{
    const bool requested = width > 0 || height > 0;
    // Example: a 300 x 100 box on a 4000 x 3000 source is wider than the source aspect, so it
    // becomes 133 x 100.
    if (width > 0 && height > 0 && unsigned(width) <= sourceWidth && unsigned(height) <= sourceHeight) {
        const float boxAspect = float(width) / float(height);
        const float sourceAspect = float(sourceWidth) / float(sourceHeight);
        if (boxAspect >= sourceAspect)
            width = int(float(height) / float(sourceHeight) * float(sourceWidth));
        else
            height = int(float(width) / float(sourceWidth) * float(sourceHeight));
    } else {
        width = int(sourceWidth);
        height = int(sourceHeight);
    }
    return requested;
}

QString FileNameOfPath(const QString& path)
{
    const QString afterBackslash = path.section(QLatin1Char('\\'), -1);
    const QString afterSlash = path.section(QLatin1Char('/'), -1);
    // Each section is the text after the last separator of its kind, or the whole path when there
    // is none; the shorter one ends after the last separator of either kind.
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}
