/*
 * Paints a crop record's subtitle with a layout computed by CropSubtitle for a target rectangle
 * and the painter's device. DrawSubtitle serves both the label, which may add a grey box, and
 * PaintSubtitle, which uses the whole device and no box. SubtitleReach reruns the same layout to
 * give the area of the device the text can touch.
 */
#include "CCropLabel.h"
#include "CCropWindow.h"
#include "CropSubtitle.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

void CCropLabel::DrawSubtitle(QPainter* painter, const SBoundedRect& target, const SCropData& cropData,
                              bool bDrawBackground)
{
    if (!painter || !painter->device())
        return;
    QPaintDevice* device = painter->device();
    const CropSubtitle::SLayout layout =
        CropSubtitle::LayOut(target, QSize(device->width(), device->height()), cropData);
    if (!layout.valid)
        return;
    // save and restore keep the font, pen, brush and composition mode from leaking to the caller.
    painter->save();
    painter->setFont(layout.font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (bDrawBackground && cropData.bTextBackground) {
        const QRect box = CropSubtitle::BoxRect(layout, target, cropData.strText, device);
        if (!box.isEmpty()) {
            painter->setPen(Qt::NoPen);
            // The box is a half-transparent dark grey blended over the image with SourceOver.
            painter->setBrush(QBrush(QColor(64, 64, 64, 128), Qt::SolidPattern));
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->drawRect(box);
        }
    }
    painter->setPen(QColor(255, 255, 255, 255));
    // Source mode writes the white text pixels in place of what lies below, alpha included, rather
    // than blending them.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(layout.textRect, layout.alignment, cropData.strText);
    painter->restore();
}

void CCropWindow::PaintSubtitle(QPainter* painter, const SCropData* cropData)
{
    if (!painter || !painter->device() || !cropData)
        return;
    // The image writer darkens behind the text itself, so no box here.
    CCropLabel::DrawSubtitle(painter, CropSubtitle::DeviceTarget(painter->device()), *cropData, false);
}

QRect CCropWindow::SubtitleReach(const QPaintDevice* device, const SCropData* cropData)
{
    if (!device || !cropData || cropData->strText.isEmpty())
        return QRect();
    const CropSubtitle::SLayout layout = CropSubtitle::LayOut(CropSubtitle::DeviceTarget(device),
                                                              QSize(device->width(), device->height()), *cropData);
    if (!layout.valid)
        return QRect();
    // The metrics are bound to the device, so the measured box follows that device's resolution.
    const QFontMetricsF metrics(layout.font, const_cast<QPaintDevice*>(device));
    const QRectF box = metrics.boundingRect(QRectF(layout.textRect), layout.alignment, cropData->strText);
    // The padding is one line height plus 2 on every side. A 20-pixel line turns a 100x20 box into
    // 144x64, which is then cut to the device's bounds.
    const qreal pad = metrics.height() + 2.0;
    return box.adjusted(-pad, -pad, pad, pad).toAlignedRect() & QRect(0, 0, device->width(), device->height());
}
