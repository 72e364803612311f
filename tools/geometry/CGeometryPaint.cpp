// The drawing of one shape and its handles on the geometry canvas.
#include "tools/geometry/CGeometry.h"
#include "tools/geometry/CGeometryLabel.h"

#include "toolkit/GUI_Painting.h"
#include "toolkit/Helper_Colors.h"
#include "toolkit/Helper_Numbers.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {
// A dash and a gap in proportion to the line, so an outline keeps its look
// at every size.
void SetGeometryOutlineDashes(QPainter& painter, qreal length)
{
    QPen pen = painter.pen();
    // Lengths under 1 become 1 so no entry is zero; Qt counts dash and gap in pen widths, so with
    // these 1 px pens a 640 px line gets dashes of 10 and gaps of 20.
    const qreal l = std::max(length, 1.0);
    pen.setDashPattern({l / 64.0, l / 32.0});
    painter.setPen(pen);
}
} // namespace

void CGeometry::PaintOutline(QPainter& painter) const
{
    const QRect r = RectPixel();
    if (m_iState == eIDLE || !r.isValid())
        return;
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // Difference mode inverts what lies below, which keeps the white outline visible on light and
    // dark areas alike; the mode is left set on the painter.
    if (IsSelected())
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    // Top and left start at the top-left corner, bottom and right at the bottom-right, and each
    // dash pattern begins where its line starts.
    const QLineF top(r.left(), r.top(), r.right(), r.top());
    const QLineF bottom(r.right(), r.bottom(), r.left(), r.bottom());
    const QLineF left(r.left(), r.top(), r.left(), r.bottom());
    const QLineF right(r.right(), r.bottom(), r.right(), r.top());
    // Each pair takes its dashes from its own length: 640 px across gives 10/20 and 320 px down
    // gives 5/10, about 21 dash pairs per side either way.
    SetGeometryOutlineDashes(painter, top.length());
    painter.drawLine(top);
    painter.drawLine(bottom);
    SetGeometryOutlineDashes(painter, left.length());
    painter.drawLine(left);
    painter.drawLine(right);
}

void CGeometry::PaintCross(QPainter& painter) const
{
    // Without a canvas the default QRect has its right one below its left, so the check below
    // returns.
    const QRect image = m_pCanvas ? m_pCanvas->ImageRect() : QRect();
    if (m_iState == eIDLE || image.right() - image.left() <= 0 || image.bottom() - image.top() <= 0)
        return;
    const QRect r = RectPixel();
    const QPoint c = CentrePixel();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    if (IsSelected())
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawLine(c, QPoint(r.left(), c.y()));
    painter.drawLine(c, QPoint(r.right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), r.top()));
    painter.drawLine(c, QPoint(c.x(), r.bottom()));
}

void CGeometry::CentreColours(float phase, QColor* main, QColor* second) const
{
    const QColor mode = m_data.iMode == ePOSITIVE ? QColor(128, 255, 128) : QColor(255, 128, 128);
    // Only idle shapes pulse: main runs from dark grey to the mode colour and second from black to
    // mid grey, at offsets 0 and 0.5 of the same phase.
    if (m_iState != eIDLE) {
        *main = mode;
        *second = Qt::black;
        return;
    }
    *main = Helper::PulseColor(QColor(64, 64, 64), mode, Helper::Phase(phase, 2000.0f, 0.0f));
    *second = Helper::PulseColor(Qt::black, QColor(128, 128, 128), Helper::Phase(phase, 2000.0f, 0.5f));
}

void CGeometry::PaintCentre(QPainter& painter, float phase) const
{
    if (!IsUsed())
        return;
    QColor main, second;
    CentreColours(phase, &main, &second);
    const QPoint c = CentrePixel();
    // Radii 6, 5 and 3 leave a 1 px ring of the second colour round the main disc, with a core 20
    // % lighter.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(second);
    GUI::DrawCircle(&painter, c, 6);
    painter.setBrush(main);
    GUI::DrawCircle(&painter, c, 5);
    painter.setBrush(main.lighter(120));
    GUI::DrawCircle(&painter, c, 3);

    // SourceOver undoes any Difference mode left on the painter, so the sign is darkened, not
    // inverted.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
    // A 7 px bar makes a minus; positive shapes add the upright bar for a plus.
    if (m_data.iMode == ePOSITIVE)
        painter.drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
}

void SGeometryHandle::Paint(QPainter& painter) const
{
    if (!bVisible)
        return;
    painter.setBrush(bHovered ? QColor(Qt::white) : QColor(160, 160, 160));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    QPoint points[11];
    int count = 0;
    // Two-flag values are corners (left-top 3, top-right 6, right-bottom 12, bottom-left 9);
    // single flags are sides.
    const bool corner = iSides == 3 || iSides == 6 || iSides == 12 || iSides == 9;
    if (corner) {
        // An L-shaped bracket whose arms point into the shape.
        static constexpr int X[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
        static constexpr int Y[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
        // The tables point the arms to +x and +y, which fits the top-left corner; sx and sy mirror
        // them, so top-right (6) gets sx -1 and its arms point left and down.
        const int sx = iSides & eLEFT ? 1 : -1;
        const int sy = iSides & eTOP ? 1 : -1;
        for (count = 0; count < 11; ++count)
            points[count] = position + QPoint(sx * X[count], sy * Y[count]);
    } else {
        // An upright bar on the left and right sides, a lying one on top and bottom.
        static constexpr int UprightX[8] = {-3, -1, 1, 3, 3, 1, -1, -3};
        static constexpr int UprightY[8] = {-7, -9, -9, -7, 7, 9, 9, 7};
        static constexpr int LyingX[8] = {-9, -7, 7, 9, 9, 7, -7, -9};
        static constexpr int LyingY[8] = {-1, -3, -3, -1, 1, 3, 3, 1};
        const bool upright = iSides == eLEFT || iSides == eRIGHT;
        for (count = 0; count < 8; ++count)
            points[count] = position + (upright ? QPoint(UprightX[count], UprightY[count])
                                                : QPoint(LyingX[count], LyingY[count]));
    }
    GUI::DrawPolygon(&painter, points, count);
}
