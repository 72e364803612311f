#pragma once
// The selective painter's effect entry and its fifteen paint effects. The
// entry copies the source into the update square of the destination and then
// applies the enabled layers in a fixed order, each changing the destination
// in place; everything outside the square keeps the previous result.

#include "MP_SPEffectJob.h"
#include "MP_SPFrame.h"

#include <cstddef>
#include <cstdint>

// groups: MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES.
// MP_SUCCESS, MP_OUTOFMEMORY (destination untouched), MP_ZEROPOINTER (a null
// job or image; nothing touched), MP_NORESOLUTION (an image or mask side of
// 0; nothing touched) or MP_ABORTED (the stop request cut the work short).
int MP_UI_CalcSPEffects(const SSePa_EffectJob* job, int groups);

// The entry's working buffers (column map, row map, scratch map) grow only and
// are kept between calls; the engine's release frees them.
void MP_SPReleaseEffectBuffers();
// Where the entry obtains a working buffer that has to grow (malloc when null).
// A buffer obtained this way is released with free().
using MP_SPAllocator = void* (*)(size_t bytes);
void MP_SPSetEffectAllocator(MP_SPAllocator allocator);
// A block from that allocator (the texture relief's wrap table takes its own).
void* MP_SPAllocate(size_t bytes);

// The scratch map's luminance plane of effect n (Sharpen: unblurred with
// margin 1; Details, Details_Neg, Beauty: blurred with margin k) made from the
// destination as the entry makes it. False when its blur failed.
bool MP_SPPrepareEffectMap(const SSePa_EffectJob* job, int n, const MP_SPRect& rect, uint16_t* scratch,
                           MP_SPRegion* map);
// The source blurred for the Blur effect over the rectangle plus the blur's
// reach. False when the blur failed.
bool MP_SPPrepareBlurredSource(const SSePa_EffectJob* job, const MP_SPRect& rect, uint16_t* scratch,
                               MP_SPRegion* blurred);

// The drivers: effect n over columns X0..X1-1 and rows Y0..Y1-1. variant 0 is
// the standard formula, any other value the variant formula (where one exists).
void MP_CalcSPEffects_OriginalBlend(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                    const int32_t* colMap, const int32_t* rowMap);
void MP_CalcSPEffects_Expose_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                 const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_Expose(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                             const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_ColorIntensity(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                     const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_ColorIntensity_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                         const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_ColorShift(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                 const int32_t* colMap, const int32_t* rowMap);
void MP_CalcSPEffects_Sharpen(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant);
void MP_CalcSPEffects_Blur(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                           const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* blurred);
void MP_CalcSPEffects_Details(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant);
void MP_CalcSPEffects_Details_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                  const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map,
                                  int variant);
void MP_CalcSPEffects_Contrast(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                               const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_Contrast_Neg(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                   const int32_t* colMap, const int32_t* rowMap, int variant);
void MP_CalcSPEffects_Redeyes(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                              const int32_t* colMap, const int32_t* rowMap);
void MP_CalcSPEffects_Beauty(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                             const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* map, int variant);
void MP_CalcSPEffects_EffectBlend(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                                  const int32_t* colMap, const int32_t* rowMap);

// The layer groups the entry runs between the Blur and EffectBlend effects and
// the remaining paint effects (composite overlays, then relief textures).
struct MP_SPLayerCall
{
    const SSePa_EffectJob* job;
    MP_SPRect rect;
    const int32_t* colMap;
    const int32_t* rowMap;
    uint16_t* scratch;
};
// False only when the stop request cut a layer short.
bool MP_SPApplyCompositeLayers(const MP_SPLayerCall& call);
bool MP_SPApplyTextureLayers(const MP_SPLayerCall& call);
