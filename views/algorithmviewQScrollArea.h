#pragma once
// The variant browser's view area: turns mouse input into the browser's
// signals (drag, wheel zoom, click, double click) and remembers where the
// mouse is and whether the right button is held, which the frames read for
// hovering and the before/after comparison.
#include <QPoint>
#include <QScrollArea>

class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);

    QPoint currentMousePosition() const { return m_CurrentPosition; }
    bool rightButtonHeld() const { return m_bRightButton; }
    void setRightButtonHeld(bool held) { m_bRightButton = held; }

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Far from the view until the mouse first moves over it.
    QPoint m_CurrentPosition{-100000, -100000};
    QPoint m_LastPosition;
    QPoint m_PressPosition;
    bool m_bDragging = false;
    bool m_bRightButton = false;
};
