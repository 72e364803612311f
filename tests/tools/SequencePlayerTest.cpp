// The sequence player: its settings with the program's one exposure, the
// speed range, the position-to-pair mapping, the play clock stepped by a fake
// clock, the blended view and film strip over a real three-exposure series,
// and seeking in the timeline with the mouse.
#include "tools/sequence/CSePlControls.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/sequence/CSequenceViews.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_SequenceViews.h"
#include "model/ModelState.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"
#include "tests/model/BracketedSeries.h"
#include "tests/model/ModelFixture.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A player over a series of bare exposures (no pictures): the mechanics
// without rendering.
class SequencePlayer : public ::testing::Test
{
protected:
    // Appends count default-constructed exposures with no pictures and points the player at this
    // fixture's series. Every test that uses it calls it before Open, so the opening sees the
    // final exposure count.
    void UseExposures(int count)
    {
        for (int i = 0; i < count; ++i)
            series.m_vExposures.push_back(new CExposure());
        player.SetSeriesForTests(&series);
    }
    // Showing the player starts its timer and sets up the speed range and position steps for the
    // current series. Anything printed while it shows is captured and thrown away to keep the test
    // output quiet.
    void Open()
    {
        ::testing::internal::CaptureStdout();
        player.show();
        ::testing::internal::GetCapturedStdout();
    }
    // One timer tick after ms of clock time.
    void Tick(double ms)
    {
        // The clock moves first, so OnTimer sees ms of elapsed time on this tick. OnTimer is
        // called directly, so no real timer interval has to pass.
        clock.Advance(ms);
        player.OnTimer();
    }
    void Click(QWidget* widget)
    {
        ::testing::internal::CaptureStdout();
        QTest::mouseClick(widget, Qt::LeftButton);
        ::testing::internal::GetCapturedStdout();
    }

    // Members are built in declaration order, so the application exists before the player widget
    // is constructed. They are destroyed in reverse order, so the player goes before the series it
    // points at.
    QApplication* app = EnsureQtApp();
    TempHome home;
    // The exact positions after each Tick below only hold if the player measures play time from
    // this clock, which Tick advances.
    FakeClock clock;
    CExposureSeries series;
    CSequencePlayer player{nullptr};
};

// A view counts as showing a picture once its pixmap is non-null. With fewer than two exposures,
// the views keep a null pixmap.
bool HasPicture(const QLabel* label)
{
    return !label->pixmap().isNull();
}

} // namespace

// One exposure gives nothing to play between. The timer still starts on opening, but the image,
// the timeline and the strip never render, and each control only edits m_Settings. The defaults
// button is enabled exactly while some setting differs from its default.
TEST_F(SequencePlayer, WithOneExposureTheViewsStayEmptyAndTheControlsOnlyChangeTheSettings)
{
    UseExposures(1);
    Open();
    EXPECT_TRUE(player.Timer()->isActive());
    EXPECT_FALSE(HasPicture(player.ImageView()));
    EXPECT_FALSE(HasPicture(player.Timeline()));
    EXPECT_EQ(player.Timeline()->StripRenderCount(), 0);
    QPushButton* defaults = player.BottomControls()->DefaultsButton();
    EXPECT_FALSE(defaults->isEnabled());

    Click(player.PlayButton());
    EXPECT_TRUE(player.m_bPlaying);
    // The backward mode also turns the direction to -1. That is why the defaults press below
    // brings back ping-pong but leaves the direction negative.
    Click(player.ModeButton(eBACKWARD));
    EXPECT_EQ(player.m_Settings.m_eMode, eBACKWARD);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f);
    EXPECT_TRUE(defaults->isEnabled());
    Click(defaults);
    EXPECT_EQ(player.m_Settings.m_eMode, ePINGPONG);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f); // the sign is kept
    EXPECT_FALSE(defaults->isEnabled());

    // Blending is on by default, so one click turns it off and makes the settings non-default.
    Click(player.TopControls()->BlendButton());
    EXPECT_FALSE(player.m_Settings.m_bBlend);
    EXPECT_TRUE(defaults->isEnabled());
    Click(defaults);
    EXPECT_TRUE(player.m_Settings.m_bBlend);

    ::testing::internal::CaptureStdout();
    // Home drives the weight slider to its minimum, 0, away from the default of 0.75.
    QTest::keyClick(player.TopControls()->WeightSlider()->Bar(), Qt::Key_Home);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(player.m_Settings.m_fWeight, 0.0f);
    EXPECT_TRUE(defaults->isEnabled());
    Click(defaults);
    EXPECT_FLOAT_EQ(player.m_Settings.m_fWeight, 0.75f);

    // With one exposure, InitSettings sets the speed range to 0.2..500, so End reaches 500
    // exactly.
    QTest::keyClick(player.SpeedSlider()->innerSlider(), Qt::Key_End);
    EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, 500.0f);
    EXPECT_TRUE(defaults->isEnabled());
    Click(defaults);
    // The default speed for fewer than two exposures is 0, not the range minimum.
    EXPECT_EQ(player.m_Settings.m_fSpeed, 0.0f);
    EXPECT_FALSE(defaults->isEnabled());

    // Playing is still on, but at speed 0 a 100 ms tick leaves the position at 0 and still renders
    // nothing.
    Tick(100);
    EXPECT_EQ(player.m_Settings.m_fPosition, 0.0f);
    EXPECT_FALSE(HasPicture(player.ImageView()));
    EXPECT_FALSE(HasPicture(player.Timeline()));
}

// Rows give the exposure count, the speed held before InitSettings, and the expected minimum,
// maximum, default and resulting speed. The default is 0.4 per exposure in these rows (10 gives 4,
// 3 gives 1.2, 100 gives 40). A held speed below 0.2 is replaced by the default, 0.2 itself is
// kept, and anything above the maximum is clamped to it.
TEST(SequenceSettings, TheSpeedRangeFollowsTheExposureCount)
{
    EnsureQtApp();
    struct Case
    {
        int count;
        float speedBefore;
        float min, max, defaultSpeed, speedAfter;
    };
    const Case cases[] = {
        {10, 0.0f, 0.8f, 20.0f, 4.0f, 4.0f},   // the example
        {10, 0.19f, 0.8f, 20.0f, 4.0f, 4.0f},  // below 0.2: the default
        {10, 7.0f, 0.8f, 20.0f, 4.0f, 7.0f},   // kept
        {10, 90.0f, 0.8f, 20.0f, 4.0f, 20.0f}, // above the maximum: clamped
        {3, 0.0f, 0.24f, 6.0f, 1.2f, 1.2f},
        {2, 0.2f, 0.2f, 5.0f, 0.8f, 0.2f},     // 0.2 itself stays
        {100, 0.0f, 1.0f, 200.0f, 40.0f, 40.0f},
        {1, 9.0f, 0.2f, 500.0f, 0.0f, 0.0f}, // fewer than two: the defaults
    };
    // Each case gets a fresh player so no range from an earlier case leaks in. The held speed is
    // set before InitSettings because InitSettings reads it.
    for (const Case& c : cases) {
        CSequencePlayer player(nullptr);
        player.m_Settings.m_fSpeed = c.speedBefore;
        player.InitSettings(c.count);
        SCOPED_TRACE(testing::Message() << c.count << " exposures, speed " << c.speedBefore);
        EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeedMin, c.min);
        EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeedMax, c.max);
        EXPECT_FLOAT_EQ(player.m_Settings.m_fDefaultSpeed, c.defaultSpeed);
        EXPECT_FLOAT_EQ(player.m_Settings.m_fSpeed, c.speedAfter);
    }
}

TEST(SequenceSettings, IsDefaultToleratesOnePercentOfTheSpeedRangeAndAHundredthOfWeight)
{
    EnsureQtApp();
    CSequencePlayer player(nullptr);
    // The range is 0.8..20, so speeds within 0.192 of 4 still count as default. For example, 4.19
    // is within (off by 0.19) while 4.2 is not (off by 0.2).
    player.InitSettings(10); // range 0.8..20: 1 % is 0.192
    player.m_Settings.m_fSpeed = 4.0f;
    EXPECT_TRUE(player.IsDefault());
    struct Case
    {
        float speed, weight;
        bool blend;
        ESequenceMode mode;
        bool isDefault;
    };
    // The weight tolerance is 0.01 around 0.75: 0.759 is off by 0.009 and counts, while 0.765 is
    // off by 0.015 and does not. Turning off blend or leaving ping-pong is never default.
    const Case cases[] = {
        {4.19f, 0.75f, true, ePINGPONG, true},  {4.2f, 0.75f, true, ePINGPONG, false},
        {3.81f, 0.75f, true, ePINGPONG, true},  {3.8f, 0.75f, true, ePINGPONG, false},
        {4.0f, 0.759f, true, ePINGPONG, true},  {4.0f, 0.765f, true, ePINGPONG, false},
        {4.0f, 0.741f, true, ePINGPONG, true},  {4.0f, 0.735f, true, ePINGPONG, false},
        {4.0f, 0.75f, false, ePINGPONG, false}, {4.0f, 0.75f, true, eFORWARD, false},
    };
    // One player is reused, but every case writes all four compared fields, so no earlier case
    // affects the result.
    for (const Case& c : cases) {
        player.m_Settings.m_fSpeed = c.speed;
        player.m_Settings.m_fWeight = c.weight;
        player.m_Settings.m_bBlend = c.blend;
        player.m_Settings.m_eMode = c.mode;
        EXPECT_EQ(player.IsDefault(), c.isDefault) << c.speed << " " << c.weight << " " << c.blend << " " << c.mode;
    }
}

TEST_F(SequencePlayer, PositionsMapToExposurePairs)
{
    UseExposures(3);
    Open();
    // The opening sets the step count and the step size for three exposures. Without them the
    // mapping cases below mean nothing, so a failure here stops the test.
    ASSERT_EQ(player.m_Position.m_uiTotalSteps, 511u);
    EXPECT_FLOAT_EQ(player.m_Position.m_fStep, 0.001f / 3.0f);
    struct Case
    {
        float position;
        int first, second;
        float fraction;
    };
    // The first pair covers positions below 0.5 and the second covers 0.5 to 1. Position 1.0 stays
    // on the last pair with fraction 1 instead of starting a pair past the end.
    const Case cases[] = {
        {0.0f, 0, 1, 0.0f},    {0.25f, 0, 1, 127.0f / 256.0f}, {0.5f, 1, 2, 0.0f},
        {0.75f, 1, 2, 128.0f / 256.0f}, {1.0f, 1, 2, 1.0f},
    };
    for (const Case& c : cases) {
        player.UpdatePosition(c.position);
        EXPECT_EQ(player.m_Position.m_iFirst, c.first) << c.position;
        EXPECT_EQ(player.m_Position.m_iSecond, c.second) << c.position;
        EXPECT_FLOAT_EQ(player.m_Position.m_fFraction, c.fraction) << c.position;
    }
}

TEST_F(SequencePlayer, PingPongTurnsAtBothEndsAndOnePassTakesCountBySpeedSeconds)
{
    UseExposures(3); // speed 1.2: 0.0004 per millisecond, a pass in 2.5 s
    Open();
    ASSERT_FLOAT_EQ(player.m_Settings.m_fSpeed, 1.2f);
    Click(player.PlayButton());
    // At 0.0004 per ms, 1250 ms gives 0.5 and 1000 more gives 0.9. The next 500 ms would reach
    // 1.1, but the position stops at exactly 1.0 and the direction flips, with the overshoot
    // dropped. Coming back, 1000 ms gives 0.6 and 2000 ms would pass 0, so it clamps to 0 and
    // turns forward again.
    Tick(1250);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.5f, 1e-5f);
    Tick(1000);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.9f, 1e-5f);
    Tick(500);
    EXPECT_EQ(player.m_Settings.m_fPosition, 1.0f);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f);
    Tick(1000);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.6f, 1e-5f);
    Tick(2000);
    EXPECT_EQ(player.m_Settings.m_fPosition, 0.0f);
    EXPECT_EQ(player.m_Settings.m_fDirection, 1.0f);
    Tick(250);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.1f, 1e-5f);
}

TEST_F(SequencePlayer, ForwardAndBackwardJumpToTheOtherEndAndPingPongKeepsTheirDirection)
{
    UseExposures(3);
    Open();
    Click(player.PlayButton());
    Click(player.ModeButton(eFORWARD));
    // In forward mode, 2400 ms gives 0.96. The next 200 ms would pass 1, so the position jumps to
    // 0 and keeps moving forward rather than turning.
    Tick(2400);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.96f, 1e-5f);
    Tick(200);
    EXPECT_EQ(player.m_Settings.m_fPosition, 0.0f);
    EXPECT_EQ(player.m_Settings.m_fDirection, 1.0f);
    Click(player.ModeButton(ePINGPONG));
    EXPECT_EQ(player.m_Settings.m_fDirection, 1.0f);

    Click(player.ModeButton(eBACKWARD));
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f);
    // Going backward from 0, even a 100 ms tick passes the start, so the position jumps to the far
    // end, 1.0. Another 500 ms then brings it to 0.8.
    Tick(100);
    EXPECT_EQ(player.m_Settings.m_fPosition, 1.0f);
    Tick(500);
    EXPECT_NEAR(player.m_Settings.m_fPosition, 0.8f, 1e-5f);
    Click(player.ModeButton(ePINGPONG));
    EXPECT_EQ(player.m_Settings.m_eMode, ePINGPONG);
    EXPECT_EQ(player.m_Settings.m_fDirection, -1.0f);
}

TEST_F(SequencePlayer, TheImageIsRenderedAtMostOncePer50MsWhileEveryTickMovesTheMarker)
{
    UseExposures(3);
    Open();
    Click(player.PlayButton());
    const int before = player.ImageView()->UpdateCount();
    float marker = player.Timeline()->MarkerX();
    int markerMoves = 0;
    // One hundred 1 ms ticks advance the clock by 100 ms and yield two image renders. Fifty 10 ms
    // ticks (500 ms) add ten more. That is one render per 50 ms of clock time, while the timeline
    // marker is free to move on individual ticks.
    for (int i = 0; i < 100; ++i) {
        Tick(1);
        markerMoves += player.Timeline()->MarkerX() != marker ? 1 : 0;
        marker = player.Timeline()->MarkerX();
    }
    EXPECT_EQ(player.ImageView()->UpdateCount() - before, 2);
    for (int i = 0; i < 50; ++i)
        Tick(10);
    EXPECT_EQ(player.ImageView()->UpdateCount() - before, 12);
    EXPECT_GT(markerMoves, 0);
    // Playing never re-renders the film strip; only the render done on opening counts.
    EXPECT_EQ(player.Timeline()->StripRenderCount(), 1); // the opening only
}

TEST_F(SequencePlayer, SeekingClampsToTheStripAndDraggingHoldsTheClock)
{
    UseExposures(3);
    Open();
    CSequenceTimelineLabel* timeline = player.Timeline();
    const QRectF strip = timeline->StripRect();
    // The position tolerance below is 1.5 pixels expressed as a fraction of the strip width. A
    // strip only a few pixels wide would make that tolerance meaningless.
    ASSERT_GT(strip.width(), 10.0);
    const int y = int(strip.center().y());
    struct Case
    {
        int pressX, moveX;
        float afterPress, afterMove;
    };
    // A press maps x across the strip to a position from 0 to 1. A move that is dragged past
    // either side of the label, even outside it, clamps the position to 0 or 1.
    const Case cases[] = {
        {int(strip.left()), int(strip.left()), 0.0f, 0.0f},
        {int(strip.right()), int(strip.right()), 1.0f, 1.0f},
        {int(strip.center().x()), -50, 0.5f, 0.0f},
        {int(strip.center().x()), timeline->width() + 50, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        QTest::mousePress(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(c.pressX, y));
        EXPECT_TRUE(timeline->IsDragging());
        EXPECT_NEAR(player.m_Settings.m_fPosition, c.afterPress, 1.5 / strip.width()) << c.pressX;
        QTest::mouseMove(timeline, QPoint(c.moveX, y));
        EXPECT_NEAR(player.m_Settings.m_fPosition, c.afterMove, 1.5 / strip.width()) << c.moveX;
        QTest::mouseRelease(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(c.moveX, y));
        EXPECT_FALSE(timeline->IsDragging());
    }

    // While held, the clock does not move the position.
    Click(player.PlayButton());
    QTest::mousePress(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(int(strip.center().x()), y));
    // While the button is held the drag owns the position, so a 500 ms tick during play must leave
    // it where the press put it.
    const float held = player.m_Settings.m_fPosition;
    Tick(500);
    EXPECT_EQ(player.m_Settings.m_fPosition, held);
    QTest::mouseRelease(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(int(strip.center().x()), y));
    Tick(500);
    EXPECT_NE(player.m_Settings.m_fPosition, held);
}

// Play, ticks and a mode change leave the strip as rendered on opening. Only the blend toggle
// marks it outdated, and the following tick renders it once.
TEST_F(SequencePlayer, TheStripIsRenderedAfterAnOpeningAndTheBlendToggleOnly)
{
    UseExposures(3);
    Open();
    CSequenceTimelineLabel* timeline = player.Timeline();
    EXPECT_EQ(timeline->StripRenderCount(), 1);
    Click(player.PlayButton());
    for (int i = 0; i < 20; ++i)
        Tick(10);
    Click(player.ModeButton(eFORWARD));
    EXPECT_EQ(timeline->StripRenderCount(), 1);
    // The toggle flags the strip after its refresh: the next tick renders it.
    Click(player.TopControls()->BlendButton());
    EXPECT_TRUE(timeline->IsStripOutdated());
    Tick(10);
    EXPECT_EQ(timeline->StripRenderCount(), 2);
    Tick(10);
    EXPECT_EQ(timeline->StripRenderCount(), 2);
    ::testing::internal::CaptureStdout();
    // Hiding and showing again counts as a new opening, so the strip is rendered a third time and
    // playing stops.
    player.hide();
    player.show();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(timeline->StripRenderCount(), 3);
    EXPECT_FALSE(player.m_bPlaying); // reopening stops playing
}

TEST_F(SequencePlayer, ResetRestoresEverySetting)
{
    UseExposures(3);
    Open();
    Click(player.PlayButton());
    Click(player.ModeButton(eBACKWARD));
    Click(player.TopControls()->BlendButton());
    Tick(300);
    // The weight is changed directly so that a field no control in this test touches is also
    // checked by Reset.
    player.m_Settings.m_fWeight = 0.2f;
    player.Reset();
    // A default-constructed SSequenceSettings is the reference, so Reset also clears the speed
    // range that the opening derived from three exposures.
    const SSequenceSettings defaults;
    EXPECT_EQ(player.m_Settings.m_eMode, defaults.m_eMode);
    EXPECT_EQ(player.m_Settings.m_bBlend, defaults.m_bBlend);
    EXPECT_EQ(player.m_Settings.m_fSpeed, defaults.m_fSpeed);
    EXPECT_EQ(player.m_Settings.m_fDirection, defaults.m_fDirection);
    EXPECT_EQ(player.m_Settings.m_fPosition, defaults.m_fPosition);
    EXPECT_EQ(player.m_Settings.m_fWeight, defaults.m_fWeight);
    EXPECT_EQ(player.m_Settings.m_fSpeedMin, defaults.m_fSpeedMin);
    EXPECT_EQ(player.m_Settings.m_fSpeedMax, defaults.m_fSpeedMax);
    EXPECT_EQ(player.m_Settings.m_fDefaultSpeed, defaults.m_fDefaultSpeed);
    EXPECT_FALSE(player.m_bPlaying);
    EXPECT_EQ(player.m_Position.m_uiTotalSteps, 0u);
    EXPECT_EQ(player.m_Position.m_iSecond, 0);
}

namespace {

// The player over the model's bracketed series of three exposures, with
// weight maps that vary across the image so the weight shows.
class SequenceViews : public ModelTest
{
protected:
    // The Qt application must exist before the model fixture and the player. The weights are
    // filled before the player opens so its first render already sees the ramp. Showing the player
    // runs the opening with the real three-exposure series.
    void SetUp() override
    {
        EnsureQtApp();
        ModelTest::SetUp();
        bracket = std::make_unique<BracketedSeries>(dir.path());
        ASSERT_TRUE(bracket->loaded());
        ASSERT_EQ(Series().m_vExposures.size(), 3u);
        FillWeights(0);
        player = std::make_unique<CSequencePlayer>(nullptr);
        player->SetSeriesForTests(&Series());
        ::testing::internal::CaptureStdout();
        player->show();
        ::testing::internal::GetCapturedStdout();
    }
    // The player holds a pointer to the bracket's series, so it is destroyed first.
    void TearDown() override
    {
        player.reset();
        bracket.reset();
        ModelTest::TearDown();
    }
    CExposureSeries& Series() { return bracket->series; }
    QSize ImageSize() { return {Series().m_iPreviewWidth, Series().m_iPreviewHeight}; }
    // A ramp across x, turned by offset.
    void FillWeights(int offset)
    {
        // The weight maps use the preview size in preview mode and the full image size otherwise.
        // The ramp fills whichever size is in use.
        const QSize size = ModelState::PreviewMode() ? ImageSize() : QSize(Series().m_iWidth, Series().m_iHeight);
        for (int i = 0; i < 3; ++i) {
            uint16_t* weights = Series().GetExposureWeightMap(i);
            // Each weight is (x·997 + offset + i·7000) mod 65536. For example, x = 10 on exposure
            // 1 with offset 0 gives 16970. The i·7000 term keeps the three maps different, and
            // offset shifts all of them.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    weights[size_t(y) * size.width() + x] = uint16_t((x * 997 + offset + i * 7000) % 65536);
        }
    }
    // The view after a refresh at position with blend and weight.
    QImage Shown(float position, bool blend, float weight)
    {
        // The settings are written directly and OnUpdate refreshes the view once, with no clock
        // involved. The pixmap is converted to ARGB32 so it compares pixel for pixel with Alone.
        player->m_Settings.m_fPosition = position;
        player->m_Settings.m_bBlend = blend;
        player->m_Settings.m_fWeight = weight;
        ::testing::internal::CaptureStdout();
        player->OnUpdate(false);
        ::testing::internal::GetCapturedStdout();
        return player->ImageView()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Exposure index alone at the view's size, modulated by weight.
    QImage Alone(int index, float weight)
    {
        // Renders exposure index paired with itself at fraction 0 through the engine, at the
        // fitted view size rounded to whole pixels. This is the reference for a single exposure
        // shown with the given weight.
        const CExposureSeries& s = Series();
        const QSize size = ModelState::PreviewMode() ? ImageSize() : QSize(s.m_iWidth, s.m_iHeight);
        const QSizeF view = player->ImageView()->ImageRectF().size();
        const int w = int(std::lround(view.width())), h = int(std::lround(view.height()));
        QImage out(w, h, QImage::Format_ARGB32);
        EXPECT_EQ(MP_RenderSequenceView(size.width(), size.height(), s.GetExposureImage(index),
                                        s.GetExposureWeightMap(index), s.GetExposureGhostMap(index),
                                        s.GetExposureImage(index), s.GetExposureWeightMap(index),
                                        s.GetExposureGhostMap(index), w, h, reinterpret_cast<uint32_t*>(out.bits()),
                                        0.0f, weight, 1, 1),
                  MP_SUCCESS);
        return out;
    }

    TempHome home;
    FakeClock clock;
    std::unique_ptr<BracketedSeries> bracket;
    std::unique_ptr<CSequencePlayer> player;
};

} // namespace

TEST_F(SequenceViews, TheImageFitsTheLabelAndShowsThePairByTheBlendRules)
{
    // The fitted picture rect keeps the series' 640 by 480 aspect within 0.02 and is centred on
    // ImageRect to within half a pixel.
    const QRectF fitted = player->ImageView()->ImageRectF();
    ASSERT_GT(fitted.width(), 10.0);
    EXPECT_NEAR(fitted.width() / fitted.height(), 640.0 / 480.0, 0.02);
    const QRectF inner = player->ImageView()->ImageRect();
    EXPECT_NEAR(fitted.center().x(), inner.center().x(), 0.5);
    EXPECT_NEAR(fitted.center().y(), inner.center().y(), 0.5);

    // Positions 0.2 and 0.3 give the pair 0, 1 with 102/256 and 153/256.
    EXPECT_EQ(Shown(0.2f, false, 0.75f), Alone(0, 0.75f));
    // Without blending, one exposure of the pair is shown whole: the first up to half the pair and
    // the second after it.
    EXPECT_EQ(Shown(0.3f, false, 0.75f), Alone(1, 0.75f));
    EXPECT_NE(Alone(0, 0.75f), Alone(1, 0.75f));
    // With blending, the two ends of the position range show the first and last exposures unmixed.
    // A different weight changes the result, as the next check shows.
    EXPECT_EQ(Shown(0.0f, true, 0.75f), Alone(0, 0.75f));
    EXPECT_EQ(Shown(1.0f, true, 0.75f), Alone(2, 0.75f));
    EXPECT_EQ(Shown(1.0f, true, 0.3f), Alone(2, 0.3f));
    EXPECT_NE(Alone(2, 0.75f), Alone(2, 0.3f));
    // A blended midpoint of the first pair must differ from both of its exposures.
    const QImage blended = Shown(0.25f, true, 0.75f);
    EXPECT_NE(blended, Alone(0, 0.75f));
    EXPECT_NE(blended, Alone(1, 0.75f));
}

TEST_F(SequenceViews, WithWeightZeroTheWeightMapsDoNotAct)
{
    // With weight 0, replacing every weight map leaves the blended view identical. At 0.75 the
    // same change alters it.
    const QImage plain = Shown(0.25f, true, 0.0f);
    const QImage weighted = Shown(0.25f, true, 0.75f);
    FillWeights(20000);
    EXPECT_EQ(Shown(0.25f, true, 0.0f), plain);
    EXPECT_NE(Shown(0.25f, true, 0.75f), weighted);
}

TEST_F(SequenceViews, TheFileNameSwitchesAtHalfThePair)
{
    const CExposureSeries& s = Series();
    ASSERT_NE(s.GetExposureFileName(0), s.GetExposureFileName(1));
    struct Case
    {
        float position;
        int index;
    };
    // The name shown follows the nearer exposure of the current pair: 0.2 still names exposure 0,
    // 0.3 already names exposure 1, and the switch from 1 to 2 falls between 0.7 and 0.8.
    for (const Case& c : {Case{0.0f, 0}, Case{0.2f, 0}, Case{0.3f, 1}, Case{0.5f, 1}, Case{0.7f, 1},
                          Case{0.8f, 2}, Case{1.0f, 2}}) {
        Shown(c.position, true, 0.75f);
        EXPECT_EQ(player->ImageView()->ShownFileName(), s.GetExposureFileName(c.index)) << c.position;
    }

    // The timeline's enter and leave switch the overlay of the image view.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Entering the timeline turns on the file name overlay of the image view, and leaving it turns
    // the overlay off.
    QApplication::sendEvent(player->Timeline(), &enter);
    EXPECT_TRUE(player->ImageView()->ShowsFileName());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(player->Timeline(), &leave);
    EXPECT_FALSE(player->ImageView()->ShowsFileName());
}

TEST_F(SequenceViews, AStripNarrowerThanOneThumbnailShowsTheFirstAtItsLeftEdge)
{
    CSequenceTimelineLabel* timeline = player->Timeline();
    ASSERT_TRUE(!timeline->pixmap().isNull());
    const int stripHeight = int(std::lround(timeline->StripRect().height()));
    // With a strip as wide as it is high, a single thumbnail does not fit, so only its left part
    // is drawn.
    const int narrowWidth = stripHeight; // the thumbnail is 4 / 3 as wide
    timeline->setFixedWidth(narrowWidth + 6);
    ::testing::internal::CaptureStdout();
    timeline->OnUpdateTimeline();
    ::testing::internal::GetCapturedStdout();
    timeline->UpdateTimeline();
    // Six pixels wider for the label yields a strip of exactly narrowWidth, so the label's margins
    // total 6 pixels.
    ASSERT_EQ(int(std::lround(timeline->StripRect().width())), narrowWidth);

    const CExposureSeries& s = Series();
    const QSize size = ModelState::PreviewMode() ? ImageSize() : QSize(s.m_iWidth, s.m_iHeight);
    QImage first(narrowWidth, stripHeight, QImage::Format_ARGB32);
    // The reference is the engine's film strip of the first exposure alone at the same strip size.
    // The strip is expected to match it exactly.
    const uint16_t* frames[] = {s.GetExposureImage(0)};
    ASSERT_EQ(MP_DrawFilmStrip(size.width(), size.height(), narrowWidth, stripHeight, 1, frames,
                               reinterpret_cast<uint32_t*>(first.bits()), 1),
              MP_SUCCESS);
    EXPECT_EQ(timeline->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), first);
    // A picture, not the empty grey strip.
    const int y = stripHeight / 2;
    // The left edge differs from the middle, so the strip holds a picture rather than a uniform
    // fill.
    EXPECT_NE(first.pixel(0, y), first.pixel(narrowWidth / 2, y));
}

TEST_F(SequenceViews, ThePaintedViewsShowThePictureTheMarkerAndTheFileName)
{
    Shown(0.5f, true, 0.75f);
    CSequenceTimelineLabel* timeline = player->Timeline();
    // Shown only refreshes the image. OnTimer moves the marker to the new position before the
    // timeline is grabbed.
    player->OnTimer(); // the marker follows the position
    const QImage strip = timeline->grab().toImage();
    const int markerX = int(timeline->MarkerX());
    const int y = int(timeline->StripRect().center().y());
    EXPECT_EQ(QColor(strip.pixel(markerX, y)), QColor(Qt::white));
    // The marker pixel is white and the pixel three to its right is not, so the marker is drawn as
    // a narrow line.
    EXPECT_NE(QColor(strip.pixel(markerX + 3, y)), QColor(Qt::white));

    CSequenceImageLabel* view = player->ImageView();
    const QImage plain = view->grab().toImage();
    const QPoint centre = view->ImageRectF().center().toPoint();
    const QImage picture = view->pixmap().toImage();
    // The view centre is mapped into pixmap coordinates by scaling its offset within the fitted
    // rect to the pixmap size. This checks that the painted view draws the pixmap scaled into that
    // rect.
    const QPointF inPicture = (QPointF(centre) - view->ImageRectF().topLeft());
    EXPECT_EQ(QColor(plain.pixel(centre)),
              QColor(picture.pixel(int(inPicture.x() * picture.width() / view->ImageRectF().width()),
                                   int(inPicture.y() * picture.height() / view->ImageRectF().height()))));

    // Hovering the timeline writes the file name at the bottom of the view.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(timeline, &enter);
    const QImage named = view->grab().toImage();
    // The name is written within the bottom 60 pixels, while the top half of the view stays the
    // same as without hovering.
    const QRect bottom(0, view->height() - 60, view->width(), 60);
    EXPECT_NE(named.copy(bottom), plain.copy(bottom));
    EXPECT_EQ(named.copy(0, 0, view->width(), view->height() / 2), plain.copy(0, 0, view->width(), view->height() / 2));
}

TEST_F(SequencePlayer, TheWindowIsAFixedDialogOfFourFifthsOfTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The size is 0.8 of the primary screen in each direction, with truncation. Equal minimum and
    // maximum sizes fix it.
    EXPECT_EQ(player.size(), QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f)));
    EXPECT_EQ(player.minimumSize(), player.maximumSize());
    EXPECT_EQ(player.windowTitle(), "Sequence Player");
    EXPECT_EQ(player.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(player.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                          Qt::WindowContextHelpButtonHint));
    // The timeline is one sixteenth of the player's height. The timer runs only while the player
    // is shown, ticking every 10 ms.
    EXPECT_EQ(player.Timeline()->height(), player.height() / 16);
    EXPECT_FALSE(player.Timer()->isActive());
    Open();
    EXPECT_EQ(player.Timer()->interval(), 10);
    EXPECT_TRUE(player.Timer()->isActive());
    player.hide();
    EXPECT_FALSE(player.Timer()->isActive());
}
