/*
 * Keeps one shape of the canvas: its eight-float record, its interaction state and its eight
 * resize handles. Records are read from and written to an HDRPositionPicker by this shape's index,
 * and copied into the overlay block at places 8 * index onwards. The pixel getters and setters
 * convert the record's fractions against the canvas's image rectangle, so they do nothing useful
 * until the canvas is laid out. Pointer events move the state from idle to hovered to selected,
 * then to moving or resizing until release; the release emits SigUpdateGeometry, and first
 * becoming selected emits SigSelectionChanged.
 */
#include "tools/geometry/CGeometry.h"

#include "postprocessing/HDRPositionPicker.h"
#include "tools/geometry/CGeometryLabel.h"
#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// The mode float of a stored record: rounded half away from zero, and only
// 1 and 2 name a used shape.
int GeometryModeFromFloat(float value)
{
    // Non-finite values and values beyond ±8 are rejected before rounding, so Round never sees NaN
    // or huge inputs. Examples: 1.4 rounds to 1 (positive), 1.6 rounds to 2 (negative), 2.5 rounds
    // to 3 (unused), and -1 is unused.
    if (!std::isfinite(value) || std::fabs(value) > 8.0f)
        return eUNUSED;
    const int rounded = Helper::Round(value);
    return rounded == ePOSITIVE || rounded == eNEGATIVE ? rounded : eUNUSED;
}
} // namespace

CGeometry::CGeometry(CGeometryLabel* canvas, int index) : m_iIndex(index), m_pCanvas(canvas)
{
    for (int k = 0; k < int(m_aHandles.size()); ++k) {
        m_aHandles[size_t(k)].pShape = this;
        m_aHandles[size_t(k)].iSides = SGeometryHandle::SideFlags[k];
    }
    // The constructor ends with Reset, so a new shape starts idle with a cleared record.
    Reset();
}

void CGeometry::ResetInteraction()
{
    m_iState = eIDLE;
    m_moveOffset = QPoint();
    for (SGeometryHandle& handle : m_aHandles)
        handle.Reset();
}

void CGeometry::Reset()
{
    ResetInteraction();
    m_data.Clear();
}

void CGeometry::LoadFromPicker(const HDRPositionPicker* picker)
{
    Reset();
    if (!picker)
        return;
    float v[SGeometryData::FloatCount] = {};
    picker->getQuad(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], unsigned(m_iIndex));
    // Slot 0 is the mode and goes through the rounding check; slots 1 to 7 go through SetFloat.
    m_data.iMode = GeometryModeFromFloat(v[0]);
    for (int k = 1; k < SGeometryData::FloatCount; ++k)
        m_data.SetFloat(k, v[k]);
}

void CGeometry::StoreToPicker(HDRPositionPicker* picker) const
{
    if (!picker)
        return;
    const SGeometryData& d = m_data;
    picker->setQuad(d.Float(0), d.Float(1), d.Float(2), d.Float(3), d.Float(4), d.Float(5), d.Float(6), d.Float(7),
                    unsigned(m_iIndex));
}

void CGeometry::WriteOverlayValues(float* block, int displayMode) const
{
    // When not every shape is displayed, only shapes that are hovered, selected, moving or
    // resizing contribute. Index 31 writes places 248 to 255, which is the end of the 256-float
    // block.
    if (!block || (displayMode != eSHOW_ALL && m_iState == eIDLE))
        return;
    for (int k = 0; k < SGeometryData::FloatCount; ++k)
        block[m_iIndex * SGeometryData::FloatCount + k] = m_data.Float(k);
}

void CGeometry::InitNew(bool positive)
{
    // A new shape is centred at 0.5, 0.5 with half sizes of 0.25, so it covers the middle half of
    // the image on each axis.
    Reset();
    m_data.iMode = positive ? ePOSITIVE : eNEGATIVE;
    m_data.halfWidth = 0.25f;
    m_data.halfHeight = 0.25f;
    m_data.sharpness = 0.5f;
    m_data.roundness = 0.5f;
    m_data.intensity = 1.0f;
    m_data.centreX = 0.5f;
    m_data.centreY = 0.5f;
}

void CGeometry::CopyFrom(const CGeometry& other)
{
    // Only the record is copied: after Reset the copy is idle with fresh handles, whatever state
    // the source is in.
    Reset();
    m_data.iMode = other.m_data.iMode;
    for (int k = 1; k < SGeometryData::FloatCount; ++k)
        m_data.SetFloat(k, other.m_data.Float(k));
}

void CGeometry::Select()
{
    // Only an idle shape can be selected; callers in the canvas run DeselectAll first, so that the
    // state change and the signal actually happen.
    if (m_iState != eIDLE)
        return;
    m_iState = eSELECTED;
    emit SigSelectionChanged();
}

namespace {
// The image rectangle of the canvas, or an invalid one without a canvas.
QRect GeometryImageRect(const CGeometryLabel* canvas) { return canvas ? canvas->ImageRect() : QRect(); }
} // namespace

QPoint CGeometry::CentrePixel() const
{
    const QRect i = GeometryImageRect(m_pCanvas);
    // w and h are one less than the QRect width and height, so fractions 0 and 1 land on the first
    // and last pixel. Example: left 6, right 105 gives w = 99, and centreX 0.5 gives 6 +
    // Round(49.5) = 56.
    const int w = i.right() - i.left(), h = i.bottom() - i.top();
    if (w < 1 || h < 1)
        return QPoint();
    return QPoint(Helper::Clamp(i.left() + Helper::Round(float(w) * m_data.centreX), i.left(), i.right()),
                  Helper::Clamp(i.top() + Helper::Round(float(h) * m_data.centreY), i.top(), i.bottom()));
}

QPoint CGeometry::HalfSizePixel() const
{
    const QRect i = GeometryImageRect(m_pCanvas);
    const int w = i.right() - i.left(), h = i.bottom() - i.top();
    if (w < 1 || h < 1)
        return QPoint();
    // Half sizes are clamped to [0, w]; for example, 0.25 × 99 = 24.75 rounds to 25.
    return QPoint(Helper::Clamp(Helper::Round(float(w) * m_data.halfWidth), 0, w),
                  Helper::Clamp(Helper::Round(float(h) * m_data.halfHeight), 0, h));
}

QRect CGeometry::RectPixel() const
{
    const QRect i = GeometryImageRect(m_pCanvas);
    const QPoint c = CentrePixel(), s = HalfSizePixel();
    // Each corner is clamped on its own, so the result is the shape's rectangle cut down to the
    // image rectangle.
    return QRect(QPoint(Helper::Clamp(c.x() - s.x(), i.left(), i.right()),
                        Helper::Clamp(c.y() - s.y(), i.top(), i.bottom())),
                 QPoint(Helper::Clamp(c.x() + s.x(), i.left(), i.right()),
                        Helper::Clamp(c.y() + s.y(), i.top(), i.bottom())));
}

void CGeometry::SetCentrePixel(const QPoint& p)
{
    const QRect i = GeometryImageRect(m_pCanvas);
    const int w = i.right() - i.left(), h = i.bottom() - i.top();
    if (w < 1 || h < 1)
        return;
    // There is no clamping here, so a drag past the image edge stores a fraction below 0 or above
    // 1; CentrePixel clamps it again when reading.
    m_data.centreX = float(p.x() - i.left()) / float(w);
    m_data.centreY = float(p.y() - i.top()) / float(h);
}

void CGeometry::SetHalfSizePixel(int sx, int sy)
{
    const QRect i = GeometryImageRect(m_pCanvas);
    const int w = i.right() - i.left(), h = i.bottom() - i.top();
    if (w < 1 || h < 1)
        return;
    m_data.halfWidth = std::max(float(sx) / float(w), 0.0f);
    m_data.halfHeight = std::max(float(sy) / float(h), 0.0f);
}

void CGeometry::UpdateHandles()
{
    const QRect r = RectPixel(), image = GeometryImageRect(m_pCanvas);
    const QPoint c = CentrePixel();
    for (SGeometryHandle& handle : m_aHandles)
        handle.Update(r, c, image);
}

void CGeometry::MousePress(const QPoint& pos, Qt::MouseButton button, bool force)
{
    // Only the left button acts, and only on used shapes.
    if (!IsUsed() || button != Qt::LeftButton)
        return;
    // A hovered shape takes the selection: it deselects every shape, including itself, marks
    // itself selected, then re-enters with force. The forced call makes the same press start a
    // move or a resize, even outside the rectangle.
    if (m_iState == eHOVERED) {
        if (m_pCanvas)
            m_pCanvas->DeselectAll();
        m_iState = eSELECTED;
        emit SigSelectionChanged();
        MousePress(pos, button, true);
        return;
    }
    if (m_iState != eSELECTED)
        return;
    const bool handleHovered = std::any_of(m_aHandles.begin(), m_aHandles.end(), [](const SGeometryHandle& h) {
        return h.bVisible && h.bHovered;
    });
    // A plain press outside a selected shape's rectangle and away from its handles silently
    // returns it to idle, without a signal.
    if (!force && !RectPixel().contains(pos) && !handleHovered) {
        m_iState = eIDLE;
        return;
    }
    bool dragging = false;
    for (SGeometryHandle& handle : m_aHandles) {
        if (handle.bVisible && handle.bHovered) {
            handle.bDragging = true;
            // dragOffset keeps the grab point relative to the handle, so the handle does not jump
            // to the pointer.
            handle.dragOffset = pos - handle.position;
            dragging = true;
        }
    }
    if (dragging) {
        m_iState = eRESIZING;
    } else {
        m_iState = eMOVING;
        // The offset keeps the grab point relative to the centre. Example: centre (56,56) pressed
        // at (60,50) gives offset (4,-6); moving to (80,70) puts the centre at (76,76).
        m_moveOffset = pos - CentrePixel();
    }
}

void CGeometry::MouseMove(const QPoint& pos, Qt::MouseButtons buttons)
{
    if (!IsUsed())
        return;
    switch (m_iState) {
    case eIDLE:
    case eHOVERED:
        // Hover is recomputed only while no button is held: the pointer must be inside the handle
        // area and within 30 px of the centre by GeometryDistance.
        if (buttons == Qt::NoButton) {
            const bool near = m_pCanvas && m_pCanvas->IsInHandleArea(pos) &&
                              GeometryDistance(pos, CentrePixel()) <= 30;
            m_iState = near ? eHOVERED : eIDLE;
        }
        break;
    case eSELECTED:
    case eRESIZING:
        // In the selected and resizing states, the handles track hover and dragging themselves.
        for (SGeometryHandle& handle : m_aHandles)
            handle.MouseMove(pos, buttons);
        break;
    case eMOVING: SetCentrePixel(pos - m_moveOffset); break;
    default: break;
    }
}

void CGeometry::MouseRelease(const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!IsUsed())
        return;
    bool complete = false;
    if (button == Qt::LeftButton) {
        // A left release clears hover, drag and offset on every visible handle.
        for (SGeometryHandle& handle : m_aHandles) {
            if (!handle.bVisible)
                continue;
            handle.bHovered = false;
            handle.bDragging = false;
            handle.dragOffset = QPoint();
        }
        if (m_iState == eMOVING) {
            m_moveOffset = QPoint();
            m_iState = eSELECTED;
            complete = true;
        } else if (m_iState == eRESIZING) {
            m_iState = eSELECTED;
            complete = true;
        }
    }
    // The final move, made with the buttons still held, refreshes hover at the release point. The
    // signal fires only when a move or resize ends, so a plain click writes nothing back.
    MouseMove(pos, buttons);
    if (complete)
        emit SigUpdateGeometry();
}
