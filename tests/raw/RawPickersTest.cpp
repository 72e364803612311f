// The compound controls of the RAW panel: the white-balance colour row, the
// rotation row and the grid row, driven by clicks, drags and keys inside the
// window, and their exchange with the image view through the panel.
#include "RawControlsFixture.h"

#include "raw/CRawModuleColorPicker.h"
#include "raw/CRawModuleGridControl.h"
#include "raw/CRawModuleRotatePicker.h"

#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_PushButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>

#include <string>

namespace {
using V = SRawModuleData;

// Helpers that open the panel on a loaded series and fetch the three compound controls and the
// colour boxes by item number. Each lookup uses dynamic_cast, so a missing control or one of
// another type comes back as nullptr, and the tests assert on that before using it.
class RawPickers : public RawControlsFixture
{
protected:
    // The series is loaded before the panel opens, and the panel is returned so tests can spy on
    // its signals.
    CRawModuleControls* Open()
    {
        LoadSeries(600, 500);
        return OpenPanel();
    }
    // The group of the control opened and scrolled into view, so clicks reach it.
    void Reveal(QWidget* control, int group)
    {
        CRawModuleControls* panel = m_window->m_pControls;
        panel->m_Groups[group]->setExpanded(true);
        // Events run after the expand so the group's layout is settled before ensureWidgetVisible
        // works out the scroll position.
        QApplication::processEvents();
        panel->ensureWidgetVisible(control);
        // The second round lets the scroll take effect before QTest sends clicks at the widget's
        // local coordinates.
        QApplication::processEvents();
    }
    CRawModuleColorPicker* ColorPicker() const
    {
        return dynamic_cast<CRawModuleColorPicker*>(m_window->m_pControls->FindControl(4));
    }
    CRawModuleRotatePicker* RotatePicker() const
    {
        return dynamic_cast<CRawModuleRotatePicker*>(m_window->m_pControls->FindControl(72));
    }
    CRawModuleGridControl* Grid() const
    {
        return dynamic_cast<CRawModuleGridControl*>(m_window->m_pControls->FindControl(68));
    }
    CRawModuleSpinBox* Channel(int item) const
    {
        return dynamic_cast<CRawModuleSpinBox*>(m_window->m_pControls->FindControl(item));
    }
    // The boxes for items 1, 2 and 3 are read as red, green and blue, each expected in 0..255.
    QColor BoxColour() const { return QColor(Channel(1)->value(), Channel(2)->value(), Channel(3)->value()); }
    QColor SwatchColour() const
    {
        // Reads pixel (1,1) of the swatch pixmap, which lies inside the 4x4 pixmap checked in the
        // first test.
        return ColorPicker()->m_pSwatch->pixmap().toImage().pixelColor(1, 1);
    }
};

// Turns each recorded emission into its first argument as a bool, in emission order, so a sequence
// of toggles compares with one vector.
std::vector<bool> States(const QSignalSpy& spy)
{
    std::vector<bool> states;
    for (const QList<QVariant>& call : spy)
        states.push_back(call.at(0).toBool());
    return states;
}
} // namespace

TEST_F(RawPickers, TheColourRowHoldsThePanelsSpinBoxesAndABlackSwatch)
{
    CRawModuleControls* panel = Open();
    CRawModuleColorPicker* picker = ColorPicker();
    ASSERT_NE(picker, nullptr);
    // The three boxes are the panel's own spin-box controls, in the row.
    ASSERT_EQ(panel->m_SpinBoxes.size(), 3);
    // Each box must sit inside the picker row and belong to group 0. The item number goes into the
    // failure message to show which box failed.
    for (int item : {1, 2, 3}) {
        ASSERT_NE(Channel(item), nullptr) << item;
        EXPECT_EQ(Channel(item)->parentWidget(), picker) << item;
        EXPECT_EQ(Channel(item)->m_iGroup, 0) << item;
    }
    // The pipette is a toggle that starts unchecked.
    EXPECT_TRUE(picker->m_pPickButton->isCheckable());
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(picker->m_pPickButton->icon().name(), "Pipette");
    EXPECT_EQ(picker->m_pResetButton->icon().name(), "Reset");
    // Every icon of the three rows is in the theme.
    for (const QIcon& icon : {picker->m_pPickButton->icon(), picker->m_pResetButton->icon(),
                              RotatePicker()->m_pPickButton->icon(), RotatePicker()->m_pCircleButton->icon(),
                              Grid()->m_pGridButton->icon()})
        EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << icon.name().toStdString();
    // The tooltip is compared as the full HTML string, wrapper tags and empty trailing paragraph
    // included.
    EXPECT_EQ(picker->m_pPickButton->toolTip(),
              "<H4><p>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</p></H4><p></p>");
    // The label is 20x20 while the pixmap it was drawn from is 4x4.
    EXPECT_EQ(picker->m_pSwatch->size(), QSize(20, 20));
    EXPECT_EQ(picker->m_pSwatchPixmap.size(), QSize(4, 4));
    // The boxes start at 255 each: after the first update the swatch is white.
    EXPECT_EQ(picker->m_Color, QColor(255, 255, 255));
    EXPECT_EQ(SwatchColour(), QColor(255, 255, 255));
    // Once the opening made the values the reset values, there is nothing to reset.
    panel->SetResetValuesFromData();
    // After the current values become the reset values, an update recomputes the reset button
    // against them. Because they are equal, the button is disabled.
    m_window->OnUpdate(4);
    EXPECT_FALSE(picker->m_pResetButton->isEnabled());
    // Focus moves from the reset button to the pipette.
    EXPECT_EQ(picker->m_pResetButton->nextInFocusChain(), picker->m_pPickButton);
}

TEST_F(RawPickers, ThePipettePassesAUserToggleOnOnceAndFollowsTheViewSilently)
{
    CRawModuleControls* panel = Open();
    DetachWindowView();
    CRawModuleColorPicker* picker = ColorPicker();
    ASSERT_NE(picker, nullptr);
    Reveal(picker, 0);
    // One spy on the picker's own signal and one on the panel's forwarded signal, to tell user
    // toggles apart from changes made by the view.
    QSignalSpy fromPicker(picker, &CRawModuleColorPicker::SigPickColor);
    QSignalSpy toView(panel, &CRawModuleControls::SigPickColor);

    // A real click checks the button, emits true once on both signals and enables the abort
    // shortcut.
    QTest::mouseClick(picker->m_pPickButton, Qt::LeftButton);
    EXPECT_TRUE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(States(fromPicker), std::vector<bool>{true});
    EXPECT_EQ(States(toView), std::vector<bool>{true});
    EXPECT_TRUE(panel->m_pAbortShortcut->isEnabled());

    // The view ends the picking: the button only moves.
    panel->OnPickColor(false);
    // An uncheck that comes from the view emits nothing from the picker, so its count stays 1.
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(fromPicker.count(), 1);

    // Started again and unchecked by hand: one false.
    QTest::mouseClick(picker->m_pPickButton, Qt::LeftButton);
    // The pair of clicks adds true and then false, which gives {true, true, false}. Ending the
    // pick disables the shortcut.
    QTest::mouseClick(picker->m_pPickButton, Qt::LeftButton);
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(States(fromPicker), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(panel->m_pAbortShortcut->isEnabled());

    // Escape while picking ends it through the panel and unchecks the pipette.
    QTest::mouseClick(picker->m_pPickButton, Qt::LeftButton);
    // The count is taken first so the effect of Escape is measured as a difference.
    const int before = toView.count();
    // Escape goes to the window, not to the button. The panel tells the view false and unchecks
    // the pipette.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    ASSERT_EQ(toView.count(), before + 1);
    EXPECT_FALSE(toView.last().at(0).toBool());
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    // Four emissions means the three earlier ones plus the latest click's true, so the uncheck
    // caused by Escape emitted nothing from the picker.
    EXPECT_EQ(fromPicker.count(), 4);
    panel->OnPickColor(false);

    // Escape without picking reaches no picker.
    const int idle = toView.count();
    // With picking over, the shortcut is disabled and Escape produces no signal.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_EQ(toView.count(), idle);
    EXPECT_EQ(fromPicker.count(), 4);
}

TEST_F(RawPickers, APickedColourSetsTheBoxesSilentlyAndTheSameColourChangesNothing)
{
    CRawModuleControls* panel = Open();
    CRawModuleColorPicker* picker = ColorPicker();
    ASSERT_NE(picker, nullptr);
    QSignalSpy controlUpdates(picker, &CRawModuleColorPicker::SigControlUpdate);
    QSignalSpy panelUpdates(panel, &CRawModuleControls::SigUpdate);
    // A spy on the green box shows that a picked colour reaches the boxes without their value
    // signals.
    QSignalSpy boxSignals(Channel(2), &GUI::CSpinBoxExt::SigValueChanged);

    // As the image view delivers it.
    panel->OnSetColor(QColor(200, 100, 51));
    EXPECT_EQ(BoxColour(), QColor(200, 100, 51));
    EXPECT_EQ(boxSignals.count(), 0);
    // One control update, forwarded once by the panel with code 7.
    EXPECT_EQ(controlUpdates.count(), 1);
    ASSERT_EQ(panelUpdates.count(), 1);
    EXPECT_EQ(panelUpdates.at(0).at(0).toUInt(), 7u);
    // Each channel is stored divided by 255: red 200 becomes about 0.784 and blue 51 becomes 0.2.
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(V::eWHITEBALANCE_RED), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(V::eWHITEBALANCE_BLUE), 51.0f / 255.0f);
    // The update that followed shows the colour and offers the reset.
    EXPECT_EQ(SwatchColour(), QColor(200, 100, 51));
    EXPECT_TRUE(picker->m_pResetButton->isEnabled());

    // A copy of the data, to show that repeating the same colour stores nothing.
    const SRawModuleData before = m_window->m_Data;
    // The same colour again still makes the picker report an update (count 2), but the panel emits
    // nothing new and the data stays equal.
    panel->OnSetColor(QColor(200, 100, 51));
    EXPECT_EQ(controlUpdates.count(), 2);
    EXPECT_EQ(panelUpdates.count(), 1);
    EXPECT_TRUE(m_window->m_Data.IsEqual(before));
}

TEST_F(RawPickers, ResetColourReturnsToTheLastAppliedProfile)
{
    CRawModuleControls* panel = Open();
    CRawModuleColorPicker* picker = ColorPicker();
    ASSERT_NE(picker, nullptr);
    // A profile with its own white balance, applied as the window applies one.
    SRawModuleData profile = m_window->m_DefaultData;
    *profile.ValueFloat(V::eWHITEBALANCE_RED) = 240.0f / 255.0f;
    *profile.ValueFloat(V::eWHITEBALANCE_GREEN) = 230.0f / 255.0f;
    *profile.ValueFloat(V::eWHITEBALANCE_BLUE) = 180.0f / 255.0f;
    // The profile is assigned as the window assigns one. The next call makes its values the reset
    // values.
    m_window->m_Data = profile;
    panel->SetResetValuesFromData();
    // The refresh shows the stored fractions times 255, giving 240, 230, 180. Because the values
    // equal the reset values, reset stays disabled.
    m_window->OnUpdate(7);
    EXPECT_EQ(BoxColour(), QColor(240, 230, 180));
    EXPECT_EQ(SwatchColour(), QColor(240, 230, 180));
    EXPECT_FALSE(picker->m_pResetButton->isEnabled());

    // The user types a new red.
    Reveal(picker, 0);
    // Typing 90 into the red box stores 90/255 and enables reset.
    TypeAndCommit(Channel(1), "90");
    EXPECT_EQ(BoxColour(), QColor(90, 230, 180));
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(V::eWHITEBALANCE_RED), 90.0f / 255.0f);
    EXPECT_TRUE(picker->m_pResetButton->isEnabled());
    EXPECT_EQ(SwatchColour(), QColor(90, 230, 180));

    // The spy is created after typing so it counts only what the reset click emits.
    QSignalSpy boxSignals(Channel(1), &GUI::CSpinBoxExt::SigValueChanged);
    // The reset writes the boxes without their value signals.
    QTest::mouseClick(picker->m_pResetButton, Qt::LeftButton);
    EXPECT_EQ(boxSignals.count(), 0);
    // The profile's colour, not the defaults' white.
    EXPECT_EQ(BoxColour(), QColor(240, 230, 180));
    EXPECT_TRUE(m_window->m_Data.IsEqual(profile));
    EXPECT_FALSE(picker->m_pResetButton->isEnabled());
    EXPECT_EQ(SwatchColour(), QColor(240, 230, 180));
}

TEST_F(RawPickers, TheRotationLineWidthFollowsThePrimaryScreen)
{
    // A screen size and the expected circle line width.
    struct Case
    {
        QSize screen;
        int width;
    } cases[] = {{{1920, 1200}, 1}, {{2560, 1440}, 3}, {{2560, 1080}, 1}, {{1921, 1081}, 3},
                 {{1920, 1440}, 1}, {{3840, 2160}, 3}, {{0, 0}, 1}};
    // The table straddles the boundary: 1921x1081 gives 3, while 1920x1440 and 2560x1080 give 1.
    // An empty size gives 1.
    for (const Case& c : cases)
        EXPECT_EQ(CRawModuleRotatePicker::CircleLineWidthForScreen(c.screen), c.width) << c.screen.width() << "x"
                                                                                        << c.screen.height();

    Open();
    CRawModuleRotatePicker* picker = RotatePicker();
    ASSERT_NE(picker, nullptr);
    // An out-of-table width of 7 proves that SetDefaults overwrites the field with the width for
    // whatever primary screen the machine has.
    picker->m_iCircleLineWidth = 7;
    picker->SetDefaults();
    EXPECT_EQ(picker->m_iCircleLineWidth,
              CRawModuleRotatePicker::CircleLineWidthForScreen(QGuiApplication::primaryScreen()->size()));
}

TEST_F(RawPickers, ThePickedAngleSetsTheRotationSliderSilently)
{
    CRawModuleControls* panel = Open();
    CRawModuleRotatePicker* picker = RotatePicker();
    ASSERT_NE(picker, nullptr);
    // The rotation slider lives inside the picker row.
    CRawModuleSlider* rotation = Slider(71);
    ASSERT_NE(rotation, nullptr);
    EXPECT_EQ(rotation->parentWidget(), picker);
    QSignalSpy sliderSignals(rotation, &GUI::CSlider::SigValueChanged);
    QSignalSpy controlUpdates(picker, &CRawModuleRotatePicker::SigControlUpdate);
    QSignalSpy panelUpdates(panel, &CRawModuleControls::SigUpdate);

    // The angle is set without the slider's signal. There is one control update and one panel
    // update with code 7. The data holds the slider value 600 normalized through the slider's own
    // descriptor.
    panel->OnSetRotate(600);
    EXPECT_EQ(rotation->Value(), 600);
    EXPECT_EQ(sliderSignals.count(), 0);
    EXPECT_EQ(controlUpdates.count(), 1);
    ASSERT_EQ(panelUpdates.count(), 1);
    EXPECT_EQ(panelUpdates.at(0).at(0).toUInt(), 7u);
    EXPECT_FLOAT_EQ(*m_window->m_Data.ValueFloat(rotation->m_Desc.eValue),
                    RawModuleNormalizedValue(rotation->m_Desc, 600));

    // The horizon button: a click starts picking once; the view's end only moves it.
    Reveal(picker, 8);
    // The picker's own signal and the panel's forwarded one, as with the colour pipette.
    QSignalSpy fromPicker(picker, &CRawModuleRotatePicker::SigPickRotate);
    QSignalSpy toView(panel, &CRawModuleControls::SigPickRotate);
    QTest::mouseClick(picker->m_pPickButton, Qt::LeftButton);
    EXPECT_EQ(States(fromPicker), std::vector<bool>{true});
    EXPECT_EQ(States(toView), std::vector<bool>{true});
    // The view ending the pick only unchecks the button; the picker's count stays at the single
    // true.
    panel->OnPickRotate(false);
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    EXPECT_EQ(fromPicker.count(), 1);
}

TEST_F(RawPickers, TheAngleCircleLogsRedrawsAndComesBackOnAtTheDefaults)
{
    CRawModuleControls* panel = Open();
    CRawModuleRotatePicker* picker = RotatePicker();
    ASSERT_NE(picker, nullptr);
    // Reset turned the circle on, the first update checked its button.
    EXPECT_TRUE(picker->m_bRotateCircle);
    EXPECT_TRUE(picker->m_pCircleButton->isChecked());

    // From here on, the panel's updates are counted for the circle toggles.
    QSignalSpy panelUpdates(panel, &CRawModuleControls::SigUpdate);
    {
        // CoutCapture collects standard output within its scope. A direct call must log a line
        // carrying its method prefix and send one update with code 4.
        CoutCapture log;
        picker->OnRotateCircle(true);
        EXPECT_NE(log.Text().find("CRawModuleRotatePicker::OnRotateCircle: "), std::string::npos);
    }
    ASSERT_EQ(panelUpdates.count(), 1);
    EXPECT_EQ(panelUpdates.at(0).at(0).toUInt(), 4u);

    // A click turns it off.
    Reveal(picker, 8);
    // The click toggles the circle off, sends a second code-4 update and leaves the button
    // unchecked.
    QTest::mouseClick(picker->m_pCircleButton, Qt::LeftButton);
    EXPECT_FALSE(picker->m_bRotateCircle);
    ASSERT_EQ(panelUpdates.count(), 2);
    EXPECT_EQ(panelUpdates.at(1).at(0).toUInt(), 4u);
    EXPECT_FALSE(picker->m_pCircleButton->isChecked());

    // SetDefaults turns the flag back on without emitting anything.
    picker->SetDefaults();
    EXPECT_TRUE(picker->m_bRotateCircle);
    CoutCapture quiet;
    // Syncing the button from the flag checks it without going through OnRotateCircle: no log line
    // and no third update.
    picker->UpdateControl();
    EXPECT_TRUE(picker->m_pCircleButton->isChecked());
    EXPECT_EQ(panelUpdates.count(), 2);
    EXPECT_EQ(quiet.Text().find("OnRotateCircle"), std::string::npos);
}

TEST_F(RawPickers, DraggingAGridSliderReportsEveryStepAndResetSwitchesTheGridOff)
{
    CRawModuleControls* panel = Open();
    CRawModuleGridControl* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // The grid starts off, with its size slider disabled.
    EXPECT_FALSE(grid->m_bEnabled);
    EXPECT_FALSE(grid->m_pSizeSlider->Bar()->isEnabled());
    EXPECT_EQ(grid->m_pGridButton->icon().name(), "RAWadjust_grid");
    // The grid row is in group 8, the same group as the rotation row.
    Reveal(grid, 8);

    QSignalSpy panelUpdates(panel, &CRawModuleControls::SigUpdate);
    // The click switches the grid on and the panel forwards one update with code 4.
    QTest::mouseClick(grid->m_pGridButton, Qt::LeftButton);
    EXPECT_TRUE(grid->m_bEnabled);
    ASSERT_EQ(panelUpdates.count(), 1);
    EXPECT_EQ(panelUpdates.at(0).at(0).toUInt(), 4u);
    // The update that followed enabled the sliders.
    ASSERT_TRUE(grid->m_pSizeSlider->Bar()->isEnabled());
    ASSERT_TRUE(grid->m_pOpacitySlider->Bar()->isEnabled());

    // Cleared so that only updates from the drag are counted.
    panelUpdates.clear();
    GUI::COpacitySlider* bar = grid->m_pSizeSlider->Bar();
    const int start = bar->value();
    std::vector<int> seen;
    // Records the bar's value at each grid update, one entry per step the drag reports.
    QObject::connect(grid, &CRawModuleGridControl::SigUpdate, [&] { seen.push_back(bar->value()); });
    // The handle is dragged and not yet released.
    DragHandle(bar, 60, 4);
    const int steps = int(seen.size());
    EXPECT_GE(steps, 3);
    // The panel forwards every grid update one to one, each with code 4.
    ASSERT_EQ(panelUpdates.count(), steps);
    for (const QList<QVariant>& call : panelUpdates)
        EXPECT_EQ(call.at(0).toUInt(), 4u);
    EXPECT_GT(bar->value(), start);
    // The stored size follows the slider's fraction of its range.
    EXPECT_FLOAT_EQ(grid->m_fSize, grid->m_pSizeSlider->ValueFraction());
    // Released only after the checks, so the counts hold only the moves.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    // The grid is no adjustment: nothing was recalculated or stored.
    EXPECT_TRUE(m_window->m_Data.IsEqual(m_window->m_DefaultData));

    // The next opening switches the grid off and back to the middle.
    grid->m_fOpacity = 0.9f;
    // Reset turns the grid off and puts size and opacity back to 0.5, overwriting the 0.9 set
    // above.
    panel->Reset();
    EXPECT_FALSE(grid->m_bEnabled);
    EXPECT_FLOAT_EQ(grid->m_fSize, 0.5f);
    EXPECT_FLOAT_EQ(grid->m_fOpacity, 0.5f);
    // Pushing the reset state into the widgets shows 0.5 as 50 on both sliders and disables the
    // size bar.
    panel->UpdateControls(true);
    EXPECT_FALSE(grid->m_pGridButton->isChecked());
    EXPECT_FALSE(grid->m_pSizeSlider->Bar()->isEnabled());
    EXPECT_EQ(grid->m_pSizeSlider->Value(), 50);
    EXPECT_EQ(grid->m_pOpacitySlider->Value(), 50);
}
