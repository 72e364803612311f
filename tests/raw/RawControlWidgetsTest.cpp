// The controls of the RAW adjust window: how the panel makes sliders, spin
// boxes and check boxes from their descriptor rows, the position mapping in
// both directions, the rule that keeps inactive controls hidden, and the
// headline and separator widgets.
#include "RawControlsFixture.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/Helper_Numbers.h"

#include <QLabel>
#include <QSignalSpy>

#include <algorithm>

namespace {
using V = SRawModuleData;
using RawControlWidgets = RawControlsFixture;

// Searches the window's m_SliderDescs linearly for the row whose iItem equals item. Callers assert
// the returned row's iItem before using it, so a lookup that matches nothing fails the test at
// that assertion.
const SRawModuleSliderDesc& SliderRow(const CRawModule& window, int item)
{
    const auto& table = window.m_pValueContainer->m_SliderDescs;
    for (int i = 0; i < table.Count(); ++i)
        if (table.Get(i).iItem == item)
            return table.Get(i);
    return table.Get(-1);
}

// True when id occurs in list. Used against the content lists AvailableItems, AvailableFloats and
// ActiveItems.
bool Contains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(RawControlWidgets, CreateSliderStartsAtItsMinimumWithItsRowsDefaults)
{
    CRawModuleControls* panel = OpenPanel(false);
    // Empties the content lists after the panel is built, so the checks below see only what
    // CreateSlider itself registers.
    ResetRawModuleContent();
    const SRawModuleSliderDesc& row = SliderRow(*m_window, 37);
    ASSERT_EQ(row.iItem, 37);
    // The neutral check further down needs a default strictly above the minimum; otherwise a
    // slider sitting at its minimum would already count as neutral.
    ASSERT_GT(row.iDefault, row.iMin);

    CRawModuleSlider* slider = panel->CreateSlider(37, 4);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(panel->m_Sliders.back(), slider);
    EXPECT_EQ(slider->m_iGroup, 4);
    // The bar's reset value is the minimum, while the neutral mark sits at the default's position.
    // For a row 0..10 whose default normalizes to 0.5, that is Interpolate(0, 10, 0.5) = 5.
    EXPECT_EQ(slider->Value(), row.iMin);
    EXPECT_EQ(slider->Bar()->DefaultValue(), row.iMin);
    EXPECT_EQ(slider->Bar()->NeutralValue(), Helper::Interpolate(row.iMin, row.iMax, RawModuleNormalizedValue(row, row.iDefault)));
    EXPECT_FALSE(slider->IsAtNeutral());
    EXPECT_EQ(slider->Bar()->m_Color, QColor(QRgb(MP_UI_GetHighlightColor())));
    EXPECT_EQ(slider->toolTip(), "<H4><p>" + row.strToolTip + "</p></H4><p></p>");
    // Creating the slider registers the item as available and its float value as available, but
    // not the item as active.
    EXPECT_TRUE(Contains(AvailableItems(), 37));
    EXPECT_TRUE(Contains(AvailableFloats(), int(row.eValue)));
    EXPECT_FALSE(Contains(ActiveItems(), 37));

    // Made silently: nothing reports the start position; the factory default
    // is where the mark goes away.
    QSignalSpy changed(slider, &GUI::CSlider::SigValueChanged);
    slider->SetValue(row.iDefault, true);
    EXPECT_TRUE(slider->IsAtNeutral());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(RawControlWidgets, SpinBoxGetsItsStyleSheetThenTheArrowHidingStyle)
{
    CRawModuleControls* panel = OpenPanel();
    const auto& row = m_window->m_pValueContainer->m_SpinBoxDescs.Get(1);
    // Uses the second spin box row, whatever item it names, placed in group 0.
    CRawModuleSpinBox* spinBox = panel->CreateSpinBox(row.iItem, 0);
    ASSERT_NE(spinBox, nullptr);
    EXPECT_EQ(spinBox->value(), row.iMin);
    EXPECT_FALSE(spinBox->IsAtNeutral());
    EXPECT_EQ(spinBox->toolTip(), "<H4><p>" + row.strToolTip + "</p></H4><p></p>");
    // Marked active before showing, because an inactive control refuses setVisible(true), as the
    // inactive-control test below shows.
    spinBox->m_bActive = true;
    spinBox->show();
    // The control's own border rule must come first, directly followed by the rule that shrinks
    // the up and down arrows to zero size. The failure message prints the whole sheet.
    EXPECT_TRUE(spinBox->styleSheet().startsWith(
        "QSpinBox { border-style: solid; border-width: 2px; border-color: #1f6f1f; }"
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }"))
        << spinBox->styleSheet().toStdString();
    spinBox->SetValue(row.iDefault, true);
    EXPECT_TRUE(spinBox->IsAtNeutral());
}

TEST_F(RawControlWidgets, AnItemWithoutARowMakesNothingAndSaysNothing)
{
    CRawModuleControls* panel = OpenPanel(false);
    ResetRawModuleContent();
    // Counted before the calls, so the checks at the end prove that no list grew.
    const int sliders = panel->m_Sliders.size();
    const int spinBoxes = panel->m_SpinBoxes.size();
    const int checkBoxes = panel->m_CheckBoxes.size();
    // Captures standard output; the empty text expected below means none of these refusals logs
    // anything.
    CoutCapture log;
    // 4 is the colour picker, 98 a colour filter without a control, 1 a spin box.
    EXPECT_EQ(panel->CreateSlider(4, 0), nullptr);
    EXPECT_EQ(panel->CreateSlider(1, 0), nullptr);
    EXPECT_EQ(panel->CreateSpinBox(0, 0), nullptr);
    EXPECT_EQ(panel->CreateCheckBox(98, 5), nullptr);
    CRawModuleGroupData::SLayoutItem item;
    item.id = 98;
    // The Add* variants take a layout item. Item 98 has no slider, spin box or check box row, so
    // each returns null.
    EXPECT_EQ(panel->AddSlider(item, 5), nullptr);
    EXPECT_EQ(panel->AddSpinBox(item, 5), nullptr);
    EXPECT_EQ(panel->AddCheckBox(item, 5), nullptr);
    // A real item in a group outside 0..10.
    item.id = 24;
    // Groups are indexed 0..10, so 11 and -1 are refused even for item 24, which does have a
    // slider row.
    EXPECT_EQ(panel->AddSlider(item, 11), nullptr);
    EXPECT_EQ(panel->AddSlider(item, -1), nullptr);
    EXPECT_EQ(panel->AddHeadline(11, SRawModuleHeadlineDesc()), nullptr);
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(AvailableItems().empty());
    EXPECT_EQ(panel->m_Sliders.size(), sliders);
    EXPECT_EQ(panel->m_SpinBoxes.size(), spinBoxes);
    EXPECT_EQ(panel->m_CheckBoxes.size(), checkBoxes);
}

TEST_F(RawControlWidgets, AddedSliderReportsOnlyTheFinishedDrag)
{
    // A 600x500 image has a shorter side of 500, which keeps every control active (see the panel's
    // activation test).
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    CRawModuleSlider* slider = Slider(24);
    ASSERT_NE(slider, nullptr);
    // Item 24 lives in group 3. Expanding the group and processing events lays the slider out so
    // it can receive mouse input.
    panel->m_Groups[3]->setExpanded(true);
    QApplication::processEvents();
    panel->ensureWidgetVisible(slider);
    ASSERT_TRUE(slider->isVisible());
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    const float before = *m_window->m_Data.ValueFloat(V::eEXPOSE_EV);

    // DragHandle presses and moves the handle 40 pixels in 4 steps without releasing. During the
    // drag the bar moves, but SigUpdate stays silent and the stored EV value is unchanged.
    DragHandle(slider->Bar(), 40, 4);
    EXPECT_GT(slider->Bar()->value(), Helper::Interpolate(slider->m_Desc.iMin, slider->m_Desc.iMax, before));
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(V::eEXPOSE_EV), before);

    // Only the release commits: one SigUpdate, after which the stored EV equals the slider
    // position as a fraction of its range.
    QTest::mouseRelease(slider->Bar(), Qt::LeftButton, Qt::NoModifier, HandleCentre(slider->Bar()));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 7u);
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(V::eEXPOSE_EV), slider->ValueFraction());
}

TEST_F(RawControlWidgets, InactiveControlStaysHiddenAndSaysSo)
{
    CRawModuleControls* panel = OpenPanel(false);
    const SRawModuleSliderDesc& row = SliderRow(*m_window, 24);
    // Built directly with group 3 and item 24's row; these two sliders are not added to the
    // panel's lists.
    CRawModuleSlider first(panel, 3, row);
    CRawModuleSlider second(panel, 3, row);
    // Ids come from one running counter shared by value controls and layout controls, so each new
    // control of either kind takes the next id.
    EXPECT_EQ(second.m_iId, first.m_iId + 1);
    CRawModuleLayoutControlHeadline headline(panel, 3, SRawModuleHeadlineDesc());
    EXPECT_EQ(headline.m_iId, second.m_iId + 1);
    EXPECT_FALSE(first.m_bActive);

    // Columns are: active flag, visibility asked for, whether the control ends up shown, and
    // whether a log line is expected. Only an inactive control asked to become visible writes the
    // "Hide control" line; a hide request never logs.
    struct Case
    {
        bool active;
        bool visible;
        bool shown;
        bool logs;
    } cases[] = {{false, true, false, true}, {false, false, false, false}, {true, true, true, false},
                 {true, false, false, false}};
    for (const Case& c : cases) {
        first.m_bActive = c.active;
        CoutCapture log;
        first.setVisible(c.visible);
        EXPECT_EQ(!first.isHidden(), c.shown) << c.active << c.visible;
        // The expected line names the control by its id.
        const std::string line = "CRawModuleControl::setVisible() -> Hide control " + std::to_string(first.m_iId) +
                                 " since it's not active.\n";
        EXPECT_EQ(log.Text(), c.logs ? line : std::string()) << c.active << c.visible;
    }
    // The same rule for layout controls.
    CoutCapture log;
    // A headline built from a default descriptor is inactive, so showing it is refused and logged
    // the same way.
    headline.setVisible(true);
    EXPECT_TRUE(headline.isHidden());
    EXPECT_NE(log.Text().find("Hide control " + std::to_string(headline.m_iId)), std::string::npos);
}

TEST_F(RawControlWidgets, PositionsMapToValuesAndBack)
{
    // Position = Interpolate(min, max, value), rounded away from zero and clamped. For example,
    // 0..5 at 0.5 gives 2.5 → 3 and -5..0 gives -2.5 → -3. On 0..10, 1.3 clamps to 10 and -0.2 to
    // 0, and the zero-width range 7..7 stays at 7.
    struct Case
    {
        int min;
        int max;
        float value;
        int position;
    } toPosition[] = {{-100, 100, 0.5f, 0}, {0, 5, 0.5f, 3},  {-5, 0, 0.5f, -3},
                      {7, 7, 0.5f, 7},      {0, 10, 1.3f, 10}, {0, 10, -0.2f, 0}};
    for (const Case& c : toPosition) {
        SRawModuleSliderDesc desc({24, -1, V::eEXPOSE_EV}, c.min, c.max, c.min, "EV", "", "", "", "", "");
        CRawModuleSlider slider(nullptr, 3, desc);
        slider.SetValueFraction(c.value, true);
        EXPECT_EQ(slider.Value(), c.position) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(Helper::Interpolate(c.min, c.max, c.value), c.position);
    }
    // Value = (position - min) / (max - min), clamped to 0..1. For example, 0..5 at 3 gives 0.6
    // and 1000..14500 at 5700 gives 4700 / 13500 ≈ 0.348148, while the empty or reversed ranges
    // 7..7 and 10..0 yield 0.
    struct Back
    {
        int min;
        int max;
        int position;
        float value;
    } toValue[] = {{-100, 100, 0, 0.5f}, {0, 5, 3, 0.6f}, {7, 7, 7, 0.0f},  {0, 10, -4, 0.0f},
                   {0, 10, 14, 1.0f},    {10, 0, 5, 0.0f}, {1000, 14500, 5700, 0.348148f}};
    for (const Back& b : toValue) {
        SRawModuleSliderDesc desc({24, -1, V::eEXPOSE_EV}, b.min, b.max, b.position, "EV", "", "", "", "", "");
        EXPECT_NEAR(RawModuleNormalizedValue(desc, b.position), b.value, 1e-6f) << b.min << ".." << b.max;
        CRawModuleSlider slider(nullptr, 3, desc);
        slider.SetValue(b.position, true);
        // The slider's own reading is compared only for a rising range and an in-range position;
        // the other rows check RawModuleNormalizedValue alone.
        if (b.max > b.min && b.position >= b.min && b.position <= b.max) {
            EXPECT_NEAR(slider.ValueFraction(), b.value, 1e-6f) << b.min << ".." << b.max;
        }
    }
}

TEST_F(RawControlWidgets, SeparatorHeightsAndHeadlineFonts)
{
    // A separator is iHeight pixels tall, plus 7 when it has a line, and the line adds one CLine
    // child. So 10 gives 10 or 17, 30 with a line gives 37, and 0 without a line gives 0.
    struct Sep
    {
        int height;
        bool line;
        int pixels;
    } seps[] = {{10, false, 10}, {10, true, 17}, {0, false, 0}, {30, true, 37}};
    for (const Sep& s : seps) {
        SRawModuleSeperatorDesc desc;
        desc.iHeight = s.height;
        desc.bLine = s.line;
        CRawModuleLayoutControlSeperator separator(nullptr, 2, desc);
        separator.m_bActive = true;
        separator.resize(200, 100);
        separator.show();
        EXPECT_EQ(separator.height(), s.pixels) << s.height << s.line;
        EXPECT_EQ(separator.m_strType, "Seperator");
        EXPECT_EQ(separator.findChildren<GUI::CLine*>().size(), s.line ? 1 : 0);
        EXPECT_TRUE(separator.IsSeperator());
    }
    // The headline font steps with screen width: below 2560 it is 12 pixels, 2560 to 3839 gives
    // 14, and 3840 and above gives 16.
    struct Font
    {
        int screen;
        int pixels;
    } fonts[] = {{1920, 12}, {2559, 12}, {2560, 14}, {3839, 14}, {3840, 16}};
    for (const Font& f : fonts) {
        // Set before the headline is constructed, since each case builds a new headline under the
        // new width.
        m_screen.Set(f.screen);
        SRawModuleHeadlineDesc desc;
        desc.strText = "Details";
        CRawModuleLayoutControlHeadline headline(nullptr, 4, desc);
        auto* label = headline.findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), f.pixels) << f.screen;
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->text(), "Details");
        EXPECT_EQ(headline.m_strType, "Headline");
        EXPECT_FALSE(headline.IsSeperator());
        // A default headline descriptor carries item 108.
        EXPECT_EQ(headline.m_Desc.iItem, 108);
    }
}
} // namespace
