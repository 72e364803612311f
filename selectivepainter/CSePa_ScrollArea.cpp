/*
 * Keeps the mask controls' vertical scroll position across a disable and enable cycle. setEnabled
 * saves the position on disabling and restores it afterwards, and any change of the scroll range
 * discards it as -1.
 */
#include "CSePa_ScrollArea.h"

#include <QScrollBar>

#include <iostream>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, false)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

// This hides QWidget::setEnabled rather than overriding it, so only calls made through this type
// save and restore the position.
void CSePa_ScrollArea::setEnabled(bool on)
{
    if (isEnabled() == on)
        return;
    std::cout << "CSePa_ScrollArea::setEnabled(): " << (on ? 1 : 0) << std::endl;
    if (!on)
        m_iVerticalPosition = verticalScrollBar()->value();
    QWidget::setEnabled(on);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion()" << std::endl;
    QScrollBar* bar = verticalScrollBar();
    // The value is put back only while it still lies within the bar's current range.
    if (m_iVerticalPosition >= 0 && m_iVerticalPosition >= bar->minimum() && m_iVerticalPosition <= bar->maximum() &&
        m_iVerticalPosition != bar->value()) {
        bar->setValue(m_iVerticalPosition);
        std::cout << "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored." << std::endl;
    }
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    std::cout << "CSePa_ScrollArea::VerticalRangeChanged()" << std::endl;
    m_iVerticalPosition = -1;
}
