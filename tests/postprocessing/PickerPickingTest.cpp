// Picking on the image preview with the pipette and the position button, with
// real clicks and keys on the offscreen platform.
#include "PPPickerFixture.h"

#include "toolkit/CGlobalState.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_SpinBox.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <QToolBar>

namespace {
// Counts the presses, releases and double clicks that reach a widget.
class InputCounter : public QObject
{
public:
    // The counter filters events on the given widget from construction on, and it lives only as
    // long as the test's stack frame.
    explicit InputCounter(QWidget* widget) { widget->installEventFilter(this); }
    int presses = 0;
    int releases = 0;
    int doubleClicks = 0;
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: ++presses; break;
        case QEvent::MouseButtonRelease: ++releases; break;
        case QEvent::MouseButtonDblClick: ++doubleClicks; break;
        case QEvent::KeyPress: ++keys; break;
        default: break;
        }
        // Returning false lets every event go on to the widget, so counting never changes what the
        // widget receives.
        return false;
    }
};

// Left half red, right half blue.
QPixmap TwoColourPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    QPainter painter(&pixmap);
    // The blue rectangle starts at width / 2 and spans width - width / 2 pixels, so it reaches the
    // last column for odd widths too: with width 201, columns 0..99 are red and 100..200 are blue.
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return pixmap;
}
} // namespace

class PPPicking : public PPPickerTest
{
protected:
    void SetUp() override
    {
        PPPickerTest::SetUp();
        GUI::LoadCursors();
        m_toolBar = std::make_unique<QToolBar>();
        m_preview = std::make_unique<HDRImagePreview>(nullptr, m_toolBar.get());
        m_preview->resize(400, 300);
        m_preview->move(0, 0);
        m_preview->show();
        // Clicks are only delivered once the window is exposed, so the test stops here if it never
        // is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_preview.get()));
        m_preview->showPixmap(TwoColourPixmap(200, 100));
        // The preview's label must be the one the global points at; otherwise picks would be read
        // from a different label than the one the tests click.
        ASSERT_EQ(g_pPreviewLabel, m_preview->label());
    }
    void TearDown() override
    {
        // Teardown undoes global state that a failing test can leave behind: every pushed override
        // cursor is popped, and the picking mode goes back to -1, the value the tests expect when
        // nothing is picking.
        CGlobalState::Remove();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        g_iPickingMode = -1;
        // The preview is released before the toolbar it was constructed with.
        m_preview.reset();
        m_toolBar.reset();
        PPPickerTest::TearDown();
    }
    _QPreviewLabel* Label() const { return m_preview->label(); }
    // A point of the label that shows the left (red) or right (blue) half.
    QPoint LabelPoint(float fx, float fy) const
    {
        // Fractions are scaled by the label's current size and truncated; for a label 380 wide, fx
        // 0.25 gives x 95.
        return QPoint(int(fx * float(Label()->width())), int(fy * float(Label()->height())));
    }

    std::unique_ptr<QToolBar> m_toolBar;
    std::unique_ptr<HDRImagePreview> m_preview;
};

TEST_F(PPPicking, TheColourPickerPicksOnEveryLeftClickUntilAnotherClick)
{
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    QSignalSpy updated(colour, &HDRPositionPicker::valueUpdated);
    InputCounter atLabel(Label());
    // This cursor is pushed before picking starts, so a later check can show that picking pops
    // exactly the one cursor it pushed.
    QApplication::setOverrideCursor(Qt::WaitCursor); // the program's own, kept throughout
    EXPECT_EQ(g_iPickingMode, -1);

    QTest::mouseClick(colour->pipetteButton(), Qt::LeftButton);
    EXPECT_TRUE(colour->pipetteButton()->isChecked());
    EXPECT_EQ(g_iPickingMode, 4);
    // The picking cursor is recognised by its hot spot.
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), GUI::g_cursorPipette.Get().hotSpot());

    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, LabelPoint(0.25f, 0.5f));
    EXPECT_EQ(updated.count(), 1);
    // A quarter across the label lies in the red half, so red reads 255 and blue 0.
    EXPECT_EQ(colour->spinBox(0)->value(), 255);
    EXPECT_EQ(colour->spinBox(2)->value(), 0);
    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, LabelPoint(0.75f, 0.5f));
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(colour->spinBox(0)->value(), 0);
    EXPECT_EQ(colour->spinBox(2)->value(), 255);
    // The colour's blue component is stored as a fraction, so 255 becomes 1.0.
    EXPECT_EQ(Values(colour)[4], 1.0f);
    // Both picks were swallowed, presses and releases.
    EXPECT_EQ(atLabel.presses, 0);
    EXPECT_EQ(atLabel.releases, 0);
    EXPECT_EQ(g_iPickingMode, 4);

    // A right click ends picking and reaches the label.
    QTest::mouseClick(Label(), Qt::RightButton, Qt::NoModifier, LabelPoint(0.5f, 0.5f));
    EXPECT_EQ(atLabel.presses, 1);
    EXPECT_EQ(g_iPickingMode, -1);
    EXPECT_FALSE(colour->pipetteButton()->isChecked());
    // After the right click the program's WaitCursor is on top again, so picking popped one cursor
    // and no more.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor); // restored once
    EXPECT_EQ(updated.count(), 2);
    // With the test's own cursor popped, an empty stack shows that no cursor push remains.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PPPicking, DoubleClicksKeysAndOtherWidgetsEndPickingAndReachTheirTarget)
{
    QPushButton elsewhere("anderswo");
    // At y 500 the button lies below the 300-pixel preview placed at 0,0, so clicks on it never
    // land on the preview.
    elsewhere.move(0, 500);
    elsewhere.show();
    QSignalSpy elsewhereClicked(&elsewhere, &QPushButton::clicked);
    HDRPositionPicker* position = MakePicker(HDRPositionPicker::ePosition);
    QSignalSpy updated(position, &HDRPositionPicker::valueUpdated);
    InputCounter atLabel(Label());
    InputCounter atElsewhere(&elsewhere);

    // A double click: its first click picks, its second press ends picking.
    QTest::mouseClick(position->positionButton(), Qt::LeftButton);
    EXPECT_EQ(g_iPickingMode, 0);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), GUI::g_cursorCross.Get().hotSpot());
    // The pick: fractions of the label as it is when clicked.
    const QPoint p = LabelPoint(0.5f, 0.25f);
    // The expected values come from the integer point actually clicked, so truncation in
    // LabelPoint does not make the comparison fail.
    const float pickedX = float(p.x()) / float(Label()->width());
    const float pickedY = float(p.y()) / float(Label()->height());
    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(Label(), Qt::LeftButton, Qt::NoModifier, p);
    // Only the single click counts as a pick: after the double click the update count is still 1.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(atLabel.doubleClicks, 1);
    EXPECT_EQ(g_iPickingMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(position->positionButton()->isChecked());
    EXPECT_FLOAT_EQ(Values(position)[0], pickedX);
    EXPECT_FLOAT_EQ(Values(position)[1], pickedY);

    // A key press ends picking and reaches its widget.
    QTest::mouseClick(position->positionButton(), Qt::LeftButton);
    EXPECT_EQ(g_iPickingMode, 0);
    QTest::keyClick(&elsewhere, Qt::Key_A);
    EXPECT_EQ(atElsewhere.keys, 1);
    EXPECT_EQ(g_iPickingMode, -1);

    // A click on another widget ends picking and clicks it.
    QTest::mouseClick(position->positionButton(), Qt::LeftButton);
    EXPECT_EQ(g_iPickingMode, 0);
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    // The click both ends picking and still reaches the button, so its clicked signal fires once.
    EXPECT_EQ(elsewhereClicked.count(), 1);
    EXPECT_EQ(g_iPickingMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Neither the key press nor the click on the other button added a pick.
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PPPicking, ClickingTheCheckedButtonEndsPickingAndLeavesItUnchecked)
{
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    QPushButton* pipette = colour->pipetteButton();
    // The pointer rests on the button, as it does for a real click.
    QTest::mouseMove(pipette);
    // The assert stops the test when the platform has not registered the pointer over the button.
    ASSERT_TRUE(pipette->testAttribute(Qt::WA_UnderMouse));
    QTest::mouseClick(pipette, Qt::LeftButton);
    ASSERT_TRUE(pipette->isChecked());
    EXPECT_EQ(g_iPickingMode, 4);
    // A second click on the checked button ends picking instead of starting it again.
    QTest::mouseClick(pipette, Qt::LeftButton);
    EXPECT_FALSE(pipette->isChecked());
    EXPECT_EQ(g_iPickingMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The next click starts picking again.
    QTest::mouseClick(pipette, Qt::LeftButton);
    EXPECT_TRUE(pipette->isChecked());
    EXPECT_EQ(g_iPickingMode, 4);
}

TEST_F(PPPicking, ClicksThroughTheWindowSystemPickOnThePreviewLabel)
{
    // Input from the window system reaches the widget window first.
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    QSignalSpy updated(colour, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(colour->pipetteButton(), Qt::LeftButton);
    QWindow* window = m_preview->window()->windowHandle();
    // The label point is mapped to global coordinates and then into the top-level window, so the
    // click enters through the window rather than being sent straight to the label.
    const QPoint inWindow = window->mapFromGlobal(Label()->mapToGlobal(LabelPoint(0.75f, 0.5f)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    EXPECT_EQ(updated.count(), 1);
    // Three quarters across the label lies in the blue half.
    EXPECT_EQ(colour->spinBox(2)->value(), 255);
    // The pick keeps the picking mode, as clicks on the label do.
    EXPECT_EQ(g_iPickingMode, 4);
}

TEST_F(PPPicking, PicksWithoutAPictureOrOnAnEmptyLabelChangeNothing)
{
    HDRPositionPicker* colour = MakePicker(HDRPositionPicker::eColor);
    HDRPositionPicker* position = MakePicker(HDRPositionPicker::ePosition);
    colour->setColor(1, 2, 3);
    const auto colourBefore = Values(colour);
    const auto positionBefore = Values(position);
    QSignalSpy colourUpdated(colour, &HDRPositionPicker::valueUpdated);
    QSignalSpy positionUpdated(position, &HDRPositionPicker::valueUpdated);

    // With no pixmap the click is still consumed, but there is no colour to read.
    Label()->clear(); // no pixmap
    QTest::mouseClick(colour->pipetteButton(), Qt::LeftButton);
    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, LabelPoint(0.5f, 0.5f));
    EXPECT_EQ(Values(colour), colourBefore);
    EXPECT_EQ(g_iPickingMode, 4); // swallowed; picking goes on

    // A label of no width: neither picker divides by it.
    m_preview->showPixmap(TwoColourPixmap(200, 100));
    // A zero-sized label is forced after a pixmap is shown again, so the click below tests the
    // empty size, not a missing picture.
    Label()->setFixedSize(0, 0);
    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(Values(colour), colourBefore);
    EXPECT_EQ(colourUpdated.count(), 0);
    // Escape sent to the picker ends the colour picking before the position picker starts.
    QTest::keyClick(colour, Qt::Key_Escape);
    EXPECT_EQ(g_iPickingMode, -1);

    QTest::mouseClick(position->positionButton(), Qt::LeftButton);
    QTest::mouseClick(Label(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(Values(position), positionBefore);
    EXPECT_EQ(positionUpdated.count(), 0);
    // The pick that changed nothing still leaves position picking on.
    EXPECT_EQ(g_iPickingMode, 0);
}
