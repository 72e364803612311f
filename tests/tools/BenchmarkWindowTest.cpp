// The benchmark window: frames at chosen times run the phase's kernel with the
// phase's record and cheap engine settings, the view scrolls to its panel, the
// report turns the statistics into speeds, points and stars, and every show
// starts a fresh run. The clock is stepped through GUI::SetTimeSource.
#include "tools/BenchmarkPhases.h"
#include "tools/BenchmarkScore.h"
#include "tools/HDRBenchmarkWindow.h"
#include "tools/benchmarkQLabel.h"

#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Maths.h"
#include "engine/opencl/KernelRunObserver.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_TimeSource.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace {
// What the kernel runner was asked, and the engine's settings at that moment.
struct SObservedRun
{
    // The kernel's name as the runner reported it; RunNames lists these in call order, so a frame
    // that runs two kernels shows both.
    QString name;
    int width = 0;
    int height = 0;
    // Set by comparing the source and destination the runner was given, so a true value means the
    // kernel wrote over its own input.
    bool inPlace = false;
    int bytesPerPixelIn = 0;
    int bytesPerPixelOut = 0;
    int progressStep = 0;
    bool upload = false;
    bool download = false;
    // A byte copy of the record taken while the kernel runs, so checks later in the test see what
    // the kernel got, whatever the window does with its own record afterwards.
    MP_Params params;
    // The engine settings below are read inside the observer, during the kernel, not after the
    // frame has given them back; this is how the cheap-settings test sees both states.
    float unitKernelMultiplier = 0;
    float loopstepMultiplier = 0;
    float kernelExponent = 0;
    int optionBits = 0;
    int verbose = 0;
};

// Each test gets a scripted clock and a list of every kernel run; tests drive frames by hand
// through Show and Frame.
class BenchmarkWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        // Each reading returns the front of m_clock and drops it while more than one value is
        // left. Example: {t, t, t + e} reads as t, t, t + e, then t + e + 1, t + e + 2, and so on.
        GUI::SetTimeSource([this] {
            const double now = m_clock.front();
            // The last value stays, then moves on by 1 ms a reading, so code
            // that waits for time to pass does not wait for ever.
            if (m_clock.size() > 1)
                m_clock.pop_front();
            else
                m_clock.front() += 1.0;
            return now;
        });
        // Every kernel run in the engine goes through this hook, so m_runs grows by one entry per
        // kernel, in call order.
        MP_SetKernelRunObserver([this](const SKernelRun& run) {
            SObservedRun seen;
            seen.name = run.name;
            seen.width = run.width;
            seen.height = run.height;
            seen.inPlace = run.source == run.destination;
            seen.bytesPerPixelIn = run.bytesPerPixelIn;
            seen.bytesPerPixelOut = run.bytesPerPixelOut;
            seen.progressStep = run.progressStep;
            seen.upload = run.uploadSource;
            seen.download = run.downloadResult;
            // The whole record is copied, not only the slots the tests check, so the memcmp
            // against a zeroed record can prove that unused slots stay zero.
            std::memcpy(static_cast<void*>(&seen.params), run.params, sizeof(MP_Params));
            seen.unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
            seen.loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
            seen.kernelExponent = MP_UI_GetKernelExponent();
            seen.optionBits = MP_UI_GetOptionBits();
            seen.verbose = MP_UI_GetVerbose();
            m_runs.push_back(seen);
        });
    }
    // Both hooks capture this fixture, so they are cleared here; otherwise later tests would read
    // a clock and feed an observer that no longer exist.
    void TearDown() override
    {
        MP_SetKernelRunObserver({});
        GUI::SetTimeSource({});
    }

    // Shows the window with its first frame at 0.5 ms after the start, then
    // stops its timer so only the test runs frames; the run starts at 0.
    void Show(HDRBenchmarkWindow& window)
    {
        // After these four readings the clock creeps on by 1 ms per reading. The show itself runs
        // one frame, which is why a fresh show has elapsed time 0.5 and one frame counted in phase
        // 1.
        m_clock = {0.0, 0.5, 0.5, 1.0};
        window.show();
        ASSERT_NE(window.m_pTimer, nullptr);
        // Stopping the timer leaves Frame as the only source of frames; m_runs is cleared so the
        // show's own first kernel is not counted by the test.
        window.m_pTimer->stop();
        m_runs.clear();
    }
    // One frame at elapsed time t whose kernel part takes e milliseconds.
    void Frame(HDRBenchmarkWindow& window, double t, double e)
    {
        // Two readings of t and one of t + e: the frame's elapsed time comes out as t and its
        // kernel time as e, as the checks on m_dElapsedMs and milliseconds confirm.
        m_clock = {t, t, t + e};
        window.calcView();
    }
    QStringList RunNames() const
    {
        QStringList names;
        for (const SObservedRun& run : m_runs)
            names << run.name;
        return names;
    }

    TempHome m_home;
    EngineScreen m_screen;
    // Starts with one value so a reading before any Show returns 0, then 1, 2 and so on instead of
    // reading from an empty queue.
    std::deque<double> m_clock{0.0};
    std::vector<SObservedRun> m_runs;
};

// The product is rounded to float before the sine, the same way the checks expect it; at t = 7000
// and c = 0.0017 this is sin(11.9f), as the direct check below uses.
float SinAtForTest(double t, double c)
{
    return std::sin(float(t * c));
}

// The font sizes the report uses.
QSet<int> FontSizes(const QString& html)
{
    QSet<int> sizes;
    // Captures the digits of each font size attribute; the set keeps each size once however often
    // the report uses it.
    const QRegularExpression size("<font size=\"(\\d+)\">");
    for (auto it = size.globalMatch(html); it.hasNext();)
        sizes.insert(it.next().captured(1).toInt());
    return sizes;
}
} // namespace

TEST_F(BenchmarkWindow, EachFrameRunsThePhaseOfItsTimeAndCountsItThere)
{
    struct SCase
    {
        double t;
        QStringList kernels;
        int record; // 0: counted nowhere
    };
    // The times sit on and beside the phase bounds: at exactly 5000, 20000 and 25000 no kernel
    // runs and nothing is counted, and after 25000 every frame runs two kernels and still counts
    // nowhere.
    const SCase cases[] = {
        {1.0, {"MP_calcPixelPlastics"}, 1},
        {4999.9, {"MP_calcPixelPlastics"}, 1},
        {5000.0, {}, 0},
        {7000.0, {"MP_calcPixelRotate"}, 2},
        {12000.0, {"MP_calcPixelLocalContrast"}, 3},
        {17000.0, {"MP_calcPixelHueShift"}, 4},
        {20000.0, {}, 0},
        {22000.0, {"MP_calcPixelPencilPaint"}, 5},
        {25000.0, {}, 0},
        {25001.0, {"MP_calcPixelRotate", "MP_calcPixelWarp"}, 0},
    };
    for (const SCase& c : cases) {
        HDRBenchmarkWindow window(nullptr);
        Show(window);
        // Clearing the statistics removes the frame that Show ran, so only this frame can be
        // counted.
        for (auto& stats : window.m_PhaseStats)
            stats = {};
        // A start value away from where the view would rest, so any scrolling by this frame shows
        // as a change.
        window.m_fScrollX = 100.0f;
        // The gauge's pixmap key changes only when a new pixmap is set, so comparing it shows that
        // the frame was painted.
        const qint64 shown = window.m_pGauge->pixmap().cacheKey();
        Frame(window, c.t, 8.0);
        EXPECT_EQ(RunNames(), c.kernels) << c.t;
        for (const SObservedRun& run : m_runs) {
            // Every kernel in every phase works on the same 768 by 768 frame in place, six bytes a
            // pixel both ways, with upload and download on each run.
            EXPECT_EQ(run.width, 768);
            EXPECT_EQ(run.height, 768);
            EXPECT_TRUE(run.inPlace);
            EXPECT_EQ(run.bytesPerPixelIn, 6);
            EXPECT_EQ(run.bytesPerPixelOut, 6);
            EXPECT_EQ(run.progressStep, -1);
            EXPECT_TRUE(run.upload);
            EXPECT_TRUE(run.download);
        }
        // Records are numbered from 1, the statistics array from 0; record 0 means no slot may
        // change.
        for (int k = 1; k <= 5; ++k) {
            EXPECT_FLOAT_EQ(window.m_PhaseStats[k - 1].frames, k == c.record ? 1.0f : 0.0f) << c.t << " " << k;
            EXPECT_FLOAT_EQ(window.m_PhaseStats[k - 1].milliseconds, k == c.record ? 8.0f : 0.0f) << c.t;
        }
        // Every frame is shown and scrolls, also one on a phase bound.
        EXPECT_NE(window.m_pGauge->pixmap().cacheKey(), shown) << c.t;
        EXPECT_NE(window.m_fScrollX, 100.0f) << c.t;
        EXPECT_FLOAT_EQ(window.m_pGauge->m_fFrameTimeMs, 8.0f);
        EXPECT_DOUBLE_EQ(window.m_dElapsedMs, c.t);
        window.close();
    }
}

TEST_F(BenchmarkWindow, TheRecordHoldsThePhasesValuesAndNothingElse)
{
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    // 7000 ms lies in phase 2, whose kernel is the rotation.
    const double t = 7000.0;
    Frame(window, t, 1.0);
    ASSERT_EQ(m_runs.size(), 1U);
    const MP_Params& p = m_runs[0].params;
    MP_Params expected;
    // Zeroing the whole expected record makes the memcmp below demand zero in every slot the phase
    // does not set.
    std::memset(static_cast<void*>(&expected), 0, sizeof(expected));
    expected.p[0][0] = 0.5f + 0.05f * SinAtForTest(t, 0.0017); // "Winkel"
    expected.p[1][0] = 0.5f + 0.15f * SinAtForTest(t, 0.0025); // "Twist"
    expected.p[2][0] = 0.2f + 0.1f * SinAtForTest(t, 0.0011);  // "Zoom"
    expected.p[3][0] = 0.5f;                                   // "Zentrum"
    expected.p[3][1] = 0.5f;
    expected.p[4][1] = 100.0f; // normal blend at full opacity
    EXPECT_EQ(std::memcmp(p.p, expected.p, sizeof(p.p)), 0);
    // A second route to the same value: 7000 × 0.0017 = 11.9, so the angle slot is 0.5 + 0.05 ×
    // sin(11.9).
    EXPECT_FLOAT_EQ(p.p[0][0], 0.5f + 0.05f * std::sin(11.9f));
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(p.lumr, r);
    EXPECT_EQ(p.lumg, g);
    EXPECT_EQ(p.lumb, b);
    EXPECT_EQ(p.lummin, 0.1f);
    EXPECT_EQ(p.lummax, 0.9f);
    EXPECT_EQ(p.previewscalingfactor, 1.0f);
    EXPECT_EQ(p.kernel_exponent, 3.5f);
    EXPECT_EQ(p.loopstep, MP_UI_GetLoopstep());

    // The pencil's mask spline: six points at x = 0, 0.2, ... 1.
    m_runs.clear();
    // 22000 ms lies in phase 5, the pencil kernel, whose record holds a spline instead of the
    // rotation's values.
    const double t5 = 22000.0;
    Frame(window, t5, 1.0);
    ASSERT_EQ(m_runs.size(), 1U);
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // Each point's height swings at its own rate, 0.0002 apart, between 0 and 1.
    const double speeds[6] = {0.0011, 0.0013, 0.0015, 0.0017, 0.0019, 0.0021};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m_runs[0].params.p[2][2 * k], xs[k]) << k;
        EXPECT_EQ(m_runs[0].params.p[2][2 * k + 1], 0.5f + 0.5f * SinAtForTest(t5, speeds[k])) << k;
    }
    EXPECT_EQ(m_runs[0].params.p[0][0], 0.75f);
    EXPECT_EQ(m_runs[0].params.p[3][1], 100.0f);
    EXPECT_EQ(m_runs[0].params.p[4][0], 0.0f);
    window.close();
}

TEST_F(BenchmarkWindow, KernelsRunWithCheapSettingsAndEveryFrameRestoresThem)
{
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    // Run once with logging off and once with it on, to show that kernels always run without
    // logging and that the user's choice comes back either way.
    for (const int verbose : {0, 1}) {
        MP_UI_SetUnitKernelMultiplier(1.0f);
        MP_UI_SetLoopstepMultiplier(1.0f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetOptionBits(5);
        MP_UI_SetVerbose(verbose);
        // The values are read back after setting them, so the later comparison uses what the
        // engine actually holds.
        const float unit = MP_UI_GetUnitKernelMultiplier();
        const float loopstep = MP_UI_GetLoopstepMultiplier();
        const float exponent = MP_UI_GetKernelExponent();
        m_runs.clear();
        {
            CoutCapture quiet;
            // 3000 ms runs one phase 1 kernel and 26000 ms, after the run, runs two kernels: three
            // runs in all.
            Frame(window, 3000.0, 1.0);
            Frame(window, 26000.0, 1.0);
        }
        ASSERT_EQ(m_runs.size(), 3U);
        for (const SObservedRun& run : m_runs) {
            EXPECT_FLOAT_EQ(run.unitKernelMultiplier, 0.25f) << run.name.toStdString();
            EXPECT_FLOAT_EQ(run.loopstepMultiplier, 0.45f);
            EXPECT_FLOAT_EQ(run.kernelExponent, 3.5f);
            EXPECT_EQ(run.optionBits, 0);
            EXPECT_EQ(run.verbose, 0);
        }
        EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), unit);
        EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), loopstep);
        EXPECT_EQ(MP_UI_GetKernelExponent(), exponent);
        EXPECT_EQ(MP_UI_GetOptionBits(), 5);
        // Logging is left as the user had it, not switched on.
        EXPECT_EQ(MP_UI_GetVerbose(), verbose);
    }
    MP_UI_SetVerbose(0);
    window.close();
}

TEST_F(BenchmarkWindow, TheViewEasesTowardsItsPanelAndSwingsAfterTheRun)
{
    struct SCase
    {
        float e;
        float after;
    };
    // With 768 pixels to go: at least one pixel, half the distance at 100 ms,
    // the target itself (never beyond) at 300 ms.
    for (const SCase& c : {SCase{0.2f, 1.0f}, SCase{100.0f, 384.0f}, SCase{300.0f, 768.0f}}) {
        HDRBenchmarkWindow window(nullptr);
        Show(window);
        window.m_fScrollX = 0.0f;
        Frame(window, 7000.0, c.e);
        EXPECT_FLOAT_EQ(window.m_fScrollTargetX, 768.0f);
        EXPECT_FLOAT_EQ(window.m_fScrollX, c.after) << c.e;
        window.close();
    }
    // Backwards as well, never below the target.
    EXPECT_FLOAT_EQ(Benchmark::ScrollTowards(1536.0f, 768.0f, 0.2f), 1535.0f);
    EXPECT_FLOAT_EQ(Benchmark::ScrollTowards(1536.0f, 768.0f, 1000.0f), 768.0f);
    EXPECT_FLOAT_EQ(Benchmark::ScrollTowards(768.0f, 768.0f, 50.0f), 768.0f);

    HDRBenchmarkWindow window(nullptr);
    Show(window);
    // After 25000 ms the view swings on a cosine and the target follows it. At 25001 the cosine is
    // about 1, so x is about 3071; at 80000, 55000 × 0.000057 = 3.135, near π, so x is close to 0.
    for (const double t : {25001.0, 30000.0, 80000.0}) {
        Frame(window, t, 3.0);
        const float x = 3071.0f * (0.5f + 0.5f * std::cos(float((t - 25000.0) * 0.000057)));
        EXPECT_FLOAT_EQ(window.m_fScrollX, x) << t;
        EXPECT_FLOAT_EQ(window.m_fScrollTargetX, x) << t;
    }
    window.close();
}

TEST_F(BenchmarkWindow, TheReportShowsSpeedsPointsAndStarsAndSendsItsEventsOnce)
{
    UsageEventRecorder events;
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    events.events.clear();
    for (auto& stats : window.m_PhaseStats)
        stats = {125.0f, 5000.0f};
    // Three report updates, all after 25000 ms and before 25250 ms; the events below show that
    // only the first sends anything.
    for (const double t : {25001.0, 25100.0, 25249.0}) {
        window.m_dElapsedMs = t;
        window.updateReport();
    }
    const QString html = window.m_sReport;
    EXPECT_EQ(html.count(" 37.75 Megapixel/Sekunde<br/>"), 5);
    for (const char* phase : {"Strukturbeleuchtung", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze"})
        EXPECT_TRUE(html.contains(QString("<b>") + phase + "</b>")) << phase;
    EXPECT_FALSE(html.contains("#4f0f0f"));
    EXPECT_TRUE(html.contains("<b>Ihr Ergebnis</b><br/>  2617  VERSION_NAME_NEUTRAL ZAVAVERUDIZ-Marks<br/>"));
    const QString full = "<img src=\":images/Star100.png\">";
    const QString empty = "<img src=\":images/Star000.png\">";
    EXPECT_TRUE(html.contains(full + full + empty + empty + empty + " (2/5)<br/>"));
    // 2617 points lie below 3000, so one finish event and one band event are sent, with two full
    // stars.
    EXPECT_EQ(events.events, QStringList({"0581_BenchmarkFinished", "0587_Benchmark_to03000pts"}));
    EXPECT_TRUE(window.m_bFinished);
    EXPECT_EQ(window.m_pReportBrowser->toHtml().contains("2617"), true);

    // A run in which no phase ran still gets its one star.
    HDRBenchmarkWindow idle(nullptr);
    Show(idle);
    events.events.clear();
    for (auto& stats : idle.m_PhaseStats)
        stats = {};
    idle.m_dElapsedMs = 25100.0;
    idle.updateReport();
    EXPECT_FALSE(idle.m_sReport.contains("Megapixel/Sekunde"));
    EXPECT_TRUE(idle.m_sReport.contains(full + empty + empty + empty + empty + " (1/5)"));
    EXPECT_EQ(events.events, QStringList({"0581_BenchmarkFinished", "0583_Benchmark_to00500pts"}));
    window.close();
    idle.close();
}

TEST_F(BenchmarkWindow, AFrameThatJumpsPastTheLastQuarterSecondStillShowsTheResult)
{
    UsageEventRecorder events;
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    // A slow machine: the last frame of the run ends before 25000 ms, the next after 25250 ms.
    Frame(window, 24800.0, 300.0);
    EXPECT_FALSE(window.m_sReport.contains("Ihr Ergebnis"));
    // The next frame at 25400 lies past 25250; the result must still appear, and the finish event
    // is sent once.
    Frame(window, 25400.0, 300.0);
    EXPECT_TRUE(window.m_bFinished);
    EXPECT_TRUE(window.m_sReport.contains("Ihr Ergebnis"));
    EXPECT_TRUE(window.m_pReportBrowser->toPlainText().contains("Ihr Ergebnis"));
    EXPECT_EQ(events.events.count("0581_BenchmarkFinished"), 1);
    // Later frames leave the shown result as it is and send nothing more.
    events.events.clear();
    Frame(window, 26000.0, 300.0);
    EXPECT_TRUE(events.events.isEmpty()) << events.events.join(",").toStdString();
    window.close();
}

TEST_F(BenchmarkWindow, StarBandsIncludeTheirLowerBoundAndEventBandsTheirUpper)
{
    struct SCase
    {
        float points;
        const char* stars;
        const char* event;
    };
    // Star rows step by quarters and a band's lower bound counts: 999.9 points give 1 star, 1000
    // give 1.25. Event bands include their upper bound: 500 still sends to00500, 25000 still sends
    // to25000.
    const SCase cases[] = {
        {0.0f, " (1/5)", "0583_Benchmark_to00500pts"},
        {500.0f, " (1/5)", "0583_Benchmark_to00500pts"},
        {999.9f, " (1/5)", "0584_Benchmark_to01000pts"},
        {1000.0f, " (1.25/5)", "0584_Benchmark_to01000pts"},
        {2617.17f, " (2/5)", "0587_Benchmark_to03000pts"},
        {2800.0f, " (2.25/5)", "0587_Benchmark_to03000pts"},
        {9800.0f, " (4/5)", "0591_Benchmark_to10000pts"},
        {15999.0f, " (4.75/5)", "0594_Benchmark_to20000pts"},
        {16000.0f, " (5/5)", "0594_Benchmark_to20000pts"},
        {25000.0f, " (5/5)", "0595_Benchmark_to25000pts"},
        {25000.5f, " (5/5)", "0596_Benchmark_MOREpts"},
    };
    for (const SCase& c : cases) {
        EXPECT_TRUE(Benchmark::StarRow(c.points).endsWith(c.stars)) << c.points;
        EXPECT_EQ(Benchmark::StarRow(c.points).count("<img"), 5) << c.points;
        EXPECT_EQ(Benchmark::PointsEvent(c.points), c.event) << c.points;
    }
    // At 1000 points the row opens with a full star, then a quarter star.
    EXPECT_TRUE(Benchmark::StarRow(1000.0f).startsWith("<img src=\":images/Star100.png\"><img "
                                                       "src=\":images/Star025.png\">"));
    EXPECT_NEAR(Benchmark::PhaseRate(125.0f, 5000.0f), 37.7478f, 1e-3f);
    // No frames in no time gives a rate of 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Benchmark::PhaseRate(0.0f, 0.0f), 0.0f);
}

TEST_F(BenchmarkWindow, TheRunningPhaseIsHighlightedAndTheTextSizeSetsTheFonts)
{
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    // The first report, built after the first frame, holds the first phase, highlighted.
    EXPECT_TRUE(window.m_sReport.contains("<b>Strukturbeleuchtung</b><br/><font color=\"#4f0f0f\">"));
    // 10 frames in 400 ms is the same rate as 125 in 5000, so phase 1 shows 37.75 once phase 2
    // runs.
    window.m_PhaseStats[0] = {10.0f, 400.0f};
    window.m_PhaseStats[1] = {10.0f, 400.0f};
    window.m_dElapsedMs = 7000.0;
    window.updateReport();
    EXPECT_TRUE(window.m_sReport.contains("<b>Geometrie</b><br/><font color=\"#4f0f0f\">"));
    EXPECT_TRUE(window.m_sReport.contains("<b>Strukturbeleuchtung</b><br/> 37.75"));
    EXPECT_FALSE(window.m_sReport.contains("Ihr Ergebnis"));

    struct SCase
    {
        int index;
        QSet<int> sizes;
    };
    // Each step of the text size moves every font size by one: index 0 gives {2, 3, 5}, index 1
    // {3, 4, 6}, index 3 {5, 6, 8}.
    for (const SCase& c : {SCase{0, {2, 3, 5}}, SCase{1, {3, 4, 6}}, SCase{3, {5, 6, 8}}}) {
        window.m_pTextSizeComboBox->setCurrentIndex(c.index);
        EXPECT_EQ(FontSizes(window.m_sReport), c.sizes) << c.index;
    }
    window.m_dElapsedMs = 25100.0;
    // The detour through index 0 makes index 3 a real change, so the report is rebuilt with the
    // run over; the result lines add size 7.
    window.m_pTextSizeComboBox->setCurrentIndex(0);
    window.m_pTextSizeComboBox->setCurrentIndex(3);
    EXPECT_EQ(FontSizes(window.m_sReport), QSet<int>({5, 6, 7, 8}));
    window.close();
}

TEST_F(BenchmarkWindow, WithAnOpenCLTextButNoGpuModeTheSystemLineNamesTheCores)
{
    std::unique_ptr<HDRMainWindow> main;
    {
        CoutCapture quiet;
        // Output from building the main window is held back; the capture ends with the block.
        main = std::make_unique<HDRMainWindow>(0, QString(), "Linux (x64 Client)");
    }
    main->m_strOpenCLVersionText = "OpenCL C 1.2 test device";
    ASSERT_NE(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    HDRBenchmarkWindow* window = main->m_pBenchmarkWindow;
    Show(*window);
    // Outside GPU mode the system line names the platform and the thread count, and the device
    // text is left out.
    EXPECT_TRUE(window->m_sReport.contains(
        QString("Linux (x64 Client) - %1 logical cores<br/>").arg(MP_UI_GetThreadCount())));
    EXPECT_FALSE(window->m_sReport.contains("test device"));
    window->close();
    // Declared after close so that output from tearing down the main window is held back too.
    CoutCapture quiet;
    main.reset();
}

TEST_F(BenchmarkWindow, ClosingBeforeTheResultCancelsAndAnotherShowStartsAFreshRun)
{
    UsageEventRecorder events;
    HDRBenchmarkWindow window(nullptr);
    Show(window);
    Frame(window, 3000.0, 2.0);
    Frame(window, 8000.0, 2.0);
    // Angles away from rest, so that closing shows the gauge being set back to -120.
    window.m_pGauge->m_fNeedleAngle = 40.0f;
    window.m_pGauge->m_fTargetAngle = 50.0f;
    // Leaving before the result: the window hides, its timer is gone, one cancel event is sent and
    // the needle returns to rest.
    QTest::mouseClick(window.m_pExitButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.m_pTimer, nullptr);
    EXPECT_EQ(events.events, QStringList({"0582_BenchmarkCancelled"}));
    EXPECT_FLOAT_EQ(window.m_pGauge->m_fNeedleAngle, -120.0f);
    EXPECT_FLOAT_EQ(window.m_pGauge->m_fTargetAngle, -120.0f);

    // The next show starts at phase 1 with empty statistics and a timer of its own.
    const qint64 source = window.m_SourceImage.cacheKey();
    // The same readings as Show, since this show is checked before the timer is stopped.
    m_clock = {0.0, 0.5, 0.5, 1.0};
    window.show();
    ASSERT_NE(window.m_pTimer, nullptr);
    EXPECT_TRUE(window.m_pTimer->isActive());
    EXPECT_EQ(window.m_pTimer->interval(), 1);
    window.m_pTimer->stop();
    // The key of the source image stays the same across shows, so the picture is not reloaded.
    EXPECT_EQ(window.m_SourceImage.cacheKey(), source) << "the source image is loaded once";
    EXPECT_EQ(window.m_SourceImage.size(), QSize(3840, 768));
    EXPECT_FALSE(window.m_bFinished);
    EXPECT_DOUBLE_EQ(window.m_dElapsedMs, 0.5);
    EXPECT_FLOAT_EQ(window.m_PhaseStats[0].frames, 1.0f);
    for (int k = 1; k < 5; ++k)
        EXPECT_FLOAT_EQ(window.m_PhaseStats[k].frames, 0.0f) << k;
    EXPECT_TRUE(window.m_sReport.contains("Strukturbeleuchtung"));
    EXPECT_FALSE(window.m_sReport.contains("Geometrie"));

    // After the result, leaving sends nothing more.
    Frame(window, 25100.0, 2.0);
    EXPECT_TRUE(window.m_bFinished);
    events.events.clear();
    Frame(window, 25300.0, 2.0);
    QTest::mouseClick(window.m_pExitButton, Qt::LeftButton);
    EXPECT_TRUE(events.events.isEmpty()) << events.events.join(",").toStdString();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BenchmarkWindow, SizesFollowTheScreenWidth)
{
    struct SCase
    {
        int screen;
        int width;
        int comboHeight;
        QSize exit;
    };
    // The widths change at 2560 and 3840 pixels of screen; only 3840 changes the box height and
    // the exit button.
    for (const SCase& c : {SCase{1920, 450, 24, {90, 34}}, SCase{2559, 450, 24, {90, 34}},
                           SCase{2560, 490, 24, {90, 34}}, SCase{3839, 490, 24, {90, 34}},
                           SCase{3840, 530, 32, {120, 42}}}) {
        // The screen width is set before the window is built, so its sizes are taken from it.
        m_screen.Set(c.screen);
        HDRBenchmarkWindow window(nullptr);
        EXPECT_EQ(window.m_pTextSizeComboBox->minimumSize(), QSize(c.width, c.comboHeight)) << c.screen;
        EXPECT_EQ(window.m_pTextSizeComboBox->maximumSize(), QSize(c.width, c.comboHeight)) << c.screen;
        // The gauge's size follows the screen's room (768 px where the window
        // fits, checked on screens of their size by the text-fit test); the
        // report is as tall as the gauge.
        const int view = window.m_pGauge->width();
        EXPECT_EQ(window.m_pReportBrowser->minimumSize(), QSize(c.width, view)) << c.screen;
        EXPECT_EQ(window.m_pReportBrowser->maximumSize(), QSize(c.width, view)) << c.screen;
        EXPECT_EQ(window.m_pExitButton->minimumSize(), c.exit) << c.screen;
        EXPECT_EQ(window.m_pExitButton->maximumSize(), c.exit) << c.screen;
        EXPECT_EQ(window.m_pGauge->minimumSize(), QSize(view, view));
        EXPECT_EQ(window.m_pGauge->maximumSize(), QSize(view, view));
        EXPECT_TRUE(window.m_pGauge->hasScaledContents());
        EXPECT_EQ(window.m_pTextSizeComboBox->count(), 4);
        EXPECT_EQ(window.m_pTextSizeComboBox->currentIndex(), 1);
        EXPECT_EQ(window.m_pTextSizeComboBox->itemText(3), "textgröße: sehr groß");
        // Before the first show no source image is loaded.
        EXPECT_TRUE(window.m_SourceImage.isNull()) << "loaded at the first show";
    }
}

TEST_F(BenchmarkWindow, TheMainWindowsResetClosesARunningBenchmarkThroughItsExit)
{
    UsageEventRecorder events;
    std::unique_ptr<HDRMainWindow> main;
    {
        CoutCapture quiet;
        main = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    HDRBenchmarkWindow* benchmark = main->m_pBenchmarkWindow;
    ASSERT_NE(benchmark, nullptr);
    EXPECT_EQ(benchmark->objectName(), "benchmark_window");
    Show(*benchmark);
    // The events sent by the show are cleared, so only what the reset sends is checked.
    events.events.clear();
    ASSERT_TRUE(benchmark->isVisible());
    {
        CoutCapture quiet;
        // Resetting the project closes the running benchmark as its exit does: hidden, timer gone,
        // cancel sent.
        main->resetProject();
    }
    EXPECT_FALSE(benchmark->isVisible());
    EXPECT_EQ(benchmark->m_pTimer, nullptr);
    EXPECT_TRUE(events.events.contains("0582_BenchmarkCancelled"));
    CoutCapture quiet;
    main.reset();
}
