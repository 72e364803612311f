#include "HDRPresetsDockWidget.h"

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRPresetsDockWidget::~HDRPresetsDockWidget() = default;

void HDRPresetsDockWidget::infoText(QString&)
{
    // No help text yet.
}

void HDRPresetsDockWidget::SaveProject(QSettings&, const QString&)
{
    // Nothing of this dock is stored with projects yet.
}

void HDRPresetsDockWidget::LoadProject(QSettings&, const QString&)
{
}

void HDRPresetsDockWidget::setGreyScaleForAll(float hue, float intensity)
{
    m_fGreyScaleHue = hue;
    m_fGreyScaleIntensity = intensity;
}

void HDRPresetsDockWidget::setFilmTypeForAll(int filmType)
{
    m_iFilmType = filmType;
}
