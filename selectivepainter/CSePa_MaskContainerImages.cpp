// The coloured mask image and overlay image of the painter's view.
#include "CSePa_MaskContainer.h"

#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "toolkit/Helper_Numbers.h"

#include <QRect>

#include <algorithm>
#include <cstring>
#include <iostream>

// Colours the area of the grey 16-bit mask into destination with the current mask colour, with or
// without alpha. The engine takes exclusive end coordinates, so QRect's inclusive right() and
// bottom() get +1. destinationWidth is the row stride of the destination in pixels.
void CSePa_MaskContainer::Colorize(TSePa_MaskBuffer& mask, const QRect& area, uint32_t* destination,
                                   int destinationWidth, bool alpha) const
{
    const QSize s = mask.GetSize();
    MP_MT_ColorizeGrey16ToARGB32(s.width(), s.height(), area.left(), area.top(), area.right() + 1,
                                 area.bottom() + 1, destinationWidth, area.height(), mask.ConstValues(),
                                 destination, alpha ? 1 : 0, 1.0f, m_MaskColor.red(), m_MaskColor.green(),
                                 m_MaskColor.blue());
}

void CSePa_MaskContainer::UpdateMaskImage(const SSePa_BrushArea& area)
{
    const QSize imageSize = m_MaskImagePixels.GetSize();
    uint32_t* pixels = m_MaskImagePixels.HandleClearPolicy();
    TSePa_MaskBuffer* mask = UsableSelectedMask();
    const bool active = mask && mask->m_pState && mask->m_pState->m_bActive;
    // With no pixel buffer, no active usable selected mask, or a mask size that differs from the
    // image, the whole buffer capacity is zeroed to transparent. Incremental mode is switched off,
    // so the next valid call redraws everything.
    if (!pixels || !active || mask->GetSize() != imageSize) {
        if (pixels)
            std::memset(pixels, 0, size_t(m_MaskImagePixels.GetCapacity()) * sizeof(uint32_t));
        m_bIncrementalImage = false;
        m_MaskImage = pixels ? QImage(reinterpret_cast<uchar*>(pixels), imageSize.width(), imageSize.height(),
                                      imageSize.width() * 4, QImage::Format_ARGB32)
                             : QImage();
        return;
    }
    const QRect whole(QPoint(0, 0), imageSize);
    // The incremental path runs only after a full redraw and only for a valid brush area. The
    // brush square around its centre grows by 2 pixels on each side and is clipped to the image.
    // Example: centre (100,50) with size 20 gives left 90 and top 40, so x 90..109, grown to
    // 88..111, a 24 by 24 patch.
    if (m_bIncrementalImage && area.IsValid()) {
        const int left = Helper::Round(float(area.m_ImagePos.x()) - float(area.m_iSize) / 2.0f);
        const int top = Helper::Round(float(area.m_ImagePos.y()) - float(area.m_iSize) / 2.0f);
        const QRect part = QRect(left, top, area.m_iSize, area.m_iSize).adjusted(-2, -2, 2, 2).intersected(whole);
        uint32_t* update = m_UpdatePixels.HandleClearPolicy();
        // Nothing is drawn when the patch lies outside the image or there is no scratch buffer.
        // The patch is coloured at the scratch buffer's origin and then copied row by row into the
        // image pixels. m_MaskImage wraps those pixels without copying them, so it shows the
        // change without being rebuilt.
        if (part.isEmpty() || !update)
            return;
        Colorize(*mask, part, update, part.width(), mask->m_bTransparentDisplay);
        for (int row = 0; row < part.height(); ++row)
            std::memcpy(pixels + size_t(part.top() + row) * size_t(imageSize.width()) + size_t(part.left()),
                        update + size_t(row) * size_t(part.width()), size_t(part.width()) * sizeof(uint32_t));
        return;
    }
    // The flag stays cleared while the full redraw runs and is set only once the image wraps the
    // freshly coloured buffer.
    m_bIncrementalImage = false;
    Colorize(*mask, whole, pixels, imageSize.width(), mask->m_bTransparentDisplay);
    m_MaskImage = QImage(reinterpret_cast<uchar*>(pixels), imageSize.width(), imageSize.height(),
                         imageSize.width() * 4, QImage::Format_ARGB32);
    m_bIncrementalImage = true;
}

void CSePa_MaskContainer::UpdateOverlayImage()
{
    // The overlay image counts as invalid until it has been coloured completely, so every early
    // return leaves it invalid.
    m_bOverlayImageValid = false;
    uint32_t* pixels = m_OverlayPixels.HandleClearPolicy();
    const QSize s = m_OverlayMask.GetSize();
    if (!m_OverlayMask.IsUsable() || !pixels || s != m_OverlayPixels.GetSize())
        return;
    // The overlay is always coloured with alpha, whatever the mask's own display setting is.
    Colorize(m_OverlayMask, QRect(QPoint(0, 0), s), pixels, s.width(), true);
    m_OverlayImage =
        QImage(reinterpret_cast<uchar*>(pixels), s.width(), s.height(), s.width() * 4, QImage::Format_ARGB32);
    m_bOverlayImageValid = true;
}

void CSePa_MaskContainer::ShowOverlayMask()
{
    if (!m_OverlayMask.IsUsable())
        return;
    // Marking content lets a later ClearOverlayMask zero the values. Without the mark that call
    // returns at once.
    m_OverlayState.m_bHasContent = true;
    UpdateOverlayImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // Nothing happens when no overlay content was shown, which avoids a needless fill and redraw.
    if (!m_OverlayMask.IsUsable() || !m_OverlayState.m_bHasContent)
        return;
    m_OverlayState.m_bHasContent = false;
    std::fill_n(m_OverlayMask.Values(), m_OverlayMask.ValueCount(), uint16_t(0));
    UpdateOverlayImage();
    std::cout << "CSePa_MaskContainer::ClearOverlayMask() -> Done." << std::endl;
}
