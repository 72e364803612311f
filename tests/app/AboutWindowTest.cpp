// The about window: its sizes by screen width, the home page in the notice,
// the shipped texts, and closing without touching the main window's info dock.
#include "app/HDRAboutWindow.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QDockWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Each test starts the shared Qt application and works in a temporary user folder; m_screen is
// given a screen width per case.
class AboutWindow : public ::testing::Test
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
} // namespace

TEST_F(AboutWindow, GroupsBrowsersAndButtonFollowTheScreenWidth)
{
    struct SCase
    {
        int screen;
        int groupWidth;
        int browserHeight;
        QSize button;
    };
    // The cases sit on both sides of 2560 and 3840. 2559 still gets 730 and 2560 already gets 780,
    // and only from 3840 on do the browsers, the button and the groups grow.
    for (const SCase& c : {SCase{1920, 730, 150, {76, 34}}, SCase{2559, 730, 150, {76, 34}},
                           SCase{2560, 780, 150, {76, 34}}, SCase{3839, 780, 150, {76, 34}},
                           SCase{3840, 1030, 200, {126, 42}}}) {
        m_screen.Set(c.screen);
        // A new window is built after each Set, so every case measures a window constructed for
        // that width.
        HDRAboutWindow window(nullptr);
        // These are asserted first so that the loop below can index groups and browsers 0 to 2.
        ASSERT_EQ(window.groups().size(), 3) << c.screen;
        ASSERT_EQ(window.browsers().size(), 3) << c.screen;
        for (int i = 0; i < 3; ++i) {
            // Equal minimum and maximum fix each size exactly.
            EXPECT_EQ(window.groups()[i]->minimumWidth(), c.groupWidth) << c.screen;
            EXPECT_EQ(window.groups()[i]->maximumWidth(), c.groupWidth) << c.screen;
            EXPECT_EQ(window.browsers()[i]->minimumHeight(), c.browserHeight) << c.screen;
            EXPECT_EQ(window.browsers()[i]->maximumHeight(), c.browserHeight) << c.screen;
            EXPECT_TRUE(window.browsers()[i]->isReadOnly());
            EXPECT_TRUE(window.browsers()[i]->openExternalLinks());
            EXPECT_EQ(window.browsers()[i]->contextMenuPolicy(), Qt::NoContextMenu);
        }
        EXPECT_EQ(window.okButton()->minimumSize(), c.button) << c.screen;
        EXPECT_EQ(window.okButton()->maximumSize(), c.button) << c.screen;
        // No translator is installed in this test, so the expected texts are the untranslated
        // source strings.
        EXPECT_EQ(window.groups()[0]->title(), "About Groupbox Version");
        EXPECT_EQ(window.groups()[1]->title(), "About Groupbox Credits");
        EXPECT_EQ(window.groups()[2]->title(), "About Groupbox License");
        EXPECT_EQ(window.windowTitle(), "Über dieses Programm");
    }
}

TEST_F(AboutWindow, TheHomePageReplacesItsWordInAnyLetterCaseAndAnEmptyOneRemovesIt)
{
    struct SCase
    {
        QString notice;
        QString address;
        QString shown;
    };
    // The cases cover three things. A notice without the placeholder stays as it is. The
    // placeholder is replaced in mixed letter case. An empty address deletes each occurrence but
    // keeps the spaces around it, giving two spaces in a row.
    const SCase cases[] = {
        {"Notice without the word", "https://example.invalid", "Notice without the word"},
        {"<a href=\"CODE_HOMEPAGEURL\">CODE_HOMEPAGEURL</a>", "https://example.invalid/de",
         "<a href=\"https://example.invalid/de\">https://example.invalid/de</a>"},
        {"see code_HomepageUrl/help", "https://h.invalid", "see https://h.invalid/help"},
        {"a CODE_HOMEPAGEURL b code_homepageurl c", "", "a  b  c"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(HDRAboutWindow::noticeWithHomepage(c.notice, c.address), c.shown) << c.notice.toStdString();
}

TEST_F(AboutWindow, TheShippedTextsShowTheVersionTheHomePageAndTheLibrariesUsed)
{
    QTranslator english;
    // The English translation and the address variable are in place before the main window and the
    // about window are built, and are removed only after the texts have been read.
    ASSERT_TRUE(english.load(QString(build_paths::appFolder) + "/translations/translation_en_GB.qm"));
    QCoreApplication::installTranslator(&english);
    qputenv("ZR_TEST_HOMEPAGE_URL", "https://example.invalid/CODE_HOMEPAGEURL/x");
    std::unique_ptr<HDRMainWindow> main;
    {
        // CoutCapture swallows the main window's console output while it is built and destroyed.
        CoutCapture quiet;
        main = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    const QString address = main->homepageUrl();
    HDRAboutWindow window(nullptr);
    const QString version = window.browsers()[0]->toHtml();
    const QString credits = window.browsers()[1]->toPlainText();
    const QString licences = window.browsers()[2]->toPlainText();
    qunsetenv("ZR_TEST_HOMEPAGE_URL");
    QCoreApplication::removeTranslator(&english);
    {
        CoutCapture quiet;
        main.reset();
    }

    EXPECT_FALSE(address.isEmpty());
    EXPECT_TRUE(window.browsers()[0]->toPlainText().startsWith("ZavaveRudiz - V1.16.03607 - "));
    EXPECT_TRUE(version.contains(address)) << version.toStdString();
    EXPECT_FALSE(version.contains("CODE_HOMEPAGEURL", Qt::CaseInsensitive));
    EXPECT_FALSE(credits.isEmpty());
    for (const char* library : {"Qt", "FreeImage", "LibRaw", "FFmpeg", "PoCL", "Silk", "CC BY 3.0"})
        EXPECT_TRUE(licences.contains(library)) << library;
}

TEST_F(AboutWindow, ClosingWithOkOrTheCloseButtonLeavesTheInfoDockAsItWas)
{
    std::unique_ptr<HDRMainWindow> main;
    {
        CoutCapture quiet;
        main = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    main->show();
    // The dock is found by its object name; the assert stops the test before a null dock can be
    // used.
    auto* dock = main->findChild<QDockWidget*>("m_pInfoDockWidget");
    ASSERT_NE(dock, nullptr);
    // Four runs: the dock shown or hidden, each closed with OK or with close().
    for (const bool dockShown : {true, false}) {
        main->setInfoWindowChecked(dockShown);
        dock->setVisible(dockShown);
        for (const bool withOk : {true, false}) {
            bool checked = false;
            // about() must return only once the window is closed, so the checks are queued to run
            // inside its event loop; checked proves that they ran.
            QTimer::singleShot(0, [&] {
                HDRAboutWindow* about = main->m_pAboutWindow;
                EXPECT_TRUE(QTest::qWaitFor([&] { return about->isVisible(); }, 5000));
                EXPECT_TRUE(about->isModal());
                EXPECT_EQ(dock->isVisible(), dockShown) << "shown";
                if (withOk)
                    QTest::mouseClick(about->okButton(), Qt::LeftButton);
                else
                    about->close(); // what the title bar's close button does
                checked = true;
            });
            // If the window never closes, the watchdog rejects it after 10 s so the test cannot
            // hang. A watchdog still active afterwards shows that the window closed on its own.
            QTimer watchdog;
            watchdog.setSingleShot(true);
            QObject::connect(&watchdog, &QTimer::timeout, [&] { main->m_pAboutWindow->reject(); });
            watchdog.start(10000);
            main->about();
            EXPECT_TRUE(checked);
            EXPECT_TRUE(watchdog.isActive()) << "the window did not close";
            EXPECT_FALSE(main->m_pAboutWindow->isVisible());
            // Opening and closing the about window may change neither the dock's visibility nor
            // the info action's check state.
            EXPECT_EQ(dock->isVisible(), dockShown) << withOk;
            EXPECT_EQ(main->infoActionChecked(), dockShown) << withOk;
        }
    }
    CoutCapture quiet;
    main.reset();
}
