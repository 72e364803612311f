#pragma once
// The history view's frame area and frame label. The area turns mouse input
// into the view's four signals instead of scrolling and remembers where the
// mouse is (in frame coordinates), which the frames read for hovering; the
// label shows the rendered frame and remembers how long its rendering took.
#include <QLabel>
#include <QPoint>
#include <QScrollArea>

class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* parent);

    // Far outside every frame while the mouse is not over the area.
    int m_iMouseX = -100000;
    int m_iMouseY = -100000;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    // The previous mouse position less the current one, on every move while
    // the left button is held.
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint m_LastPosition;
    bool m_bDragging = false;
};

class historyviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* parent);

    // Milliseconds the last frame took to render.
    float m_fRenderTime = 0.0f;

signals:
    // The label's new size, which the frames follow.
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
