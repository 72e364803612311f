#pragma once
// One image file of a batch source folder, decoded on its own thread in the
// quick form the series list needs: RAW files as their embedded preview, JPEG
// files with the fast decoder (turned upright, as the series loads them), at
// the smallest scale the series preview still averages down from (the list
// never shows more). The thread touches no widget; the orientation switch is
// read on the GUI thread and handed in.
#include "model/series/CExposureSeries.h"

#include <QSize>
#include <QThread>

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchLoadThread(const QString& path, bool exifOrientation, QObject* parent = nullptr);
    // Waits for a running load and releases a bitmap nobody took.
    ~HDRBatchLoadThread() override;

    // The file and, once run ended, its bitmap (null when the file could not
    // be read or decoded). The window takes the bitmap or releases it.
    SExp m_Exp;

    // Hands the bitmap over to the caller; null when there is none.
    FIBITMAP* takeBitmap();
    void releaseBitmap();

    // The picture's own size, upright: larger than the bitmap's when a JPEG
    // was decoded at a reduced scale. Empty while nothing was decoded.
    QSize fullSize() const;

protected:
    void run() override;

private:
    // The JPEG's stored size and its EXIF orientation (0 without one).
    static QSize JpegHeaderSize(const QString& path, int* orientation);
    // The picture's full size; `turned`: the decoder turned it a quarter.
    static QSize DecodedFullSize(FIBITMAP* bitmap, bool turned);

    bool m_bExifOrientation = false;
    QSize m_FullSize;
};
