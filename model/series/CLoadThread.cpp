/*
 * Opens one image file on its own thread and leaves the outcome in public members that the owner
 * reads once the thread has finished. `run` first detects the format. A check-only thread just
 * confirms that the file reads as an image and stores the marker. A loading thread picks flags by
 * format, measures the RAW preview luminance when the option asks for it, loads, posts what it
 * found damaged and applies the EXIF orientation.
 */
#include "CLoadThread.h"

#include "model/exposure/ExposureSizes.h"
#include "model/exposure/ImageFiles.h"
#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_Progress.h"
#include "model/ModelProgress.h"
#include "engine/core/MP_State.h"

#include <QFile>

#include <cstdio>

CLoadThread::CLoadThread(const QString& path, bool load, const SExposureOptions& options, bool tiffPixelsLater)
    : m_sFilePath(path), m_bLoad(load), m_options(options), m_bTiffPixelsLater(tiffPixelsLater)
{
}

// Waits, so a thread object is never destroyed while `run` is still executing.
CLoadThread::~CLoadThread() { wait(); }

void CLoadThread::run()
{
    // Built first so that its end-of-scope action also happens on each early return.
    const MP_HandOverAtEnd handOver(this);
    const QByteArray logPath = QFile::encodeName(m_sFilePath);
    const FREE_IMAGE_FORMAT format = DetectReadableFormat(m_sFilePath);
    // An undetectable file gets a level-2 message, and `m_pBitmap` stays null.
    if (format == FIF_UNKNOWN) {
        ModelProgress::Message(1, FileNameOfPath(m_sFilePath) + QStringLiteral(": ") + tr("Datei ist kein Bild"), 2);
        return;
    }
    if (!m_bLoad) {
        // A format known only from the name (a text file called ".jpg") must
        // still read as a picture: the check stands between the file and the
        // discarding of the current work.
        if (GetFileType(m_sFilePath) == FIF_UNKNOWN) {
            // Through the loader's checks: a format without a header-only
            // load (PICT) is decoded whole here.
            const int probe = FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0;
            // Uses the no-pixels flag when the format offers one, else decodes the whole file,
            // only to prove it reads.
            FIBITMAP* header = LoadFIBitmap(format, m_sFilePath, probe);
            if (!header) {
                ModelProgress::Message(1, FileNameOfPath(m_sFilePath) + QStringLiteral(": ") + tr("Datei ist kein Bild"),
                                       2);
                return;
            }
            // Only the success mattered, so the probe bitmap is freed at once.
            FreeImage_Unload(header);
        }
        // Also reached when the content alone identifies the format, without any probe load.
        m_pBitmap = checkedMarker();
        return;
    }
    int flags = 0;
    // A TIFF without the later-pixels setting falls through with flags 0.
    if (format == FIF_TIFF && m_bTiffPixelsLater) {
        flags = ZR_LOAD_TIFF_PIXELS_LATER;
    } else if (format == FIF_JPEG) {
        flags = ZR_JPEG_LOAD_FLAGS;
    } else if (format == FIF_RAW) {
        flags = RAW_DEFAULT;
        if (m_options.bRAWjpgprvlum) {
            const double start = MP_GetTimeStamp();
            // Stays -1 unless the preview option is on.
            m_fRAWPrvLum = MeasureRawPreviewLuminance(m_sFilePath);
            if (MP_UI_GetVerbose())
                std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedMs(start), logPath.constData(),
                            double(m_fRAWPrvLum));
        }
    }
    const double start = MP_GetTimeStamp();
    FIBITMAP* bitmap = LoadFIBitmap(format, m_sFilePath, flags, &m_Findings);
    if (MP_UI_GetVerbose())
        std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(start), logPath.constData());
    PostLoadFindings(m_sFilePath, m_Findings);
    // The oriented result, not the raw load, becomes the thread's bitmap.
    m_pBitmap = applyExifOrientation(bitmap, m_options.bOrientation);
}
