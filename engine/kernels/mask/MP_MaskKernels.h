#pragma once
// The mask operators: each computes a working mask, intersects it into the
// accumulated mask of the engine's mask state and can draw that mask over the
// image; the post-processing run then restricts every later operator to its
// open part. CPU only, without scratch buffer, area masks, layer blend or
// progress. They return MP_SUCCESS, MP_OUTOFMEMORY (mask plane not to be had,
// mask state unchanged), MP_ZEROPOINTER (no mask state, or one of another size
// than the image: nothing written) or MP_ABORTED. The destination receives
// nothing but the overlay, so callers pass one buffer as source and target.

#include "engine/core/MP_Kernel.h"

#define MP_MASK_DRIVER(name)                                                                                  \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,      \
             int bytesPerPixelOut, const MP_Params* params)

// Tone, colour and detail masks.
MP_MASK_DRIVER(MP_calcPixelMaskDetail);
MP_MASK_DRIVER(MP_calcPixelMaskNonDetail);
MP_MASK_DRIVER(MP_calcPixelMaskLuminance);
MP_MASK_DRIVER(MP_calcPixelMaskSaturation);
MP_MASK_DRIVER(MP_calcPixelMaskColor);
MP_MASK_DRIVER(MP_calcPixelMaskHighlights);
MP_MASK_DRIVER(MP_calcPixelMaskMidtones);
MP_MASK_DRIVER(MP_calcPixelMaskShadows);
MP_MASK_DRIVER(MP_calcPixelMaskChannelR);
MP_MASK_DRIVER(MP_calcPixelMaskChannelG);
MP_MASK_DRIVER(MP_calcPixelMaskChannelB);
MP_MASK_DRIVER(MP_calcPixelMaskMinMax);
MP_MASK_DRIVER(MP_calcPixelMaskGradation);
MP_MASK_DRIVER(MP_calcPixelMaskArtifacts);

// Region and natural colour-range masks.
MP_MASK_DRIVER(MP_calcPixelMaskGradient);
MP_MASK_DRIVER(MP_calcPixelMaskVignette);
MP_MASK_DRIVER(MP_calcPixelMaskSkin);
MP_MASK_DRIVER(MP_calcPixelMaskProtectSkin);
MP_MASK_DRIVER(MP_calcPixelMaskSky);
MP_MASK_DRIVER(MP_calcPixelMaskGrass);

#undef MP_MASK_DRIVER

// Ends the masked section of a run: frees the mask state. Takes only the
// image arguments, reads none of them and returns MP_SUCCESS.
int MP_calcPixelMaskRemove(int width, int height, const uint16_t* source, uint16_t* destination);

