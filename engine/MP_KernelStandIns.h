#pragma once
// Drivers whose kernel family is not built yet. Each copies the source to the
// destination and succeeds, so every kernel name runs; a family replaces its
// entries here when it arrives.
#include "MP_Kernel.h"

int MP_calcPixelMandelbrot(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
