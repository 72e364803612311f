// The colour tones panel of the post-processing dock: the eight tones and the
// reset set the three sliders and their reset values, show or hide them, and
// recompute once; the saturation groove follows the hue; nothing of the
// panel reaches the project.
#include "PPPanelFixture.h"

#include "model/postprocessing/CPostProcessing.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <array>

// Attaches the fixture's own stack to the dock before each test and detaches it afterwards, so the
// panel's recompute has a target; the recorders are emptied after setup.
class ColourTonesPanel : public PPPanelTest
{
protected:
    void SetUp() override
    {
        PPPanelTest::SetUp();
        m_dock->setCurrentPostProcessing(&m_stack);
        // Clearing after the attach leaves every counter at zero for the test's first action,
        // whatever the setup itself recorded.
        Clear();
    }
    void TearDown() override
    {
        m_dock->setCurrentPostProcessing(nullptr);
        PPPanelTest::TearDown();
    }
    // Empties the three recorders the checks read (usage events, preview calls, recompute count);
    // tests call it between steps so each check sees only the step just taken.
    void Clear()
    {
        m_usage.events.clear();
        m_previews.calls.clear();
        m_recomputed.count = 0;
    }
    // Opacity, saturation, hue.
    std::array<HDRSlider*, 3> Sliders() const
    {
        return {m_dock->m_pColorTonesOpacitySlider, m_dock->m_pColorTonesSaturationSlider,
                m_dock->m_pColorTonesHueSlider};
    }
    // 0 is the reset button, 1 to 8 the tones.
    void Press(int button)
    {
        // Button 0 is the reset button; n from 1 to 8 clicks m_pColorTonesButtons[n - 1], so
        // Press(4) clicks the fourth tone.
        QTest::mouseClick(button == 0 ? m_dock->m_pColorTonesResetButton
                                      : m_dock->m_pColorTonesButtons[size_t(button - 1)],
                          Qt::LeftButton);
    }
    // The checked tones, 1 to 8.
    std::vector<int> Checked() const
    {
        std::vector<int> checked;
        // Positions are turned back into 1-based tone numbers, so a checked first button gives
        // {1}.
        for (size_t n = 0; n < m_dock->m_pColorTonesButtons.size(); ++n)
            if (m_dock->m_pColorTonesButtons[n]->isChecked())
                checked.push_back(int(n + 1));
        return checked;
    }
    bool SlidersShown() const
    {
        bool shown = true;
        for (HDRSlider* slider : Sliders())
            shown = shown && !slider->isHidden();
        return shown;
    }
    // Not the negation of SlidersShown: with some sliders shown and some hidden, both return
    // false.
    bool SlidersHidden() const
    {
        bool hidden = true;
        for (HDRSlider* slider : Sliders())
            hidden = hidden && slider->isHidden();
        return hidden;
    }
    // The saturation slider's inner style sheet holds the gradient stops the tests search for.
    QString Groove() const { return m_dock->m_pColorTonesSaturationSlider->innerSlider()->styleSheet(); }

    // The stack the dock recomputes, alive for the whole test.
    CPostProcessing m_stack;
};

TEST_F(ColourTonesPanel, BuiltHiddenWithNothingChosen)
{
    EXPECT_TRUE(Member<QGroupBox>("m_pColorTonesGroupBox")->isHidden());
    EXPECT_EQ(Member<QGroupBox>("m_pColorTonesGroupBox")->title(), "Farbtonungen");
    EXPECT_FALSE(m_dock->m_pColorTonesResetButton->isEnabled());
    EXPECT_TRUE(Checked().empty());
    EXPECT_TRUE(SlidersHidden());
    // Opacity and saturation run to 100 and hue to 360; before any tone the value is 0 while the
    // reset value is half the maximum, such as 180 for hue.
    const int maxima[3] = {100, 100, 360};
    for (size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(Sliders()[s]->value(), 0) << s;
        EXPECT_EQ(Sliders()[s]->maximum(), maxima[s]) << s;
        EXPECT_EQ(Sliders()[s]->defaultValue(), maxima[s] / 2) << "the reset value waits for a tone";
    }
    EXPECT_FALSE(m_dock->m_pColorTonesResetButton->icon().isNull());
    for (QPushButton* button : m_dock->m_pColorTonesButtons) {
        EXPECT_TRUE(button->isCheckable());
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
}

TEST_F(ColourTonesPanel, EachToneSetsItsRowChecksItselfAndRecomputesOnce)
{
    struct Case {
        int tone;
        int opacity, saturation, hue;
    };
    // Each row gives a tone and the opacity, saturation and hue it must set; tone 2, for example,
    // sets 75, 75 and 222.
    const Case cases[] = {{1, 50, 50, 24},  {2, 75, 75, 222}, {3, 50, 35, 90}, {4, 50, 60, 180},
                          {5, 40, 60, 144}, {6, 60, 25, 270}, {7, 50, 40, 57}, {8, 50, 35, 10}};
    for (const Case& c : cases) {
        // Cleared for each case, so every press must send one usage event and cause one recompute
        // on its own.
        Clear();
        Press(c.tone);
        const int expected[3] = {c.opacity, c.saturation, c.hue};
        for (size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(Sliders()[s]->value(), expected[s]) << "tone " << c.tone << " slider " << s;
            // After a tone the reset value equals the value, so resetting a slider returns it to
            // the tone's setting.
            EXPECT_EQ(Sliders()[s]->defaultValue(), Sliders()[s]->value())
                << "tone " << c.tone << " slider " << s << ": the reset value is the value";
        }
        EXPECT_EQ(Checked(), std::vector<int>{c.tone});
        EXPECT_EQ(m_usage.events, QStringList{"0416_ColorTonesButton"}) << c.tone;
        EXPECT_TRUE(SlidersShown()) << c.tone;
        EXPECT_TRUE(m_dock->m_pColorTonesResetButton->isEnabled()) << c.tone;
        EXPECT_EQ(m_recomputed.count, 1) << c.tone;
        EXPECT_TRUE(m_previews.OneStopAndRecalculate()) << c.tone;
        // Only tone 4, hue 180, has its groove gradient checked.
        if (c.tone == 4) {
            EXPECT_TRUE(Groove().contains("stop:0.0 #909494, stop:1.0 #11b3b3")) << Groove().toStdString();
        }
    }
}

TEST_F(ColourTonesPanel, HueColourIsLinearBetweenTheWheelCorners)
{
    struct Case {
        float hue;
        std::array<float, 3> rgb;
    };
    // Hue is a fraction of the wheel and channels lie between 0.1 and 1.0: hue 0 gives (1, 0.1,
    // 0.1), hue 1/12 lies halfway to the next corner with green at 0.1 + 0.9 × 0.5 = 0.55, and hue
    // 1 equals hue 0.
    const Case cases[] = {{0.0f, {1.0f, 0.1f, 0.1f}},
                          {1.0f / 12.0f, {1.0f, 0.55f, 0.1f}},
                          {0.5f, {0.1f, 1.0f, 1.0f}},
                          {1.0f, {1.0f, 0.1f, 0.1f}}};
    for (const Case& c : cases) {
        const std::array<float, 3> rgb = HDRPostProcessingDockWidget::colorTonesHueColor(c.hue);
        for (size_t ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(rgb[ch], c.rgb[ch], 1e-5f) << "hue " << c.hue << " channel " << ch;
    }

    // Hue 360 and hue 0 both colour the groove red, set with keys on the hue bar.
    Press(8);
    HDRSlider* hue = m_dock->m_pColorTonesHueSlider;
    // End drives the hue to its maximum of 360 and Home to 0; both must give the same red groove.
    for (const auto& [key, value] : {std::pair{Qt::Key_End, 360}, std::pair{Qt::Key_Home, 0}}) {
        Clear();
        Key(hue, key);
        ASSERT_EQ(hue->value(), value);
        EXPECT_TRUE(Groove().contains("stop:0.0 #959292, stop:1.0 #fc1818")) << value << Groove().toStdString();
        EXPECT_EQ(m_recomputed.count, 1) << value;
        EXPECT_EQ(Checked(), std::vector<int>{8}) << "moving a visible slider keeps the tone";
        EXPECT_TRUE(SlidersShown());
    }
}

TEST_F(ColourTonesPanel, ResetClearsEverything)
{
    // Tone 6 is pressed first, so the reset has values, a checked tone and shown sliders to undo.
    Press(6);
    Clear();
    Press(0);
    EXPECT_EQ(m_usage.events, QStringList{"0417_ColorTonesReset"});
    for (HDRSlider* slider : Sliders()) {
        EXPECT_EQ(slider->value(), 0);
        // Unlike the built state, where the reset value is half the maximum, a reset leaves it at
        // 0.
        EXPECT_EQ(slider->defaultValue(), 0);
    }
    EXPECT_TRUE(Checked().empty());
    EXPECT_TRUE(SlidersHidden());
    EXPECT_FALSE(m_dock->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
}

TEST_F(ColourTonesPanel, ATonePressedAgainStaysCheckedAndSlidersKeepIt)
{
    Press(3);
    // Moves opacity off tone 3's value of 50, so the second press has to put it back.
    Key(m_dock->m_pColorTonesOpacitySlider, Qt::Key_Right);
    Clear();
    Press(3);
    EXPECT_EQ(Checked(), std::vector<int>{3}) << "a second press does not uncheck";
    EXPECT_EQ(m_dock->m_pColorTonesOpacitySlider->value(), 50) << "the row is set again";
    EXPECT_EQ(m_recomputed.count, 1);

    // Each slider moved by a key keeps tone 3 checked, keeps the sliders shown and causes one
    // recompute.
    for (HDRSlider* slider : Sliders()) {
        Clear();
        const int before = slider->value();
        Key(slider, Qt::Key_Right);
        EXPECT_NE(slider->value(), before);
        EXPECT_EQ(Checked(), std::vector<int>{3});
        EXPECT_TRUE(SlidersShown());
        EXPECT_EQ(m_recomputed.count, 1);
        EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    }
}

TEST_F(ColourTonesPanel, KeysRepeatOnlyEvery400Milliseconds)
{
    Press(1);
    HDRSlider* opacity = m_dock->m_pColorTonesOpacitySlider;
    Key(opacity, Qt::Key_Right);
    const int once = opacity->value();
    // A press 300 ms after the accepted one is ignored; 150 ms later, 450 ms after the accepted
    // press, one gets through, so the ignored press does not restart the wait.
    for (const auto& [waitMs, moves] : {std::pair{300, false}, std::pair{150, true}}) {
        const int before = opacity->value();
        m_clock.Advance(waitMs);
        QTest::keyClick(opacity->innerSlider(), Qt::Key_Right);
        EXPECT_EQ(opacity->value() != before, moves) << waitMs;
    }
    // The accepted repeat must take the value past where the first key press left it.
    EXPECT_GT(opacity->value(), once);
}

TEST_F(ColourTonesPanel, NothingReachesTheProject)
{
    // The entry table must be unchanged by a tone press and a hue change.
    const auto before = m_dock->projectEntries();
    Press(2);
    Key(m_dock->m_pColorTonesHueSlider, Qt::Key_Right);
    EXPECT_EQ(m_dock->projectEntries(), before);

    QSettings settings(m_files.path() + "/project.ini", QSettings::IniFormat);
    m_dock->SaveProject(settings, m_files.path());
    settings.sync();
    // A non-empty file shows the save ran, so the loop below has keys to check.
    ASSERT_FALSE(settings.allKeys().isEmpty());
    // Keys are matched without regard to case against both names the panel goes by.
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(key.contains("ColorTones", Qt::CaseInsensitive) || key.contains("Farbton", Qt::CaseInsensitive))
            << key.toStdString();
}
