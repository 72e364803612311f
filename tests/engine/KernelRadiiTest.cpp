/*
 * Checks the per-kernel queries for radius, parameter slots, loop-step factor, HD split count and
 * work-item budget against fixed values, each read from a zeroed record with a few fields set. A
 * radius of 500 marks a name without an entry, such as GradationLagrange, an unknown name or the
 * empty name. A NaN or out-of-range p[0][0] gives INT_MIN. The budget test changes the engine-wide
 * pack limit and restores it at the end.
 */
#include "KernelTestSupport.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

// At p[0][0] = 1 and full scale, exactly 173 dispatch names report a radius of 0.
TEST(KernelRadii, FixedRadiusZeroRowHolds173Names)
{
    auto record = zeroRecord();
    record->p[0][0] = 1.0f;
    record->previewscalingfactor = 1.0f;
    int zero = 0;
    for (const auto& n : dispatchNames())
        zero += MP_getKernelRadius(n.c_str(), record.get()) == 0;
    EXPECT_EQ(zero, 173);
}

struct RadiusCase
{
    const char* kernel;
    float p00;
    float scale;
    int radius;
};

TEST(KernelRadii, Radius)
{
    const RadiusCase cases[] = {
        {"GradationLagrange", 0.0f, 1.0f, 500},
        {"LogGradationLagrange", 1.0f, 1.0f, 0},
        {"ManualRGBpoint", 1.0f, 1.0f, 0},
        {"LocalContrast", 0.5f, 0.25f, 62},
        {"DeNoiseColor", 0.33f, 1.0f, 5},
        {"HDRlinBlurHorVer", 7.9f, 1.0f, 7},
        {"Sharpen", 0.9f, 0.1f, 1},
        {"DeNoiseU2HD", 0.0f, 0.0f, 100},
        {"BokehBlur", 0.0f, 0.0f, 256},
        {"Paintbrush", 0.0f, 2.0f, 10},
        {"StyleLomo", 0.0f, 0.5f, 50},
        {"RadialBlur", 0.5f, 0.5f, 50},
        {"ChromaticAberration", 1.0f, 0.5f, 15},
        {"MP_calcPixel3draytrace", 1.0f, 1.0f, 500},
        {"Sepiax", 1.0f, 1.0f, 500},
        {"", 1.0f, 1.0f, 500},
    };
    for (const auto& c : cases) {
        auto record = zeroRecord();
        record->p[0][0] = c.p00;
        record->previewscalingfactor = c.scale;
        // Names that already start with MP_, such as the 3D one, are passed as they are. All the
        // others get the prefix from kernelName.
        const std::string name = std::string(c.kernel).rfind("MP_", 0) == 0 ? c.kernel : kernelName(c.kernel);
        EXPECT_EQ(MP_getKernelRadius(name.c_str(), record.get()), c.radius) << c.kernel;
    }
    auto record = zeroRecord();
    record->p[0][0] = std::numeric_limits<float>::quiet_NaN();
    // NaN and 3e9 both give INT_MIN, whereas 7.9 gave 7, which shows the radius is truncated.
    EXPECT_EQ(MP_getKernelRadius(kernelName("HDRlinBlurHorVer").c_str(), record.get()), INT_MIN);
    record->p[0][0] = 3e9f;
    EXPECT_EQ(MP_getKernelRadius(kernelName("HDRlinBlurHorVer").c_str(), record.get()), INT_MIN);
}

TEST(KernelRadii, EveryKernelButGradationLagrangeHasARadiusEntry)
{
    // At p[0][0] = 0.5 and scale 0.5 no entry reaches 500, so 500 means no entry.
    auto record = zeroRecord();
    // Half value at half scale keeps every real entry below 500, so a result of 500 can only mean
    // there is no entry.
    record->p[0][0] = 0.5f;
    record->previewscalingfactor = 0.5f;
    for (const auto& n : dispatchNames())
        EXPECT_EQ(MP_getKernelRadius(n.c_str(), record.get()) == 500, n == kernelName("GradationLagrange")) << n;
}

TEST(KernelRadii, SlotsAndLoopstepFactors)
{
    // Counts how many names have a spline slot, how many have no geometry slot, and how many have
    // the 0.9 loop-step factor.
    int spline = 0, noGeometry = 0, slower = 0;
    for (const auto& n : dispatchNames()) {
        spline += MP_getSplineParamIndex(n.c_str()) >= 0;
        noGeometry += MP_getGeometryParamIndex(n.c_str()) < 0;
        slower += MP_getKernelLoopstepFactor(n.c_str()) == 0.9f;
    }
    EXPECT_EQ(spline, 92);
    EXPECT_EQ(noGeometry, 34);
    EXPECT_EQ(slower, 10);

    struct SlotCase
    {
        const char* name;
        int spline;
        int geometry;
        float loopstep;
    };
    // Each row gives the spline slot and the geometry slot (-1 for none) and the loop-step factor.
    // An unknown name gets -1, -1 and 1.0.
    const SlotCase cases[] = {
        {"Sepia", 0, 3, 1.0f},
        {"Sharpen", 1, 3, 1.0f},
        {"MaskRemove", -1, 1, 1.0f},
        {"TMfattal", 5, 7, 0.9f},
        {"TMsigmoid", 5, 7, 1.0f},
        {"TMintense", 5, 7, 1.0f},
        {"MaskHDLumSharpen", 7, 9, 1.0f},
        {"RGBTransform", -1, 10, 1.0f},
        {"HDRfocusstacklin", -1, -1, 1.0f},
        {"3ddof", -1, 9, 1.0f},
        {"3dshowz", -1, 2, 1.0f},
        {"3dstructure", -1, 7, 1.0f},
        {"unknown", -1, -1, 1.0f},
    };
    for (const auto& c : cases) {
        const std::string n = kernelName(c.name);
        EXPECT_EQ(MP_getSplineParamIndex(n.c_str()), c.spline) << c.name;
        EXPECT_EQ(MP_getGeometryParamIndex(n.c_str()), c.geometry) << c.name;
        EXPECT_EQ(MP_getKernelLoopstepFactor(n.c_str()), c.loopstep) << c.name;
    }
}

TEST(KernelRadii, SplitCounts)
{
    struct SplitCase
    {
        const char* kernel;
        float quality;
        int split;
    };
    const SplitCase cases[] = {
        {"DeNoiseHD", 0.0f, 64},      {"DeNoiseHD", 0.223f, 32},    {"HDLumSharpen", 1.0f, 4},
        {"DeNoiseLumIterHD", 0.5f, 16}, {"DeNoiseUHD", 0.0f, 4},      {"UHDLumSharpen", 1.0f, 4},
        {"DeNoiseU2HD", 0.2856f, 16}, {"U2HDLumSharpen", 0.2857f, 8}, {"DeNoiseLumU2HD", 1.0f, 8},
        {"Sharpen", 0.5f, 0},         {"MaskDeNoiseLumHD", 0.5f, 0}, {"DeNoise", 0.5f, 0},
    };
    for (const auto& c : cases) {
        auto record = zeroRecord();
        // The split count is read from p[1][0]. Names that are not HD, including MaskDeNoiseLumHD,
        // give 0.
        record->p[1][0] = c.quality;
        EXPECT_EQ(MP_getHDSplitCount(kernelName(c.kernel).c_str(), record.get()), c.split)
            << c.kernel << " " << c.quality;
    }
}

TEST(KernelRadii, WorkItemBudgets)
{
    // The budgets depend on the pack limit, so the test pins it at 8192 and restores the saved
    // value at the end.
    const int savedPack = MP_UI_GetMaxPixelPerKernelPack();
    MP_UI_SetMaxPixelPerKernelPack(8192);
    struct BudgetCase
    {
        const char* kernel;
        float p00;
        float p10;
        float exponent;
        int budget;
    };
    // Same radius, different budget: radius 80 gives 655360 without a split count but 262144 with
    // a split count of 32. A NaN p[0][0] gives the same 1048576 as Sepia with radius 0.
    const BudgetCase cases[] = {
        {"MaskDeNoiseLumHD", 0.0f, 0.0f, 1.0f, 655360}, // radius 80, no split count
        {"DeNoiseHD", 0.0f, 0.223f, 1.0f, 262144},      // radius 80, split count 32
        {"GradationLagrange", 0.0f, 0.0f, 2.0f, 589824}, // radius 500
        {"Sepia", 0.0f, 0.0f, 999.0f, 1048576},          // radius 0: no exponent step
        {"HDRlinBlurHorVer", 6.0f, 0.0f, 999.0f, 2097152}, // radius 6, clamped to 256
        {"KernelSharpen", 0.0f, 0.0f, 0.01f, 393216},    // radius 25
        {"HDRlinBlurHorVer", std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, 1048576},
        {"HDRlinBlurHorVer", 100.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 16384},
    };
    for (const auto& c : cases) {
        auto record = zeroRecord();
        record->p[0][0] = c.p00;
        record->p[1][0] = c.p10;
        record->kernel_exponent = c.exponent;
        // Multiplier and scale stay fixed, so only p[0][0], p[1][0] and the exponent differ
        // between rows.
        record->unit_kernel_multiplier = 0.5f;
        record->previewscalingfactor = 1.0f;
        EXPECT_EQ(MP_getKernelWorkItemBudget(kernelName(c.kernel).c_str(), record.get()), c.budget) << c.kernel;
    }
    MP_UI_SetMaxPixelPerKernelPack(savedPack);
}

} // namespace
