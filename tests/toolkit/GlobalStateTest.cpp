/*
 * Tests the global capture. CGlobalState::Install gives one receiver the press and key input the
 * application delivers, the receiver's GlobalEventFilter answer decides whether the capture ends,
 * and Remove drops the current receiver. Receiver records what it is offered and Target counts
 * what gets through. The fixture removes the capture after each test so that no filter outlives
 * it.
 */
#include "toolkit/CGlobalState.h"

#include "tests/common/QtTestApp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
struct Receiver : IGlobalStateReceiver
{
    bool finish = false; // answer of GlobalEventFilter
    int entered = 0;
    int left = 0;
    // Event types in the order they were offered; moves and wheel must never appear here.
    std::vector<QEvent::Type> offered;
    // The object each event was offered for, so a test can tell the widget's copy from its
    // window's.
    std::vector<QObject*> watchedObjects;

    void EnterGlobalState() override { ++entered; }
    void LeaveGlobalState() override { ++left; }
    bool GlobalEventFilter(QObject* watched, QEvent* event) override
    {
        offered.push_back(event->type());
        watchedObjects.push_back(watched);
        return finish;
    }
};

// Counts the input that reaches it.
struct Target : QWidget
{
    int presses = 0;
    int keys = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// sendEvent delivers at once and passes through application event filters, so the capture sees the
// press before the widget does.
void PressLeftButton(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

void Key(QWidget* w)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w, &key);
}

class GlobalState : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    void TearDown() override { CGlobalState::Remove(); }
};
} // namespace

TEST_F(GlobalState, ConsumedInputStaysWithTheCapture)
{
    Receiver receiver;
    Target target;
    CGlobalState::Install(&receiver);
    EXPECT_EQ(receiver.entered, 1);
    PressLeftButton(&target);
    Key(&target);
    EXPECT_EQ(target.presses, 0);
    EXPECT_EQ(target.keys, 0);
    // Neither event finished the capture, so both were kept from the target and the receiver stays
    // entered.
    EXPECT_EQ(receiver.offered, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    EXPECT_EQ(receiver.left, 0);
}

TEST_F(GlobalState, MovesAndWheelAreNeverOffered)
{
    Receiver receiver;
    Target target;
    CGlobalState::Install(&receiver);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&target, &wheel);
    EXPECT_TRUE(receiver.offered.empty());
}

TEST_F(GlobalState, FinishingEndsTheCaptureAndDeliversTheEvent)
{
    Receiver receiver;
    receiver.finish = true;
    Target target;
    CGlobalState::Install(&receiver);
    PressLeftButton(&target);
    EXPECT_EQ(target.presses, 1);
    // Returning true from the filter leaves the capture once and lets this same press reach the
    // target.
    EXPECT_EQ(receiver.left, 1);
    PressLeftButton(&target); // no longer captured
    EXPECT_EQ(receiver.offered.size(), 1u);
    EXPECT_EQ(target.presses, 2);
}

TEST_F(GlobalState, InstallTwiceLeavesOneFilter)
{
    Receiver first;
    Receiver second;
    Target target;
    CGlobalState::Install(&first);
    CGlobalState::Install(&second);
    EXPECT_EQ(first.left, 0); // replaced without leaving
    EXPECT_EQ(second.entered, 1);
    PressLeftButton(&target);
    EXPECT_TRUE(first.offered.empty());
    // Only the current receiver is offered input.
    EXPECT_EQ(second.offered.size(), 1u);

    CGlobalState::Remove();
    CGlobalState::Remove(); // nothing current: nothing happens
    PressLeftButton(&target);
    EXPECT_EQ(second.offered.size(), 1u);
    EXPECT_EQ(target.presses, 1);
    // Remove does not call LeaveGlobalState, and a second Remove with nothing installed does
    // nothing.
    EXPECT_EQ(second.left, 0);
}

TEST_F(GlobalState, OnlyTheWidgetsCopyOfInputIsOffered)
{
    // The window system hands input to the widget window before the widget:
    // a capture that judged the window's copy would end before the click
    // reached the widget it is meant for.
    Receiver receiver;
    Target target;
    target.resize(20, 20);
    target.show();
    // Showing the widget gives it a native window, which is needed to send input through the
    // window first.
    ASSERT_NE(target.windowHandle(), nullptr);
    CGlobalState::Install(&receiver);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target.windowHandle(), &press);
    EXPECT_EQ(receiver.watchedObjects, (std::vector<QObject*>{&target}));
    EXPECT_EQ(target.presses, 0); // consumed by the capture
}
