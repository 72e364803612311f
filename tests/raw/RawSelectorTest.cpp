// The category bar above the RAW panel and the bar with "Anwenden" and
// "Schließen" below it, inside the window, driven by clicks.
#include "RawControlsFixture.h"

#include "raw/CRawModuleGroupData.h"
#include "raw/CRawModuleLowerControls.h"
#include "raw/CRawModuleSelector.h"

#include "toolkit/GUI_PushButton.h"

#include <QSignalSpy>

#include <string>

namespace {
// Fixture on top of the RAW controls window that finds selector buttons by their group number.
class RawSelector : public RawControlsFixture
{
protected:
    // Searches by group rather than by position because the table order does not follow group
    // numbers; returns nullptr when no button has that group.
    CRawModuleGroupButton* Button(int group) const
    {
        for (CRawModuleGroupButton* button : m_window->m_pSelector->m_Buttons)
            if (button->m_iGroup == group)
                return button;
        return nullptr;
    }
};
} // namespace

TEST_F(RawSelector, ButtonsFollowTheCategoryTableAndInactiveGroupsAreHidden)
{
    LoadSeries(600, 500);
    OpenPanel();
    CRawModuleSelector* selector = m_window->m_pSelector;
    // The spy is attached before SelectAll so that its emission is counted.
    QSignalSpy selected(selector, &CRawModuleSelector::SigGroupSelected);
    CoutCapture log;
    // SelectAll emits -1 and logs one line for each disabled selector; groups 5 and 9 are
    // disabled, group 3 is not.
    selector->SelectAll();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), -1);
    EXPECT_NE(log.Text().find("CRawModuleSelector::EnableSelectors() -> Disable selector: 5\n"), std::string::npos);
    EXPECT_NE(log.Text().find("CRawModuleSelector::EnableSelectors() -> Disable selector: 9\n"), std::string::npos);
    EXPECT_EQ(log.Text().find("Disable selector: 3\n"), std::string::npos);

    // Pairs each button position with its group and icon; the icon numbers do not follow group
    // order, for example group 5 uses Cat11 and group 10 uses Cat09.
    struct Row
    {
        int group;
        const char* icon;
    } rows[] = {{-1, "Raw_Cat00_All"},          {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
                {2, "Raw_Cat03_ColorBalance"},  {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
                {5, "Raw_Cat11_Colorfilter"},   {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
                {8, "Raw_Cat08_Verzeichnung"},  {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"}};
    // Every group has a layout, so every position has its button, in table order.
    ASSERT_EQ(selector->m_Buttons.size(), 12);
    for (int position = 0; position < 12; ++position) {
        const Row& row = rows[position];
        CRawModuleGroupButton* button = selector->m_Buttons[position];
        EXPECT_EQ(button->m_iGroup, row.group) << position;
        EXPECT_EQ(button->icon().name(), row.icon) << position;
        EXPECT_FALSE(button->icon().isNull()) << position;
        // The tooltip text is built from GroupName, or from the fixed "All" text for the button of
        // group -1.
        const QString text = row.group == -1 ? QString("tooltip Raw Adjust Window Category Selector All")
                                             : "tooltip Raw Adjust Window Category Selector " +
                                                   CRawModuleGroupData::GroupName(row.group);
        EXPECT_EQ(button->toolTip(), "<H4><p>" + text + "</p></H4><p></p>") << position;
        EXPECT_EQ(button->size(), QSize(22, 22)) << position;
        EXPECT_TRUE(button->isCheckable()) << position;
        // A button is hidden exactly when its group was disabled, 5 or 9.
        EXPECT_EQ(button->isHidden(), row.group == 5 || row.group == 9) << position;
    }
    EXPECT_TRUE(Button(-1)->isChecked());
    // The all-groups button sits left, the categories are pushed to the right.
    EXPECT_LT(Button(-1)->x(), Button(0)->x());
    // The gap exceeds two button widths of 22 px, so more than 44 px lie between the two buttons.
    EXPECT_GT(Button(0)->x() - Button(-1)->x(), 2 * 22);
    EXPECT_EQ(selector->width(), 420);

    // Colour filter and FX hold no control: their lines come at every opening.
    m_window->m_pControls->Reset();
    log.Clear();
    selector->SelectAll();
    EXPECT_NE(log.Text().find("CRawModuleSelector::EnableSelectors() -> Disable selector: 5\n"), std::string::npos);
    EXPECT_TRUE(Button(9)->isHidden());
}

TEST_F(RawSelector, ChoosingACategoryShowsItAndTheCheckedButtonChoosesAgain)
{
    LoadSeries(600, 500);
    CRawModuleControls* panel = OpenPanel();
    CRawModuleSelector* selector = m_window->m_pSelector;
    selector->SelectAll();
    // The spy starts after the first SelectAll so only the clicks below are counted.
    QSignalSpy selected(selector, &CRawModuleSelector::SigGroupSelected);

    QTest::mouseClick(Button(3), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 3);
    EXPECT_TRUE(Button(3)->isChecked());
    EXPECT_FALSE(Button(-1)->isChecked());
    // The panel shows that group alone.
    EXPECT_EQ(panel->m_iSelectedGroup, 3);
    for (int group = 0; group < 11; ++group)
        EXPECT_EQ(panel->m_Groups[group]->isVisible(), group == 3) << group;

    // Clicking the checked button again emits the group again and keeps it checked rather than
    // toggling it off.
    QTest::mouseClick(Button(3), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 3);
    EXPECT_TRUE(Button(3)->isChecked());

    // The all-groups button emits -1, and the panel shows the groups again.
    QTest::mouseClick(Button(-1), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 3);
    EXPECT_EQ(selected.at(2).at(0).toInt(), -1);
    EXPECT_EQ(panel->m_iSelectedGroup, -1);
    EXPECT_TRUE(panel->m_Groups[0]->isVisible());
}

TEST_F(RawSelector, AChangedGroupFramesItsButtonAfterTheNextUpdate)
{
    LoadSeries(600, 500);
    OpenPanel();
    // An update while every value still sits at its defaults leaves every button without a style
    // sheet.
    m_window->OnUpdate(4);
    for (CRawModuleGroupButton* button : m_window->m_pSelector->m_Buttons)
        EXPECT_TRUE(button->styleSheet().isEmpty()) << button->m_iGroup;

    // The frame takes the button's colour.
    for (CRawModuleGroupButton* button : m_window->m_pSelector->m_Buttons)
        button->SetColor(QColor(0x12, 0x34, 0x56));
    // Dragging this slider changes a value of group 4, so only group 4's button gets a frame, in
    // the colour set above.
    DragSlider(37, 60);
    const QString frame = "QPushButton { border: 2px solid #123456; }";
    for (CRawModuleGroupButton* button : m_window->m_pSelector->m_Buttons)
        EXPECT_EQ(button->styleSheet().toStdString(), (button->m_iGroup == 4 ? frame : QString()).toStdString())
            << button->m_iGroup;

    // Back at the group's defaults the frame goes.
    m_window->m_pControls->SetGroupDefaults(4);
    // After group 4 returns to its defaults, the next update removes the frame.
    m_window->OnUpdate(4);
    EXPECT_TRUE(Button(4)->styleSheet().isEmpty());
}

TEST_F(RawSelector, TheLowerButtonsHaveTheirSizesAndCloseTheWindow)
{
    // Per screen width, the expected size of both lower buttons and the bar width; 1920 gives 152
    // x 34 and a 420 px bar.
    struct Size
    {
        int screen;
        QSize button;
        int bar;
    } sizes[] = {{1920, {152, 34}, 420}, {2560, {164, 37}, 470}, {3840, {190, 43}, 520}};
    for (const Size& s : sizes) {
        // The window is destroyed and the content reset before each width so sizes are computed
        // fresh for that screen.
        m_window.reset();
        ResetRawModuleContent();
        m_screen.Set(s.screen);
        OpenPanel(false);
        const CRawModuleLowerControls* lower = m_window->m_pLowerControls;
        EXPECT_EQ(lower->m_pApplyButton->size(), s.button) << s.screen;
        EXPECT_EQ(lower->m_pCloseButton->size(), s.button) << s.screen;
        EXPECT_EQ(lower->width(), s.bar) << s.screen;
        // The category bar takes the same width as the lower bar.
        EXPECT_EQ(m_window->m_pSelector->width(), s.bar) << s.screen;
        EXPECT_EQ(lower->m_pApplyButton->text(), "Anwenden");
        EXPECT_EQ(lower->m_pCloseButton->text(), "Schließen");
        EXPECT_EQ(lower->m_pCloseButton->toolTip(), "<H4><p>tooltip Raw Adjust Window Schließen</p></H4><p></p>");
    }

    m_window.reset();
    ResetRawModuleContent();
    m_screen.Set(1920);
    LoadSeries(600, 500);
    OpenPanel();
    CRawModuleLowerControls* lower = m_window->m_pLowerControls;
    // Showing the bar gave "Anwenden" the toolkit's button style; "Schließen" keeps the plain one.
    EXPECT_FALSE(lower->m_pApplyButton->styleSheet().isEmpty());
    EXPECT_TRUE(lower->m_pCloseButton->styleSheet().isEmpty());
    // "Anwenden" is enabled while the values differ from the defaults.
    m_window->OnUpdate(4);
    EXPECT_FALSE(lower->m_pApplyButton->isEnabled());
    DragSlider(24, 60);
    EXPECT_TRUE(lower->m_pApplyButton->isEnabled());

    // Apply must finish the dialog as Accepted and Close as Rejected; both hide the window.
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    QTest::mouseClick(lower->m_pApplyButton, Qt::LeftButton);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_FALSE(m_window->isVisible());

    // The window is shown again because Apply hid it, and Close is clicked on the shown window.
    ShowAndActivate(m_window.get());
    QTest::mouseClick(lower->m_pCloseButton, Qt::LeftButton);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(1).at(0).toInt(), int(QDialog::Rejected));
    EXPECT_FALSE(m_window->isVisible());
}
