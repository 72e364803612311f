// The statistic window: its sizes by screen width, the report rebuilt on every
// show, and the exit button.
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {
class StatisticWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    TempHome m_home;
    EngineScreen m_screen;
};

// Runs the main window's command modally and hands the open window to the
// check, which closes it with a click on the exit button.
void RunStatisticCommand(HDRMainWindow& window, const std::function<void(HDRStatisticWindow*)>& check)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        HDRStatisticWindow* statistic = window.m_pStatisticWindow;
        EXPECT_TRUE(QTest::qWaitFor([&] { return statistic->isVisible(); }, 5000));
        check(statistic);
        QTest::mouseClick(statistic->exitButton(), Qt::LeftButton);
        checked = true;
    });
    QTimer watchdog; // a window that did not close ends the test instead of hanging it
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { window.m_pStatisticWindow->reject(); });
    watchdog.start(10000);
    window.statistic();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(watchdog.isActive()) << "the exit button did not close the window";
}
} // namespace

TEST_F(StatisticWindow, SizesFollowTheScreenWidth)
{
    for (const auto& [width, browser, button] :
         {std::tuple{1920, QSize(600, 600), QSize(76, 34)}, std::tuple{3839, QSize(600, 600), QSize(76, 34)},
          std::tuple{3840, QSize(800, 800), QSize(106, 42)}}) {
        m_screen.Set(width);
        HDRStatisticWindow window(nullptr);
        EXPECT_EQ(window.textBrowser()->size(), browser) << width;
        // A longer translation may widen the button, never narrow it.
        EXPECT_GE(window.exitButton()->minimumWidth(), button.width()) << width;
        EXPECT_EQ(window.exitButton()->height(), button.height()) << width;
        EXPECT_EQ(window.windowTitle(), "Statistic Window Title");
        EXPECT_TRUE(window.textBrowser()->isReadOnly());
    }
}

TEST_F(StatisticWindow, EveryShowBuildsTheReportAnewAndExitLeavesTheHelpPanelAlone)
{
    std::unique_ptr<HDRMainWindow> window;
    {
        CoutCapture quiet;
        window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    window->show();
    const bool infoShown = window->infoActionChecked();
    RunStatisticCommand(*window, [](HDRStatisticWindow* statistic) {
        EXPECT_TRUE(statistic->isModal());
        EXPECT_TRUE(statistic->textBrowser()->toPlainText().contains("Programmstarts: 1"));
        EXPECT_TRUE(statistic->textBrowser()->toPlainText().contains("Hilfe geöffnet: 0"));
    });
    EXPECT_FALSE(window->m_pStatisticWindow->isVisible());
    window->m_pHDRStatistic->Update("m_iHelpOpened", 4);
    RunStatisticCommand(*window, [](HDRStatisticWindow* statistic) {
        EXPECT_TRUE(statistic->textBrowser()->toPlainText().contains("Hilfe geöffnet: 4"));
    });
    EXPECT_FALSE(window->m_pStatisticWindow->isVisible());
    EXPECT_EQ(window->infoActionChecked(), infoShown);
    CoutCapture quiet;
    window.reset();
}
