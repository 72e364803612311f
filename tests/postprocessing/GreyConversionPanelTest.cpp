// The grey conversion panel of the post-processing dock: the colour filter
// buttons, the reset button's enabled state, the two sliders, and the values
// it hands to every preset and the current stack.
#include "PPHandOverFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

namespace {
class GreyConversionPanel : public PPHandOverTest
{
protected:
    void SetUp() override
    {
        PPHandOverTest::SetUp();
        m_dock->setCurrentPostProcessing(&m_stack);
    }
    HDRSlider* Hue() const { return m_dock->m_pGreyScaleColorSlider; }
    HDRSlider* Intensity() const { return m_dock->m_pGreyScaleIntensitySlider; }
    QPushButton* Reset() const { return m_dock->m_pFarbfilterResetButton; }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void LoadProject(const std::map<QString, QVariant>& values)
    {
        QSettings settings(m_files.path() + "/project.ini", QSettings::IniFormat);
        settings.clear();
        for (const auto& [key, value] : values)
            settings.setValue("PostProcessingDock/" + key, value);
        m_dock->LoadProject(settings, m_files.path());
    }
    CPostProcessing m_stack;
};
} // namespace

TEST_F(GreyConversionPanel, AfterConstruction)
{
    EXPECT_EQ(Hue()->value(), 180);
    EXPECT_EQ(Intensity()->value(), 0);
    EXPECT_FALSE(Reset()->isEnabled());
    auto* box = Member<QGroupBox>("m_pGreyScaleGroupBox");
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->title(), "Grauwandlung");
    EXPECT_EQ(Reset()->size(), QSize(18, 18));
    EXPECT_EQ(m_dock->m_pFarbfilterButtons[0]->size(), QSize(23, 23));
    for (QPushButton* button : m_dock->m_pFarbfilterButtons)
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    EXPECT_EQ(m_dock->m_pFarbfilterButtons[5]->toolTip(), "<H4><p>Tooltip Farbfilter cyan</p></H4><p></p>");
    EXPECT_EQ(Hue()->title(), "Farbton");
    EXPECT_EQ(Intensity()->maximum(), 300);
    // Nothing is handed over while the panel is built.
    EXPECT_EQ(PresetStack().greyScaleColor(), 0.0f);
}

TEST_F(GreyConversionPanel, EachFilterSetsItsHueAndIntensityAndHandsThemOver)
{
    struct Row
    {
        QPushButton* button;
        const char* event;
        int hue;
        int intensity;
    };
    const auto& f = m_dock->m_pFarbfilterButtons;
    // Reset last: it is disabled in the neutral state.
    const Row rows[] = {
        {f[0], "0470_ColorFilterWhite", 180, 0},   {f[1], "0471_ColorFilterRed", 0, 100},
        {f[2], "0472_ColorFilterOrange", 30, 100}, {f[3], "0473_ColorFilterYellow", 60, 100},
        {f[4], "0474_ColorFilterGreen", 120, 100}, {f[5], "0475_ColorFilterCyan", 180, 100},
        {f[6], "0476_ColorFilterBlue", 240, 100},  {f[7], "0477_ColorFilterPurple", 300, 100},
        {Reset(), "0478_ColorFilterReset", 180, 0},
    };
    for (const Row& row : rows) {
        m_usage.events.clear();
        m_previews.calls.clear();
        const int before = m_recomputed.count;
        Click(row.button);
        EXPECT_EQ(m_usage.events, QStringList{row.event});
        EXPECT_EQ(Hue()->value(), row.hue) << row.event;
        EXPECT_EQ(Intensity()->value(), row.intensity) << row.event;
        EXPECT_EQ(PresetStack().greyScaleColor(), Hue()->valueFraction()) << row.event;
        EXPECT_EQ(PresetStack().greyScaleIntensity(), Intensity()->valueFraction()) << row.event;
        EXPECT_EQ(m_stack.greyScaleColor(), Hue()->valueFraction()) << row.event;
        EXPECT_EQ(m_stack.greyScaleIntensity(), Intensity()->valueFraction()) << row.event;
        EXPECT_EQ(m_recomputed.count, before + 1) << row.event;
        EXPECT_TRUE(m_previews.OneStopAndRecalculate()) << row.event;
        EXPECT_EQ(Reset()->isEnabled(), row.intensity != 0) << row.event;
    }
}

TEST_F(GreyConversionPanel, TheResetButtonFollowsTheNeutralState)
{
    m_clock.Advance(1000);
    QTest::keyClick(Hue()->innerSlider(), Qt::Key_Right);
    EXPECT_EQ(Hue()->value(), 190);
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_EQ(m_usage.events, QStringList{"0479_ColorFilterColor"});
    m_clock.Advance(1000);
    QTest::keyClick(Hue()->innerSlider(), Qt::Key_Left);
    EXPECT_EQ(Hue()->value(), 180);
    EXPECT_FALSE(Reset()->isEnabled()) << "back at 180 with intensity 0";

    m_clock.Advance(1000);
    QTest::keyClick(Intensity()->innerSlider(), Qt::Key_Right);
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_EQ(m_usage.events.last(), "0480_ColorFilterIntensity");
    EXPECT_EQ(m_recomputed.count, 3);
    // A key press within 400 ms of the last handled one is dropped.
    m_clock.Advance(100);
    QTest::keyClick(Intensity()->innerSlider(), Qt::Key_Right);
    EXPECT_EQ(Intensity()->value(), 10);
}

TEST_F(GreyConversionPanel, WithoutACurrentStackOnlyThePresetsAreReached)
{
    m_dock->setCurrentPostProcessing(nullptr);
    Click(m_dock->m_pFarbfilterButtons[6]);
    EXPECT_FLOAT_EQ(PresetStack().greyScaleColor(), 2.0f / 3.0f);
    EXPECT_EQ(m_stack.greyScaleColor(), 0.0f);
    EXPECT_EQ(m_recomputed.count, 0);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
}

TEST_F(GreyConversionPanel, ProjectLoadsNeedBothKeys)
{
    Click(m_dock->m_pFarbfilterButtons[1]);
    const int before = m_recomputed.count;
    m_usage.events.clear();
    LoadProject({{"GreyScaleColor", 1.0}, {"GreyScaleSaturation", 0.5}});
    EXPECT_EQ(Hue()->value(), 360);
    EXPECT_EQ(Intensity()->value(), 150);
    EXPECT_TRUE(Reset()->isEnabled());

    LoadProject({{"GreyScaleColor", 0.25}});
    EXPECT_EQ(Hue()->value(), 180);
    EXPECT_EQ(Intensity()->value(), 0);
    EXPECT_FALSE(Reset()->isEnabled());
    EXPECT_EQ(m_recomputed.count, before);
    EXPECT_TRUE(m_usage.events.isEmpty());
}
