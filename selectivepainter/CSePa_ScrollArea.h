#pragma once
// The scroll area the mask controls live in: disabling remembers the vertical
// scroll position and enabling brings it back, unless the scroll range
// changed in between.
#include "toolkit/GUI_Frames.h"

class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget* parent);

    void setEnabled(bool on);
    void RestoreVisibleRegion();

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iVerticalPosition = -1;
};
