/*
 * Lays out a crop record's subtitle inside a target rectangle. LayOut derives the font, the margin
 * and the alignment from the target's smaller side. BoxRect then measures the text with that
 * layout to get the padded background box, and DeviceTarget turns a whole paint device into such a
 * target.
 */
#include "CropSubtitle.h"

#include "toolkit/Helper_Numbers.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>

namespace CropSubtitle {

SLayout LayOut(const SBoundedRect& target, const QSize& device, const SCropData& cropData)
{
    // Indexed by iTextSize: a larger size picks a smaller divisor and so a bigger font. Example:
    // an 800 x 600 target at size 1 gives 600 / 30 = 20 points and a margin of 600 / 20 = 30 px.
    static const float kSubtitleDivisors[] = {40.0f, 30.0f, 20.0f};
    SLayout layout;
    const int w = target.right - target.left;
    const int h = target.bottom - target.top;
    if (w <= 0 || h <= 0 || cropData.iTextSize < 0 || cropData.iTextSize > 2)
        return layout;
    layout.margin = std::max(1, h / 20);
    layout.pointSize = float(std::min(w, h)) / kSubtitleDivisors[cropData.iTextSize];
    // The negated test puts a floor of 0.01 under the size, so the font never gets a zero or
    // negative point size.
    if (!(layout.pointSize > 0.01f))
        layout.pointSize = 0.01f;
    // The text rectangle is inset by the margin at top and bottom and never grows past the device
    // size.
    layout.textRect = QRect(target.left, target.top + layout.margin, std::min(w, device.width()),
                            std::max(0, std::min(h - 2 * layout.margin, device.height())));
    layout.font = QFont(cropData.strFont);
    layout.font.setItalic(false);
    layout.font.setPointSizeF(double(layout.pointSize));
    layout.alignment = Qt::AlignHCenter | (cropData.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    layout.valid = true;
    return layout;
}

QRect BoxRect(const SLayout& layout, const SBoundedRect& target, const QString& text, QPaintDevice* device)
{
    if (!layout.valid || text.isEmpty())
        return QRect();
    const QFontMetrics metrics(layout.font, device);
    const QRect bounds = metrics.boundingRect(layout.textRect, layout.alignment, text);
    const float s = layout.pointSize;
    // Edges as left, top, right, bottom with right and bottom exclusive.
    const int left = std::max(int(target.left), bounds.left() - Helper::Round(0.35f * s));
    const int right = std::min(int(target.right), bounds.left() + bounds.width() + Helper::Round(0.25f * s));
    const int top = std::max(int(target.top), bounds.top() - Helper::Round(0.2f * s));
    const int bottom = std::min(int(target.bottom), bounds.top() + bounds.height() + Helper::Round(0.15f * s));
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

SBoundedRect DeviceTarget(const QPaintDevice* device)
{
    SBoundedRect target;
    // A null device yields a default-constructed target.
    if (!device)
        return target;
    target.SetHorizontalRange({0, device->width()});
    target.SetVerticalRange({0, device->height()});
    target.Set(0, 0, device->width(), device->height());
    return target;
}

} // namespace CropSubtitle
