#include "MP_KernelStandIns.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"

#include <cstring>
#include <set>
#include <string_view>

namespace {
// Filled by the stand-in definitions below before main() runs; read only after.
std::set<std::string_view>& standInNames()
{
    static std::set<std::string_view> names;
    return names;
}

struct StandInRecord
{
    explicit StandInRecord(const char* name) { standInNames().insert(name); }
};

int copyThrough(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelOut)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    MP_ReportKernelProgress(0.0f);
    size_t bytes = 0;
    if (width > 0 && height > 0 && source != destination
        && MP_SafeBufferSize(width, height, bytesPerPixelOut > 0 ? bytesPerPixelOut : 6, &bytes))
        std::memmove(destination, source, bytes);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
} // namespace

#define MP_STAND_IN(name)                                                                          \
    static const StandInRecord standIn_##name(#name);                                              \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int, int bppOut, \
             const MP_Params*)                                                                     \
    {                                                                                              \
        return copyThrough(width, height, source, destination, bppOut);                            \
    }

bool MP_IsKernelStandIn(const char* name)
{
    return name && standInNames().count(name) > 0;
}

// Exposure pre-passes

// Re-exposure

// Tone mapping
MP_STAND_IN(MP_calcPixelTMitercontrast)
MP_STAND_IN(MP_calcPixelTMiterbrillance)

// Colour and tone
MP_STAND_IN(MP_calcPixelLocalWhitebalance)
MP_STAND_IN(MP_calcPixelColorHarmonic)
MP_STAND_IN(MP_calcPixelChromaticAberration)
MP_STAND_IN(MP_calcPixelLightTuner)
MP_STAND_IN(MP_calcPixelAddReflector)
MP_STAND_IN(MP_calcPixelColorSpaceConversion)
MP_STAND_IN(MP_calcPixelLuminanceContrast)

// Denoise and sharpen
MP_STAND_IN(MP_calcPixelMaskDeNoiseLumHD)
MP_STAND_IN(MP_calcPixelMaskDeNoiseArtifactsLumHD)
MP_STAND_IN(MP_calcPixelMaskHDLumSharpen)
MP_STAND_IN(MP_calcPixelGradientSharpen)
MP_STAND_IN(MP_calcPixelKernelSharpen)
MP_STAND_IN(MP_calcPixelKernelRGBSharpen)
MP_STAND_IN(MP_calcPixelLocalKernelSharpen)

// Blur, local contrast, grain and enhance
MP_STAND_IN(MP_calcPixelVeilingGlare)
MP_STAND_IN(MP_calcPixelLocalContour)
MP_STAND_IN(MP_calcPixelColorContrast)
MP_STAND_IN(MP_calcPixelImageBloom)
MP_STAND_IN(MP_calcPixelNeonLight)
MP_STAND_IN(MP_calcPixelBokehBlur)
MP_STAND_IN(MP_calcPixelBokehLight)
MP_STAND_IN(MP_calcPixelTiltShift)

// Geometry
MP_STAND_IN(MP_calcPixelDissolve)
MP_STAND_IN(MP_calcPixelWaveDistort)
MP_STAND_IN(MP_calcPixelGlasStruct)

// Artistic effects
MP_STAND_IN(MP_calcPixelOilpaint)
MP_STAND_IN(MP_calcPixelLightPaint)
MP_STAND_IN(MP_calcPixelComicPaint)
MP_STAND_IN(MP_calcPixelPencilPaint)
MP_STAND_IN(MP_calcPixelColorPencilPaint)
MP_STAND_IN(MP_calcPixelPosterize)
MP_STAND_IN(MP_calcPixelChalkPaint)
MP_STAND_IN(MP_calcPixelUnderWater)
MP_STAND_IN(MP_calcPixelColorSolarize)
MP_STAND_IN(MP_calcPixelMandelbrot)
MP_STAND_IN(MP_calcPixelBubble)
MP_STAND_IN(MP_calcPixelKaleidoskop)
MP_STAND_IN(MP_calcPixelPointilize)
MP_STAND_IN(MP_calcPixelBorder)
MP_STAND_IN(MP_calcPixelSinCity)
MP_STAND_IN(MP_calcPixelInvSinCity)
MP_STAND_IN(MP_calcPixelOrnament)
MP_STAND_IN(MP_calcPixelCubify)
MP_STAND_IN(MP_calcPixelAging)
MP_STAND_IN(MP_calcPixelFlags)
MP_STAND_IN(MP_calcPixelMotiv)
MP_STAND_IN(MP_calcPixelHWMotiv)
MP_STAND_IN(MP_calcPixelBlackWhite)
MP_STAND_IN(MP_calcPixelHatching)
MP_STAND_IN(MP_calcPixelAirBubbles)
MP_STAND_IN(MP_calcPixelSoapBubbles)
MP_STAND_IN(MP_calcPixelPopart)
MP_STAND_IN(MP_calcPixelPsycho)
MP_STAND_IN(MP_calcPixelPolygonize)
MP_STAND_IN(MP_calcPixelStyleIndianSummer)
MP_STAND_IN(MP_calcPixelStyleButtercream)
MP_STAND_IN(MP_calcPixelStyleHolga)
MP_STAND_IN(MP_calcPixelStyleOrton)
MP_STAND_IN(MP_calcPixelStyleLomo)
MP_STAND_IN(MP_calcPixelStyleVirivo)
MP_STAND_IN(MP_calcPixelStyleLithPrint)
MP_STAND_IN(MP_calcPixelStyleInfrared)
MP_STAND_IN(MP_calcPixelStyleHighKey)
MP_STAND_IN(MP_calcPixelStyleLowKey)
MP_STAND_IN(MP_calcPixelRiziMosaik)
MP_STAND_IN(MP_calcPixelThemeMosaik)
MP_STAND_IN(MP_calcPixelStyleCross)

// Light, scene and structure
MP_STAND_IN(MP_calcPixelTiltFog)
MP_STAND_IN(MP_calcPixelFlash)
MP_STAND_IN(MP_calcPixelKirlian)
MP_STAND_IN(MP_calcPixelFire)
MP_STAND_IN(MP_calcPixelSmoke)
MP_STAND_IN(MP_calcPixelSoftKirlian)
MP_STAND_IN(MP_calcPixelFluidKirlian)
MP_STAND_IN(MP_calcPixelStars)
MP_STAND_IN(MP_calcPixelMoon)
MP_STAND_IN(MP_calcPixelLightBorder)
MP_STAND_IN(MP_calcPixelLightWindow)
MP_STAND_IN(MP_calcPixelFaultExposure)
MP_STAND_IN(MP_calcPixelStructureTone)
MP_STAND_IN(MP_calcPixelStructureDust)
MP_STAND_IN(MP_calcPixelStructureLight)
MP_STAND_IN(MP_calcPixelStructureGlow)
MP_STAND_IN(MP_calcPixelStructureLaser)
MP_STAND_IN(MP_calcPixelStructureSpot)
MP_STAND_IN(MP_calcPixelStructureFirework)
MP_STAND_IN(MP_calcPixelStructureDouble)
MP_STAND_IN(MP_calcPixelStructureFilmframe)
MP_STAND_IN(MP_calcPixelStructureProjection)
MP_STAND_IN(MP_calcPixelStructureVignette)
MP_STAND_IN(MP_calcPixelStructureCloth)
MP_STAND_IN(MP_calcPixelStructureLinen)
MP_STAND_IN(MP_calcPixelStructureCrack)
MP_STAND_IN(MP_calcPixelStructureStone)
MP_STAND_IN(MP_calcPixelStructurePaper)
MP_STAND_IN(MP_calcPixelStructureMetal)
MP_STAND_IN(MP_calcPixelStructureWave)
MP_STAND_IN(MP_calcPixelStructurePuzzle)
MP_STAND_IN(MP_calcPixelAddMicroStructure)
MP_STAND_IN(MP_calcPixelRain)
MP_STAND_IN(MP_calcPixelSnow)
MP_STAND_IN(MP_calcPixelPolarLight)
