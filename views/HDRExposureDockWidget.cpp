#include "HDRExposureDockWidget.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

void HDRExposureDockWidget::infoText(QString&)
{
    // No help text yet.
}

void HDRExposureDockWidget::showExposureSeries(CExposureSeries* pSeries, bool)
{
    m_pShownSeries = pSeries;
}

void HDRExposureDockWidget::SaveProject(QSettings&, const QString&)
{
    // Nothing of this dock is stored with projects yet.
}

void HDRExposureDockWidget::LoadProject(QSettings&, const QString&)
{
}
