// The two masks of the colour module's view: the pixels one layer selects,
// and the pixels whose colour is too grey or too dark to be picked.
#include "MP_CMBands.h"
#include "MP_ColorModule.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <algorithm>
#include <cstdio>

namespace {

// Row job of the selection mask. The source is interleaved RGB48 and the destination holds one
// grey16 sample per pixel, both with width pixels per row.
struct CMSelectionMaskJob
{
    const uint16_t* source;
    uint16_t* destination;
    size_t width;
};

// Looks up each pixel's weight in MP_CM_RGBTable, which must already be filled for the layer. The
// top seven bits of each channel pick the cell, with red most significant: (65535, 0, 32768) gives
// 127 × 16384 + 0 × 128 + 64 = 2080832.
void cmSelectionMaskRow(const CMSelectionMaskJob& j, int y)
{
    const uint16_t* src = j.source + size_t(y) * j.width * 3;
    uint16_t* dst = j.destination + size_t(y) * j.width;
    for (size_t x = 0; x < j.width; ++x, src += 3)
        dst[x] = MP_CM_RGBTable[((size_t(src[0] >> 9) << 7) + size_t(src[1] >> 9)) * 128 + (src[2] >> 9)];
}

struct CMPickableMaskJob
{
    const uint16_t* source;
    uint16_t* destination;
    size_t width;
    float satMin, satMax, valMin, valMax;
};

// Converts each pixel to value v = the largest channel and saturation s = (max − min) / v, both on
// a 0..1 scale. A grey pixel gets chroma 0.001 instead of 0, so s = 0.001 / v (0.002 at v = 0.5),
// and a saturation minimum of 0 still accepts it. Black keeps s = 0.
void cmPickableMaskRow(const CMPickableMaskJob& j, int y)
{
    const uint16_t* src = j.source + size_t(y) * j.width * 3;
    uint16_t* dst = j.destination + size_t(y) * j.width;
    for (size_t x = 0; x < j.width; ++x, src += 3) {
        const float r = float(src[0]) / 65535.0f;
        const float g = float(src[1]) / 65535.0f;
        const float b = float(src[2]) / 65535.0f;
        float v = std::max(r, std::max(g, b));
        float s = 0.0f;
        if (v == 0.0f) {
            v = 0.0f;
        } else {
            float chroma = v - std::min(r, std::min(g, b));
            if (chroma == 0.0f)
                chroma = 0.001f;
            s = chroma / v;
        }
        // All four bounds are inclusive. Pickable pixels are written as 0 and the rest as 65535.
        const bool pickable = j.satMin <= s && s <= j.satMax && j.valMin <= v && v <= j.valMax;
        dst[x] = pickable ? 0 : 65535;
    }
}

// A null buffer is reported before a bad size, and the stop request is checked only after both
// pass.
int cmMaskArgumentsCheck(const uint16_t* source, const uint16_t* destination, int32_t width, int32_t height)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    return MP_SUCCESS;
}

} // namespace

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax,
                                      float srcValue, float softness, int inverted,
                                      const uint16_t* source, uint16_t* destination, int32_t width,
                                      int32_t height)
{
    const double stamp = MP_GetTimeStamp();
    const int check = cmMaskArgumentsCheck(source, destination, width, height);
    if (check != MP_SUCCESS)
        return check;
    // The RGB table weights each cell by MP_SharedLUT, so the value table must be rebuilt first
    // for the same srcValue. Both shared tables are rebuilt on every call.
    MP_CM_CreateValueTable(srcValue);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, srcValue, softness, inverted);
    const CMSelectionMaskJob job{source, destination, size_t(width)};
    MP_CM_RunInterleavedRows<CMSelectionMaskJob, cmSelectionMaskRow>(job, height);
    // The stop request is checked again after the rows, so a stop raised during the pass also
    // returns MP_ABORTED.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (MP_UI_GetVerbose())
        std::printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedMs(stamp));
    return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const uint16_t* source, uint16_t* destination,
                                        int32_t width, int32_t height)
{
    const double stamp = MP_GetTimeStamp();
    const int check = cmMaskArgumentsCheck(source, destination, width, height);
    if (check != MP_SUCCESS)
        return check;
    // The ranges travel in the job and are tested per pixel, so no table is built.
    const CMPickableMaskJob job{source, destination, size_t(width), satMin, satMax, valMin, valMax};
    MP_CM_RunInterleavedRows<CMPickableMaskJob, cmPickableMaskRow>(job, height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (MP_UI_GetVerbose())
        std::printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedMs(stamp));
    return MP_SUCCESS;
}
