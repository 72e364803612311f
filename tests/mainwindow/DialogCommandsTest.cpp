// The main window's dialog commands: their counters and event ids, the manual
// path of the help command, the home page and the benchmark's preview pause.
#include "mainwindow/HDRMainWindow.h"

#include "app/HDRStatistic.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UrlRecorder.h"
#include "tests/common/UsageEventRecorder.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets a temporary home with a user folder, an engine screen and a fresh main window;
// the process-wide locale is saved and put back because some tests set it.
class DialogCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Widgets need the Qt application object, so it is made before the window.
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        CoutCapture quiet;
        // The window's start-up output is swallowed by the capture.
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        // Saved here and restored in TearDown, since tests write fr_FR into the shared program
        // state that later tests would otherwise see.
        m_savedLocale = CProgramState::Instance()->m_strLocale;
    }
    void TearDown() override
    {
        CProgramState::Instance()->m_strLocale = m_savedLocale;
        CoutCapture quiet;
        // The window is destroyed explicitly under a capture, before the temporary home and the
        // screen go away with the fixture.
        m_window.reset();
    }
    // Closes every modal window the command opens, bounded in time.
    static void CloseModalWindowsSoon()
    {
        // Four one-shot timers, at 50, 200, 800 and 2000 ms, each close whatever modal window is
        // active at that moment; a command blocked in a modal loop returns once its window closes,
        // and one still open after 2000 ms keeps the command waiting.
        for (int delay : {50, 200, 800, 2000})
            QTimer::singleShot(delay, [] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_savedLocale;
};
} // namespace

TEST_F(DialogCommands, EachCommandRaisesItsCounterAndSendsItsEvent)
{
    // One command: its slot, the single counter it must raise and the single event it must send.
    struct SCase
    {
        const char* name;
        void (HDRMainWindow::*slot)();
        const char* counter; // nullptr: none
        const char* event;   // nullptr: none
    };
    // Both homepage slots share one counter and one event; help raises its counter without an
    // event, statistic changes no counter and sends no event.
    const SCase cases[] = {
        {"homepage", &HDRMainWindow::homepage, "m_iHomepageOpened", "0508_Homepage"},
        {"OpenHomepage", &HDRMainWindow::OpenHomepage, "m_iHomepageOpened", "0508_Homepage"},
        {"help", &HDRMainWindow::help, "m_iHelpOpened", nullptr},
        {"about", &HDRMainWindow::about, "m_iAboutOpened", "0505_AboutWindow"},
        {"benchmark", &HDRMainWindow::benchmark, "m_iBenchmarkOpened", "0580_Benchmark"},
        {"statistic", &HDRMainWindow::statistic, nullptr, nullptr},
        {"shortcut", &HDRMainWindow::shortcut, nullptr, "0507_ShowShortcutList"},
    };
    for (const SCase& c : cases) {
        UrlRecorder urls;
        DialogRecorder dialogs; // answers the warning about a manual not built here
        UsageEventRecorder events;
        // All counters are read before the call, in HDRStatistic::Keys() order, so every counter
        // can be compared afterwards.
        const std::array<int, HDRStatistic::CounterCount> before = [&] {
            std::array<int, HDRStatistic::CounterCount> values{};
            for (size_t i = 0; i < values.size(); ++i)
                values[i] = m_window->m_pHDRStatistic->Value(HDRStatistic::Keys()[i]);
            return values;
        }();
        // The timers are armed before the call because a command may block in its modal window
        // until one of them closes it.
        CloseModalWindowsSoon();
        CoutCapture quiet;
        (m_window.get()->*c.slot)();
        for (size_t i = 0; i < before.size(); ++i) {
            const QString key = HDRStatistic::Keys()[i];
            // Only the named counter may rise, by exactly one; every other counter must keep its
            // value.
            const int raised = c.counter && key == QLatin1String(c.counter) ? 1 : 0;
            EXPECT_EQ(m_window->m_pHDRStatistic->Value(key), before[i] + raised) << c.name << " " << key.toStdString();
        }
        // Exactly the one expected event, or none.
        EXPECT_EQ(events.events, c.event ? QStringList{c.event} : QStringList()) << c.name;
        // Whatever the command opened must be closed again before the next case.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
    }
    // Without a counter object the commands still run.
    HDRStatistic* statistic = m_window->m_pHDRStatistic;
    // A null counter object must not stop the commands; the pointer is put back at the end so
    // TearDown finds the window as it was.
    m_window->m_pHDRStatistic = nullptr;
    UrlRecorder urls;
    DialogRecorder dialogs;
    CloseModalWindowsSoon();
    CoutCapture quiet;
    m_window->help();
    m_window->about();
    // help either hands the manual's URL to the system or names it as missing in a dialog, and
    // about adds neither, so together they give exactly one.
    EXPECT_EQ(urls.urls.size() + dialogs.requests.size(), 1U) << "the manual opened or was named as missing";
    m_window->m_pHDRStatistic = statistic;
}

TEST_F(DialogCommands, HelpOpensTheManualOfTheLocaleBelowTheProgramFolder)
{
    // The locale picks the manual file by its suffix.
    CProgramState::Instance()->m_strLocale = "fr_FR";
    QTemporaryDir program;
    // The current folder is saved and set back right after the call, before the checks that could
    // end the test early.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    // The manual is expected in a help folder below the current folder, named with the locale.
    const QString path = QDir::currentPath() + "/help/zavaverudizhelp2_fr_FR.pdf";
    ASSERT_TRUE(QDir().mkpath(QDir::currentPath() + "/help"));
    QFile manual(path);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("%PDF-1.4\n");
    manual.close();
    UrlRecorder urls;
    DialogRecorder dialogs;
    // Verbose output makes help log the path it opens; it is switched off again right after.
    MP_UI_SetVerbose(1);
    std::string log;
    {
        CoutCapture out;
        m_window->help();
        log = out.Text();
    }
    MP_UI_SetVerbose(0);
    QDir::setCurrent(saved);
    ASSERT_EQ(urls.urls.size(), 1U);
    EXPECT_EQ(urls.urls[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(dialogs.requests.empty());
    // The log line is matched as the Latin-1 bytes of the message with the full path.
    EXPECT_NE(log.find(("Öffne: " + path).toLatin1().toStdString()), std::string::npos) << log;
}

TEST_F(DialogCommands, AMissingManualIsNamedInsteadOfHandedToTheSystem)
{
    // The system's viewer would fail where the user does not see it.
    CProgramState::Instance()->m_strLocale = "fr_FR";
    // The test's working folder holds no manual, which the next line confirms before the check.
    const QString path = QDir::currentPath() + "/help/zavaverudizhelp2_fr_FR.pdf";
    ASSERT_FALSE(QFile::exists(path));
    UrlRecorder urls;
    DialogRecorder dialogs;
    CoutCapture quiet;
    m_window->help();
    EXPECT_TRUE(urls.urls.empty());
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_EQ(dialogs.requests[0].title, "Öffnen nicht möglich");
    EXPECT_TRUE(dialogs.requests[0].text.contains(path)) << dialogs.requests[0].text.toStdString();
}

// The placeholder in the URL setting is replaced by the window's code in upper or lower case
// alike; an empty setting opens nothing.
TEST_F(DialogCommands, TheHomePageReplacesItsCodeWithoutRegardToCase)
{
    struct SCase
    {
        const char* setting;
        const char* opened; // nullptr: nothing opens
    };
    m_window->m_strHomepageUrl = "de";
    // Each case is a URL setting and the URL expected to open, with nullptr meaning nothing opens.
    const SCase cases[] = {{"https://example.invalid/CODE_HOMEPAGEURL/x", "https://example.invalid/de/x"},
                           {"https://example.invalid/code_homepageurl/x", "https://example.invalid/de/x"},
                           {"", nullptr}};
    for (const SCase& c : cases) {
        // The URL is set through the environment and removed right after the call, so the next
        // case and other tests do not see it.
        qputenv("ZR_TEST_HOMEPAGE_URL", c.setting);
        UrlRecorder urls;
        CoutCapture quiet;
        m_window->homepage();
        qunsetenv("ZR_TEST_HOMEPAGE_URL");
        if (c.opened) {
            ASSERT_EQ(urls.urls.size(), 1U) << c.setting;
            EXPECT_EQ(urls.urls[0], QUrl(c.opened));
            // After opening, the window's stored homepage URL is expected to be empty.
            EXPECT_EQ(m_window->homepageUrl(), QString()); // the setting is gone again
        } else {
            EXPECT_TRUE(urls.urls.empty());
        }
    }
}

TEST_F(DialogCommands, TheBenchmarkPausesThePresetPreviewsOnlyInThePostProcessingView)
{
    HDRPresetsDockWidget* presets = m_window->m_pPresetsDockWidget;
    ASSERT_NE(presets, nullptr);
    ASSERT_FALSE(presets->m_PresetGroupBoxes.empty());
    // Run once outside and once inside the post-processing view.
    for (const bool postProcessingView : {false, true}) {
        {
            // The blocker changes only the checked state, without running the slots the action's
            // signals are connected to.
            const QSignalBlocker quietAction(m_window->postProcessingAct);
            m_window->postProcessingAct->setChecked(postProcessingView);
        }
        int recalculations = 0;
        // qOverload picks the three-argument updatePostProcessing signal; each emission counts as
        // a recalculation.
        const auto counting = QObject::connect(
            presets, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
            [&recalculations] { ++recalculations; });
        // An interval of 100000 ms keeps the timer pending for the whole test without firing on
        // its own.
        presets->m_PreviewTimer.start(100000); // previews pending
        bool pendingDuring = !postProcessingView;
        int recalculationsDuring = -1;
        // At 50 ms, inside the benchmark's modal loop, records the timer state and the
        // recalculations so far, then closes the window so benchmark() returns.
        QTimer::singleShot(50, [&] {
            pendingDuring = presets->m_PreviewTimer.isActive();
            recalculationsDuring = recalculations;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        {
            CoutCapture quiet;
            m_window->benchmark();
        }
        QObject::disconnect(counting);
        // No preview may be recalculated while the benchmark runs.
        EXPECT_EQ(recalculationsDuring, 0) << postProcessingView;
        EXPECT_EQ(pendingDuring, !postProcessingView) << "stopped before the run";
        // Afterwards a timer is pending in both views.
        EXPECT_TRUE(presets->m_PreviewTimer.isActive()) << postProcessingView;
        // In the post-processing view the previews restart with a 20 ms interval and are
        // recalculated; outside it the timer is left as set, at 100000 ms.
        if (postProcessingView) {
            EXPECT_GT(recalculations, 0) << "restarted after the run";
            EXPECT_EQ(presets->m_PreviewTimer.interval(), 20);
        } else {
            EXPECT_EQ(recalculations, 0);
            EXPECT_EQ(presets->m_PreviewTimer.interval(), 100000);
        }
        // Stopped so the next pass starts from the same state.
        presets->m_PreviewTimer.stop();
    }
    // The action is left unchecked, again without its signals.
    const QSignalBlocker quietAction(m_window->postProcessingAct);
    m_window->postProcessingAct->setChecked(false);
}
