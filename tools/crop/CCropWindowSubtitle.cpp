#include "CCropWindow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {
// Where and how the subtitle of a record goes on a w x h device.
struct SSubtitleLayout
{
    bool valid = false;
    QFont font;
    QRect rect;
    int alignment = 0;
};

SSubtitleLayout LayOutSubtitle(int w, int h, const SCropData* cropData)
{
    static const float kSizeDivisors[] = {40.0f, 30.0f, 20.0f};
    SSubtitleLayout layout;
    if (!cropData || w <= 0 || h <= 0 || cropData->iTextSize < 0 || cropData->iTextSize > 2)
        return layout;
    // The size follows the smaller side, so the text keeps its proportion.
    const int margin = std::max(1, h / 20);
    const float size = std::max(0.01f, float(std::min(w, h)) / kSizeDivisors[cropData->iTextSize]);
    layout.font = QFont(cropData->strFont);
    layout.font.setItalic(false);
    layout.font.setPointSizeF(double(size));
    layout.rect = QRect(0, margin, w, std::max(0, h - 2 * margin));
    layout.alignment = Qt::AlignHCenter | (cropData->bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    layout.valid = true;
    return layout;
}
} // namespace

void CCropWindow::PaintSubtitle(QPainter* painter, const SCropData* cropData)
{
    if (!painter || !painter->device())
        return;
    const SSubtitleLayout layout = LayOutSubtitle(painter->device()->width(), painter->device()->height(), cropData);
    if (!layout.valid)
        return;
    painter->save();
    painter->setFont(layout.font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(layout.rect, layout.alignment, cropData->strText);
    painter->restore();
}

QRect CCropWindow::SubtitleReach(const QPaintDevice* device, const SCropData* cropData)
{
    if (!device || !cropData || cropData->strText.isEmpty())
        return QRect();
    const SSubtitleLayout layout = LayOutSubtitle(device->width(), device->height(), cropData);
    if (!layout.valid)
        return QRect();
    const QFontMetricsF metrics(layout.font, const_cast<QPaintDevice*>(device));
    const QRectF box = metrics.boundingRect(QRectF(layout.rect), layout.alignment, cropData->strText);
    const qreal pad = metrics.height() + 2.0;
    return box.adjusted(-pad, -pad, pad, pad).toAlignedRect() & QRect(0, 0, device->width(), device->height());
}

