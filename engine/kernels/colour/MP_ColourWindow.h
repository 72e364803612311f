#pragma once
// What the neighbourhood kernels of the colour family share: the record's row
// half-widths held to the tables, the widest of them, and the column of a
// neighbour that wraps around the width in panorama mode.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>

namespace mp_colour {

// Row half-width lx[d] of the record, held to 0..500 so that no window leaves
// the 1001-wide weight tables whatever a record holds.
inline int rowHalfWidth(const MP_Params* p, int d)
{
    return std::clamp(int(p->lx[MP_MAX_KERNEL_HEIGHT + d]), 0, MP_MAX_KERNEL_HEIGHT);
}

// The widest half-width of the rows -rows..rows, at least `rows`: the columns
// the weight tables must hold (the record's lx_max is not trusted).
inline int widestRow(const MP_Params* p, int rows)
{
    int m = rows;
    for (int d = -rows; d <= rows; ++d)
        m = std::max(m, rowHalfWidth(p, d));
    return std::min(m, int(MP_MAX_KERNEL_HEIGHT));
}

// Column c wrapped into 0..width-1 by arithmetic, also for windows wider than
// the image.
inline int wrapColumn(int c, int width)
{
    if (c >= 0 && c < width)
        return c;
    c %= width;
    return c < 0 ? c + width : c;
}

// The first offset of a grid -size, -size + step, ... that lies in the image
// for a pixel at position pos (pos + offset >= 0).
inline int firstOnGrid(int size, int pos, int step)
{
    if (pos - size >= 0)
        return -size;
    return -size + ((size - pos + step - 1) / step) * step;
}

// The walk over a bilateral window on a grid of `step`: the rows dy0..dy1
// (the caller clips them), in row dy the columns -lx[dy]..lx[dy] on the
// grid, clipped to the image (the first grid column inside it, none beyond
// the last) or wrapped around the width in panorama mode. visit(n, radial)
// gets each neighbour's pixel index and its radial weight W(dx, dy).
struct WindowWalk
{
    int width;
    int step;
    bool panorama;
    const MP_Params* params;

    template <class Visit>
    __attribute__((always_inline)) inline void operator()(int x, int y, int dy0, int dy1, Visit&& visit) const
    {
        for (int dy = dy0; dy <= dy1; dy += step) {
            const float* radial =
                MP_RadialWeightTable + size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
            const size_t row = size_t(y + dy) * size_t(width);
            const int lx = rowHalfWidth(params, dy);
            if (panorama) {
                for (int dx = -lx; dx <= lx; dx += step)
                    visit(row + size_t(wrapColumn(x + dx, width)), radial[dx]);
            } else {
                const int dx1 = x + lx >= width - 1 ? width - 1 - x : lx;
                for (int dx = firstOnGrid(lx, x, step); dx <= dx1; dx += step)
                    visit(row + size_t(x + dx), radial[dx]);
            }
        }
    }
};

} // namespace mp_colour
