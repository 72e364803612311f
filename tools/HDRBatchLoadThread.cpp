#include "tools/HDRBatchLoadThread.h"

#include "model/exposure/ImageFiles.h"

HDRBatchLoadThread::HDRBatchLoadThread(const QString& path, bool exifOrientation, QObject* parent)
    : QThread(parent), m_bExifOrientation(exifOrientation)
{
    m_Exp.sPath = path;
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    wait();
    releaseBitmap();
}

FIBITMAP* HDRBatchLoadThread::takeBitmap()
{
    FIBITMAP* bitmap = m_Exp.pBitmap;
    m_Exp.pBitmap = nullptr;
    return bitmap;
}

void HDRBatchLoadThread::releaseBitmap()
{
    if (m_Exp.pBitmap)
        FreeImage_Unload(m_Exp.pBitmap);
    m_Exp.pBitmap = nullptr;
}

void HDRBatchLoadThread::run()
{
    FREE_IMAGE_FORMAT format = GetFileType(m_Exp.sPath);
    if (format == FIF_UNKNOWN)
        format = GetFIFFromFilename(m_Exp.sPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return;
    int flags = 0;
    if (format == FIF_RAW)
        flags = RAW_PREVIEW;
    else if (format == FIF_JPEG)
        flags = JPEG_FAST;
    FIBITMAP* bitmap = LoadFIBitmap(format, m_Exp.sPath, flags);
    if (bitmap)
        bitmap = applyExifOrientation(bitmap, m_bExifOrientation);
    m_Exp.pBitmap = bitmap;
}
