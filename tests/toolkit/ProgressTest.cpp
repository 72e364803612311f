/*
 * Tests progress reporting. A live HDRProgressThread becomes the target of the free Progress
 * functions: registered steps are weighted by ProgressStepWeight into an overall fraction that the
 * recorder captures and that also raises the engine progress value. Its HDRProgressWindow shows a
 * bar, a coloured log, time texts, and continue and stop buttons after a delay taken from the
 * toolkit options. While one object lives, a second one is ignored and its reports go to the
 * first. Further cases cover registration locks, the video filter, waits at finish after errors or
 * warnings, delivery from worker threads, the remaining-time estimate on a stepping clock, and the
 * shared window position.
 */
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"
#include "toolkit/GUI_SharedObjects.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/SteppingClock.h"

#include "engine/core/MP_State.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {
constexpr int kLongDelay = 60000; // the window never appears within a test

class Progress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Resets the engine progress value so each test reads only its own reports.
        MP_UI_ResetProgress();
    }
    // Clears the video flag that one test sets, so later tests are not filtered.
    void TearDown() override { MP_UI_SetVideoProcessing(0); }

    EngineScreen m_screen;
    FakeToolkitOptions m_options;
    ProgressRecorder m_recorder;
};

struct SLogLine
{
    QString text;
    QColor colour;
};

// One entry per non-empty block, with the foreground colour of the block's first fragment standing
// for the whole line.
std::vector<SLogLine> LogLines(const QTextEdit* log)
{
    std::vector<SLogLine> lines;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty())
            continue;
        lines.push_back({b.text(), b.begin().fragment().charFormat().foreground().color()});
    }
    return lines;
}
} // namespace

TEST_F(Progress, OverallFractionWeighsTheRegisteredSteps)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        int expected;
        std::vector<int> steps;
        std::vector<std::pair<int, float>> reports;
        float overall;
    } cases[] = {
        {3, {1}, {{1, 1.0f}}, 1.0f / 3.0f},
        {2, {5, 46}, {{5, 1.0f}, {46, 0.0f}}, 1.0f / 3.0f},
        {2, {5, 46}, {{5, 1.0f}, {46, 0.0f}, {46, 0.5f}}, 2.0f / 3.0f},
        {1, {1}, {{1, 0.5f}, {1, 0.3f}}, 0.5f},          // fractions only rise
        {1, {1}, {{1, 0.4f}, {1, nan}, {1, -1.0f}}, 0.4f}, // no fraction keeps it
        {1, {1}, {{1, 1.5f}}, 1.0f},                     // stored as given, overall clamped
        {1, {1, 1}, {{1, 1.0f}}, 1.0f},                  // registered once
        {0, {34, 42}, {{34, 1.0f}}, 4.0f / 4.001f},
    };
    for (const auto& c : cases) {
        ProgressRecorder recorder;
        // A fresh recorder and progress object per row keep the rows apart.
        HDRProgressThread progress(c.expected, kLongDelay);
        for (int id : c.steps)
            ProgressRegisterStep(id, 0);
        for (const auto& [id, fraction] : c.reports)
            ProgressUpdate(id, fraction);
        EXPECT_NEAR(recorder.LastOverall(), c.overall, 1e-6f) << c.expected << " " << c.reports.size();
    }
}

TEST_F(Progress, StepWeights)
{
    // Listed ids have their own weights; unlisted ones such as 0, 40, 47 and negative ids weigh 1.
    const std::pair<int, float> cases[] = {{3, 0.5f},  {12, 0.5f},  {32, 0.5f},   {33, 1.5f},  {34, 4.0f},
                                           {35, 0.25f}, {36, 0.25f}, {39, 0.1f},  {41, 0.1f},  {42, 0.001f},
                                           {43, 0.01f}, {46, 2.0f},  {0, 1.0f},   {40, 1.0f},  {47, 1.0f},
                                           {-3, 1.0f}};
    for (const auto& [id, weight] : cases)
        EXPECT_FLOAT_EQ(ProgressStepWeight(id), weight) << id;
}

TEST_F(Progress, RegistrationLockKeepsNestedStepsOut)
{
    HDRProgressThread progress(2, kLongDelay);
    // Registering step 11 with lock 1 closes the list, so step 5 stays out: its update and message
    // produce no record, and the overall value is 0.5 of one of two expected steps.
    ProgressRegisterStep(11, 1);
    ProgressRegisterStep(5, 0);
    ProgressUpdate(5, 1.0f);
    ProgressMessage(5, "nested", 0);
    EXPECT_TRUE(m_recorder.Messages().empty());
    ProgressUpdate(11, 0.5f);
    ASSERT_EQ(m_recorder.Messages().size(), 1u);
    EXPECT_EQ(m_recorder.Messages()[0].first.iStepId, 11);
    // A lock whose low byte is zero leaves the list open: here it is closed already.
    EXPECT_NEAR(m_recorder.LastOverall(), 0.25f, 1e-6f);
}

TEST_F(Progress, LockWithZeroLowByteKeepsTheListOpen)
{
    HDRProgressThread progress(2, kLongDelay);
    // Lock 256 has a zero low byte, so step 2 still joins, and finishing it gives 1 of 2 expected
    // steps.
    ProgressRegisterStep(1, 256);
    ProgressRegisterStep(2, 0);
    ProgressUpdate(2, 1.0f);
    EXPECT_NEAR(m_recorder.LastOverall(), 0.5f, 1e-6f);
}

TEST_F(Progress, VideoFlagLetsOnlyTheVideoStepsThrough)
{
    HDRProgressThread progress(2, kLongDelay);
    ProgressRegisterStep(5, 0);
    ProgressRegisterStep(40, 0);
    // With the flag set, step 5 is filtered out while step 40 passes; the update and the message
    // of step 40 make the two records.
    MP_UI_SetVideoProcessing(1);
    ProgressUpdate(5, 1.0f);
    ProgressMessage(5, "frame", 0);
    EXPECT_TRUE(m_recorder.Messages().empty());
    ProgressUpdate(40, 0.5f);
    ProgressMessage(40, "video", 1);
    ASSERT_EQ(m_recorder.Messages().size(), 2u);
    EXPECT_EQ(m_recorder.Messages()[1].first.strText, "video");
    // A plain message carries -1 as its fraction.
    EXPECT_FLOAT_EQ(m_recorder.Messages()[1].first.fProgress, -1.0f);
    EXPECT_TRUE(ProgressStepPassesVideoFilter(43));
    EXPECT_FALSE(ProgressStepPassesVideoFilter(-40));
}

TEST_F(Progress, DisplayOffCreatesNothingButTheEngineValueRises)
{
    // Index 0 turns the display off: no window and no thread, and the recorder gets nothing, yet
    // the engine value follows the update.
    m_options.progressIndex = 0;
    HDRProgressThread progress(1, 0);
    EXPECT_EQ(progress.progressWindow(), nullptr);
    EXPECT_FALSE(progress.isRunning());
    ProgressRegisterStep(1, 0);
    ProgressUpdate(1, 0.7f);
    ProgressMessage(1, "x", 2);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);
    EXPECT_TRUE(m_recorder.Messages().empty());
}

TEST_F(Progress, NegativeStepOnlyRaisesTheEngineValue)
{
    HDRProgressThread progress(1, kLongDelay);
    // A negative step id reaches only the engine value, never the recorder.
    ProgressRegisterStep(-1, 0);
    ProgressUpdate(-1, 0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.4f);
    EXPECT_TRUE(m_recorder.Messages().empty());
}

TEST_F(Progress, DelayFollowsTheDisplaySetting)
{
    const struct
    {
        std::optional<int> index;
        int delay;
    } cases[] = {{1, 500}, {2, 1000}, {3, 123}, {std::nullopt, 500}};
    for (const auto& c : cases) {
        m_options.progressIndex = c.index;
        HDRProgressThread progress(1, 123);
        EXPECT_EQ(progress.delay(), c.delay);
    }
    GUI::ClearToolkitOptions(&m_options); // no options dialog: the caller's delay
    {
        HDRProgressThread progress(1, 77);
        EXPECT_EQ(progress.delay(), 77);
        EXPECT_NE(progress.progressWindow(), nullptr);
    }
    // Puts the fixture's options back for the tests that follow.
    GUI::SetToolkitOptions(&m_options);
}

TEST_F(Progress, SecondObjectIsIgnoredAndReportsGoToTheFirst)
{
    HDRProgressThread first(2, kLongDelay);
    ProgressRegisterStep(1, 0);
    {
        // The nested object gets no window and no thread; its step 2 registers with the first
        // object, and finishing it gives 1 of 2 expected steps.
        HDRProgressThread second(1, 0);
        EXPECT_EQ(second.progressWindow(), nullptr);
        EXPECT_FALSE(second.isRunning());
        ProgressRegisterStep(2, 0);
        ProgressUpdate(2, 1.0f);
    }
    EXPECT_NEAR(m_recorder.LastOverall(), 0.5f, 1e-6f);
    ASSERT_NE(first.progressWindow(), nullptr);
    ProgressUpdate(1, 1.0f);
    EXPECT_NEAR(m_recorder.LastOverall(), 1.0f, 1e-6f);
}

TEST_F(Progress, OperationEndingInsideItsDelayNeverShowsTheWindow)
{
    std::atomic<int> shows = 0;
    {
        // The work ends and the object is destroyed within the 3000 ms delay, so showWindow is
        // never emitted, although the window object exists.
        HDRProgressThread progress(1, 3000);
        QObject::connect(&progress, &HDRProgressThread::showWindow, [&] { ++shows; });
        ProgressRegisterStep(1, 0);
        ProgressUpdate(1, 0.5f);
        ProgressUpdate(1, 1.0f);
        EXPECT_FALSE(progress.progressWindow()->isVisible());
    }
    EXPECT_EQ(shows, 0);
}

TEST_F(Progress, WindowAppearsAfterItsDelay)
{
    HDRProgressThread progress(1, 50);
    QElapsedTimer timer;
    timer.start();
    // Processing events lets the delay timer fire; the 5 s cap keeps a failure from hanging the
    // test.
    while (!progress.progressWindow()->isVisible() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_TRUE(progress.progressWindow()->isVisible());
}

TEST_F(Progress, DelayZeroShowsTheWindowAtOnce)
{
    HDRProgressThread progress(1, 0);
    EXPECT_TRUE(progress.progressWindow()->isVisible());
    EXPECT_EQ(progress.progressWindow()->windowTitle(), "Fortschritt");
    ProgressSetTitle("Tonemapping");
    // The title change arrives through the event loop, so events are processed before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.progressWindow()->windowTitle(), "Fortschritt Tonemapping");
    // The user cannot close it.
    progress.progressWindow()->close();
    EXPECT_TRUE(progress.progressWindow()->isVisible());
}

TEST_F(Progress, LogColoursAndUnregisteredSteps)
{
    HDRProgressThread progress(1, kLongDelay);
    ProgressRegisterStep(1, 0);
    // Type 0 is logged in green, type 1 in yellow; the message of unregistered step 7 is dropped,
    // so the highest type stays 1 and the log stays closed.
    ProgressMessage(1, "info", 0);
    ProgressMessage(1, "warnung", 1);
    ProgressMessage(7, "fremd", 2);
    ProgressStepFraction(1, 0.25f); // moves the bar, adds no line
    HDRProgressWindow* window = progress.progressWindow();
    const auto lines = LogLines(window->log());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "info");
    EXPECT_EQ(lines[0].colour, QColor(128, 255, 128));
    EXPECT_EQ(lines[1].text, "warnung");
    EXPECT_EQ(lines[1].colour, QColor(255, 255, 128));
    // The fraction 0.25 sets the bar to 25.
    EXPECT_EQ(window->progressBar()->value(), 25);
    EXPECT_EQ(window->highestType(), 1u);
    EXPECT_FALSE(window->log()->isVisible());
}

TEST_F(Progress, ErrorMakesTheFinishWaitForContinue)
{
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(1, 0);
    ProgressMessage(1, "kaputt", 2);
    HDRProgressWindow* window = progress.progressWindow();
    std::atomic<bool> clicked = false;
    // ProgressFinish blocks until continue is clicked, so the timer runs inside that wait and
    // checks the error layout before clicking.
    QTimer::singleShot(300, window, [&] {
        EXPECT_TRUE(window->continueButton()->isVisible());
        EXPECT_FALSE(window->waitLabel()->isVisible());
        EXPECT_TRUE(window->log()->isVisible());
        clicked = true;
        window->continueButton()->click();
    });
    ProgressFinish(&progress);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(progress.isRunning());
    // The finish's own error line reaches the log although step 0 was never registered.
    const auto lines = LogLines(window->log());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, QColor(255, 128, 128));
    // After an error, finish adds its own red line to the log.
    EXPECT_EQ(lines[1].text, "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    EXPECT_EQ(lines[1].colour, QColor(255, 128, 128));
}

TEST_F(Progress, AnErrorWaitEndsWithoutTheClickWhenTheProgramCloses)
{
    // The work ended before the window's delay was over; the error still
    // makes the finish wait, until the program ends the wait as it closes.
    HDRProgressThread progress(1, 1000);
    ProgressRegisterStep(1, 0);
    ProgressMessage(1, "fehlt.jpg: Datei ist kein Bild", 2);
    EXPECT_TRUE(ProgressObjectExists());
    // Ending the error wait from a timer lets ProgressFinish return without a click.
    QTimer::singleShot(100, [] { ProgressEndErrorWait(); });
    QElapsedTimer timer;
    timer.start();
    ProgressFinish(&progress);
    EXPECT_FALSE(progress.isRunning());
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Progress, WithoutErrorsTheFinishDoesNotWait)
{
    QElapsedTimer timer;
    timer.start();
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(1, 0);
        // A plain warning does not make finish wait, so the continue button stays hidden.
        ProgressMessage(1, "warnung", 1);
        ProgressFinishCurrent();
        EXPECT_FALSE(progress.isRunning());
        EXPECT_FALSE(progress.progressWindow()->continueButton()->isVisible());
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Progress, AWarningToBeReadHoldsOnlyAnObjectThatAskedForIt)
{
    const struct {
        const char* name;
        bool hold;
        bool toBeRead;
        bool waits;
    } cases[] = {
        {"held, to be read", true, true, true},
        {"held, a plain warning", true, false, false},
        {"not held, to be read", false, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HDRProgressThread progress(1, 0);
        if (row.hold)
            progress.holdForWarningsToBeRead();
        ProgressRegisterStep(1, 0);
        if (row.toBeRead)
            ProgressWarningToBeRead(1, "Foto.jpg: Bilddaten beschädigt");
        else
            ProgressMessage(1, "Foto.jpg: Bilddaten beschädigt", 1);
        HDRProgressWindow* window = progress.progressWindow();
        bool waited = false;
        QTimer answer;
        // The timer fires every 20 ms and clicks only the first time the window is in its wait, so
        // the flag records whether a wait happened.
        QObject::connect(&answer, &QTimer::timeout, window, [&] {
            if (!window->inErrorWait() || waited)
                return;
            waited = true;
            EXPECT_TRUE(window->continueButton()->isVisible());
            EXPECT_TRUE(window->log()->isVisible());
            window->continueButton()->click();
        });
        answer.start(20);
        ProgressFinish(&progress);
        EXPECT_EQ(waited, row.waits);
        EXPECT_FALSE(progress.isRunning());
        const auto lines = LogLines(window->log());
        ASSERT_EQ(lines.size(), row.waits ? 2u : 1u);
        EXPECT_EQ(lines[0].text, "Foto.jpg: Bilddaten beschädigt");
        EXPECT_EQ(lines[0].colour, QColor(255, 255, 128));
        if (row.waits) {
            EXPECT_EQ(lines[1].text, "Es ist eine Warnung aufgetreten, Protokoll lesen oder fortfahren");
            EXPECT_EQ(lines[1].colour, QColor(255, 255, 128));
        }
    }
}

TEST_F(Progress, CancelModeShowsTheStopButton)
{
    HDRProgressThread progress(1, 0);
    // Cancel mode shows the enabled stop button, hides the wait label and opens the log;
    // setWindowHidden then hides and shows the window.
    QPushButton* stop = progress.progressWindow()->enableCancel(true);
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(progress.progressWindow()->waitLabel()->isVisible());
    EXPECT_TRUE(progress.progressWindow()->log()->isVisible());
    progress.setWindowHidden(true);
    EXPECT_FALSE(progress.progressWindow()->isVisible());
    progress.setWindowHidden(false);
    EXPECT_TRUE(progress.progressWindow()->isVisible());
}

TEST_F(Progress, TimeTexts)
{
    const struct
    {
        float overall, elapsedMs;
        std::optional<double> remainingMs;
        const char *elapsed, *remaining;
    } cases[] = {
        {0.5f, 65000.0f, 65000.0, "1 Minute 5 Sekunden", "1 Minute 5 Sekunden"},
        // Remaining hours show an hours part in the elapsed text too.
        {0.2f, 30100.0f, 7494900.0, "0 Stunden 0 Minuten 30 Sekunden", "2 Stunden 4 Minuten 54 Sekunden"},
        {0.3f, 3000.0f, 90000000.0, "0 Tage 0 Stunden 0 Minuten 3 Sekunden", "1 Tag 1 Stunde 0 Minuten 0 Sekunden"},
        {0.0000005f, 3000.0f, std::nullopt, "0 Minuten 3 Sekunden", "wird ermittelt..."},
        {0.8f, 3605000.0f, 901250.0, "1 Stunde 0 Minuten 5 Sekunden", "15 Minuten 1 Sekunde"},
        {0.25f, 2000.0f, 6000.0, "0 Minuten 2 Sekunden", "0 Minuten 6 Sekunden"},
    };
    for (const auto& c : cases) {
        QString elapsed, remaining;
        ASSERT_TRUE(HDRProgressWindow::TimeTexts(c.overall, c.elapsedMs, c.remainingMs, &elapsed, &remaining));
        EXPECT_EQ(elapsed, c.elapsed) << c.overall;
        EXPECT_EQ(remaining, c.remaining) << c.overall;
    }
    QString elapsed = "keep", remaining = "keep";
    // A zero fraction makes TimeTexts fail and leave its outputs untouched.
    EXPECT_FALSE(HDRProgressWindow::TimeTexts(0.0f, 1000.0f, 5000.0, &elapsed, &remaining));
    EXPECT_EQ(elapsed, "keep");
}

namespace {
// The seconds of a remaining-time text ("1 Minute 5 Sekunden"), -1 for none.
double RemainingSeconds(const QString& text)
{
    // Only texts made of minutes and seconds match; a text with hours gives -1.
    static const QRegularExpression pattern("^(\\d+) Minuten? (\\d+) Sekunden?$");
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() * 60.0 + match.captured(2).toInt() : -1.0;
}
} // namespace

// A simulated 20 s job on a stepping clock, reported as the window receives
// it: the remaining time stays open until 10 % and 2 s are done, and the
// first estimate lies within half of the truth either way.
TEST_F(Progress, TheFirstRemainingTimeIsCloseToTheTruth)
{
    const struct
    {
        const char* name;
        std::function<double(double)> fraction; // of the seconds since the start
    } jobs[] = {
        // A save: three slow seconds of opening for 4 %, then a steady pace.
        {"slow start", [](double t) { return t < 3.0 ? 0.04 * t / 3.0 : 0.04 + 0.96 * (t - 3.0) / 17.0; }},
        // A fast start: 15 % in the first second, then a steady pace.
        {"fast start", [](double t) { return t < 1.0 ? 0.15 * t : 0.15 + 0.85 * (t - 1.0) / 19.0; }},
        {"steady", [](double t) { return t / 20.0; }},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        SteppingClock clock;
        clock.SetStep(20.0);
        const double start = GUI::NowMs();
        HDRProgressWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        double firstEstimate = -1.0, truth = 0.0;
        // The loop stops at the first estimate, or after 19 s of the simulated job.
        for (double t = 0.0; t < 19.0 && firstEstimate < 0.0;) {
            t = (GUI::NowMs() - start) / 1000.0;
            const double fraction = std::min(1.0, job.fraction(t));
            window.receiveMessage(SMessage{1, QString(), 0, float(fraction)}, float(fraction));
            // repaint paints at once, before the remaining text is read.
            window.repaint();
            const QString remaining = window.remainingText();
            // Below 10 % done or 2 s elapsed, the remaining text must still be the placeholder.
            if (fraction < 0.1 || t < 2.0) {
                ASSERT_EQ(remaining, "wird ermittelt...") << "at " << t << " s, " << fraction;
                continue;
            }
            firstEstimate = RemainingSeconds(remaining);
            truth = 20.0 - t;
        }
        ASSERT_GT(firstEstimate, 0.0);
        // The first estimate must lie within half of the true time left, 20 s minus the current
        // time.
        EXPECT_NEAR(firstEstimate, truth, truth * 0.5) << "first estimate " << firstEstimate << " s";
    }
}

TEST_F(Progress, ReportsFromAWorkerThreadReachTheWindow)
{
    HDRProgressThread progress(2, kLongDelay);
    ProgressRegisterStep(1, 0);
    ProgressRegisterStep(2, 0);
    // The worker and the GUI thread each drive one step to 1 in 200 reports, and the worker's
    // error raises the highest type to 2.
    QThread* worker = QThread::create([] {
        for (int i = 1; i <= 200; ++i)
            ProgressUpdate(2, float(i) / 200.0f);
        ProgressMessage(2, "vom Lader", 2);
    });
    worker->start();
    for (int i = 1; i <= 200; ++i)
        ProgressUpdate(1, float(i) / 200.0f);
    worker->wait();
    delete worker;
    // Reports sent from the worker are delivered through the event loop, so they are processed
    // before the checks.
    QCoreApplication::processEvents();
    EXPECT_NEAR(m_recorder.LastOverall(), 1.0f, 1e-6f);
    EXPECT_EQ(progress.progressWindow()->highestType(), 2u);
    // The error makes the end wait for continue: click it from a timer.
    QTimer::singleShot(50, progress.progressWindow(),
                       [&] { progress.progressWindow()->continueButton()->click(); });
}

// Messages of a worker and of the GUI thread interleave: the window's log gets
// every one of them, each thread's in the order it sent them; the worker's
// title reaches the window as well.
TEST_F(Progress, EveryMessageOfAWorkerReachesTheLogInOrder)
{
    HDRProgressThread progress(1, kLongDelay);
    ProgressRegisterStep(1, 0);
    std::thread worker([] {
        for (int i = 0; i < 300; ++i)
            ProgressMessage(1, QStringLiteral("Lader %1").arg(i), 0);
        ProgressSetTitle("Bilder laden");
    });
    for (int i = 0; i < 100; ++i)
        ProgressMessage(1, QStringLiteral("Fenster %1").arg(i), 0);
    worker.join();
    QCoreApplication::processEvents();
    int nextWorker = 0;
    int nextWindow = 0;
    // Each thread's lines must come in the order sent, whatever the interleaving, and all 300 plus
    // 100 must arrive.
    for (const SLogLine& line : LogLines(progress.progressWindow()->log())) {
        if (line.text.startsWith("Lader "))
            EXPECT_EQ(line.text, QStringLiteral("Lader %1").arg(nextWorker++));
        else
            EXPECT_EQ(line.text, QStringLiteral("Fenster %1").arg(nextWindow++));
    }
    EXPECT_EQ(nextWorker, 300);
    EXPECT_EQ(nextWindow, 100);
    EXPECT_EQ(progress.progressWindow()->windowTitle(), "Fortschritt Bilder laden");
}

TEST_F(Progress, LaterWindowsOpenWhereTheUserMovedTheFirst)
{
    const QRect savedPosition = g_rectProgressWindowPosition;
    const QRect savedFirst = g_rectProgressWindowFirstGeometry;
    // Both shared rectangles are reset to the no-position value so the first window records its
    // place; the saved values are restored at the end.
    g_rectProgressWindowPosition = QRect(-1, -1, -1, -1);
    g_rectProgressWindowFirstGeometry = QRect(-1, -1, -1, -1);
    {
        HDRProgressWindow first;
        first.show();
        QCoreApplication::processEvents();
        first.move(first.pos() + QPoint(37, 41));
        QCoreApplication::processEvents();
        ASSERT_GT(g_rectProgressWindowPosition.width(), 0);
        const QPoint moved = first.frameGeometry().topLeft();
        HDRProgressWindow second;
        // A window created after the move opens at the moved window's frame top-left.
        EXPECT_EQ(second.pos(), moved);
    }
    g_rectProgressWindowPosition = savedPosition;
    g_rectProgressWindowFirstGeometry = savedFirst;
}

TEST_F(Progress, OpenedLogMakesTheWindowGrow)
{
    HDRProgressWindow window;
    const int closedHeight = window.height();
    // Cancel mode opens the log, which makes the window more than 150 pixels taller.
    window.enableCancel(true);
    EXPECT_GT(window.height(), closedHeight + 150);
}

TEST_F(Progress, CodeBelowTheToolkitReachesTheServiceThroughTheEngineTarget)
{
    HDRProgressThread progress(1, kLongDelay);
    // ProgressGetCurrent returns the live object as an engine interface; calls through it reach
    // the same recorder as the free functions.
    IProgressTarget* target = ProgressGetCurrent();
    ASSERT_NE(target, nullptr);
    target->ProgressRegisterStep(1, 0);
    target->ProgressMessage(1, "Lade Bild: a.png", 0);
    target->ProgressSetTitle("Bilder laden");
    ASSERT_EQ(m_recorder.Messages().size(), 1u);
    EXPECT_EQ(m_recorder.Messages()[0].first.iStepId, 1);
    EXPECT_EQ(m_recorder.Messages()[0].first.strText, "Lade Bild: a.png");
    EXPECT_EQ(m_recorder.Messages()[0].first.iType, 0);
    EXPECT_FLOAT_EQ(m_recorder.Messages()[0].first.fProgress, -1.0f);
}
