/*
 * Paints one strip entry's thumbnail and selection frame. The label's size is derived from the
 * window's extra width at a 4:3 ratio. It requests thumbnail calculations through its entry's
 * exposure index, using the shared thumbnail result buffer.
 */
#include "CRawModuleExposureLabel.h"

#include "CRawModuleAeraFrame.h"
#include "CRawModuleExposure.h"

#include "toolkit/GUI_StyleColors.h"
#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <QPainter>

#include <algorithm>

QSize CRawModuleExposureLabel::ThumbnailSize()
{
    const int extra = RawModuleExtraWidth();
    // Keeps 4:3: an extra width of 0 gives 160 × 120, and an extra width of 40 gives 200 × 150.
    return QSize(extra + 160, (3 * extra + 480) / 4);
}

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* pEntry)
    : CRawModuleLabel(pEntry, true), m_pEntry(pEntry)
{
    setFixedSize(ThumbnailSize());
}

CRawModuleExposureLabel::~CRawModuleExposureLabel()
{
    setPixmap(QPixmap());
}

Helper::CGrowingBuffer<unsigned short>& CRawModuleExposureLabel::ResultBuffer()
{
    return RawModuleThumbnailResultBuffer();
}

void CRawModuleExposureLabel::Update(bool bRecalculate, const SRawModuleData* pData)
{
    // A recalculation stays pending while the label is off screen and is requested once it is
    // visible again.
    UpdatePending(bRecalculate);
    if (m_bCalcPending && !visibleRegion().isEmpty())
        RequestCalculation(m_pEntry->m_iExposureIndex, pData);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent*)
{
    {
        // The inner scope ends this painter before PaintSpinner paints on the same widget.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, GUI::StyleBackgroundColor());
        const QPixmap shown = pixmap();
        if (!shown.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSize fitted = Helper::FitSizeToAspect(contents.size(), shown.size(), 0);
            // The pixmap is centred: a 200 × 130 fit inside 200 × 150 contents lands at offset 0,
            // 10.
            const int x = std::max(0, Helper::Round(0.5f * float(contents.width() - fitted.width())));
            const int y = std::max(0, Helper::Round(0.5f * float(contents.height() - fitted.height())));
            painter.drawPixmap(QRect(contents.x() + x, contents.y() + y, fitted.width(), fitted.height()), shown);
        }
        if (m_pEntry->m_bSelected)
            DrawSelectionFrame(painter);
    }
    PaintSpinner();
}

void CRawModuleExposureLabel::DrawSelectionFrame(QPainter& painter)
{
    QColor select;
    // Without a selection colour in the style, no frame is drawn.
    if (!GUI::StylePlaceholderColor("STYLE_SELECTCOLOR", select))
        return;
    const QColor dark(0x2e, 0x2e, 0x2e);
    const QRect contents = contentsRect();
    // Four nested one-pixel rings: the outer and inner rings are dark, and the middle two use the
    // selection colour.
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(i == 0 || i == 3 ? dark : select, 1, Qt::SolidLine));
        const QRect r = contents.adjusted(i, i, -i, -i);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomLeft(), r.topLeft());
    }
}
