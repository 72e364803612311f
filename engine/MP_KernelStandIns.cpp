/*
 * Pass-through drivers made by one macro: each copies the source bytes into the destination
 * unchanged and reports success.
 */
#include "MP_KernelStandIns.h"

#include "MP_Buffers.h"

#include <cstring>

namespace {
// Null pointers give MP_ZEROPOINTER; a non-positive size, or one whose byte count
// MP_SafeBufferSize rejects, succeeds without copying anything.
int copyThrough(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelOut)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    size_t bytes = 0;
    // A non-positive output pixel size falls back to 6 bytes per pixel.
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(width, height, bytesPerPixelOut > 0 ? bytesPerPixelOut : 6, &bytes))
        return MP_SUCCESS;
    // memmove tolerates overlapping buffers, and a call in place needs no copy at all.
    if (source != destination)
        std::memmove(destination, source, bytes);
    return MP_SUCCESS;
}
} // namespace

#define MP_STAND_IN(name)                                                                          \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int, int bppOut, \
             const MP_Params*)                                                                     \
    {                                                                                              \
        return copyThrough(width, height, source, destination, bppOut);                            \
    }

MP_STAND_IN(MP_calcPixelMandelbrot)
