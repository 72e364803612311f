#pragma once
// The frame of the kernels that compute every pixel into the engine's scratch
// buffer and copy it out at the end, so that source and destination may be
// the same buffer.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <cstdint>
#include <cstring>

// Refuses null images, gets the scratch buffer
// sized for RGB48 (the byte counts are not trusted: below 6 the pixel loop
// would overrun it, above 6 the copy would run past the destination), lets
// fill(scratch) compute every pixel into it and copies it out on success.
template <typename Fill>
int MP_runThroughScratchRGB48(int width, int height, const uint16_t* source, uint16_t* destination,
                              const MP_Params* params, Fill fill)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int result = fill(scratch);
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, size_t(bytes));
    return result;
}
