#pragma once
// One image file opened on its own thread: format detection, the load with the
// format's flags, the RAW preview brightness and the EXIF orientation.

#include "model/SExposureOptions.h"
#include "model/exposure/ImageFiles.h"

#include <FreeImage.h>
#include <QThread>

class CLoadThread : public QThread
{
    Q_OBJECT
public:
    // The result of a check-only load of a readable image: not a bitmap.
    static FIBITMAP* checkedMarker() { return reinterpret_cast<FIBITMAP*>(quintptr(1)); }

    // `tiffPixelsLater`: a TIFF the direct read takes comes back as a header
    // (ZR_LOAD_TIFF_PIXELS_LATER).
    CLoadThread(const QString& path, bool load, const SExposureOptions& options = SExposureOptions(),
                bool tiffPixelsLater = false);
    ~CLoadThread() override;

    QString m_sFilePath;
    bool m_bLoad;
    // The loaded bitmap, the marker after a successful check, or null.
    FIBITMAP* m_pBitmap = nullptr;
    // Mean luminance 0..1 of a RAW file's embedded preview, -1 when none.
    float m_fRAWPrvLum = -1.0f;
    // What the load found damaged in a file it still loaded.
    SLoadFindings m_Findings;

protected:
    void run() override;

private:
    SExposureOptions m_options;
    bool m_bTiffPixelsLater;
};
