// The descriptor tables of the RAW adjust window's value controls: the
// spin-box and check-box rows, the table storage, activation and the
// normalised values of control positions.
#include "raw/CRawModule.h"
#include "raw/CRawModuleValueContainer.h"

#include "model/RawModuleContent.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"

#include "engine/core/MP_State.h"

#include "tests/common/QtTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using V = SRawModuleData;

class RawDescriptors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A Qt application object has to exist before the window in the last test can build its
        // widgets.
        EnsureQtApp();
        // The module content is reset both before and after every test, so the active value lists
        // checked below start from the reset state and nothing one test activates carries into the
        // next.
        ResetRawModuleContent();
    }
    void TearDown() override { ResetRawModuleContent(); }
};

// The spin-box table has three white-balance rows with item ids 1 to 3 and no minimum image size
// (-1). Each default normalises to 1.0, so iDefault sits at or above iMax.
TEST_F(RawDescriptors, SpinBoxAndCheckBoxTables)
{
    CRawModuleValueContainer values;
    const auto& spin = values.m_SpinBoxDescs;
    ASSERT_EQ(spin.Count(), 3);
    const V::EValueFloat colours[3] = {V::eWHITEBALANCE_RED, V::eWHITEBALANCE_GREEN, V::eWHITEBALANCE_BLUE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spin.Get(i).iItem, i + 1);
        EXPECT_EQ(spin.Get(i).eValue, colours[i]);
        EXPECT_EQ(spin.Get(i).iMinImageSize, -1);
        EXPECT_FLOAT_EQ(RawModuleNormalizedValue(spin.Get(i), spin.Get(i).iDefault), 1.0f);
        EXPECT_FALSE(spin.Get(i).strToolTip.isEmpty());
    }
    EXPECT_EQ(spin.Get(1).strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }");
    EXPECT_EQ(spin.Get(0).strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }");
    // Index 3 is one past the last row and -1 is below the first; both return an empty row marked
    // by iItem -1 instead of failing.
    EXPECT_EQ(spin.Get(3).iItem, -1);
    EXPECT_EQ(spin.Get(-1).iItem, -1);

    const auto& check = values.m_CheckBoxDescs;
    ASSERT_EQ(check.Count(), 2);
    // Item 97 is looked up by id rather than by position, and the loop stops at the first match;
    // the assertion then pins its place to index 1.
    int panorama = -1;
    for (int i = 0; i < check.Count() && panorama < 0; ++i)
        if (check.Get(i).iItem == 97)
            panorama = i;
    ASSERT_EQ(panorama, 1);
    EXPECT_EQ(check.Get(panorama).eValue, V::ePANORAMA_MODE);
    EXPECT_FALSE(check.Get(panorama).bDefault);
    EXPECT_EQ(check.Get(panorama).iSpare, 15);
    EXPECT_EQ(check.Get(panorama).strText, "360-Grad Panorama-Modus");
    EXPECT_EQ(check.Get(0).iItem, 83);
    EXPECT_EQ(check.Get(0).eValue, V::eDISTORTION_AUTOFIT);
    EXPECT_TRUE(check.Get(0).bDefault);
    EXPECT_EQ(check.Get(0).iSpare, 20);
    EXPECT_EQ(check.Get(0).strText, "Automatisch einpassen");
    // The row past the end is empty: its item and its value index are both -1.
    EXPECT_EQ(check.Get(2).iItem, -1);
    EXPECT_EQ(int(check.Get(2).eValue), -1);
}

// Activate adds a descriptor's value to the active float or bool list at most once, however often
// it is called. Headline and separator descriptors add nothing.
TEST_F(RawDescriptors, ActivateListsAValueOnce)
{
    SRawModuleSliderDesc slider({37, -1, V::eDETAIL_CLARITY_SHADOWS}, 0, 100, 50, "Schatten", "", "", "%", "", "");
    slider.Activate();
    slider.Activate();
    // std::count counts the occurrences of the value in the active float list; 1 shows that the
    // second Activate added no duplicate.
    EXPECT_EQ(std::count(ActiveFloats().begin(), ActiveFloats().end(), int(V::eDETAIL_CLARITY_SHADOWS)), 1);
    CRawModuleValueContainer values;
    // Check-box row 1 is the panorama row found in the previous test, so the bool list holds only
    // ePANORAMA_MODE.
    values.m_CheckBoxDescs.Get(1).Activate();
    values.m_CheckBoxDescs.Get(1).Activate();
    EXPECT_EQ(ActiveBools(), std::vector<int>{V::ePANORAMA_MODE});
    // Layout descriptors list nothing.
    SRawModuleHeadlineDesc headline;
    SRawModuleSeperatorDesc separator;
    headline.Activate();
    separator.Activate();
    EXPECT_EQ(headline.iItem, 108);
    EXPECT_EQ(separator.iItem, 107);
    // The two layout Activate calls leave each list at its single entry.
    EXPECT_EQ(ActiveFloats().size(), 1u);
    EXPECT_EQ(ActiveBools().size(), 1u);
}

TEST_F(RawDescriptors, TheSliderRowFormKeepsItsArgumentsInTheirMembers)
{
    // Worked value: the default normalises to (5700 - 1000) / (14500 - 1000) = 4700 / 13500 ≈
    // 0.348148.
    const SRawModuleSliderDesc d({0, 640, V::eWHITEBALANCE_TEMPERATURE}, 1000, 14500, 5700, "Temperatur", "kalt",
                                 "warm", "K", "stop:0 #3f3fff, stop:1 #ffbf3f", "tooltip");
    EXPECT_EQ(d.iItem, 0);
    EXPECT_EQ(d.iMinImageSize, 640);
    EXPECT_EQ(d.eValue, V::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(d.iMin, 1000);
    EXPECT_EQ(d.iMax, 14500);
    EXPECT_EQ(d.iDefault, 5700);
    EXPECT_EQ(d.strTitle, "Temperatur");
    EXPECT_EQ(d.strMinLabel, "kalt");
    EXPECT_EQ(d.strMaxLabel, "warm");
    EXPECT_EQ(d.strUnit, "K");
    EXPECT_EQ(d.strGradient, "stop:0 #3f3fff, stop:1 #ffbf3f");
    EXPECT_EQ(d.strToolTip, "tooltip");
    EXPECT_NEAR(RawModuleNormalizedValue(d, d.iDefault), 0.348148f, 1e-6);

    // A copy is independent of what it was copied from.
    SRawModuleSliderDesc copy = d;
    // Changing the copy's title and maximum leaves the source's members unchanged.
    copy.strTitle = "anders";
    copy.iMax = 1;
    EXPECT_EQ(d.strTitle, "Temperatur");
    EXPECT_EQ(d.iMax, 14500);
}

// The cases fix the rule of RawModuleNormalizedValue: (position - min) / (max - min), clamped to
// [0, 1]. For example -100..100 at 0 gives 100 / 200 = 0.5, while -20 and 140 on 0..100 clamp to 0
// and 1. An empty range (5..5) or an inverted one (10..0) gives 0 rather than dividing by zero or
// going negative.
TEST_F(RawDescriptors, NormalisedValuesOfPositions)
{
    struct Case
    {
        int min, max, position;
        float expected;
    };
    const Case cases[] = {
        {-100, 100, 0, 0.5f}, {0, 100, 25, 0.25f}, {5, 5, 5, 0.0f}, {5, 5, 9, 0.0f},
        {0, 100, -20, 0.0f},  {0, 100, 140, 1.0f}, {10, 0, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SRawModuleSpinBoxDesc d;
        d.iMin = c.min;
        d.iMax = c.max;
        EXPECT_FLOAT_EQ(RawModuleNormalizedValue(d, c.position), c.expected)
            << c.min << ".." << c.max << " at " << c.position;
    }
}

// A table starts with room for 256 rows. The 257th Add doubles the capacity to 512 and keeps every
// earlier row in insertion order. Reading at index 257, one past the count, returns an empty row.
TEST_F(RawDescriptors, ATableBeyondItsInlineRoomKeepsEveryEntryInOrder)
{
    CRawModuleDescContainer<SRawModuleCheckBoxDesc> table;
    EXPECT_EQ(table.Capacity(), 256);
    for (int i = 0; i < 257; ++i) {
        SRawModuleCheckBoxDesc d;
        d.iItem = i;
        d.strText = QString::number(i);
        table.Add(d);
    }
    EXPECT_EQ(table.Count(), 257);
    EXPECT_EQ(table.Capacity(), 512);
    for (int i = 0; i < 257; ++i) {
        EXPECT_EQ(table.Get(i).iItem, i);
        EXPECT_EQ(table.Get(i).strText, QString::number(i));
    }
    EXPECT_EQ(table.Get(257).iItem, -1);
    EXPECT_TRUE(table.Get(257).strText.isEmpty());
}
} // namespace

namespace {
// The slider table has 77 rows, from item 0 (temperature) to item 82 (vertical scroll).
// Out-of-range reads return an empty row.
TEST_F(RawDescriptors, SliderTable)
{
    CRawModuleValueContainer values;
    const auto& sliders = values.m_SliderDescs;
    ASSERT_EQ(sliders.Count(), 77);
    EXPECT_EQ(sliders.Get(0).iItem, 0);
    EXPECT_EQ(sliders.Get(0).eValue, V::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(sliders.Get(76).iItem, 82);
    EXPECT_EQ(sliders.Get(76).eValue, V::eDISTORTION_SCROLLV);
    EXPECT_EQ(sliders.Get(77).iItem, -1);
    EXPECT_EQ(sliders.Get(-1).iItem, -1);

    // valueRows counts the slider rows per float value. Values 1 to 3 have none, values 0 and 4 to
    // 79 have exactly one, and values from 80 upwards have none: 1 + 76 = 77 rows in all.
    std::vector<int> valueRows(V::eVALUEFLOAT_COUNT, 0);
    int rotation = -1;
    for (int i = 0; i < sliders.Count(); ++i) {
        const SRawModuleSliderDesc& d = sliders.Get(i);
        // Ids 1 to 4, 68, 72 and 83 and above never belong to a slider row; elsewhere in the
        // document 1 to 3 are the spin boxes, 68 the grid control, 72 the rotation picker and 83
        // and 97 check boxes.
        EXPECT_FALSE((d.iItem >= 1 && d.iItem <= 4) || d.iItem == 68 || d.iItem == 72 || d.iItem >= 83) << d.iItem;
        ++valueRows[size_t(d.eValue)];
        // Only the first row with item 71 is kept as the rotation row.
        if (d.iItem == 71 && rotation < 0)
            rotation = i;
        EXPECT_FALSE(d.strTitle.isEmpty()) << i;
        EXPECT_TRUE(d.strToolTip.startsWith("tooltip Raw Adjust Window ")) << i;
        EXPECT_TRUE(d.strGradient.startsWith("stop:0")) << i;
        EXPECT_LT(d.iMin, d.iMax) << i;
    }
    ASSERT_GE(rotation, 0);
    EXPECT_EQ(sliders.Get(rotation).eValue, V::eDISTORTION_ROTATE);
    // The rotation unit is a single apostrophe.
    EXPECT_EQ(sliders.Get(rotation).strUnit, "'");
    for (int value = 0; value < V::eVALUEFLOAT_COUNT; ++value)
        EXPECT_EQ(valueRows[size_t(value)], value >= 1 && value <= 3 ? 0 : value < 80 ? 1 : 0)
            << V::ValueFloatName(value).toStdString();

    // row returns the first slider row for a value, or the empty row from Get(-1) when no row has
    // that value.
    const auto row = [&](V::EValueFloat value) -> const SRawModuleSliderDesc& {
        for (int i = 0; i < sliders.Count(); ++i)
            if (sliders.Get(i).eValue == value)
                return sliders.Get(i);
        return sliders.Get(-1);
    };
    // Texts of unusual form stay as they are.
    EXPECT_EQ(row(V::eDENOISE_QUALITY).strMaxLabel, "hoch ");
    EXPECT_EQ(row(V::eDISTORTION_SCROLLH).strMaxLabel, "rechts ");
    EXPECT_EQ(row(V::eEXPOSE_BRILLIANCE).strTitle, "Brillianz");
    EXPECT_EQ(row(V::eCOLOR_ABERRATION).strTitle, "Aberrationsk.");
    EXPECT_EQ(row(V::eDENOISE_NOISE).strUnit, QString::fromUtf8("‰"));
    EXPECT_EQ(row(V::eCOLOR_HUE).strUnit, QString::fromUtf8("°"));
    EXPECT_TRUE(row(V::eEXPOSE_EV).strUnit.isEmpty());
    EXPECT_EQ(row(V::eDENOISE_BANDING).iMinImageSize, 500);
    EXPECT_EQ(row(V::eDENOISE_COLORCLOUDS).iMinImageSize, 250);
    EXPECT_EQ(row(V::eEXPOSE_EV).iMinImageSize, -1);
}

// Every slider and spin-box default is normalised into a per-value vector. Values with no row keep
// -1 and are not checked. Worked values: temperature (5700 - 1000) / 13500 = 4700 / 13500, denoise
// quality 2 / 9, centred controls 0.5, and the red and blue spin boxes 1.0.
TEST_F(RawDescriptors, TheDefaultsOfTheTablesAreTheNeutralValuesOfTheChain)
{
    CRawModuleValueContainer values;
    std::vector<float> defaults(V::eVALUEFLOAT_COUNT, -1.0f);
    for (int i = 0; i < values.m_SliderDescs.Count(); ++i) {
        const auto& d = values.m_SliderDescs.Get(i);
        defaults[size_t(d.eValue)] = RawModuleNormalizedValue(d, d.iDefault);
    }
    for (int i = 0; i < values.m_SpinBoxDescs.Count(); ++i) {
        const auto& d = values.m_SpinBoxDescs.Get(i);
        defaults[size_t(d.eValue)] = RawModuleNormalizedValue(d, d.iDefault);
    }
    struct Case
    {
        V::EValueFloat value;
        float expected;
    };
    const Case cases[] = {
        {V::eWHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f},
        {V::eDENOISE_QUALITY, 2.0f / 9.0f},
        {V::eEXPOSE_EV, 0.5f},
        {V::eCOLORBALANCE_CR, 0.5f},
        {V::ePALETTE_MAGENTA, 0.5f},
        {V::eDISTORTION_LENS, 0.5f},
        {V::eDISTORTION_ROTATE, 0.5f},
        {V::eCOLOR_HUE, 0.5f},
        {V::eDISTORTION_ZOOM, 0.5f},
        {V::eDETAIL_CLARITY, 0.25f},
        {V::eDETAIL_MICRODETAIL, 0.25f},
        {V::eDETAIL_CLARITY_SHADOWS, 0.5f},
        {V::eDETAIL_MICRODETAIL_LIGHTS, 0.5f},
        {V::eCOLOR_INTENSITY, 0.5f},
        {V::eEXPOSE_WHITEPOINT, 1.0f},
        {V::eEXPOSE_BLACKPOINT, 0.0f},
        {V::eDENOISE_NOISE, 0.0f},
        {V::eEXPOSE_BRILLIANCE, 0.0f},
        {V::eWHITEBALANCE_RED, 1.0f},
        {V::eWHITEBALANCE_BLUE, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(defaults[size_t(c.value)], c.expected) << V::ValueFloatName(c.value).toStdString();
    EXPECT_NEAR(defaults[V::eWHITEBALANCE_TEMPERATURE], 0.348148f, 1e-6);
}
} // namespace

namespace {
// Names of the kernels recordPass was called with, in call order.
std::vector<std::string> g_passes;
// A runner with the exposure kernel runner's parameter list that only records the kernel name and
// returns 0, so no image data is touched.
int recordPass(const char* kernel, int, int, uint16_t*, uint16_t*, int, int, MP_Params*, int, float, float, bool, bool)
{
    g_passes.push_back(kernel);
    return 0;
}

// Building the window prints SetUpDefaultData and fills m_DefaultData with the table defaults; for
// example temperature 4700 / 13500 and autofit on. Running the filter chain on that record, over a
// 4 x 4 three-channel image through the recording runner, must call no kernel at all.
TEST_F(RawDescriptors, TheChainRunsNoPassOnTheWindowsDefaultRecord)
{
    ::testing::internal::CaptureStdout();
    CRawModule window(nullptr);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CRawModule::SetUpDefaultData()\n"), std::string::npos);
    const SRawModuleData& d = window.m_DefaultData;
    EXPECT_FLOAT_EQ(*d.ValueFloat(V::eWHITEBALANCE_TEMPERATURE), 4700.0f / 13500.0f);
    EXPECT_FLOAT_EQ(*d.ValueFloat(V::eWHITEBALANCE_GREEN), 1.0f);
    EXPECT_FLOAT_EQ(*d.ValueFloat(V::eDETAIL_CLARITY), 0.25f);
    EXPECT_FLOAT_EQ(*d.ValueFloat(V::eFX_FOG), 0.0f);
    EXPECT_EQ(*d.ValueBool(V::eDISTORTION_AUTOFIT), 1);
    EXPECT_EQ(*d.ValueBool(V::ePANORAMA_MODE), 0);
    g_passes.clear();
    SetExposureKernelRunner(recordPass);
    std::vector<uint16_t> image(4 * 4 * 3, 1000);
    // Verbose output is switched off for the chain run and restored afterwards, so the global
    // level does not leak into later tests.
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    CExposureSeries series;
    series.ApplyRawFilterChain(d, 4, 4, image.data(), image.data(), -1, 0.0f, 1.0f, 1);
    MP_UI_SetVerbose(verbose);
    // The runner is cleared again so later code does not call into this test's recorder.
    SetExposureKernelRunner(nullptr);
    // Google Test evaluates the streamed message only on failure, so front() is reached only when
    // the list is not empty.
    EXPECT_TRUE(g_passes.empty()) << g_passes.front();
}
} // namespace
