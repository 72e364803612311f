// The renderers of exposures and series: every view is drawn into the shared
// display buffer and handed out as a pixmap made on the GUI thread.
#include "IExposure.h"

#include "model/CThreadSafePixmap.h"
#include "ExposureSizes.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/pixels/MP_ViewRender.h"
#include "engine/core/MP_State.h"
#include "model/ModelState.h"

#include <algorithm>

QPixmap DisplayBufferToPixmap(int width, int height)
{
    if (!IExposure::s_pDisplayBuffer || width <= 0 || height <= 0)
        return QPixmap();
    // The image reads the shared display buffer in place as ARGB32, with rows of 4 × width bytes;
    // a null buffer or an empty size returns a null pixmap before this point.
    const QImage image(reinterpret_cast<const uchar*>(IExposure::s_pDisplayBuffer), width, height, 4 * width,
                       QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}

void SetPreviewBackgroundFromDisplay(int width, int height)
{
    // The border's average colour goes into the three bytes of the shared preview background.
    uint8_t* bg = IExposure::s_PreviewBackground;
    MP_UI_GetBorderAverageColor(width, height, IExposure::s_pDisplayBuffer, &bg[0], &bg[1], &bg[2]);
}

QPixmap RGB48ToPixmap(const uint16_t* source, unsigned sourceWidth, unsigned sourceHeight, int width, int height)
{
    // The size is limited before the checks, so the buffer and the returned pixmap have the
    // limited size, not the requested one.
    MP_UI_LimitImageSize(width, height, &width, &height);
    if (!source || width <= 0 || height <= 0 || sourceWidth == 0 || sourceHeight == 0)
        return QPixmap();
    uint32_t* display = IExposure::DisplayBufferFor(size_t(width) * size_t(height));
    if (!display)
        return QPixmap();
    // The gamma flag stays off until the options and the edit modes it
    // depends on exist.
    MP_RenderRGB48View(float(width), float(height), float(width), float(sourceWidth), 0.0f, 0.0f,
                       float(sourceWidth), float(sourceHeight), source, display, 0);
    return DisplayBufferToPixmap(width, height);
}

QPixmap HistogramToPixmap(const uint16_t* source, unsigned sourceWidth, unsigned sourceHeight, int width,
                          int height, bool showLuminance, bool showRed, bool showGreen, bool showBlue,
                          bool cumulative)
{
    // The size is clamped to the source first: an 800 x 600 request on a 640 x 480 source draws
    // 640 x 480 before the size limit applies.
    width = std::min(width, int(sourceWidth));
    height = std::min(height, int(sourceHeight));
    MP_UI_LimitImageSize(width, height, &width, &height);
    if (!source || width <= 0 || height <= 0)
        return QPixmap();
    uint32_t* display = IExposure::DisplayBufferFor(size_t(width) * size_t(height));
    if (!display)
        return QPixmap();
    MP_DrawHistogram(source, display, width, int(sourceWidth), int(sourceHeight), width, height, showLuminance,
                     showRed, showGreen, showBlue, cumulative, 1);
    // Histograms get a fixed grey background instead of the border average a picture gets.
    IExposure::s_PreviewBackground[0] = IExposure::s_PreviewBackground[1] = IExposure::s_PreviewBackground[2] = 0x2E;
    return DisplayBufferToPixmap(width, height);
}

QPixmap IExposure::GetPixmap(int boxWidth, int boxHeight)
{
    const bool preview = ModelState::PreviewMode();
    const uint16_t* source = preview ? m_pPreviewImage : m_pImage;
    const int sw = preview ? m_iPreviewWidth : m_iWidth;
    const int sh = preview ? m_iPreviewHeight : m_iHeight;
    if (!source || sw <= 0 || sh <= 0)
        return QPixmap();
    int width = boxWidth, height = boxHeight;
    // Example: a 200 x 100 box on a 4000 x 3000 source fits to 133 x 100, and the height under 120
    // sends the render to the preview image.
    const bool requested = FitSizeIntoBox(width, height, unsigned(sw), unsigned(sh));
    // A thumbnail with no preview image comes back null; std::max keeps a negative preview size
    // from wrapping to a huge unsigned one.
    QPixmap pixmap;
    // Thumbnails come from the preview image in every mode.
    if (width < 120 || height < 120)
        pixmap = RGB48ToPixmap(m_pPreviewImage, unsigned(std::max(0, m_iPreviewWidth)),
                               unsigned(std::max(0, m_iPreviewHeight)), width, height);
    else
        pixmap = RGB48ToPixmap(source, unsigned(sw), unsigned(sh), width, height);
    // The background follows the picture only when no box was asked for, that is, for a render at
    // source size.
    if (!requested && !pixmap.isNull())
        SetPreviewBackgroundFromDisplay(pixmap.width(), pixmap.height());
    return pixmap;
}

QPixmap IExposure::GetHistogramPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                      bool showBlue, bool cumulative)
{
    const bool preview = ModelState::PreviewMode();
    // The mode's source size is used only when both sides are negative; a single negative side is
    // passed on as it is.
    if (width < 0 && height < 0) {
        width = preview ? m_iPreviewWidth : m_iWidth;
        height = preview ? m_iPreviewHeight : m_iHeight;
    }
    const bool small = width < 120 || height < 120;
    // Small views use the preview image even outside preview mode.
    const bool usePreview = small || preview;
    const uint16_t* source = usePreview ? m_pPreviewImage : m_pImage;
    const int sw = usePreview ? m_iPreviewWidth : m_iWidth;
    const int sh = usePreview ? m_iPreviewHeight : m_iHeight;
    if (!source || sw <= 0 || sh <= 0)
        return QPixmap();
    return HistogramToPixmap(source, unsigned(sw), unsigned(sh), width, height, showLuminance, showRed, showGreen, showBlue, cumulative);
}
