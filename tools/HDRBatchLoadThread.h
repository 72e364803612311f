#pragma once
// One image file of a batch source folder, decoded on its own thread in the
// quick form the series list needs: RAW files as their embedded preview, JPEG
// files with the fast decoder. The thread touches no widget; the orientation
// switch is read on the GUI thread and handed in.
#include "model/series/CExposureSeries.h"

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

protected:
    void run() override;

private:
    bool m_bExifOrientation = false;
};
