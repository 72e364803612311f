// The comparison dock on its own: buttons, the luminance markers under real
// mouse events, the update lock and the size rules.
#include "views/CCompareDockWidget.h"
#include "views/CCompareLabel.h"
#include "views/CLuminanceLabel.h"

#include "DockFixture.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {
class CompareDock : public DockTest
{
protected:
    // The base SetUp runs first, so the application and icon theme exist before any widget is
    // built.
    void SetUp() override
    {
        DockTest::SetUp();
        // Built with no parent, so the fixture owns it through the unique_ptr and destroys it in
        // TearDown.
        m_dock = std::make_unique<CCompareDockWidget>(nullptr);
    }
    void TearDown() override
    {
        CoutCapture quiet; // the buffers log their release
        // Destroying the dock inside the capture keeps its teardown output out of the test log.
        m_dock.reset();
    }
    // Shows the dock floating with luminance marking on, so the scale is drawn and enabled.
    CLuminanceLabel* ShownScale()
    {
        CoutCapture quiet;
        // The dock floats and gets its own window. The toggle is clicked only after the window is
        // exposed, and the checks then require an enabled scale with a drawn pixmap.
        m_dock->setFloating(true);
        m_dock->show();
        m_dock->resize(420, 420);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dock.get()));
        QTest::mouseClick(m_dock->luminanceToggle(), Qt::LeftButton);
        CLuminanceLabel* scale = m_dock->luminanceLabel();
        EXPECT_TRUE(scale->isEnabled());
        EXPECT_FALSE(scale->pixmap().isNull());
        return scale;
    }
    static void Send(QWidget* w, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Events land at x on the widget's vertical middle. sendEvent delivers synchronously, so
        // marker state is updated before Send returns.
        const QPointF at(x, w->height() / 2);
        QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    // Hovers, presses, drags to x and releases with the left button.
    static void Drag(CLuminanceLabel* scale, int from, int to)
    {
        CoutCapture quiet;
        // A plain move first lets the scale register hover at the start point before the press, as
        // a real pointer would.
        Send(scale, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(scale, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The halfway move makes the drag arrive in two steps rather than one jump.
        Send(scale, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Send(scale, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(scale, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // What a double click delivers: press, release, double click, release.
    static void DoubleClick(CLuminanceLabel* scale, int x)
    {
        CoutCapture quiet;
        Send(scale, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
        Send(scale, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
        Send(scale, QEvent::MouseButtonDblClick, x, Qt::LeftButton, Qt::LeftButton);
        Send(scale, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    }
    // These are the defaults Reset must restore, including the default thresholds 1/22 and 21/22
    // and an unlocked dock.
    void ExpectStartState()
    {
        const SCompareSplit& split = m_dock->compareLabel()->Split();
        EXPECT_EQ(split.orientation, SCompareSplit::eVertical);
        EXPECT_FLOAT_EQ(float(split.position), 0.5f);
        EXPECT_FALSE(split.dragging);
        EXPECT_TRUE(m_dock->orientationButton(0)->isChecked());
        EXPECT_FALSE(m_dock->flipButton()->isChecked());
        EXPECT_FALSE(m_dock->luminanceToggle()->isChecked());
        EXPECT_FALSE(m_dock->luminanceModeButton()->isEnabled());
        EXPECT_FALSE(m_dock->luminanceLabel()->isEnabled());
        EXPECT_EQ(m_dock->luminanceMode(), 0);
        EXPECT_EQ(m_dock->luminanceModeButton()->icon().name(), "CompareLuminanceSelect1");
        EXPECT_EQ(m_dock->orientationButton(2)->icon().name(), "CompareDiagonal1");
        EXPECT_FLOAT_EQ(m_dock->luminanceLabel()->Threshold(0), 1.0f / 22.0f);
        EXPECT_FLOAT_EQ(m_dock->luminanceLabel()->Threshold(1), 21.0f / 22.0f);
        EXPECT_FALSE(m_dock->updateLocked());
    }

    std::unique_ptr<CCompareDockWidget> m_dock;
};
} // namespace

TEST_F(CompareDock, StartsAndResetsToAVerticalSplitWithoutMarking)
{
    EXPECT_EQ(m_dock->windowTitle(), "Compare Window");
    ExpectStartState();

    // After ShownScale turns marking on, the following lines also change the flip, mode,
    // orientation, a threshold and the lock, so Reset has something to undo in each.
    CLuminanceLabel* scale = ShownScale();
    m_dock->flipButton()->setChecked(true); // disabled without images, so not clicked
    // Flipping swaps the diagonal button's icon to its flipped variant, which Reset must revert.
    EXPECT_EQ(m_dock->orientationButton(2)->icon().name(), "CompareDiagonal1Flipped");
    QTest::mouseClick(m_dock->luminanceModeButton(), Qt::LeftButton);
    // The slot is called by name through the meta-object, so it must stay invokable with a single
    // int argument. Id 3 selects orientation 4, as the next test shows.
    QMetaObject::invokeMethod(m_dock.get(), "OnOrientationChanged", Q_ARG(int, 3));
    scale->SetThreshold(0, 0.3f);
    // Locking before Reset checks that Reset also clears the lock.
    m_dock->SetUpdateLocked(true, false);
    ASSERT_TRUE(m_dock->luminanceToggle()->isChecked());

    // The capture starts here, so only the output of Reset is compared.
    CoutCapture log;
    m_dock->Reset();
    ExpectStartState();
    EXPECT_EQ(log.Text(), ""); // resetting unlocks without a log line
}

TEST_F(CompareDock, OrientationsAndTheModeButtonCycle)
{
    struct Case
    {
        int id;
        int orientation;
    };
    SCompareSplit& split = m_dock->compareLabel()->Split();
    // Each button id maps to orientation id + 1, so id 2 gives 3. Every change recentres the split
    // from 0.2 to 0.5.
    for (const Case& c : std::vector<Case>{{1, 2}, {2, 3}, {3, 4}, {0, 1}}) {
        split.position.Set(0.2f);
        QMetaObject::invokeMethod(m_dock.get(), "OnOrientationChanged", Q_ARG(int, c.id));
        EXPECT_EQ(split.orientation, c.orientation) << c.id;
        EXPECT_FLOAT_EQ(float(split.position), 0.5f);
    }
    split.position.Set(0.2f);
    // An unknown id such as 7 leaves the orientation from the last case (1) and the position 0.2
    // untouched.
    QMetaObject::invokeMethod(m_dock.get(), "OnOrientationChanged", Q_ARG(int, 7));
    EXPECT_EQ(split.orientation, 1);
    EXPECT_FLOAT_EQ(float(split.position), 0.2f);

    ShownScale();
    // Each click advances the mode 0 to 1 to 2 and back to 0, and the icon name ends in mode + 1.
    const std::vector<std::pair<const char*, int>> cycle = {
        {"CompareLuminanceSelect2", 1}, {"CompareLuminanceSelect3", 2}, {"CompareLuminanceSelect1", 0}};
    for (const auto& [icon, mode] : cycle) {
        CoutCapture quiet;
        QTest::mouseClick(m_dock->luminanceModeButton(), Qt::LeftButton);
        EXPECT_EQ(m_dock->luminanceModeButton()->icon().name(), icon);
        EXPECT_EQ(m_dock->luminanceMode(), mode);
    }
}

TEST_F(CompareDock, MarkersKeepTheirGapWhenDragged)
{
    CLuminanceLabel* scale = ShownScale();
    // The drag targets lie outside the scale, 40 px past the last column and later 30 px before
    // the first, to check clamping.
    const int right = scale->width() - 1;
    Drag(scale, scale->MarkerX(1.0f / 22.0f), right + 40);
    // The lower marker stops at 0.95 and pushes the upper one to 1.0, so the two keep a gap of
    // 0.05.
    EXPECT_FLOAT_EQ(scale->Threshold(0), 0.95f);
    EXPECT_FLOAT_EQ(scale->Threshold(1), 1.0f);
    EXPECT_FALSE(scale->Marker(0).dragging);

    scale->ResetThresholds();
    // Mirrored: the upper marker dragged past the left edge stops at 0.05 and pushes the lower one
    // to 0.
    Drag(scale, scale->MarkerX(21.0f / 22.0f), -30);
    EXPECT_FLOAT_EQ(scale->Threshold(1), 0.05f);
    EXPECT_FLOAT_EQ(scale->Threshold(0), 0.0f);

    // A right-button press grabs nothing.
    scale->ResetThresholds();
    const int lower = scale->MarkerX(1.0f / 22.0f);
    Send(scale, QEvent::MouseMove, lower, Qt::NoButton, Qt::NoButton);
    Send(scale, QEvent::MouseButtonPress, lower, Qt::RightButton, Qt::RightButton);
    Send(scale, QEvent::MouseMove, lower + 60, Qt::NoButton, Qt::RightButton);
    // The lower threshold is still its default after a 60 px move with the right button held.
    EXPECT_FLOAT_EQ(scale->Threshold(0), 1.0f / 22.0f);
}

TEST_F(CompareDock, ADoubleClickResetsOnlyTheHoveredMarker)
{
    CLuminanceLabel* scale = ShownScale();
    // The markers are set only 0.02 apart, so both sit near x. The assert confirms that the lower
    // one is the hovered one.
    scale->Marker(0).position.Set(0.5f);
    scale->Marker(1).position.Set(0.52f);
    const int x = scale->MarkerX(0.5f);
    Send(scale, QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(scale->Marker(0).hover);
    DoubleClick(scale, x);
    // Only marker 0 returns to its default of 1/22, while marker 1 keeps 0.52.
    EXPECT_FLOAT_EQ(scale->Threshold(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(scale->Threshold(1), 0.52f);

    // Away from both markers a double click changes nothing.
    scale->Marker(0).position.Set(0.3f);
    // Marker 0 was moved to 0.3 so that any reset would show; a double click at 0.75 must leave
    // both values as set.
    const int away = scale->MarkerX(0.75f);
    Send(scale, QEvent::MouseMove, away, Qt::NoButton, Qt::NoButton);
    ASSERT_FALSE(scale->Marker(0).hover);
    ASSERT_FALSE(scale->Marker(1).hover);
    DoubleClick(scale, away);
    EXPECT_FLOAT_EQ(scale->Threshold(0), 0.3f);
    EXPECT_FLOAT_EQ(scale->Threshold(1), 0.52f);
}

TEST_F(CompareDock, TheLockLogsChangesAndAQuietUnlockRendersNothing)
{
    ShownScale();
    CoutCapture log;
    // The second lock call logs nothing, so the expected text holds a single lock line followed by
    // the unlock line.
    m_dock->SetUpdateLocked(true, false);
    m_dock->SetUpdateLocked(true, false);
    // While locked, switching marking off renders nothing: the scale stays enabled.
    QTest::mouseClick(m_dock->luminanceToggle(), Qt::LeftButton);
    EXPECT_TRUE(m_dock->luminanceLabel()->isEnabled());
    // With a false second argument the dock unlocks without rendering, so the scale keeps its
    // stale enabled state.
    m_dock->SetUpdateLocked(false, false);
    EXPECT_FALSE(m_dock->updateLocked());
    EXPECT_TRUE(m_dock->luminanceLabel()->isEnabled());
    EXPECT_EQ(log.Text(), "CCompareDockWidget::SetUpdateLocked(): 1\nCCompareDockWidget::SetUpdateLocked(): 0\n");

    // Refresh returns true for a shown dock and applies the pending toggle-off, which disables the
    // scale.
    EXPECT_TRUE(m_dock->Refresh());
    EXPECT_FALSE(m_dock->luminanceLabel()->isEnabled());

    // Unlocking with refresh renders at once.
    m_dock->SetUpdateLocked(true, false);
    // The toggle turns marking back on while locked. Unlocking with refresh true then enables the
    // scale without a separate Refresh.
    QTest::mouseClick(m_dock->luminanceToggle(), Qt::LeftButton);
    m_dock->SetUpdateLocked(false, true);
    EXPECT_TRUE(m_dock->luminanceLabel()->isEnabled());
}

TEST_F(CompareDock, AHiddenDockDoesNotRefresh)
{
    // On a dock that was never shown, Refresh returns false, draws no pixmap and leaves the
    // refresh counter at 0.
    EXPECT_FALSE(m_dock->Refresh());
    EXPECT_TRUE(m_dock->luminanceLabel()->pixmap().isNull());
    EXPECT_EQ(m_dock->refreshCount(), 0);
}

TEST_F(CompareDock, DockedItKeepsItsSizeFloatingItMayGrow)
{
    struct Case
    {
        int screenWidth;
        int side;
    };
    // The expected square side rises with the screen width: 332 at 1920, 382 at 2560 and 432 at
    // 3840.
    for (const Case& c : {Case{1920, 332}, Case{2560, 382}, Case{3840, 432}}) {
        // The screen width is set before each dock is built, so its sizes follow that case's
        // width.
        m_screen.Set(c.screenWidth);
        QMainWindow host;
        // The host QMainWindow owns the docked dock and deletes it at the end of each iteration.
        auto* docked = new CCompareDockWidget(&host);
        host.addDockWidget(Qt::LeftDockWidgetArea, docked);
        EXPECT_FALSE(docked->isFloating());
        EXPECT_EQ(docked->size(), QSize(c.side, c.side)) << c.screenWidth;
        // Docked, the maximum equals the size, so the dock cannot grow.
        EXPECT_EQ(docked->maximumSize(), QSize(c.side, c.side));
        CCompareDockWidget dock(nullptr);
        dock.setFloating(true);
        // For a floating dock, ApplySizeRules(true) sets the minimum to the side, and the resize
        // to side + 200 by side + 100 shows that the dock may still grow.
        dock.ApplySizeRules(true);
        EXPECT_EQ(dock.minimumSize(), QSize(c.side, c.side));
        dock.resize(c.side + 200, c.side + 100);
        EXPECT_EQ(dock.size(), QSize(c.side + 200, c.side + 100));
        CoutCapture quiet;
    }
}

TEST_F(CompareDock, ClosingEmitsTheSignal)
{
    int closed = 0;
    // The lambda counts emissions, so the test can check for exactly one per close.
    QObject::connect(m_dock.get(), &CCompareDockWidget::SigClosed, [&closed] { ++closed; });
    ShownScale();
    m_dock->close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_dock->isVisible());
}
