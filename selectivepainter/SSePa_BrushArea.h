#pragma once
// The brush at the pointer: its size, widget and image position and the
// coloured footprint. An empty area (as Reset leaves it) asks its receivers to
// work on the whole mask instead of the region around the brush.
#include <QImage>
#include <QMetaType>
#include <QPoint>

struct SSePa_BrushArea
{
    SSePa_BrushArea() { Reset(); }

    void Reset();
    void Set(const QPoint& widgetPos, const QPoint& imagePos, int size, float relativeSize, const QImage& preview);
    // The valid flag, a positive size and relative size, four non-negative
    // coordinates and a preview.
    bool IsValid() const;

    int m_iSize = 0;
    float m_fRelativeSize = 0.0f;
    QPoint m_WidgetPos{-1, -1};
    QPoint m_ImagePos{-1, -1};
    QImage m_Preview;
    bool m_bValid = false;
};

Q_DECLARE_METATYPE(SSePa_BrushArea)
