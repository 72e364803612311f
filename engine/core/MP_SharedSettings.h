#pragma once
// Engine-wide settings that other kernel families read and the engine start
// only sets to their defaults.

// How thoroughly the stencil search samples the surroundings of a circle:
// the number of sampling rings (2..32), the radius factors of the innermost
// and outermost ring, and the angular samples per pixel of circumference.
struct MP_StencilSearchValues
{
    int iRings;
    float fInner;
    float fOuter;
    float fDensity;
};
// Read by the stencil best-match search; the stencil presets overwrite it.
extern MP_StencilSearchValues MP_StencilSearch;

struct MP_ShakeReductionConstantsRecord
{
    int size;
    int divisor;
};
// Read by the camera-shake reduction kernels.
extern MP_ShakeReductionConstantsRecord MP_ShakeReductionConstants;
