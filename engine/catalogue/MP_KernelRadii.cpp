#include "MP_KernelRadii.h"

#include "MP_KernelTable.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
constexpr int defaultRadius = 500;

// A value looked up in ascending steps: the result of the first step whose
// upper bound holds the value, else the fallback.
struct Step
{
    int upTo;
    int result;
};

template <size_t N>
int stepLookup(int value, const Step (&steps)[N], int fallback)
{
    for (const Step& s : steps)
        if (value <= s.upTo)
            return s.result;
    return fallback;
}

// Budget factor by the kernel's footprint in unit-kernel pixels.
constexpr Step footprintSteps[] = {{2, 128}, {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                                   {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
// Split counts by search window: HD windows 1..10, UHD windows 11..20.
constexpr Step hdSplitSteps[] = {{2, 64}, {4, 32}, {6, 16}, {8, 8}};
constexpr Step uhdSplitSteps[] = {{3, 32}, {6, 16}, {10, 8}};

// The HD and UHD kernels' quality step from their quality slider.
int hdQuality(float slider) { return MP_TruncToInt(slider * 9.0f + 0.1f); }
} // namespace

int MP_TruncToInt(float value)
{
    // Both bounds are exact floats; a NaN fails the test.
    if (!(value > -2147483904.0f && value < 2147483648.0f))
        return INT_MIN;
    return static_cast<int>(value);
}

int MP_getKernelRadius(const char* name, const MP_Params* params)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    if (!info)
        return defaultRadius;
    const float scale = params ? params->previewscalingfactor : 0.0f;
    const float p00 = params ? params->p[0][0] : 0.0f;
    switch (info->radiusRule) {
    case MP_RadiusRule::Default:
        return defaultRadius;
    case MP_RadiusRule::Fixed:
        return static_cast<int>(info->radiusMul);
    case MP_RadiusRule::Param:
        return MP_TruncToInt(p00);
    case MP_RadiusRule::Preview:
        return MP_TruncToInt(scale * info->radiusMul);
    case MP_RadiusRule::ParamPreview:
        return MP_TruncToInt(p00 * info->radiusMul / info->radiusDiv * scale);
    }
    return defaultRadius;
}

int MP_getSplineParamIndex(const char* name)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    return info ? info->splineSlot : -1;
}

int MP_getGeometryParamIndex(const char* name)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    return info ? info->geometrySlot : -1;
}

float MP_getKernelLoopstepFactor(const char* name)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    return info ? info->loopstepFactor : 1.0f;
}

int MP_getHDSplitCount(const char* name, const MP_Params* params)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    if (!info || !params)
        return 0;
    const float quality = params->p[1][0];
    switch (info->split) {
    case MP_SplitGroup::None:
        return 0;
    case MP_SplitGroup::HD:
        return stepLookup(hdQuality(quality) + 1, hdSplitSteps, 4);
    case MP_SplitGroup::UHD:
        return stepLookup(hdQuality(quality) + 11, uhdSplitSteps, 4);
    case MP_SplitGroup::U2HD:
        return MP_TruncToInt(quality * 49.0f + 1.0f + 0.001f) < 15 ? 16 : 8;
    }
    return 0;
}

int MP_getKernelWorkItemBudget(const char* name, const MP_Params* params)
{
    const int r = MP_getKernelRadius(name, params);
    const float unit = params ? params->unit_kernel_multiplier : 0.0f;
    const int o = MP_TruncToInt(static_cast<float>(r) * unit);
    int f = stepLookup(o, footprintSteps, 32);
    if (o > 2) {
        const float exponent = params ? params->kernel_exponent : 1.0f;
        f = MP_TruncToInt((exponent + 1.0f) * 0.5f * static_cast<float>(f));
    }
    const int s = MP_getHDSplitCount(name, params);
    if (s > 0)
        f = s;
    f = std::clamp(f, 2, 256);
    // A pack size large enough to overflow the product saturates.
    const int64_t budget = int64_t(MP_UI_GetMaxPixelPerKernelPack()) * f;
    return static_cast<int>(std::clamp<int64_t>(budget, INT_MIN, INT_MAX));
}
