#pragma once
// The drivers of the artistic kernels, reached by name through the kernel
// table.

#include "engine/core/MP_Kernel.h"

#define MP_ARTISTIC_DRIVER(name)                                                                      \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn, \
             int bytesPerPixelOut, const MP_Params* params)

// Cells in the nearest colour of a 16-colour home-computer palette.
MP_ARTISTIC_DRIVER(MP_calcPixelC64);
// A raster of dots that grow with the darkness under them.
MP_ARTISTIC_DRIVER(MP_calcPixelHalftone);
// Patches of flat colour grown from seeds around the image centre.
MP_ARTISTIC_DRIVER(MP_calcPixelPainting);
// Light streaks running towards a centre point.
MP_ARTISTIC_DRIVER(MP_calcPixelWarp);
