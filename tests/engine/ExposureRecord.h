#pragma once
// A cleared record with the two exposure settings and the engine's luminance
// weights, as the re-exposure callers prepare it.
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"

#include <cstring>

inline MP_Params exposureRecord(float p00, float p10)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = p00;
    p.p[1][0] = p10;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}
