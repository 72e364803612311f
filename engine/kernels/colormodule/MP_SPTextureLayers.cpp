// The texture layers of the selective painter: relief textures from the
// engine's texture slots painted through their masks.
#include "MP_SPEffects.h"

bool MP_SPApplyTextureLayers(const MP_SPLayerCall&)
{
    return true;
}
