/*
 * Builds one screen image: the RGB48 source is copied into work, MP_StencilApply writes the
 * stencil corrections into work while reading from the untouched source, MP_StencilShowVariation
 * can replace work with its variation map, and the result is converted into ARGB32 in display.
 */
#include "StencilDisplayImage.h"

#include "engine/pixels/MP_Conversions.h"

#include <cstring>

bool StencilRenderDisplay(const SStencilDisplaySource& source, const SStencilArrays* stencils, bool showVariation,
                          float variationIntensity, uint16_t* work, uint32_t* display)
{
    if (!source.image || source.width <= 0 || source.height <= 0 || !work || !display)
        return false;
    // For example, 100x50 pixels give 15000 samples, or 30000 bytes.
    const size_t samples = size_t(source.width) * size_t(source.height) * 3;
    std::memcpy(work, source.image, samples * sizeof(uint16_t));
    if (stencils)
        MP_StencilApply(int(stencils->count), stencils->targetX, stencils->targetY, stencils->radius,
                        stencils->sourceX, stencils->sourceY, source.width, source.height, work, source.image);
    if (showVariation)
        MP_StencilShowVariation(variationIntensity, source.width, source.height, work, work);
    MP_MT_ConvertRGB48ToARGB32(source.width, source.height, work, display);
    return true;
}
