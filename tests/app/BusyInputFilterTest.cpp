// While the engine computes interactively on the GUI thread, user input is
// swallowed and Escape becomes the stop request; everything else runs on.
#include "HdrTestApp.h"

#include "tests/common/EngineScreen.h"

#include "engine/core/MP_State.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {
// One engine state: the realtime-preview and browser-mode values to set, and whether user input
// should still get through.
struct SBusyCase
{
    const char* name;
    int realtimePreview;
    int browserMode;
    bool inputPasses;
};

void PrintTo(const SBusyCase& c, std::ostream* os)
{
    *os << c.name;
}

class BusyInputFilter : public testing::TestWithParam<SBusyCase>
{
protected:
    // These engine flags are global, so they are reset to 0 after each case for the tests that
    // follow.
    void TearDown() override
    {
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetBrowserMode(0);
        MP_UI_SetEscapePressed(0);
    }
};
} // namespace

TEST_P(BusyInputFilter, SwallowsOnlyUserInputWhileBusy)
{
    ZR_REQUIRE_HDR_APP(app);
    EngineScreen engine;
    MP_UI_SetRealtimePreview(GetParam().realtimePreview);
    MP_UI_SetBrowserMode(GetParam().browserMode);
    MP_UI_SetEscapePressed(0);
    // engineBusy() is expected to be true exactly when input is swallowed: preview 1 or browser
    // mode 1, but not preview 2.
    EXPECT_EQ(HDRApplication::engineBusy(), !GetParam().inputPasses);

    QPushButton button("Start");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // A swallowed click never reaches the button, which leaves clicks at 0.
    EXPECT_EQ(clicks, GetParam().inputPasses ? 1 : 0);

    QLineEdit edit;
    edit.show();
    QTest::keyClick(&edit, Qt::Key_A); // key presses other than Escape pass
    EXPECT_EQ(edit.text(), "a");
    QTest::keyClick(&edit, Qt::Key_Escape);
    // When busy, Escape is turned into the stop request (flag 1); when idle it goes to the edit
    // and the flag stays 0.
    EXPECT_EQ(MP_UI_GetEscapePressed(), GetParam().inputPasses ? 0 : 1);

    // Queued calls, timers and deferred deletes are no user input.
    bool queued = false;
    bool timed = false;
    QMetaObject::invokeMethod(app, [&queued] { queued = true; }, Qt::QueuedConnection);
    QTimer::singleShot(1, app, [&timed] { timed = true; });
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    QElapsedTimer clock;
    clock.start();
    // Runs the event loop in 20 ms slices for up to 2 s, until both the queued call and the timer
    // have fired.
    while (!(queued && timed) && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents does not handle deferred deletes, so they are sent explicitly before the
    // deleted object is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(queued);
    EXPECT_TRUE(timed);
    EXPECT_TRUE(doomed.isNull());
}

INSTANTIATE_TEST_SUITE_P(EngineStates, BusyInputFilter,
                         testing::Values(SBusyCase{"Idle", 0, 0, true}, SBusyCase{"RealtimePreview", 1, 0, false},
                                         SBusyCase{"RealtimePreviewEnding", 2, 0, true},
                                         SBusyCase{"VariantBrowser", 0, 1, false}),
                         [](const testing::TestParamInfo<SBusyCase>& info) { return std::string(info.param.name); });

TEST(ApplicationEvents, AFileOpenEventIsHandledAndIgnored)
{
    ZR_REQUIRE_HDR_APP(app);
    QFileOpenEvent event(QString("/tmp/a.jpg"));
    // sendEvent returns true when the application reports the event as handled.
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &event));
}
