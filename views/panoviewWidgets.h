#pragma once
// The panorama viewer's view area and picture label. The area turns mouse
// drags and wheel steps into signals instead of scrolling; the label paints
// its picture over its whole size and remembers how long the last rendered
// frame took.
#include <QLabel>
#include <QPoint>
#include <QScrollArea>

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent);

signals:
    void wheelZoom(qint32 iDelta);
    // Press position less the current one, on every move while a button is held.
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_PressPosition;
    bool m_bPressed = false;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent);

    // Milliseconds the last rendered frame took.
    float m_fRenderTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};
