#include "HDRTimelineDockWidget.h"

HDRTimelineDockWidget::HDRTimelineDockWidget(QWidget* parent) : QDockWidget(tr("Timeline Window"), parent)
{
}

void HDRTimelineDockWidget::clear()
{
    // No undo points yet.
}

void HDRTimelineDockWidget::clearSelection()
{
    ++m_iClearSelectionCalls;
}
