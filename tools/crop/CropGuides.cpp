/*
 * Computes, in view pixels, the shapes of the composition guides over the crop and leaves all
 * painting to the caller. CenterMark and RatioLines work on the crop rectangle alone. Spiral cuts
 * the remaining piece in two again and again: one part goes to SpiralArc for a quarter ellipse,
 * and the other is fed into the next cut, while CSpiralOutline collects the piece sides into the
 * result. NextSpiralOrientation is given its previous result on each call, so the spiral does not
 * flip back and forth at a near-square crop.
 */
#include "CropGuides.h"

#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace CropGuides {

namespace {
// Shortest crop side in pixels from which CenterMark draws the diagonals; below it, with a guide
// on, the circle is left out as well.
constexpr int kGuideDiagonalsFrom = 120;
// Pixels cut from each end of a diagonal by ShortenedGuideLine.
constexpr int kGuideDiagonalInset = 18;
// Upper bound on the cuts Spiral makes, beside its size stop.
constexpr int kGuideSpiralDepth = 32;
// Smallest inclusive width or height a piece may have and still be cut.
constexpr int kGuideSmallestPiece = 5;

// Keeps guide lines and spiral cuts away from the crop border: 0.05 becomes 0.1 and 0.95 becomes
// 0.9.
float GuideFraction(float value) { return std::clamp(value, 0.1f, 0.9f); }

int GuideWidth(const SEdges& r) { return std::max(0, r.right - r.left); }
int GuideHeight(const SEdges& r) { return std::max(0, r.bottom - r.top); }

// Moves both ends toward each other by inset pixels along the line, and a line of at most 2 *
// inset collapses to the point from. Example: (0,0) to (100,0) with inset 18 gives (18,0) to
// (82,0).
QLine ShortenedGuideLine(const QPoint& from, const QPoint& to, int inset)
{
    const float dx = float(to.x() - from.x());
    const float dy = float(to.y() - from.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 2.0f * float(inset))
        return QLine(from, from);
    const float ux = dx / length * float(inset);
    const float uy = dy / length * float(inset);
    return QLine(QPoint(from.x() + Helper::Round(ux), from.y() + Helper::Round(uy)),
                 QPoint(to.x() - Helper::Round(ux), to.y() - Helper::Round(uy)));
}

// One cut of a spiral piece: a part that gets the arc and the rest.
struct SSpiralCut
{
    SEdges arcPiece;
    SEdges rest;
};

// Cuts across the width (horizontal) or the height at the fraction; the
// first part ends at the cut and the second starts there.
SSpiralCut CutSpiralPiece(const SEdges& r, bool horizontal, float fraction, bool arcInSecond)
{
    // The cut position is clamped into the piece, so rounding cannot make either part inverted.
    // Example: left 0, right 100, fraction 0.6 gives at = 60, so the first part is 0..60 and the
    // second 60..100; with arcInSecond the 60..100 part gets the arc.
    SEdges first = r, second = r;
    if (horizontal) {
        const int at = std::clamp(r.left + Helper::Round(float(GuideWidth(r)) * fraction), r.left, r.right);
        first.right = at;
        second.left = at;
    } else {
        const int at = std::clamp(r.top + Helper::Round(float(GuideHeight(r)) * fraction), r.top, r.bottom);
        first.bottom = at;
        second.top = at;
    }
    return arcInSecond ? SSpiralCut{second, first} : SSpiralCut{first, second};
}

// A piece with zero width or height does not count as inverted; only reversed edges stop the
// spiral here.
bool IsInvertedPiece(const SEdges& r) { return r.right < r.left || r.bottom < r.top; }

// Outline sides of the pieces, each row and column drawn once.
class CSpiralOutline
{
public:
    // The outline appends to the caller's vector by reference, so that vector must outlive this
    // object.
    explicit CSpiralOutline(std::vector<QLine>& sides) : m_Sides(sides) {}

    // Sides go in the order top, right, bottom, left. Top and bottom share the row list, and left
    // and right share the column list.
    void Add(const SEdges& r)
    {
        AddSide(m_Rows, r.top, QLine(r.left, r.top, r.right, r.top));
        AddSide(m_Columns, r.right, QLine(r.right, r.top, r.right, r.bottom));
        AddSide(m_Rows, r.bottom, QLine(r.left, r.bottom, r.right, r.bottom));
        AddSide(m_Columns, r.left, QLine(r.left, r.top, r.left, r.bottom));
    }

private:
    void AddSide(std::vector<int>& drawn, int at, const QLine& side)
    {
        // Matching is by coordinate only: a later side on a y or x that was already drawn is
        // skipped, even when its span differs.
        if (std::find(drawn.begin(), drawn.end(), at) != drawn.end())
            return;
        drawn.push_back(at);
        m_Sides.push_back(side);
    }

    std::vector<QLine>& m_Sides;
    std::vector<int> m_Rows;
    std::vector<int> m_Columns;
};

// How far the arc's quadrant turns against the level under the flips.
int SpiralQuadrantShift(int level, bool flipX, bool flipY)
{
    // Equal flips turn the arc by 0 when neither is set and by 2, a half turn, when both are. A
    // single flip turns it one quadrant, with the sign set by the flip axis and by whether this
    // level cuts across the width; for example, flipX alone at level 0 gives +1.
    if (flipX == flipY)
        return flipX ? 2 : 0;
    const bool acrossWidth = level % 2 == 0;
    if (flipX)
        return acrossWidth ? 1 : -1;
    return acrossWidth ? -1 : 1;
}
} // namespace

SCenterMark CenterMark(const SEdges& crop, int guideType)
{
    SCenterMark mark;
    mark.centre = QPoint(Helper::Round(float(crop.left + crop.right) / 2.0f),
                         Helper::Round(float(crop.top + crop.bottom) / 2.0f));
    const int shorter = std::min(GuideWidth(crop), GuideHeight(crop));
    // With no guide (type 0) the circle always shows. With a guide on, it shows only from 120 px
    // on, and the diagonals keep that 120 px threshold whatever the type.
    if (guideType != 0 && shorter < kGuideDiagonalsFrom)
        return mark;
    mark.circle = true;
    mark.diagonals = shorter >= kGuideDiagonalsFrom;
    if (mark.diagonals) {
        const QPoint corners[] = {{crop.left, crop.top},
                                  {crop.right, crop.top},
                                  {crop.right, crop.bottom},
                                  {crop.left, crop.bottom}};
        for (const QPoint& corner : corners)
            mark.diagonalLines.push_back(ShortenedGuideLine(mark.centre, corner, kGuideDiagonalInset));
    }
    return mark;
}

std::vector<QLine> RatioLines(const SEdges& crop, float ratio)
{
    std::vector<QLine> lines;
    // The negated test also rejects NaN, which a plain ratio <= 0 would let through.
    if (!(ratio > 0.0f))
        return lines;
    // The ratio and its complement both pass GuideFraction, so a ratio of 0.5 gives two lines in
    // the same place on each axis. Example: width 300 and ratio 1/3 give x near left + 100 and
    // left + 200.
    const float fractions[] = {GuideFraction(ratio), GuideFraction(1.0f - ratio)};
    for (float f : fractions) {
        const int x = crop.left + Helper::Round(float(GuideWidth(crop)) * f);
        lines.emplace_back(x, crop.top, x, crop.bottom);
    }
    for (float f : fractions) {
        const int y = crop.top + Helper::Round(float(GuideHeight(crop)) * f);
        lines.emplace_back(crop.left, y, crop.right, y);
    }
    return lines;
}

int NextSpiralOrientation(int current, int width, int height)
{
    // Without a height there is no ratio, so the state is kept; an unknown state starts as
    // landscape.
    if (height <= 0)
        return current == eUNKNOWN ? int(eLANDSCAPE) : current;
    const float x = float(width) / float(height);
    // Landscape turns to portrait only below 0.95, and portrait turns back only above 1.05. A 96 x
    // 100 crop (0.96) therefore stays in whichever state it had, while an unknown state decides at
    // 1.0.
    switch (current) {
    case eLANDSCAPE:
        return x < 0.95f ? ePORTRAIT : eLANDSCAPE;
    case ePORTRAIT:
        return x > 1.05f ? eLANDSCAPE : ePORTRAIT;
    default:
        return x >= 1.0f ? eLANDSCAPE : ePORTRAIT;
    }
}

SSpiralArc SpiralArc(const SEdges& piece, int quadrant)
{
    // Width and height count both edge pixels, so the doubled ellipse reaches one pixel past the
    // far edges of the piece.
    const int w = piece.right - piece.left + 1;
    const int h = piece.bottom - piece.top + 1;
    // The ellipse's centre sits on a corner; the quarter starts at its angle.
    struct SQuadrant
    {
        bool right;
        bool bottom;
        int start;
    };
    // Each row puts the ellipse centre on one corner of the piece and gives the start angle, in
    // degrees counter-clockwise from three o'clock, of the quarter that lies inside the piece.
    // Quadrant 0 centres on the bottom-right corner and starts at 90, the top.
    static const SQuadrant kGuideQuadrants[] = {{true, true, 90}, {false, true, 0}, {false, false, 270}, {true, false, 180}};
    // Spiral passes level plus shift, which can lie outside 0..3; it is wrapped before it indexes
    // the four-row table.
    const SQuadrant& q = kGuideQuadrants[Helper::Wrap(quadrant, 0, 3)];
    const QPoint centre(q.right ? piece.right : piece.left, q.bottom ? piece.bottom : piece.top);
    SSpiralArc arc;
    arc.ellipse = QRect(centre.x() - w, centre.y() - h, 2 * w, 2 * h);
    arc.startAngle = q.start;
    arc.quadrant = Helper::Wrap(quadrant, 0, 3);
    return arc;
}

SSpiral Spiral(const SEdges& crop, int orientation, float ratio, bool flipX, bool flipY)
{
    SSpiral spiral;
    // The same NaN-rejecting test as in RatioLines: there is no spiral without a positive ratio.
    if (!(ratio > 0.0f))
        return spiral;
    CSpiralOutline outline(spiral.sides);
    const float p = GuideFraction(ratio);
    const float q = GuideFraction(1.0f - ratio);
    SEdges piece = crop;
    // The orientation picks the starting level, so landscape begins with a cut across the width
    // and portrait with one across the height.
    int level = Helper::Wrap(orientation, 0, 3);
    for (int depth = 0; depth < kGuideSpiralDepth; ++depth) {
        // The loop stops at a reversed piece, at an inclusive width or height under 5 px, or after
        // 32 cuts, whichever comes first.
        if (IsInvertedPiece(piece))
            break;
        if (std::min(piece.right - piece.left + 1, piece.bottom - piece.top + 1) < kGuideSmallestPiece)
            break;
        // Levels 0 and 2 cut across the width, 1 and 3 across the height;
        // 2 and 3 take the other fraction and the other side than 0 and 1.
        const bool acrossWidth = level % 2 == 0;
        const bool flip = acrossWidth ? flipX : flipY;
        const bool second = level >= 2;
        // In all four flip and level cases the arc part takes the share q of the cut side and the
        // rest keeps p; the flip only chooses the side. Example: on a piece 0..100 with ratio 0.6,
        // level 0 unflipped cuts at 40 and gives the arc 0..40, while level 2 cuts at 60 and gives
        // it 60..100.
        const float fraction = (flip != second) ? p : q;
        const SSpiralCut cut = CutSpiralPiece(piece, acrossWidth, fraction, flip != second);
        if (IsInvertedPiece(cut.arcPiece))
            break;
        // The rest is outlined before the arc piece, so where the two share a row or column the
        // rest's span is the one kept.
        outline.Add(cut.rest);
        outline.Add(cut.arcPiece);
        // The arc's quadrant is the level turned by the flip shift, so each level's arc turns with
        // the flips.
        spiral.arcs.push_back(SpiralArc(cut.arcPiece, level + SpiralQuadrantShift(level, flipX, flipY)));
        // The rest becomes the next piece, and the next level cuts across the other side.
        level = Helper::Wrap(level + 1, 0, 3);
        piece = cut.rest;
    }
    return spiral;
}

} // namespace CropGuides
