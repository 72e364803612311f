#pragma once
// The viewport of the image preview: drag scrolling with any mouse button, the
// before/after swap request on the right button, a double click that toggles
// fit and 1:1, and a size report that lets the preview refit. The label it
// holds reads its press state to decide whether to draw the navigator.
#include <QScrollArea>

class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);

    // True from a press of any button until its release.
    bool isPressed() const { return m_bPressed; }
    // The current press was made with the left button.
    bool pressedWithLeftButton() const { return m_bLeftButton; }
    // Squared distance of the cursor from the press position; 0 at each press.
    int dragDistance() const { return m_iDragDistance; }

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    // Declared for the weight painting; this area never emits it.
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPressed(bool pressed);

    QPoint m_PressPosition;
    int m_iScrollStartX = 0;
    int m_iScrollStartY = 0;
    bool m_bPressed = false;
    bool m_bLeftButton = false;
    int m_iDragDistance = 0;
};
