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

// Tone mapping
MP_KERNEL_DRIVER(MP_calcPixelTMitercontrast);
MP_KERNEL_DRIVER(MP_calcPixelTMiterbrillance);

// Colour and tone
MP_KERNEL_DRIVER(MP_calcPixelLocalWhitebalance);
MP_KERNEL_DRIVER(MP_calcPixelColorHarmonic);
MP_KERNEL_DRIVER(MP_calcPixelChromaticAberration);
MP_KERNEL_DRIVER(MP_calcPixelLightTuner);
MP_KERNEL_DRIVER(MP_calcPixelAddReflector);
MP_KERNEL_DRIVER(MP_calcPixelColorSpaceConversion);
MP_KERNEL_DRIVER(MP_calcPixelLuminanceContrast);

// Denoise and sharpen
MP_KERNEL_DRIVER(MP_calcPixelMaskDeNoiseLumHD);
MP_KERNEL_DRIVER(MP_calcPixelMaskDeNoiseArtifactsLumHD);
MP_KERNEL_DRIVER(MP_calcPixelMaskHDLumSharpen);
MP_KERNEL_DRIVER(MP_calcPixelGradientSharpen);
MP_KERNEL_DRIVER(MP_calcPixelKernelSharpen);
MP_KERNEL_DRIVER(MP_calcPixelKernelRGBSharpen);
MP_KERNEL_DRIVER(MP_calcPixelLocalKernelSharpen);

// Blur, local contrast, grain and enhance
MP_KERNEL_DRIVER(MP_calcPixelVeilingGlare);
MP_KERNEL_DRIVER(MP_calcPixelLocalContour);
MP_KERNEL_DRIVER(MP_calcPixelColorContrast);
MP_KERNEL_DRIVER(MP_calcPixelImageBloom);
MP_KERNEL_DRIVER(MP_calcPixelNeonLight);
MP_KERNEL_DRIVER(MP_calcPixelBokehBlur);
MP_KERNEL_DRIVER(MP_calcPixelBokehLight);
MP_KERNEL_DRIVER(MP_calcPixelTiltShift);

// Geometry
MP_KERNEL_DRIVER(MP_calcPixelDissolve);
MP_KERNEL_DRIVER(MP_calcPixelWaveDistort);
MP_KERNEL_DRIVER(MP_calcPixelGlasStruct);

// Artistic effects
MP_KERNEL_DRIVER(MP_calcPixelOilpaint);
MP_KERNEL_DRIVER(MP_calcPixelLightPaint);
MP_KERNEL_DRIVER(MP_calcPixelComicPaint);
MP_KERNEL_DRIVER(MP_calcPixelPencilPaint);
MP_KERNEL_DRIVER(MP_calcPixelColorPencilPaint);
MP_KERNEL_DRIVER(MP_calcPixelPosterize);
MP_KERNEL_DRIVER(MP_calcPixelChalkPaint);
MP_KERNEL_DRIVER(MP_calcPixelUnderWater);
MP_KERNEL_DRIVER(MP_calcPixelColorSolarize);
MP_KERNEL_DRIVER(MP_calcPixelMandelbrot);
MP_KERNEL_DRIVER(MP_calcPixelBubble);
MP_KERNEL_DRIVER(MP_calcPixelKaleidoskop);
MP_KERNEL_DRIVER(MP_calcPixelPointilize);
MP_KERNEL_DRIVER(MP_calcPixelBorder);
MP_KERNEL_DRIVER(MP_calcPixelSinCity);
MP_KERNEL_DRIVER(MP_calcPixelInvSinCity);
MP_KERNEL_DRIVER(MP_calcPixelOrnament);
MP_KERNEL_DRIVER(MP_calcPixelCubify);
MP_KERNEL_DRIVER(MP_calcPixelAging);
MP_KERNEL_DRIVER(MP_calcPixelFlags);
MP_KERNEL_DRIVER(MP_calcPixelMotiv);
MP_KERNEL_DRIVER(MP_calcPixelHWMotiv);
MP_KERNEL_DRIVER(MP_calcPixelBlackWhite);
MP_KERNEL_DRIVER(MP_calcPixelHatching);
MP_KERNEL_DRIVER(MP_calcPixelAirBubbles);
MP_KERNEL_DRIVER(MP_calcPixelSoapBubbles);
MP_KERNEL_DRIVER(MP_calcPixelPopart);
MP_KERNEL_DRIVER(MP_calcPixelPsycho);
MP_KERNEL_DRIVER(MP_calcPixelPolygonize);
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
MP_KERNEL_DRIVER(MP_calcPixelRiziMosaik);
MP_KERNEL_DRIVER(MP_calcPixelThemeMosaik);
MP_KERNEL_DRIVER(MP_calcPixelStyleCross);

// Light, scene and structure
MP_KERNEL_DRIVER(MP_calcPixelTiltFog);
MP_KERNEL_DRIVER(MP_calcPixelFlash);
MP_KERNEL_DRIVER(MP_calcPixelKirlian);
MP_KERNEL_DRIVER(MP_calcPixelFire);
MP_KERNEL_DRIVER(MP_calcPixelSmoke);
MP_KERNEL_DRIVER(MP_calcPixelSoftKirlian);
MP_KERNEL_DRIVER(MP_calcPixelFluidKirlian);
MP_KERNEL_DRIVER(MP_calcPixelStars);
MP_KERNEL_DRIVER(MP_calcPixelMoon);
MP_KERNEL_DRIVER(MP_calcPixelLightBorder);
MP_KERNEL_DRIVER(MP_calcPixelLightWindow);
MP_KERNEL_DRIVER(MP_calcPixelFaultExposure);
MP_KERNEL_DRIVER(MP_calcPixelStructureTone);
MP_KERNEL_DRIVER(MP_calcPixelStructureDust);
MP_KERNEL_DRIVER(MP_calcPixelStructureLight);
MP_KERNEL_DRIVER(MP_calcPixelStructureGlow);
MP_KERNEL_DRIVER(MP_calcPixelStructureLaser);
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
