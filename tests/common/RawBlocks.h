/*
 * Builds the neutral block in three steps. Reset, then every float value at 0.5, then overrides
 * for the values whose neutral lies elsewhere: gains and white point at 1, temperature at its own
 * fraction, denoise, effects and colour filters at 0, clarity and microdetail at 0.25.
 */
#pragma once
// RAW adjustment value blocks for tests: the neutral block, with every value
// at the value its development pass counts as untouched.
#include "model/SRawModuleData.h"

#include <initializer_list>
#include <utility>

inline SRawModuleData NeutralRawBlock()
{
    using V = SRawModuleData;
    SRawModuleData d;
    d.Reset();
    // 0.5 stays the value of every id not overridden below.
    for (int id = 0; id < V::eVALUEFLOAT_COUNT; ++id)
        *d.ValueFloat(id) = 0.5f;
    const auto put = [&](std::initializer_list<int> ids, float value) {
        for (int id : ids)
            *d.ValueFloat(id) = value;
    };
    *d.ValueFloat(V::eWHITEBALANCE_TEMPERATURE) = 0.34814814f;
    put({V::eWHITEBALANCE_RED, V::eWHITEBALANCE_GREEN, V::eWHITEBALANCE_BLUE, V::eEXPOSE_WHITEPOINT}, 1.0f);
    // This loop and the colour filter loop rely on those ids being contiguous in the enumeration,
    // from first to last.
    for (int id = V::eDENOISE_QUALITY; id <= V::eDENOISE_SHARPEN; ++id)
        *d.ValueFloat(id) = 0.0f;
    put({V::eEXPOSE_BRILLIANCE, V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS, V::eEXPOSE_BLACKPOINT,
         V::eCOLOR_ABERRATION, V::eCOLOR_PASTELL, V::eCOLOR_BLEACHBYPASS, V::eCOLOR_GAMMA_RED, V::eCOLOR_GAMMA_GREEN,
         V::eCOLOR_GAMMA_BLUE, V::eFX_FOG, V::eFX_HIGHLIGHTS, V::eFX_VEILINGGLARE, V::eFX_POLFILTER,
         V::eFX_GAUSS_BLUR, V::eFX_AURA, V::eFX_SEPIA, V::eFX_GRAIN, V::eFX_FRACTALGRAIN},
        0.0f);
    put({V::eDETAIL_CLARITY, V::eDETAIL_MICRODETAIL}, 0.25f);
    for (int id = V::eCOLORFILTER_RED; id <= V::eCOLORFILTER_PURPLE; ++id)
        *d.ValueFloat(id) = 0.0f;
    return d;
}
