#pragma once
// The selective painter's composite layers: an overlay image, placed by zoom,
// scroll and aspect, optionally tiled, adjusted in contrast, saturation and
// luminance, blended into the destination through the layer's mask.

#include "MP_SPEffectJob.h"

#include <cstdint>

// The luminance curve of layer n into the engine's shared integer table:
// T[i] = trunc((i / 65535)^gamma x 65535).
void MP_CalcSPCompositeTable(const SSePa_EffectJob* job, int n);
// Layer n over columns X0..X1-1 and rows Y0..Y1-1 with the curve of
// MP_CalcSPCompositeTable. A zoom or aspect at which no placement exists (0,
// negative, not finite) leaves the destination unchanged.
void MP_CalcSPCompositeMask(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                            const int32_t* colMap, const int32_t* rowMap);
// One overlay sample's contrast (l, 1024 = unchanged) and saturation (h, 0 =
// unchanged) in 10-bit fixed point; the outputs may be the inputs' storage.
void MP_SPCompositeAdjustColor(int r, int g, int b, int l, int h, int* outR, int* outG, int* outB);
