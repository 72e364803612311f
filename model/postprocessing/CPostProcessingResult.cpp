// The two process-wide result buffers of the post-processing runs: one at
// full size, one at preview size, reused while their size stays.

#include "CPostProcessing.h"

#include "model/exposure/ExposureSizes.h"
#include "model/exposure/IExposure.h"
#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Resample.h"
#include "model/ModelProgress.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {
struct ResultBuffer
{
    uint16_t* pixels = nullptr;
    size_t capacity = 0; // bytes of the block, at least width x height x 6
    int width = 0;
    int height = 0;
};
ResultBuffer s_full;
ResultBuffer s_preview;

ResultBuffer& bufferFor(bool preview) { return preview ? s_preview : s_full; }
} // namespace

// Width and height start as the box, and FitSizeIntoBox adjusts them from the source size. If
// either side comes out non-positive, the source size is used unchanged. A null source or a
// non-positive source side returns early and leaves the buffer as it was.
void CPostProcessing::prepareResultBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int boxWidth,
                                          int boxHeight, bool preview)
{
    if (!source || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    int width = boxWidth;
    int height = boxHeight;
    FitSizeIntoBox(width, height, unsigned(sourceWidth), unsigned(sourceHeight));
    if (width <= 0 || height <= 0)
    {
        width = sourceWidth;
        height = sourceHeight;
    }
    ResultBuffer& b = bufferFor(preview);
    // A block is reused whenever its recorded size matches, whatever its capacity. This also holds
    // for a block handed in through exchangeResultBuffer.
    if (!b.pixels || b.width != width || b.height != height)
    {
        std::free(b.pixels);
        b.pixels = nullptr;
        b.capacity = 0;
        size_t bytes = 0;
        // When the size check fails no block is taken, so the process ends through the
        // out-of-memory path below.
        if (MP_SafeBufferSize(width, height, 6, &bytes))
            b.pixels = static_cast<uint16_t*>(std::malloc(bytes));
        if (b.pixels)
            b.capacity = bytes;
        if (!b.pixels)
        {
            // Without a result buffer nothing the user sees could go on.
            ModelProgress::Message(0,
                                   QCoreApplication::translate("IExposure",
                                                               "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                                   2);
            // Ends the whole process after the message, so callers never see a null result buffer
            // after a size change.
            std::exit(-1);
        }
    }
    // At equal size the pixels are copied as they are. Otherwise the whole source rectangle, from
    // 0,0 to sourceWidth,sourceHeight, is scaled into width x height; a 4000 x 3000 source fitted
    // to 800 x 600 is scaled down.
    if (width == sourceWidth && height == sourceHeight)
        MP_MT_CopyRGB48(source, b.pixels, width, height);
    else
        MP_MT_CropAndScaleRGB48(float(width), float(height), float(width), float(sourceWidth), float(sourceHeight),
                                0.0f, 0.0f, float(sourceWidth), float(sourceHeight), source, b.pixels);
    // Recorded only after the fill, so resultSize and previewResultSize report the size the pixels
    // actually have.
    b.width = width;
    b.height = height;
}

// Width and height stay as they were, but with null pixels the next prepareResultBuffer takes a
// new block anyway.
void CPostProcessing::freeResultBuffers()
{
    std::free(s_full.pixels);
    s_full.pixels = nullptr;
    s_full.capacity = 0;
    std::free(s_preview.pixels);
    s_preview.pixels = nullptr;
    s_preview.capacity = 0;
}

// Swaps only the full buffer's block and capacity, not its size. The caller takes over the
// returned former block and its capacity.
uint16_t* CPostProcessing::exchangeResultBuffer(uint16_t* pixels, size_t capacity, size_t* formerCapacity)
{
    uint16_t* former = s_full.pixels;
    *formerCapacity = s_full.capacity;
    s_full.pixels = pixels;
    s_full.capacity = capacity;
    return former;
}

uint16_t* CPostProcessing::resultBuffer() { return s_full.pixels; }

void CPostProcessing::resultSize(int* width, int* height)
{
    *width = s_full.width;
    *height = s_full.height;
}

uint16_t* CPostProcessing::previewResultBuffer() { return s_preview.pixels; }

void CPostProcessing::previewResultSize(int* width, int* height)
{
    *width = s_preview.width;
    *height = s_preview.height;
}

QPixmap CPostProcessing::resultPixmap(bool setBackground, bool preview)
{
    const ResultBuffer& b = bufferFor(preview);
    QPixmap pixmap = RGB48ToPixmap(b.pixels, unsigned(b.width), unsigned(b.height), b.width, b.height);
    // With setBackground off, all three background channels get one fixed value.
    if (setBackground)
        SetPreviewBackgroundFromDisplay(b.width, b.height);
    else
        IExposure::s_PreviewBackground[0] = IExposure::s_PreviewBackground[1] = IExposure::s_PreviewBackground[2] =
            0x2E;
    return pixmap;
}

QPixmap CPostProcessing::resultHistogramPixmap(int width, int height, bool showLuminance, bool showRed,
                                              bool showGreen, bool showBlue, bool cumulative)
{
    // Always reads the full-size buffer, also while a preview is shown.
    return HistogramToPixmap(s_full.pixels, unsigned(s_full.width), unsigned(s_full.height), width, height,
                             showLuminance, showRed, showGreen, showBlue, cumulative);
}
