#pragma once
// The geometry operators: they move pixels by inverse mapping (for every
// target pixel the source position it comes from, sampled bilinearly) and run
// on the kernel driver frame (scratch buffer, layer blend, area masks,
// progress every eighth pass). All need the whole image. They return
// MP_SUCCESS, MP_OUTOFMEMORY (no scratch buffer; target untouched) or
// MP_ABORTED (target untouched).

#include "engine/core/MP_Kernel.h"

#define MP_GEOMETRY_DRIVER(name)                                                                              \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,      \
             int bytesPerPixelOut, const MP_Params* params)

// Linear mappings.
MP_GEOMETRY_DRIVER(MP_calcPixelOffset);
MP_GEOMETRY_DRIVER(MP_calcPixelTrapez);
MP_GEOMETRY_DRIVER(MP_calcPixelHorMirror);
MP_GEOMETRY_DRIVER(MP_calcPixelVerMirror);
MP_GEOMETRY_DRIVER(MP_calcPixelHorizon);
MP_GEOMETRY_DRIVER(MP_calcPixelRotate);
MP_GEOMETRY_DRIVER(MP_calcPixelAddFrame);
MP_GEOMETRY_DRIVER(MP_calcPixelPerspective);
MP_GEOMETRY_DRIVER(MP_calcPixelScissor);
MP_GEOMETRY_DRIVER(MP_calcPixelStretch);

// Radial distortions. ChromaticMove is also called directly (the Holga photo
// style): it reads only p[0..4], its combo p[5] and the area masks of p[6],
// and works in place.
MP_GEOMETRY_DRIVER(MP_calcPixelMagnet);
MP_GEOMETRY_DRIVER(MP_calcPixelLensCorrection);
MP_GEOMETRY_DRIVER(MP_calcPixelChromaticMove);
MP_GEOMETRY_DRIVER(MP_calcPixelAirbag);
MP_GEOMETRY_DRIVER(MP_calcPixelTwirl);

// Waves that move with the animation counter and the video time, a pane of
// structured glass (the RGB48 texture of slot 2; without one MP_OUTOFMEMORY
// before anything else) and a random scattering whose pattern depends only on
// the parameters and the video frame. Dissolve works in two images of its own
// (MP_OUTOFMEMORY when either cannot be had) and no scratch buffer.
MP_GEOMETRY_DRIVER(MP_calcPixelWaveDistort);
MP_GEOMETRY_DRIVER(MP_calcPixelGlasStruct);
MP_GEOMETRY_DRIVER(MP_calcPixelDissolve);

#undef MP_GEOMETRY_DRIVER
