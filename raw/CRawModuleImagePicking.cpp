// The large preview's mouse: panning, the unadjusted source while the right
// button is held, the colour readout, and the two picking modes that serve
// the controls panel (a white-balance colour, a horizon line for the
// rotation). A picking mode holds the window's input lock with the view as
// its requester, so only the view still gets the mouse.
#include "CRawModuleImage.h"

#include "CRawModule.h"
#include "CRawModuleControls.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/Helper_Numbers.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <cstdlib>
#include <iostream>

namespace {
// Id of the rotation slider in the panel.
constexpr int kRawImageRotationSliderItem = 71;
} // namespace

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (event->button() == Qt::LeftButton && IsInImage(point)) {
        // Panning starts only with no mode active; m_LastMouse is where later moves are measured
        // from.
        if (m_eMode == eMODE_NONE) {
            m_eMode = eMODE_MOVE;
            m_LastMouse = MapToRelative(point);
        } else if (m_eMode == eMODE_PICK_COLOR) {
            PickColorAt(WidgetToImage(point));
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(point);
        }
    } else if (event->button() == Qt::RightButton) {
        // The right button shows the unadjusted source until release, or cancels the horizon pick.
        if (m_eMode == eMODE_NONE)
            ShowBuffer(m_Source);
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (event->button() == Qt::LeftButton) {
        if (m_eMode == eMODE_MOVE) {
            m_eMode = eMODE_NONE;
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            // Releasing inside the image ends the line there, outside cancels the pick. A release
            // without any move leaves the line out of bounds, so no rotation is set.
            if (IsInImage(point))
                PickRotate(point);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NONE && !m_bCalcPending && !m_bCalcRunning) {
        ShowBuffer(m_Result);
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    const QPointF relative = MapToRelative(point);
    // Kept for the cursor, the colour readout and the line drawing, which all check it.
    m_bMouseInImage = IsInImage(point);
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
        const QPointF delta = relative - m_LastMouse;
        // The last position moves on even outside the image, so moves made there are dropped
        // rather than applied on return.
        m_LastMouse = relative;
        // The image follows the pointer.
        if (m_bMouseInImage)
            m_Center -= QPointF(delta.x() * m_Scale.x() / m_fZoom, delta.y() * m_Scale.y() / m_fZoom);
    }
    if (m_eMode == eMODE_PICK_ROTATE && m_iRotatePickState == 2) {
        m_RotateLine.setP2(point);
        m_iRotateNew = RotateFromLine();
        // The line's end follows the pointer; in bounds means the resulting rotation lies within
        // plus or minus m_iRotateMax.
        m_bRotateInBounds = std::abs(m_iRotateNew) <= m_iRotateMax;
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    m_bMouseInImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}

void CRawModuleImage::EmitMouseColor()
{
    QColor colour(0, 0, 0);
    bool visible = false;
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseInImage) {
        // A failed read still shows the readout, in black.
        ColorAt(WidgetToImage(mapFromGlobal(QCursor::pos())), colour);
        visible = true;
    }
    emit SigMouseColor(visible, colour);
}

void CRawModuleImage::UpdateWidgetUnderCursor()
{
    if (QWidget* widget = QApplication::widgetAt(QCursor::pos()))
        widget->update();
}

void CRawModuleImage::OnPickColor(bool bState)
{
    std::cout << "CRawModuleImage::OnPickColor: " << bState << std::endl;
    if (bState) {
        // A second mode is refused while any other is active.
        if (m_eMode != eMODE_NONE)
            return;
        m_eMode = eMODE_PICK_COLOR;
        // The view holds the input lock while it picks.
        if (m_pModule)
            m_pModule->LockInput(this);
    } else if (m_eMode == eMODE_PICK_COLOR) {
        EndPickColor();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::PickColorAt(const QPointF& relative)
{
    QColor colour;
    if (!ColorAt(relative, colour))
        return;
    // The panel echoes the first signal back to OnPickColor(false), which
    // ends the mode; the second sets the white balance.
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

void CRawModuleImage::EndPickColor()
{
    m_eMode = eMODE_NONE;
    // A lock that a calculation took is not the mode's to release.
    if (m_pModule && m_pModule->m_pLockRequester == this)
        m_pModule->UnlockInput();
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    std::cout << "CRawModuleImage::OnPickRotate: " << bState << std::endl;
    if (bState) {
        // Refused while any other mode is active.
        if (m_eMode == eMODE_NONE)
            StartPickingRotate();
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        EndPickRotate();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    // All line state restarts, and the pick waits in state 1 for the first press.
    m_iRotateCurrent = 0;
    m_iRotateNew = 0;
    m_iRotateMax = 0;
    m_iRotateQuadrant = 0;
    m_bRotateInBounds = false;
    m_iRotatePickState = 1;
    m_eMode = eMODE_PICK_ROTATE;
    m_RotateLine = QLineF();
    if (!m_pModule)
        return;
    m_pModule->LockInput(this);
    // Without the rotation slider only a line that changes nothing is in bounds.
    const CRawModuleControls* panel = m_pModule->m_pControls;
    if (const auto* slider =
            panel ? dynamic_cast<const CRawModuleSlider*>(panel->FindControl(kRawImageRotationSliderItem)) : nullptr) {
        m_iRotateCurrent = slider->Value();
        // The bound is the smaller magnitude of the slider's ends, so it holds in both directions.
        // Example: range -2700..3000 gives 2700.
        m_iRotateMax = std::min(std::abs(slider->Bar()->minimum()), std::abs(slider->Bar()->maximum()));
        std::cout << "CRawModuleImage::StartPickingRotate() -> Max rotate: +-" << m_iRotateMax << std::endl;
    }
}

void CRawModuleImage::PickRotate(const QPointF& point)
{
    const QPixmap shown = pixmap();
    // Without a pixmap the pick is cancelled.
    if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0) {
        emit SigPickRotate(false);
        return;
    }
    if (m_iRotatePickState == 1) {
        m_iRotatePickState = 2;
        // The first press starts a zero-length line at the point; moves then set its end.
        m_RotateLine = QLineF(point, point);
        return;
    }
    if (m_iRotatePickState == 2) {
        // The line ends; a rotation is sent only when it is in bounds.
        m_iRotatePickState = 0;
        if (m_bRotateInBounds)
            emit SigSetRotate(m_iRotateNew);
        else
            std::cout << "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds." << std::endl;
    }
    // The panel echoes this back to OnPickRotate(false), which ends the mode.
    emit SigPickRotate(false);
}

int CRawModuleImage::RotateFromLine()
{
    // QLineF::angle gives 0..360 degrees counterclockwise, 0 pointing right.
    const double angle = m_RotateLine.angle();
    // Integer division gives the current rotation in whole degrees, truncated toward zero; the
    // quadrant is taken from this sum, so the angle mark follows the current rotation.
    const double reference = m_iRotateCurrent / 60 + angle;
    if (reference < 45.0)
        m_iRotateQuadrant = 0;
    else if (reference < 135.0)
        m_iRotateQuadrant = 1;
    else if (reference < 225.0)
        m_iRotateQuadrant = 2;
    else if (reference < 315.0)
        m_iRotateQuadrant = 3;
    else
        m_iRotateQuadrant = 0;
    // The deviation from the nearest axis, in degrees.
    double deviation = 0.0;
    // Example: a line at 10 degrees deviates by -10, so with current 0 the result is 0 -
    // round(-600) = 600; a line at 92 degrees adds 120 to the current value.
    if (angle >= 0.0 && angle < 45.0)
        deviation = -angle;
    else if (angle >= 45.0 && angle < 135.0)
        deviation = 90.0 - angle;
    else if (angle >= 135.0 && angle < 225.0)
        deviation = 180.0 - angle;
    else if (angle >= 225.0 && angle < 315.0)
        deviation = 270.0 - angle;
    else if (angle >= 315.0 && angle < 360.0)
        deviation = 360.0 - angle;
    return m_iRotateCurrent - Helper::Round(float(60.0 * deviation));
}

void CRawModuleImage::EndPickRotate()
{
    // State 0 until StartPickingRotate sets 1 again.
    m_iRotatePickState = 0;
    m_eMode = eMODE_NONE;
    if (m_pModule && m_pModule->m_pLockRequester == this)
        m_pModule->UnlockInput();
}

void CRawModuleImage::OnAbort()
{
    std::cout << "CRawModuleImage::OnAbort - m_eMode: " << m_eMode << std::endl;
    // With no picking mode active nothing is sent.
    if (m_eMode == eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}
