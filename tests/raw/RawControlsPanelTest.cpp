// The RAW controls panel: its eleven groups built from their layouts,
// activation for the current image, edits written into the window's values,
// group defaults, the group preset boxes and the category view.
#include "RawControlsFixture.h"

#include "raw/CRawModuleCustomControl.h"
#include "raw/CRawModuleGridControl.h"

#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/Helper_Numbers.h"

#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using V = SRawModuleData;

// Scans one control list for the control whose m_iId is id. On a hit it writes that control's
// descriptor item into item and returns true; otherwise item is left untouched.
template <typename List>
bool FindItemIn(const List& list, int id, int& item)
{
    for (auto* control : list)
        if (control->m_iId == id) {
            item = control->m_Desc.iItem;
            return true;
        }
    return false;
}

// The item of a control, whatever its kind.
int ItemOf(const CRawModuleControls* panel, int id)
{
    // Starts at -1, which remains the result when no list holds the id. The || chain stops at the
    // first list that contains it.
    int item = -1;
    (void)(FindItemIn(panel->m_Sliders, id, item) || FindItemIn(panel->m_SpinBoxes, id, item) ||
           FindItemIn(panel->m_CheckBoxes, id, item) || FindItemIn(panel->m_CustomControls, id, item) ||
           FindItemIn(panel->m_Seperators, id, item) || FindItemIn(panel->m_Headlines, id, item));
    return item;
}

// Finds a group's preset combo box by its tag. Returns null when the group has none, as group 10
// does.
GUI::CComboBox* PresetBox(const CRawModuleControls* panel, int group)
{
    for (GUI::CComboBox* box : panel->m_GroupPresetBoxes)
        if (box->m_iTag == group)
            return box;
    return nullptr;
}

// Finds a group's defaults button, matched by its Index(). Returns null for group 10.
GUI::CPushButton* DefaultsButton(const CRawModuleControls* panel, int group)
{
    for (GUI::CPushButton* button : panel->m_GroupDefaultsButtons)
        if (button->Index() == group)
            return button;
    return nullptr;
}

class PanelTest : public RawControlsFixture
{
protected:
    // Reads the stored float of a value id from the window's current data.
    float Value(int id) const { return *m_window->m_Data.ValueFloat(id); }
};
using RawControlsPanel = PanelTest;
using RawGroupPresets = PanelTest;
} // namespace

TEST_F(RawControlsPanel, ActivationFollowsTheShorterSideOfTheImage)
{
    // Each row lists the items expected inactive and active for one image size, decided by the
    // shorter side. At 600x500 (500) all listed items are active. At 499x2000 (499), 9, 32, 37 and
    // 45 turn inactive. At 300x249 (249), 8 is inactive, while 250x300 keeps 8. So 8 needs at
    // least 250 and the other four at least 500.
    struct Case
    {
        int width;
        int height;
        std::vector<int> inactive;
        std::vector<int> active;
    } cases[] = {{600, 500, {}, {0, 4, 8, 9, 24, 32, 37, 45, 68, 72, 83, 97}},
                 {499, 2000, {9, 32, 37, 45}, {8, 24, 0}},
                 {300, 249, {8}, {24}},
                 {250, 300, {}, {8}}};
    for (const Case& c : cases) {
        // The content lists are global, so each case empties them before loading its series and
        // rebuilding the panel.
        ResetRawModuleContent();
        LoadSeries(c.width, c.height);
        // Capture starts before OpenPanel so that the content summary printed while the panel is
        // built is caught.
        CoutCapture log;
        CRawModuleControls* panel = OpenPanel();
        for (CRawModuleGroup* group : panel->m_Groups)
            group->setExpanded(true);
        QApplication::processEvents();
        const std::string text = log.Text();
        if (c.width == 600) {
            // At 600x500, 85 of 106 items are available and 9 of 11 groups are active. Groups 5
            // and 9 are the inactive ones and stay invisible even when expanded.
            EXPECT_NE(text.find("CRawModuleContentManagement() -> Available items: 85/106\n"), std::string::npos);
            EXPECT_NE(text.find("CRawModuleContentManagement() -> Active groups: 9/11\n"), std::string::npos);
            for (int group = 0; group < 11; ++group)
                EXPECT_EQ(panel->m_Groups[group]->isVisible(), group != 5 && group != 9) << group;
        }
        for (int item : c.inactive) {
            // FindControl yields the control interface; the cast to QWidget is needed for the
            // visibility checks.
            auto* control = dynamic_cast<QWidget*>(panel->FindControl(item));
            ASSERT_NE(control, nullptr) << item;
            EXPECT_FALSE(panel->FindControl(item)->m_bActive) << c.width << "x" << c.height << " " << item;
            EXPECT_TRUE(control->isHidden()) << item;
        }
        for (int item : c.active) {
            auto* control = dynamic_cast<QWidget*>(panel->FindControl(item));
            ASSERT_NE(control, nullptr) << item;
            EXPECT_TRUE(panel->FindControl(item)->m_bActive) << c.width << "x" << c.height << " " << item;
            EXPECT_TRUE(control->isVisible()) << item;
        }
        // "Weiche Details" and the separator above it lead only to the soft-detail slider.
        const int softDetail = dynamic_cast<CRawModuleSlider*>(panel->FindControl(45))->m_iId;
        // The headline and separator whose only dependent is item 45's slider follow that slider:
        // they are active exactly when the shorter image side is at least 500, and the headline is
        // hidden otherwise.
        const bool large = std::min(c.width, c.height) >= 500;
        int layoutControls = 0;
        for (CRawModuleLayoutControlHeadline* headline : panel->m_Headlines)
            if (headline->m_ControlIds.size() == 1 && headline->m_ControlIds[0] == softDetail) {
                EXPECT_EQ(headline->m_bActive, large) << c.width;
                EXPECT_EQ(headline->isHidden(), !large) << c.width;
                ++layoutControls;
            }
        for (CRawModuleLayoutControlSeperator* separator : panel->m_Seperators)
            if (separator->m_ControlIds.size() == 1 && separator->m_ControlIds[0] == softDetail) {
                EXPECT_EQ(separator->m_bActive, large) << c.width;
                ++layoutControls;
            }
        // Exactly one headline and one separator lead only to that slider.
        EXPECT_EQ(layoutControls, 2);
        // Destroys the window before the next case, so OpenPanel builds a fresh one for the new
        // image.
        m_window.reset();
    }
}

TEST_F(RawControlsPanel, GroupsHoldWhatTheirLayoutsName)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel(false);
    const CRawModuleGroupData* data = m_window->m_pGroupData;
    // Counts of each control kind built for the 600x500 image.
    EXPECT_EQ(panel->m_Sliders.size(), 77);
    EXPECT_EQ(panel->m_SpinBoxes.size(), 3);
    EXPECT_EQ(panel->m_CheckBoxes.size(), 2);
    EXPECT_EQ(panel->m_CustomControls.size(), 3);
    for (int group = 0; group < 11; ++group) {
        std::vector<int> expected;
        for (int i = 0; i < data->LayoutCount(group); ++i) {
            // Items 84..96 and 98..105 appear in layouts but get no control, so they are left out
            // of the expected sequence. The built order must match the layout order exactly.
            const int id = data->LayoutItem(group, i).id;
            // Colour filters and FX have no controls.
            if (!((id >= 98 && id <= 105) || (id >= 84 && id <= 96)))
                expected.push_back(id);
        }
        // A group's m_ControlIds hold control ids, not items; ItemOf translates each back to its
        // item.
        std::vector<int> built;
        for (int id : panel->m_Groups[group]->m_ControlIds)
            built.push_back(ItemOf(panel, id));
        EXPECT_EQ(built, expected) << group;
        // Every group except 10 has a defaults button and a preset box.
        EXPECT_EQ(DefaultsButton(panel, group) != nullptr, group != 10) << group;
        EXPECT_EQ(PresetBox(panel, group) != nullptr, group != 10) << group;
    }
    const std::vector<int> five{107};
    std::vector<int> nine;
    for (int id : panel->m_Groups[9]->m_ControlIds)
        nine.push_back(ItemOf(panel, id));
    // Group 9 holds six layout controls: three with item 108 (the item of a default headline
    // descriptor) and three with item 107.
    EXPECT_EQ(std::count(nine.begin(), nine.end(), 108), 3);
    EXPECT_EQ(std::count(nine.begin(), nine.end(), 107), 3);
    EXPECT_EQ(nine.size(), 6u);
    EXPECT_EQ(panel->m_Groups[10]->m_ControlIds.size(), 1);
    // Group 10 holds a single control, for item 97.
    EXPECT_EQ(ItemOf(panel, panel->m_Groups[10]->m_ControlIds[0]), 97);
    // The pickers hold the controls of items 1 to 3 and 71, which no layout names.
    for (int item : {1, 2, 3, 71})
        EXPECT_NE(panel->FindControl(item), nullptr) << item;
    // Controls held by the pickers still belong to a group: 71 to group 8 and 2 to group 0.
    EXPECT_EQ(panel->FindControl(71)->m_iGroup, 8);
    EXPECT_EQ(panel->FindControl(2)->m_iGroup, 0);

    // The panel's width is fixed by screen width: 420 below 2560, 470 from 2560 and 520 at 3840,
    // with minimum and maximum equal to it.
    struct Width
    {
        int screen;
        int width;
    } widths[] = {{1920, 420}, {2559, 420}, {2560, 470}, {3840, 520}};
    for (const Width& w : widths) {
        // The old window goes first, so the panel built after the width change is sized for the
        // new width.
        m_window.reset();
        m_screen.Set(w.screen);
        CRawModuleControls* sized = OpenPanel(false);
        EXPECT_EQ(sized->width(), w.width) << w.screen;
        EXPECT_EQ(sized->minimumWidth(), w.width) << w.screen;
        EXPECT_EQ(sized->maximumWidth(), w.width) << w.screen;
    }
}

TEST_F(RawControlsPanel, ReleasingAtTheOldPositionWritesNothing)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    const float before = Value(V::eEXPOSE_EV);
    // A press and release without movement writes nothing and emits no SigUpdate.
    DragSlider(24, 0);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Value(V::eEXPOSE_EV), before);
    // A real move there and back again to where it started writes nothing either.
    CRawModuleSlider* slider = Slider(24);
    // Recorded before the drag, so the handle can be brought back to exactly its starting point.
    const QPoint start = HandleCentre(slider->Bar());
    DragHandle(slider->Bar(), 50, 5);
    // Back at the start before the release, the released position equals the old one, so the move
    // writes nothing.
    QTest::mouseMove(slider->Bar(), start);
    QTest::mouseRelease(slider->Bar(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(Value(V::eEXPOSE_EV), before);
}

TEST_F(RawControlsPanel, SmallChangesAreNotWritten)
{
    CRawModuleControls* panel = OpenPanel(false);
    // Columns are: value id, stored value, offered value, expected return, and value stored
    // afterwards. A difference of 1e-6 is ignored while 4e-6 is written. Offered values are
    // clamped to 0..1 (1.7 → 1.0, -0.5 → 0.0). Offering 1.0 against a stored 1.4 reports no change
    // and keeps 1.4.
    struct Case
    {
        int id;
        float current;
        float value;
        bool changed;
        float stored;
    } cases[] = {{V::eEXPOSE_EV, 0.5f, 0.5f + 1.0e-6f, false, 0.5f},
                 {V::eEXPOSE_EV, 0.5f, 0.5f + 4.0e-6f, true, 0.5f + 4.0e-6f},
                 {V::eEXPOSE_EV, 1.4f, 1.0f, false, 1.4f},
                 {V::eEXPOSE_EV, 0.2f, 1.7f, true, 1.0f},
                 {V::eEXPOSE_EV, 0.2f, -0.5f, true, 0.0f}};
    for (const Case& c : cases) {
        *m_window->m_Data.ValueFloat(c.id) = c.current;
        // The stored value is set directly on the data beforehand, bypassing the controls.
        EXPECT_EQ(panel->SetValueIfChanged(c.id, c.value), c.changed) << c.current << " " << c.value;
        EXPECT_FLOAT_EQ(Value(c.id), c.stored) << c.current << " " << c.value;
    }
    // An id without a value reads as 0 and is never written.
    EXPECT_FALSE(panel->SetValueIfChanged(500, 0.0f));
    // 0.3 differs from the 0 read for id 500, so the call reports a change.
    EXPECT_TRUE(panel->SetValueIfChanged(500, 0.3f));
}

TEST_F(RawControlsPanel, CheckBoxFlagTwoCountsAsCheckedAndStoresOneOrZero)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    auto* box = dynamic_cast<CRawModuleCheckBox*>(panel->FindControl(83));
    ASSERT_NE(box, nullptr);
    *m_window->m_Data.ValueBool(V::eDISTORTION_AUTOFIT) = 2;
    // The stored flag of 2 is neither 0 nor 1, yet after UpdateControls the box shows it as
    // checked.
    panel->UpdateControls(true);
    EXPECT_TRUE(box->isChecked());
    panel->m_Groups[8]->setExpanded(true);
    QApplication::processEvents();
    panel->ensureWidgetVisible(box);
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    for (const int expected : {0, 1}) {
        // Clicks at x = 8, near the left edge. The first click unchecks and stores 0; the second
        // checks and stores 1, not the earlier 2.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        EXPECT_EQ(*m_window->m_Data.ValueBool(V::eDISTORTION_AUTOFIT), expected);
        EXPECT_EQ(box->isChecked(), expected == 1);
    }
    ASSERT_EQ(updates.count(), 2);
    // Two clicks give two SigUpdates; the second carries 7, the same flag a committed slider drag
    // sends.
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 7u);
}

TEST_F(RawControlsPanel, TwoSlidersOfOneItemWriteTheNewValueOnce)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    CRawModuleSlider* first = Slider(24);
    // A second slider of the item, later in the list.
    CRawModuleSlider* second = panel->CreateSlider(24, 3);
    ASSERT_NE(second, nullptr);
    // Set active by hand, since the panel's activation ran before this slider existed.
    second->m_bActive = true;
    // CreateSlider appended this slider to m_Sliders after the one built from the layout;
    // AddControl also places it in group 3.
    panel->m_Groups[3]->AddControl(second, second->m_iId);
    const int old = second->Value();
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    CoutCapture log;
    // Slider(24) returns the first slider of item 24, so DragSlider moves that one. The result is
    // one SigUpdate and one stored value.
    DragSlider(24, 60);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 7u);
    EXPECT_NE(first->Value(), old);
    EXPECT_FLOAT_EQ(Value(V::eEXPOSE_EV), first->ValueFraction());
    // The update that follows the edit shows the new value on both.
    EXPECT_EQ(second->Value(), first->Value());
    const std::string text = log.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') > 0, true);
    // OnControlUpdated logs its name on an edit; the check needs the line only once.
    EXPECT_NE(text.find("CRawModuleControls::OnControlUpdated\n"), std::string::npos);
}

TEST_F(RawControlsPanel, UpdateSetsTheControlsFromTheValues)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    CRawModuleSlider* slider = Slider(24);
    auto* spin = dynamic_cast<CRawModuleSpinBox*>(panel->FindControl(2));
    ASSERT_NE(spin, nullptr);
    // A value above 1 puts both controls at their maximum and one below 0 at their minimum. 0.5
    // puts each at the interpolated middle of its own range.
    struct Case
    {
        float value;
        int slider;
        int spin;
    } cases[] = {{1.3f, slider->m_Desc.iMax, spin->m_Desc.iMax},
                 {-0.2f, slider->m_Desc.iMin, spin->m_Desc.iMin},
                 {0.5f, Helper::Interpolate(slider->m_Desc.iMin, slider->m_Desc.iMax, 0.5f),
                  Helper::Interpolate(spin->m_Desc.iMin, spin->m_Desc.iMax, 0.5f)}};
    for (const Case& c : cases) {
        *m_window->m_Data.ValueFloat(V::eEXPOSE_EV) = c.value;
        *m_window->m_Data.ValueFloat(V::eWHITEBALANCE_GREEN) = c.value;
        panel->UpdateControls(true);
        EXPECT_EQ(slider->Value(), c.slider) << c.value;
        EXPECT_EQ(spin->value(), c.spin) << c.value;
    }

    // A hidden column changes no control but still forgets who changed last.
    m_window->hide();
    *m_window->m_Data.ValueFloat(V::eEXPOSE_EV) = 0.0f;
    // With the window hidden, UpdateControls leaves the shown positions alone but still clears
    // m_bChangedByControl.
    panel->m_bChangedByControl = true;
    const int shown = slider->Value();
    panel->UpdateControls(true);
    EXPECT_EQ(slider->Value(), shown);
    EXPECT_FALSE(panel->m_bChangedByControl);

    // With the flag set, exactly the modified groups are open afterwards.
    ShowAndActivate(m_window.get());
    // Starts from the defaults, so only the two values set next differ from them.
    m_window->m_Data = m_window->m_DefaultData;
    *m_window->m_Data.ValueFloat(V::eCOLORBALANCE_CR) = 0.9f;
    *m_window->m_Data.ValueFloat(V::eCOLOR_DYNAMIC) = 0.9f;
    // Group 4 is opened by hand and must be closed again, which shows that the update also closes
    // unchanged groups.
    panel->m_Groups[4]->setExpanded(true);
    // The update clears the flag, so opening the changed groups happens only on this call.
    panel->m_bOpenChangedGroups = true;
    panel->UpdateControls(true);
    EXPECT_FALSE(panel->m_bOpenChangedGroups);
    // Only groups 2 and 6, where the two changed values live, end up open.
    for (int group = 0; group < 11; ++group)
        EXPECT_EQ(panel->m_Groups[group]->IsOpened(), group == 2 || group == 6) << group;
}

TEST_F(RawControlsPanel, GroupDefaultsAskThenResetOnlyThatGroup)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    *m_window->m_Data.ValueFloat(V::eEXPOSE_EV) = 0.8f;
    *m_window->m_Data.ValueFloat(V::eEXPOSE_CONTRAST) = 0.1f;
    *m_window->m_Data.ValueFloat(V::eDETAIL_CLARITY) = 0.9f;
    // DETAIL_CLARITY lies outside group 3 and must survive that group's reset.
    panel->UpdateControls(true);
    panel->m_Groups[3]->setExpanded(true);
    QApplication::processEvents();
    GUI::CPushButton* button = DefaultsButton(panel, 3);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    panel->ensureWidgetVisible(button);
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    // A snapshot that proves the declined dialog leaves every value untouched.
    const SRawModuleData before = m_window->m_Data;

    DialogRecorder dialogs;
    // The recorder answers the next confirmation with No. The click must ask exactly once, in
    // German, and change nothing.
    dialogs.QueueAccept(false);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Bereich zurücksetzen");
    EXPECT_EQ(dialogs.requests[0].text, "Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?");
    EXPECT_TRUE(m_window->m_Data.IsEqual(before));
    EXPECT_EQ(updates.count(), 0);

    // Accepted this time: group 3's EV and contrast return to the window's defaults, while clarity
    // keeps 0.9.
    dialogs.QueueAccept(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 7u);
    EXPECT_EQ(Value(V::eEXPOSE_EV), *m_window->m_DefaultData.ValueFloat(V::eEXPOSE_EV));
    EXPECT_EQ(Value(V::eEXPOSE_CONTRAST), *m_window->m_DefaultData.ValueFloat(V::eEXPOSE_CONTRAST));
    EXPECT_FLOAT_EQ(Value(V::eDETAIL_CLARITY), 0.9f);
    // The slider shows the default and a double click returns there.
    EXPECT_TRUE(Slider(24)->IsAtNeutral());
    // Group 3 is no longer marked changed and its defaults button is disabled, while group 4 stays
    // changed because of clarity.
    EXPECT_FALSE(panel->m_Groups[3]->isChanged());
    EXPECT_TRUE(panel->m_Groups[4]->isChanged());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(RawControlsPanel, SetGroupDataWithEqualRecordsStillSetsTheResetValues)
{
    CRawModuleControls* panel = OpenPanel(false);
    *m_window->m_Data.ValueFloat(V::eEXPOSE_EV) = 0.7f;
    const SRawModuleData same = m_window->m_Data;
    CoutCapture log;
    // Equal records return false, yet the log shows group 3 was processed and the slider's reset
    // value becomes the position of 0.7 in its range.
    EXPECT_FALSE(panel->SetGroupData(3, m_window->m_Data, same, true));
    CRawModuleSlider* slider = Slider(24);
    EXPECT_EQ(slider->Bar()->DefaultValue(), Helper::Interpolate(slider->m_Desc.iMin, slider->m_Desc.iMax, 0.7f));
    EXPECT_EQ(log.Text(), "CRawModuleControls::SetGroupData -> Group: 3\n");
    // A group outside 0..10 copies nothing and sets nothing.
    SRawModuleData other = m_window->m_DefaultData;
    // Group 11 lies outside 0..10: the call returns false and EV keeps 0.7, although other holds
    // the default.
    EXPECT_FALSE(panel->SetGroupData(11, m_window->m_Data, other, true));
    EXPECT_FLOAT_EQ(Value(V::eEXPOSE_EV), 0.7f);
    // Only the group's own controls are copied.
    EXPECT_TRUE(panel->SetGroupData(4, m_window->m_Data, other, false));
    // Group 4 differs from the defaults, so the call returns true, but EV belongs to group 3 and
    // is left alone.
    EXPECT_FLOAT_EQ(Value(V::eEXPOSE_EV), 0.7f);
}

TEST_F(RawGroupPresets, OneSliderChangeMarksItsGroupAndShowsUser)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    // Drags item 24's slider in group 3 by 60 pixels and releases it: one user edit.
    DragSlider(24, 60);

    // Only groups 0..9, since group 10 has no box or button. Exactly group 3 is marked changed,
    // enables its defaults button and shows "User". Every box has two entries and the no-presets
    // tooltip.
    for (int group = 0; group < 10; ++group) {
        const bool changed = group == 3;
        EXPECT_EQ(panel->m_Groups[group]->isChanged(), changed) << group;
        EXPECT_EQ(DefaultsButton(panel, group)->isEnabled(), changed) << group;
        GUI::CComboBox* box = PresetBox(panel, group);
        EXPECT_EQ(box->currentText(), changed ? "User" : "Defaults") << group;
        EXPECT_EQ(box->toolTip(), "<H4><p>tooltip Raw Adjust Window No Presets Available</p></H4><p></p>");
        EXPECT_EQ(box->count(), 2);
    }
    // The group's preset index now records the user state.
    EXPECT_EQ(panel->m_GroupPresetIndex[3], int(CRawModuleGroupData::eUSER));

    // Picking an entry changes no value and asks nothing.
    DialogRecorder dialogs;
    const SRawModuleData before = m_window->m_Data;
    for (int group : {3, 4}) {
        GUI::CComboBox* box = PresetBox(panel, group);
        // Switches each box to its other entry; neither switch alters a value or opens a dialog.
        box->setCurrentIndex(1 - box->currentIndex());
        EXPECT_TRUE(m_window->m_Data.IsEqual(before)) << group;
    }
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(RawGroupPresets, DecliningTheOverwriteKeepsTheValuesAndTheBox)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    // A test preset of the exposure group.
    CRawModuleGroupData::SGroupPreset preset;
    // Starts from the defaults with only EV changed, so accepting the preset shows that EV
    // arrives.
    preset.data = m_window->m_DefaultData;
    *preset.data.ValueFloat(V::eEXPOSE_EV) = 0.25f;
    preset.name = "Dunkel";
    // Appended as the group's only preset, at index 0, which matches the id given to the box entry
    // below.
    m_window->m_pGroupData->Presets(3).append(preset);
    GUI::CComboBox* box = PresetBox(panel, 3);
    // The box now holds its two entries, then "Dunkel" at index 2 and "Leer" at index 3.
    box->addItem(preset.name, CRawModuleGroupData::PresetVariant(CRawModuleGroupData::EGroupPreset(0)));
    // An entry whose preset id has no preset.
    box->addItem("Leer", CRawModuleGroupData::PresetVariant(CRawModuleGroupData::EGroupPreset(5)));

    // The edit puts group 3 into the user state, so picking a preset asks before overwriting.
    DragSlider(24, 60);
    ASSERT_EQ(box->currentText(), "User");
    const SRawModuleData edited = m_window->m_Data;
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);

    DialogRecorder dialogs;
    dialogs.QueueAccept(false);
    // Declined: the values stay as edited and the box returns to "User". A SigUpdate carrying 4
    // still arrives.
    box->setCurrentIndex(2);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Bereich Eigene Einstellungen überschreiben");
    EXPECT_EQ(dialogs.requests[0].text, "Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?");
    EXPECT_TRUE(m_window->m_Data.IsEqual(edited));
    EXPECT_EQ(box->currentText(), "User");
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);

    // An entry without a preset changes nothing and asks nothing.
    updates.clear();
    // Preset id 5 has no entry in the group's presets, so nothing is asked, written or emitted.
    box->setCurrentIndex(3);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(m_window->m_Data.IsEqual(edited));
    EXPECT_EQ(updates.count(), 0);

    // Accepted: the preset's values of the group's controls arrive.
    box->setCurrentIndex(1);
    // Index 1 was selected just before, so selecting 2 again is a real index change; that earlier
    // step asked nothing, as the dialog count of 2 below shows.
    dialogs.QueueAccept(true);
    box->setCurrentIndex(2);
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_FLOAT_EQ(Value(V::eEXPOSE_EV), 0.25f);
    EXPECT_EQ(box->currentText(), "Dunkel");
    // The preset index now points at the preset's position in Presets(3).
    EXPECT_EQ(panel->m_GroupPresetIndex[3], 0);
}

TEST_F(RawControlsPanel, OneCategoryShowsOnlyItsGroupAndAllGroupsComeBack)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    // Group 1 is opened by hand and clarity is changed in group 4, to check which group is open
    // after returning to all groups.
    panel->m_Groups[1]->setExpanded(true);
    *m_window->m_Data.ValueFloat(V::eDETAIL_CLARITY) = 0.9f;
    panel->UpdateControls(true);

    // Selecting a category shows only that group, opened, not collapsible and without its arrow,
    // and hides every spacer.
    panel->OnGroupSelected(3);
    for (int group = 0; group < 11; ++group) {
        EXPECT_EQ(panel->m_Groups[group]->isVisible(), group == 3) << group;
        EXPECT_FALSE(panel->m_GroupSpacers[group]->isVisible()) << group;
    }
    EXPECT_TRUE(panel->m_Groups[3]->IsOpened());
    EXPECT_FALSE(panel->m_Groups[3]->isCollapsible());
    EXPECT_TRUE(panel->m_Groups[3]->arrowLabel()->isHidden());
    EXPECT_TRUE(Slider(24)->isVisible());

    // -1 returns to all groups. Active groups are visible and collapsible with arrows again, 5 and
    // 9 stay hidden, and only the changed group 4 is open, so group 1 is closed.
    panel->OnGroupSelected(-1);
    for (int group = 0; group < 11; ++group) {
        const bool active = group != 5 && group != 9;
        EXPECT_EQ(panel->m_Groups[group]->isVisible(), active) << group;
        if (!active)
            continue;
        EXPECT_TRUE(panel->m_Groups[group]->isCollapsible()) << group;
        EXPECT_FALSE(panel->m_Groups[group]->arrowLabel()->isHidden()) << group;
        // Exactly the changed group is open.
        EXPECT_EQ(panel->m_Groups[group]->IsOpened(), group == 4) << group;
    }
    EXPECT_FALSE(panel->m_bOpenChangedGroups);
}

TEST_F(RawControlsPanel, EscapeEndsPickingOnlyWhilePicking)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    QSignalSpy colour(panel, &CRawModuleControls::SigPickColor);
    QSignalSpy rotate(panel, &CRawModuleControls::SigPickRotate);
    QSignalSpy setColour(panel, &CRawModuleControls::SigSetColor);
    QSignalSpy setRotate(panel, &CRawModuleControls::SigSetRotate);
    // The Escape shortcut stays disabled until picking starts.
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());

    panel->OnPickColor(true);
    EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    // Escape while picking a colour yields SigPickColor(false) after the true; the rotate picker
    // gets nothing.
    ASSERT_EQ(colour.count(), 2);
    EXPECT_TRUE(colour.at(0).at(0).toBool());
    EXPECT_FALSE(colour.at(1).at(0).toBool());
    EXPECT_EQ(rotate.count(), 0);
    // The image view reports the end of picking back.
    panel->OnPickColor(false);
    // Reporting the end of picking disables the shortcut again.
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());

    panel->OnPickRotate(true);
    // Escape while rotating yields SigPickRotate(false); the colour count also reaching 3 is part
    // of this sequence's expectations.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    ASSERT_EQ(rotate.count(), 2);
    EXPECT_FALSE(rotate.at(1).at(0).toBool());
    EXPECT_EQ(colour.count(), 3);
    panel->OnPickRotate(false);

    // Not picking: Escape reaches no picker.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    // With no picking under way, Escape changes neither count.
    EXPECT_EQ(colour.count(), 3);
    EXPECT_EQ(rotate.count(), 3);

    // The picked colour and angle pass through to the pickers.
    panel->OnSetColor(QColor(10, 20, 30));
    // Each pass-through call emits exactly one signal carrying the same colour or angle.
    panel->OnSetRotate(-42);
    ASSERT_EQ(setColour.count(), 1);
    EXPECT_EQ(setColour.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
    ASSERT_EQ(setRotate.count(), 1);
    EXPECT_EQ(setRotate.at(0).at(0).toInt(), -42);
}

TEST_F(RawControlsPanel, TheGridIsShownWithItsOpenGroupOrCategory)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    auto* grid = dynamic_cast<CRawModuleGridControl*>(panel->FindControl(68));
    ASSERT_NE(grid, nullptr);
    // Columns are: grid enabled, selected category, group 8 open, expected IsGridShown. The grid
    // shows only when enabled and either no category is selected with group 8 open, or category 8
    // is selected. Another category hides it even while group 8 is open.
    struct Case
    {
        bool enabled;
        int selected;
        bool open;
        bool shown;
    } cases[] = {{false, -1, true, false}, {true, -1, true, true}, {true, -1, false, false},
                 {true, 8, false, true},   {true, 3, true, false}};
    for (const Case& c : cases) {
        grid->m_bEnabled = c.enabled;
        panel->m_iSelectedGroup = c.selected;
        panel->m_Groups[8]->setExpanded(c.open);
        EXPECT_EQ(panel->IsGridShown(), c.shown) << c.enabled << c.selected << c.open;
    }

    // Opening the group redraws the grid once its state differs from the drawn one.
    panel->m_iSelectedGroup = -1;
    grid->m_bEnabled = true;
    panel->m_Groups[8]->setExpanded(false);
    QSignalSpy updates(panel, &CRawModuleControls::SigUpdate);
    CoutCapture log;
    // Clicking the header opens group 8. Because the grid's drawn state differs, one SigUpdate
    // carrying 0 requests a redraw and the log says so.
    QTest::mouseClick(panel->m_Groups[8]->header(), Qt::LeftButton);
    EXPECT_TRUE(panel->m_Groups[8]->IsOpened());
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    EXPECT_NE(log.Text().find("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n"), std::string::npos);
    // Once the grid counts as drawn, a further OnCollapseGroup emits nothing.
    m_window->m_bGridDrawn = true;
    panel->OnCollapseGroup();
    EXPECT_EQ(updates.count(), 1);
}
