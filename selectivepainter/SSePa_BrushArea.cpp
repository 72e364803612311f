/*
 * Holds the brush footprint that result requests carry. Set starts from Reset so no earlier field
 * survives, and IsValid requires the flag and every field to be filled.
 */
#include "SSePa_BrushArea.h"

void SSePa_BrushArea::Reset()
{
    m_iSize = 0;
    m_fRelativeSize = 0.0f;
    m_WidgetPos = QPoint(-1, -1);
    m_ImagePos = QPoint(-1, -1);
    m_Preview = QImage();
    m_bValid = false;
}

void SSePa_BrushArea::Set(const QPoint& widgetPos, const QPoint& imagePos, int size, float relativeSize,
                          const QImage& preview)
{
    Reset();
    m_WidgetPos = widgetPos;
    m_ImagePos = imagePos;
    m_iSize = size;
    m_fRelativeSize = relativeSize;
    m_Preview = preview;
    m_bValid = true;
}

bool SSePa_BrushArea::IsValid() const
{
    // Set always raises the flag. With a size of 0 or a null preview the area is still not valid.
    return m_bValid && m_iSize > 0 && m_fRelativeSize > 0.0f && m_WidgetPos.x() >= 0 && m_WidgetPos.y() >= 0 &&
           m_ImagePos.x() >= 0 && m_ImagePos.y() >= 0 && !m_Preview.isNull();
}
