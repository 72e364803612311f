#pragma once
// The base of the image labels: a label with a border width and the
// rectangles and coordinates its subclasses paint and hit-test with.
#include <QLabel>
#include <QPointF>
#include <QRectF>

namespace GUI {
class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent = nullptr);
    ~CBaseLabel() override;

    // Negative widths become 0.
    void SetBorder(float width);
    float Border() const { return m_fBorder; }
    // The pixmap's rectangle at the origin; all zero without a pixmap.
    QRectF PixmapRect() const;
    // The contents rectangle less the border on every side; all zero when
    // it is not larger than twice the border in both directions.
    QRectF ImageRect() const;
    // The position as fractions 0..1 of the contents size (not shifted by
    // the contents origin); (0, 0) for an empty contents rectangle.
    QPointF MapToRelative(const QPoint& position) const;
    QPointF MapToRelative(const QPointF& position) const;

private:
    float m_fBorder = 0.0f;
};
} // namespace GUI
