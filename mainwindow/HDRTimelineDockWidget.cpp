#include "HDRTimelineDockWidget.h"

HDRTimelineDockWidget::HDRTimelineDockWidget(QWidget* parent) : QDockWidget(tr("Timeline Window"), parent)
{
}

void HDRTimelineDockWidget::addEntry(const std::uint16_t* thumbnail, int index, const QString& title, bool selected)
{
    // The thumbnails and the selection arrive with the entries' widgets.
    (void)thumbnail, (void)selected;
    if (index >= 0 && index <= m_slTitles.size())
        m_slTitles.insert(index, title);
}

void HDRTimelineDockWidget::clear()
{
    m_slTitles.clear();
}

void HDRTimelineDockWidget::clearSelection()
{
    ++m_iClearSelectionCalls;
}
