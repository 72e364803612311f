/*
 * Answers yes/no questions about kernels from their entries in the shared kernel table, found by
 * exact name. Effectiveness compares chosen slots of the parameter record with each kernel's
 * neutral values within 0.001, flags come from the entry's bit mask, and CPU-only answers follow
 * the entry's rule, which may read the atomic force-CPU flags the speed measurement sets.
 */
#include "MP_KernelCatalog.h"

#include "MP_KernelTable.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <string_view>

namespace {
// One flag per speed-flag index, zero at start as static storage; relaxed access suffices since
// each flag is read and written on its own.
std::atomic<int> forceCPU[MP_KERNEL_SPEEDFLAGS];

// Every comparison is ordered, so a not-a-number never passes.
bool zero(float x) { return x <= 0.001f; }
// Within 0.001 of 0.5, bounds included.
bool mid(float x) { return 0.499f <= x && x <= 0.501f; }
bool near(float x, float c) { return std::fabs(x - c) <= 0.001f; }

// True when slots 0..count-1 all sit at 0.5 in their first value; count 3 tests p[0][0], p[1][0]
// and p[2][0].
bool midRange(const MP_Params& r, int count)
{
    for (int i = 0; i < count; ++i)
        if (!mid(r.p[i][0]))
            return false;
    return true;
}

// True when the record leaves the image unchanged. The last slot tested in
// each case is the operator's blend mode (0: the effect colour is kept).
bool isNeutral(MP_EffectTest test, const MP_Params& r)
{
    const auto& p = r.p;
    switch (test) {
    case MP_EffectTest::Always:
        return false;
    case MP_EffectTest::SharpenLike:
        return zero(p[0][0]) && zero(p[2][0]);
    case MP_EffectTest::AddGrain:
        return zero(p[0][0]) && zero(p[3][0]);
    case MP_EffectTest::LightShadow:
        // Neutral only with p0 at least 0.999, p1 near zero, p2 and p3 at 0.5 and p4 near zero;
        // 1.0, 0, 0.5, 0.5, 0 needs no run.
        return p[0][0] >= 0.999f && zero(p[1][0]) && mid(p[2][0]) && mid(p[3][0]) && zero(p[4][0]);
    case MP_EffectTest::ManualBWPoint:
        return zero(p[0][0]) && p[1][0] >= 0.999f && zero(p[2][0]);
    case MP_EffectTest::RedEyes:
        return zero(p[0][0]) && zero(p[1][0]);
    case MP_EffectTest::LocalWhitebalance:
        return zero(p[1][0]) && zero(p[2][0]);
    case MP_EffectTest::ColorBalance:
        return midRange(r, 3) && zero(p[3][0]);
    case MP_EffectTest::ColorMix:
        // Unlike zero(), only 0 or below counts here, so 0.0005 is effective.
        return p[0][0] <= 0.0f && zero(p[2][0]);
    case MP_EffectTest::ColorPalette:
        return midRange(r, 8) && zero(p[8][0]);
    case MP_EffectTest::HSL:
        return midRange(r, 3) && zero(p[4][0]);
    case MP_EffectTest::HueShift:
        return midRange(r, 6) && zero(p[6][0]);
    case MP_EffectTest::ColorLightShadow:
        return midRange(r, 2) && zero(p[2][0]);
    case MP_EffectTest::Whitebalance:
        // The three values p[0][2..4] must agree pairwise within 0.001, such as 0.3, 0.3005 and
        // 0.3008, with p[1][0] near zero.
        return near(p[0][2], p[0][3]) && near(p[0][2], p[0][4]) && near(p[0][3], p[0][4]) && zero(p[1][0]);
    case MP_EffectTest::ImageBloom:
        return zero(p[1][0]) && zero(p[4][0]);
    case MP_EffectTest::RadialBlur:
        return zero(p[0][0]) && mid(p[1][0]) && zero(p[2][0]);
    case MP_EffectTest::ColorTemperature:
        return near(p[0][0], 0.35385185f) && zero(p[2][0]);
    case MP_EffectTest::ImageSmooth:
        return zero(p[1][0]) && zero(p[3][0]);
    case MP_EffectTest::GradationLagrange:
        // The six pairs p[0][0]/p[0][1] up to p[0][10]/p[0][11] must each match within 0.001.
        for (int k = 0; k < 6; ++k)
            if (!near(p[0][2 * k], p[0][2 * k + 1]))
                return false;
        return zero(p[1][0]);
    case MP_EffectTest::BWcorrection:
        for (int i = 0; i < 8; ++i)
            if (!(0.4999f <= p[i][0] && p[i][0] <= 0.5001f))
                return false;
        return zero(p[8][0]);
    case MP_EffectTest::SoftContrast:
        return near(p[1][0], 0.5f) && zero(p[3][0]);
    case MP_EffectTest::SoftRGBContrast:
        return near(p[1][0], 0.0f) && zero(p[3][0]);
    case MP_EffectTest::LocalContrast:
        return near(p[1][0], 0.25f) && zero(p[3][0]);
    }
    // A test value outside the listed cases counts as effective.
    return false;
}

int hasBit(const char* name, uint8_t bit)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    // An unknown name answers 0.
    return info && (info->bits & bit) ? 1 : 0;
}
} // namespace

int MP_isKernelEffective(const char* name, const MP_Params* params)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    // Without an entry or a record the kernel runs.
    if (!info || !params)
        return 1;
    return isNeutral(info->effect, *params) ? 0 : 1;
}

int MP_isGeometryKernel(const char* name) { return hasBit(name, K_G); }
int MP_isMaskKernel(const char* name) { return hasBit(name, K_M); }
int MP_isToneMappingKernel(const char* name) { return hasBit(name, K_T); }
int MP_needsOriginalImage(const char* name) { return hasBit(name, K_O); }

bool MP_writesTargetApart(const char* name)
{
    // The geometry kernels of the closed-formula, radial and wave families and
    // the 3 x 3 median: their workers read nothing but the source.
    static constexpr std::string_view kernels[] = {
        "MP_calcPixelOffset",       "MP_calcPixelTrapez",        "MP_calcPixelHorMirror",
        "MP_calcPixelVerMirror",    "MP_calcPixelHorizon",       "MP_calcPixelRotate",
        "MP_calcPixelAddFrame",     "MP_calcPixelPerspective",   "MP_calcPixelScissor",
        "MP_calcPixelStretch",      "MP_calcPixelMagnet",        "MP_calcPixelLensCorrection",
        "MP_calcPixelChromaticMove", "MP_calcPixelAirbag",       "MP_calcPixelTwirl",
        "MP_calcPixelWaveDistort",  "MP_calcPixelDeNoiseMedian"};
    // A null name gives false; otherwise a linear exact comparison against the list.
    return name && std::find(std::begin(kernels), std::end(kernels), std::string_view(name)) != std::end(kernels);
}

unsigned int MP_isCPUOnlyKernel(const char* name)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    if (!info)
        return 0;
    switch (info->cpuOnly) {
    case MP_CpuOnlyRule::Never:
        return 0;
    case MP_CpuOnlyRule::SpeedFlag:
        return static_cast<unsigned int>(forceCPU[info->speedFlag].load(std::memory_order_relaxed));
    case MP_CpuOnlyRule::OptionWord:
        // Any positive option word forces the CPU; zero or a negative value does not.
        return MP_UI_GetOptionBits() > 0 ? 1u : 0u;
    case MP_CpuOnlyRule::Always:
        return 1;
    }
    // A rule value outside the listed cases is treated as CPU-only.
    return 1;
}

bool MP_SetKernelForceCPU(const char* name, int value)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    // Kernels without a speed flag, index below 0, cannot be forced.
    if (!info || info->speedFlag < 0)
        return false;
    forceCPU[info->speedFlag].store(value, std::memory_order_relaxed);
    return true;
}

int MP_GetKernelForceCPU(const char* name)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    if (!info || info->speedFlag < 0)
        return 0;
    return forceCPU[info->speedFlag].load(std::memory_order_relaxed);
}
