// The benchmark's speed gauge: the needle's target by frame time, its easing
// per repaint, its colour, and what it paints with and without a frame.
#include "tools/benchmarkQLabel.h"

#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace {
class BenchmarkGauge : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    TempHome m_home;
};

// One repaint of the label, as the window's frames cause it.
QImage Repaint(benchmarkQLabel& label, QColor background = Qt::black)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(background);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); // no window background
    return image;
}
} // namespace

TEST_F(BenchmarkGauge, TheTargetGrowsWithTheLogarithmOfTheFrameRate)
{
    struct SCase
    {
        float frameTimeMs;
        float angle;
    };
    // The steady angles: 10 x log base 1.35 of (1000 / ms + 1), minus 120.
    for (const SCase& c : {SCase{1000.0f, -96.90f}, SCase{100.0f, -40.10f}, SCase{40.0f, -11.43f},
                           SCase{20.0f, 11.01f}, SCase{10.0f, 33.78f}, SCase{1.0f, 110.21f}})
        EXPECT_NEAR(benchmarkQLabel::TargetAngle(c.frameTimeMs), c.angle, 0.1f) << c.frameTimeMs;
    // No frame takes no time: 0 and less read as the fastest frame, finite.
    const float fastest = benchmarkQLabel::TargetAngle(0.001f);
    for (const float none : {0.0f, -5.0f}) {
        EXPECT_TRUE(std::isfinite(benchmarkQLabel::TargetAngle(none)));
        EXPECT_FLOAT_EQ(benchmarkQLabel::TargetAngle(none), fastest) << none;
    }
    EXPECT_GT(fastest, 120.0f);
}

TEST_F(BenchmarkGauge, EachRepaintClosesSevenAndAHalfPercentOfTheGapWithoutOvershooting)
{
    for (const float frameTime : {1000.0f, 40.0f, 0.0f}) {
        benchmarkQLabel label(nullptr);
        label.resize(100, 100);
        EXPECT_FLOAT_EQ(label.m_fNeedleAngle, -120.0f);
        label.m_fFrameTimeMs = frameTime;
        const float target = benchmarkQLabel::TargetAngle(frameTime);
        float expected = -120.0f;
        for (int repaint = 0; repaint < 200; ++repaint) {
            const float before = label.m_fNeedleAngle;
            Repaint(label);
            expected = expected + (target - expected) * 0.075f;
            ASSERT_NEAR(label.m_fNeedleAngle, expected, 1e-3f) << frameTime << " " << repaint;
            EXPECT_NEAR(label.m_fNeedleAngle - before, (target - before) * 0.075f, 1e-3f);
            ASSERT_LE(label.m_fNeedleAngle, target) << frameTime;
            EXPECT_FLOAT_EQ(label.m_fTargetAngle, target);
        }
        EXPECT_NEAR(label.m_fNeedleAngle, target, 0.01f * (target + 120.0f));
    }
}

TEST_F(BenchmarkGauge, TheNeedleRunsFromRedOverYellowToGreen)
{
    struct SCase
    {
        float angle;
        QColor colour;
    };
    for (const SCase& c : {SCase{-120.0f, QColor(255, 0, 0)}, SCase{-200.0f, QColor(255, 0, 0)},
                           SCase{-60.0f, QColor(255, 127, 0)}, SCase{0.0f, QColor(255, 255, 0)},
                           SCase{60.0f, QColor(127, 255, 0)}, SCase{120.0f, QColor(0, 255, 0)},
                           SCase{340.0f, QColor(0, 255, 0)}})
        EXPECT_EQ(benchmarkQLabel::NeedleColour(c.angle), c.colour) << c.angle;
}

TEST_F(BenchmarkGauge, TheFrameFillsTheLabelAndTheGaugeSitsTopLeft)
{
    benchmarkQLabel label(nullptr);
    label.resize(200, 200);
    ASSERT_EQ(label.m_GaugeImage.size(), QSize(63, 63));
    // Without a frame the gauge is painted alone.
    const QImage alone = Repaint(label, QColor(1, 2, 3));
    EXPECT_EQ(alone.pixelColor(150, 150), QColor(1, 2, 3));
    EXPECT_NE(alone.pixelColor(35, 20), QColor(1, 2, 3));
    // A frame of half the size is stretched over the whole label.
    QPixmap frame(100, 100);
    frame.fill(QColor(10, 200, 30));
    label.setPixmap(frame);
    const QImage framed = Repaint(label, QColor(1, 2, 3));
    EXPECT_EQ(framed.pixelColor(150, 150), QColor(10, 200, 30));
    EXPECT_EQ(framed.pixelColor(199, 199), QColor(10, 200, 30));
    EXPECT_NE(framed.pixelColor(35, 20), QColor(10, 200, 30));
}
