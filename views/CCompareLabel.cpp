/*
 * Renders two same-sized 16-bit images from the main window into one picture fitted to the label,
 * split by a line that SCompareSplit owns and paints. UpdateImage fetches the sources, gives the
 * split the image rectangle in label pixels, and renders into a reused buffer that becomes the
 * label's pixmap. Mouse events go to the split only once a pixmap exists, and each one emits
 * SigUpdate so the owner calls UpdateImage again. paintEvent draws the pixmap first and then lets
 * the split paint over it.
 */
#include "CCompareLabel.h"

#include "CLuminanceLabel.h"

#include "engine/pixels/MP_CompareView.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CThreadSafePixmap.h"
#include "model/ModelState.h"
#include "toolkit/GUI_Painting.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

// Mouse tracking lets moves without a button reach the split as hover moves. The Ignored size
// policy keeps the pixmap's size from driving the layout, so the dock decides the label's size.
CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pSplit(std::make_unique<SCompareSplit>())
{
    setMouseTracking(true);
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

CCompareLabel::~CCompareLabel() = default;

// The result is a pair of null pointers when there is no main window, either image is missing, or
// the sizes differ (for example 4000x3000 against 4000x2999). Otherwise width and height are those
// of the before image.
CCompareLabel::SSources CCompareLabel::CurrentSources()
{
    SSources s;
    if (!g_pMainWindow)
        return s;
    int bw = 0, bh = 0, aw = 0, ah = 0;
    // A missing post-processing action counts as unchecked.
    s.postProcessing = g_pMainWindow->postProcessingAct && g_pMainWindow->postProcessingAct->isChecked();
    if (s.postProcessing) {
        s.before = g_pMainWindow->getSeriesImage(bw, bh);
        s.after = g_pMainWindow->getResultImage(aw, ah);
    } else {
        s.before = g_pMainWindow->getMasterImage(bw, bh);
        s.after = g_pMainWindow->getSeriesImage(aw, ah);
    }
    // Both images must share one size, because the renderer indexes them with the single width and
    // height passed below.
    if (!s.before || !s.after || bw != aw || bh != ah) {
        s.before = s.after = nullptr;
        return s;
    }
    s.width = bw;
    s.height = bh;
    return s;
}

void CCompareLabel::UpdateImage(int mode, bool flip, bool grey, const CLuminanceLabel* luminance)
{
    const SSources sources = CurrentSources();
    if (!sources.before || !sources.after)
        return;
    const QSize size = contentsRect().size();
    const int cw = size.width(), ch = size.height();
    if (cw <= 0 || ch <= 0)
        return;
    SBoundedRectF fractions;
    float l = 0, t = 0, r = 0, b = 0;
    // The four edge values come back as fractions and are applied to the whole label rectangle.
    // This gives the split the fitted image area in label pixels.
    MP_CalcCompareViewRect(cw, ch, sources.width, sources.height, &l, &t, &r, &b);
    fractions.Set(l, t, r, b);
    SBoundedRect whole;
    whole.SetHorizontalRange({0, cw});
    whole.SetVerticalRange({0, ch});
    whole.Maximize();
    m_pSplit->SetImageRect(SBoundedRect(whole, fractions));

    m_Buffer.tCreate(uint32_t(cw) * uint32_t(ch), Helper::eCP_ON_CREATE);
    uint32_t* pixels = m_Buffer.HandleClearPolicy();
    const auto [end1, end2] = m_pSplit->LineFractions();
    const bool viewGamma = ModelState::ViewGamma();
    // View gamma is passed twice. The second flag is true only outside post-processing. Without a
    // luminance label the thresholds fall back to 0 and 1, and the last flag is the inverse of
    // grey.
    MP_RenderCompareView(cw, ch, pixels, sources.width, sources.height, sources.before, sources.after, viewGamma,
                         viewGamma && !sources.postProcessing, end1.x, end1.y, end2.x, end2.y, flip,
                         luminance ? luminance->Threshold(0) : 0.0f, luminance ? luminance->Threshold(1) : 1.0f,
                         mode, !grey);
    // QImage wraps the buffer without copying it, using a stride of 4 bytes per ARGB32 pixel. The
    // wrapper is only valid until m_Buffer is created anew on the next render, so the pixmap is
    // made at once.
    const QImage image(reinterpret_cast<const uchar*>(pixels), cw, ch, cw * 4, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
}

bool CCompareLabel::HasPicture() const
{
    const QPixmap current = pixmap();
    return GUI::HasPixmap(&current);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    // Until UpdateImage has produced a picture, the split has no image rectangle, so mouse input
    // is ignored.
    if (HasPicture()) {
        m_pSplit->MousePress(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPicture()) {
        m_pSplit->MouseRelease(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPicture()) {
        if (m_pSplit->Usable())
            m_pSplit->MouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasPicture()) {
        m_pSplit->MouseLeave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    const QPixmap current = pixmap();
    if (!GUI::HasPixmap(&current))
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels, alpha included, instead of blending them. SourceOver
    // is restored so that the split line blends over the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QPoint(0, 0), current);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pSplit->Paint(painter);
}
