/*
 * Checks the kernel catalogue against fixed figures: how many dispatch names there are and whether
 * they are unique, the counts and exact lists for each membership query, the effect test on chosen
 * records, the CPU-only rule with its force flag and option word, and the defaults for names that
 * are not in the table. Names are passed in the full form that kernelName builds. Several tests
 * first set the option word to 0, because the CPU-only answer for TMfattal depends on it. A name
 * cut short, misspelled or in the wrong case gets the same defaults as an unknown name.
 */
#include "KernelTestSupport.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace {

// These appear in the unknown-name test below and must get the default answer from every query.
const char* const threeDNames[] = {"3draytrace", "3dlight", "3dfocallength", "3dstereo", "3drotation", "3ddof"};

// Both the list and its set must hold 321 entries, so no name is repeated.
TEST(KernelCatalog, TableHas321UniqueNamesNoneAPrefixOfAnother)
{
    const auto names = dispatchNames();
    EXPECT_EQ(names.size(), 321u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 321u);
    std::vector<std::string> all;
    // Built from MP_KernelInfoTable rather than dispatchNames, so the table itself is checked as
    // well.
    for (const MP_KernelInfo& info : MP_KernelInfoTable())
        all.emplace_back(info.name);
    for (const auto& a : all)
        for (const auto& b : all)
            if (a != b) {
                // b.rfind(a, 0) == 0 means b begins with a. Any pair where one name is a prefix of
                // the other fails here, and the lookup of shortened names in the last test relies
                // on this.
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b;
            }
}

TEST(KernelCatalog, MembershipCounts)
{
    int geometry = 0, mask = 0, toneMapping = 0, original = 0, neverCpuOnly = 0, withEffectTest = 0;
    // Resets the option word so that a value left by an earlier test cannot change the counts.
    MP_UI_SetOptionBits(0);
    for (const auto& n : dispatchNames()) {
        geometry += MP_isGeometryKernel(n.c_str());
        mask += MP_isMaskKernel(n.c_str());
        toneMapping += MP_isToneMappingKernel(n.c_str());
        original += MP_needsOriginalImage(n.c_str());
        // Counts the entries whose effect rule is something other than Always, meaning the kernel
        // can be found to have no effect.
        withEffectTest += MP_FindKernelInfo(n.c_str())->effect != MP_EffectTest::Always;
        neverCpuOnly += MP_FindKernelInfo(n.c_str())->cpuOnly == MP_CpuOnlyRule::Never;
    }
    EXPECT_EQ(geometry, 57);
    EXPECT_EQ(mask, 21);
    EXPECT_EQ(toneMapping, 14);
    EXPECT_EQ(original, 2);
    EXPECT_EQ(neverCpuOnly, 15);
    EXPECT_EQ(withEffectTest, 33);
    // Spot checks on both sides of the geometry split, which the count of 57 alone would not pin
    // down.
    for (const char* n : {"RAWGeometry", "Rotate", "GaussAura", "LightPaint", "ThemeMosaik", "Warp", "RadialBlur"})
        EXPECT_EQ(MP_isGeometryKernel(kernelName(n).c_str()), 1) << n;
    for (const char* n : {"Sepia", "BokehBlur", "MaskRemove", "LocalContrast", "GlasStruct", "Oilpaint"})
        EXPECT_EQ(MP_isGeometryKernel(kernelName(n).c_str()), 0) << n;
}

TEST(KernelCatalog, ShortMembershipListsExactly)
{
    const std::set<std::string> tm = {"TMmeandiff", "TMmeanlog", "TMmeanlin", "TMmeanexp", "TMfattal",
                                      "TMgradlum", "TMconstgradlum", "TMsigmoid", "TMlummeangrad", "TMintense",
                                      "TMitercontrast", "TMiterbrillance", "Retinex", "LumRetinex"};
    const std::set<std::string> never = {"ChromaticAberration", "ColorClouds", "DeNoiseBanding", "DeNoiseColor",
                                         "DeNoiseHD", "HDRfocusstacklin", "HDRfocusstacklum", "HDRfocusstackmce",
                                         "HDRfocusstackmse", "HDRfocusstackrgb", "HDRfocusstackvar", "PencilPaint",
                                         "Plastics", "U2HDLumSharpen", "Warp"};
    const std::set<std::string> flagged = {"SyntheticExposePicture", "DeNoiseMedian", "ColorSpaceConversion",
                                           "DeNoiseLumHD", "HDRlumentropy", "HDRlumrgb", "HDRlinear",
                                           "HDRloglinear", "HDRquadriclinear", "HDRsatlig"};
    MP_UI_SetOptionBits(0);
    int cpuOnly = 0;
    for (const auto& n : dispatchNames()) {
        // Strips the 12 characters of the MP_calcPixel prefix, leaving names like those in the
        // sets above.
        const std::string s = n.substr(12);
        EXPECT_EQ(MP_isToneMappingKernel(n.c_str()), tm.count(s) ? 1 : 0) << s;
        EXPECT_EQ(MP_needsOriginalImage(n.c_str()), s == "OriginalBlend" || s == "DeNoiseRecover" ? 1 : 0) << s;
        // The 15 Never names, the 10 flagged names and TMfattal may use the device. With the
        // option word at 0, the other 321 - 26 = 295 are CPU-only, which is the count checked
        // after the loop.
        const bool mayUseDevice = never.count(s) || flagged.count(s) || s == "TMfattal";
        EXPECT_EQ(MP_isCPUOnlyKernel(n.c_str()), mayUseDevice ? 0u : 1u) << s;
        cpuOnly += MP_isCPUOnlyKernel(n.c_str()) != 0;
        // A mask kernel is any name that begins with Mask, except these four.
        const bool maskName = s.rfind("Mask", 0) == 0 && s != "MaskLocalContrast" && s != "MaskHDLumSharpen"
                              && s != "MaskDeNoiseLumHD" && s != "MaskDeNoiseArtifactsLumHD";
        EXPECT_EQ(MP_isMaskKernel(n.c_str()), maskName ? 1 : 0) << s;
    }
    EXPECT_EQ(cpuOnly, 295);
}

// A kernel name, the change applied to a zeroed record, and the expected result of
// MP_isKernelEffective.
struct EffectCase
{
    const char* kernel;
    std::function<void(MP_Params&)> set;
    int effective;
};

// Fills the three LightShadow slots with values that make a zero record neutral. The cases below
// then change one slot by a small amount to make it effective.
void lightShadowNeutral(MP_Params& r)
{
    r.p[0][0] = 1.0f;
    r.p[2][0] = 0.5f;
    r.p[3][0] = 0.5f;
}

TEST(KernelCatalog, EffectTest)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Tiny steps flip the result: Sharpen p[0][0] = 0.0011 is effective, ColorTemperature 0.3545
    // is not but 0.3550 is, and NaN in a checked slot always counts as effective. The lowercase,
    // shortened and empty names count as effective because they are unknown.
    const EffectCase cases[] = {
        {"Sharpen", [](MP_Params&) {}, 0},
        {"Sharpen", [](MP_Params& r) { r.p[1][0] = 0.7f; }, 0},
        {"Sharpen", [](MP_Params& r) { r.p[2][0] = 1.0f; }, 1},
        {"Sharpen", [](MP_Params& r) { r.p[0][0] = 0.0011f; }, 1},
        {"Sharpen", [nan](MP_Params& r) { r.p[0][0] = nan; }, 1},
        {"DeNoiseMedian", [](MP_Params& r) { r.p[0][0] = 0.001f; }, 0},
        {"LightShadow", lightShadowNeutral, 0},
        {"LightShadow", [](MP_Params& r) { lightShadowNeutral(r); r.p[0][0] = 0.998f; }, 1},
        {"LightShadow", [nan](MP_Params& r) { lightShadowNeutral(r); r.p[3][0] = nan; }, 1},
        {"ColorMix", [](MP_Params&) {}, 0},
        {"ColorMix", [](MP_Params& r) { r.p[0][0] = 0.0005f; }, 1},
        {"BWcorrection", [](MP_Params& r) { for (int i = 0; i < 8; ++i) r.p[i][0] = 0.5f; }, 0},
        {"BWcorrection", [](MP_Params& r) { for (int i = 0; i < 8; ++i) r.p[i][0] = 0.5f; r.p[5][0] = 0.5002f; }, 1},
        {"ColorTemperature", [](MP_Params& r) { r.p[0][0] = 0.35385185f; }, 0},
        {"ColorTemperature", [](MP_Params& r) { r.p[0][0] = 0.3545f; }, 0},
        {"ColorTemperature", [](MP_Params& r) { r.p[0][0] = 0.3550f; }, 1},
        {"ColorTemperature", [](MP_Params& r) { r.p[0][0] = 0.35385185f; r.p[2][0] = 1.0f; }, 1},
        {"HSL", [](MP_Params& r) { r.p[0][0] = r.p[1][0] = r.p[2][0] = 0.5f; r.p[3][0] = 0.9f; }, 0},
        {"HSL", [](MP_Params& r) { r.p[0][0] = r.p[1][0] = 0.5f; r.p[2][0] = 0.502f; }, 1},
        {"ColorPalette", [](MP_Params& r) { for (int i = 0; i < 8; ++i) r.p[i][0] = 0.5f; }, 0},
        {"ColorPalette", [](MP_Params& r) { for (int i = 0; i < 7; ++i) r.p[i][0] = 0.5f; }, 1},
        {"Whitebalance", [](MP_Params& r) { r.p[0][2] = r.p[0][3] = r.p[0][4] = 0.3f; }, 0},
        {"Whitebalance", [](MP_Params& r) { r.p[0][2] = r.p[0][3] = 0.3f; r.p[0][4] = 0.4f; }, 1},
        {"GradationLagrange", [](MP_Params& r) { for (int k = 0; k < 6; ++k) r.p[0][2 * k] = r.p[0][2 * k + 1] = 0.2f * float(k); }, 0},
        {"GradationLagrange", [](MP_Params& r) { r.p[0][10] = 1.0f; r.p[0][11] = 0.9f; }, 1},
        {"SoftRGBContrast", [](MP_Params&) {}, 0},
        {"SoftContrast", [](MP_Params&) {}, 1},
        {"SoftContrast", [](MP_Params& r) { r.p[1][0] = 0.5f; }, 0},
        {"LocalContrast", [](MP_Params& r) { r.p[1][0] = 0.25f; }, 0},
        {"RadialBlur", [](MP_Params& r) { r.p[1][0] = 0.5f; }, 0},
        {"manualbwpoint", [](MP_Params& r) { r.p[1][0] = 1.0f; }, 0},
        {"Sepia", [](MP_Params&) {}, 1},
        {"sharpen", [](MP_Params&) {}, 1},
        {"Sharpe", [](MP_Params&) {}, 1},
        {"", [](MP_Params&) {}, 1},
    };
    // Each case starts from its own zeroed record.
    for (const auto& c : cases) {
        auto record = zeroRecord();
        c.set(*record);
        EXPECT_EQ(MP_isKernelEffective(kernelName(c.kernel).c_str(), record.get()), c.effective) << c.kernel;
    }
    // A null record counts as effective.
    EXPECT_EQ(MP_isKernelEffective(kernelName("Sharpen").c_str(), nullptr), 1);
}

TEST(KernelCatalog, NaNRecordIsEffectiveForEveryKernel)
{
    auto record = zeroRecord();
    for (auto& slot : record->p)
        for (float& v : slot)
            v = std::numeric_limits<float>::quiet_NaN();
    // NaN in every slot must make every dispatch name effective, so no effect rule can read NaN as
    // neutral.
    for (const auto& n : dispatchNames())
        EXPECT_EQ(MP_isKernelEffective(n.c_str(), record.get()), 1) << n;
}

TEST(KernelCatalog, CpuOnlyFollowsFlagsAndOptionWord)
{
    const std::string median = kernelName("DeNoiseMedian");
    const std::string sharpen = kernelName("Sharpen");
    EXPECT_EQ(MP_isCPUOnlyKernel(median.c_str()), 0u);
    // The force flag turns a kernel that may use the device into a CPU-only one. Clearing it
    // afterwards restores the original answer, and later tests depend on that.
    ASSERT_TRUE(MP_SetKernelForceCPU(median.c_str(), 1));
    EXPECT_EQ(MP_isCPUOnlyKernel(median.c_str()), 1u);
    MP_SetKernelForceCPU(median.c_str(), 0);
    EXPECT_EQ(MP_isCPUOnlyKernel(median.c_str()), 0u);

    // Clearing Sharpen's flag is accepted, yet Sharpen stays CPU-only.
    ASSERT_TRUE(MP_SetKernelForceCPU(sharpen.c_str(), 0));
    EXPECT_EQ(MP_isCPUOnlyKernel(sharpen.c_str()), 1u);
    EXPECT_EQ(MP_isCPUOnlyKernel(kernelName("HDRlinear").c_str()), 0u);
    // Sepia and DeNoise refuse the flag, so the call returns false.
    EXPECT_FALSE(MP_SetKernelForceCPU(kernelName("Sepia").c_str(), 1));
    EXPECT_FALSE(MP_SetKernelForceCPU(kernelName("DeNoise").c_str(), 1));

    const std::string fattal = kernelName("TMfattal");
    // Option words 0, 1 and -1 give 0, 1 and 0 for TMfattal.
    const int optionWords[] = {0, 1, -1};
    const unsigned int expected[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        MP_UI_SetOptionBits(optionWords[i]);
        EXPECT_EQ(MP_isCPUOnlyKernel(fattal.c_str()), expected[i]) << optionWords[i];
    }
    // Resets the option word so the later default checks see 0.
    MP_UI_SetOptionBits(0);
}

TEST(KernelCatalog, UnknownAndThreeDNamesGetDefaults)
{
    auto record = zeroRecord();
    std::vector<std::string> unknown = {"", "MP_calcPixel", "MP_calcPixelsepia", "MP_calcPixelMask", "Sepia",
                                        "MP_calcPixelSepiaX"};
    for (const char* n : threeDNames)
        unknown.push_back(kernelName(n));
    for (const auto& n : unknown) {
        EXPECT_EQ(MP_isKernelEffective(n.c_str(), record.get()), 1) << n;
        EXPECT_EQ(MP_isGeometryKernel(n.c_str()), 0) << n;
        EXPECT_EQ(MP_isCPUOnlyKernel(n.c_str()), 0u) << n;
        EXPECT_EQ(MP_isMaskKernel(n.c_str()), 0) << n;
        EXPECT_EQ(MP_isToneMappingKernel(n.c_str()), 0) << n;
        EXPECT_EQ(MP_needsOriginalImage(n.c_str()), 0) << n;
    }
    // A null name gives 0 instead of a lookup.
    EXPECT_EQ(MP_isGeometryKernel(nullptr), 0);
}

TEST(KernelCatalog, ShortenedNamesMatchNothing)
{
    for (const auto& n : dispatchNames()) {
        // Every name with its last character removed must find no entry and must not count as
        // CPU-only.
        const std::string cut = n.substr(0, n.size() - 1);
        EXPECT_EQ(MP_FindKernelInfo(cut.c_str()), nullptr) << cut;
        EXPECT_EQ(MP_isCPUOnlyKernel(cut.c_str()), 0u) << cut;
    }
}

} // namespace
