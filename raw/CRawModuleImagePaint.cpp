// The frame of the large preview: the developed image through the display
// gamma, the grid and, while a horizon line is drawn, the line and its
// angle mark, composed on a canvas that is reused until the size changes.
#include "CRawModuleImage.h"

#include "CRawModule.h"
#include "CRawModuleControls.h"
#include "CRawModuleGridControl.h"
#include "CRawModuleRotatePicker.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "toolkit/GUI_Painting.h"
#include "toolkit/GUI_StyleColors.h"
#include "toolkit/Helper_Numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
// Ids of the panel's grid control and rotate picker, looked up with FindControl.
constexpr int kRawImageGridItem = 68;
constexpr int kRawImageRotatePickerItem = 72;

// One band of the display gamma over ARGB32 rows; alpha stays.
struct SRawImageGammaJob
{
    // Start of the overlay's pixels; rows are addressed through bytesPerLine rather than the
    // width.
    uchar* bits;
    qsizetype bytesPerLine;
    int width;
    // 256 entries, each at most 255, indexed by a channel value.
    const unsigned int* lut;
};

// Handles rows from first up to but not including end, so bands over disjoint row ranges touch
// disjoint pixels.
void RawImageGammaRows(const SRawImageGammaJob& job, int first, int end)
{
    for (int y = first; y < end; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(job.bits + y * job.bytesPerLine);
        for (int x = 0; x < job.width; ++x) {
            const QRgb c = pixel[x];
            // Each colour channel goes through the table; alpha is copied unchanged.
            pixel[x] = qRgba(int(job.lut[qRed(c)]), int(job.lut[qGreen(c)]), int(job.lut[qBlue(c)]), qAlpha(c));
        }
    }
}

CRawModuleControls* RawImagePanel(const CRawModule* module)
{
    // A null module gives no panel, which every caller treats as nothing to draw.
    return module ? module->m_pControls : nullptr;
}

// The integer centre of the contents rectangle, where the grid is centred.
QPoint RawImageGridCentre(const QRect& contents)
{
    return QPoint(contents.x() + contents.width() / 2, contents.y() + contents.height() / 2);
}

const CRawModuleRotatePicker* RawImageRotatePicker(const CRawModuleControls& panel)
{
    // Null when the control is missing or is not a rotate picker; callers then fall back to
    // defaults.
    return dynamic_cast<const CRawModuleRotatePicker*>(panel.FindControl(kRawImageRotatePickerItem));
}

// The rotation overlays: the shape antialiased over what lies below, first
// with a dark outline pen, then with the inner pen.
template <typename Draw>
void RawImageDrawOutlined(QPainter& painter, int outlineWidth, const QColor& inner, int innerWidth, Draw draw)
{
    painter.save();
    // Source mode writes the pen colours instead of blending them; the wide outline goes first so
    // the narrower inner stroke ends up on top.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(GUI::ShadowColor), outlineWidth));
    draw();
    painter.setPen(QPen(inner, innerWidth));
    draw();
    painter.restore();
}
} // namespace

void CRawModuleImage::paintEvent(QPaintEvent*)
{
    // Recomputed first so zoom, centre and size changes since the last frame take effect in this
    // one.
    UpdateImageRect();
    const QRect contents = contentsRect();
    const QColor background = GUI::StyleBackgroundColor();
    // An empty size would give a null image and a new one on every paint.
    if (!contents.isEmpty() && m_Canvas.size() != contents.size()) {
        // RGB32 keeps the canvas opaque; the overlay below needs ARGB32 for its transparent
        // margins.
        m_Canvas = QImage(contents.size(), QImage::Format_RGB32);
        m_Canvas.fill(background);
        std::cout << "CRawModuleImage::paintEvent -> Image created ( " << m_Canvas.width() << " x "
                  << m_Canvas.height() << " )" << std::endl;
    }
    // The overlay matches the image area, not the whole contents.
    const QSize areaSize = ImageRect().size().toSize();
    if (!areaSize.isEmpty() && m_Overlay.size() != areaSize) {
        m_Overlay = QImage(areaSize, QImage::Format_ARGB32);
        m_Overlay.fill(background);
        std::cout << "CRawModuleImage::paintEvent -> Overlay image created ( " << m_Overlay.width() << " x "
                  << m_Overlay.height() << " )" << std::endl;
    }
    // Reset every frame; it stays false while the layers are skipped during a calculation.
    m_bGridDrawn = false;
    if (!m_Canvas.isNull()) {
        QPainter painter(&m_Canvas);
        // The layers work in widget coordinates.
        painter.translate(-contents.topLeft());
        // Source mode makes the background fill replace the previous frame instead of blending
        // over it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a calculation is pending the previous frame stays under the spinner.
        if (!m_bCalcPending) {
            painter.fillRect(contents, background);
            GUI::DrawStyleBorder(this, &painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            // The horizon line and its mark are clipped to the drawn image.
            painter.setClipRect(m_ImageRect);
            // Drawn only while the line is being drawn, with the pointer over the image and a line
            // whose two points differ.
            if (m_iRotatePickState == 2 && m_bMouseInImage && !m_RotateLine.isNull()) {
                DrawAngleSector(painter);
                DrawHorizonLine(painter);
            }
        }
    }
    if (!m_Canvas.isNull()) {
        QPainter widgetPainter(this);
        // The finished canvas reaches the widget in a single draw.
        widgetPainter.drawImage(contents.topLeft(), m_Canvas);
    }
    // Only the spinner of the base: the label's own pixmap drawing would
    // cover the frame with the unscaled image.
    PaintSpinner();
}

void CRawModuleImage::DrawImage(QPainter& painter)
{
    painter.save();
    const QRectF area = ImageRect();
    const QPixmap shown = pixmap();
    if (area.width() > 0 && area.height() > 0 && !shown.isNull() && shown.width() > 0 && shown.height() > 0 &&
        !m_Overlay.isNull()) {
        // Cleared every frame, which keeps the margins beside a small image transparent and lets
        // the gamma below start from the pixmap's own colours, never from the last frame's
        // corrected ones.
        m_Overlay.fill(Qt::transparent);
        {
            QPainter overlay(&m_Overlay);
            overlay.setCompositionMode(QPainter::CompositionMode_Source);
            // Nearest pixels: a magnified development shows its true pixels.
            overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // The target is m_ImageRect moved into overlay coordinates; parts of a magnified image
            // beyond the area fall outside the overlay and are cut off.
            overlay.drawPixmap(QRectF(m_ImageRect.x() - area.x(), m_ImageRect.y() - area.y(), m_ImageRect.width(),
                                      m_ImageRect.height()),
                               shown, QRectF(shown.rect()));
        }
        ApplyGamma();
        // Over the opaque canvas SourceAtop blends like normal drawing, so the transparent margins
        // keep the background and border.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.drawImage(area.topLeft(), m_Overlay);
    }
    painter.restore();
}

void CRawModuleImage::ApplyGamma()
{
    // Gamma 1 maps every value to itself, so the pass is skipped.
    if (Helper::FuzzyEqual(m_fGamma, 1.0f) || m_Overlay.isNull())
        return;
    UpdateGammaLut();
    const SRawImageGammaJob job{m_Overlay.bits(), m_Overlay.bytesPerLine(), m_Overlay.width(), m_Lut.data()};
    // The table is brought up to date first; RawImageGammaRows then runs over rows 0 to the
    // overlay height in bands, given the UI thread count.
    MP_RunViewBands<SRawImageGammaJob, RawImageGammaRows>(job, 0, m_Overlay.height(), MP_UI_GetThreadCount());
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    painter.save();
    const QRect contents = contentsRect();
    const CRawModuleControls* panel = RawImagePanel(m_pModule);
    const auto* grid =
        panel ? dynamic_cast<const CRawModuleGridControl*>(panel->FindControl(kRawImageGridItem)) : nullptr;
    bool drawn = false;
    // Drawn only with a panel, a grid control and the panel reporting the grid shown.
    if (!contents.isEmpty() && grid && panel->IsGridShown()) {
        const float b = std::clamp(0.15f + 0.85f * grid->m_fSize, 0.15f, 1.0f);
        const int shorter = std::min(contents.width(), contents.height());
        // The size maps to b in 0.15..1, and b squared weights the spacing between a sixtieth and
        // a fifth of the shorter side, each at least 3 pixels. Example: 600×400 contents give ends
        // 6 and 80, and the weight runs from 0.0225 at size 0 to 1 at size 1.
        const int spacing = Helper::Interpolate(std::max(3, shorter / 60), std::max(3, shorter / 5), b * b);
        // Lines are laid out over the contents but end at the image area.
        painter.setClipRect(ImageRect());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(grid->m_fOpacity);
        const QColor white(255, 255, 255);
        DrawCenterCross(painter, white);
        // The dark copy one pixel right and down goes first, then the white lines over it, so the
        // grid shows on light and dark parts alike.
        DrawGridLines(painter, QColor(GUI::ShadowColor), QPoint(1, 1), spacing);
        DrawGridLines(painter, white, QPoint(0, 0), spacing);
        drawn = true;
    }
    painter.restore();
    return drawn;
}

void CRawModuleImage::DrawCenterCross(QPainter& painter, const QColor& colour)
{
    // The cross only shows at zoom 1, the fitted size.
    if (!Helper::FuzzyEqual(m_fZoom, 1.0f))
        return;
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    const QRect contents = contentsRect();
    const QPoint c = RawImageGridCentre(contents);
    GUI::DrawShadowedLine(&painter, QLine(contents.right(), c.y(), contents.left(), c.y()), 0);
    GUI::DrawShadowedLine(&painter, QLine(c.x(), contents.bottom(), c.x(), contents.top()), 0);
    painter.restore();
}

void CRawModuleImage::DrawGridLines(QPainter& painter, const QColor& colour, const QPoint& offset, int iSpacing)
{
    if (iSpacing <= 0)
        return;
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const QRect contents = contentsRect();
    const int cx = RawImageGridCentre(contents).x();
    const int cy = RawImageGridCentre(contents).y();
    // Lines half a spacing beside the centre and then every spacing: none
    // passes through the centre, where the centre cross belongs.
    for (const int direction : {-1, 1}) {
        // Example: spacing 80 and centre x 300 in contents 0..599 give lines at 260, 180, 100, 20
        // and 340, 420, 500, 580; each loop stops at the first position outside the contents.
        for (int x = cx + direction * (iSpacing / 2); contents.contains(x, cy); x += direction * iSpacing)
            painter.drawLine(QLine(x, contents.bottom(), x, contents.top()).translated(offset));
        for (int y = cy + direction * (iSpacing / 2); contents.contains(cx, y); y += direction * iSpacing)
            painter.drawLine(QLine(contents.right(), y, contents.left(), y).translated(offset));
    }
    painter.restore();
}

void CRawModuleImage::DrawAngleSector(QPainter& painter)
{
    const CRawModuleControls* panel = RawImagePanel(m_pModule);
    if (!panel)
        return;
    const CRawModuleRotatePicker* picker = RawImageRotatePicker(*panel);
    // A missing picker still draws the mark; only a picker with its circle switched off hides it.
    if (picker && !picker->m_bRotateCircle)
        return;
    const double length = m_RotateLine.length();
    if (length < 50.0)
        return;
    // Example: a 300-pixel line gives radius 50 + 0.2 × 250 = 100, so the sector grows slowly for
    // long lines.
    const double radius = 50.0 + 0.2 * std::max(length - 50.0, 0.0);
    const QRectF square(m_RotateLine.x1() - radius, m_RotateLine.y1() - radius, 2.0 * radius, 2.0 * radius);
    // drawPie takes sixteenths of a degree, counterclockwise: the 40-degree span starts 20 degrees
    // before the quadrant's axis, turned back by the current rotation in whole degrees. Example:
    // quadrant 1 and current 300 minutes give 90 - 20 - 5 = 65, so 65 to 105 degrees.
    const int start = m_iRotateQuadrant * 90 - 20 - Helper::Round(float(m_iRotateCurrent) / 60.0f);
    RawImageDrawOutlined(painter, 3, QColor(255, 255, 255), 1,
                         [&] { painter.drawPie(square, start * 16, 40 * 16); });
}

void CRawModuleImage::DrawHorizonLine(QPainter& painter)
{
    const CRawModuleControls* panel = RawImagePanel(m_pModule);
    if (!panel)
        return;
    const CRawModuleRotatePicker* picker = RawImageRotatePicker(*panel);
    // Without a picker the line is 1 pixel wide, its outline 3.
    const int width = picker ? picker->m_iCircleLineWidth : 1;
    const QColor inner = m_bRotateInBounds ? QColor(255, 255, 255) : QColor(255, 0, 0);
    RawImageDrawOutlined(painter, width + 2, inner, width, [&] { painter.drawLine(m_RotateLine); });
}
