// What the image view shows: the displayed image, the destination wheel, the
// pickable and modified masks with their overlay, the picking test, the
// cursor and the colour under the pointer, and the update in its order.
#include "CImage.h"

#include "CColorControls.h"
#include "CColorLayer.h"
#include "CColorModule.h"
#include "CDisplayControls.h"
#include "CMagnifier.h"

#include "engine/kernels/colormodule/MP_ColorModule.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"
#include "engine/pixels/MP_Conversions.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/Helper_Colors.h"
#include "toolkit/Helper_Exceptions.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace ColorModule {

namespace {
// The dialog's open layer, or null without a dialog, a layer list or an open layer; the mask and
// overlay code treats null as nothing to show.
CColorLayer* viewOpenLayer(const CColorModule* dialog)
{
    return dialog && dialog->LayerList() ? dialog->LayerList()->OpenLayer() : nullptr;
}

// The buffer's data as a 32-bit image of its size, or null.
template <typename Buffer>
QImage viewWrap(Buffer& buffer, QImage::Format format)
{
    const QSize size = buffer.GetSize();
    if (buffer.GetCapacity() == 0 || size.isEmpty())
        return QImage();
    // QImage uses the buffer's memory in place without copying it, so the buffer must stay
    // allocated and keep its size while the image is in use.
    return QImage(reinterpret_cast<uchar*>(buffer.HandleClearPolicy()), size.width(), size.height(), format);
}
} // namespace

bool CImage::PickingSrc() const { return m_pDialog && m_pDialog->LayerList()->IsPickingSrc(); }
bool CImage::PickingDst() const { return m_pDialog && m_pDialog->LayerList()->IsPickingDst(); }

// Null until a mask has been created, so callers here check it before reading.
const uint16_t* CImage::MaskData()
{
    return m_MaskBuffer.GetCapacity() > 0 ? m_MaskBuffer.HandleClearPolicy() : nullptr;
}

// Scales the 0..1 position by the image size, truncates it and clamps it to the last column or
// row. With a width of 640, x 0.5 gives column 320, and x 1.0 gives 640, which is clamped to 639.
// A null image or a negative coordinate gives false and leaves pixel unset.
bool CImage::PixelAt(const QImage& image, const QPointF& relative, QRgb& pixel)
{
    if (image.isNull() || relative.x() < 0 || relative.y() < 0)
        return false;
    const int x = std::clamp(int(relative.x() * image.width()), 0, image.width() - 1);
    const int y = std::clamp(int(relative.y() * image.height()), 0, image.height() - 1);
    pixel = image.pixel(x, y);
    return true;
}

bool CImage::UpdateImage()
{
    // The wheel is shown at zoom 1. The zoom from before is kept only once; a value at or below 0
    // means nothing is kept.
    if (m_bWheelShown) {
        if (m_Wheel.isNull())
            return false;
        if (m_fSavedZoom <= 0.0f)
            m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_Displayed = m_Wheel.convertToFormat(QImage::Format_ARGB32);
    } else {
        // Leaving the wheel restores the kept zoom and marks it as gone with -1.
        if (m_fSavedZoom > 0.0f) {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        int w = 0, h = 0;
        const uint16_t* source = nullptr;
        // The unprocessed view shows the main window's result image, and any other view shows the
        // dialog's result buffer; either is converted to 32-bit ARGB in the display buffer.
        if (m_bUnprocessedView) {
            if (g_pMainWindow)
                source = g_pMainWindow->getResultImage(w, h);
        } else if (m_pDialog && m_pDialog->ResultBuffer().GetCapacity() > 0) {
            source = m_pDialog->ResultBuffer().HandleClearPolicy();
            w = m_pDialog->ResultBuffer().GetSize().width();
            h = m_pDialog->ResultBuffer().GetSize().height();
        }
        if (!source || w <= 0 || h <= 0)
            return false;
        m_DisplayBuffer.CreateForSize(QSize(w, h), Helper::eCP_ON_CREATE);
        MP_MT_ConvertRGB48ToARGB32(w, h, source, m_DisplayBuffer.HandleClearPolicy());
        m_Displayed = viewWrap(m_DisplayBuffer, QImage::Format_ARGB32);
    }
    // The geometry needs the new image size, and the zoom area is sent after it so that listeners
    // get the area for this image.
    UpdateGeometry();
    emit SigSetZoomArea(m_ZoomArea);
    return true;
}

bool CImage::CreateColorWheelImage()
{
    const QRectF r = ImageRect();
    // The wheel is a square on the smaller side of the image rectangle, so 800 by 600 gives 600 by
    // 600. A side of 0 throws, and Update catches it.
    const int side = int(std::min(r.width(), r.height()));
    std::cout << "ColorModule::CImage::CreateColorWheelImage() -> Size: " << side << std::endl;
    if (side <= 0)
        throw Helper::CExceptionInvalidParameter();
    m_WheelBuffer.CreateForSize(QSize(side, side), Helper::eCP_ON_CREATE);
    // Four zero bytes per pixel, so whatever the drawing leaves untouched stays black.
    std::memset(m_WheelBuffer.HandleClearPolicy(), 0, size_t(side) * side * 4);
    m_Wheel = viewWrap(m_WheelBuffer, QImage::Format_RGB32);
    return Helper::DrawColorWheel(m_Wheel, 10.0f, 0.0f, {1.0f, 0.0f}, 1.0f, true, true);
}

bool CImage::GeneratePickableMask()
{
    std::cout << "ColorModule::CImage::GeneratePickableMask()" << std::endl;
    if (!m_pDialog || m_pDialog->ResultBuffer().GetCapacity() == 0)
        return false;
    const QSize size = m_pDialog->ResultBuffer().GetSize();
    // The mask matches the result's size at two bytes per pixel and starts at zero. The engine
    // call reports success as 0.
    m_MaskBuffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    std::memset(m_MaskBuffer.HandleClearPolicy(), 0, size_t(size.width()) * size.height() * 2);
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, m_pDialog->ResultBuffer().HandleClearPolicy(),
                                               m_MaskBuffer.HandleClearPolicy(), size.width(), size.height())
           == 0;
}

bool CImage::CalcModifiedMask()
{
    CColorLayer* open = viewOpenLayer(m_pDialog);
    if (!open || !open->Settings().m_bActive)
        return false;
    Helper::CRGB48Buffer& source = m_pDialog->MaskSourceBuffer();
    if (source.GetCapacity() == 0)
        return false;
    const QSize size = source.GetSize();
    // The mask takes its size from the mask source before the dialog's calculation for the open
    // layer's index runs. If the calculation fails, false is returned and the mask stays zeroed.
    m_MaskBuffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    std::memset(m_MaskBuffer.HandleClearPolicy(), 0, size_t(size.width()) * size.height() * 2);
    if (!m_pDialog->CalcImage(m_pDialog->PrepareCalcData(open->Index(), true)))
        return false;
    const SLayerSettings& s = open->Settings();
    // The selection uses the open layer's source window: the hue and saturation limits, the value,
    // the softness, and the inverted flag as 1 or 0.
    return MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax,
                                             s.m_fSrcVal, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0,
                                             source.HandleClearPolicy(), m_MaskBuffer.HandleClearPolicy(),
                                             size.width(), size.height())
           == 0;
}

void CImage::OnSaveModifiedMask()
{
    if (!CalcModifiedMask())
        return;
    const QSize size = m_MaskBuffer.GetSize();
    if (g_pMainWindow && MaskData() && size.width() > 0 && size.height() > 0)
        g_pMainWindow->saveMaskImage(size.width(), size.height(), MaskData());
}

bool CImage::UpdateOverlay()
{
    if (!m_pDialog)
        return false;
    Helper::CRGB48Buffer& result = m_pDialog->ResultBuffer();
    Helper::CRGB48Buffer& maskSource = m_pDialog->MaskSourceBuffer();
    if (result.GetCapacity() == 0 || maskSource.GetCapacity() == 0 || result.GetSize() != maskSource.GetSize())
        return false;
    QColor colour;
    const CColorLayer* open = viewOpenLayer(m_pDialog);
    // Source picking shows the pickable mask. Otherwise the modified mask is shown, but only when
    // the open layer is active and asks to show it. In any other case false is returned and the
    // overlay is left as it was.
    if (PickingSrc()) {
        if (!GeneratePickableMask())
            return false;
        colour = m_pDialog->DisplayControls()->PickableMaskColor();
    } else if (open && open->Settings().m_bActive && open->Settings().m_bShowModifiedMask && CalcModifiedMask()) {
        colour = m_pDialog->DisplayControls()->ModifiedMaskColor();
    } else {
        return false;
    }
    const QSize size = m_MaskBuffer.GetSize();
    if (!MaskData() || size.width() <= 0 || size.height() <= 0)
        return false;
    m_OverlayBuffer.CreateForSize(size, Helper::eCP_ON_CREATE);
    // The whole mask is coloured into the overlay buffer, and the overlay image then shares that
    // buffer.
    MP_MT_ColorizeGrey16ToARGB32(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(),
                                 size.height(), MaskData(), m_OverlayBuffer.HandleClearPolicy(), 1, 1.0f,
                                 colour.red(), colour.green(), colour.blue());
    // The colouring scales the colour by the opacity: premultiplied pixels.
    m_Overlay = viewWrap(m_OverlayBuffer, QImage::Format_ARGB32_Premultiplied);
    return true;
}

// While a source is picked, a point is pickable where the overlay is less than half opaque: alpha
// 127 gives 0.498 and passes, while 128 gives 0.502 and fails. While a destination is picked, a
// displayed pixel passes if its value is above 0, so black is refused.
bool CImage::IsPickable(const QPointF& relative) const
{
    QRgb pixel;
    if (PickingSrc())
        return PixelAt(m_Overlay, relative, pixel) && qAlpha(pixel) / 255.0f < 0.5f;
    if (PickingDst())
        return PixelAt(m_Displayed, relative, pixel) && QColor(pixel).valueF() > 0.0f;
    return false;
}

void CImage::UpdateCursor()
{
    // The override cursor is set once and after that only changed, so a single restore removes it.
    // Bitmap cursors are always replaced, because they all share one shape and cannot be told
    // apart by it.
    if (m_bPointerInside && (PickingSrc() || PickingDst())) {
        const QCursor wanted = IsPickable(MapToImage(m_MousePos)) ? GUI::g_cursorPipette.Get()
                                                                    : QCursor(Qt::ForbiddenCursor);
        const QCursor* current = QApplication::overrideCursor();
        if (!current)
            QApplication::setOverrideCursor(wanted);
        else if (current->shape() != wanted.shape() || current->shape() == Qt::BitmapCursor)
            QApplication::changeOverrideCursor(wanted);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void CImage::UpdateMagnifier()
{
    // The magnifier is shown only while the pointer is inside, a source is being picked and the
    // display scale is at most 5.
    if (!(m_bPointerInside && PickingSrc() && m_fDisplayScale <= 5.0f)) {
        m_pMagnifier->hide();
        return;
    }
    m_pMagnifier->move(mapToGlobal(m_MousePos.toPoint()) + QPoint(10, 10));
    QImage& picture = m_pMagnifier->Picture();
    picture.fill(Qt::black);
    const QRectF contents(contentsRect());
    const QColor unpickable = m_pDialog->DisplayControls()->PickableMaskColor();
    for (int i = 0; i < CMagnifier::Cells; ++i)
        for (int j = 0; j < CMagnifier::Cells; ++j) {
            // Cells 0..6 cover offsets -3..+3 around the pointer, so cell 3 in each direction is
            // the pointer itself, which is the cell the magnifier outlines.
            const QPointF point = m_MousePos + QPointF(j - 3, i - 3);
            // Points outside the widget or outside the displayed image keep the black fill.
            if (!contents.contains(point) || !m_DisplayedRect.contains(point))
                continue;
            const QPointF relative = MapToImage(point);
            QRgb pixel;
            if (IsPickable(relative) && PixelAt(m_Displayed, relative, pixel))
                picture.setPixel(j, i, pixel | 0xFF000000u);
            else
                picture.setPixelColor(j, i, unpickable);
        }
    m_pMagnifier->show();
    m_pMagnifier->repaint();
}

void CImage::ReportMouseColor()
{
    // The live cursor position is read instead of the stored one, so the report matches where the
    // pointer is now.
    const QPointF p = mapFromGlobal(QCursor::pos());
    QRgb pixel;
    const QPointF relative = MapToImage(p);
    if (m_bPointerInside && rect().contains(p.toPoint()) && m_DisplayedRect.contains(p)
        && PixelAt(m_Displayed, relative, pixel))
        emit SigMouseColor(true, QColor(pixel));
    else
        emit SigMouseColor(false, QColor(0, 0, 0));
}

void CImage::Update(uint uiUpdateFlags)
{
    // The bits are handled in a fixed order: 0x80 draws the wheel, 0x01 calculates, 0x02 rebuilds
    // the shown image, and 0x40 rebuilds the overlay. The cursor, magnifier, repaint and colour
    // report come last because they read what the earlier steps made.
    m_uiLastFlags = uiUpdateFlags;
    if (uiUpdateFlags & 0x80u) {
        try {
            CreateColorWheelImage();
        } catch (const Helper::CExceptionInvalidParameter&) {
            // A view without area keeps its old wheel.
        }
    }
    if ((uiUpdateFlags & 0x01u) && m_pDialog) {
        // The calculation limit is the index of the first layer that picks a source, or else one
        // past the first open layer, or else -1. With layers A, B and C where B picks, the limit
        // is 1; with none picking and C open, it is 3.
        int limit = -1;
        const QVector<CColorLayer*>& layers = m_pDialog->LayerList()->Layers();
        for (int i = 0; i < layers.size() && limit < 0; ++i)
            if (layers[i]->IsPickingSrc())
                limit = i;
        for (int i = 0; i < layers.size() && limit < 0; ++i)
            if (layers[i]->IsOpen())
                limit = i + 1;
        m_bLastCalcOk = m_pDialog->CalcImage(m_pDialog->PrepareCalcData(limit, false));
    }
    // The shown image is rebuilt after the calculation because it reads the result buffer.
    bool changed = (uiUpdateFlags & 0x02u) && UpdateImage();
    if (uiUpdateFlags & 0x40u) {
        if (UpdateOverlay())
            changed = true;
        else if (!PickingSrc() && !(viewOpenLayer(m_pDialog) && m_pDialog->LayerList()->IsOpenLayerShowingMask()))
            m_Overlay = QImage(); // no overlay is wanted any more
    }
    UpdateCursor();
    UpdateMagnifier();
    if (changed || (uiUpdateFlags & 0x04u))
        update();
    ReportMouseColor();
}

} // namespace ColorModule
