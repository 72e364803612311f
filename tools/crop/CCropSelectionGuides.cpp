/*
 * Draws the composition guides of the crop record over the crop rectangle: a centre mark, ratio
 * lines or a spiral. CropGuides computes the shapes from the crop's four edges; this code only
 * chooses pens, opacity and the order of drawing. Guide type 1 asks for ratio lines and 2 for the
 * spiral, and when the record asks for it the centre mark is drawn first. Drawing the spiral also
 * stores its orientation in the selection, which is why DrawGuides is not const.
 */
#include "CCropSelection.h"

#include "CCropLabel.h"
#include "CCropWindow.h"
#include "CropGuides.h"
#include "toolkit/GUI_Painting.h"

#include <QPainter>

#include <functional>

namespace {
// Copies the crop's edges as the selection keeps them, with inclusive right and bottom.
CropGuides::SEdges GuideEdges(const SBoundedRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A dark line under a lighter one, for marks that stay visible anywhere.
void DrawDoubledGuide(QPainter* painter, int darkWidth, int lightWidth, const std::function<void()>& draw)
{
    // The same path is drawn twice: 5 pixels dark, then 3 white, leaves a 1 pixel dark rim on each
    // side of the white line.
    painter->setPen(QPen(QColor(GUI::ShadowColor), darkWidth, Qt::SolidLine));
    draw();
    painter->setPen(QPen(Qt::white, lightWidth, Qt::SolidLine));
    draw();
}
} // namespace

void CCropSelection::DrawGuides(QPainter* painter)
{
    if (!painter || CropGeometry::IsEmpty(m_ImageRect))
        return;
    const SCropData& data = m_pLabel->Window()->CropData();
    if (data.bShowCenter)
        DrawCenter(painter, data.iGuideType);
    if (data.iGuideType == 1)
        DrawRatioLines(painter, data.fGuideRatio);
    else if (data.iGuideType == 2)
        DrawSpiral(painter);
}

void CCropSelection::DrawCenter(QPainter* painter, int guideType) const
{
    const CropGuides::SCenterMark mark = CropGuides::CenterMark(GuideEdges(m_Crop), guideType);
    // No circle means no mark at all; the diagonals are drawn only together with the circle.
    if (!mark.circle)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    DrawDoubledGuide(painter, 5, 3, [&] { GUI::DrawCircle(painter, mark.centre, 6); });
    if (mark.diagonals) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Half opacity keeps the diagonals fainter than the circle; the restore below resets both
        // the mode and the opacity.
        painter->setOpacity(0.5);
        DrawDoubledGuide(painter, 3, 1, [&] {
            for (const QLine& line : mark.diagonalLines)
                painter->drawLine(line);
        });
    }
    painter->restore();
}

void CCropSelection::DrawRatioLines(QPainter* painter, float ratio) const
{
    const std::vector<QLine> lines = CropGuides::RatioLines(GuideEdges(m_Crop), ratio);
    painter->save();
    painter->setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    for (const QLine& line : lines)
        GUI::DrawShadowedLine(painter, line, 0);
    painter->restore();
}

void CCropSelection::DrawSpiral(QPainter* painter)
{
    if (CropGeometry::IsEmpty(m_Crop))
        return;
    const SCropData& data = m_pLabel->Window()->CropData();
    const CropGuides::SEdges crop = GuideEdges(m_Crop);
    // The previous orientation is passed in, so the choice depends on the last paint as well as on
    // the crop's width and height.
    m_iSpiralOrientation =
        CropGuides::NextSpiralOrientation(m_iSpiralOrientation, crop.right - crop.left, crop.bottom - crop.top);
    const CropGuides::SSpiral spiral =
        CropGuides::Spiral(crop, m_iSpiralOrientation, data.fGuideRatio, data.bSpiralFlipX, data.bSpiralFlipY);
    painter->save();
    painter->setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (const QLine& side : spiral.sides)
        painter->drawLine(side);
    painter->setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    for (const CropGuides::SSpiralArc& arc : spiral.arcs)
        GUI::DrawShadowedArcInRect(painter, arc.ellipse, arc.startAngle, 90, 0);
    painter->restore();
}
