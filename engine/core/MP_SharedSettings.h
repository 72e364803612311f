#pragma once
// Engine-wide settings that other kernel families read and the engine start
// only sets to their defaults.

struct MP_StencilSearchSettingsRecord
{
    int searchSize;
    float factor[3];
};
// Read by the stencil best-match search; the stencil presets overwrite it.
extern MP_StencilSearchSettingsRecord MP_StencilSearchSettings;

struct MP_ShakeReductionConstantsRecord
{
    int size;
    int divisor;
};
// Read by the camera-shake reduction kernels.
extern MP_ShakeReductionConstantsRecord MP_ShakeReductionConstants;
