// Single frames of a video as image files in the private temporary folder,
// with the retries a little earlier that a position near the end needs.
#include "CMovieHandling.h"

#include "CBin.h"
#include "toolkit/Helper_Files.h"
#include "toolkit/Helper_Numbers.h"
#include "toolkit/Helper_SleepControl.h"
#include "toolkit/Helper_Text.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <iostream>

namespace {
// Accurate seeking runs with one thread; otherwise the ideal thread count is used. The "-ss"
// before "-i" seeks in the input. Scaling is added only when both sides are at least 1.
QStringList extractionArguments(const QString& file, const QString& image, int position, bool accurateSeek,
                                const QSize& size)
{
    QStringList arguments;
    arguments << "-threads" << (accurateSeek ? QStringLiteral("1")
                                             : CMovieHandling::NumberText(QThread::idealThreadCount()));
    arguments << (accurateSeek ? "-accurate_seek" : "-noaccurate_seek");
    arguments << "-ss" << Helper::MillisecondsToTimeCode(position);
    arguments << "-i" << QFileInfo(file).absoluteFilePath();
    arguments << "-frames:v" << "1";
    if (size.width() >= 1 && size.height() >= 1)
        arguments << "-vf" << QString("scale=%1:%2").arg(size.width()).arg(size.height());
    arguments << "-q:v" << "2";
    arguments << "-y" << image;
    return arguments;
}
} // namespace

// Returns the image path, or empty. Positions below 1 become 0, and at most three tries are made.
// Each failure adds 500 ms to the step, and the step is subtracted again. With a 62000 ms video, a
// position of 60000 and maxReduction 2000, the tries are at 60000, 59500 and 58500 ms.
QString CMovieHandling::ExtractFrame(const QString& file, const QString& extension, int position, int maxReduction,
                                     bool accurateSeek, const QSize& size)
{
    int p = position < 1 ? 0 : position;
    const int r = std::min(maxReduction, p);
    std::cout << "CMovieHandling::ExtractFrame() -> At position: " << p << " ms - Max TimeReduction: " << r << " ms"
              << std::endl;
    // A negative maxReduction makes r negative and ends the call.
    if (!Helper::FileExists(file) || extension.isEmpty() || r < 0)
        return QString();
    // Duration is converted from seconds to whole milliseconds.
    const int duration = Helper::Round(GetDuration(file) * 1000.0f);
    if (duration <= 0)
        return QString();
    const QString folder = TempPath();
    if (folder.isEmpty())
        return QString();
    // One fixed name per extension, so each extraction overwrites the previous image.
    const QString image = folder + "/" + TmpMovieImageName() + "." + extension;

    int step = 0;
    for (int attempt = 0; attempt < 3;) {
        p -= step;
        if (p < 0)
            return QString();
        // A stale image from an earlier call must not be taken as this try's success.
        Helper::RemoveFileIfExists(image);
        // A run that ran into the limit may have left part of an image.
        if (!m_pFFmpeg->Run(extractionArguments(file, image, p, accurateSeek, size), true, false,
                            CBin::ProbeTimeLimit()))
            Helper::RemoveFileIfExists(image);
        if (Helper::FileExists(image)) {
            std::cout << "CMovieHandling::ExtractFrame() -> Try " << attempt << " -> Image has been extracted."
                      << std::endl;
            return image;
        }
        std::cout << "CMovieHandling::ExtractFrame() -> Try " << attempt << " -> Image couldn't be extracted."
                  << std::endl;
        // With no reduction allowed, the first failure ends the call. The step is compared before
        // it grows.
        if (r <= 0 || step > r) {
            std::cout << "CMovieHandling::ExtractFrame() -> Extraction has been aborted." << std::endl;
            return QString();
        }
        step += 500;
        std::cout << "CMovieHandling::ExtractFrame() -> Time reduced: " << step << " ms" << std::endl;
        // Earlier positions are retried only in the last tenth of the video. For 62000 ms that
        // means above 55800 ms; a failure before that ends the call at once.
        if (static_cast<float>(p) > 0.9f * static_cast<float>(duration)) {
            ++attempt;
        } else {
            std::cout << "CMovieHandling::ExtractFrame() -> Extraction at position " << p << " of " << duration
                      << " ms Doesn't work -> Stop immediately." << std::endl;
            return QString();
        }
    }
    return QString();
}

// Requires an open job. It reads the original source, never the converted movie, and keeps the
// system awake only around the extraction.
QString CMovieHandling::ExtractSrcFrame(const QString& srcPath, const QString& extension, int position,
                                        int maxReduction, bool accurateSeek, const QSize& size)
{
    std::cout << "CMovieHandling::ExtractSrcFrame()" << std::endl;
    SSrcDesc source;
    source.m_strPath = srcPath;
    if (!source.IsValid() || !m_bJobOpen) {
        std::cout << "CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open." << std::endl;
        return QString();
    }
    Helper::DiableOSSleep();
    const QString image = ExtractFrame(SourcePath(srcPath, false), extension, position, maxReduction, accurateSeek, size);
    Helper::RestoreOSSleepState();
    return image;
}
