#pragma once
// The geometry of the composition guides drawn over the crop: the centre
// mark, the ratio lines and the spiral. Plain functions on view pixels, so
// the selection only paints what they return.
#include <QLine>
#include <QPoint>
#include <QRect>

#include <vector>

namespace CropGuides {

// A rectangle by its edge values; width is right - left.
struct SEdges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Spiral orientations.
enum EOrientation : int { eUNKNOWN = -1, eLANDSCAPE = 0, ePORTRAIT = 1 };

struct SCenterMark
{
    QPoint centre;
    bool circle = false;
    bool diagonals = false;
    // The four centre-to-corner lines, each shortened at both ends.
    std::vector<QLine> diagonalLines;
};
// The centre mark of the crop: the circle unless a guide is on and the
// shorter side is under 120 px; the diagonals from 120 px on.
SCenterMark CenterMark(const SEdges& crop, int guideType);

// The two vertical and two horizontal lines at the ratio and its
// complement, both limited to [0.1, 0.9]; none when the ratio is not above 0.
std::vector<QLine> RatioLines(const SEdges& crop, float ratio);

// The orientation after one more look at width / height: a known one turns
// only below 0.95 (to portrait) or above 1.05 (to landscape).
int NextSpiralOrientation(int current, int width, int height);

struct SSpiralArc
{
    // The bounding rectangle of the whole ellipse and its start angle; the
    // span is always 90 degrees counter-clockwise.
    QRect ellipse;
    int startAngle = 0;
    int quadrant = 0;
};

struct SSpiral
{
    // The outline sides in drawing order; a side whose row or column was
    // drawn already is left out.
    std::vector<QLine> sides;
    std::vector<SSpiralArc> arcs;
};
// The spiral of the crop from the orientation's level: at most 32 pieces,
// ending at pieces under 5 px.
SSpiral Spiral(const SEdges& crop, int orientation, float ratio, bool flipX, bool flipY);

// The quarter arc of quadrant 0..3 in the piece; it joins two opposite
// corners of the piece.
SSpiralArc SpiralArc(const SEdges& piece, int quadrant);

} // namespace CropGuides
