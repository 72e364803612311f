#pragma once
// Drivers whose kernel family is not built yet. Each copies the source to the
// destination, reports its progress as 0 and 1 and succeeds, so every kernel
// name runs; a family replaces its entries here (declaration and definition)
// when it arrives and declares its drivers in its own header, which the kernel
// table then includes.
#include "engine/core/MP_Kernel.h"

// True when the kernel of this name still runs a pass-through stand-in (also
// false for a null name or a name that no driver has).
bool MP_IsKernelStandIn(const char* name);

#define MP_KERNEL_DRIVER(name)                                                                    \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn, \
             int bytesPerPixelOut, const MP_Params* params)

// Exposure pre-passes

// Focus stacking
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstacklin);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstacklum);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackvar);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackmse);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackmce);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidmse);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidmce);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidvar);
MP_KERNEL_DRIVER(MP_calcPixelHDRlinBlurHorVer);

// HDR weight maps, per-pixel
MP_KERNEL_DRIVER(MP_calcPixelHDRaverage);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRentropy);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRdistance);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRrgrbgb);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRabsdist);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRrgbabsdist);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRmaxentropy);

// HDR weight maps, neighbourhood
MP_KERNEL_DRIVER(MP_calcPixelHDRlumentropy);
MP_KERNEL_DRIVER(MP_calcPixelHDRlumrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRlinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRloglinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRquadriclinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRsatlig);
MP_KERNEL_DRIVER(MP_calcPixelHDRdetail);
MP_KERNEL_DRIVER(MP_calcPixelHDRrgbdetail);

// Tone mapping
MP_KERNEL_DRIVER(MP_calcPixelTMitercontrast);
MP_KERNEL_DRIVER(MP_calcPixelTMiterbrillance);

// Colour and tone
MP_KERNEL_DRIVER(MP_calcPixelColorHarmonic);
MP_KERNEL_DRIVER(MP_calcPixelLightTuner);
MP_KERNEL_DRIVER(MP_calcPixelAddReflector);
MP_KERNEL_DRIVER(MP_calcPixelLuminanceContrast);

// Denoise and sharpen
MP_KERNEL_DRIVER(MP_calcPixelMaskDeNoiseLumHD);
MP_KERNEL_DRIVER(MP_calcPixelMaskDeNoiseArtifactsLumHD);
MP_KERNEL_DRIVER(MP_calcPixelMaskHDLumSharpen);

// Blur, local contrast, grain and enhance
MP_KERNEL_DRIVER(MP_calcPixelVeilingGlare);
MP_KERNEL_DRIVER(MP_calcPixelLocalContour);
MP_KERNEL_DRIVER(MP_calcPixelColorContrast);
MP_KERNEL_DRIVER(MP_calcPixelImageBloom);
MP_KERNEL_DRIVER(MP_calcPixelNeonLight);

// Geometry
MP_KERNEL_DRIVER(MP_calcPixelDissolve);
MP_KERNEL_DRIVER(MP_calcPixelWaveDistort);
MP_KERNEL_DRIVER(MP_calcPixelGlasStruct);

// Artistic effects
MP_KERNEL_DRIVER(MP_calcPixelChalkPaint);
MP_KERNEL_DRIVER(MP_calcPixelOrnament);
MP_KERNEL_DRIVER(MP_calcPixelAging);
MP_KERNEL_DRIVER(MP_calcPixelHatching);
MP_KERNEL_DRIVER(MP_calcPixelStyleIndianSummer);
MP_KERNEL_DRIVER(MP_calcPixelStyleButtercream);
MP_KERNEL_DRIVER(MP_calcPixelStyleHolga);
MP_KERNEL_DRIVER(MP_calcPixelStyleOrton);
MP_KERNEL_DRIVER(MP_calcPixelStyleLomo);
MP_KERNEL_DRIVER(MP_calcPixelStyleVirivo);
MP_KERNEL_DRIVER(MP_calcPixelStyleLithPrint);
MP_KERNEL_DRIVER(MP_calcPixelStyleInfrared);
MP_KERNEL_DRIVER(MP_calcPixelStyleHighKey);
MP_KERNEL_DRIVER(MP_calcPixelStyleLowKey);
MP_KERNEL_DRIVER(MP_calcPixelStyleCross);

// Light, scene and structure
MP_KERNEL_DRIVER(MP_calcPixelTiltFog);
MP_KERNEL_DRIVER(MP_calcPixelFlash);
MP_KERNEL_DRIVER(MP_calcPixelFire);
MP_KERNEL_DRIVER(MP_calcPixelSmoke);
MP_KERNEL_DRIVER(MP_calcPixelStars);
MP_KERNEL_DRIVER(MP_calcPixelMoon);
MP_KERNEL_DRIVER(MP_calcPixelStructureTone);
MP_KERNEL_DRIVER(MP_calcPixelStructureDust);
MP_KERNEL_DRIVER(MP_calcPixelStructureLight);
MP_KERNEL_DRIVER(MP_calcPixelStructureSpot);
MP_KERNEL_DRIVER(MP_calcPixelStructureFirework);
MP_KERNEL_DRIVER(MP_calcPixelStructureDouble);
MP_KERNEL_DRIVER(MP_calcPixelStructureFilmframe);
MP_KERNEL_DRIVER(MP_calcPixelStructureProjection);
MP_KERNEL_DRIVER(MP_calcPixelStructureVignette);
MP_KERNEL_DRIVER(MP_calcPixelStructureCloth);
MP_KERNEL_DRIVER(MP_calcPixelStructureLinen);
MP_KERNEL_DRIVER(MP_calcPixelStructureCrack);
MP_KERNEL_DRIVER(MP_calcPixelStructureStone);
MP_KERNEL_DRIVER(MP_calcPixelStructurePaper);
MP_KERNEL_DRIVER(MP_calcPixelStructureMetal);
MP_KERNEL_DRIVER(MP_calcPixelStructureWave);
MP_KERNEL_DRIVER(MP_calcPixelStructurePuzzle);
MP_KERNEL_DRIVER(MP_calcPixelAddMicroStructure);
MP_KERNEL_DRIVER(MP_calcPixelRain);
MP_KERNEL_DRIVER(MP_calcPixelSnow);
MP_KERNEL_DRIVER(MP_calcPixelPolarLight);
