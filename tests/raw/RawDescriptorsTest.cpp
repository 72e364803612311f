// The descriptor tables of the RAW adjust window's value controls: the
// spin-box and check-box rows, the table storage, activation and the
// normalised values of control positions.
#include "raw/CRawModuleValueContainer.h"

#include "model/RawModuleContent.h"

#include "tests/common/QtTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using V = SRawModuleData;

class RawDescriptors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ResetRawModuleContent();
    }
    void TearDown() override { ResetRawModuleContent(); }
};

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
    EXPECT_EQ(spin.Get(3).iItem, -1);
    EXPECT_EQ(spin.Get(-1).iItem, -1);

    const auto& check = values.m_CheckBoxDescs;
    ASSERT_EQ(check.Count(), 2);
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
    EXPECT_EQ(check.Get(2).iItem, -1);
    EXPECT_EQ(int(check.Get(2).eValue), -1);
}

TEST_F(RawDescriptors, ActivateListsAValueOnce)
{
    SRawModuleSliderDesc slider({37, -1, V::eDETAIL_CLARITY_SHADOWS}, 0, 100, 50, "Schatten", "", "", "%", "", "");
    slider.Activate();
    slider.Activate();
    EXPECT_EQ(std::count(ActiveFloats().begin(), ActiveFloats().end(), int(V::eDETAIL_CLARITY_SHADOWS)), 1);
    CRawModuleValueContainer values;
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
    EXPECT_EQ(ActiveFloats().size(), 1u);
    EXPECT_EQ(ActiveBools().size(), 1u);
}

TEST_F(RawDescriptors, TheSliderRowFormKeepsItsArgumentsInTheirMembers)
{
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
    copy.strTitle = "anders";
    copy.iMax = 1;
    EXPECT_EQ(d.strTitle, "Temperatur");
    EXPECT_EQ(d.iMax, 14500);
}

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
