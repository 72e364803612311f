#include "MP_MaskDriverSupport.h"

#include "engine/core/MP_State.h"

namespace mp_mask {

bool stateFor(int width, int height, MaskState* state)
{
    state->work = MP_UI_GetMaskWorkBuffer();
    state->accumulated = MP_UI_GetMaskBuffer();
    // A state left from an image of another size must not be written: its
    // planes would be read and written past their ends.
    return state->work && state->accumulated && width > 0 && height > 0 && MP_UI_GetMaskBufferWidth() == width
           && MP_UI_GetMaskBufferHeight() == height;
}

int showStrength(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 2.0f ? 32768 : int(v * 16384.0f);
}

} // namespace mp_mask
