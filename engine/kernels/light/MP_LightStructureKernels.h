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

// Spot light: "Typ" p[0], "Größe" p[1], "Winkel" p[2], "Intensität" p[3],
// "Schärfe" p[4], "Position" p[5], colour "Farbton" p[6], layer p[7], area
// masks p[8]. The light shape, sharpened by the table in MP_SharedIntTable,
// sits off-centre on a 1174 x 1174 canvas turned about the position.
int MP_calcPixelStructureSpot(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureSpot_LUTSlice(TaskFuncParams task);
void MP_calcPixelStructureSpot_Slice(TaskFuncParams task);
void MP_calcPixelStructureSpot_BlendSlice(TaskFuncParams task);

// Firework: "Typ" p[0], "Größe" p[1], "Winkel" p[2], "Intensität" p[3],
// "Farbton" p[4], "Sättigung" p[5], "Zufall" p[6], "Position" p[7], layer
// p[8], area masks p[9].
int MP_calcPixelStructureFirework(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureFirework_StretchSlice(TaskFuncParams task);
void MP_calcPixelStructureFirework_Slice(TaskFuncParams task);
void MP_calcPixelStructureFirework_BlendSlice(TaskFuncParams task);

// Toning: "Typ" p[0], "Intensität" p[1], "Winkel" p[2], "Farbton" p[3],
// "Sättigung" p[4], "Schatten" p[5], "Lichter" p[6], mask spline p[7],
// layer p[8], area masks p[9].
int MP_calcPixelStructureTone(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureTone_LUTSlice(TaskFuncParams task);
void MP_calcPixelStructureTone_Slice(TaskFuncParams task);
void MP_calcPixelStructureTone_BlendSlice(TaskFuncParams task);
// The visible part of the turned toning texture for a "Winkel" value: 0.95
// at quarter turns, 0.525 at 45 degrees off them.
float MP_structureToneZoom(float angle);

// Light: "Typ" p[0], "Intensität" p[1], "Farbton" p[2], "Sättigung" p[3],
// "Position" p[4], mask spline p[5], layer p[6], area masks p[7]; then the
// automatic black and white point on the result.
int MP_calcPixelStructureLight(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureLight_Slice(TaskFuncParams task);
void MP_calcPixelStructureLight_BlendSlice(TaskFuncParams task);

// Double exposure: "Typ" p[0] (type 0 mixes the image with itself, written
// into its slot), "Intensität" p[1], "Kontrast" p[2], "Sättigung" p[3],
// "Position" p[4], mask spline p[5], layer p[6], area masks p[7].
int MP_calcPixelStructureDouble(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureDouble_Slice(TaskFuncParams task);
void MP_calcPixelStructureDouble_BlendSlice(TaskFuncParams task);

// Dust: "Typ" p[0], "Dichte" p[1], "Größe" p[2], "Intensität" p[3], "Zufall"
// p[4], "Position" p[5], layer p[6], area masks p[7].
int MP_calcPixelStructureDust(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureDust_DrawSlice(TaskFuncParams task);

// Embossed surfaces: a relief texture repeated over the image shifts and
// shades each pixel. Cloth, cracks and linen: "Typ" p[0], "Feinheit" p[1],
// "Prägung" p[2], "Unschärfe" p[3], layer p[4], area masks p[5]. Stone adds
// "Winkel" p[4] and "Position" p[5] (layer p[6], masks p[7]); paper has the
// tint "Farbton" p[3] instead of "Unschärfe".
int MP_calcPixelStructureCloth(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureCloth_Slice(TaskFuncParams task);
void MP_calcPixelStructureCloth_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructureLinen_Slice(TaskFuncParams task);
void MP_calcPixelStructureStone_Slice(TaskFuncParams task);
void MP_calcPixelStructureStone_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructurePaper_Slice(TaskFuncParams task);
void MP_calcPixelStructurePaper_BlendSlice(TaskFuncParams task);

// Lit surfaces: normal maps lit from "Lichtquelle". Metal: "Typ" p[0],
// "Feinheit" p[1], "Prägung" p[2], "Unschärfe" p[3], light p[4], layer p[5],
// masks p[6]. Waves: "Typ" p[0], "Prägung" p[1], "Unschärfe" p[2], light
// p[3], layer p[4], masks p[5]. Puzzle: "Typ" p[0], "Feinheit" p[1],
// "Prägung" p[2], light p[3], layer p[4], masks p[5]; its light table goes
// into MP_SharedLUT.
int MP_calcPixelStructureMetal(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureMetal_Slice(TaskFuncParams task);
void MP_calcPixelStructureMetal_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructureWave_Slice(TaskFuncParams task);
void MP_calcPixelStructureWave_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructurePuzzle_LUTSlice(TaskFuncParams task);
void MP_calcPixelStructurePuzzle_Slice(TaskFuncParams task);
void MP_calcPixelStructurePuzzle_BlendSlice(TaskFuncParams task);

// Stretched textures. Film frame: "Typ" p[0], "Intensität" p[1], layer p[2],
// masks p[3]. Projection: "Typ" p[0], "Belichtung" p[1], "Perspektive"
// p[2], "Spiegelung" p[3], layer p[4], masks p[5]. Vignette: "Typ" p[0],
// "Vignette" p[1], "Rundung" p[2], "Position" p[3], layer p[4], masks p[5];
// its power table goes into MP_SharedLUT.
int MP_calcPixelStructureFilmframe(int width, int height, const uint16_t* source, uint16_t* destination,
                                   int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, const uint16_t* source, uint16_t* destination,
                                    int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelStructureVignette(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStructureFilmframe_Slice(TaskFuncParams task);
void MP_calcPixelStructureFilmframe_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructureProjection_Slice(TaskFuncParams task);
void MP_calcPixelStructureProjection_BlendSlice(TaskFuncParams task);
void MP_calcPixelStructureVignette_LUTSlice(TaskFuncParams task);
void MP_calcPixelStructureVignette_Slice(TaskFuncParams task);
void MP_calcPixelStructureVignette_BlendSlice(TaskFuncParams task);

// Micro-structure: texture set p[0] (slots 1000 + k .. 1006 + k), strength
// p[1], neutral weight p[2], red .. magenta weights p[3..8], layer p[9],
// area masks p[10].
int MP_calcPixelAddMicroStructure(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelAddMicroStructure_Slice(TaskFuncParams task);
void MP_calcPixelAddMicroStructure_BlendSlice(TaskFuncParams task);
