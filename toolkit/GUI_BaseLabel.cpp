/*
 * Adds a border width to a label and derives from its contents rectangle the inner image rectangle
 * and the relative coordinates that subclasses paint and hit-test with.
 */
#include "GUI_BaseLabel.h"

#include "Helper_Numbers.h"

#include <QPixmap>

namespace GUI {
CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetBorder(float width)
{
    m_fBorder = width > 0.0f ? width : 0.0f;
}

QRectF CBaseLabel::PixmapRect() const
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return QRectF(0, 0, 0, 0);
    return QRectF(QPointF(0, 0), QSizeF(shown.size()));
}

QRectF CBaseLabel::ImageRect() const
{
    const QRectF contents(contentsRect());
    const qreal b = m_fBorder;
    // Example: contents 100×50 at (0,0) with border 5 gives (5, 5, 90, 40); border 25 gives all
    // zero because 50 is not larger than 50.
    if (contents.width() > 2 * b && contents.height() > 2 * b)
        return QRectF(contents.x() + b, contents.y() + b, contents.width() - 2 * b, contents.height() - 2 * b);
    return QRectF(0, 0, 0, 0);
}

QPointF CBaseLabel::MapToRelative(const QPoint& position) const
{
    return MapToRelative(QPointF(position));
}

QPointF CBaseLabel::MapToRelative(const QPointF& position) const
{
    const QRect contents = contentsRect();
    if (contents.width() <= 0 || contents.height() <= 0)
        return QPointF(0, 0);
    // Example: (50, 25) in 100×50 contents gives (0.5, 0.5); (150, -10) is clamped to (1, 0).
    return QPointF(Helper::Clamp(float(position.x()) / float(contents.width()), 0.0f, 1.0f),
                   Helper::Clamp(float(position.y()) / float(contents.height()), 0.0f, 1.0f));
}
} // namespace GUI
