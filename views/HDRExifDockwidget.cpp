#include "HDRExifDockwidget.h"

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::infoText(QString&)
{
    // No help text yet.
}

