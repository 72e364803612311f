// The panorama viewer on the offscreen screen: its size and buttons, the
// frames driven one by one on a stepped clock (zoom easing, drift, idle), the
// wheel and drag controls under real input events, the poles, the automatic
// path, "panorama.ini" in a temporary HOME, and the viewer opened from the
// main window on an image made by the test.
#include "views/HDRPanoramaView.h"
#include "views/panoviewWidgets.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_PanoramaView.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/mainwindow/MainRoadFixture.h"
#include "tests/common/ModalRun.h"
#include "tests/common/SteppingClock.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_TimeSource.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A quarter turn in radians, the pitch the view holds at either pole.
constexpr float kHalfPi = 1.57079632679489661923f;

// All five conditions must hold: zoom within 0.01 of its target, both turning speeds below 0.0001,
// no forced render and automatic mode off.
bool IdleState(const HDRPanoramaView& v)
{
    return std::fabs(v.m_fZoom - v.m_fZoomTarget) < 0.01f && std::fabs(v.m_fYawSpeed) < 0.0001f &&
           std::fabs(v.m_fPitchSpeed) < 0.0001f && !v.m_bForceRender && !v.m_bAutomatic;
}

// Frames until the viewer's frame test would find it idle; the count of frames run.
int RunUntilIdle(HDRPanoramaView& v, int limit = 5000)
{
    // The limit ends the loop for a view that never settles; callers check IdleState afterwards
    // instead of trusting the count.
    int frames = 0;
    while (!IdleState(v) && frames < limit) {
        v.calcView();
        ++frames;
    }
    return frames;
}

// A wheel step over the picture, delivered as the window system does, so it
// travels from the label to the view.
void Wheel(QWidget* target, int delta, Qt::MouseButtons held = Qt::NoButton)
{
    // The event sits at the label's centre, with its global position mapped from there; delta is
    // the vertical angle delta, where 120 is one usual wheel notch, and held gives the mouse
    // buttons down during the step.
    const QPoint at(target->width() / 2, target->height() / 2);
    QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta), held,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked spontaneous before notify, so Qt handles it as window-system input rather than as a
    // direct send.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

// Presses the left button at from, moves to to and releases there.
void Drag(QWidget* target, QPoint from, QPoint to)
{
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to);
}

QString SettingsPath(const TempHome& home)
{
    return home.UserFolder() + "panorama.ini";
}

class PanoramaView : public ::testing::Test
{
protected:
    // Icon resources and theme are set up before any view is made, since the invert buttons' icons
    // are checked by name and for being non-null; the temporary user folder must exist before a
    // view writes panorama.ini there.
    void SetUp() override
    {
        EnsureQtApp();
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_view = std::make_unique<HDRPanoramaView>(nullptr);
    }
    void TearDown() override { m_view.reset(); }

    // Shows the viewer with its first frame taking `renderMs`, then stops its
    // timer so only the test runs frames.
    void Show(double renderMs)
    {
        // With the clock stepping by renderMs the first frame measures a render time of renderMs,
        // as the easing test checks; stopping the timer leaves every further frame to the test's
        // calls to calcView.
        m_clock.SetStep(renderMs);
        m_view->show();
        ASSERT_NE(m_view->m_pTimer, nullptr);
        m_view->m_pTimer->stop();
    }

    TempHome m_home;
    EngineScreen m_screen;
    // m_screen sets the screen width views are built for, and m_clock is the time source whose
    // step sets the measured render times.
    SteppingClock m_clock;
    std::unique_ptr<HDRPanoramaView> m_view;
};

} // namespace

TEST_F(PanoramaView, TheViewIsTheScreensMultipleOf32AndTheButtonsFollowTheScreenClass)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Recomputes the view size: the width and half the width, both times g and rounded down to a
    // multiple of 32. g starts at 0.9 and drops by 0.05 while the height is not below the screen
    // height and g stays above 0.1. On a 1920 x 1080 screen g 0.9 gives 1728 x 864, and 864 < 1080
    // ends the loop.
    float g = 0.9f;
    int W = 0, H = 0;
    for (;;) {
        W = int(float(screen.width()) * g) / 32 * 32;
        H = int(float(screen.width()) * g * 0.5f) / 32 * 32;
        if (H < screen.height() || g - 0.05f <= 0.05f)
            break;
        g -= 0.05f;
    }
    ASSERT_GT(H, 0);
    EXPECT_EQ(m_view->m_iViewWidth, W);
    EXPECT_EQ(m_view->m_iViewHeight, H);
    EXPECT_EQ(W % 32, 0);
    EXPECT_EQ(m_view->m_pView->size(), QSize(W, H));
    EXPECT_EQ(m_view->m_pPictureLabel->size(), QSize(W, H));
    EXPECT_EQ(m_view->windowTitle(), "Panorama Viewer");

    struct Case
    {
        int screenWidth;
        QSize reset, invert, automatic;
    };
    // At 1920 the buttons are 34 high and at 3840 42; the invert buttons are square and the text
    // buttons at least the given width.
    for (const Case& c : {Case{1920, {120, 34}, {34, 34}, {90, 34}}, Case{3840, {150, 42}, {42, 42}, {120, 42}}}) {
        SCOPED_TRACE(c.screenWidth);
        m_screen.Set(c.screenWidth);
        HDRPanoramaView view(nullptr);
        view.show();
        // A text wider than its button widens the button.
        auto fitted = [](const QPushButton* b, QSize size) {
            return QSize(std::max(size.width(), b->sizeHint().width()), size.height());
        };
        EXPECT_EQ(view.m_pResetButton->size(), fitted(view.m_pResetButton, c.reset));
        EXPECT_EQ(view.m_pVertikalInvertButton->size(), c.invert);
        EXPECT_EQ(view.m_pHorizontalInvertButton->size(), c.invert);
        EXPECT_EQ(view.m_pAutoButton->size(), fitted(view.m_pAutoButton, c.automatic));
        EXPECT_EQ(view.m_pExitButton->size(), fitted(view.m_pExitButton, c.automatic));
        // done(0) ends the view made for this case before the next one is built.
        view.done(0);
    }

    struct ButtonCase
    {
        QPushButton* button;
        const char* text;
        const char* toolTip;
        bool checkable;
    };
    // Each button's text, its tooltip key inside the HTML frame and whether it is checkable; none
    // starts checked.
    const ButtonCase buttons[] = {
        {m_view->m_pResetButton, "Panorama Reset", "tooltip Panoramaview reset", false},
        {m_view->m_pVertikalInvertButton, "", "tooltip Panoramaview MouseVertikalInvert", true},
        {m_view->m_pHorizontalInvertButton, "", "tooltip Panoramaview MouseHorizontalInvert", true},
        {m_view->m_pAutoButton, "Panorama Automatic", "tooltip Panoramaview automatic", true},
        {m_view->m_pExitButton, "Panorama Exit", "tooltip Panoramaview verlassen", false},
    };
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.toolTip);
        EXPECT_EQ(b.button->text(), b.text);
        EXPECT_EQ(b.button->toolTip(), QString("<H4><p>%1</p></H4><p></p>").arg(b.toolTip));
        EXPECT_EQ(b.button->isCheckable(), b.checkable);
        EXPECT_FALSE(b.button->isChecked());
    }
    EXPECT_EQ(m_view->m_pVertikalInvertButton->icon().name(), "MouseInvertVertikal");
    EXPECT_EQ(m_view->m_pHorizontalInvertButton->icon().name(), "MouseInvertHorizontal");
    EXPECT_FALSE(m_view->m_pVertikalInvertButton->icon().isNull());
    EXPECT_FALSE(m_view->m_pHorizontalInvertButton->icon().isNull());
}

TEST_F(PanoramaView, AfterTheFirstShowingTheZoomEasesAndTheYawDriftsUntilTheViewIsIdle)
{
    struct Case
    {
        double renderMs;
        int interval;
    };
    // Each row pairs a first-frame render time with the timer interval it yields, 1.5 times the
    // render time plus 1: 4 gives 7, 20 gives 31 and 60 gives 91, and m_fFrameTime holds the same
    // value.
    for (const Case& c : {Case{4, 7}, Case{20, 31}, Case{60, 91}}) {
        SCOPED_TRACE(c.renderMs);
        m_view = std::make_unique<HDRPanoramaView>(nullptr);
        // A new view for each row; it starts at yaw -1.57 and zoom 1.3 and must ease to zoom 1.0.
        EXPECT_FLOAT_EQ(m_view->m_fYaw, -1.57f);
        EXPECT_FLOAT_EQ(m_view->m_fZoom, 1.3f);
        Show(c.renderMs);
        EXPECT_EQ(m_view->m_pTimer->interval(), c.interval);
        EXPECT_FLOAT_EQ(m_view->m_fFrameTime, float(c.renderMs * 1.5 + 1));
        EXPECT_FLOAT_EQ(m_view->m_pPictureLabel->m_fRenderTime, float(c.renderMs));

        const int frames = RunUntilIdle(*m_view);
        ASSERT_TRUE(IdleState(*m_view)) << frames << " frames";
        EXPECT_NEAR(m_view->m_fZoom, 1.0f, 0.01f);
        // The drift is the speed lost to friction over 0.05, whatever the frame time.
        const float drift = m_view->m_fYaw + 1.57f;
        // 0.003 is the starting yaw speed, as the reset test shows, and the view counts as idle
        // once the speed is below 0.0001, so the drift comes to about (0.003 - 0.0001) / 0.05 =
        // 0.058.
        EXPECT_NEAR(drift, (0.003f - m_view->m_fYawSpeed) / 0.05f, 2e-4f);
        EXPECT_NEAR(drift, 0.058f, 0.0015f);
        EXPECT_FLOAT_EQ(m_view->m_pPictureLabel->m_fRenderTime, float(c.renderMs));

        // Idle frames neither move nor render (nothing is measured).
        m_clock.SetStep(3);
        const float yaw = m_view->m_fYaw;
        const float zoom = m_view->m_fZoom;
        for (int i = 0; i < 5; ++i)
            m_view->calcView();
        EXPECT_EQ(m_view->m_fYaw, yaw);
        EXPECT_EQ(m_view->m_fZoom, zoom);
        EXPECT_FLOAT_EQ(m_view->m_pPictureLabel->m_fRenderTime, float(c.renderMs));
        // done(0) deletes the timer and nulls the pointer to it.
        m_view->done(0);
        EXPECT_EQ(m_view->m_pTimer, nullptr);
    }
}

TEST_F(PanoramaView, WheelStepsScaleTheZoomTargetWithinItsLimits)
{
    Show(10);
    QWidget* picture = m_view->m_pPictureLabel;
    const float zoom = m_view->m_fZoom;
    // One notch up sets the target to 1.48 times the current zoom, not times the old target, so a
    // zoom of 1.3 gives 1.924.
    Wheel(picture, 120);
    EXPECT_FLOAT_EQ(m_view->m_fZoomTarget, 1.48f * zoom);
    Wheel(picture, -120, Qt::LeftButton); // with the left button held the wheel does nothing
    EXPECT_FLOAT_EQ(m_view->m_fZoomTarget, 1.48f * zoom);

    struct Case
    {
        int delta;
        float limit;
    };
    for (const Case& c : {Case{120, 5.0f}, Case{-120, 0.5f}}) {
        SCOPED_TRACE(c.delta);
        // Twenty notches, each followed by 60 frames of easing, push past either end; the target
        // is clamped exactly to 5.0 above and 0.5 below, and the zoom comes within 0.01 of it.
        for (int step = 0; step < 20; ++step) {
            Wheel(picture, c.delta);
            for (int i = 0; i < 60; ++i)
                m_view->calcView();
        }
        EXPECT_EQ(m_view->m_fZoomTarget, c.limit);
        EXPECT_NEAR(m_view->m_fZoom, c.limit, 0.01f);
    }
}

TEST_F(PanoramaView, AWheelStepOrADragEndsTheAutomaticMode)
{
    Show(10);
    QWidget* picture = m_view->m_pPictureLabel;
    const QPoint centre(picture->width() / 2, picture->height() / 2);
    for (const bool byWheel : {true, false}) {
        SCOPED_TRACE(byWheel ? "wheel" : "drag");
        // Speeds and zoom target are set away from their start values, so switching automatic mode
        // on is seen to zero the speeds and set the target to 1.0.
        m_view->m_fYawSpeed = 0.01f;
        m_view->m_fPitchSpeed = -0.02f;
        m_view->m_fZoomTarget = 3.0f;
        QTest::mouseClick(m_view->m_pAutoButton, Qt::LeftButton);
        ASSERT_TRUE(m_view->m_pAutoButton->isChecked());
        EXPECT_TRUE(m_view->m_bAutomatic);
        EXPECT_EQ(m_view->m_fZoomTarget, 1.0f);
        EXPECT_EQ(m_view->m_fYawSpeed, 0.0f);
        EXPECT_EQ(m_view->m_fPitchSpeed, 0.0f);
        if (byWheel)
            Wheel(picture, 120);
        else
            Drag(picture, centre, centre + QPoint(30, 0));
        // Either input leaves automatic mode and unchecks the button.
        EXPECT_FALSE(m_view->m_bAutomatic);
        EXPECT_FALSE(m_view->m_pAutoButton->isChecked());
    }
}

TEST_F(PanoramaView, DragsSetTurningSpeedsThatTheInvertButtonsFlip)
{
    Show(10);
    QWidget* picture = m_view->m_pPictureLabel;
    const QPoint from(200, 150);
    struct Case
    {
        bool vertikalInvert, horizontalInvert;
        QPoint to;
        int yawSign, pitchSign;
    };
    // Each row gives the two invert settings, the end of a drag from (200, 150) and the signs
    // expected for yaw and pitch speed; a sign of 0 marks an axis without movement, whose speed is
    // then 0.
    const Case cases[] = {
        {false, false, {200, 100}, 0, -1}, // upward: looks up, negative pitch speed
        {true, false, {200, 100}, 0, 1},
        {false, false, {200, 230}, 0, 1},
        {false, false, {140, 150}, 1, 0}, // to the left: dx > 0
        {false, true, {140, 150}, -1, 0},
        {true, true, {260, 90}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertikalInvert << c.horizontalInvert << " to " << c.to.x() << ", "
                                        << c.to.y());
        // The invert buttons toggle and keep their state from row to row, so each is clicked only
        // when it differs from the row.
        if (m_view->m_pVertikalInvertButton->isChecked() != c.vertikalInvert)
            QTest::mouseClick(m_view->m_pVertikalInvertButton, Qt::LeftButton);
        if (m_view->m_pHorizontalInvertButton->isChecked() != c.horizontalInvert)
            QTest::mouseClick(m_view->m_pHorizontalInvertButton, Qt::LeftButton);
        ASSERT_EQ(m_view->m_bMouseVertikalInvert, c.vertikalInvert);
        ASSERT_EQ(m_view->m_bMouseHorizontalInvert, c.horizontalInvert);
        // The zoom is reset before every drag so each expected speed uses the same divisor 1.5.
        m_view->m_fZoom = 2.25f; // s = 1.5
        Drag(picture, from, c.to);
        const int dx = from.x() - c.to.x();
        const int dy = from.y() - c.to.y();
        // Yaw speed is |dx| / 15000 / 1.5 and pitch speed |dy| / 7500 / 1.5, with the row's sign:
        // a drag 60 to the left gives about 0.00267, and one 50 upwards gives about 0.00444.
        EXPECT_FLOAT_EQ(m_view->m_fYawSpeed, float(std::abs(dx)) / 15000.0f / 1.5f * float(c.yawSign));
        EXPECT_FLOAT_EQ(m_view->m_fPitchSpeed, float(std::abs(dy)) / 7500.0f / 1.5f * float(c.pitchSign));
    }
}

TEST_F(PanoramaView, AtThePolesThePitchStaysAtAQuarterTurnWithoutSpeed)
{
    Show(10);
    // A fixed frame time and no yaw speed, so only the pitch moves.
    m_view->m_fFrameTime = 30.0f;
    m_view->m_fYawSpeed = 0.0f;
    struct Case
    {
        float pitch, speed, pole;
        QPoint dragTo; // keeps turning towards the pole
    };
    // Starting 1.5 radians up or down with a speed of 0.3 towards the pole, one frame reaches the
    // pole; it clamps the pitch to exactly plus or minus a quarter turn and zeroes the speed.
    for (const Case& c : {Case{1.5f, 0.3f, kHalfPi, {200, 260}}, Case{-1.5f, -0.3f, -kHalfPi, {200, 40}}}) {
        SCOPED_TRACE(c.pole);
        m_view->m_fPitch = c.pitch;
        m_view->m_fPitchSpeed = c.speed;
        m_view->calcView();
        EXPECT_EQ(m_view->m_fPitch, c.pole);
        EXPECT_EQ(m_view->m_fPitchSpeed, 0.0f);
        // Three drags towards the pole each give a speed pointing at it while the button is down,
        // and each following frame again holds the pitch at the pole and zeroes the speed.
        for (int i = 0; i < 3; ++i) {
            QTest::mousePress(m_view->m_pPictureLabel, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
            QTest::mouseMove(m_view->m_pPictureLabel, c.dragTo);
            ASSERT_GT(m_view->m_fPitchSpeed * c.pole, 0.0f);
            m_view->calcView();
            QTest::mouseRelease(m_view->m_pPictureLabel, Qt::LeftButton, Qt::NoModifier, c.dragTo);
            EXPECT_EQ(m_view->m_fPitch, c.pole);
            EXPECT_EQ(m_view->m_fPitchSpeed, 0.0f);
        }
    }
}

TEST_F(PanoramaView, TheAutomaticPathFollowsTheFrameCounterAndStaysWhereItIsWhenLeft)
{
    Show(20);
    const float e = m_view->m_fFrameTime;
    QTest::mouseClick(m_view->m_pAutoButton, Qt::LeftButton);
    // In automatic mode each frame adds 2 to the frame counter, and yaw and pitch are computed
    // afresh from the counter t and the frame time e, not from the earlier angles.
    const int counter = m_view->m_iFrameCounter;
    for (int frame = 1; frame <= 3; ++frame) {
        m_view->calcView();
        EXPECT_EQ(m_view->m_iFrameCounter, counter + 2 * frame);
        const float t = float(m_view->m_iFrameCounter);
        const float pi = 3.14159265358979323846f;
        EXPECT_FLOAT_EQ(m_view->m_fYaw, std::cos(t * 1.3f * 0.000179f * e / 30.0f) * pi * 0.7721f +
                                            std::sin(t * 1.3f * 0.000473f * e / 30.0f) * pi);
        EXPECT_FLOAT_EQ(m_view->m_fPitch, std::cos(t * 1.2f * 0.0037f * e / 30.0f) * 0.12f +
                                              std::sin(t * 1.2f * 0.0017f * e / 30.0f) * 0.12f);
    }
    // Switching automatic off freezes the path: the next frame changes neither angle nor the
    // counter.
    QTest::mouseClick(m_view->m_pAutoButton, Qt::LeftButton);
    EXPECT_FALSE(m_view->m_bAutomatic);
    const float yaw = m_view->m_fYaw;
    const float pitch = m_view->m_fPitch;
    const int frames = m_view->m_iFrameCounter;
    m_view->calcView();
    EXPECT_EQ(m_view->m_fYaw, yaw);
    EXPECT_EQ(m_view->m_fPitch, pitch);
    EXPECT_EQ(m_view->m_iFrameCounter, frames);
}

TEST_F(PanoramaView, ResetRestoresTheStartStateAndKeepsTheInvertFlags)
{
    Show(10);
    // An inverted vertical mouse, automatic frames, a wheel step, automatic off and a pitch speed
    // all move the view away from its start before Reset.
    QTest::mouseClick(m_view->m_pVertikalInvertButton, Qt::LeftButton);
    QTest::mouseClick(m_view->m_pAutoButton, Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        m_view->calcView();
    Wheel(m_view->m_pPictureLabel, 120);
    QTest::mouseClick(m_view->m_pAutoButton, Qt::LeftButton);
    m_view->m_fPitchSpeed = 0.2f;
    for (int i = 0; i < 5; ++i)
        m_view->calcView();
    QTest::mouseClick(m_view->m_pResetButton, Qt::LeftButton);
    // Reset restores yaw -1.57, pitch 0, the starting yaw speed 0.003 and zoom 1.3 easing to 1.0,
    // requests a render and leaves automatic mode, while the invert setting survives.
    EXPECT_EQ(m_view->m_fYaw, -1.57f);
    EXPECT_EQ(m_view->m_fPitch, 0.0f);
    EXPECT_EQ(m_view->m_fYawSpeed, 0.003f);
    EXPECT_EQ(m_view->m_fPitchSpeed, 0.0f);
    EXPECT_EQ(m_view->m_fZoom, 1.3f);
    EXPECT_EQ(m_view->m_fZoomTarget, 1.0f);
    EXPECT_TRUE(m_view->m_bForceRender);
    EXPECT_FALSE(m_view->m_bAutomatic);
    EXPECT_FALSE(m_view->m_pAutoButton->isChecked());
    EXPECT_TRUE(m_view->m_bMouseVertikalInvert);
    EXPECT_TRUE(m_view->m_pVertikalInvertButton->isChecked());
}

TEST_F(PanoramaView, TheInvertButtonsAreKeptInPanoramaIniAndReadBackAtTheNextShowing)
{
    const QString path = SettingsPath(m_home);
    ASSERT_FALSE(QFile::exists(path));
    Show(10);
    // A click writes the file at once, holding exactly the two keys as the text true or false.
    QTest::mouseClick(m_view->m_pVertikalInvertButton, Qt::LeftButton);
    {
        const QSettings written(path, QSettings::IniFormat);
        EXPECT_EQ(written.allKeys().size(), 2);
        EXPECT_EQ(written.value("mousevertikalinvert").toString(), "true");
        EXPECT_EQ(written.value("mousehorizontalinvert").toString(), "false");
    }
    QTest::mouseClick(m_view->m_pHorizontalInvertButton, Qt::LeftButton);
    QTest::mouseClick(m_view->m_pVertikalInvertButton, Qt::LeftButton);
    {
        const QSettings written(path, QSettings::IniFormat);
        EXPECT_EQ(written.value("mousevertikalinvert").toString(), "false");
        EXPECT_EQ(written.value("mousehorizontalinvert").toString(), "true");
    }
    m_view->done(0);

    struct Case
    {
        const char* name;
        const char* content; // null: no file
        bool vertikal, horizontal;
    };
    // Each view starts with both flags true before show: without a file they stay so, and with any
    // file a key that is missing or unreadable reads false; keys outside a section are read as
    // well as those under [General].
    const Case cases[] = {
        {"both on", "[General]\nmousevertikalinvert=true\nmousehorizontalinvert=true\n", true, true},
        {"one key", "mousehorizontalinvert=true\n", false, true},
        {"garbage values", "mousevertikalinvert=banana\nmousehorizontalinvert=@Variant(\\0\\x7)\n", false, false},
        {"not an INI file", "\x01\x02\xff\xfe[[[=\n\x00\x00", false, false},
        {"no file", nullptr, true, true}, // the flags stay as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so a file from the previous case or from the clicks above never carries
        // into this one.
        QFile::remove(path);
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        HDRPanoramaView view(nullptr);
        view.m_bMouseVertikalInvert = true;
        view.m_bMouseHorizontalInvert = true;
        view.show();
        EXPECT_EQ(view.m_bMouseVertikalInvert, c.vertikal);
        EXPECT_EQ(view.m_bMouseHorizontalInvert, c.horizontal);
        // The button states are compared only when a file was read.
        if (c.content) {
            EXPECT_EQ(view.m_pVertikalInvertButton->isChecked(), c.vertikal);
            EXPECT_EQ(view.m_pHorizontalInvertButton->isChecked(), c.horizontal);
        }
        view.done(0);
    }
}

TEST_F(PanoramaView, WithoutAnImageTheViewIsEmptyAndTheExitButtonClosesIt)
{
    bool ran = false;
    QImage seen;
    // exec() blocks, so the checks run in the second function while the view is open; opened and
    // ran confirm both happened.
    const bool opened = RunWhileModal(m_view.get(), [&] { m_view->exec(); }, [&] {
        ran = true;
        EXPECT_TRUE(m_view->m_pPictureLabel->pixmap().isNull());
        seen = m_view->m_pPictureLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseClick(m_view->m_pExitButton, Qt::LeftButton);
        EXPECT_FALSE(m_view->isVisible());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ran);
    EXPECT_EQ(m_view->m_pTimer, nullptr);
    ASSERT_FALSE(seen.isNull());
    // With no image the grabbed label shows the UI background colour, fully opaque, near the
    // top-left and at the bottom-right corner.
    EXPECT_EQ(seen.pixel(10, 10), 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()));
    EXPECT_EQ(seen.pixel(seen.width() - 1, seen.height() - 1), 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()));
}

namespace {
class PanoramaViewInWindow : public MainRoadFixture
{
};
} // namespace

TEST_F(PanoramaViewInWindow, TheCommandShowsTheImageAsAPanoramaAndAnIdleViewRendersNothing)
{
    // A 512 x 256 photo is opened in the main window; the viewer renders from the displayed source
    // image and its size.
    Open({Photo("Rundblick.png", 512, 256)});
    HDRPanoramaView* viewer = m_window->m_pPanoramaWindow;
    int width = 0, height = 0;
    const uint16_t* source = m_window->getDisplayedSourceImage(width, height);
    ASSERT_NE(source, nullptr);
    auto openViewer = [&](const std::function<void()>& during) {
        CoutCapture quiet;
        return RunWhileModal(viewer, [&] {
            m_window->panoramaViewAct->setEnabled(true);
            m_window->panoramaViewAct->trigger();
        }, during);
    };
    // The shown pixmap as RGB32, the format of the rendered image it is compared with.
    auto shown = [&] { return viewer->m_pPictureLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    bool ran = false;
    EXPECT_TRUE(openViewer([&] {
        ran = true;
        viewer->m_pTimer->stop();
        const int W = viewer->m_iViewWidth;
        const int H = viewer->m_iViewHeight;
        // The expected picture comes straight from MP_RenderPanoramaView with the viewer's current
        // yaw, pitch and zoom and W pixels per row; copy() gives the QImage its own pixels, since
        // the vector is freed when the lambda returns.
        auto expected = [&] {
            std::vector<uint32_t> out(size_t(W) * size_t(H));
            MP_RenderPanoramaView(viewer->m_fYaw, viewer->m_fPitch, viewer->m_fZoom, W, H, W, width, height, source,
                                  out.data());
            return QImage(reinterpret_cast<const uchar*>(out.data()), W, H, W * 4, QImage::Format_RGB32).copy();
        };
        EXPECT_EQ(shown(), expected());
        RunUntilIdle(*viewer);
        ASSERT_TRUE(IdleState(*viewer));
        EXPECT_EQ(shown(), expected());
        // An unchanged cache key after three idle frames shows that no new pixmap was set.
        const qint64 key = viewer->m_pPictureLabel->pixmap().cacheKey();
        for (int i = 0; i < 3; ++i)
            viewer->calcView();
        EXPECT_EQ(viewer->m_pPictureLabel->pixmap().cacheKey(), key);
        // The picture paints over the whole label.
        const QImage painted = viewer->m_pPictureLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = shown();
        // The grabbed label and the pixmap are compared at the centre and at the bottom-right
        // pixel.
        EXPECT_EQ(painted.pixel(W / 2, H / 2), picture.pixel(W / 2, H / 2));
        EXPECT_EQ(painted.pixel(W - 1, H - 1), picture.pixel(W - 1, H - 1));
        QTest::mouseClick(viewer->m_pExitButton, Qt::LeftButton);
    }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->m_pTimer, nullptr);

    // A new project resets the view; opened without an image the viewer shows
    // an empty view, not the picture of the image before.
    {
        CoutCapture quiet;
        // A new project leaves no displayed source and puts yaw and zoom back at -1.57 and 1.3.
        ASSERT_TRUE(m_window->newProject());
    }
    ASSERT_EQ(m_window->getDisplayedSourceImage(width, height), nullptr);
    EXPECT_EQ(viewer->m_fYaw, -1.57f);
    EXPECT_EQ(viewer->m_fZoom, 1.3f);
    ran = false;
    EXPECT_TRUE(openViewer([&] {
        ran = true;
        EXPECT_TRUE(viewer->m_pPictureLabel->pixmap().isNull());
        const QImage painted = viewer->m_pPictureLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted.pixel(painted.width() / 2, painted.height() / 2),
                  0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()));
        QTest::mouseClick(viewer->m_pExitButton, Qt::LeftButton);
    }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(viewer->isVisible());
}
