#pragma once
// The common base of everything that holds one picture as a full-size RGB48
// image plus a reduced preview: the exposures of a series and the series.

#include <QCoreApplication>
#include <QPixmap>

#include <atomic>
#include <cstddef>
#include <cstdint>

class IExposure
{
    Q_DECLARE_TR_FUNCTIONS(IExposure)
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    virtual bool AllocateBuffers();
    virtual void InitMaps() {}

    // Colour view of the picture in the current mode, fitted into the box.
    QPixmap GetPixmap(int boxWidth, int boxHeight);
    // Histogram view; the five switches pass unchanged to the engine.
    QPixmap GetHistogramPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                               bool showBlue, bool cumulative);

    static void ReportOutOfMemory();

    // The shared ARGB32 display buffer, grown to hold at least `pixels`
    // pixels; null when that much memory cannot be had.
    static uint32_t* DisplayBufferFor(size_t pixels);

    int32_t m_iWidth = -1;
    int32_t m_iHeight = -1;
    uint16_t* m_pImage = nullptr;
    int32_t m_iPreviewWidth = -1;
    int32_t m_iPreviewHeight = -1;
    uint16_t* m_pPreviewImage = nullptr;

    // Exposures are made and destroyed on the GUI thread and on batch workers.
    static std::atomic<int32_t> s_iInstanceCount;
    static uint32_t* s_pDisplayBuffer;
    static size_t s_iDisplayBufferPixels;
    // R, G, B with which the image preview fills the area around the picture.
    static uint8_t s_PreviewBackground[3];

protected:
    // Frees the full image and the preview.
    void releaseImages();
};

// The display buffer of the rendered size as a pixmap (made on the GUI thread).
QPixmap DisplayBufferToPixmap(int width, int height);
QPixmap RGB48ToPixmap(const uint16_t* source, unsigned sourceWidth, unsigned sourceHeight, int width, int height);
QPixmap HistogramToPixmap(const uint16_t* source, unsigned sourceWidth, unsigned sourceHeight, int width,
                          int height, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                          bool cumulative);
// Sets the preview background to the border colour of the displayed picture.
void SetPreviewBackgroundFromDisplay(int width, int height);
