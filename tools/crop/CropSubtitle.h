#pragma once
// Where and how big a record's subtitle goes inside a target rectangle: the
// font follows the rectangle's smaller side, so the text keeps its
// proportion to the picture in the preview and in the written image.
#include "tools/crop/SCropData.h"

#include <QFont>
#include <QRect>
#include <QSize>

class QPaintDevice;

namespace CropSubtitle {

struct SLayout
{
    bool valid = false;
    float pointSize = 0.0f;
    int margin = 0;
    QFont font;
    // The rectangle the text is aligned in.
    QRect textRect;
    int alignment = 0;
};

// The layout in target (edges left, top, right, bottom) on a device of the
// size; invalid for an empty target or a size other than 0, 1 or 2.
SLayout LayOut(const SBoundedRect& target, const QSize& device, const SCropData& cropData);

// The grey box behind the laid-out text, grown around it and kept inside the
// target; empty when there is no text.
QRect BoxRect(const SLayout& layout, const SBoundedRect& target, const QString& text, QPaintDevice* device);

// The whole device as a target rectangle.
SBoundedRect DeviceTarget(const QPaintDevice* device);

} // namespace CropSubtitle
