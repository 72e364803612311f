#pragma once
// One display image of the stencil painter: the RGB48 image copied into a
// work buffer, the stencils applied to it when given, shown as its variation
// map when asked, and converted into 32-bit ARGB for the screen.
#include "engine/stencil/MP_Stencil.h"

#include <cstdint>

struct SStencilDisplaySource
{
    const uint16_t* image = nullptr; // width x height x 3 samples
    int width = 0;
    int height = 0;
};

// stencils may be null (stencils inactive); work holds width x height x 3
// samples, display width x height pixels. Returns false without buffers.
bool StencilRenderDisplay(const SStencilDisplaySource& source, const SStencilArrays* stencils, bool showVariation,
                          float variationIntensity, uint16_t* work, uint32_t* display);
