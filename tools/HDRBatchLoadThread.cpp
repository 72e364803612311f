/*
 * Decodes one file away from the GUI thread: run picks the format and the RAW or JPEG flags, loads
 * the bitmap, applies the EXIF turn and records the upright full size. The GUI side then reads the
 * results through takeBitmap, releaseBitmap and fullSize, each of which first calls MP_HandOverTo,
 * paired with the MP_HandOverAtEnd guard in run. The destructor waits for run before it releases a
 * bitmap that is left.
 */
#include "tools/HDRBatchLoadThread.h"

#include "model/exposure/ImageFiles.h"
#include "model/series/CExposureBatch.h"
#include "engine/core/MP_HandOver.h"

#include <QFile>

#include <cstdlib>

HDRBatchLoadThread::HDRBatchLoadThread(const QString& path, bool exifOrientation, QObject* parent)
    : QThread(parent), m_bExifOrientation(exifOrientation)
{
    m_Exp.sPath = path;
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    // Waiting first means run can no longer set the bitmap while it is being released.
    wait();
    releaseBitmap();
}

FIBITMAP* HDRBatchLoadThread::takeBitmap()
{
    MP_HandOverTo(this);
    FIBITMAP* bitmap = m_Exp.pBitmap;
    // Clearing the member passes ownership to the caller, so the destructor will not unload it.
    m_Exp.pBitmap = nullptr;
    return bitmap;
}

void HDRBatchLoadThread::releaseBitmap()
{
    MP_HandOverTo(this);
    if (m_Exp.pBitmap)
        FreeImage_Unload(m_Exp.pBitmap);
    m_Exp.pBitmap = nullptr;
}

void HDRBatchLoadThread::run()
{
    const MP_HandOverAtEnd handOver(this);
    // The file's content is checked first and its name's extension only as a fallback; an unknown
    // or unreadable format leaves no bitmap and an empty size.
    FREE_IMAGE_FORMAT format = GetFileType(m_Exp.sPath);
    if (format == FIF_UNKNOWN)
        format = GetFIFFromFilename(m_Exp.sPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    int flags = 0;
    int jpegOrientation = 0;
    // RAW files load only their embedded preview; JPEG files use the fast decoder, EXIF rotation
    // and a reduced decode size placed in the upper 16 bits of the flags, where FreeImage's JPEG
    // loader reads it.
    if (format == FIF_RAW)
        flags = RAW_PREVIEW;
    else if (format == FIF_JPEG)
        flags = JPEG_FAST | JPEG_EXIFROTATE |
                (CExposureBatch::ReducedJpegDecodeSize(JpegHeaderSize(m_Exp.sPath, &jpegOrientation)) << 16);
    FIBITMAP* bitmap = LoadFIBitmap(format, m_Exp.sPath, flags);
    // On failure run ends with the bitmap null and the size empty.
    if (!bitmap)
        return;
    // A JPEG comes turned upright, as the series will load it; the size the
    // decoder noted is the file's, before the turn.
    QSize full = DecodedFullSize(bitmap, OrientationSwapsSides(jpegOrientation));
    const QSize decoded(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    // The orientation switch decides here whether the bitmap is turned; the variable takes
    // whatever bitmap this returns.
    bitmap = applyExifOrientation(bitmap, m_bExifOrientation);
    // A quarter turn swaps the sides of the file's own size as well.
    const QSize upright(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    // For example, a 1000x750 decode turned to 750x1000 also turns a full size of 4000x3000 into
    // 3000x4000.
    if (upright != decoded)
        full.transpose();
    m_FullSize = full;
    m_Exp.pBitmap = bitmap;
}

QSize HDRBatchLoadThread::fullSize() const
{
    MP_HandOverTo(this);
    return m_FullSize;
}

QSize HDRBatchLoadThread::JpegHeaderSize(const QString& path, int* orientation)
{
    // Only the header is read: the markers up to the frame size.
    FIBITMAP* header = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), FIF_LOAD_NOPIXELS);
    // An unreadable header gives an empty size and leaves the orientation as the caller set it.
    if (!header)
        return QSize();
    const QSize size(int(FreeImage_GetWidth(header)), int(FreeImage_GetHeight(header)));
    *orientation = ExifOrientationValue(header);
    FreeImage_Unload(header);
    return size;
}

QSize HDRBatchLoadThread::DecodedFullSize(FIBITMAP* bitmap, bool turned)
{
    // The JPEG decoder notes the file's own size when it reduced the scale.
    const auto comment = [bitmap](const char* key) {
        FITAG* tag = nullptr;
        // A missing tag or value counts as 0.
        if (!FreeImage_GetMetadata(FIMD_COMMENTS, bitmap, key, &tag) || !tag || !FreeImage_GetTagValue(tag))
            return 0;
        return std::atoi(static_cast<const char*>(FreeImage_GetTagValue(tag)));
    };
    const QSize decoded(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    QSize noted(comment("OriginalJPEGWidth"), comment("OriginalJPEGHeight"));
    if (turned)
        noted.transpose();
    // The noted size is used only when both of its sides are at least the decoded ones; a missing
    // note (0x0) falls back to the decoded size.
    return noted.width() >= decoded.width() && noted.height() >= decoded.height() ? noted : decoded;
}
