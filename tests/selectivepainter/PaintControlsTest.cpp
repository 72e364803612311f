// The paint panel of the selective painter driven by real clicks and keys:
// the brush each paint setting describes, the tool buttons and the modes they
// set, stopping, the choice and slider capsules and the slider slots.
#include "selectivepainter/CSePa_PaintControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSelectivePainter.h"

#include "toolkit/GUI_OpacitySlider.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// For each case the pixel size must equal min + size × (max − min), with halves rounded away from
// zero and the result clamped to [min, max]. The relative size is that pixel count divided by
// 1414.
TEST(PaintParam, BrushSizeRoundsHalvesAwayFromZeroAndStaysInItsRange)
{
    struct Case
    {
        int minSize;
        int maxSize;
        float size;
        int pixels;
    };
    const Case cases[] = {
        {1, 1000, 0.1f, 101}, // 100.9
        {0, 5, 0.5f, 3},      // 2.5 away from zero
        {0, 3, 0.5f, 2},      // 1.5
        {10, 20, 0.0f, 10},   {10, 20, 1.0f, 20},   {2, 2, 0.7f, 2},
        {10, 20, 5.0f, 20}, // a stored value beyond 1 stays at the maximum
    };
    for (const Case& c : cases) {
        // sForIndex(0) gives a complete parameter set, and only the size fields are overwritten
        // for each case.
        CSePa_PaintParam p = CSePa_PaintParam::sForIndex(0);
        p.m_iMinSize = c.minSize;
        p.m_iMaxSize = c.maxSize;
        p.m_fSize = c.size;
        const SSePa_Brush b = p.GetBrush();
        EXPECT_EQ(b.sizePixels, c.pixels) << c.minSize << ".." << c.maxSize << " at " << c.size;
        // For example, 1 + 0.1 × 999 = 100.9 rounds to 101, so relativeSize is 101 / 1414.
        EXPECT_FLOAT_EQ(b.relativeSize, float(c.pixels) / 1414.0f);
    }
}

TEST(PaintParam, ValuesComeFromTheirRangesAndTheModeFlagsChooseTheKinds)
{
    CSePa_PaintParam p = CSePa_PaintParam::sForIndex(3);
    p.m_Opacity = {0.2f, 0.6f};
    p.m_fOpacity = 0.5f;
    p.m_Tolerance = {0.0f, 0.5f};
    p.m_fTolerance = 2.0f;
    p.m_bBrushMode = true;
    p.m_bPickMode = false;
    SSePa_Brush b = p.GetBrush();
    // Opacity is taken from its range: 0.2 + 0.5 × (0.6 − 0.2) = 0.4. Tolerance stored as 2.0 in
    // [0, 0.5] is clamped to the upper bound, 0.5.
    EXPECT_FLOAT_EQ(b.opacity, 0.4f);
    EXPECT_FLOAT_EQ(b.tolerance, 0.5f);
    // The brush-mode flag chooses brush type 1 when set and 2 when clear. The pick-mode flag
    // chooses pick kind 1 when clear and 2 when set.
    EXPECT_EQ(b.brushType, 1) << "rays";
    EXPECT_EQ(b.pickKind, 1) << "by colour";
    p.m_bBrushMode = false;
    p.m_bPickMode = true;
    b = p.GetBrush();
    EXPECT_EQ(b.brushType, 2) << "region growth";
    EXPECT_EQ(b.pickKind, 2) << "by luminance";

    CoutCapture log;
    // The relative size is clamped to [0, 1] in both directions, while the log shows the raw
    // argument 1.7.
    p.SetBrushSizeRel(1.7f);
    EXPECT_FLOAT_EQ(p.m_fSize, 1.0f);
    p.SetBrushSizeRel(-0.2f);
    EXPECT_FLOAT_EQ(p.m_fSize, 0.0f);
    EXPECT_NE(log.Text().find("CSePa_PaintParam::SetBrushSizeRel() -> 1.7"), std::string::npos);
}

// Fixture that opens a shown dialog with mask (0, 2) selected, so the tool buttons start enabled,
// and drives the paint panel with real clicks and keys.
class PaintControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    CSePa_PaintControls* Controls() const { return m_dialog->PaintControls(); }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    // Returns a reference to the stored parameters of the dialog's current mask, so checks read
    // the values the controls wrote.
    CSePa_PaintParam& Selected() const { return Controls()->GetPaintParam(m_dialog->SelectedDescription()); }
    void Click(QPushButton* button)
    {
        // Asserting first makes a hidden or disabled button fail the test, instead of the click
        // being silently ignored.
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A key on a slider bar, far enough apart from the last to count as a new press.
    void SliderKey(GUI::CSlider* slider, Qt::Key key)
    {
        m_clock.Advance(500);
        QTest::keyClick(slider->Bar(), key);
    }
    // The capsule's shown object, -1 for the placeholder.
    static int Shown(QStackedWidget* capsule) { return capsule->currentIndex() - 1; }

    TempHome m_home;
    FakeClock m_clock;
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PaintControlsTest, ToolButtonsSetTheModesAndAnnounceTheirFlags)
{
    struct Case
    {
        int id;
        int mode;
        quint32 flags;
    };
    // Each case pairs a button id with the painter mode it must set and the flags of its single
    // update signal. Button 6 sets mode 8 and announces no flags.
    const Case cases[] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 8}, {6, 8, 0}};
    QSignalSpy updates(Controls(), &CSePa_PaintControls::SigUpdate);
    for (const Case& c : cases) {
        updates.clear();
        m_log.Clear();
        Click(Controls()->ToolButton(c.id));
        EXPECT_EQ(Painter()->Mode(), c.mode) << "button " << c.id;
        EXPECT_EQ(Painter()->DataId(), -1);
        ASSERT_EQ(updates.size(), 1);
        EXPECT_EQ(updates[0][0].value<quint32>(), c.flags) << "button " << c.id;
        // The stop shortcut is enabled only while a tool is active.
        EXPECT_TRUE(Controls()->StopShortcut()->isEnabled());
        EXPECT_NE(m_log.Text().find("CSePa_PaintControls::OnEdit() -> Button id: " + std::to_string(c.id)),
                  std::string::npos);
        EXPECT_NE(m_log.Text().find("CSePa_Painter::SetActive() -> Mode: " + std::to_string(c.mode) +
                                    " - DataId: -1"),
                  std::string::npos);
    }
    // Clicking the pressed button again leaves every tool.
    Click(Controls()->ToolButton(6));
    EXPECT_EQ(Painter()->Mode(), 0);
    EXPECT_FALSE(Controls()->StopShortcut()->isEnabled());
}

TEST_F(PaintControlsTest, TheStopKeyEndsInModeZeroThroughTheButtonGroup)
{
    Click(Controls()->ToolButton(2));
    ASSERT_EQ(Painter()->Mode(), 3);
    m_log.Clear();
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(Painter()->Mode(), 0);
    EXPECT_FALSE(Controls()->ToolButton(2)->isChecked());
    EXPECT_FALSE(Controls()->StopShortcut()->isEnabled());
    const std::string text = m_log.Text();
    const size_t stop = text.find("CSePa_PaintControls::OnStopPainting()");
    ASSERT_NE(stop, std::string::npos);
    // The search starts at the stop entry, so the test requires the button group to be cleared
    // with id -1 after stopping begins.
    EXPECT_NE(text.find("CSePa_PaintControls::OnEdit() -> Button id: -1", stop), std::string::npos);
    EXPECT_TRUE(m_dialog->isVisible()) << "the key stops painting, it does not close the dialog";
}

TEST_F(PaintControlsTest, CapsulesShowTheControlsOfTheTool)
{
    struct Case
    {
        int id; // -1: no tool
        int choice;
        int sizeOrTolerance;
        int opacity;
        int edgeAndSoftness;
    };
    // Brush: brush-mode buttons, size, opacity, edge, softness; pick: pick-mode
    // buttons and tolerance; fill: opacity only.
    const Case cases[] = {{0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {5, 1, 1, -1, -1}, {6, -1, -1, 0, -1}};
    for (const Case& c : cases) {
        Click(Controls()->ToolButton(c.id));
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Shown(Controls()->ChoiceCapsule(k)), c.choice) << "tool " << c.id;
        EXPECT_EQ(Shown(Controls()->SizeToleranceCapsule()), c.sizeOrTolerance) << "tool " << c.id;
        EXPECT_EQ(Shown(Controls()->OpacityCapsule()), c.opacity) << "tool " << c.id;
        EXPECT_EQ(Shown(Controls()->EdgeCapsule()), c.edgeAndSoftness) << "tool " << c.id;
        EXPECT_EQ(Shown(Controls()->SoftnessCapsule()), c.edgeAndSoftness) << "tool " << c.id;
    }
    // After stopping, every capsule falls back to its placeholder.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(Shown(Controls()->OpacityCapsule()), -1);
    EXPECT_EQ(Shown(Controls()->ChoiceCapsule(0)), -1);
    // Off the image page no tool shows its controls.
    Click(Controls()->ToolButton(0));
    // Leaving the image page hides the tool's controls and disables the tool buttons, even with a
    // tool just chosen.
    m_dialog->SetCentralPage(1);
    EXPECT_EQ(Shown(Controls()->SizeToleranceCapsule()), -1);
    EXPECT_FALSE(Controls()->ToolButton(1)->isEnabled());
}

TEST_F(PaintControlsTest, ToolsNeedAValidSelection)
{
    // Id 40 is not a standard mask, so the tools are disabled until a valid mask is selected.
    m_dialog->SelectMask(CSePa_MaskDescription(0, 40));
    EXPECT_FALSE(Controls()->ToolButton(0)->isEnabled()) << "id 40 is no standard mask";
    m_dialog->SelectMask(CSePa_MaskDescription(1, 15));
    EXPECT_TRUE(Controls()->ToolButton(0)->isEnabled());
}

TEST_F(PaintControlsTest, ModeButtonsSetTheFlagsOfTheSelectedMask)
{
    // Mask (0, 3)'s parameters are copied by value before any clicks so they can be compared at
    // the end.
    const CSePa_PaintParam other = Controls()->GetPaintParam(CSePa_MaskDescription(0, 3));
    QSignalSpy updates(Controls(), &CSePa_PaintControls::SigUpdate);
    Click(Controls()->ToolButton(0));
    updates.clear();
    Click(Controls()->BrushModeButton(0));
    EXPECT_FALSE(Selected().m_bBrushMode);
    Click(Controls()->BrushModeButton(1));
    EXPECT_TRUE(Selected().m_bBrushMode);
    ASSERT_EQ(updates.size(), 2);
    // Each brush-mode click emits one update, and the last one carries flag 4.
    EXPECT_EQ(updates[1][0].value<quint32>(), 4u);
    Click(Controls()->ToolButton(5));
    updates.clear();
    Click(Controls()->PickModeButton(1));
    EXPECT_TRUE(Selected().m_bPickMode);
    EXPECT_EQ(Selected().GetBrush().pickKind, 2);
    ASSERT_EQ(updates.size(), 1);
    // The pick-mode change emits one update, carrying flags 0.
    EXPECT_EQ(updates[0][0].value<quint32>(), 0u);
    const CSePa_PaintParam& after = Controls()->GetPaintParam(CSePa_MaskDescription(0, 3));
    EXPECT_EQ(after.m_bBrushMode, other.m_bBrushMode);
    EXPECT_EQ(after.m_bPickMode, other.m_bPickMode) << "only the selected mask changes";
}

TEST_F(PaintControlsTest, SlidersStoreTheirPositionInTheSelectedMask)
{
    Click(Controls()->ToolButton(0));
    QSignalSpy updates(Controls(), &CSePa_PaintControls::SigUpdate);
    struct Case
    {
        CSePa_SliderCapsule* capsule;
        int index;
        // A member pointer picks which float field of the selected mask's parameters each slider
        // must write.
        float CSePa_PaintParam::*value;
    };
    const Case cases[] = {
        {Controls()->SizeToleranceCapsule(), 0, &CSePa_PaintParam::m_fSize},
        {Controls()->OpacityCapsule(), 0, &CSePa_PaintParam::m_fOpacity},
        {Controls()->EdgeCapsule(), 0, &CSePa_PaintParam::m_fEdge},
        {Controls()->SoftnessCapsule(), 0, &CSePa_PaintParam::m_fSoftness},
    };
    for (const Case& c : cases) {
        GUI::CSlider* slider = c.capsule->GetObject(c.index);
        ASSERT_TRUE(slider && slider->isVisible());
        updates.clear();
        // End moves a slider to its top and Home to its bottom, and these show up in the mask as
        // 1.0 and 0.0. Each slider's last update carries flags 36.
        SliderKey(slider, Qt::Key_End);
        EXPECT_FLOAT_EQ(Selected().*c.value, 1.0f);
        SliderKey(slider, Qt::Key_Home);
        EXPECT_FLOAT_EQ(Selected().*c.value, 0.0f);
        ASSERT_FALSE(updates.isEmpty());
        EXPECT_EQ(updates.last()[0].value<quint32>(), 36u);
    }
    Click(Controls()->ToolButton(5));
    GUI::CSlider* tolerance = Controls()->SizeToleranceCapsule()->GetObject(1);
    ASSERT_TRUE(tolerance->isVisible());
    SliderKey(tolerance, Qt::Key_End);
    EXPECT_FLOAT_EQ(Selected().m_fTolerance, 1.0f);
    // Only the selected mask's tolerance changes; mask (0, 3) keeps its sForIndex(3) default.
    EXPECT_FLOAT_EQ(Controls()->GetPaintParam(CSePa_MaskDescription(0, 3)).m_fTolerance,
                    CSePa_PaintParam::sForIndex(3).m_fTolerance);
}

TEST_F(PaintControlsTest, LoadParamShowsTheSelectedMasksSettings)
{
    CSePa_PaintParam& p = Controls()->GetPaintParam(CSePa_MaskDescription(2, 30));
    p.m_fOpacity = 0.25f;
    p.m_bBrushMode = false;
    p.m_bPickMode = true;
    // Selecting the mask loads its stored values into the widgets: opacity 0.25 sets the slider
    // fraction, a cleared brush mode checks brush button 0, and a set pick mode checks pick button
    // 1.
    m_dialog->SelectMask(CSePa_MaskDescription(2, 30));
    EXPECT_FLOAT_EQ(Controls()->OpacityCapsule()->GetObject(0)->ValueFraction(), 0.25f);
    EXPECT_TRUE(Controls()->BrushModeButton(0)->isChecked());
    EXPECT_FALSE(Controls()->BrushModeButton(1)->isChecked());
    EXPECT_TRUE(Controls()->PickModeButton(1)->isChecked());
}

TEST_F(PaintControlsTest, AnInvalidDescriptionGetsTheResetFallback)
{
    CSePa_PaintParam& fallback = Controls()->GetPaintParam(CSePa_MaskDescription());
    fallback.m_iMaxSize = 90;
    fallback.m_fSize = 0.9f;
    fallback.m_Opacity = {0.5f, 0.5f};
    // Any invalid description returns the same shared fallback object, and fetching it resets the
    // edits made above. Min and max size go back to 2, the upper opacity bound to 1, and the size
    // to its default, so the brush is 2 px.
    const CSePa_PaintParam& again = Controls()->GetPaintParam(CSePa_MaskDescription(0, 99));
    EXPECT_EQ(&again, &fallback);
    EXPECT_EQ(again.m_iMinSize, 2);
    EXPECT_EQ(again.m_iMaxSize, 2);
    EXPECT_FLOAT_EQ(again.m_Opacity.upper, 1.0f);
    EXPECT_FLOAT_EQ(again.m_fSize, again.m_fDefaultSize);
    EXPECT_EQ(again.GetBrush().sizePixels, 2);
}
} // namespace
