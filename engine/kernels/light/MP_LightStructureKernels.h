#pragma once
// The texture structure kernels that the dispatcher reaches by name, with
// their band workers: the light overlays lay a light texture over the image
// in two composite stages, the sharp texture and then a blurred aura of it.
// Each takes slider p[0] "Typ" for its texture slot; see the drivers for the
// further slots.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

// Light frame over the whole image: "Typ" p[0], "Größe" p[1], "Winkel" p[2],
// "Intensität" p[3], "Aura" p[4], "Farbton" p[5], "Sättigung" p[6], mask
// spline p[7], layer p[8], area masks p[9]. Laser beams and the light leak
// take the same slots.
int MP_calcPixelLightBorder(int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Window light, the rest darkened: "Typ" p[0], "Größe" p[1], "Winkel" p[2],
// "Intensität" p[3], "Aura" p[4], mask spline p[5], layer p[6], area masks p[7].
int MP_calcPixelLightWindow(int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// A glow of chosen size at a chosen position: "Typ" p[0], "Größe" p[1],
// "Winkel" p[2], "Intensität" p[3], "Farbton" p[4], "Sättigung" p[5],
// "Position" p[6], mask spline p[7], layer p[8], area masks p[9].
int MP_calcPixelStructureGlow(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// Stretch of the prepared texture into the effect image over the clipped
// rectangle; the light leak's form takes its columns from the band record.
void MP_calcTextureStretchSlice(TaskFuncParams task);
void MP_calcPixelFaultExposure_StretchSlice(TaskFuncParams task);
// Masking curve (spline p[7]; the window light's p[5]) into MP_CurveLUT and
// the power table into MP_SharedLUT (the window light's second one into
// MP_SharedFloatTable2).
void MP_calcTextureOverlayLUTSlice(TaskFuncParams task);
void MP_calcPixelLightWindow_LUTSlice(TaskFuncParams task);
// The overlay rows, plain and blending (area masks of the context's slot).
void MP_calcTextureOverlaySlice(TaskFuncParams task);
void MP_calcTextureOverlayBlendSlice(TaskFuncParams task);
void MP_calcPixelFaultExposure_Slice(TaskFuncParams task);
void MP_calcPixelFaultExposure_BlendSlice(TaskFuncParams task);
void MP_calcPixelLightWindow_Slice(TaskFuncParams task);
void MP_calcPixelLightWindow_BlendSlice(TaskFuncParams task);
