#pragma once
// The turn about a centre that Horizon and Rotate share: an output pixel at
// (dx, dy) from the centre is taken from radius r' = zoom x sqrt(dx^2 + dy^2)
// at the angle atan2(dy, dx) + angle (+ r' x twist when twisted), the angle
// looked up in the sine table. Single precision in the order written.
//
// turnPositionsLanes maps eight pixels at a time with AVX2 and gives the same
// floats: the table index depends on atan2 only through a monotone chain
// (add, add, multiply by a positive constant, truncate), so an atan2 known to
// lie in a narrow interval gives the exact index wherever both ends of the
// interval give the same one; the few pixels where they differ are left to
// the scalar map.

#include "MP_GeometryConventions.h"

#include <cstdint>

namespace mp_geometry {

struct Turn
{
    float cx = 0.0f, cy = 0.0f;
    float angle = 0.0f;
    float twist = 0.0f;
    float zoom = 1.0f; // the distance factor, e.g. rotationZoom(z)
    bool twisted = false;
    const float* sine = nullptr; // the 65536-entry sine table
};

// One output row of a turn.
struct TurnRow
{
    const Turn& turn;
    float dy, dy2;
    TurnRow(const Turn& t, int row) : turn(t), dy(float(row) - t.cy), dy2(dy * dy) {}

    void at(int x, float& sx, float& sy) const
    {
        const Turn& t = turn;
        const float dx = float(x) - t.cx;
        const float r = std::sqrt(dx * dx + dy2);
        const float rs = t.zoom * r;
        float theta = std::atan2(dy, dx) + t.angle;
        if (t.twisted)
            theta = theta + rs * t.twist;
        const int idx = angleIndex(theta);
        sx = t.cx - rs * sineAt(t.sine, idx);
        sy = t.cy + rs * cosineAt(t.sine, idx);
    }
};

// Off only for comparisons: the angle intervals in 512-bit registers where
// the processor has them (the same reduction and series in eight lanes at
// once), else in two halves of four.
inline bool turnWideLanesEnabled = true;

// Positions of pixels x0 .. x0 + n - 1 (n <= 64) with AVX2; returns the
// pixels (bit k for x0 + k) it left for the scalar map. Without AVX2 (or
// with the span lanes off) it leaves all of them.
uint64_t turnPositionsLanes(const TurnRow& row, int x0, int n, float* sx, float* sy);

// Positions of pixels x0 .. x0 + n - 1 (n <= 64), the same floats as at().
inline void turnPositions(const TurnRow& row, int x0, int n, float* sx, float* sy)
{
    for (uint64_t rest = turnPositionsLanes(row, x0, n, sx, sy); rest != 0; rest &= rest - 1) {
        const int k = __builtin_ctzll(rest);
        row.at(x0 + k, sx[k], sy[k]);
    }
}

} // namespace mp_geometry
