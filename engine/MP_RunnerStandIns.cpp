/*
 * Answers the kernel runner's catalogue questions from a few fixed rules and runs only the two
 * exposure drivers. Only three names get special treatment: re-expose and colour intensity are
 * always CPU-only, synthetic exposure follows its force-CPU flag, and all three report radius 0;
 * every other name has radius 500 and counts as effective. Force-CPU flags live in a name table
 * the setter and getter share.
 */
#include "MP_RunnerStandIns.h"

#include "MP_Progress.h"
#include "MP_State.h"
#include "kernels/exposure/MP_ReExpose.h"

#include <cstring>
#include <string_view>

// Static storage, so all 65536 entries start at zero; nothing here writes them.
float MP_SharedLUT[65536];

namespace {
struct Flag
{
    const char* name;
    int value;
};
// Fourteen names, each flag 0 until set; for an unlisted name the setter returns false and the
// getter 0.
Flag flags[] = {
    {"MP_calcPixelReExposePicture", 0},     {"MP_calcPixelSyntheticExposePicture", 0},
    {"MP_calcPixelColorIntensity", 0},      {"MP_calcPixelDeNoiseMedian", 0},
    {"MP_calcPixelSharpen", 0},             {"MP_calcPixelColorSpaceConversion", 0},
    {"MP_calcPixelDeNoiseLumHD", 0},        {"MP_calcPixelHDLumSharpen", 0},
    {"MP_calcPixelHDRlumentropy", 0},       {"MP_calcPixelHDRlumrgb", 0},
    {"MP_calcPixelHDRlinear", 0},           {"MP_calcPixelHDRloglinear", 0},
    {"MP_calcPixelHDRquadriclinear", 0},    {"MP_calcPixelHDRsatlig", 0},
};
// Linear search with an exact, case-sensitive comparison.
Flag* findFlag(const char* name)
{
    for (Flag& f : flags)
        if (std::string_view(f.name) == name)
            return &f;
    return nullptr;
}
bool is(const char* name, const char* k) { return std::string_view(name) == k; }
} // namespace

int MP_isKernelEffective(const char*, const MP_Params*) { return 1; }
// Only warp needs the whole image here.
int MP_isGeometryKernel(const char* name) { return is(name, "MP_calcPixelWarp") ? 1 : 0; }
unsigned int MP_isCPUOnlyKernel(const char* name)
{
    if (is(name, "MP_calcPixelSyntheticExposePicture"))
        return unsigned(MP_GetKernelForceCPU(name));
    if (is(name, "MP_calcPixelReExposePicture") || is(name, "MP_calcPixelColorIntensity"))
        return 1;
    return 0;
}
bool MP_SetKernelForceCPU(const char* name, int value)
{
    Flag* f = findFlag(name);
    if (f)
        f->value = value;
    return f != nullptr;
}
int MP_GetKernelForceCPU(const char* name)
{
    const Flag* f = findFlag(name);
    return f ? f->value : 0;
}
int MP_getKernelRadius(const char* name, const MP_Params*)
{
    return (is(name, "MP_calcPixelReExposePicture") || is(name, "MP_calcPixelSyntheticExposePicture") ||
            is(name, "MP_calcPixelColorIntensity")) ? 0 : 500;
}
int MP_getSplineParamIndex(const char*) { return -1; }
int MP_getGeometryParamIndex(const char*) { return -1; }
float MP_getKernelLoopstepFactor(const char*) { return 1.0f; }
// Always 128 times the UI's maximum pixels per kernel pack, whatever the kernel or record.
int MP_getKernelWorkItemBudget(const char*, const MP_Params*) { return MP_UI_GetMaxPixelPerKernelPack() * 128; }
int MP_CalcKernelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, int progressStepId,
                        float progressOffset, float progressScale)
{
    // Stored before the pointer check, so a failing call still replaces the progress settings.
    MP_SetKernelProgress(progressStepId, progressOffset, progressScale);
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (is(name, "MP_calcPixelReExposePicture"))
        return MP_calcPixelReExposePicture(width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut,
                                           params);
    if (is(name, "MP_calcPixelSyntheticExposePicture"))
        return MP_calcPixelSyntheticExposePicture(width, height, source, destination, bytesPerPixelIn,
                                                  bytesPerPixelOut, params);
    // Colour intensity and warp only copy width x height x output bytes per pixel; memmove allows
    // overlap.
    if (is(name, "MP_calcPixelColorIntensity") || is(name, "MP_calcPixelWarp")) {
        if (source != destination)
            std::memmove(destination, source, size_t(width) * size_t(height) * size_t(bytesPerPixelOut));
        return MP_SUCCESS;
    }
    return MP_UNKNOWNKERNEL;
}
// Leaves the record unchanged.
void MP_calcSplineCoefficients(float, float, float, float, float, float, float, float, float, float, MP_Params*) {}
