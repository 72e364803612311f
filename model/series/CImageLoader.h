#pragma once
// Opens several image files at once on CLoadThread objects, in waves of at
// most m_iMaxThreads threads, with progress messages on step 1. The caller
// owns the returned bitmaps (the check marker is no bitmap).

#include "CLoadThread.h"
#include "model/SExposureOptions.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QVector>

class CImageLoader
{
    Q_DECLARE_TR_FUNCTIONS(CImageLoader)
public:
    explicit CImageLoader(const SExposureOptions& options = SExposureOptions());
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    // Appends a file; nothing starts yet.
    void add(const QString& path, bool load);
    // Opens every added file and fills the result vectors in the order of add.
    void run();
    bool hasUnstartedThreads() const;

    int m_iMaxThreads;
    // Set before add: TIFFs the direct read takes come back as headers whose
    // pixels an exposure reads (ZR_LOAD_TIFF_PIXELS_LATER).
    bool m_bTiffPixelsLater = false;
    QVector<CLoadThread*> m_vThreads;
    QVector<FIBITMAP*> m_vBitmaps;
    QVector<float> m_vRAWPrvLum;
    // After `run`: what each load found damaged, same order.
    QVector<SLoadFindings> m_vFindings;

private:
    SExposureOptions m_options;
};
