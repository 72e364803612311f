/*
 * Checks that a call queued on the application runs only when a helper pumps events: Sleep with
 * false waits out the time without running it, while Sleep with true and ProcessPendingEvents do
 * run it.
 */
#include "toolkit/Helper_Events.h"

#include "tests/common/QtTestApp.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <gtest/gtest.h>

TEST(Events, PendingCallsRunOnlyWhenAsked)
{
    QApplication* app = EnsureQtApp();
    int calls = 0;
    QMetaObject::invokeMethod(app, [&calls] { ++calls; }, Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    Helper::Sleep(20, false);
    EXPECT_GE(timer.elapsed(), 19);
    EXPECT_EQ(calls, 0);
    Helper::Sleep(1, true);
    EXPECT_EQ(calls, 1);
    QMetaObject::invokeMethod(app, [&calls] { ++calls; }, Qt::QueuedConnection);
    Helper::ProcessPendingEvents();
    EXPECT_EQ(calls, 2);
    Helper::ProcessPendingEvents(); // nothing pending: returns at once
    EXPECT_EQ(calls, 2);
}
