// The geometry canvas as a view: the image fitted into the label with the
// optional mask overlay, the pointer handed to the shapes, and the drawing.
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include "engine/pixels/MP_ToolViews.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Numbers.h"
#include "tools/geometry/CGeometryPainter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

void CGeometryLabel::SetSourceSize(int width, int height)
{
    m_iSourceWidth = width;
    m_iSourceHeight = height;
}

bool CGeometryLabel::HasCanvasPixmap() const
{
    // The pointer handlers, the phase and the painting all check this, so the canvas ignores input
    // until a render has produced a pixmap.
    const QPixmap current = pixmap();
    return GUI::HasPixmap(&current);
}

bool CGeometryLabel::IsInHandleArea(const QPoint& p) const
{
    const QRect area = HandleArea();
    return area.isValid() && area.contains(p);
}

void CGeometryLabel::AdvancePhase(float milliseconds)
{
    if (!HasCanvasPixmap())
        return;
    // The phase wraps modulo 2000. Example: 1900 + 250 = 2150 becomes 150, and 50 - 100 = -50
    // becomes 1950. Any result that is not above 0, including NaN, is stored as 0.
    float phase = m_fPhase + milliseconds;
    phase -= std::floor(phase / 2000.0f) * 2000.0f;
    m_fPhase = phase > 0.0f ? phase : 0.0f;
}

bool CGeometryLabel::LayOut(int wc, int hc, int iw, int ih)
{
    // A 6 px margin on every side means the contents must be wider and taller than 12 px; for
    // example, 812 × 612 gives an 800 × 600 box spanning x 6..805 and y 6..605.
    if (wc <= 12 || hc <= 12)
        return false;
    const int bw = wc - 12, bh = hc - 12;
    float fl = 0.0f, ft = 0.0f, fr = 0.0f, fb = 0.0f;
    // Any result other than 1 means failure and keeps the previous rectangles.
    if (MP_CalcGeometryViewRect(bw, bh, iw, ih, &fl, &ft, &fr, &fb) != 1)
        return false;
    m_imageRect = SBoundedRect();
    m_imageRect.SetHorizontalRange({6, bw + 5});
    m_imageRect.SetVerticalRange({6, bh + 5});
    // Fractions are scaled by bw - 1 so that 0 and 1 hit the box's edge pixels. Example: fl 0.1
    // and fr 0.9 with bw 800 give x from 6 + Round(79.9) = 86 to 6 + Round(719.1) = 725.
    m_imageRect.Set(6 + Helper::Round(float(bw - 1) * fl), 6 + Helper::Round(float(bh - 1) * ft),
                    6 + Helper::Round(float(bw - 1) * fr), 6 + Helper::Round(float(bh - 1) * fb));
    m_imageRect.LimitToSelf();
    m_handleArea = SBoundedRect();
    m_handleArea.SetHorizontalRange({0, wc - 1});
    m_handleArea.SetVerticalRange({0, hc - 1});
    // The handle area extends 6 px beyond the image on each side, bounded by the contents, so
    // handles sitting on the image edge can still be grabbed.
    m_handleArea.Set(m_imageRect.left - 6, m_imageRect.top - 6, m_imageRect.right + 6, m_imageRect.bottom + 6);
    m_handleArea.LimitToSelf();
    // The image rectangle may have changed, so each used shape's handles are placed again.
    for (CGeometry* shape : m_apShapes)
        if (shape->IsUsed())
            shape->UpdateHandles();
    return true;
}

void CGeometryLabel::UpdateImage()
{
    int iw = 0, ih = 0;
    const uint16_t* image = g_pMainWindow ? g_pMainWindow->getDisplayedSourceImage(iw, ih) : nullptr;
    RenderImage(image, iw, ih);
}

void CGeometryLabel::RenderImage(const uint16_t* image, int iw, int ih)
{
    // Rendering happens only when the image matches the size given to SetSourceSize; while that is
    // 0 × 0, the old pixmap stays.
    if (m_iSourceWidth <= 0 || m_iSourceHeight <= 0 || !image || iw != m_iSourceWidth || ih != m_iSourceHeight)
        return;
    const QRect contents = contentsRect();
    if (!LayOut(contents.width(), contents.height(), iw, ih))
        return;
    const int bw = contents.width() - 12, bh = contents.height() - 12;

    const float* block = nullptr;
    int count = 0;
    // The overlay block is rebuilt from zeros only while the pointer is inside and a display mode
    // is active, so skipped shapes leave zeros. Otherwise a null block with count 0 is passed.
    if (m_pPainter && m_pPainter->MouseInside() && m_pPainter->DisplayMode() != eSHOW_NONE) {
        m_afOverlay.fill(0.0f);
        for (const CGeometry* shape : m_apShapes)
            shape->WriteOverlayValues(m_afOverlay.data(), m_pPainter->DisplayMode());
        block = m_afOverlay.data();
        count = int(m_afOverlay.size());
    }
    // The buffer is sized for bw × bh 32-bit pixels and is not cleared first.
    m_displayBuffer.tCreate(uint32_t(bw) * uint32_t(bh), Helper::eCP_NO_CLEAR);
    uint32_t* pixels = m_displayBuffer.HandleClearPolicy();
    const float strength = m_pPainter ? m_pPainter->DisplayStrength() : 0.5f;
    if (!pixels || MP_RenderGeometryView(bw, bh, pixels, iw, ih, image, block, count, strength) != 1)
        return;
    // The QImage wraps the buffer's memory as ARGB32 with a stride of 4 × bw bytes.
    const QImage view(reinterpret_cast<const uchar*>(pixels), bw, bh, 4 * bw, QImage::Format_ARGB32);
    const CThreadSafePixmap converted(&view);
    setPixmap(converted.m_Pixmap);
}

void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    // Each pointer event goes to all 32 shapes in index order and then requests a repaint; the
    // base handler always runs.
    if (HasCanvasPixmap()) {
        const QPoint pos = event->position().toPoint();
        for (CGeometry* shape : m_apShapes)
            shape->MousePress(pos, event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasCanvasPixmap()) {
        const QPoint pos = event->position().toPoint();
        for (CGeometry* shape : m_apShapes)
            shape->MouseMove(pos, event->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasCanvasPixmap()) {
        const QPoint pos = event->position().toPoint();
        for (CGeometry* shape : m_apShapes)
            shape->MouseRelease(pos, event->button(), event->buttons());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (HasCanvasPixmap()) {
        // Leaving the canvas drops hover from every handle, but no shape's state changes.
        for (CGeometry* shape : m_apShapes)
            for (int k = 0; k < 8; ++k)
                shape->Handle(k).bHovered = false;
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CGeometryLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (!HasCanvasPixmap())
        return;
    QPainter painter(this);
    const QPixmap current = pixmap();
    // Source composition replaces what is beneath, alpha included; the offset of 6 matches the
    // margin used in LayOut.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(6, 6, current);
    // Shapes are drawn only while the pointer is inside the painter.
    if (!m_pPainter || !m_pPainter->MouseInside())
        return;
    for (const CGeometry* shape : m_apShapes) {
        if (!shape->IsUsed())
            continue;
        // Saving and restoring around each shape keeps one shape's pens and brushes from carrying
        // into the next.
        painter.save();
        shape->PaintOutline(painter);
        shape->PaintCross(painter);
        shape->PaintCentre(painter, m_fPhase);
        // Handles show only for the selected and resizing states, not while moving.
        if (shape->State() == eSELECTED || shape->State() == eRESIZING)
            for (int k = 0; k < 8; ++k)
                shape->Handle(k).Paint(painter);
        painter.restore();
    }
}
