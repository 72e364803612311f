#include "HDRPositionPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

HDRPositionPicker::HDRPositionPicker(const QString& title, QWidget* parent, int type, int)
    : QWidget(parent), m_iType(type)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTitleLabel = new QLabel(title, this);
    layout->addWidget(m_pTitleLabel);
}

QString HDRPositionPicker::title() const
{
    return m_pTitleLabel->text();
}

void HDRPositionPicker::setDefaultPoint(int index, float x, float y)
{
    if (index < 0 || 2 * index + 1 >= ValueCount)
        return;
    m_afDefaults[size_t(2 * index)] = x;
    m_afDefaults[size_t(2 * index + 1)] = y;
}

void HDRPositionPicker::setPoint(int index, float x, float y)
{
    if (index < 0 || 2 * index + 1 >= ValueCount)
        return;
    m_afValues[size_t(2 * index)] = x;
    m_afValues[size_t(2 * index + 1)] = y;
}

void HDRPositionPicker::setColorF(float red, float green, float blue)
{
    m_afValues[2] = red;
    m_afValues[3] = green;
    m_afValues[4] = blue;
}

void HDRPositionPicker::setDefaultColorF(float red, float green, float blue)
{
    m_afDefaults[2] = red;
    m_afDefaults[3] = green;
    m_afDefaults[4] = blue;
}

void HDRPositionPicker::setSplinePreset(unsigned int, unsigned int)
{
    // The spline presets arrive with the curve files; until then the curve
    // is the diagonal through six evenly spaced points.
    for (int k = 0; k < 6; ++k)
        setDefaultPoint(k, float(k) / 5.0f, float(k) / 5.0f);
}

void HDRPositionPicker::getValues(float* values) const
{
    std::copy(m_afValues.begin(), m_afValues.end(), values);
}

void HDRPositionPicker::getDefaultValues(float* values) const
{
    std::copy(m_afDefaults.begin(), m_afDefaults.end(), values);
}

void HDRPositionPicker::getQuad(int q, float* points) const
{
    if (q < 0 || q >= ValueCount / 8)
        return;
    std::copy_n(m_afValues.begin() + 8 * q, 8, points);
}

void HDRPositionPicker::setQuad(int q, const float* points)
{
    if (q < 0 || q >= ValueCount / 8)
        return;
    std::copy_n(points, 8, m_afValues.begin() + 8 * q);
}

void HDRPositionPicker::updateMarkers(bool notify)
{
    m_afValues = m_afDefaults;
    update();
    if (notify)
        emit valueUpdated();
}
