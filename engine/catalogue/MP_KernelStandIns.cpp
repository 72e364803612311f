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

// Focus stacking
MP_STAND_IN(MP_calcPixelHDRfocusstacklin)
MP_STAND_IN(MP_calcPixelHDRfocusstacklum)
MP_STAND_IN(MP_calcPixelHDRfocusstackrgb)
MP_STAND_IN(MP_calcPixelHDRfocusstackvar)
MP_STAND_IN(MP_calcPixelHDRfocusstackmse)
MP_STAND_IN(MP_calcPixelHDRfocusstackmce)
MP_STAND_IN(MP_calcPixelHDRfocusstackpyramidmse)
MP_STAND_IN(MP_calcPixelHDRfocusstackpyramidmce)
MP_STAND_IN(MP_calcPixelHDRfocusstackpyramidrgb)
MP_STAND_IN(MP_calcPixelHDRfocusstackpyramidvar)
MP_STAND_IN(MP_calcPixelHDRlinBlurHorVer)

// HDR weight maps, per-pixel
MP_STAND_IN(MP_calcPixelHDRaverage)
MP_STAND_IN(MP_calcPixelFastHDRentropy)
MP_STAND_IN(MP_calcPixelFastHDRdistance)
MP_STAND_IN(MP_calcPixelFastHDRrgrbgb)
MP_STAND_IN(MP_calcPixelFastHDRabsdist)
MP_STAND_IN(MP_calcPixelFastHDRrgbabsdist)
MP_STAND_IN(MP_calcPixelFastHDRmaxentropy)

// HDR weight maps, neighbourhood
MP_STAND_IN(MP_calcPixelHDRlumentropy)
MP_STAND_IN(MP_calcPixelHDRlumrgb)
MP_STAND_IN(MP_calcPixelHDRlinear)
MP_STAND_IN(MP_calcPixelHDRloglinear)
MP_STAND_IN(MP_calcPixelHDRquadriclinear)
MP_STAND_IN(MP_calcPixelHDRsatlig)
MP_STAND_IN(MP_calcPixelHDRdetail)
MP_STAND_IN(MP_calcPixelHDRrgbdetail)

// Re-exposure

// Tone mapping
MP_STAND_IN(MP_calcPixelTMitercontrast)
MP_STAND_IN(MP_calcPixelTMiterbrillance)

// Colour and tone
MP_STAND_IN(MP_calcPixelColorHarmonic)
MP_STAND_IN(MP_calcPixelLightTuner)
MP_STAND_IN(MP_calcPixelAddReflector)
MP_STAND_IN(MP_calcPixelLuminanceContrast)

// Denoise and sharpen
MP_STAND_IN(MP_calcPixelMaskDeNoiseLumHD)
MP_STAND_IN(MP_calcPixelMaskDeNoiseArtifactsLumHD)
MP_STAND_IN(MP_calcPixelMaskHDLumSharpen)

// Blur, local contrast, grain and enhance
MP_STAND_IN(MP_calcPixelVeilingGlare)
MP_STAND_IN(MP_calcPixelLocalContour)
MP_STAND_IN(MP_calcPixelColorContrast)
MP_STAND_IN(MP_calcPixelImageBloom)
MP_STAND_IN(MP_calcPixelNeonLight)

// Geometry
MP_STAND_IN(MP_calcPixelDissolve)
MP_STAND_IN(MP_calcPixelWaveDistort)
MP_STAND_IN(MP_calcPixelGlasStruct)

// Artistic effects
MP_STAND_IN(MP_calcPixelChalkPaint)
MP_STAND_IN(MP_calcPixelOrnament)
MP_STAND_IN(MP_calcPixelAging)
MP_STAND_IN(MP_calcPixelHatching)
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
MP_STAND_IN(MP_calcPixelStyleCross)

// Light, scene and structure
MP_STAND_IN(MP_calcPixelTiltFog)
MP_STAND_IN(MP_calcPixelFlash)
MP_STAND_IN(MP_calcPixelFire)
MP_STAND_IN(MP_calcPixelSmoke)
MP_STAND_IN(MP_calcPixelStars)
MP_STAND_IN(MP_calcPixelMoon)
MP_STAND_IN(MP_calcPixelStructureTone)
MP_STAND_IN(MP_calcPixelStructureDust)
MP_STAND_IN(MP_calcPixelStructureLight)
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
