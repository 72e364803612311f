#pragma once
// The bar inside HDRSlider: a horizontal slider that jumps to a click on its
// groove, drops key auto-repeat faster than its key interval (100 ms unless set) and takes the wheel only
// with the keyboard focus.
#include "GUI_TimeSource.h"

#include <QSlider>

class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent);

    // Key presses closer than this to the last handled one are dropped.
    double m_dKeyInterval = 100.0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    GUI::CKeyRepeatLimiter m_KeyRepeat{m_dKeyInterval};
};
