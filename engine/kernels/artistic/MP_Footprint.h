#pragma once
// What the footprint walks of the drawing and painting kernels share: the
// column of an offset in panorama mode, wrapped round for any offset.

#include "MP_ArtFrame.h"

namespace mp_artistic {

// col taken modulo width into 0..width - 1; inside the image it stays as it is.
MP_ART_INLINE int wrapColumn(int col, int width)
{
    if (col < 0 || col >= width) {
        col %= width;
        if (col < 0)
            col += width;
    }
    return col;
}

} // namespace mp_artistic
