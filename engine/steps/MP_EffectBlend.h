#pragma once
// The effect-blend names: the final pass of kernels that draw their effect
// into an image of its own and then lay it over the source by the operator's
// layer mode, opacity and area masks. The names differ only in the area-mask
// slot they read; the caller names its layer (combo) slot. Several kernel
// families share them, so they take explicit arguments.

#include "MP_Blend.h"

// Each returns what MP_calcBlendPass returns. Source, effect and destination
// may be the same image; the record is only read.
int MP_calcEffectBlendSlice2(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice3(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice4(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice4b(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                              int blendSlot);
int MP_calcEffectBlendSlice5(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice5b(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                              int blendSlot);
int MP_calcEffectBlendSlice6(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice7(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);
int MP_calcEffectBlendSlice7b(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                              int blendSlot);
int MP_calcEffectBlendSlice8(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                             int blendSlot);

// The same form for code that picks a name at run time.
using MP_EffectBlendName = int (*)(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                                   int blendSlot);
