// The composite layers of the selective painter: overlay images laid over the
// picture through their masks.
#include "MP_SPEffects.h"

bool MP_SPApplyCompositeLayers(const MP_SPLayerCall&)
{
    return true;
}
