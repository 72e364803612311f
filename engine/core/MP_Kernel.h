#pragma once
// The common form of a CPU kernel driver. Source and destination may be the
// same buffer; the record is read only (a driver that needs to change a value
// does so on a local copy).

#include "MP_Params.h"

#include <cstdint>

using MP_KernelDriver = int (*)(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
