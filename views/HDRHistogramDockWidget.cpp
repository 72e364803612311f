#include "HDRHistogramDockWidget.h"

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::infoText(QString&)
{
    // No help text yet.
}

