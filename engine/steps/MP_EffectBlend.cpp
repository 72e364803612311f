/*
 * Defines the effect-blend entry points as thin wrappers: each forwards size, images, record and
 * the caller's layer slot to MP_calcBlendPass, adding its own fixed area-mask slot, so all of them
 * share that pass's result and rules.
 */
#include "MP_EffectBlend.h"

// Every name is the blend pass with its own area-mask slot.
#define MP_EFFECT_BLEND_NAME(name, geometrySlot)                                                             \
    int name(int width, int height, const MP_BlendImages& images, const MP_Params* params, int blendSlot) \
    {                                                                                                        \
        return MP_calcBlendPass(width, height, images, params, blendSlot, geometrySlot);                    \
    }

MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice2, 2)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice3, 3)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice4, 4)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice4b, 4)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice5, 5)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice5b, 5)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice6, 6)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice7, 7)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice7b, 7)
MP_EFFECT_BLEND_NAME(MP_calcEffectBlendSlice8, 8)
