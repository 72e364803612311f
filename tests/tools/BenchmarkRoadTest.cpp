// The benchmark as a user runs it: chosen with clicks through "Extras" >
// "Benchmark", the run starts with the window and plays its five phases with
// the real kernels on the real frame, and the report beside the picture ends
// with the score in points and stars; "Exit" closes the window. The run's
// 25 seconds pass on a clock that runs faster than the wall clock (the
// window reads time only through the toolkit's clock), so the test takes a
// few seconds; every frame, kernel and report is the real one.
#include "tests/mainwindow/FileMenuClick.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "tools/HDRBenchmarkWindow.h"
#include "toolkit/GUI_TimeSource.h"

#include "tests/common/ModalRun.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include <chrono>

namespace benchmark_road {

// How much faster than the wall clock the benchmark's clock runs.
constexpr double kClockSpeedUp = 10.0;

// The engine settings a frame changes and must give back.
struct SEngineSettingsSeen
{
    float unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
    float loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
    float kernelExponent = MP_UI_GetKernelExponent();
    int optionBits = MP_UI_GetOptionBits();
    int verbose = MP_UI_GetVerbose();

    bool operator==(const SEngineSettingsSeen&) const = default;
};

class BenchmarkRoad : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        const auto start = std::chrono::steady_clock::now();
        GUI::SetTimeSource([start] {
            const std::chrono::duration<double, std::milli> real = std::chrono::steady_clock::now() - start;
            return 1000.0 + real.count() * kClockSpeedUp;
        });
    }
    void TearDown() override
    {
        GUI::SetTimeSource({});
        MainRoadFixture::TearDown();
    }
    HDRBenchmarkWindow& Window() { return *m_window->m_pBenchmarkWindow; }
};
} // namespace benchmark_road

using benchmark_road::BenchmarkRoad;

TEST_F(BenchmarkRoad, TheRunFromTheMenuEndsWithAScoreInPointsAndStars)
{
    const benchmark_road::SEngineSettingsSeen settingsBefore;
    UsageEventRecorder events;
    QString title;
    QString report;
    bool finished = false;
    bool closedByExit = false;
    const bool opened = RunWhileModal(
        &Window(), [this] { ChooseMenuEntry(*m_window, m_window->benchmarkAct); },
        [&] {
            title = Window().windowTitle();
            // The run goes on by itself; the user waits for the result.
            QDeadlineTimer deadline(60000);
            while (!Window().m_pReportBrowser->toPlainText().contains("Ihr Ergebnis") && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            finished = Window().m_pReportBrowser->toPlainText().contains("Ihr Ergebnis");
            report = Window().m_pReportBrowser->toPlainText();
            QTest::mouseClick(Window().m_pExitButton, Qt::LeftButton);
            closedByExit = !Window().isVisible();
        });
    ASSERT_TRUE(opened) << "the benchmark window did not open from the menu";
    EXPECT_EQ(title, "Benchmark Window Title");
    ASSERT_TRUE(finished) << "no result within a minute:\n" << report.toStdString();
    EXPECT_TRUE(closedByExit);

    // The score in points, then the row of five stars with its rating.
    const QRegularExpressionMatch score =
        QRegularExpression("Ihr Ergebnis\\s+(\\d+)\\s+\\S.*-Marks\\s*\\n(.*)\\((\\d(\\.\\d+)?)/5\\)").match(report);
    ASSERT_TRUE(score.hasMatch()) << report.toStdString();
    EXPECT_GT(score.captured(1).toInt(), 0) << report.toStdString();
    EXPECT_EQ(score.captured(2).count(QChar::ObjectReplacementCharacter), 5) << "five star images";
    const double stars = score.captured(3).toDouble();
    EXPECT_GE(stars, 1.0);
    EXPECT_LE(stars, 5.0);
    // Each phase that ran has its speed; the first always runs.
    EXPECT_TRUE(report.contains("Strukturbeleuchtung")) << report.toStdString();
    EXPECT_GE(report.count("Megapixel/Sekunde"), 1);
    EXPECT_FALSE(Window().m_sReport.contains("#4f0f0f")) << "no phase is highlighted after the run";

    // Counted and reported as finished, not as cancelled; the run stopped.
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iBenchmarkOpened"), 1);
    ASSERT_GE(events.events.size(), 3) << events.events.join(", ").toStdString();
    EXPECT_EQ(events.events.first(), "0580_Benchmark");
    EXPECT_TRUE(events.events.contains("0581_BenchmarkFinished"));
    EXPECT_EQ(events.events.filter(QRegularExpression("^05(8[3-9]|9[0-6])_Benchmark_")).size(), 1)
        << events.events.join(", ").toStdString();
    EXPECT_FALSE(events.events.contains("0582_BenchmarkCancelled"));
    EXPECT_EQ(Window().m_pTimer, nullptr);
    EXPECT_EQ(benchmark_road::SEngineSettingsSeen(), settingsBefore) << "the engine settings were not given back";
}
