/*
 * Sets the shared search stencil from a quality level: a ring count, an inner radius fixed at
 * 0.75, an outer radius and a sample density. Levels the chain does not list leave it unchanged.
 */
#include "MP_Stencil.h"

#include "engine/core/MP_SharedSettings.h"

void MP_StencilSetSearchPreset(int quality)
{
    // The inner ring always sits at three quarters of the radius.
    auto set = [](int rings, float outer, float density) { MP_StencilSearch = {rings, 0.75f, outer, density}; };
    if (quality <= 0 || quality == 100)
        set(3, 1.0f, 0.2f);
    else if (quality == 1)
        set(5, 1.0f, 0.25f);
    else if (quality == 2)
        set(7, 1.0f, 0.3f);
    else if (quality == 3)
        set(9, 1.1f, 0.35f);
    else if (quality == 4)
        set(11, 1.2f, 0.4f);
    else if (quality == 99)
        set(2, 1.0f, 0.1f);
}
